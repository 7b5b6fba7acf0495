#include "Show/Show_Login.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Face/Login/Face_L_Detail.h"
#include "Show/Show_Start.h"
#include "Net/Net_Main.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>

QPointer<Show_Login> Show_Login::FunCreate(std::function<void()> removePrevious)
{
    return new Show_Login(std::move(removePrevious));
}

Show_Login::Show_Login(std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), fun_Remove(std::move(removePrevious))
{
    Var_Net::Reset();
    // A background sign-in of the last session (still retrying, say after a logout) must not
    // sign the old stored user in under this flow.
    Net_Main::FunCancelAuto();
    Var_Basic::Login_StartShowType = 0;
    Var_Basic::Tips_HasShow_StartFace = 0;
    Var_Basic::Tips_HasShow_PracticeFace = 0;
    if (fun_Remove)
        std::exchange(fun_Remove, nullptr)();
    sprite_Login = new Face_L_Detail();
    int_Face_Num = Basic_Parents::FunShow(sprite_Login);
    sprite_Login->FunShow();
    QPointer<Show_Login> self(this);
    sprite_Login->listen(Basic_Events::FunLogin, [self] {
        if (self)
            self->FunLogin();
    });
}

std::function<void()> Show_Login::FunRemoveCallback()
{
    QPointer<Show_Login> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_Login::FunLogin()
{
    // The session start removes the choice screen just before the main view shows.
    Show_Start::FunCreate(FunRemoveCallback());
}

void Show_Login::FunRemove()
{
    if (sprite_Login) {
        sprite_Login->unlisten(Basic_Events::FunLogin);
        sprite_Login->FunRemove();
    }
    Basic_Parents::FunRemove(int_Face_Num);
    int_Face_Num = -1;
    sprite_Login = nullptr;
    deleteLater();
}
