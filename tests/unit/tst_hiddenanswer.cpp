// The hidden-answer text: its grammar both ways, the shortest number form, and the marks
// it draws at a given shown width.
#include "TestEnv.h"
#include "Basic/Basic_HiddenAnswer.h"
#include "Platform/Clip.h"

#include <QGraphicsPathItem>
#include <QPen>
#include <QtTest>
#include <cmath>

namespace {
using Gestures = Basic_HiddenAnswer::Gestures;
using Boxes = Basic_HiddenAnswer::CoverBoxes;

// The example of the format: one stroke of pen 12.5 on a 560-wide layer, one box.
const QString kExample = QStringLiteral("12.5*560*100,40,104,41,110,43#560*200.5*120*100*50");

// Tests address strokes by index, so the order must be fixed: lowest z first, with equal z keeping
// the order of childItems(). Children that are not paths are left out. The pointers still belong
// to the layer, which has to outlive the list.
QList<QGraphicsPathItem *> shapes(Clip *layer)
{
    QList<QGraphicsPathItem *> out;
    QList<QGraphicsItem *> kids = layer->childItems();
    std::stable_sort(kids.begin(), kids.end(), [](auto *a, auto *b) { return a->zValue() < b->zValue(); });
    for (QGraphicsItem *k : kids)
        if (auto *p = dynamic_cast<QGraphicsPathItem *>(k))
            out.append(p);
    return out;
}

// A line made of straight segments has one element per point, whereas a curve would add its
// control points. Comparing this list therefore checks the kind of segment as well as the
// coordinates.
QList<QPointF> points(const QGraphicsPathItem *p)
{
    QList<QPointF> out;
    const QPainterPath path = p->path();
    for (int i = 0; i < path.elementCount(); ++i)
        out.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return out;
}

// The three lists run in parallel, one entry per stroke. The count starts as the full length;
// write() lowers it afterwards to stand for undone strokes.
Gestures strokes(const QList<QList<double>> &all, const QList<double> &widths, const QList<double> &sizes)
{
    Gestures g;
    g.gesturesall = all;
    g.gesturesmaxwidth = widths;
    g.gesturessize = sizes;
    g.gesturesnum = static_cast<int>(all.size());
    return g;
}

// A row follows the field order of the text: picture width, x, y, width, height. A row that is too
// short is filled up with 0 by value().
Boxes boxes(const QList<QList<double>> &rows)
{
    Boxes b;
    for (const auto &r : rows) {
        b.arr_CoverBox_PictureWidth << r.value(0);
        b.arr_CoverBox_X << r.value(1);
        b.arr_CoverBox_Y << r.value(2);
        b.arr_CoverBox_Width << r.value(3);
        b.arr_CoverBox_Height << r.value(4);
    }
    b.int_CoverBox_Num = static_cast<int>(rows.size());
    return b;
}
} // namespace

