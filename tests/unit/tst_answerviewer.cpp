// The answer viewer: the reveal steps and heights of the edge cases as one table, the
// content width by orientation, scaling of wide rows, boxes by kind, and quote colours.
#include "GuiTest.h"
#include "TestEnv.h"
#include "Ass/Ass_AnswerText.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QAbstractGraphicsShapeItem>
#include <QtTest>

namespace {
using Steps = QList<double>;

// Builds a viewer from the given texts and runs FunShow on it, so a test can read the finished
// layout straight from the public fields. The picture count is taken from the list, so the two
// cannot disagree. The defaults give a content 500 wide in direction 0. The caller owns the viewer
// and must keep the pointer while it uses any clip taken from it.
std::unique_ptr<Face_A_Answer> show(const QString &formula, const QString &analysis = {}, const QString &draw = {},
                                    double maxwidth = 500, double screenwidth = 640, int direction = 0,
                                    const QList<QImage> &pictures = {})
{
    auto a = std::make_unique<Face_A_Answer>();
    Face_A_Answer::Params p;
    p.maxwidth = maxwidth;
    p.screenwidth = screenwidth;
    p.answerformula = formula;
    p.answeranalysis = analysis;
    p.answerdraw = draw;
    p.answerpicture = pictures;
    p.answerpicturenum = int(pictures.size());
    p.direction = direction;
    a->FunShow(p);
    return a;
}

// Sizes are measured on the mc_Back part of a clip, and the layout checks below are all stated in
// terms of that background.
double backWidth(Clip *c) { return GuiTest::partIn(c, QStringLiteral("mc_Back"))->width(); }
double backHeight(Clip *c) { return GuiTest::partIn(c, QStringLiteral("mc_Back"))->height(); }

// Reads the brush of the first visible shape under mc_Back. Hidden shapes are skipped, so the
// result is the colour that is showing.
QColor fillOf(Clip *c)
{
    for (QGraphicsItem *i : GuiTest::partIn(c, QStringLiteral("mc_Back"))->childItems())
        if (auto *s = dynamic_cast<QAbstractGraphicsShapeItem *>(i); s && s->isVisible())
            return s->brush().color();
    // An invalid QColor equals none of the colours expected below, so a background without a
    // visible shape fails the comparison.
    return {};
}
} // namespace

class TestAnswerViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Qt Test calls init before every test function and again before every data row.
    void init() { TestEnv::watchWarnings(); }

    // Step heights are cumulative. Every list starts at 10, each row adds its own height, and a
    // formula with at least one row ends with one further step of 50. For two plain rows that is
    // 10, 10 + 50 = 60, 110 and finally 160.
    void steps_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<Steps>("steps");
        QTest::newRow("nothing") << ""
                                 << "" << Steps{10};
        // The text after %#* adds no row, so the result is the same single step as for an empty
        // formula.
        QTest::newRow("only a tail") << "%#*0,s:1,-1,"
                                     << "" << Steps{10};
        // One line of analysis: 31 + 23.2.
        QTest::newRow("analysis only") << ""
                                       << "先算括号" << Steps{10, 54.2};
        QTest::newRow("two rows") << "0,s:1,-1,|1,s:2,-1,"
                                  << "" << Steps{10, 60, 110, 160};
        // Row 1 has no item but still takes a step of 50: rows 0 to 2 give 60, 110 and 160, and
        // the closing step gives 210.
        QTest::newRow("rows 0 and 2") << "0,s:1,-1,|2,s:2,-1,"
                                      << "" << Steps{10, 60, 110, 160, 210};
        // All three items belong to row 0, so they share one step. The single remark raises that
        // row from 50 to 80: 10 + 80 = 90, then 90 + 50 = 140.
        QTest::newRow("a remark makes the row 80") << "0,s:1,-1,|0,s:2,-1,两个|0,s:3,-1,"
                                                   << "" << Steps{10, 90, 140};
        // The analysis comes before the rows, so its 54.2 is the base for them: 54.2 + 50 = 104.2,
        // then 154.2.
        QTest::newRow("analysis and a row") << "0,s:1,-1,"
                                            << "先算括号" << Steps{10, 54.2, 104.2, 154.2};
        QTest::newRow("absent picture: row 60") << "0,p:0,-1,"
                                                << "" << Steps{10, 70, 120};
    }
    void steps()
    {
        QFETCH(QString, formula);
        QFETCH(QString, analysis);
        QFETCH(Steps, steps);
        auto a = show(formula, analysis);
        // Both sizes are checked before the loop. A failed QCOMPARE leaves the function, so the
        // loop never indexes past the end of a shorter list.
        QCOMPARE(a->int_AnswerStep_Num, steps.size());
        QCOMPARE(a->arr_AnswerStep_Height.size(), steps.size());
        for (int k = 0; k < steps.size(); ++k)
            QVERIFY2(qAbs(a->arr_AnswerStep_Height[k] - steps[k]) < 0.01,
                     qPrintable(QStringLiteral("step %1: %2").arg(k).arg(a->arr_AnswerStep_Height[k])));
        // Right after FunShow the shown height is that of the last step, so the answer starts out
        // fully revealed.
        QCOMPARE(a->num_Answer_ShowHeight, a->arr_AnswerStep_Height.last());
        // FunRemove takes away the child items but not the viewer itself, which is still owned by
        // the pointer here.
        a->FunRemove();
        QVERIFY(a->childItems().isEmpty());
    }

    // With a maximum width of 900 and a screen width of 1000, direction 1 gives two thirds of the
    // screen, 666.67, while direction 0 uses the 900 as it is.
    void contentWidthByOrientation_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("width");
        QTest::newRow("landscape") << 1 << 2000.0 / 3;
        QTest::newRow("portrait") << 0 << 900.0;
    }
    void contentWidthByOrientation()
    {
        QFETCH(int, direction);
        QFETCH(double, width);
        auto a = show(QStringLiteral("0,s:1,-1,"), {}, {}, 900, 1000, direction);
        QCOMPARE(a->num_Answer_ShowWidth, width);
        // The screen's orientation when the host names none.
        Var_Basic::Screen_Direction = direction;
        auto b = show(QStringLiteral("0,s:1,-1,"), {}, {}, 900, 1000, -1);
        QCOMPARE(b->num_Answer_ShowWidth, width);
        // The global outlives this test, so it is set to 0 for the tests that follow.
        Var_Basic::Screen_Direction = 0;
    }

    // Three numbers in a row without remarks stand side by side 10 above the row's bottom; a
    // remark stands 30 above its box and is centred over a wider box.
    void rowLayout()
    {
        // One row with three items, of which only the middle one has a remark. That is enough to
        // make the whole row 80 high, the plain 50 plus 30 for the remark.
        auto a = show(QStringLiteral("0,s:12,-1,|0,s:3,-1,x|0,s:45,-1,"));
        const auto &boxes = a->arr_Row_BoxMovie[0];
        const auto &remarks = a->arr_Row_BoxRemarksMovie[0];
        QCOMPARE(a->arr_Row_Height[0], 80.0);
        for (Clip *b : boxes)
            QCOMPARE(b->y(), 80 - backHeight(b) - 10);
        QCOMPARE(remarks[1]->y(), boxes[1]->y() - 30);
        QVERIFY(remarks[1]->isVisible());
        // An item without a remark still has a remark clip, only hidden, so boxes and remarks
        // share the same index.
        QVERIFY(!remarks[0]->isVisible());
        QCOMPARE(boxes[0]->x(), 0.0);
        QCOMPARE(boxes[1]->x(), backWidth(boxes[0]));
        // An item takes the wider of its box and its remark, so a long remark pushes the next box
        // to the right instead of overlapping its neighbour.
        const double slot1 = std::max(backWidth(boxes[1]), backWidth(remarks[1]));
        QCOMPARE(boxes[2]->x(), backWidth(boxes[0]) + slot1);
        if (backWidth(boxes[1]) > backWidth(remarks[1]))
            QCOMPARE(remarks[1]->x(), boxes[1]->x() + (backWidth(boxes[1]) - backWidth(remarks[1])) / 2);
    }

    // A row wider than the content: the whole formula and its steps scale by one factor; the
    // analysis does not.
    void wideRowScales()
    {
        // Thirty four-digit numbers make row 0 far wider than the 300 allowed. Row 1 holds one
        // short number that would fit unscaled, yet it shrinks with the rest.
        QStringList items;
        for (int i = 0; i < 30; ++i)
            items << QStringLiteral("0,s:%1,-1,").arg(1000 + i);
        items << QStringLiteral("1,s:1,-1,");
        auto wide = show(items.join(QLatin1Char('|')), QStringLiteral("看"), {}, 300);
        const double s = wide->num_Formula_Scale;
        QVERIFY(s < 1);
        // The factor is the content width divided by the unscaled width of the formula.
        QCOMPARE(s, 300 / wide->num_Formaula_ShowMaxWidth);
        QCOMPARE(wide->movie_Formula->scaleXValue(), s);
        // Step 1 belongs to the analysis and keeps its unscaled 54.2. From there two rows and the
        // closing step add 3 * 50 = 150, which is multiplied by the factor.
        const double top = wide->arr_AnswerStep_Height[1];
        QVERIFY(qAbs(top - 54.2) < 0.01);
        QVERIFY(qAbs(wide->arr_AnswerStep_Height[2] - (top + 50 * s)) < 1e-9);
        QVERIFY(qAbs(wide->arr_AnswerStep_Height[4] - (top + 150 * s)) < 1e-9);
        QCOMPARE(wide->textfield_Analysis->fieldWidth(), 300.0);
    }

    // In every case the row is 20 higher than its box: 40 gives 60, 196 gives 216 and 50 gives 70.
    // The drawing of 384 x 284 counts as 400 x 300 with 16 added each way, and its scaled 240 x
    // 180 gets another 16 for the box, hence 256 x 196.
    void boxesByKind_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("boxHeight");
        QTest::addColumn<double>("rowHeight");
        QTest::newRow("absent picture") << "0,p:3,-1,"
                                        << "" << 100.0 << 40.0 << 60.0;
        // 400 x 300 in a content 600 wide: 0.6, so 240 x 180.
        QTest::newRow("drawing scaled to 180 high") << "0,d:0,-1,"
                                                    << "0|5|1|0,0,384,284|3355443" << 256.0 << 196.0 << 216.0;
        QTest::newRow("small drawing at least 100 x 50") << "0,d:0,-1,"
                                                         << "0|5|1|0,0,10,10|3355443" << 100.0 << 50.0 << 70.0;
        // The formula asks for drawing 1 but the draw text is empty. The box then takes the same
        // 100 x 50 minimum as a tiny drawing.
        QTest::newRow("empty drawing slot") << "0,d:1,-1,"
                                            << "" << 100.0 << 50.0 << 70.0;
    }
    void boxesByKind()
    {
        QFETCH(QString, formula);
        QFETCH(QString, draw);
        QFETCH(double, boxWidth);
        QFETCH(double, boxHeight);
        QFETCH(double, rowHeight);
        auto a = show(formula, {}, draw, 600, 640, 0);
        Clip *box = a->arr_Row_BoxMovie[0][0];
        QVERIFY(qAbs(backWidth(box) - boxWidth) < 0.01);
        QVERIFY(qAbs(backHeight(box) - boxHeight) < 0.01);
        QVERIFY(qAbs(a->arr_Row_Height[0] - rowHeight) < 0.01);
    }

    void pictureNeverEnlarged()
    {
        QImage small(200, 100, QImage::Format_RGB32), big(1000, 400, QImage::Format_RGB32);
        small.fill(Qt::red);
        big.fill(Qt::blue);
        // The number after p: picks the picture from the list. The 200 x 100 one fits into 500 and
        // keeps its size, so its box is 216 x 116 with 16 added each way.
        auto a = show(QStringLiteral("0,p:0,-1,|1,p:1,-1,"), {}, {}, 500, 640, 0, {small, big});
        QCOMPARE(backWidth(a->arr_Row_BoxMovie[0][0]), 216.0);
        QCOMPARE(backHeight(a->arr_Row_BoxMovie[0][0]), 116.0);
        // The 1000 x 400 picture is halved to 500 x 200 to fit the content, plus 16 each way. The
        // row adds 20 to the box height: 216 + 20 = 236.
        QCOMPARE(backWidth(a->arr_Row_BoxMovie[1][0]), 516.0);
        QCOMPARE(backHeight(a->arr_Row_BoxMovie[1][0]), 216.0);
        QCOMPARE(a->arr_Row_Height[1], 236.0);
        a->FunRemove();
        QCOMPARE(small.width(), 200); // the host's pictures stay whole
    }

    // A linked number after "=": filled with its quote colour, white number; the same quote
    // before "=": coloured number on the plain background.
    void quoteColours()
    {
        // The third field of an item is its quote, here 3 for both numbers and -1 for the item
        // between them. The two linked items differ only in their side of that item and in the
        // remark.
        auto a = show(QStringLiteral("0,s:2,3,|0,f:5,-1,|0,s:2,3,甲"));
        // fromRgb ignores the alpha bits and gives an opaque colour, so the comparisons depend on
        // red, green and blue alone.
        const QColor c = QColor::fromRgb(Ass_AnswerText::FunQuoteColor(QStringLiteral("3")));
        Clip *before = a->arr_Row_BoxMovie[0][0];
        Clip *after = a->arr_Row_BoxMovie[0][2];
        QCOMPARE(GuiTest::fieldIn(before, QStringLiteral("txt_Name"))->color(), c);
        QCOMPARE(fillOf(before), QColor(QStringLiteral("#FFFFFF")));
        QCOMPARE(GuiTest::fieldIn(after, QStringLiteral("txt_Name"))->color(), QColor(Qt::white));
        QCOMPARE(fillOf(after), c);
        auto *remark = inputField(a->arr_Row_BoxRemarksMovie[0][2], QStringLiteral("txt_Name"));
        QVERIFY(remark);
        QCOMPARE(remark->text(), QStringLiteral("甲"));
    }
};

// The test class is defined in a .cpp, so its generated meta-object code has to be included below
// it for Qt Test to find the slots.
QTEST_MAIN(TestAnswerViewer)
#include "tst_answerviewer.moc"
