/*
 * Derives the practice and explanation units, a unit's own problems and the message about them
 * from the lists in Var_Main, which it only reads. Those lists run in parallel, so loops stop at
 * the stored count or the list's size, whichever is less. Units go by id, while plan data goes by
 * position, and FunPlanUnit translates between the two. The result of FunOwnProblems is meant for
 * FunOwnMessage with the same unit and redo flag.
 */
#include "Ass/Ass_MathBook.h"

#include "Ass/Ass_Version.h"
#include "Basic/Basic_Value.h"
#include "Var/Var_Main.h"

#include <QSet>
#include <algorithm>

namespace {
int FunId(const QString &text) { return Basic_Value::FunInt(text.trimmed()); }

// The first entry with this subject decides; a subject that is not listed gives 0.
int FunEdition(int subject)
{
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i)
        if (FunId(Var_Main::Subject_Id.at(i)) == subject)
            return Ass_Version::FunChoiceEdition(Var_Main::Subject_Version.value(i));
    return 0;
}

// Plan units with error-prone examples or own problems, by id.
QSet<int> FunPlanUnitsWithWork()
{
    QSet<int> out;
    // value(u) gives 0 or an empty text past a list's end, so a companion list shorter than the
    // ids counts as no work.
    for (int u = 0; u < Var_Main::Recommend_Unit_Num && u < Var_Main::Recommend_Unit_Id.size(); ++u)
        if (Var_Main::Recommend_Unit_ExamNum.value(u) > 0 ||
            !Var_Main::Recommend_Unit_UserExamId.value(u).trimmed().isEmpty())
            out.insert(FunId(Var_Main::Recommend_Unit_Id.at(u)));
    return out;
}

int FunBookCount()
{
    // The version list is left out of the bound because it is read with value(), which allows a
    // shorter list.
    return std::min<int>(Var_Main::Book_Num, std::min(Var_Main::Book_Subject.size(), Var_Main::Book_UnitData.size()));
}
} // namespace

// Works in two passes: the first collects units from the books of the chosen edition, the second
// puts them in catalogue order without repeats.
QList<Ass_MathBook::Unit> Ass_MathBook::FunPracticeUnits(int subject)
{
    const int edition = FunEdition(subject);
    const QSet<int> planned = FunPlanUnitsWithWork();
    QList<Unit> collected;
    for (int b = 0; b < FunBookCount(); ++b) {
        if (FunId(Var_Main::Book_Subject.at(b)) != subject ||
            Ass_Version::FunChoiceEdition(Var_Main::Book_Version.value(b)) != edition)
            continue;
        const Data_Unit &units = Var_Main::Book_UnitData.at(b);
        const int n = std::min<int>(units.Unit_Num, std::min(units.Unit_Id.size(), units.Unit_Name.size()));
        for (int k = 0; k < n; ++k)
            if (planned.contains(FunId(units.Unit_Id.at(k))))
                collected.append({FunId(units.Unit_Id.at(k)), units.Unit_Name.at(k), 0});
        // The test covers all books read so far, not just this one. A book without planned units
        // adds all its units only while nothing has been collected before it.
        if (collected.isEmpty())
            for (int k = 0; k < n; ++k)
                collected.append({FunId(units.Unit_Id.at(k)), units.Unit_Name.at(k), 0});
    }
    // Catalogue order over the subject's books of any edition, each id once, named as first
    // collected.
    QList<Unit> ordered;
    QSet<int> taken;
    // Unit 0 goes to the front under its own title only when it was collected first; otherwise it
    // is placed and named like the others.
    if (!collected.isEmpty() && collected.first().id == 0) {
        ordered.append({0, QStringLiteral("例题"), 0});
        taken.insert(0);
    }
    // Returns a pointer into collected, which stays valid because that list no longer changes.
    const auto firstCollected = [&collected](int id) -> const Unit * {
        for (const Unit &u : collected)
            if (u.id == id)
                return &u;
        return nullptr;
    };
    for (int b = 0; b < FunBookCount(); ++b) {
        if (FunId(Var_Main::Book_Subject.at(b)) != subject)
            continue;
        const Data_Unit &units = Var_Main::Book_UnitData.at(b);
        const int n = std::min<int>(units.Unit_Num, units.Unit_Id.size());
        for (int k = 0; k < n; ++k) {
            const int id = FunId(units.Unit_Id.at(k));
            // A unit found in several books takes the place of its first appearance.
            const Unit *u = taken.contains(id) ? nullptr : firstCollected(id);
            if (u) {
                ordered.append(*u);
                taken.insert(id);
            }
        }
    }
    // Added last so that it stands before unit 0 as well; the result is therefore never empty.
    ordered.prepend({kTodayUnit, QStringLiteral("今日错题练习"), 0});
    return ordered;
}

