/*
 * Holds one practice session's problems, shows them in its view and routes back to the book it
 * came from, with boo_Leaving keeping a second exit from opening a second screen.
 */
#include "Show/Show_Practice.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Face/Face_Practice.h"
#include "Show/Show_Routes.h"

#include <algorithm>

QPointer<Show_Practice> Show_Practice::FunCreate(int entryType, int count, const QStringList &codes,
                                                 const QList<int> &types, std::function<void()> removePrevious)
{
    auto *practice = new Show_Practice(entryType, count, codes, types, std::move(removePrevious));
    // Showing may already leave the session when there is nothing to show, so the caller gets a
    // guarded pointer that turns null if the controller is deleted.
    QPointer<Show_Practice> self(practice);
    practice->FunShow();
    return self;
}

Show_Practice::Show_Practice(int entryType, int count, const QStringList &codes, const QList<int> &types,
                             std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious)), int_Enter_Type(entryType)
{
    // Each problem needs both a code and a type, so the shortest wins: count 5 with 4 codes and 3
    // types gives 3. A negative count becomes 0.
    int_Exam_Num = std::max(0, std::min<int>(count, std::min(codes.size(), types.size())));
    arr_Practice_ExamVCode = codes.mid(0, int_Exam_Num);
    arr_Practice_ExamType = types.mid(0, int_Exam_Num);
}

Face_Practice *Show_Practice::FunPractice() const { return FunView<Face_Practice>(); }

void Show_Practice::FunShow()
{
    FunRemovePrevious();
    auto *view = FunShowView(new Face_Practice());
    // Listened to before it shows: a session with nothing to show is left at once.
    FunListen(Basic_Events::FunExit, [this] { FunExit(); });
    view->FunShow(int_Enter_Type, int_Exam_Num, arr_Practice_ExamVCode, arr_Practice_ExamType);
}

void Show_Practice::FunExit()
{
    if (boo_Leaving)
        return;
    boo_Leaving = true;
    if (int_Enter_Type == 0) {
        Show_Routes::WrongBook(FunRemoveCallback());
        return;
    }
    Show_Routes::FunPracticeBook(FunRemoveCallback(), Basic_Guard::FunWhile(this, [this] { boo_Leaving = false; }));
}
