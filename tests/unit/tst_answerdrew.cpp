// The replay of one drawing: sizes, placement, dots, the cut at the frame, scaled widths;
// and the live stroke of the platform that the pad draws with.
#include "TestEnv.h"
#include "Ass/Ass_AnswerDrew.h"
#include "Platform/Clip.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

namespace {
// The clip drawn at `zoom` pixels a unit on white, its top-left at the image's origin.
QImage render(Clip *clip, double zoom = 1)
{
    QGraphicsScene scene;
    scene.addItem(clip);
    const QRectF r = clip->sceneBoundingRect();
    QImage img(qCeil(r.width() * zoom) + 4, qCeil(r.height() * zoom) + 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    scene.render(&p, QRectF(0, 0, r.width() * zoom, r.height() * zoom), r);
    p.end();
    scene.removeItem(clip);
    return img;
}

bool inked(const QImage &img, double x, double y, double zoom = 1)
{
    return qGray(img.pixel(qFloor(x * zoom), qFloor(y * zoom))) < 160;
}
} // namespace

class TestAnswerDrew : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("strokes");
        QTest::newRow("empty") << "" << 16.0 << 16.0 << 0;
        QTest::newRow("one dot") << "0|10|1|200,40|3355443" << 16.0 << 16.0 << 1;
        QTest::newRow("a line and a dot")
            << "0|5|1|120,80,121,82,125,90|3355443#0|10|1|200,40|11923711" << 96.0 << 66.0 << 2;
        QTest::newRow("no readable point") << "0|5|1||3355443" << 16.0 << 16.0 << 1;
        QTest::newRow("a lone x is no point") << "0|5|1|10,20,30|3355443" << 16.0 << 16.0 << 1;
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, strokes);
        Ass_AnswerDrew d;
        d.FunShow(text);
        QCOMPARE(d.num_ShowWidth, width);
        QCOMPARE(d.num_Show_Height, height);
        QCOMPARE(d.int_Draw_Num, strokes);
        // The clip's shown size is the replay's size.
        QCOMPARE(d.boundingRect().size(), QSizeF(width, height));
    }

    void readsTheStrokeFields()
    {
        Ass_AnswerDrew d;
        d.FunAssDrawData(QStringLiteral("0|5|1|120,80,121,82|3355443#3|20|1|7,9|12701682"));
        QCOMPARE(d.arr_Draw_Size, QStringList({"5", "20"}));
        QCOMPARE(d.arr_Draw_Alpha, QStringList({"1", "1"}));
        QCOMPARE(d.arr_Draw_Color, QStringList({"3355443", "12701682"}));
        QCOMPARE(d.arr_Draw_Point.at(0), QStringList({"120", "80", "121", "82"}));
        QCOMPARE(d.num_Draw_MinX, 7.0);
        QCOMPARE(d.num_Draw_MaxX, 121.0);
        QCOMPARE(d.num_Draw_MinY, 9.0);
        QCOMPARE(d.num_Draw_MaxY, 82.0);
    }

    // A one-point stroke is a filled dot of the pen's diameter in the middle of its frame.
    void oneDotInTheMiddle()
    {
        auto *d = new Ass_AnswerDrew();
        d->FunShow(QStringLiteral("0|10|1|200,40|3355443"));
        const double z = 8;
        const QImage img = render(d, z);
        QVERIFY(inked(img, 8, 8, z));
        QVERIFY(inked(img, 8 + 4.5, 8, z));
        QVERIFY(inked(img, 8, 8 - 4.5, z));
        QVERIFY(!inked(img, 8 + 5.5, 8, z));
        QVERIFY(!inked(img, 8, 8 + 5.5, z));
        QCOMPARE(QColor(img.pixel(8 * z, 8 * z)), QColor(0x333333));
        delete d;
    }

    // The bounds count points only: a wide stroke along the edge is cut off where the frame ends.
    void wideStrokeCutAtTheFrame()
    {
        auto *d = new Ass_AnswerDrew();
        d->FunShow(QStringLiteral("0|20|1|0,0,100,0|3355443"));
        QCOMPARE(d->num_ShowWidth, 116.0);
        QCOMPARE(d->num_Show_Height, 16.0);
        QCOMPARE(d->sceneBoundingRect().height(), 16.0);
        const QImage img = render(d, 2);
        QVERIFY(inked(img, 50, 15.5, 2)); // inside the frame: ink
        QCOMPARE(img.height(), 16 * 2 + 4);
        delete d;
    }

    // Scaling the clip scales the strokes' widths with it.
    void widthsScaleWithTheClip()
    {
        auto *d = new Ass_AnswerDrew();
        d->FunShow(QStringLiteral("0|10|1|0,0,200,0|3355443"));
        d->setScaleXY(0.5, 0.5);
        const QImage img = render(d, 4);
        // Half size: the frame is 108 by 8, the line 5 thick along y 4.
        QVERIFY(inked(img, 50, 4, 4));
        QVERIFY(inked(img, 50, 6.2, 4));
        QVERIFY(!inked(img, 50, 7.2, 4));
        delete d;
    }

    void removeTakesItAllOff()
    {
        Ass_AnswerDrew d;
        d.FunShow(QStringLiteral("0|5|1|1,2,3,4|3355443"));
        QVERIFY(d.movie_ShowDraw);
        d.FunRemove();
        QVERIFY(!d.movie_ShowDraw);
        QVERIFY(!d.sprite_DrawItem);
        QVERIFY(d.childItems().isEmpty());
    }

    // The pad's live stroke: a dot at pen down, then one segment per move.
    void liveStroke()
    {
        auto *c = new Clip();
        Stroke *s = c->addStroke(QPointF(10, 10), 10, QColor(0x333333));
        QCOMPARE(s->pointCount(), 1);
        QImage img = render(c, 4);
        QVERIFY(inked(img, 5.5, 5.5, 4)); // the dot alone: its centre, relative to its bounds
        c->setPos(0, 0);
        for (int i = 1; i <= 100; ++i)
            s->lineTo(QPointF(10 + i, 10));
        QCOMPARE(s->pointCount(), 101);
        QVERIFY(s->boundingRect().left() <= 5);
        QVERIFY(s->boundingRect().right() >= 115);
        img = render(c, 2);
        QVERIFY(inked(img, 60, 5, 2));
        delete c;
    }
};

QTEST_MAIN(TestAnswerDrew)
#include "tst_answerdrew.moc"
