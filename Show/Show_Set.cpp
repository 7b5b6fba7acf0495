#include "Show/Show_Set.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Set.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Set/Net_S_Information.h"
#include "Show/Show_Login.h"
#include "Show/Show_Main.h"
#include "Show/Show_Start.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>

namespace {
int gradeNow() { return Var_Basic::User_Grade_Id * 2 + Var_Basic::User_Grace_Semester - 1; }
} // namespace

QPointer<Show_Set> Show_Set::FunCreate(std::function<void()> removePrevious)
{
    auto *set = new Show_Set(std::move(removePrevious));
    set->FunShow();
    return set;
}

Show_Set::Show_Set(std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), fun_Remove(std::move(removePrevious))
{
    int_Now_Grade = gradeNow();
}

std::function<void()> Show_Set::FunRemoveCallback()
{
    QPointer<Show_Set> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_Set::FunShow()
{
    if (fun_Remove)
        std::exchange(fun_Remove, nullptr)();
    sprite_Set = new Face_Set();
    int_Face_Num = Basic_Parents::FunShow(sprite_Set);
    sprite_Set->FunShow();
    QPointer<Show_Set> self(this);
    sprite_Set->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunExit();
    });
    sprite_Set->listen(Basic_Events::FunExitUser, [self] {
        if (self)
            self->FunExitUser();
    });
    sprite_Set->listen(Basic_Events::FunShowExample, [self] {
        if (self)
            self->FunShowExample();
    });
}

void Show_Set::FunRemove()
{
    if (sprite_Set) {
        for (const QString &e : {Basic_Events::FunExit, Basic_Events::FunExitUser, Basic_Events::FunShowExample})
            sprite_Set->unlisten(e);
        sprite_Set->FunRemove();
    }
    Basic_Parents::FunRemove(int_Face_Num);
    int_Face_Num = -1;
    sprite_Set = nullptr;
    deleteLater();
}

void Show_Set::FunExit()
{
    if (boo_Leaving)
        return;
    // The grade decides where to go, and a grade change still on its way may yet be put back:
    // leaving waits for its end.
    if (Net_S_Information::FunInFlight() > 0) {
        boo_Leaving = true;
        Basic_Loading::FunShow(QStringLiteral("设置基本信息中..."));
        QPointer<Show_Set> self(this);
        Net_S_Information::FunWhenDone([self] {
            Basic_Loading::FunRemove();
            if (!self)
                return;
            self->boo_Leaving = false;
            self->FunExit();
        });
        return;
    }
    boo_Leaving = true;
    if (gradeNow() == int_Now_Grade) {
        Show_Main::FunCreate(FunRemoveCallback());
        return;
    }
    Var_Net::Reset();
    Show_Start::FunCreate(FunRemoveCallback());
}

void Show_Set::FunExitUser()
{
    if (boo_Leaving)
        return;
    boo_Leaving = true;
    Var_Basic::User_Id = 0;
    Var_Basic::User_Name.clear();
    Var_Basic::User_Session.clear();
    Var_Basic::User_Password.clear();
    Var_Basic::User_Local_Id = 0;
    Var_Basic::User_Local_Name.clear();
    Var_Basic::User_Local_Password.clear();
    Var_Basic::User_Local_OpenId.clear();
    Var_Basic::User_Local_LoginType = 0;
    // The empty password and open id remove their entries from the protected store.
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
    Show_Login::FunCreate(FunRemoveCallback());
}

void Show_Set::FunShowExample()
{
    Var_Example::Page_Now = 0;
    if (!fun_ShowExample || !sprite_Set)
        return;
    const QPointer<Face_Set> view = sprite_Set;
    // The settings screen stays below the visit; its exit is the back action afterwards.
    fun_ShowExample(0, [] {}, [view] {
        if (view)
            view->FunExit();
    });
}
