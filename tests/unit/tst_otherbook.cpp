// What the practice book of another subject lists, from lists set in memory: its groups,
// the problems of each kind of group least practised first, the pages of 20.
#include "Ass/Ass_OtherBook.h"
#include "Data/Data_Exam.h"
#include "Data/Data_Unit.h"
#include "TestEnv.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// 语文 (1) in edition 12; its book of edition 12 has the units 101, 102 (in that order), a
// book of edition 13 the unit 105.
void setCatalogue()
{
    // Subject_Id and Subject_Version run side by side by index: subject 1 has "12|1201", subject 2
    // has "7". The part before the bar is the edition that FunGroups hands back as 12.
    Var_Main::Subject_Id = {QStringLiteral("1"), QStringLiteral("2")};
    Var_Main::Subject_Version = {QStringLiteral("12|1201"), QStringLiteral("7")};
    Var_Main::Subject_Num = 2;
    Data_Unit a, b;
    // Both units carry the same catalogue name, while the expected groups are called 单元101 and
    // 单元102. A group's name therefore comes from the problem's own UnitName.
    for (int id : {101, 102}) {
        a.Unit_Id.append(QString::number(id));
        a.Unit_Name.append(QStringLiteral("目录"));
    }
    a.Unit_Num = 2;
    b.Unit_Id = {QStringLiteral("105")};
    b.Unit_Name = {QStringLiteral("目录")};
    b.Unit_Num = 1;
    // The three book lists are read by one index: book 0 is subject 1, edition 12, units of a;
    // book 1 is subject 1, edition 13, unit of b.
    Var_Main::Book_Subject = {QStringLiteral("1"), QStringLiteral("1")};
    Var_Main::Book_Version = {QStringLiteral("12|1201"), QStringLiteral("13")};
    Var_Main::Book_UnitData = {a, b};
    Var_Main::Book_Num = 2;
}

// The defaults fit book 0 of the catalogue, so a row names subject or edition only where it
// departs from them. The argument right is the practice count that order() sorts by.
Data_Exam exam(const QString &code, int unit, int right, int subject = 1, int version = 12)
{
    Data_Exam e;
    e.VCode = code;
    e.UnitId = unit;
    e.UnitName = QStringLiteral("单元") + QString::number(unit);
    e.DayRightNum = right;
    e.Subject = subject;
    e.Version = version;
    return e;
}

// Each list has its count in a separate variable, and both must change together. Leaving out the
// second argument empties the unanalysed list.
void setLists(const QList<Data_Exam> &filed, const QList<Data_Exam> &open = {})
{
    Var_Main::All_Exam_Data = filed;
    Var_Main::All_Exam_Num = int(filed.size());
    Var_Main::AnalysisList_Exam_Data = open;
    Var_Main::AnalysisList_Exam_Num = int(open.size());
}

// Name, count and order go into one string, such as "练一练:3|单元101:1", so one comparison covers all
// three. No groups give an empty string.
QString groups(const QList<Ass_OtherBook::Group> &list)
{
    QStringList out;
    for (const auto &g : list)
        out << g.name + QLatin1Char(':') + QString::number(g.examNum);
    return out.join(QLatin1Char('|'));
}

// Type 0 marks a filed problem and 1 an unanalysed one: "a/0 u/1".
QString codes(const QList<Ass_OtherBook::Problem> &list)
{
    QStringList out;
    for (const auto &p : list)
        out << p.code + QLatin1Char('/') + QString::number(p.type);
    return out.join(QLatin1Char(' '));
}
} // namespace

class TestOtherBook : public QObject {
    Q_OBJECT
private slots:
    // The lists are static and outlive a test, so every data row starts from a reset, with the
    // catalogue set after it.
    void init()
    {
        TestEnv::watchWarnings();
        Var_Main::Reset();
        setCatalogue();
    }

