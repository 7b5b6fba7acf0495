#include "Show/Show_Main.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Main.h"
#include "Net/Net_Main.h"
#include "Show/Show_Set.h"
#include "Var/Var_Main.h"
#include "Show/Show_PictureFlow.h"
#include "Var/Var_Picture.h"

#include <QCoreApplication>

QPointer<Show_Main> Show_Main::FunCreate(std::function<void()> removePrevious)
{
    return new Show_Main(std::move(removePrevious));
}

Show_Main::Show_Main(std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), fun_Remove(std::move(removePrevious))
{
    FunGetData();
    FunShow(0);
}

void Show_Main::FunGetData()
{
    QPointer<Show_Main> self(this);
    Var_Main::RefreshFace = [self] {
        if (self)
            self->FunRefreshFace();
    };
    Net_Main::FunStart();
}

std::function<void()> Show_Main::FunRemoveCallback()
{
    QPointer<Show_Main> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_Main::FunShow(int mode)
{
    if (mode == 0 && fun_Remove) {
        auto remove = std::exchange(fun_Remove, nullptr);
        remove();
    }
    sprite_Main = new Face_Main();
    int_Face_Num = Basic_Parents::FunShow(sprite_Main);
    sprite_Main->FunShow();
    sprite_Main->listen(Basic_Events::FunShowSet, [this] { Show_Set::FunCreate(FunRemoveCallback()); });
    sprite_Main->listen(Basic_Events::FunShowPat, [this] {
        Var_Picture::Pat_Type = 1;
        Var_Picture::Pat_Subject = 0;
        Var_Picture::Pat_EnterType = 0;
        FunRoute(fun_ShowPicture ? fun_ShowPicture : Show_PictureFlow::FunStart);
    });
    sprite_Main->listen(Basic_Events::FunShowPicture, [this] {
        Var_Picture::Pat_Type = 2;
        Var_Picture::Pat_Subject = 0;
        Var_Picture::Pat_EnterType = 0;
        FunRoute(fun_ShowPicture ? fun_ShowPicture : Show_PictureFlow::FunStart);
    });
    sprite_Main->listen(Basic_Events::FunShowWrongBook, [this] { FunRoute(fun_ShowWrongBook); });
    sprite_Main->listen(Basic_Events::FunShowPracticeBook, [this] { FunRoute(fun_ShowPracticeBook); });
}

void Show_Main::FunRoute(const std::function<void(std::function<void()>)> &next)
{
    if (next)
        next(FunRemoveCallback());
}

void Show_Main::FunRemoveView()
{
    if (!sprite_Main)
        return;
    for (const QString &e : {Basic_Events::FunShowSet, Basic_Events::FunShowPat, Basic_Events::FunShowPicture,
                             Basic_Events::FunShowWrongBook, Basic_Events::FunShowPracticeBook})
        sprite_Main->unlisten(e);
    sprite_Main->FunRemove();
    Basic_Parents::FunRemove(int_Face_Num);
    int_Face_Num = -1;
    sprite_Main = nullptr;
}

void Show_Main::FunRemove()
{
    FunRemoveView();
    deleteLater();
}

void Show_Main::FunRefreshFace()
{
    if (int_Face_Num < 0)
        return;
    FunRemoveView();
    FunShow(1);
}