QList<Ass_MathBook::Unit> Ass_MathBook::FunExplainUnits()
{
    QList<Unit> out;
    for (int u = 0; u < Var_Main::Recommend_Unit_Num && u < Var_Main::Recommend_Unit_Id.size(); ++u)
        if (Var_Main::Recommend_Unit_ExplainNum.value(u) > 0)
            out.append({FunId(Var_Main::Recommend_Unit_Id.at(u)), Var_Main::Recommend_Unit_Name.value(u),
                        Var_Main::Recommend_Unit_ExplainNum.value(u)});
    return out;
}

// Gives a position in the plan lists, not an id, and -1 for a unit outside the plan.
int Ass_MathBook::FunPlanUnit(int unitId)
{
    if (unitId == kTodayUnit)
        return -1;
    for (int u = 0; u < Var_Main::Recommend_Unit_Num && u < Var_Main::Recommend_Unit_Id.size(); ++u)
        if (FunId(Var_Main::Recommend_Unit_Id.at(u)) == unitId)
            return u;
    return -1;
}

// The indexes returned are positions in All_Exam_Data, in that list's order.
Ass_MathBook::Own Ass_MathBook::FunOwnProblems(int unitId, bool redo)
{
    Own out;
    const int records = std::min<int>(Var_Main::All_Exam_Num, Var_Main::All_Exam_Data.size());
    if (unitId == kTodayUnit) {
        const int due = std::min<int>(Var_Main::TodayWrong_Exam_Num, Var_Main::TodayWrong_Exam_Id.size());
        out.dueEmpty = due == 0;
        QSet<int> open, any;
        for (int d = 0; d < due; ++d) {
            const int id = FunId(Var_Main::TodayWrong_Exam_Id.at(d));
            any.insert(id);
            if (Var_Main::TodayWrong_Exam_Pass.value(d) == 0)
                open.insert(id);
        }
        // With problem 5 still open and 7 passed, a normal practice takes 5 and a redo takes both.
        const QSet<int> &wanted = redo ? any : open;
        for (int i = 0; i < records; ++i) {
            const int id = Var_Main::All_Exam_Data.at(i).Id;
            if (id <= 0)
                continue;
            // Noted before the filter, so that the message can offer a redo even when no open
            // problem is left.
            if (any.contains(id))
                out.dueNamesOwn = true;
            if (wanted.contains(id))
                out.index.append(i);
        }
        return out;
    }
    const int plan = FunPlanUnit(unitId);
    if (plan < 0)
        return out;
    QSet<int> ids;
    for (const QString &s : Var_Main::Recommend_Unit_UserExamId.value(plan).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.insert(FunId(s));
    for (int i = 0; i < records; ++i) {
        const Data_Exam &e = Var_Main::All_Exam_Data.at(i);
        // The problem must belong to the unit and also be named in its plan entry: "12,,15" allows
        // 12 and 15. The redo flag plays no part here.
        if (e.UnitId == unitId && e.Id > 0 && ids.contains(e.Id)) {
            out.index.append(i);
            if (e.DoPass >= 3)
                ++out.passNum;
        }
    }
    return out;
}

// The second text stays empty where there is nothing to start.
Ass_MathBook::Message Ass_MathBook::FunOwnMessage(int unitId, const Own &own, bool redo)
{
    const int n = static_cast<int>(own.index.size());
    const QString start = QStringLiteral("练 习");
    if (unitId == kTodayUnit) {
        if (n > 0)
            return {redo ? QStringLiteral("已完成今日的错题练习") : QStringLiteral("您今日还须练习 %1 题。").arg(n),
                    start};
        // A redo is offered only when the due list names a problem the pupil has here.
        if (own.dueEmpty || !own.dueNamesOwn)
            return {QStringLiteral("您今日没有可以做的练习，请登记错题，明天练习"), QString()};
        return {QStringLiteral("已完成今日的错题练习，您可以重复今日练习"), QStringLiteral("今日重练")};
    }
    if (n == 0)
        return {QStringLiteral("本单元您未登记错题，请登记"), QString()};
    QString text = QStringLiteral("本单元您登记了 %1 题错题").arg(n);
    if (own.passNum > 0)
        text += QStringLiteral("，您已完成复习 %1 题").arg(own.passNum);
    return {text, start};
}

QList<int> Ass_MathBook::FunRecommendOrder(int planUnit)
{
    QList<int> out;
    if (planUnit < 0 || planUnit >= Var_Main::Recommend_Unit_ExamData.size())
        return out;
    const QList<Data_Exam> &exams = Var_Main::Recommend_Unit_ExamData.at(planUnit);
    const int n = std::min<int>(Var_Main::Recommend_Unit_ExamNum.value(planUnit), exams.size());
    // Problems with DoPass 0 come first, then the rest, each group in its stored order: values 1,
    // 0, 2, 0 give positions 1, 3, 0, 2.
    for (int pass : {0, 1})
        for (int i = 0; i < n; ++i)
            if ((exams.at(i).DoPass == 0) == (pass == 0))
                out.append(i);
    return out;
}