    void groups_data()
    {
        QTest::addColumn<QList<Data_Exam>>("filed");
        QTest::addColumn<QList<Data_Exam>>("open");
        QTest::addColumn<QString>("want");
        QTest::newRow("nothing") << QList<Data_Exam>{} << QList<Data_Exam>{} << QString();
        // u1 counts in spite of its edition 13; u2 belongs to subject 2 and stays out, which
        // leaves 1.
        QTest::newRow("only unanalysed, any edition")
            << QList<Data_Exam>{} << QList<Data_Exam>{exam("u1", 0, 0, 1, 13), exam("u2", 0, 0, 2)}
            << "练一练:1|未分析:1";
        QTest::newRow("units in book order, other editions out")
            << QList<Data_Exam>{exam("a", 102, 0), exam("b", 101, 0), exam("c", 102, 1), exam("d", 101, 0, 1, 13)}
            << QList<Data_Exam>{} << "练一练:3|单元101:1|单元102:2";
        // The total is z, y, b and u, so 4, although the 例题 group reports 1 for the two problems
        // of unit 0.
        QTest::newRow("newest of unit 0: 例题 counts 1")
            << QList<Data_Exam>{exam("z", 0, 0), exam("y", 0, 0), exam("b", 101, 0)}
            << QList<Data_Exam>{exam("u", 0, 0)} << "练一练:4|未分析:1|例题:1|单元101:1";
        // Unit 105 exists only in the book of edition 13, but the problem says edition 12. Even
        // the 练一练 group is missing then.
        QTest::newRow("units in no book: no group")
            << QList<Data_Exam>{exam("a", 105, 0), exam("b", 0, 0)} << QList<Data_Exam>{} << QString();
    }
    void groups()
    {
        QFETCH(QList<Data_Exam>, filed);
        QFETCH(QList<Data_Exam>, open);
        QFETCH(QString, want);
        setLists(filed, open);
        int edition = 0;
        // The leading :: is needed, because this test method hides the helper of the same name.
        QCOMPARE(::groups(Ass_OtherBook::FunGroups(1, edition)), want);
        QCOMPARE(edition, 12);
    }

    // Counts 2, 0, 1, 0 give the second, the fourth, the third, the first; a negative count
    // is left out; "练一练" puts the filed before the unanalysed; "例题" lists unit 0's filed
    // problems; a unit group ignores subject and edition.
    void order()
    {
        setLists({exam("z", 0, 2), exam("a", 101, 0), exam("b", 101, 1), exam("c", 101, 0), exam("n", 101, -1),
                  exam("x", 101, 0, 3, 9)},
                 {exam("u", 0, 0)});
        int edition = 0;
        const auto list = Ass_OtherBook::FunGroups(1, edition);
        // The counts and the problem lists below differ on purpose: n is counted but not listed
        // for its negative count, while x, of another subject and edition, is listed under its
        // unit but not counted. Unit 101 counts a, b, c, n and lists a, c, x, b.
        QCOMPARE(::groups(list), QStringLiteral("练一练:6|未分析:1|例题:1|单元101:4"));
        QCOMPARE(codes(Ass_OtherBook::FunProblems(&list.at(0), 1, edition)), QStringLiteral("a/0 c/0 u/1 b/0 z/0"));
        QCOMPARE(codes(Ass_OtherBook::FunProblems(&list.at(1), 1, edition)), QStringLiteral("u/1"));
        QCOMPARE(codes(Ass_OtherBook::FunProblems(&list.at(2), 1, edition)), QStringLiteral("z/0"));
        QCOMPARE(codes(Ass_OtherBook::FunProblems(&list.at(3), 1, edition)), QStringLiteral("a/0 c/0 x/0 b/0"));
        QCOMPARE(codes(Ass_OtherBook::FunProblems(nullptr, 1, edition)), QString());
    }

    void pages_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<int>("endOfLast");
        QTest::newRow("19") << 19 << 0 << 19;
        QTest::newRow("20") << 20 << 0 << 20;
        QTest::newRow("21") << 21 << 1 << 21;
        QTest::newRow("0") << 0 << 0 << 0;
    }
    // Pages count from 0, and mode 2 pages by 20 while mode 1 shows the whole list. With 21
    // problems the last page is 1 and runs from 20 to 21; with 20 it is page 0, and an empty list
    // also gives page 0.
    void pages()
    {
        QFETCH(int, n);
        QFETCH(int, lastPage);
        QFETCH(int, endOfLast);
        QCOMPARE(Ass_OtherBook::FunLastPage(n), lastPage);
        QCOMPARE(Ass_OtherBook::FunFirst(n, 2, lastPage), lastPage * 20);
        QCOMPARE(Ass_OtherBook::FunEnd(n, 2, lastPage), endOfLast);
        QCOMPARE(Ass_OtherBook::FunEnd(n, 1, lastPage), n);
        QCOMPARE(Ass_OtherBook::FunFirst(n, 1, lastPage), 0);
    }
};

QTEST_MAIN(TestOtherBook)
#include "tst_otherbook.moc"
