// What a view draws with besides its clip file: the shapes it drew kept in a ShapeList and
// taken back newest first, a part moved by its path, and a drawing's parts adopted.
#include "TestEnv.h"

#include "Platform/Clip.h"
#include "Platform/ShapeList.h"
#include "Platform/TextField.h"

#include <QtTest>

class TestShapes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }

    // Back newest first, off the clip; without a clip (it has gone) the list only forgets.
    void takenBackNewestFirst()
    {
        Clip layer;
        layer.addRect(QRectF(0, 0, 100, 100), Qt::white); // not the list's
        ShapeList shapes;
        Stroke *line = layer.addStroke(QPointF(10, 10), 4, Qt::black);
        shapes.append(line);
        shapes.append(layer.addDot(QPointF(20, 20), 2, Qt::black));
        QCOMPARE(shapes.size(), 2);
        QVERIFY(!shapes.lastStroke()); // a dot
        shapes.deleteLast(&layer);
        QCOMPARE(layer.childItems().size(), 2);
        QCOMPARE(shapes.lastStroke(), line);
        QVERIFY(layer.childItems().contains(line));

        // A helper that hands no shape back: its shape is the clip's newest child.
        layer.addPolyline({QPointF(0, 0), QPointF(50, 50)}, 3, Qt::black);
        shapes.appendNewest(&layer);
        QCOMPARE(shapes.size(), 2);
        QVERIFY(shapes.last() != line);
        QVERIFY(layer.childItems().contains(shapes.last()));

        shapes.deleteAll(nullptr);
        QVERIFY(shapes.isEmpty());
        QCOMPARE(layer.childItems().size(), 3); // left where they were
        shapes.deleteLast(&layer);              // nothing to take back
        QCOMPARE(layer.childItems().size(), 3);

        shapes.append(line);
        shapes.deleteAll(&layer);
        QVERIFY(shapes.isEmpty());
        QCOMPARE(layer.childItems().size(), 2);
        QVERIFY(!layer.childItems().contains(line));
    }

    // A part is moved by its path, whatever its kind; a drawing's parts become another
    // clip's own at their places, in their drawing order, with their frames.
    void partsByPathAndAdopted()
    {
        Clip row;
        auto *box = new Clip();
        box->setName(QStringLiteral("mc_Box"));
        box->setPos(7, 3);
        row.addChild(box);
        auto *text = new TextField();
        setItemName(text, QStringLiteral("txt_Num"));
        box->addChild(text);
        QVERIFY(row.setPartY(QStringLiteral("mc_Box"), 40));
        QVERIFY(row.setPartY(QStringLiteral("mc_Box.txt_Num"), 12));
        QVERIFY(!row.setPartY(QStringLiteral("mc_None"), 1));
        QCOMPARE(box->pos(), QPointF(7, 40));
        QCOMPARE(text->y(), 12.0);

        auto *drawing = new Clip();
        drawing->setTotalFrames(2);
        auto *first = new Clip();
        first->setPos(5, 6);
        drawing->addChild(first);
        auto *second = new Clip();
        second->setPos(-2, 9);
        drawing->addChild(second);
        Clip::setItemFrames(second, {2});
        Clip host;
        host.setTotalFrames(2);
        host.adoptChildren(drawing);
        QVERIFY(drawing->childItems().isEmpty());
        QCOMPARE(host.childClips(), (QList<Clip *>{first, second}));
        QCOMPARE(first->pos(), QPointF(5, 6));
        QCOMPARE(second->pos(), QPointF(-2, 9));
        QVERIFY(!second->isVisible()); // a frame-2 part on frame 1
        host.gotoFrame(2);
        QVERIFY(second->isVisible());
        delete drawing;
    }
};

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
