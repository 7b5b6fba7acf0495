// The wrong-question book's problem list: which problems the shown group lists, in which
// order, which start ticked, and the ticks of the cards.
#include "Face/Face_WrongBook.h"

#include "Basic/Basic_Value.h"
#include "Face/Face_BookPanel.h"
#include "Platform/Clip.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QHash>
#include <QSet>

namespace {
double listTop() { return Var_Basic::Screen_Direction == 0 ? 120 : 60; }

// The loop ends at the smaller of the stated count and the list's real size, so a count ahead of
// the list reads nothing past its end. Zero and repeated ids are passed on; the unit branch below
// sorts them out.
QList<int> latestIdsInOrder()
{
    QList<int> ids;
    const int m = std::min(Var_Main::Recently_Exam_Num, static_cast<int>(Var_Main::Recently_Exam_Id.size()));
    for (int k = 0; k < m; ++k)
        ids.append(Basic_Value::FunInt(Var_Main::Recently_Exam_Id.at(k)));
    return ids;
}
} // namespace

// Gathers record pointers and a parallel list of ticks from one source, tried in this order: the
// unanalysed list, the latest problems, the shown unit. FunFillShown gets both to fill the six
// lists. If no source applies, nothing is gathered.
void Face_WrongBook::FunAssShowExamData()
{
    arr_ShowExam_Id.clear();
    arr_ShowExam_VCode.clear();
    arr_ShowExam_CreateDate.clear();
    arr_ShowExam_ProblemText.clear();
    arr_ShowExam_PictureAddress.clear();
    arr_ShowExam_Choose.clear();
    const int subject = Var_Main::WrongBook_Subject;
    // These point into the Var_Main lists, so nothing may change those lists before FunFillShown
    // has used the pointers.
    QList<const Data_Exam *> listed;
    QList<bool> ticked;

    if (FunUnanalysedShown()) {
        arr_Analysis_ExamVCode.clear();
        for (int i = 0; i < Var_Main::AnalysisList_Exam_Num && i < Var_Main::AnalysisList_Exam_Data.size(); ++i) {
            const Data_Exam &e = Var_Main::AnalysisList_Exam_Data.at(i);
            if (e.Subject != subject)
                continue;
            listed.append(&e);
            ticked.append(true);
            arr_Analysis_ExamVCode.append(e.VCode);
        }
    } else if (FunLatestShown()) {
        QList<QString> &selection = FunTabSelection();
        // For each latest id the first record with it and the book's subject, up to the
        // number the group lists now.
        for (int at : FunLatestRecords(subject)) {
            if (listed.size() >= Var_Main::Recently_ShowNum)
                break;
            const Data_Exam &e = Var_Main::All_Exam_Data.at(at);
            listed.append(&e);
            ticked.append(true);
            selection.append(e.VCode);
        }
    } else if (Var_Main::WrongBook_NowShowUnit >= 0 && Var_Main::WrongBook_NowShowUnit < int_Unit_Num) {
        QList<QString> &selection = FunTabSelection();
        // Read before the loop below appends to the same selection. An empty selection gets the
        // unit's latest problems; one with codes in it is left as it is.
        const bool preTick = selection.isEmpty();
        const int unit = arr_Unit_Id.at(Var_Main::WrongBook_NowShowUnit);
        const QList<int> latest = latestIdsInOrder();
        QSet<int> latestSet(latest.cbegin(), latest.cend());
        // Id 0 must not count as a latest id: such records get no entry in firstOfId, so they
        // would be missing from both halves of the list if the set still held 0.
        latestSet.remove(0);
        // Every problem of the unit, of any subject and edition, in list order, and where
        // each latest id first stands among them.
        QList<const Data_Exam *> collected;
        QHash<int, int> firstOfId;
        for (int i = 0; i < Var_Main::All_Exam_Num && i < Var_Main::All_Exam_Data.size(); ++i) {
            const Data_Exam &e = Var_Main::All_Exam_Data.at(i);
            if (e.UnitId != unit)
                continue;
            // A later record with the same latest id is collected but then listed nowhere, as the
            // older half leaves out each id in latestSet.
            if (e.Id > 0 && latestSet.contains(e.Id) && !firstOfId.contains(e.Id))
                firstOfId.insert(e.Id, static_cast<int>(collected.size()));
            collected.append(&e);
        }
        // Its latest problems in the order of the latest ids, then the others in front of
        // them, oldest first.
        QList<const Data_Exam *> ordered;
        QList<bool> orderedTick;
        QSet<int> seen;
        for (int id : latest) {
            const auto at = firstOfId.constFind(id);
            // Skips ids that have no record in this unit and ids that occur twice among the
            // latest.
            if (at == firstOfId.constEnd() || seen.contains(id))
                continue;
            seen.insert(id);
            ordered.append(collected.at(*at));
            orderedTick.append(preTick);
            if (preTick)
                selection.append(collected.at(*at)->VCode);
        }
        // Prepending turns the list order round. With unit ids 9, 7, 5, 3 and latest ids 7, 9,
        // older becomes 3, 5 and the whole list 3, 5, 7, 9, with ticks on the last two if preTick
        // holds.
        QList<const Data_Exam *> older;
        for (const Data_Exam *e : std::as_const(collected))
            if (!latestSet.contains(e->Id))
                older.prepend(e);
        listed = older + ordered;
        ticked = QList<bool>(older.size(), false) + orderedTick;
    }
    Face_BookPanel::FunFillShown(listed, &ticked,
                                 {arr_ShowExam_Id, arr_ShowExam_VCode, arr_ShowExam_CreateDate,
                                  arr_ShowExam_ProblemText, arr_ShowExam_PictureAddress, arr_ShowExam_Choose});
    int_ShowExam_Num = static_cast<int>(arr_ShowExam_VCode.size());
    obj_Cards.FunSetCards(Face_BookCards::FunLists(arr_ShowExam_VCode, arr_ShowExam_ProblemText,
                                                   arr_ShowExam_PictureAddress, arr_ShowExam_CreateDate));
    FunSyncCounts();
}

