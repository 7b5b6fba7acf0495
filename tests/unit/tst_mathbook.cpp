// What the maths practice book lists, from a plan, a catalogue and a wrong-book list set in
// memory: the practice tab's units (edition, "例题", the fallback to a book's units, names
// from the catalogue), the explanation tab's units (names from the plan), the own problems
// of the today unit and of a book unit with the block's message, and the error-prone order.
#include "Ass/Ass_MathBook.h"
#include "Data/Data_Exam.h"
#include "Data/Data_Unit.h"
#include "TestEnv.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// Unit_Id and Unit_Name are filled in step and Unit_Num is their common length. The "目录" prefix
// marks a name as coming from the catalogue, so an expected string shows which source was used.
Data_Unit units(const QList<int> &ids)
{
    Data_Unit u;
    for (int id : ids) {
        u.Unit_Id.append(QString::number(id));
        u.Unit_Name.append(QStringLiteral("目录") + QString::number(id));
    }
    u.Unit_Num = int(ids.size());
    return u;
}

// Maths (2) with the edition choice "7|71-72"; its books: edition 7 (units 1, 2, 3), edition
// 8 (units 4, 5), edition 7 again (units 0, 6) and edition 9 (units 0, 1); one 语文 book.
void setCatalogue(const QString &choice = QStringLiteral("7|71-72"))
{
    // The subject lists run in parallel: the choice under test belongs to subject id "2" at index
    // 1, and subject "1" keeps a fixed version.
    Var_Main::Subject_Id = {QStringLiteral("1"), QStringLiteral("2")};
    Var_Main::Subject_Version = {QStringLiteral("3"), choice};
    Var_Main::Subject_Num = 2;
    // Book_Subject, Book_Version and Book_UnitData are matched by index and Book_Num must equal
    // their length. Adding a book means extending all three.
    Var_Main::Book_Subject = {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("2")};
    // "7|71" and "7|72" both count as edition 7, so units from two separate books can end up in
    // one list. The third book has version "7" as well, but it belongs to subject "1".
    Var_Main::Book_Version = {QStringLiteral("7|71"), QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("7|72"),
                              QStringLiteral("9")};
    Var_Main::Book_UnitData = {units({1, 2, 3}), units({4, 5}), units({1, 9}), units({0, 6}), units({0, 1})};
    Var_Main::Book_Num = 5;
}

Data_Exam exam(const QString &code, int pass = 0)
{
    Data_Exam e;
    e.VCode = code;
    e.DoPass = pass;
    return e;
}

// One unit of the plan. addids holds the ids of the user's own problems as comma-separated text,
// for example "4, 5"; exams are the error-prone examples and explains the explanation entries.
struct PlanUnit {
    int id;
    QString name;
    QString addids;
    QList<Data_Exam> exams, explains;
};
// Replaces the whole plan. The lists are cleared first because they are static and appended to,
// and one index must mean the same unit in every list. The counts are taken from the lists, so
// they can't disagree with them.
void setPlan(const QList<PlanUnit> &plan)
{
    Var_Main::Recommend_Unit_Num = int(plan.size());
    Var_Main::Recommend_Unit_Id.clear();
    Var_Main::Recommend_Unit_Name.clear();
    Var_Main::Recommend_Unit_UserExamId.clear();
    Var_Main::Recommend_Unit_ExamNum.clear();
    Var_Main::Recommend_Unit_ExamData.clear();
    Var_Main::Recommend_Unit_ExplainNum.clear();
    Var_Main::Recommend_Unit_ExplainData.clear();
    for (const PlanUnit &u : plan) {
        Var_Main::Recommend_Unit_Id.append(QString::number(u.id));
        Var_Main::Recommend_Unit_Name.append(u.name);
        Var_Main::Recommend_Unit_UserExamId.append(u.addids);
        Var_Main::Recommend_Unit_ExamNum.append(int(u.exams.size()));
        Var_Main::Recommend_Unit_ExamData.append(u.exams);
        Var_Main::Recommend_Unit_ExplainNum.append(int(u.explains.size()));
        Var_Main::Recommend_Unit_ExplainData.append(u.explains);
    }
}

// Flattens a unit list to text such as "4:乘法|1:数数", so that one comparison checks ids, names,
// order and length together.
QString names(const QList<Ass_MathBook::Unit> &list)
{
    QStringList out;
    for (const auto &u : list)
        out << QString::number(u.id) + QLatin1Char(':') + u.name;
    return out.join(QLatin1Char('|'));
}

// A wrong-book entry whose code is derived from its id (id 5 gives "c5"), which lets the expected
// results be written as readable codes.
Data_Exam own(int id, int unit, int pass = 0)
{
    Data_Exam e;
    e.Id = id;
    e.VCode = QStringLiteral("c") + QString::number(id);
    e.UnitId = unit;
    e.DoPass = pass;
    return e;
}
} // namespace

