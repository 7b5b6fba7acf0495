// The practice book of another subject: ordering a group of 5,000 problems by their
// practice count (counts 0 to 9), beside a group of 500, and the group list of a book
// of 5,000 over 50 units.
#include "bench_registry.h"
#include "bench_report.h"

#include "Fixtures.h"
#include "TestEnv.h"
#include "Ass/Ass_OtherBook.h"
#include "Data/Data_Exam.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
constexpr int kUnits = 50;

void setCatalogue()
{
    Var_Main::Subject_Id = {QStringLiteral("1")};
    Var_Main::Subject_Version = {QStringLiteral("12")};
    Var_Main::Subject_Num = 1;
    QList<Fixtures::Unit> units;
    // Ids run from 101 to 150. The UnitId formula in setBook must stay within them, so change the
    // two together.
    for (int u = 1; u <= kUnits; ++u)
        units.append({QString::number(100 + u), QStringLiteral("第%1单元").arg(u), {}});
    Var_Main::Book_Subject = {QStringLiteral("1")};
    Var_Main::Book_Version = {QStringLiteral("12")};
    Var_Main::Book_UnitData = {Fixtures::units(units)};
    Var_Main::Book_Num = 1;
}

// count filed 语文 problems of edition 12, spread over the units, counts 0 to 9 mixed.
void setBook(int count)
{
    QList<Data_Exam> all;
    all.reserve(count);
    for (int i = 0; i < count; ++i) {
        Data_Exam e;
        e.Id = 1000 + i;
        e.VCode = QStringLiteral("2026122%1").arg(i, 8, 10, QLatin1Char('0'));
        e.Subject = 1;
        e.Version = 12;
        // 7 shares no factor with 50, so each run of 50 records fills every unit once: i = 0 gives
        // 101, i = 1 gives 108, i = 8 gives 107.
        e.UnitId = 101 + (i * 7) % kUnits;
        e.UnitName = QStringLiteral("单元");
        e.ProblemText = QStringLiteral("题目");
        // The counts run 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and repeat. 7 i and 37 i agree modulo 10, so
        // the problems of one unit all share one count and only a group across units has counts to
        // sort.
        e.DayRightNum = (i * 37) % 10;
        all.append(e);
    }
    Var_Main::All_Exam_Data = all;
    Var_Main::All_Exam_Num = count;
    Var_Main::AnalysisList_Exam_Data.clear();
    Var_Main::AnalysisList_Exam_Num = 0;
}
} // namespace

class BenchOtherBook : public QObject {
    Q_OBJECT

    static double order(int count)
    {
        setBook(count);
        int edition = 0;
        const QList<Ass_OtherBook::Group> groups = Ass_OtherBook::FunGroups(1, edition);
        QList<Ass_OtherBook::Problem> out;
        const auto t = BenchReport::time(9, [&] { out = Ass_OtherBook::FunProblems(&groups.first(), 1, edition); });
        // The first group must hold the whole book. Count 9 first appears at i = 7, so count has
        // to be at least 8. QCOMPARE returns without a value and can't be used in a function
        // returning double, hence qFatal, which ends the whole run.
        if (out.size() != count || out.first().rightNum != 0 || out.last().rightNum != 9)
            qFatal("the practice-all group is not ordered");
        return t.median;
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        TestEnv::freshStorage();
        setCatalogue();
    }

    void orderFiveThousandByPracticeCount()
    {
        const double small = order(500);
        const double big = order(5000);
        // Ten times the problems may take at most 12 times as long: linear work gives 10,
        // quadratic work 100.
        BenchReport::line(QStringLiteral("practice book: order 5,000 problems by practice count"), big,
                          QStringLiteral("ms"), QStringLiteral("the same for 500"), small, 12);
    }

    void groupsOfFiveThousand()
    {
        setBook(5000);
        int edition = 0;
        QList<Ass_OtherBook::Group> groups;
        const auto t = BenchReport::time(9, [&] { groups = Ass_OtherBook::FunGroups(1, edition); });
        // One group per unit plus the one across all units, which order() takes as the first: 51.
        QCOMPARE(groups.size(), kUnits + 1);
        BenchReport::plain(QStringLiteral("practice book: groups of 5,000 problems over 50 units"), t.median,
                           QStringLiteral("ms"));
    }
};

BENCH_SUITE(BenchOtherBook)
#include "bench_otherbook.moc"
