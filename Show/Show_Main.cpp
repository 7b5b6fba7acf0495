#include "Show/Show_Main.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Face/Face_Main.h"
#include "Net/Net_Main.h"
#include "Show/Show_Login.h"
#include "Show/Show_Set.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Main.h"
#include "Show/Show_PictureFlow.h"
#include "Var/Var_Picture.h"

QPointer<Show_Main> Show_Main::FunCreate(std::function<void()> removePrevious)
{
    return new Show_Main(std::move(removePrevious));
}

Show_Main::Show_Main(std::function<void()> removePrevious) : Show_Base(std::move(removePrevious))
{
    FunGetData();
    FunShow(0);
}

void Show_Main::FunGetData()
{
    Var_Main::RefreshFace = Basic_Guard::FunWhile(this, [this] { FunRefreshFace(); });
    // A stored account whose password is gone (no protected store kept it) signs in anew
    // from the sign-in choice, which takes this screen away.
    Net_Main::fun_SignInAgain = Basic_Guard::FunWhile(this, [this] { Show_Login::FunCreate(FunRemoveCallback()); });
    Net_Main::FunStart();
}

void Show_Main::FunShow(int mode)
{
    if (mode == 0)
        FunRemovePrevious();
    FunShowView(new Face_Main())->FunShow();
    FunListen(Basic_Events::FunShowSet, [this] { Show_Set::FunCreate(FunRemoveCallback()); });
    FunListen(Basic_Events::FunShowPat, [this] {
        Var_Picture::Pat_Type = 1;
        Var_Picture::Pat_Subject = 0;
        Var_Picture::Pat_EnterType = 0;
        FunRoute(fun_ShowPicture ? fun_ShowPicture : Show_PictureFlow::FunStart);
    });
    FunListen(Basic_Events::FunShowPicture, [this] {
        Var_Picture::Pat_Type = 2;
        Var_Picture::Pat_Subject = 0;
        Var_Picture::Pat_EnterType = 0;
        FunRoute(fun_ShowPicture ? fun_ShowPicture : Show_PictureFlow::FunStart);
    });
    FunListen(Basic_Events::FunShowWrongBook,
              [this] { FunRoute(fun_ShowWrongBook ? fun_ShowWrongBook : &Show_WrongBook::FunOpen); });
    FunListen(Basic_Events::FunShowPracticeBook, [this] { FunRoute(fun_ShowPracticeBook); });
}

void Show_Main::FunRoute(const std::function<void(std::function<void()>)> &next)
{
    if (next)
        next(FunRemoveCallback());
}

void Show_Main::FunRefreshFace()
{
    if (!FunViewShown())
        return;
    FunRemoveView();
    FunShow(1);
}