class TestMathBook : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row. Var_Main is
    // static, so without the reset a row would see the plan and lists of the one before. The
    // catalogue is set after the reset so that it stays in place.
    void init()
    {
        TestEnv::watchWarnings();
        Var_Main::Reset();
        setCatalogue();
    }

    void practiceUnits_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QList<int>>("planUnits"); // each with one error-prone example
        QTest::addColumn<QString>("addids3");      // addids of a plan unit 3
        QTest::addColumn<QString>("want");
        const QString today = QStringLiteral("-1:今日错题练习");
        // The plan has 6 before 2, but the first book holds 2 and the fourth holds 6, so 2 is
        // listed first. Plan unit 3 has neither examples nor own problems here and is left out.
        QTest::newRow("units of the edition, catalogue order")
            << QStringLiteral("7|71-72") << QList<int>{6, 2} << QString() << today + "|2:目录2|6:目录6";
        // Unit 3 has no example in this row; its addids alone are enough to list it.
        QTest::newRow("own problems count too")
            << QStringLiteral("7") << QList<int>{} << QStringLiteral("31,32") << today + "|3:目录3";
        // Unit 0 collected first: "例题" stands for it, and it is listed once.
        QTest::newRow("unit 0 first: 例题")
            << QStringLiteral("9") << QList<int>{0, 1} << QString() << today + "|0:例题|1:目录1";
        // Unit 1 comes from the first book, before the book with units 0 and 6 is reached, so unit
        // 0 keeps its catalogue name.
        QTest::newRow("unit 0 later: a unit like the others")
            << QStringLiteral("7") << QList<int>{6, 0, 1} << QString() << today + "|1:目录1|0:目录0|6:目录6";
        // Unit 4 is only in edition 8, so no edition 7 unit has any problems. The fallback then
        // lists units 1, 2 and 3 of the first matching book, without 0 and 6 of the other one.
        QTest::newRow("other editions are not listed")
            << QStringLiteral("7") << QList<int>{4} << QString() << today + "|1:目录1|2:目录2|3:目录3";
        QTest::newRow("no edition: the today unit alone") << QStringLiteral("0") << QList<int>{1} << QString() << today;
        QTest::newRow("edition 8") << QStringLiteral("8") << QList<int>{5} << QString() << today + "|5:目录5";
    }
    void practiceUnits()
    {
        QFETCH(QString, choice);
        QFETCH(QList<int>, planUnits);
        QFETCH(QString, addids3);
        QFETCH(QString, want);
        // Overrides the default choice that init() has just set.
        setCatalogue(choice);
        QList<PlanUnit> plan;
        // The "计划" names differ from the catalogue's on purpose: if the practice tab took its
        // names from the plan, the comparison would fail.
        for (int id : planUnits)
            plan.append({id, QStringLiteral("计划") + QString::number(id), QString(), {exam(QStringLiteral("e"))}, {}});
        plan.append({3, QStringLiteral("计划3"), addids3, {}, {}});
        plan.append({9, QStringLiteral("计划9"), QString(), {}, {}}); // nothing in it
        setPlan(plan);
        QCOMPARE(names(Ass_MathBook::FunPracticeUnits(2)), want);
    }

    // The explanation tab: plan order, plan names, counts; also units outside the edition.
    void explainUnits()
    {
        // Unit 4 belongs to edition 8 while the choice is edition 7, and it is still expected.
        // Unit 2 has an example but no explanation, so it must drop out.
        setPlan({{4, QStringLiteral("乘法"), QString(), {}, {exam("x1"), exam("x2")}},
                 {2, QStringLiteral("加法"), QString(), {exam("e")}, {}},
                 {1, QStringLiteral("数数"), QString(), {}, {exam("x3")}}});
        const auto list = Ass_MathBook::FunExplainUnits();
        QCOMPARE(names(list), QStringLiteral("4:乘法|1:数数"));
        QCOMPARE(list.at(0).examNum, 2);
        QCOMPARE(list.at(1).examNum, 1);
        // The result is a position in the plan, not in the list above: unit 1 is second in that
        // list but has plan index 2. An id that isn't in the plan gives -1.
        QCOMPARE(Ass_MathBook::FunPlanUnit(1), 2);
        QCOMPARE(Ass_MathBook::FunPlanUnit(Ass_MathBook::kTodayUnit), -1);
    }

    // Own problems and the block's message. The wrong-book list (newest first): 5 (unit 2,
    // DoPass 3), 4 (unit 2), 3 (unit 1), 2 (unit 2, not in addids). Today's due list by id.
    void ownProblems_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("dueIds");
        QTest::addColumn<QList<int>>("duePass");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("start");
        const QString go = QStringLiteral("练 习");
        // Whether an entry is open is decided by the due list's pass values, not by DoPass: 5 has
        // DoPass 3 but is still open, while 4 is done. The result follows the wrong-book order, so
        // 5 comes before 3 although the due list names 3 first.
        QTest::newRow("today: open entries, list order")
            << -1 << QStringList{"3", "5", "4"} << QList<int>{0, 0, 1} << false << QStringList{"c5", "c3"}
            << QStringLiteral("您今日还须练习 2 题。") << go;
        QTest::newRow("today: redo lists the done ones")
            << -1 << QStringList{"3", "4"} << QList<int>{1, 1} << true << QStringList{"c4", "c3"}
            << QStringLiteral("已完成今日的错题练习") << go;
        // Without redo a finished day lists nothing, but the start text is still filled, since
        // entry 3 can be repeated.
        QTest::newRow("today: all done, redo offered")
            << -1 << QStringList{"3"} << QList<int>{1} << false << QStringList{}
            << QStringLiteral("已完成今日的错题练习，您可以重复今日练习") << QStringLiteral("今日重练");
        // Id 77 is not in the wrong-book list, so although it is marked done there is nothing to
        // repeat. The message is the one for an empty due list, and the start text is empty.
        QTest::newRow("today: due names no problem here, no redo")
            << -1 << QStringList{"77"} << QList<int>{1} << false << QStringList{}
            << QStringLiteral("您今日没有可以做的练习，请登记错题，明天练习") << QString();
        QTest::newRow("today: nothing due")
            << -1 << QStringList{} << QList<int>{} << false << QStringList{}
            << QStringLiteral("您今日没有可以做的练习，请登记错题，明天练习") << QString();
        // The unit's addids "4, 5" select the problems, with the space after the comma tolerated.
        // Entry 2 has the same UnitId but is not named there, so it isn't counted. DoPass 3 on
        // entry 5 counts as one reviewed problem, not three.
        QTest::newRow("book unit with reviews done")
            << 2 << QStringList{} << QList<int>{} << false << QStringList{"c5", "c4"}
            << QStringLiteral("本单元您登记了 2 题错题，您已完成复习 1 题") << go;
        QTest::newRow("book unit") << 1 << QStringList{} << QList<int>{} << false << QStringList{"c3"}
                                   << QStringLiteral("本单元您登记了 1 题错题") << go;
        // Unit 6 does have an error-prone example, which must not count as a registered problem of
        // the user.
        QTest::newRow("book unit without addids") << 6 << QStringList{} << QList<int>{} << false << QStringList{}
                                                  << QStringLiteral("本单元您未登记错题，请登记") << QString();
    }
    void ownProblems()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, dueIds);
        QFETCH(QList<int>, duePass);
        QFETCH(bool, redo);
        QFETCH(QStringList, codes);
        QFETCH(QString, message);
        QFETCH(QString, start);
        // The order matters here: the expected codes follow this list, not the order in addids or
        // in the due list.
        Var_Main::All_Exam_Data = {own(5, 2, 3), own(4, 2), own(3, 1), own(2, 2)};
        Var_Main::All_Exam_Num = 4;
        Var_Main::TodayWrong_Exam_Id = dueIds;
        Var_Main::TodayWrong_Exam_Pass = duePass;
        Var_Main::TodayWrong_Exam_Num = int(dueIds.size());
        setPlan({{2, QStringLiteral("加法"), QStringLiteral("4, 5"), {}, {}},
                 {1, QStringLiteral("数数"), QStringLiteral("3"), {}, {}},
                 {6, QStringLiteral("空"), QString(), {exam("e")}, {}}});
        // The index values are positions in All_Exam_Data, so they hold only while that list is
        // unchanged; the loop below turns them into codes.
        const Ass_MathBook::Own listed = Ass_MathBook::FunOwnProblems(unit, redo);
        QStringList got;
        for (int i : listed.index)
            got << Var_Main::All_Exam_Data.at(i).VCode;
        QCOMPARE(got, codes);
        // The message is built from the same unit, list and redo flag as the listing, so its count
        // agrees with the problems shown.
        const Ass_MathBook::Message m = Ass_MathBook::FunOwnMessage(unit, listed, redo);
        QCOMPARE(m.text, message);
        QCOMPARE(m.start, start);
    }

    // A (passed), B, C in plan order: B, C, A.
    void recommendOrder()
    {
        setPlan({{1, QStringLiteral("数数"), QString(), {exam("A", 1), exam("B"), exam("C")}, {}}});
        // The argument is a plan position, so 0 means the unit with id 1. The result holds
        // positions in that unit's examples: the passed one at 0 moves to the end and the others
        // keep their order. A position of -1, as FunPlanUnit gives for an unknown unit, yields an
        // empty list.
        QCOMPARE(Ass_MathBook::FunRecommendOrder(0), (QList<int>{1, 2, 0}));
        QCOMPARE(Ass_MathBook::FunRecommendOrder(-1), QList<int>{});
    }
};

// The test class with Q_OBJECT is declared in this source file, so the generated moc file has to
// be included after it.
QTEST_MAIN(TestMathBook)
#include "tst_mathbook.moc"
