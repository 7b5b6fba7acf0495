/*
 * Fetches the practice plan first and builds the book view only when that has worked, so the
 * opener stays on screen until then. FunGetData leads either to FunShow, which removes the opener
 * and connects the events, or to the failure path, which removes this controller. After that each
 * event writes the shared Var_Main or Var_Picture state that its target screen needs and opens a
 * route.
 */
#include "Show/Show_PracticeMathBook.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Face/Practice/Face_P_MathBook.h"
#include "Net/Net_PracticeMathBook.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

QPointer<Show_PracticeMathBook> Show_PracticeMathBook::FunCreate(std::function<void()> removePrevious,
                                                                 std::function<void()> failed)
{
    auto *book = new Show_PracticeMathBook(std::move(removePrevious), std::move(failed));
    // Should the fetch fail before FunGetData returns, FunRemove has already run on the book; the
    // guarded pointer does not dangle if that deleted it.
    QPointer<Show_PracticeMathBook> self(book);
    book->FunGetData();
    return self;
}

Show_PracticeMathBook::Show_PracticeMathBook(std::function<void()> removePrevious, std::function<void()> failed)
    : Show_Base(std::move(removePrevious)), fun_Failed(std::move(failed))
{
}

Face_P_MathBook *Show_PracticeMathBook::FunBook() const { return FunView<Face_P_MathBook>(); }

void Show_PracticeMathBook::FunGetData()
{
    Basic_Loading::FunShow(QStringLiteral("加载练习数据..."));
    Net_PracticeMathBook::FunStart(Basic_Guard::FunWhile(this,
                                                         [this] {
                                                             Basic_Loading::FunRemove();
                                                             FunShow();
                                                         }),
                                   Basic_Guard::FunWhile(this, [this] {
                                       // The screen that opened the book stays as it was.
                                       Basic_Loading::FunRemove();
                                       // The callback is moved out before it is called, so it can
                                       // run only once, even if it leads back here.
                                       if (auto failed = std::exchange(fun_Failed, nullptr))
                                           failed();
                                       FunRemove();
                                   }));
}

void Show_PracticeMathBook::FunShow()
{
    // The book is coming, so failure can no longer be reported; dropping the callback also frees
    // whatever it holds.
    fun_Failed = nullptr;
    FunRemovePrevious();
    FunShowView(new Face_P_MathBook())->FunShow();
    FunListen(Basic_Events::FunExit, [this] { FunExit(); });
    FunListen(Basic_Events::FunShowPractice, [this] { FunShowPractice(); });
    FunListen(Basic_Events::FunShowExplain, [this] { FunShowExplain(); });
    FunListen(Basic_Events::FunShowPat, [this] { FunCapture(1); });
    FunListen(Basic_Events::FunShowPicture, [this] { FunCapture(2); });
}

void Show_PracticeMathBook::FunExit()
{
    Var_Main::Main_ShowSubject = Var_Main::PracticeBook_Subject;
    Show_Routes::Main(FunRemoveCallback());
}

void Show_PracticeMathBook::FunShowPractice()
{
    const Face_P_MathBook *book = FunBook();
    if (!book)
        return;
    // The lists are the view's own, passed by reference. Show_Practice copies its part in its
    // constructor, before it removes this screen and the view with it.
    Show_Routes::Practice(1, book->int_PracticeExam_Num, book->arr_PracticeExam_VCode, book->arr_PracticeExam_Type,
                          FunRemoveCallback());
}

void Show_PracticeMathBook::FunShowExplain()
{
    const Face_P_MathBook *book = FunBook();
    if (!book)
        return;
    const int n = book->int_ChooseExplain_Num;
    // The tab supplies codes without types, so each gets type 1: three chosen codes go with 1, 1,
    // 1.
    Show_Routes::Practice(2, n, book->arr_ChooseExplain_VCode, QList<int>(n, 1), FunRemoveCallback());
}

void Show_PracticeMathBook::FunCapture(int patType)
{
    // Set before the route opens, because a cancelled capture reads Pat_EnterType to find its way
    // back and saved problems take their subject from Pat_Subject.
    Var_Picture::Pat_Type = patType;
    Var_Picture::Pat_EnterType = 2; // the capture came from a practice book
    Var_Picture::Pat_Subject = Var_Main::PracticeBook_Subject;
    Var_Main::UserOperation_PatTrackData.clear();
    Show_Routes::Picture(FunRemoveCallback());
}
