// The problem view: the picture's scale in an upright and a turned screen, the text part,
// the heights a host lays out by, and the marks that follow the shown width.
#include "TestEnv.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QGraphicsPathItem>
#include <QPen>
#include <QtTest>

namespace {
QImage picture(int w, int h)
{
    // QImage leaves newly allocated pixels uninitialised, so the fill gives them a known content.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGray);
    return img;
}

// Keeps just the direct children that are path items and skips other kinds, so a test can count
// the marks drawn on a layer. The layer is dereferenced at once and must not be null.
QList<QGraphicsPathItem *> shapes(Clip *layer)
{
    QList<QGraphicsPathItem *> out;
    for (QGraphicsItem *k : layer->childItems())
        if (auto *p = dynamic_cast<QGraphicsPathItem *>(k))
            out.append(p);
    return out;
}
} // namespace

// Each test passes a picture, a marks string, a text and a host width to FunShow and then reads
// the view's public fields. Qt Test runs a _data slot first and its partner once per row, with
// init and cleanup around each row.
class TestProblemView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }
    // Screen_Direction is global and the turned rows set it to 1. The tests after scale don't set
    // it, so it has to go back to 0 here; cleanup also runs when a row has failed.
    void cleanup() { Var_Basic::Screen_Direction = 0; }

    void scale_data()
    {
        // QFETCH needs exactly the type the column was declared with, and the streamed values must
        // match it too, hence 640.0 and not 640.
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("width");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<int>("showType");
        QTest::newRow("upright, small: as it is") << 0 << 640.0 << QSize(600, 200) << "" << QSizeF(600, 200) << 1;
        QTest::newRow("upright, 239 high: as it is") << 0 << 640.0 << QSize(300, 239) << "" << QSizeF(300, 239) << 1;
        // The row above and this one fix the limit: at 239 high the picture keeps its size, at 240
        // it is stretched to the host width, so 300 becomes 640 and the height 240 * 640 / 300 =
        // 512.
        QTest::newRow("upright, 240 high: enlarged") << 0 << 640.0 << QSize(300, 240) << "" << QSizeF(640, 512) << 1;
        QTest::newRow("upright, as wide as the host") << 0 << 640.0 << QSize(640, 100) << "" << QSizeF(640, 100) << 1;
        QTest::newRow("upright, no height limit") << 0 << 640.0 << QSize(1200, 900) << "" << QSizeF(640, 480) << 1;
        QTest::newRow("turned, wide") << 1 << 1136.0 << QSize(1200, 300) << "" << QSizeF(960, 240) << 1;
        // The height decides here, not the width: 500 is brought down to 350, a factor of 0.7, and
        // the resulting 700 is well inside the 1136 of the host.
        QTest::newRow("turned, may grow to 350") << 1 << 1136.0 << QSize(1000, 500) << "" << QSizeF(700, 350) << 1;
        QTest::newRow("turned, tall: side by side") << 1 << 1136.0 << QSize(800, 1000) << "" << QSizeF(352, 440) << 2;
        // The text takes height from the picture. Without text this picture is 440 high; one line
        // uses 45, which leaves 395, and the width follows as 395 * 800 / 1000 = 316.
        QTest::newRow("turned, tall under one line")
            << 1 << 1136.0 << QSize(800, 1000) << "题" << QSizeF(316, 395) << 2;
        QTest::newRow("turned, small: as it is") << 1 << 1136.0 << QSize(500, 200) << "" << QSizeF(500, 200) << 1;
    }
    void scale()
    {
        QFETCH(int, direction);
        QFETCH(double, width);
        QFETCH(QSize, picture);
        QFETCH(QString, text);
        QFETCH(QSizeF, shown);
        QFETCH(int, showType);
        Var_Basic::Screen_Direction = direction;
        Basic_ProblemFace view;
        // The fetched QSize named picture hides the helper function of the same name, so the call
        // needs the leading colons.
        view.FunShow(::picture(picture.width(), picture.height()), QString(), text, width);
        QCOMPARE(view.int_Show_Type, showType);
        QCOMPARE(view.movie_Picture->width(), shown.width());
        QCOMPARE(view.movie_Picture->height(), shown.height());
        // The 10 between text and picture is not part of this height: with one line of text and a
        // picture 395 high it is 45 + 395 = 440, although the picture starts at 55.
        QCOMPARE(view.num_Problem_Height, view.num_ProblemText_Height + shown.height());
        QCOMPARE(view.movie_Picture->y(), text.isEmpty() ? 0.0 : view.num_ProblemText_Height + 10);
        if (!text.isEmpty()) {
            QCOMPARE(view.num_ProblemText_Height, 45.0); // one line at 25: 33 + 2, and 10 above
            QCOMPARE(view.movie_Picture->y(), 55.0);
        }
    }

    void textPart()
    {
        const QString text = QStringLiteral("已知三角形的两边分别为三和四，夹角为直角，求第三边的长度，并说明理由。");
        Basic_ProblemFace view;
        view.FunShow(QImage(), QStringLiteral("5*560*1,1,9,9#560*1*2*3*4"), text, 640);
        TextField *field = view.textfield_Problem;
        // QVERIFY returns from the test when it fails, so the lines below never use a null field.
        QVERIFY(field);
        QCOMPARE(field->pos(), QPointF(20, 10));
        QCOMPARE(field->fieldWidth(), 600.0);
        QCOMPARE(field->fontSize(), 25.0);
        QVERIFY(field->wordWrap());
        QCOMPARE(field->color(), QColor(Qt::black));
        // The wrap width is the host's 640 less 20 on each side. The height must be measured with
        // the same size and width as the field uses, or the two would wrap differently.
        const double h = Basic_Text::FunAssTextHeight(text, 25, 600, 0) + 2;
        // One line gives 33 + 2 = 35, so anything above 40 needs a second line.
        QVERIFY(h > 40); // it wraps onto two lines
        QCOMPARE(view.num_ProblemText_Height, 10 + h);
        // No picture: the text alone, an empty holder and no marks whatever the text says.
        QCOMPARE(view.num_Problem_Height, view.num_ProblemText_Height);
        QCOMPARE(view.int_Show_Type, 1);
        QCOMPARE(view.movie_Picture->width(), 0.0);
        QVERIFY(!view.movie_Gestures);
        QVERIFY(!view.movie_CoverBox);
    }

    void emptyView()
    {
        Basic_ProblemFace view;
        view.FunShow(QImage(), QString(), QString(), 640);
        QCOMPARE(view.num_ProblemText_Height, 0.0);
        QCOMPARE(view.num_Problem_Height, 0.0);
        QVERIFY(!view.textfield_Problem);
        // There is no text field at this point, so FunRemove is also checked on a view that has
        // only part of its items.
        view.FunRemove();
        QVERIFY(view.childItems().isEmpty());
    }

    void marksFollowTheShownWidth_data()
    {
        QTest::addColumn<double>("hostWidth");
        QTest::addColumn<double>("scale");
        // The picture's 300 height matters for this row: below 240 it would keep its 560 width in
        // an upright screen and the factor would be 1, not 2.
        QTest::newRow("full width") << 1120.0 << 2.0;
        QTest::newRow("narrow host") << 280.0 << 0.5;
    }
    void marksFollowTheShownWidth()
    {
        QFETCH(double, hostWidth);
        QFETCH(double, scale);
        // A 560 x 300 picture marked while shown 560 wide.
        Basic_ProblemFace view;
        // The text is there to push the picture down to y 55. With no text the picture would lie
        // at 0, and layers left at their default position would pass the position checks.
        view.FunShow(picture(560, 300), QStringLiteral("10*560*100,40,110,43#560*200*120*100*50"), QStringLiteral("题"),
                     hostWidth);
        QCOMPARE(view.movie_Picture->width(), 560 * scale);
        // Both layers lie on the picture, strokes above it and boxes above those.
        QCOMPARE(view.movie_Gestures->pos(), view.movie_Picture->pos());
        QCOMPARE(view.movie_CoverBox->pos(), view.movie_Picture->pos());
        QVERIFY(view.movie_Gestures->zValue() > view.movie_Picture->zValue());
        QVERIFY(view.movie_CoverBox->zValue() > view.movie_Gestures->zValue());
        const auto lines = shapes(view.movie_Gestures);
        QCOMPARE(lines.size(), 1);
        // The pen follows the same factor as the points: 10 becomes 20 in the wide host and 5 in
        // the narrow one.
        QCOMPARE(lines.at(0)->pen().widthF(), 10 * scale);
        const auto boxes = shapes(view.movie_CoverBox);
        QCOMPARE(boxes.size(), 1);
        // The path's own rectangle leaves out the pen width, which the item's rectangle would
        // include. At factor 2 the box 200, 120, 100, 50 becomes 400, 240, 200, 100.
        QCOMPARE(boxes.at(0)->path().boundingRect(), QRectF(200 * scale, 120 * scale, 100 * scale, 50 * scale));
    }

    void emptyMarksGiveEmptyLayers()
    {
        Basic_ProblemFace view;
        view.FunShow(picture(100, 100), QString(), QString(), 640);
        // With a picture both layers exist even when there is nothing to draw, unlike the view
        // without a picture, where they stay null. They are checked first because the next lines
        // dereference them.
        QVERIFY(view.movie_Gestures && view.movie_CoverBox);
        QVERIFY(view.movie_Gestures->childItems().isEmpty());
        QVERIFY(view.movie_CoverBox->childItems().isEmpty());
        view.FunRemove();
        QVERIFY(view.childItems().isEmpty());
        QVERIFY(view.bitmap_Picture.isNull());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated moc code has to be included after
// it; without it the test would not link.
QTEST_MAIN(TestProblemView)
#include "tst_problemview.moc"
