#include "Show/Show_Main.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Face/Face_Main.h"
#include "Net/Net_Main.h"
#include "Show/Show_Routes.h"
#include "Show/Show_Start.h"
#include "Var/Var_Main.h"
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
    Var_Main::RefreshShelf = Basic_Guard::FunWhile(this, [this] {
        if (auto *view = FunView<Face_Main>())
            view->FunFillShelf();
    });
    // A stored account whose password is gone (no protected store kept it) signs in anew
    // from the sign-in choice, which takes this screen away.
    Net_Main::fun_SignInAgain = Basic_Guard::FunWhile(this, [this] { Show_Routes::Login(FunRemoveCallback()); });
    // The fetch merges into the lists: started before they are in, it would merge into empty
    // ones and the pupil's problems would be lost.
    Show_Start::FunWhenIn(Basic_Guard::FunWhile(this, [this] { FunListsIn(); }));
}

void Show_Main::FunListsIn()
{
    if (auto *view = FunView<Face_Main>())
        view->FunFillShelf();
    Net_Main::FunStart();
    if (auto route = std::exchange(fun_Asked, nullptr))
        route();
}

void Show_Main::FunAsk(std::function<void()> route)
{
    if (!Show_Start::FunLoading()) {
        route();
        return;
    }
    if (!fun_Asked)
        fun_Asked = std::move(route);
}

void Show_Main::FunShow(int mode)
{
    if (mode == 0)
        FunRemovePrevious();
    FunShowView(new Face_Main(!Show_Start::FunLoading(), Show_Start::FunShelfSubjects()))->FunShow();
    FunListen(Basic_Events::FunShowSet, [this] { FunAsk([this] { Show_Routes::Set(FunRemoveCallback()); }); });
    for (const auto &route : {std::pair{Basic_Events::FunShowPat, 1}, std::pair{Basic_Events::FunShowPicture, 2}})
        FunListen(route.first, [this, type = route.second] {
            FunAsk([this, type] {
                Var_Picture::Pat_Type = type;
                Var_Picture::Pat_Subject = 0;
                Var_Picture::Pat_EnterType = 0;
                Show_Routes::Picture(FunRemoveCallback());
            });
        });
    // The book asked for is taken as it was at the tap: a later tap must not change it.
    FunListen(Basic_Events::FunShowWrongBook, [this] {
        FunAsk([this, subject = Var_Main::WrongBook_Subject] {
            Var_Main::WrongBook_Subject = subject;
            Show_Routes::WrongBook(FunRemoveCallback());
        });
    });
    FunListen(Basic_Events::FunShowPracticeBook, [this] {
        FunAsk([this, subject = Var_Main::PracticeBook_Subject] {
            Var_Main::PracticeBook_Subject = subject;
            Show_Routes::FunPracticeBook(FunRemoveCallback());
        });
    });
}

void Show_Main::FunRefreshFace()
{
    if (!FunViewShown())
        return;
    FunRemoveView();
    FunShow(1);
}
