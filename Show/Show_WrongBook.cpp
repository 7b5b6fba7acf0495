/*
 * Connects the book view's events to the routes out of it, reading the selection from the view at
 * the moment an event arrives. Analysis, practice and visit need that view and do nothing without
 * it; exit and capture work from Var_Main alone. Values for the next screen are stored before its
 * route is called.
 */
#include "Show/Show_WrongBook.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Face/Face_WrongBook.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

// The caller gets a QPointer, which turns null by itself once the controller is destroyed, so it
// must be checked before each use.
QPointer<Show_WrongBook> Show_WrongBook::FunCreate(std::function<void()> removePrevious)
{
    auto *book = new Show_WrongBook(std::move(removePrevious));
    book->FunShow();
    return book;
}

Show_WrongBook::Show_WrongBook(std::function<void()> removePrevious) : Show_Base(std::move(removePrevious)) {}

Face_WrongBook *Show_WrongBook::FunBook() const { return FunView<Face_WrongBook>(); }

void Show_WrongBook::FunShow()
{
    FunRemovePrevious();
    FunShowView(new Face_WrongBook())->FunShow();
    FunListen(Basic_Events::FunExit, [this] { FunExit(); });
    FunListen(Basic_Events::FunShowPat, [this] { FunShowPat(); });
    FunListen(Basic_Events::FunShowExample, [this] { FunShowExample(); });
    FunListen(Basic_Events::FunShowPicture, [this] { FunShowPicture(); });
    FunListen(Basic_Events::FunShowAnalysis, [this] { FunShowAnalysis(); });
    FunListen(Basic_Events::FunShowPractice, [this] { FunShowPractice(); });
}

void Show_WrongBook::FunExit()
{
    Var_Main::Main_ShowSubject = Var_Main::WrongBook_Subject;
    Show_Routes::Main(FunRemoveCallback());
}

void Show_WrongBook::FunShowAnalysis()
{
    Face_WrongBook *book = FunBook();
    if (!book)
        return;
    const int count = book->int_Analysis_ExamNum;
    // Takes the first count codes into a list of its own, so the route does not depend on the
    // view's array. With a count of 3 and five codes, three are passed; with only two codes, mid
    // gives two, which is why codes.size() and not count goes to the route.
    const QStringList codes(book->arr_Analysis_ExamVCode.mid(0, count));
    const int type = book->int_Analysis_Type;
    // Modes 0 and 1 replace the book; in modes 2 and 3 it stays under the filing flow,
    // which comes back through Var_Main::Analysis_Over.
    std::function<void()> remove = Var_Main::Analysis_Type == 0 || Var_Main::Analysis_Type == 1
                                       ? FunRemoveCallback()
                                       : std::function<void()>([] {});
    Show_Routes::Analysis(0, type, static_cast<int>(codes.size()), codes, std::move(remove));
}

void Show_WrongBook::FunShowPractice()
{
    Face_WrongBook *book = FunBook();
    if (!book)
        return;
    const int count = book->int_Practice_ExamNum;
    const QStringList codes(book->arr_Practice_ExamVCode.mid(0, count));
    // The types list is built from codes.size() as well, so both lists match entry by entry: three
    // codes give 0, 0, 0.
    Show_Routes::Practice(0, static_cast<int>(codes.size()), codes, QList<int>(codes.size(), 0), FunRemoveCallback());
}

void Show_WrongBook::FunShowExample()
{
    Face_WrongBook *book = FunBook();
    if (!book)
        return;
    Var_Example::Page_Now = 0;
    // The book stays below the visit; its exit is the back action afterwards.
    Show_Routes::Example(
        0, [] {}, Basic_Guard::FunWhile(book, [book] { book->FunExit(); }), book);
}

void Show_WrongBook::FunShowPat() { FunCapture(1); }

void Show_WrongBook::FunShowPicture() { FunCapture(2); }

// Both capture events end here and differ only in Pat_Type, 1 or 2. All three Var_Picture values
// are written on every call, so none is left over from an earlier capture.
void Show_WrongBook::FunCapture(int patType)
{
    Var_Picture::Pat_Type = patType;
    Var_Picture::Pat_EnterType = 1; // both sources: the book is where the capture came from
    Var_Picture::Pat_Subject = Var_Main::WrongBook_Subject;
    Show_Routes::Picture(FunRemoveCallback());
}
