// The wrong-question book's browse hooks: the browse view laid over the book, and the
// filing modes it leads into.
#include "Face/Face_WrongBook.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Face/Face_BrowseExam.h"
#include "Var/Var_Main.h"

void Face_WrongBook::FunShowBrowseExam(const QList<int> &kinds, int start, const QStringList &codes)
{
    if (codes.isEmpty())
        return;
    arr_BrowseExam_VCode = codes;
    arr_BrowseExam_Type = kinds;
    sprite_BrowseExam = slot_BrowseExam.FunOpen(new Face_BrowseExam());
    slot_BrowseExam.FunListen(Basic_Events::FunExit, [this] { FunRemoveBrowseExam(); });
    slot_BrowseExam.FunListen(Basic_Events::FunDeleteExam, [this] { FunRebuildAfterChange(); });
    slot_BrowseExam.FunListen(Basic_Events::FunAnalysis, [this] { FunBrowseToFiling(Basic_Events::FunAnalysis); });
    slot_BrowseExam.FunListen(Basic_Events::FunShowExplain,
                              [this] { FunBrowseToFiling(Basic_Events::FunShowExplain); });
    slot_BrowseExam.FunListen(Basic_Events::FunShowAddAnswer,
                              [this] { FunBrowseToFiling(Basic_Events::FunShowAddAnswer); });
    sprite_BrowseExam->FunShow(0, kinds, start, codes);
}

void Face_WrongBook::FunRemoveBrowseExam()
{
    // The back key goes back to the book as the slot closes.
    slot_BrowseExam.FunClose();
    sprite_BrowseExam = nullptr;
}

void Face_WrongBook::FunBrowseToFiling(const QString &event)
{
    Face_BrowseExam *browse = sprite_BrowseExam;
    if (!browse)
        return;
    const int at = browse->int_NowShow_Exam;
    const QString code = browse->arr_Exam_VCode.value(at);
    const int kind = browse->arr_ShowExam_Type.value(at);
    if (event == Basic_Events::FunAnalysis && kind == 1) {
        // Unanalysed: this one and the rest of the browsed list, one at a time.
        arr_Analysis_ExamVCode = browse->arr_Exam_VCode.mid(at);
        int_Analysis_Type = 0;
        Var_Main::Analysis_Type = 0;
    } else if (event == Basic_Events::FunAnalysis) {
        arr_Analysis_ExamVCode = {code};
        int_Analysis_Type = 0;
        Var_Main::Analysis_Type = 1;
    } else {
        arr_Analysis_ExamVCode = {code};
        if (event == Basic_Events::FunShowExplain)
            int_Analysis_Type = 0;
        Var_Main::Analysis_Type = event == Basic_Events::FunShowExplain ? 2 : 3;
        Var_Main::Analysis_Over = Basic_Guard::FunWhile(this, [this] { FunAnalysisOver(); });
        int_BrowseExam_Now = at;
        // Back at the same problem of the list as it is now, deleted problems left out.
        arr_BrowseExam_VCode = browse->arr_Exam_VCode;
        arr_BrowseExam_Type = browse->arr_ShowExam_Type;
    }
    int_Analysis_ExamNum = static_cast<int>(arr_Analysis_ExamVCode.size());
    FunRemoveBrowseExam();
    dispatch(Basic_Events::FunShowAnalysis);
}

void Face_WrongBook::FunAnalysisOver()
{
    FunShowBrowseExam(arr_BrowseExam_Type, int_BrowseExam_Now, arr_BrowseExam_VCode);
}
