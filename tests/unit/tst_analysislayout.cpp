// The analysis screen's layout numbers and the wrong-reason text, as pure logic.
#include "TestEnv.h"
#include "Ass/Ass_AnalysisLayout.h"
#include "Ass/Ass_WrongReason.h"

#include <QtTest>

namespace {
// Joins points as "x,y x,y" so that a whole layout compares as one readable string.
// QString::number keeps six significant digits, enough for the whole numbers expected here.
QString points(const QList<QPointF> &ps)
{
    QStringList out;
    for (const QPointF &p : ps)
        out << QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
    return out.join(QLatin1Char(' '));
}

// A unit with groups 3, 5 and 9 at indexes 0, 1 and 2; the last has no reasons. Ids and names run
// in parallel, and the choice marks start empty because FunRead sets them. Ids 1, 2 and 12 stand
// together so that matching by substring would show up as a wrong mark.
QList<Ass_ReasonGroup> unitGroups()
{
    Ass_ReasonGroup three{QStringLiteral("3"), QStringLiteral("知识性错误"), {"7", "8"}, {"概念不清", "记忆错误"}, {}};
    Ass_ReasonGroup five{QStringLiteral("5"),
                         QStringLiteral("非知识性错误"),
                         {"1", "2", "12", "13"},
                         {"粗心", "审题", "抄错", "漏写"},
                         {}};
    Ass_ReasonGroup empty{QStringLiteral("9"), QStringLiteral("其他"), {}, {}, {}};
    return {three, five, empty};
}
} // namespace

