/*
 * Shows the book at once, with nothing to fetch, and turns its events into routes. Each handler
 * first puts what the next screen needs into Var_Main or Var_Picture, then opens the route with
 * the callback that removes this book. Filing is the exception, as the book may stay underneath
 * it.
 */
#include "Show/Show_PracticeOtherBook.h"

#include "Basic/Basic_Events.h"
#include "Face/Practice/Face_P_OtherBook.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

QPointer<Show_PracticeOtherBook> Show_PracticeOtherBook::FunCreate(std::function<void()> removePrevious)
{
    auto *book = new Show_PracticeOtherBook(std::move(removePrevious));
    QPointer<Show_PracticeOtherBook> self(book);
    book->FunShow();
    return self;
}

Show_PracticeOtherBook::Show_PracticeOtherBook(std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious))
{
}

Face_P_OtherBook *Show_PracticeOtherBook::FunBook() const { return FunView<Face_P_OtherBook>(); }

void Show_PracticeOtherBook::FunShow()
{
    FunRemovePrevious();
    FunShowView(new Face_P_OtherBook())->FunShow();
    FunListen(Basic_Events::FunExit, [this] { FunExit(); });
    FunListen(Basic_Events::FunShowPat, [this] { FunCapture(1); });
    FunListen(Basic_Events::FunShowAnalysis, [this] { FunShowAnalysis(); });
    FunListen(Basic_Events::FunShowPicture, [this] { FunCapture(2); });
}

void Show_PracticeOtherBook::FunExit()
{
    // The main route takes no subject argument, so the place to scroll to is left in Var_Main
    // before it opens.
    Var_Main::Main_ShowSubject = Var_Main::PracticeBook_Subject;
    Show_Routes::Main(FunRemoveCallback());
}

void Show_PracticeOtherBook::FunShowAnalysis()
{
    const Face_P_OtherBook *book = FunBook();
    if (!book)
        return;
    // A copy of the codes in use, so the list outlives the view if the flow takes the book away.
    const QStringList codes = book->arr_Analysis_ExamVCode.mid(0, book->int_Analysis_ExamNum);
    // Modes 0 and 1 replace the book; in modes 2 and 3 it stays under the filing flow.
    std::function<void()> remove = Var_Main::Analysis_Type == 0 || Var_Main::Analysis_Type == 1
                                       ? FunRemoveCallback()
                                       : std::function<void()>([] {});
    // Counted after the cut, since mid() stops at the end of the list: a stated number of 5 over 3
    // codes passes 3.
    const int count = static_cast<int>(codes.size());
    Show_Routes::Analysis(1, book->int_Analysis_Type, count, codes, std::move(remove));
}

void Show_PracticeOtherBook::FunCapture(int patType)
{
    // FunPictureBack later reads the enter type, and with 2 it returns to the practice book of the
    // current subject.
    Var_Picture::Pat_Type = patType;
    Var_Picture::Pat_EnterType = 2; // both sources: a practice book is where the capture came from
    Var_Picture::Pat_Subject = Var_Main::PracticeBook_Subject;
    Show_Routes::Picture(FunRemoveCallback());
}
