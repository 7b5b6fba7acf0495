// The drawn formula box and remark as the editor and the viewer show them: the content of
// each kind with its widths, the fill and outline that resize rather than scale, the two
// looks, tints and their undoing.
#include "GuiTest.h"
#include "TestEnv.h"
#include "Ass/Ass_FormulaBox.h"
#include "Basic/Basic_Text.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

namespace {
bool visible(Clip *box, const char *name) { return box->item(QLatin1String(name))->isVisible(); }

// Looks only at direct children and skips hidden shapes, so the colour belongs to the look now
// shown. With no visible shape the result is an invalid QColor; two such results are equal, so the
// "chosen != plain" check below would fail rather than pass by accident.
QColor fillOf(Clip *part)
{
    for (QGraphicsItem *k : part->childItems())
        if (auto *s = dynamic_cast<QAbstractGraphicsShapeItem *>(k); s && k->isVisible())
            return s->brush().color();
    return {};
}
} // namespace

class TestFormulaBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Qt Test runs this ahead of each test function, while initTestCase() runs once before the
    // first.
    void init() { TestEnv::watchWarnings(); }

    // One box is taken through number, symbol, unit and explanation in turn, so the visibility
    // checks also prove that showing one kind hides the one before. The order of the calls matters
    // for that.
    void kinds()
    {
        std::unique_ptr<Clip> box(ClipLibrary::create(QStringLiteral("a_Formula_Box")));
        QVERIFY(box->part(QStringLiteral("mc_Symbol")));

        // The expected width is measured with the same function and size 25, so the check holds
        // whatever font is installed. If "12" measured 28, the box would have to be 40 wide.
        const double w12 = Basic_Text::FunAssTextWidth(QStringLiteral("12"), 25);
        QCOMPARE(Ass_FormulaBox::FunShowNumber(box.get(), QStringLiteral("12")), w12 + 12);
        QVERIFY(visible(box.get(), "txt_Name"));
        QVERIFY(!visible(box.get(), "mc_Symbol"));
        QCOMPARE(GuiTest::fieldIn(box, QStringLiteral("txt_Name"))->text(), QStringLiteral("12"));

        // The code is also the frame number of the symbol part. The box is 8 wider than the symbol
        // and the part sits at its middle: a symbol 20 wide gives a box of 28 and x = 14.
        const double ws = Ass_FormulaBox::FunShowSymbol(box.get(), 3);
        QCOMPARE(ws, GuiTest::partIn(box, QStringLiteral("mc_Symbol"))->width() + 8);
        QCOMPARE(GuiTest::partIn(box, QStringLiteral("mc_Symbol"))->currentFrame(), 3);
        QCOMPARE(GuiTest::partIn(box, QStringLiteral("mc_Symbol"))->x(), ws / 2);
        QVERIFY(!visible(box.get(), "txt_Name"));

        // A short unit keeps a field of 20; a longer one its text + 5.
        QCOMPARE(Ass_FormulaBox::FunShowUnit(box.get(), QString()), 50.0);
        // Say the text measures 50: the field is 55, the box 85 and the right bracket stands at
        // 77. The bracket stays 8 short of the right edge in either case, since both sums start
        // from the same field width.
        const double wcm = Basic_Text::FunAssTextWidth(QStringLiteral("厘米"), 25);
        QCOMPARE(Ass_FormulaBox::FunShowUnit(box.get(), QStringLiteral("厘米")), std::max(20.0, wcm + 5) + 30);
        QCOMPARE(GuiTest::partIn(box, QStringLiteral("mc_UnitRightBrackets"))->x(), std::max(20.0, wcm + 5) + 22);
        QCOMPARE(Ass_FormulaBox::FunFieldText(box.get(), QStringLiteral("txt_UnitName")), QStringLiteral("厘米"));
        // Being typed, the input field keeps its own text.
        InputField *in = Ass_FormulaBox::FunMakeEditable(box.get(), QStringLiteral("txt_UnitName"));
        QVERIFY(in);
        QCOMPARE(in->text(), QStringLiteral("厘米"));
        QCOMPARE(in->x(), 15.0);
        in->setText(QStringLiteral("厘"));
        // The last argument, false, leaves the field's text alone: "米" is passed in, yet the
        // half-typed "厘" must survive. Asking for the editable field a second time must then hand
        // back the same object, or what was typed would be lost.
        Ass_FormulaBox::FunShowUnit(box.get(), QStringLiteral("米"), false);
        QCOMPARE(in->text(), QStringLiteral("厘"));
        QCOMPARE(Ass_FormulaBox::FunMakeEditable(box.get(), QStringLiteral("txt_UnitName")), in);

        QCOMPARE(Ass_FormulaBox::FunShowExplain(box.get(), QString(), 564), QSizeF(56, 4 + 1.16 * 25 + 7.1));
        // Sixty characters at size 25 cannot fit into 300, so the text has to wrap. The box is 16
        // wider than the limit, and its height must exceed three lines of 29, which is 1.16 * 25.
        const QString longText(60, QChar(0x5B57));
        const QSizeF e = Ass_FormulaBox::FunShowExplain(box.get(), longText, 300);
        QCOMPARE(e.width(), 316.0);
        QVERIFY(e.height() > 3 * 29);
        QVERIFY(visible(box.get(), "txt_Explain"));
    }

    // Fill and outline take the size they are given, corners and line widths as drawn.
    void boxResizesRatherThanScales()
    {
        std::unique_ptr<Clip> box(ClipLibrary::create(QStringLiteral("a_Formula_Box")));
        Ass_FormulaBox::FunSizeBox(box.get(), 180, 70);
        Clip *back = box->part(QStringLiteral("mc_Back"));
        Clip *line = box->part(QStringLiteral("mc_Box"));
        QCOMPARE(back->width(), 180.0);
        QCOMPARE(back->height(), 70.0);
        QCOMPARE(line->width(), 180.0);
        QCOMPARE(line->height(), 70.0);
        // Width and height alone would also match a stretched part; a scale still at 1 shows that
        // the shape was redrawn at the new size, which keeps corners and line width unchanged.
        QCOMPARE(back->scaleXValue(), 1.0);
        QCOMPARE(line->scaleXValue(), 1.0);
        // Going smaller on the same box shows that a size replaces the last one and does not
        // merely grow it.
        Ass_FormulaBox::FunSizeBox(box.get(), 40, 50);
        QCOMPARE(back->width(), 40.0);
        QCOMPARE(back->height(), 50.0);
    }

    // The fill shows the box's look and gives back its drawn colour after a tint.
    void looksAndTints()
    {
        std::unique_ptr<Clip> box(ClipLibrary::create(QStringLiteral("a_Formula_Box")));
        Clip *back = box->part(QStringLiteral("mc_Back"));
        // Only the box is moved to a frame; its fill part has to follow by itself, which the
        // currentFrame() checks on the part confirm.
        box->gotoFrame(1);
        QCOMPARE(back->currentFrame(), 1);
        const QColor chosen = fillOf(back);
        box->gotoFrame(2);
        QCOMPARE(back->currentFrame(), 2);
        const QColor plain = fillOf(back);
        QVERIFY(chosen != plain);
        back->setTint(QColor(0x0000FF));
        QCOMPARE(fillOf(back), QColor(0x0000FF));
        // Clearing must bring back the colour of the look being shown, and the later return to
        // frame 1 shows that the tint left nothing behind in the other look.
        back->clearTint();
        QCOMPARE(fillOf(back), plain);
        box->gotoFrame(1);
        QCOMPARE(fillOf(back), chosen);

        Clip *line = box->part(QStringLiteral("mc_Box"));
        line->setLineTint(QColor(0xFF00CC));
        // The shape is fetched once and read again after clearTint(), so the outline item has to
        // stay the same object through tinting and clearing. The tint is checked on the pen, as
        // this part is seen by its line.
        auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(line->childItems().first());
        QCOMPARE(shape->pen().color(), QColor(0xFF00CC));
        line->clearTint();
        QCOMPARE(shape->pen().color(), ClipLibrary::color(QStringLiteral("@boxLine")));
    }

    void remarks()
    {
        std::unique_ptr<Clip> remark(ClipLibrary::create(QStringLiteral("a_Formula_Remarks")));
        QCOMPARE(Ass_FormulaBox::FunShowRemark(remark.get(), QString()), 20.0);
        QVERIFY(!remark->isVisible());
        const double tw = Basic_Text::FunAssTextWidth(QStringLiteral("单价"), 16);
        // The same remark was hidden by the empty text just before, so this call must also show it
        // again. The back takes the full returned width and the field is 4 narrower: text of 32
        // gives 41 and 37.
        QCOMPARE(Ass_FormulaBox::FunShowRemark(remark.get(), QStringLiteral("单价")), tw + 9);
        QVERIFY(remark->isVisible());
        QCOMPARE(GuiTest::partIn(remark, QStringLiteral("mc_Back"))->width(), tw + 9);
        QCOMPARE(inputField(remark.get(), QStringLiteral("txt_Name"))->fieldWidth(), tw + 5);
        // Being typed: shown even when empty, 15 wider for the field.
        QCOMPARE(Ass_FormulaBox::FunShowRemark(remark.get(), QString(), true),
                 Basic_Text::FunAssTextWidth(QString(), 16) + 39);
        QVERIFY(remark->isVisible());
    }

    // One row of every kind, drawn for a look at it.
    void screenshot()
    {
        // Without this variable the test is skipped, so ordinary runs write no picture.
        const QString dir = qEnvironmentVariable("CUOTIBEN_SCREENS");
        if (dir.isEmpty())
            QSKIP("CUOTIBEN_SCREENS names no folder");
        QGraphicsScene scene;
        auto *row = new Clip();
        scene.addItem(row);
        // Covers the whole area rendered below. A new QImage holds undefined pixels, so gaps
        // between the boxes would otherwise come out as garbage.
        row->addRect(QRectF(0, 0, 900, 120), QColor(0xF7F3EA));
        double x = 10;
        // The width argument comes from a FunShow call, which is evaluated before the body runs,
        // so the content is laid out before the box is sized. Boxes stand on a common bottom line
        // at y = 110 with gaps of 4: a first box 60 wide and 50 high sits at (10, 60) and the next
        // starts at x = 74.
        const auto place = [&](Clip *box, double w, double h, int look) {
            Ass_FormulaBox::FunSizeBox(box, w, h);
            box->gotoFrame(look);
            box->setPos(x, 110 - h);
            row->addChild(box);
            x += w + 4;
        };
        const QStringList numbers = {"12.5", "3", "7"};
        Clip *b = ClipLibrary::create(QStringLiteral("a_Formula_Box"));
        place(b, Ass_FormulaBox::FunShowNumber(b, QStringLiteral("12.5%")), 50, 2);
        for (int code : {3, 4, 1, 2, 6, 7, 5, 9, 14, 15, 16, 18, 19, 20}) {
            b = ClipLibrary::create(QStringLiteral("a_Formula_Box"));
            place(b, Ass_FormulaBox::FunShowSymbol(b, code), 50, 2);
        }
        b = ClipLibrary::create(QStringLiteral("a_Formula_Box"));
        place(b, Ass_FormulaBox::FunShowNumber(b, QStringLiteral("-0.125")), 50, 1);
        b = ClipLibrary::create(QStringLiteral("a_Formula_Box"));
        place(b, Ass_FormulaBox::FunShowUnit(b, QStringLiteral("厘米")), 50, 2);
        Clip *remark = ClipLibrary::create(QStringLiteral("a_Formula_Remarks"));
        const double rw = Ass_FormulaBox::FunShowRemark(remark, QStringLiteral("单价"));
        remark->setPos(12, 30);
        row->addChild(remark);
        // Twice the scene's size in both directions; render() maps the 900 by 120 area onto 1800
        // by 240, so everything is drawn at double resolution.
        QImage img(900 * 2, 120 * 2, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p, QRectF(0, 0, 1800, 240), QRectF(0, 0, 900, 120));
        p.end();
        // 20 is what an empty remark returns, so a larger value shows that the text was measured.
        QVERIFY(rw > 20);
        QVERIFY(img.save(dir + QStringLiteral("/formula_boxes.png")));
    }
};

QTEST_MAIN(TestFormulaBox)
#include "tst_formulabox.moc"