// Checks the layout functions by feeding them sizes and counts and comparing the places they
// return; no screen is started. Most expected numbers follow from a start, a pitch and a width, so
// a changed constant shows up in several tests at once.
class TestAnalysisLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }

    void bottomRow()
    {
        using L = Ass_AnalysisLayout;
        // The row is filled from the right: the first button stands 90 from the right edge, 640 -
        // 90 = 550, and the others follow at steps of 120.
        const QMap<QString, double> more = L::FunReasonButtons(640, false, true);
        QCOMPARE(more.value("btn_AddAnswer"), 550.0);
        QCOMPARE(more.value("btn_NextExam"), 430.0);
        QCOMPARE(more.value("btn_Over"), 310.0);
        QCOMPARE(more.value("btn_Up"), 190.0);
        const QMap<QString, double> last = L::FunReasonButtons(640, false, false);
        QVERIFY(!last.contains("btn_NextExam"));
        QCOMPARE(last.value("btn_Over"), 430.0); // finish takes the next problem's slot
        QCOMPARE(last.value("btn_Up"), 310.0);
        const QMap<QString, double> batch = L::FunReasonButtons(1137.5, true, true);
        // QMap returns its keys sorted, so the expected list is alphabetical and says nothing
        // about the order on screen.
        QCOMPARE(batch.keys(), QStringList({"btn_Over", "btn_Up"}));
        QCOMPARE(batch.value("btn_Over"), 1047.5);
        // The divisor depends on the direction, 750 for 0 and 960 for 1. The ratio is capped at 1:
        // 1137.5 / 960 would be about 1.18.
        QCOMPARE(L::FunRatio(640, 0), 640.0 / 750);
        QCOMPARE(L::FunRatio(853, 1), 853.0 / 960);
        QCOMPARE(L::FunRatio(1137.5, 1), 1.0);
    }

    void subjects()
    {
        using L = Ass_AnalysisLayout;
        // The chosen subject, index 2, moves to the top at 20,20. The others keep their order at x
        // 29, from y 110 in steps of 80, while the list stays in subject order.
        QCOMPARE(points(L::FunSubjectPlaces(4, 2)), QStringLiteral("29,110 29,190 20,20 29,270"));
        // By the sum used for nine subjects this would be 110 + 80 x 3 + 100 = 450, so the
        // expected 500 is a lower limit.
        QCOMPARE(L::FunSubjectsHeight(4, 2, true, 100), 500.0);
        QCOMPARE(L::FunSubjectsHeight(9, 2, true, 100), 850.0); // 110 + 80 x 8 + 100
        QCOMPARE(L::FunSubjectsHeight(9, 2, false, 400), 530.0);
        // No subject yet: every subject listed unchosen from y 20 at pitch 80.
        QCOMPARE(points(L::FunSubjectPlaces(3, -1)), QStringLiteral("20,20 20,100 20,180"));
        QCOMPARE(L::FunNameSize(80, 88), 23);
        QCOMPARE(L::FunNameSize(100, 88), 20); // int(23 x 88 / 100)
        // 23 x 88 / 300 would give 6; the size does not go below 18.
        QCOMPARE(L::FunNameSize(300, 88), 18);
    }

    void editionChooser_data()
    {
        QTest::addColumn<int>("editions");
        QTest::addColumn<int>("volumes");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<double>("P");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<double>("hintY");
        QTest::addColumn<double>("end");
        // 640 wide: 130 and 300 fit (300 + 170 = 470), then 470 + 170 > 640 starts a row.
        QTest::newRow("covers in rows of 220") << 3 << 0 << false << 640.0 << "130,20 300,20 470,20" << 240.0 << 320.0;
        // The third cover ends its step at exactly 470 + 170 = 640 and still fits. The fourth
        // would pass 640, so it wraps to y 20 + 220 = 240, and the hint follows another 220 below
        // at 460.
        QTest::newRow("four covers wrap")
            << 4 << 0 << false << 640.0 << "130,20 300,20 470,20 130,240" << 460.0 << 540.0;
        // With an edition in use the editions are tabs only 80 high, so the volumes start at y
        // 100. Those are covers again, which puts the hint at 100 + 220 = 320.
        QTest::newRow("tabs in rows of 80, two volumes below")
            << 2 << 2 << true << 640.0 << "130,20 300,20 | 130,100 300,100" << 320.0 << 400.0;
        // With no volumes the hint comes right under the row of tabs, at 20 + 80 = 100.
        QTest::newRow("no edition marked yet") << 2 << 0 << true << 640.0 << "130,20 300,20 |" << 100.0 << 180.0;
    }
    void editionChooser()
    {
        QFETCH(int, editions);
        QFETCH(int, volumes);
        QFETCH(bool, inUse);
        QFETCH(double, P);
        QFETCH(QString, placed);
        QFETCH(double, hintY);
        QFETCH(double, end);
        const auto e = Ass_AnalysisLayout::FunEditionPlaces(editions, volumes, inUse, P);
        QString got = points(e.arr_Edition);
        // The bar is written even when there are no volumes, so that a row in use stays distinct
        // from a plain one.
        if (inUse)
            got += QStringLiteral(" |") +
                   (e.arr_Volume.isEmpty() ? QString() : QStringLiteral(" ") + points(e.arr_Volume));
        QCOMPARE(got, placed);
        QCOMPARE(e.pos_Hint, QPointF(135, hintY));
        QCOMPARE(e.pos_Note, QPointF(130, hintY + 50));
        QCOMPARE(e.num_End, end);
    }

    void unitChooser_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("P");
        QTest::addColumn<int>("showType");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<double>("end");
        // Portrait: one column of 490; landscape full width 1137.5: three columns of 315.83.
        QTest::newRow("portrait, two units") << 2 << 640.0 << 1 << 490.0 << "130,20 130,80 | 130,140" << 200.0;
        // The custom button takes the place after the last unit. With none that is the first
        // place, and the end lies one row of 60 lower, at 80.
        QTest::newRow("no units: the custom button first") << 0 << 640.0 << 1 << 490.0 << "| 130,20" << 80.0;
        // Two columns fit here: the custom button stands at 130 + 250 + 20 = 400, in the same row
        // as the unit.
        QTest::newRow("beside a tall picture") << 1 << 700.0 << 2 << 250.0 << "130,20 | 400,20" << 80.0;
        // At 500 wide there is one column only, so the custom button drops to the next row, at y
        // 80.
        QTest::newRow("narrow beside a picture") << 1 << 500.0 << 2 << 340.0 << "130,20 | 130,80" << 140.0;
    }
    void unitChooser()
    {
        QFETCH(int, units);
        QFETCH(double, P);
        QFETCH(int, showType);
        QFETCH(double, width);
        QFETCH(QString, placed);
        QFETCH(double, end);
        const auto u = Ass_AnalysisLayout::FunUnitPlaces(units, P, showType);
        QCOMPARE(u.num_Width, width);
        // With no units the joined text begins with a space; trimmed removes it to match the
        // expected "| 130,20".
        QCOMPARE((points(u.arr_Unit) + QStringLiteral(" | ") + points({u.pos_Custom})).trimmed(), placed);
        QCOMPARE(u.num_End, end);
        const auto wide = Ass_AnalysisLayout::FunUnitPlaces(4, 1137.5, 1);
        QCOMPARE(qRound(wide.num_Width * 100), 31583); // (1007.5 / 3) - 20
        // With three columns the fourth unit, index 3, opens the second row at 20 + 60.
        QCOMPARE(wide.arr_Unit.at(3).y(), 80.0);
    }

    // The columns are the square root of n rounded up, and the rows are what n then needs: for 7
    // that is 3 columns and 3 rows, for 10 it is 4 columns and 3 rows.
    void groupGrid_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("perRow");
        QTest::newRow("2 in one row") << 2 << 1 << 2 << QList<int>{2};
        QTest::newRow("5 in rows of 3 and 2") << 5 << 2 << 3 << QList<int>{3, 2};
        QTest::newRow("7 in 3, 3, 1") << 7 << 3 << 3 << QList<int>{3, 3, 1};
        QTest::newRow("10 in 4, 4, 2") << 10 << 3 << 4 << QList<int>{4, 4, 2};
        QTest::newRow("6 full") << 6 << 2 << 3 << QList<int>{3, 3};
    }
    void groupGrid()
    {
        QFETCH(int, n);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<int>, perRow);
        const double W = 640, H = 1137.5;
        const auto g = Ass_AnalysisLayout::FunGroupGrid(n, W, H, false);
        QCOMPARE(g.int_Rows, rows);
        QCOMPARE(g.int_Columns, columns);
        // With H 1137.5 the centre lies at 60 + 513.75 - 50 = 523.75.
        QCOMPARE(g.pos_Centre, QPointF(320, 60 + (H - 110) / 2 - 50));
        const double left = g.pos_Centre.x() - g.num_Width / 2;
        QList<int> counted(rows, 0);
        for (int i = 0; i < n; ++i) {
            const int row = i / columns;
            ++counted[row];
            // A last row that is not full moves right by 80, half the pitch of 160, however many
            // places are missing. With 7 groups the single one in the last row stands at left +
            // 80, not in the middle column.
            const bool shortLast = row == rows - 1 && n != rows * columns;
            QCOMPARE(g.arr_Place.at(i).x(), left + 160 * (i % columns) + (shortLast ? 80 : 0));
            QCOMPARE(g.arr_Place.at(i).y(), g.pos_Centre.y() - g.num_Height / 2 + 105 * row);
        }
        QCOMPARE(counted, perRow);
    }

    void groupStartPlaces()
    {
        // Two groups: both above the centre line; the left one from -140, the right one from
        // 2 x centre x... unless its place lies exactly on the centre.
        const auto g = Ass_AnalysisLayout::FunGroupGrid(2, 640, 1000, true);
        // The last argument lowers the top from 60 to 120, and the space shared out is then (1000
        // - 180) / 2 = 410, giving a centre y of 480.
        QCOMPARE(g.pos_Centre, QPointF(320, 120 + 410 - 50));
        // Two groups span 160 + 140 = 300, so the left one starts at 320 - 150 = 170. The row is
        // 85 high, hence half of it, 42.5, above the centre.
        QCOMPARE(g.arr_Place.at(0), QPointF(170, 480 - 42.5));
        QCOMPARE(g.arr_Start.at(0), QPointF(-140, -145));
        QCOMPARE(g.arr_Place.at(1), QPointF(330, 437.5));
        // The place 330 lies right of the centre, so this group comes in from 2 x 320 = 640, just
        // past the right edge.
        QCOMPARE(g.arr_Start.at(1), QPointF(640, -145));
        // One group of 140 x 85: its corner lies left of and above the centre.
        const auto one = Ass_AnalysisLayout::FunGroupGrid(1, 640, 1000, false);
        QCOMPARE(one.arr_Start.at(0), QPointF(-140, -145));
        // Zero groups must give an empty list rather than divide by zero columns.
        QVERIFY(Ass_AnalysisLayout::FunGroupGrid(0, 640, 1000, false).arr_Place.isEmpty());
    }

    // The panel holds m reasons and one more slot for adding, at a pitch of 160 and 140 wide.
    // Three reasons need four slots: in portrait they break after three, 2 x 160 + 140 = 460 wide,
    // while in landscape they stay in one row, 3 x 160 + 140 = 620.
    void reasonPanel_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("addSlot");
        QTest::newRow("no reasons: the inline field") << 0 << 0 << 550.0 << 85.0 << "0,0";
        QTest::newRow("one reason") << 1 << 0 << 300.0 << 85.0 << "160,0";
        QTest::newRow("three in portrait") << 3 << 0 << 460.0 << 190.0 << "0,108";
        QTest::newRow("three in landscape") << 3 << 1 << 620.0 << 85.0 << "480,0";
        // The add slot is the sixth, index 5, which is column 2 of the second row: x 320.
        QTest::newRow("five in portrait") << 5 << 0 << 460.0 << 190.0 << "320,108";
    }
    void reasonPanel()
    {
        QFETCH(int, m);
        QFETCH(int, direction);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, addSlot);
        const QPointF centre(320, 500);
        const auto p = Ass_AnalysisLayout::FunReasonPanel(m, direction, centre, false);
        QCOMPARE(p.num_Width, width);
        QCOMPARE(p.num_Height, height);
        // The add slot is the last entry of arr_Reason, also when there are no reasons and it is
        // the only one.
        QCOMPARE(points({p.arr_Reason.last()}), addSlot);
        QCOMPARE(p.pos_Place, QPointF(320 - width / 2, 140));
        // In portrait the panel slides in from the left, starting its own width outside. Otherwise
        // it rises from 2 x 500 = 1000, with x already at its final value.
        if (direction == 0)
            QCOMPARE(p.pos_Start, QPointF(-width, 140));
        else
            QCOMPARE(p.pos_Start, QPointF(320 - width / 2, 1000));
        // The last argument lowers the panel by 60, in both directions.
        QCOMPARE(Ass_AnalysisLayout::FunReasonPanel(m, direction, centre, true).pos_Place.y(), 200.0);
    }

    void readingTheWrongReasonText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("marks"); // marks of group 5 (index 1)
        QTest::newRow("empty") << "" << -1 << "0000";
        QTest::newRow("a group alone") << "5-" << 1 << "0000";
        QTest::newRow("12 marks only reason 12") << "5-12" << 1 << "0010";
        // Both entries name groups of this unit; the later one wins, so index 1 is returned and
        // not 0.
        QTest::newRow("the last entry of the unit decides") << "3-7|5-12" << 1 << "0010";
        QTest::newRow("an entry of another unit is skipped") << "5-13|44-1" << 1 << "0001";
        QTest::newRow("no group of the unit") << "44-1,2" << -1 << "0000";
        QTest::newRow("an entry without -") << "5" << 1 << "0000";
        // Marks follow the panel's order, not the text's: 13 is the fourth reason and 1 the first,
        // giving 1001.
        QTest::newRow("several reasons") << "5-13,1" << 1 << "1001";
    }
    void readingTheWrongReasonText()
    {
        QFETCH(QString, text);
        QFETCH(int, chosen);
        QFETCH(QString, marks);
        QList<Ass_ReasonGroup> groups = unitGroups();
        // FunRead returns the index in the list, not the group's id: 5 gives 1, and -1 means no
        // group was found. It also fills the marks of the groups passed in.
        QCOMPARE(Ass_WrongReason::FunRead(text, groups), chosen);
        QString got;
        for (int m : groups.at(1).arr_SubChoose)
            got += QString::number(m);
        QCOMPARE(got, marks);
    }

    void writingTheWrongReasonText()
    {
        QList<Ass_ReasonGroup> groups = unitGroups();
        Ass_WrongReason::FunRead(QStringLiteral("3-7|5-12"), groups);
        // The earlier entry still marks reason 7 of group 3, although group 5 is the one chosen.
        QCOMPARE(groups.at(0).arr_SubChoose, QList<int>({1, 0})); // set, though not shown
        Ass_ReasonGroup five = groups.at(1);
        five.arr_SubChoose[3] = 1; // tapping 13
        QCOMPARE(Ass_WrongReason::FunWrite(five), QStringLiteral("5-12,13"));
        five.arr_SubChoose = {0, 0, 1, 1};
        QCOMPARE(Ass_WrongReason::FunWrite(five), QStringLiteral("5-12,13")); // panel order
        five.arr_SubChoose = {0, 0, 0, 0};
        // The hyphen stays when no reason is marked, and FunRead takes "5-" back as the group
        // alone.
        QCOMPARE(Ass_WrongReason::FunWrite(five), QStringLiteral("5-"));
        QCOMPARE(Ass_WrongReason::FunFindName(five, QStringLiteral("抄错")), 2);
        // Names are compared exactly, so a trailing space is enough to miss.
        QCOMPARE(Ass_WrongReason::FunFindName(five, QStringLiteral("抄错 ")), -1);
    }
};

QTEST_MAIN(TestAnalysisLayout)
#include "tst_analysislayout.moc"
