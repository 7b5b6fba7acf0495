/*
 * Builds a subject's practice list in two steps, reading the record lists of Var_Main without
 * changing them. FunGroups settles the edition and counts the records into groups; FunProblems
 * gathers the records of one group and sorts them. FunGroups writes the edition back through its
 * reference parameter, and FunProblems needs that same value to pick the records that were counted
 * for 练一练.
 */
#include "Ass/Ass_OtherBook.h"

#include "Ass/Ass_Version.h"
#include "Basic/Basic_Value.h"
#include "Data/Data_Exam.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
// The stored count and the list length can differ, so the smaller one bounds each loop; a negative
// count runs no loop.
int FunRecords(const QList<Data_Exam> &list, int count) { return std::min<int>(count, list.size()); }
} // namespace

QList<Ass_OtherBook::Group> Ass_OtherBook::FunGroups(int subject, int &edition)
{
    // There is no break, so when a subject is listed twice its last entry decides the edition.
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i)
        if (Basic_Value::FunInt(Var_Main::Subject_Id.at(i)) == subject)
            edition = Ass_Version::FunChoiceEdition(Var_Main::Subject_Version.value(i));
    int all = 0, open = 0;
    QList<Group> units;
    const QList<Data_Exam> &filed = Var_Main::All_Exam_Data;
    for (int i = 0; i < FunRecords(filed, Var_Main::All_Exam_Num); ++i) {
        const Data_Exam &e = filed.at(i);
        if (e.Subject != subject || e.Version != edition)
            continue;
        ++all;
        // One group per unit id, in the order of first appearance; a further record only raises
        // the count. Records of units 4, 9, 4 give unit 4 with 2 and unit 9 with 1.
        auto it = std::find_if(units.begin(), units.end(), [&e](const Group &g) { return g.id == e.UnitId; });
        if (it == units.end())
            units.append({Kind::Unit, e.UnitId, e.UnitName, 1});
        else
            ++it->examNum;
    }
    const QList<Data_Exam> &unfiled = Var_Main::AnalysisList_Exam_Data;
    for (int i = 0; i < FunRecords(unfiled, Var_Main::AnalysisList_Exam_Num); ++i)
        if (unfiled.at(i).Subject == subject) {
            ++all;
            ++open;
        }
    // Book order: the subject's books of the edition, each unit's group once.
    QList<Group> out;
    if (!units.isEmpty() && units.first().id == 0)
        out.append({Kind::Examples, 0, QStringLiteral("例题"), 1});
    const int books =
        std::min<int>(Var_Main::Book_Num, std::min(Var_Main::Book_Subject.size(), Var_Main::Book_UnitData.size()));
    for (int b = 0; b < books; ++b) {
        if (Basic_Value::FunInt(Var_Main::Book_Subject.at(b)) != subject ||
            Ass_Version::FunChoiceEdition(Var_Main::Book_Version.value(b)) != edition)
            continue;
        const Data_Unit &u = Var_Main::Book_UnitData.at(b);
        for (int k = 0; k < std::min<int>(u.Unit_Num, u.Unit_Id.size()); ++k) {
            const int id = Basic_Value::FunInt(u.Unit_Id.at(k));
            auto it = std::find_if(units.begin(), units.end(), [id](const Group &g) { return g.id == id; });
            if (it != units.end())
                out.append(*it);
        }
    }
    // Prepending works backwards: this group goes in before 练一练 so that 练一练 ends up ahead of it.
    if (open > 0)
        out.prepend({Kind::Unanalysed, 0, QStringLiteral("未分析"), open});
    // The test is on the groups, not on the total: a filed record whose unit stands in no matching
    // book still counts in all, yet may leave out empty.
    if (!out.isEmpty())
        out.prepend({Kind::All, -1, QStringLiteral("练一练"), all});
    return out;
}

QList<Ass_OtherBook::Problem> Ass_OtherBook::FunProblems(const Group *group, int subject, int edition)
{
    QList<Problem> gathered;
    if (!group)
        return gathered;
    // Negative counts are left out as they are gathered.
    const auto take = [&gathered](const Data_Exam &e, int type) {
        // A group can therefore list fewer problems than its examNum, which counts these records
        // too.
        if (e.DayRightNum >= 0)
            gathered.append({e.Id, e.VCode, type, e.ProblemText, e.PictureAddress, e.DayRightNum});
    };
    const QList<Data_Exam> &filed = Var_Main::All_Exam_Data;
    const QList<Data_Exam> &unfiled = Var_Main::AnalysisList_Exam_Data;
    const int nFiled = FunRecords(filed, Var_Main::All_Exam_Num);
    const int nUnfiled = FunRecords(unfiled, Var_Main::AnalysisList_Exam_Num);
    switch (group->kind) {
    case Kind::All:
        for (int i = 0; i < nFiled; ++i)
            if (filed.at(i).Subject == subject && filed.at(i).Version == edition)
                take(filed.at(i), 0);
        // 练一练 is the filed records of the edition followed by the subject's unanalysed ones, which
        // are not tested for an edition.
        [[fallthrough]];
    case Kind::Unanalysed:
        for (int i = 0; i < nUnfiled; ++i)
            if (unfiled.at(i).Subject == subject)
                take(unfiled.at(i), 1);
        break;
    case Kind::Examples:
    case Kind::Unit:
        for (int i = 0; i < nFiled; ++i)
            if (filed.at(i).UnitId == group->id)
                take(filed.at(i), 0);
        break;
    }
    // Least practised first; equal counts keep their order.
    std::stable_sort(gathered.begin(), gathered.end(),
                     [](const Problem &a, const Problem &b) { return a.rightNum < b.rightNum; });
    return gathered;
}
