/*
 * Fetches or directly shows a visited pupil's home view and swaps it in for the previous screen.
 * The fetch is tied to this controller's life and, when an opener was given, to that view's as
 * well. A page that arrives leads on to FunShow, while a fetch given up removes the controller.
 * Once shown, the view's events lead to another visit, the pupil's book or the exit.
 */
#include "Show/Show_Example.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Face/Example/Face_E_Detail.h"
#include "Net/Net_Example.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

QPointer<Show_Example> Show_Example::FunCreate(int mode, std::function<void()> removePrevious,
                                               std::function<void()> back, Basic_View *opener)
{
    // Stored first, because the next-visit handler and FunExit read it back from Var_Example.
    Var_Example::AndroidFaceBack = std::move(back);
    auto *show = new Show_Example(std::move(removePrevious), opener);
    if (mode == 1)
        show->FunShow();
    else
        show->FunGetData();
    return show;
}

Show_Example::Show_Example(std::function<void()> removePrevious, Basic_View *opener)
    : Show_Base(std::move(removePrevious))
{
    if (opener)
        fun_AskerShown = Basic_Guard::FunWatch(opener);
}

Face_E_Detail *Show_Example::FunDetail() const { return FunView<Face_E_Detail>(); }

void Show_Example::FunGetData()
{
    Basic_Loading::FunShow(QStringLiteral("加载其他同学书本数据中..."));
    Net_Example::FunStart(
        Basic_Guard::FunWhile(this,
                              [this] {
                                  Basic_Loading::FunRemove();
                                  FunShow();
                              }),
        [remove = Basic_Guard::FunWhile(this, [this] { FunRemove(); })] {
            // Left unguarded, so the busy overlay goes even if this controller has already gone
            // and remove does nothing.
            Basic_Loading::FunRemove();
            remove(); // it showed nothing: nothing else to take away
        },
        [alive = Basic_Guard::FunWatch(this), this] { return alive() && (!fun_AskerShown || fun_AskerShown()); });
}

void Show_Example::FunShow()
{
    Face_E_Detail *view = FunShowView(new Face_E_Detail());
    view->FunShow();
    FunListen(Basic_Events::FunExit, [this] { FunExit(); });
    FunListen(Basic_Events::FunShowNext,
              [this] { Show_Routes::Example(0, FunRemoveCallback(), Var_Example::AndroidFaceBack, FunDetail()); });
    FunListen(Basic_Events::FunShowWrongBook, [this] { Show_Routes::ExampleWrongBook(FunRemoveCallback()); });
    FunRemovePrevious();
    // Whatever the previous screen gave back as it went, the back key is this view's now.
    view->FunTakeBackKey();
}

void Show_Example::FunExit()
{
    // The back key is set last, so nothing done while the view closes can replace it.
    FunRemove();
    Var_Basic::Android_FaceBack = Var_Example::AndroidFaceBack;
}