class TestHiddenAnswer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }

    // Qt Test runs write() once for each row here. Fields are joined by "*", records by "|", and
    // "#" parts the strokes from the boxes.
    void write_data()
    {
        QTest::addColumn<int>("strokeCount");
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<QString>("text");
        QTest::newRow("no marks") << 0 << 0 << "";
        QTest::newRow("strokes only: no #") << 2 << 0 << "12.5*560*100,40,104,41|5*1120*7,8";
        QTest::newRow("boxes only: leading #") << 0 << 1 << "#560*200.5*120*100*50";
        QTest::newRow("both") << 1 << 2 << "12.5*560*100,40,104,41#560*200.5*120*100*50|560*0*-3*20*20";
        // Undone marks past the counts are not written.
        QTest::newRow("counts bound the lists") << 1 << 1 << "12.5*560*100,40,104,41#560*200.5*120*100*50";
    }
    void write()
    {
        QFETCH(int, strokeCount);
        QFETCH(int, boxCount);
        QFETCH(QString, text);
        // Both structures hold two marks in every row; only the counts differ. With a box count of
        // 0 the filled box lists must leave no trace, not even the "#". Mind the order: the pen
        // size is written first though it is the last argument here, so 560 and 12.5 become
        // "12.5*560*".
        Gestures g = strokes({{100, 40, 104, 41}, {7, 8}}, {560, 1120}, {12.5, 5});
        g.gesturesnum = strokeCount;
        Boxes b = boxes({{560, 200.5, 120, 100, 50}, {560, 0, -3, 20, 20}});
        b.int_CoverBox_Num = boxCount;
        QCOMPARE(Basic_HiddenAnswer::FunAssText(g, b), text);
    }

    void numbersReadBackExactly()
    {
        // A third of 400 prints with seventeen significant digits and reads back the same.
        const double third = 400.0 / 3;
        // Values picked to strain the number format: a third that never ends in binary, a sum that
        // is not quite 0.3, and a small value that a general format might write with an exponent.
        const QString text = Basic_HiddenAnswer::FunAssText(Gestures(), boxes({{600, third, 0.1 + 0.2, 1e-3, 50}}));
        QCOMPARE(text, QStringLiteral("#600*133.33333333333334*0.30000000000000004*0.001*50"));
        const Boxes back = Basic_HiddenAnswer::FunReadCoverBoxes(text);
        QCOMPARE(back.arr_CoverBox_X.value(0), third);
        QCOMPARE(back.arr_CoverBox_Y.value(0), 0.1 + 0.2);
        // Only digits, point, minus and the separators may appear. An exponent's "e" would fail
        // here, as would a decimal comma from a locale if it came with other characters outside
        // this set.
        for (const QChar c : text)
            QVERIFY2(QStringLiteral("0123456789.-,*|#").contains(c), qPrintable(text));
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("strokeCount");
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("empty") << "" << 0 << 0 << "";
        QTest::newRow("strokes, no #") << "5*560*1,2,3,4|20*560*9,9" << 2 << 0 << "5*560*1,2,3,4|20*560*9,9";
        QTest::newRow("# then boxes") << "#560*1*2*3*4|560*5*6*7*8" << 0 << 2 << "#560*1*2*3*4|560*5*6*7*8";
        QTest::newRow("both") << kExample << 1 << 1 << kExample;
        // Splitting at "#" gives an empty stroke part, one box record and a remainder. The
        // remainder is dropped, so one box is counted and the rewritten text is shorter than the
        // input, which is why the table has a column of its own for it.
        QTest::newRow("a second # ends the boxes") << "#560*1*2*3*4#560*5*6*7*8" << 0 << 1 << "#560*1*2*3*4";
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(int, strokeCount);
        QFETCH(int, boxCount);
        QFETCH(QString, rewritten);
        // Both readers get the whole text and each picks out its own side of the "#".
        const Gestures g = Basic_HiddenAnswer::FunReadGestures(text);
        const Boxes b = Basic_HiddenAnswer::FunReadCoverBoxes(text);
        QCOMPARE(g.gesturesnum, strokeCount);
        QCOMPARE(b.int_CoverBox_Num, boxCount);
        // What was read writes back as it came (up to the second "#").
        QCOMPARE(Basic_HiddenAnswer::FunAssText(g, b), rewritten);
    }

    void exampleAtHalfWidth()
    {
        // Shown 280 wide: both records at scale 0.5.
        Gestures g = Basic_HiddenAnswer::FunReadGestures(kExample);
        // The text carries no shown width, so it has to be set between reading and drawing. Here
        // 280 / 560 gives 0.5: the pen goes from 12.5 to 6.25 and the point 110,43 to 55,21.5.
        g.showwidth = 280;
        std::unique_ptr<Clip> layer(Basic_HiddenAnswer::FunAssWriteMovie(g));
        const auto lines = shapes(layer.get());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0)->pen().widthF(), 6.25);
        QCOMPARE(lines.at(0)->pen().capStyle(), Qt::RoundCap);
        QCOMPARE(lines.at(0)->pen().joinStyle(), Qt::RoundJoin);
        QCOMPARE(lines.at(0)->pen().color(), QColor(Qt::white));
        QCOMPARE(points(lines.at(0)), (QList<QPointF>{{50, 20}, {52, 20.5}, {55, 21.5}}));

        Boxes b = Basic_HiddenAnswer::FunReadCoverBoxes(kExample);
        b.showwidth = 280;
        std::unique_ptr<Clip> boxLayer(Basic_HiddenAnswer::FunAssCoverBoxMovie(b));
        const auto rects = shapes(boxLayer.get());
        QCOMPARE(rects.size(), 1);
        // At 0.5 the left edge 200.5 becomes 100.25 and the top 120 becomes 60; the size 100 by 50
        // becomes 50 by 25, hence the corner at (150.25, 85). With no pen, nothing is painted
        // beyond that rectangle.
        QCOMPARE(rects.at(0)->path().boundingRect(), QRectF(QPointF(100.25, 60), QPointF(150.25, 85)));
        QCOMPARE(rects.at(0)->brush().color(), QColor(Qt::white));
        QCOMPARE(rects.at(0)->pen().style(), Qt::NoPen);
    }

    void eachStrokeHasItsOwnReferenceWidth()
    {
        // Two strokes with equal numbers but different reference widths. Shown at 560, the first
        // keeps scale 1 while the second gets 560 / 1120 = 0.5, so its pen is 10 and its end point
        // (5, 5). One scale for the whole layer would fail this.
        Gestures g = Basic_HiddenAnswer::FunReadGestures(QStringLiteral("20*560*0,0,10,10|20*1120*0,0,10,10"));
        g.showwidth = 560;
        std::unique_ptr<Clip> layer(Basic_HiddenAnswer::FunAssWriteMovie(g));
        const auto lines = shapes(layer.get());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0)->pen().widthF(), 20.0);
        QCOMPARE(lines.at(1)->pen().widthF(), 10.0);
        QCOMPARE(points(lines.at(1)).last(), QPointF(5, 5));
    }

    // Scaling divides by the reference width, so zero, negative, unreadable or infinite values
    // must lead to no mark at all. 1e999 is beyond the range of a double.
    void faultyRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines"); // strokes drawn (with a visible path)
        QTest::addColumn<int>("rects");
        QTest::newRow("one point: kept, no mark") << "12.5*560*10,10" << 0 << 0;
        QTest::newRow("odd last coordinate ignored") << "12.5*560*10,10,20,20,30" << 1 << 0;
        QTest::newRow("reference width 0") << "12.5*0*10,10,20,20" << 0 << 0;
        QTest::newRow("negative reference width") << "12.5*-560*10,10,20,20" << 0 << 0;
        QTest::newRow("text as reference width") << "12.5*abc*10,10,20,20" << 0 << 0;
        QTest::newRow("infinite reference width") << "12.5*1e999*10,10,20,20" << 0 << 0;
        QTest::newRow("box picture width 0") << "#0*1*2*3*4" << 0 << 0;
        // The picture width is usable here, so the record still yields an item even though its
        // later fields are absent.
        QTest::newRow("box with missing fields") << "#560*1" << 0 << 1;
        // A bad record must not take its neighbour with it, whether it is a stroke or a box.
        QTest::newRow("good and bad side by side") << "5*0*1,1,2,2|5*560*1,1,2,2#-5*1*2*3*4|560*1*2*3*4" << 1 << 1;
    }
    void faultyRecords()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, rects);
        Gestures g = Basic_HiddenAnswer::FunReadGestures(text);
        g.showwidth = 560;
        Boxes b = Basic_HiddenAnswer::FunReadCoverBoxes(text);
        b.showwidth = 560;
        std::unique_ptr<Clip> strokesLayer(Basic_HiddenAnswer::FunAssWriteMovie(g));
        std::unique_ptr<Clip> boxLayer(Basic_HiddenAnswer::FunAssCoverBoxMovie(b));
        int drawn = 0;
        for (auto *p : shapes(strokesLayer.get())) {
            // Checked on every path, including those too short to count, so a bad reference width
            // cannot slip through as an infinite or undefined pen.
            QVERIFY(std::isfinite(p->pen().widthF()));
            // A stroke counts as drawn once its path has two elements, a start and at least one
            // segment; a single point may leave an item but no mark. Boxes are counted by item
            // instead, whatever their size.
            drawn += p->path().elementCount() >= 2 ? 1 : 0;
        }
        QCOMPARE(drawn, lines);
        QCOMPARE(int(shapes(boxLayer.get()).size()), rects);
    }
};

QTEST_MAIN(TestHiddenAnswer)
#include "tst_hiddenanswer.moc"