// A rebuild of 0 gathers the records anew and puts the list back at its top; another value works
// with the records already gathered.
void Face_WrongBook::FunShowExamList(int rebuild)
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    if (rebuild == 0) {
        FunAssShowExamData();
        if (list)
            list->setPos(list->x(), listTop());
    }
    FunShowList(true);
    // With 10 of 25 latest problems shown this is true, with 25 of 25 false.
    const bool more = FunLatestShown() && !FunUnanalysedShown() && int_ShowExam_Num < int_RecentlyExamNum;
    obj_Cards.FunShow(more);
    FunShowChooseBtn();
}

void Face_WrongBook::FunPlaceCards(double height)
{
    // The same drag over the new height: one under way goes on as the cards grow.
    num_ExamShow_Height = height * num_Face_ZoomRate;
    FunShowExamMove();
}

void Face_WrongBook::FunShowList(bool list)
{
    if (Clip *c = FunPart(QStringLiteral("mc_ExamList")))
        c->setVisible(list);
    if (Clip *c = FunPart(QStringLiteral("mc_HistoryList")))
        c->setVisible(!list);
    if (list)
        if (Clip *c = FunPart(QStringLiteral("mc_ChooseBtn.mc_HistoryBtn")))
            c->gotoFrame(1);
}

void Face_WrongBook::FunRemoveExamList()
{
    obj_Cards.FunRemove();
    FunRemoveExamMove();
}

void Face_WrongBook::FunShowExamMove()
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    Face_BookPanel::FunMoveList(this, list, QPointF(list ? list->x() : 0, listTop()), num_ExamMask_Height,
                                num_ExamShow_Height, move_Exam);
}

void Face_WrongBook::FunRemoveExamMove() { move_Exam.FunRemove(); }

// Hands the current selection and the shown codes to FunTickShown, and its result to the finish
// button. The shown lists must be filled first, as it works on arr_ShowExam_VCode and
// int_ShowExam_Num.
void Face_WrongBook::FunShowChooseBtn()
{
    const QList<QString> &selection = FunCurrentSelection();
    const int n = Face_BookPanel::FunTickShown(selection, arr_ShowExam_VCode, int_ShowExam_Num, arr_ShowExam_Choose,
                                               obj_Cards, boo_JugeChooseAll);
    FunShowChooseFinishBtn(n);
    // In this show type the latest problems leave no unit marked: each unit's count goes to 0 and
    // its mark is hidden where the row has one.
    if (Var_Main::WrongBook_ShowType == 1 && FunLatestShown()) {
        for (int k = 0; k < int_Unit_Num; ++k) {
            arr_Unit_ExamChoose[k] = 0;
            if (Clip *row = arr_Unit_Movie.value(k))
                if (Clip *mark = row->part(QStringLiteral("mc_Tips")))
                    mark->setVisible(false);
        }
    }
    for (int k = 0; k < int_Unit_Num; ++k)
        if (arr_Unit_Id.at(k) == -1)
            if (Clip *row = arr_Unit_Movie.value(k))
                if (Clip *mark = row->part(QStringLiteral("mc_Tips")))
                    mark->setVisible(false);
}

// Appends to all six lists together, because one index must mean the same problem in each of them.
void Face_WrongBook::FunShowRecord(const Data_Exam &e, int choose)
{
    arr_ShowExam_Id.append(e.Id);
    arr_ShowExam_VCode.append(e.VCode);
    arr_ShowExam_CreateDate.append(e.CreateDate);
    arr_ShowExam_ProblemText.append(e.ProblemText);
    arr_ShowExam_PictureAddress.append(e.PictureAddress);
    arr_ShowExam_Choose.append(choose);
}
