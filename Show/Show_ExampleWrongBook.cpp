/*
 * Shows one book of a visited pupil and routes its three events: back to the home view, on to the
 * next pupil, or out of the visit. Var_Example::AndroidFaceBack is handed along or restored at
 * each way out, so the back action stored for the visit survives every step.
 */
#include "Show/Show_ExampleWrongBook.h"

#include "Basic/Basic_Events.h"
#include "Face/Example/Face_E_WrongBook.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

QPointer<Show_ExampleWrongBook> Show_ExampleWrongBook::FunCreate(std::function<void()> removePrevious)
{
    auto *show = new Show_ExampleWrongBook(std::move(removePrevious));
    show->FunShow();
    return show;
}

Show_ExampleWrongBook::Show_ExampleWrongBook(std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious))
{
}

Face_E_WrongBook *Show_ExampleWrongBook::FunBook() const { return FunView<Face_E_WrongBook>(); }

void Show_ExampleWrongBook::FunShow()
{
    // The home view goes first, keeping its shelf's place for the way back.
    FunRemovePrevious();
    FunShowView(new Face_E_WrongBook())->FunShow();
    FunListen(Basic_Events::FunExit, [this] {
        // Set before the route, since mode 1 shows the home view without a fetch.
        Var_Example::DetailFace_ShowSubject = Var_Example::WrongBook_Subject;
        Show_Routes::Example(1, FunRemoveCallback(), Var_Example::AndroidFaceBack, nullptr);
    });
    FunListen(Basic_Events::FunExitAll, [this] {
        FunRemove();
        Var_Basic::Android_FaceBack = Var_Example::AndroidFaceBack;
    });
    FunListen(Basic_Events::FunShowNext,
              [this] { Show_Routes::Example(0, FunRemoveCallback(), Var_Example::AndroidFaceBack, FunBook()); });
}
