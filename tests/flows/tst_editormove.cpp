// The answer editor by hand, through the stage: dragging boxes and where they land, linked
// copies of results, quotes, remarks, text boxes, the operation popup, the keyboard lift;
// and the layout numbers of the rows.
#include "EditorTest.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Timer.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
QImage picture(int w, int h)
{
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(QColor(0x4F8FD8));
    return p;
}

Face_A_AddAnswer *load(const QString &answer, const QList<QImage> &pictures = {})
{
    return EditorTest::FunShow(EditorTest::FunExam(2, EditorTest::FunFormula(answer)), 0,
                               static_cast<int>(pictures.size()), pictures);
}

QString rows(const Face_A_AddAnswer *e) { return EditorTest::FunFilled(e); }

bool popupShown(const Face_A_AddAnswer *e) { return e->sprite_AddAnswer->partVisible(QStringLiteral("mc_Operation")); }
} // namespace

class TestEditorMove : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        GuiTest::startStage(QSize(720, 1280));
    }
    void cleanup()
    {
        Platform::SoftKeyboard::reset();
        GuiTest::stopApp();
    }

    // A box pressed and released without moving, or dropped right after itself, stays.
    void dropIntoItsOwnSlot()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4"));
        EditorTest::FunDragBox(e, 0, 1, EditorTest::FunBoxCentre(e, 0, 1));
        QCOMPARE(rows(e), QStringLiteral("s:3 f:1 s:4"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,1 closed"));
        EditorTest::FunDragBox(e, 0, 1, EditorTest::FunSlotPoint(e, 0, 2));
        QCOMPARE(rows(e), QStringLiteral("s:3 f:1 s:4"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,1 closed"));
    }

    void dragInTheRow()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        e->AutomaticCalculationBtn(); // off
        EditorTest::FunDragBox(e, 0, 0, EditorTest::FunRowEnd(e, 0));
        QCOMPARE(rows(e), QStringLiteral("f:1 s:4 f:5 s:7 s:3"));
        // Chosen; closed, since a number right of the "=" is a result.
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,4 closed"));

        // With the calculation on the expression begins with the plus: every box after the
        // "=" goes, the moved 3 too, and no box is chosen.
        Face_A_AddAnswer *f = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        EditorTest::FunDragBox(f, 0, 0, EditorTest::FunRowEnd(f, 0));
        QCOMPARE(rows(f), QStringLiteral("f:1 s:4 f:5"));
        QCOMPARE(EditorTest::FunChosen(f), QStringLiteral("0,-1 closed"));

        // Moved left.
        Face_A_AddAnswer *g = load(QStringLiteral("s:3 f:1 s:4"));
        EditorTest::FunDragBox(g, 0, 2, EditorTest::FunSlotPoint(g, 0, 0));
        QCOMPARE(rows(g), QStringLiteral("s:4 s:3 f:1"));
        QCOMPARE(EditorTest::FunChosen(g), QStringLiteral("0,0 open"));
    }

    // A number of row 4 dropped onto the picture of row 1 gets a new row above the picture.
    void numberOntoAPicture()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:1 / p:0 / s:2 / s:3 / s:5 f:3 s:2 f:5 s:10"), {picture(100, 80)});
        EditorTest::FunDragBox(e, 4, 0, EditorTest::FunRowPoint(e, 1, 60));
        QCOMPARE(rows(e), QStringLiteral("s:1 / s:5 / p:0 / s:2 / s:3 / f:3 s:2 f:5"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("1,0 open"));
    }

    // A picture dropped into the last, empty row: the rows trade places.
    void pictureIntoTheLastRow()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("p:0 / s:1"), {picture(100, 80)});
        QCOMPARE(e->int_Row_Num, 3);
        EditorTest::FunDragBox(e, 0, 0, EditorTest::FunRowPoint(e, 2, 60));
        QCOMPARE(EditorTest::FunRows(e), (QStringList{"", "s:1", "p:0", ""}));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("2,0 closed"));
    }

    // A result dragged to another row leaves a linked copy there.
    void copyOfAResult()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7 / s:1 f:3"));
        QCOMPARE(e->int_Now_Quote, 0);
        EditorTest::FunDragBox(e, 0, 4, EditorTest::FunRowEnd(e, 1));
        QCOMPARE(rows(e), QStringLiteral("s:3 f:1 s:4 f:5 s:7[0] / s:1 f:3 s:7[0]"));
        QCOMPARE(e->int_Now_Quote, 1);
        QVERIFY(!e->movie_MoveQuoteBox);
        e->FunChangeBox(QStringLiteral("s:5"), 0, 0);
        QCOMPARE(rows(e), QStringLiteral("s:5 f:1 s:4 f:5 s:9[0] / s:1 f:3 s:9[0]"));
        // The result (not chosen) shows the colour of quote 0, its outline too.
        QCOMPARE(e->arr_Row_BoxMovie.at(0).at(4)->field(QStringLiteral("txt_Name"))->color(), QColor(0xFF00CC));
        QVERIFY(e->arr_Row_BoxMovie.at(0).at(4)->partVisible(QStringLiteral("mc_Box")));

        // Pressed and released on the spot: the copy lies over it meanwhile; the provisional
        // id goes back and the result is chosen, the popup open.
        Face_A_AddAnswer *f = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        Stage *s = Stage::instance();
        const QPointF at = EditorTest::FunBoxCentre(f, 0, 4);
        s->pointerMove(at);
        s->pointerDown(at);
        QVERIFY(f->movie_MoveQuoteBox);
        QCOMPARE(f->arr_Row_BoxQuote.at(0).at(4), QStringLiteral("0"));
        s->pointerUp(at);
        QCOMPARE(rows(f), QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        QCOMPARE(EditorTest::FunChosen(f), QStringLiteral("0,4 closed"));
        QVERIFY(popupShown(f));
        QCOMPARE(f->int_Now_Quote, 0);

        // Dragged to the far right of its own row, after a unit: moved, no quote, open.
        Face_A_AddAnswer *g = load(QStringLiteral("s:2 f:3 s:3 f:5 s:6 u:cm"));
        EditorTest::FunDragBox(g, 0, 4, EditorTest::FunRowEnd(g, 0));
        QCOMPARE(rows(g), QStringLiteral("s:2 f:3 s:3 f:5 u:cm s:6"));
        QCOMPARE(EditorTest::FunChosen(g), QStringLiteral("0,5 open"));

        // Onto a row holding a text alone: a new row above it with the copy alone.
        Face_A_AddAnswer *h = load(QStringLiteral("s:3 f:1 s:4 f:5 s:7 / e:看"));
        EditorTest::FunDragBox(h, 0, 4, EditorTest::FunRowPoint(h, 1, 60));
        QCOMPARE(rows(h), QStringLiteral("s:3 f:1 s:4 f:5 s:7[0] / s:7[0] / e:看"));
        QCOMPARE(EditorTest::FunChosen(h), QStringLiteral("1,0 closed"));
    }

    // Quote: the copy goes into the first empty row below; quoting it again goes further.
    void quote()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:2 f:3 s:3 f:5 s:6 / s:1 / s:2"));
        e->FunChooseBox(0, 4);
        e->ControlQuoteBtn();
        QCOMPARE(rows(e), QStringLiteral("s:2 f:3 s:3 f:5 s:6[0] / s:1 / s:2 / s:6[0]"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("3,0 open"));
        e->ControlQuoteBtn();
        QCOMPARE(rows(e), QStringLiteral("s:2 f:3 s:3 f:5 s:6[0] / s:1 / s:2 / s:6[0] / s:6[0]"));
        QCOMPARE(e->int_Now_Quote, 2); // advanced also when the box had its id already
        // The controls act only on a chosen number.
        e->FunChooseBox(0, 1);
        e->ControlQuoteBtn();
        QCOMPARE(e->int_Now_Quote, 2);
    }

    // The popup over a number: placed 20 units from the screen edges, armed after 100 ms,
    // and the next press runs the action under the finger.
    void operationPopup()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:5"));
        e->FunShowOperation(0, 0);
        Clip *popup = e->sprite_AddAnswer->part(QStringLiteral("mc_Operation"));
        Clip *box = e->arr_Row_BoxMovie.at(0).at(0);
        const double centre =
            e->FunContent()->x() + e->FunRowsX() + box->x() + box->part(QStringLiteral("mc_Back"))->width() / 2;
        QCOMPARE(popup->x(), 20.0); // centre near the left edge
        QCOMPARE(popup->part(QStringLiteral("mc_Arrow"))->x(), centre - 20);
        QCOMPARE(popup->y(), e->FunContent()->y() + e->FunRowsY() + box->y() - 5);
        QVERIFY(e->timer_Operation->active());
        e->timer_Operation->fire();
        // Over the quote button, the next press quotes.
        Clip *quote = popup->part(QStringLiteral("btn_Quote"));
        GuiTest::tapAt(quote->sceneBoundingRect().center());
        QVERIFY(!popupShown(e));
        QCOMPARE(rows(e), QStringLiteral("s:5[0] / s:5[0]"));
        GuiTest::screenshot(QStringLiteral("editor_quote"));

        // Near the right edge it ends 20 units before the edge.
        Face_A_AddAnswer *f = load(QStringLiteral("s:123456789 s:123456789 s:123456789 s:123456789 s:123456789"));
        f->FunShowOperation(0, 4);
        Clip *p2 = f->sprite_AddAnswer->part(QStringLiteral("mc_Operation"));
        QCOMPARE(p2->x(), Var_Basic::Screen_ShowWidth - 220);
        // A press elsewhere only closes it.
        f->timer_Operation->fire();
        GuiTest::tapAt(Basic_Parents::parents_Face->mapToScene(QPointF(300, 700)));
        QVERIFY(!popupShown(f));
        QCOMPARE(f->arr_Row_BoxNum.at(0), 5);
    }

    // Moving a number 5 units keeps the popup, 6 hides it.
    void popupHiddenByADrag()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:5 s:6"));
        Stage *s = Stage::instance();
        const QPointF at = EditorTest::FunBoxCentre(e, 0, 0);
        const double k = 1 / Basic_Parents::num_ZoomRate; // pixels per unit
        s->pointerMove(at);
        s->pointerDown(at);
        QVERIFY(popupShown(e));
        s->pointerMove(at + QPointF(5 * k, 0));
        QVERIFY(popupShown(e));
        s->pointerMove(at + QPointF(6.2 * k, 0));
        QVERIFY(!popupShown(e));
        s->pointerUp(at + QPointF(6.2 * k, 0));
        // The 100 ms timer shows it again and arms the watch.
        e->timer_Operation->fire();
        QVERIFY(popupShown(e));
    }

    void remarks()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:4[1] f:3 s:2 / s:4[1] / s:4[1]"));
        e->FunChooseBox(0, 0);
        e->ControlRemarksBtn();
        QCOMPARE(e->int_Now_Remarks, 0);
        QCOMPARE(e->arr_Row_Height.at(0), 100.0); // the row of a remark being typed
        InputField *field = inputField(e->arr_Row_BoxRemarksMovie.at(0).at(0), QStringLiteral("txt_Name"));
        QVERIFY(field);
        field->typeText(QStringLiteral("单价,元"));
        // Every copy takes the remark; the separator became its full-width form.
        QCOMPARE(rows(e), QStringLiteral("s:4[1]{单价，元} f:3 s:2 / s:4[1]{单价，元} / s:4[1]{单价，元}"));
        // The remark being typed is 15 units wider.
        Clip *remark = e->arr_Row_BoxRemarksMovie.at(0).at(0);
        const double tw = Basic_Text::FunAssTextWidth(QStringLiteral("单价，元"), 16);
        QCOMPARE(field->fieldWidth(), tw + 20);
        QCOMPARE(remark->part(QStringLiteral("mc_Back"))->width(), tw + 39);
        GuiTest::screenshot(QStringLiteral("editor_remark_typed"));
        // Focus lost: the typing ends and the rows are laid out with the remarks.
        e->BackBtn(0);
        QCOMPARE(e->int_Now_Remarks, -1);
        QCOMPARE(e->arr_Row_Height.at(1), 100.0);
        QCOMPARE(e->arr_Row_BoxRemarksMovie.at(0).at(0)->part(QStringLiteral("mc_Back"))->width(), tw + 9);
        // A tap on a remark chooses its box and types its remark.
        e->RemarksBtn(1, 0);
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("1,0 closed"));
        QCOMPARE(e->int_Now_Remarks, 0);
    }

    // The text key: into the current row when empty, else the empty row above, else a new
    // row; "确 定" with an empty field removes it again.
    void textBoxes()
    {
        Face_A_AddAnswer *e = load(QString());
        EditorTest::FunKeys(e, {QStringLiteral("text")});
        QCOMPARE(rows(e), QStringLiteral("e:"));
        Clip *panel = e->sprite_AddAnswer->part(QStringLiteral("mc_EnterText"));
        QVERIFY(panel->isVisible());
        InputField *field = inputField(panel, QStringLiteral("txt_Name"));
        field->typeText(QStringLiteral("设速度为x:"));
        QCOMPARE(field->text(), QStringLiteral("设速度为x：")); // mended as it is typed
        GuiTest::screenshot(QStringLiteral("editor_text_entry"));
        GuiTest::tapAt(panel->part(QStringLiteral("mc_YesBtn"))->sceneBoundingRect().center());
        QVERIFY(!panel->isVisible());
        QCOMPARE(rows(e), QStringLiteral("e:设速度为x："));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("0,-1 closed"));

        Face_A_AddAnswer *f = load(QStringLiteral(" / s:3 f:1"));
        f->BackBtn(1);
        EditorTest::FunKeys(f, {QStringLiteral("text")});
        QCOMPARE(rows(f), QStringLiteral("e: / s:3 f:1")); // the empty row above
        Face_A_AddAnswer *g = load(QStringLiteral("s:1 / s:3 f:1"));
        g->BackBtn(1);
        EditorTest::FunKeys(g, {QStringLiteral("text")});
        QCOMPARE(rows(g), QStringLiteral("s:1 / e: / s:3 f:1")); // a new row above the formula
        Clip *gPanel = g->sprite_AddAnswer->part(QStringLiteral("mc_EnterText"));
        GuiTest::tapAt(gPanel->part(QStringLiteral("mc_YesBtn"))->sceneBoundingRect().center());
        QCOMPARE(rows(g), QStringLiteral("s:1 /  / s:3 f:1"));
    }

    // An empty unit goes when its field loses the focus.
    void emptyUnitGoes()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:3"));
        e->BackBtn(0);
        EditorTest::FunKeys(e, {QStringLiteral("unit")});
        QCOMPARE(rows(e), QStringLiteral("s:3 u:"));
        InputField *field = inputField(e->arr_Row_BoxMovie.at(0).at(1), QStringLiteral("txt_UnitName"));
        QTRY_VERIFY(field->hasInputFocus());
        GuiTest::tapAt(EditorTest::FunRowPoint(e, 1, 300)); // a tap elsewhere takes the focus
        QCOMPARE(rows(e), QStringLiteral("s:3"));
    }

    // The lift while a remark is typed: the current row's bottom stays clear of the soft
    // keyboard by 150 units, with no margin of its own.
    void keyboardLift()
    {
        Face_A_AddAnswer *e = load(QStringLiteral("s:1 / s:2 / s:3 / s:4 / s:5 / s:6 / s:7 / s:8 / s:9 / s:10 / s:11"));
        e->FunChooseBox(8, 0);
        e->ControlRemarksBtn();
        InputField *field = inputField(e->arr_Row_BoxRemarksMovie.at(8).at(0), QStringLiteral("txt_Name"));
        QTRY_VERIFY(field->hasInputFocus());
        const double h = Var_Basic::Screen_Height, H = Var_Basic::Screen_ShowHeight;
        const QRect keys(0, 800, 720, 480);
        Platform::SoftKeyboard::simulate(keys);
        double bottom = e->FunContent()->y() + e->FunRowsY();
        for (int r = 0; r <= 8; ++r)
            bottom += e->arr_Row_Height.at(r);
        const double need = h - keys.top() + 150 * h / H;
        const double room = (H - bottom) * h / H;
        QVERIFY(need > room);
        QCOMPARE(Basic_Parents::parents_Face->y(), room - need);
        // Hidden: back to 0 and no box chosen.
        Platform::SoftKeyboard::simulate(QRect());
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
        QCOMPARE(e->int_Now_Box, -1);
    }

    void layoutNumbers()
    {
        Face_A_AddAnswer *e = load(QString());
        // An empty answer: the cursor blinks in row 0 at x 35.
        Clip *cursor = e->arr_Row_BackMovie.at(0)->part(QStringLiteral("mc_Cursor"));
        QVERIFY(cursor->isVisible());
        QCOMPARE(cursor->x(), 35.0);
        QCOMPARE(e->arr_Row_Height.at(0), 70.0);

        Face_A_AddAnswer *f =
            load(QStringLiteral("p:0 / p:1 / s:3 f:1 s:4 f:5 s:7 f:5 s:9"), {picture(1000, 500), picture(100, 100)});
        QCOMPARE(f->num_Row_MaskWidth, 640.0);
        Clip *big = f->arr_Row_BoxMovie.at(0).at(0)->part(QStringLiteral("mc_Back"));
        QCOMPARE(big->width(), 376.0);
        QCOMPARE(big->height(), 196.0);
        QCOMPARE(f->arr_Row_Height.at(0), 216.0);
        Clip *small = f->arr_Row_BoxMovie.at(1).at(0)->part(QStringLiteral("mc_Back"));
        QCOMPARE(small->width(), 116.0);
        QCOMPARE(f->arr_Row_Height.at(1), 136.0);
        QCOMPARE(f->arr_Row_BoxType.at(2), (QList<int>{0, 0, 0, 0, 1, 0, 1}));
        QCOMPARE(f->arr_Row_Height.at(2), 70.0);
        GuiTest::screenshot(QStringLiteral("editor_pictures_portrait"));

        // A remark makes its row 100 high; a box narrower than its remark is centred under it.
        Face_A_AddAnswer *g = EditorTest::FunShow(EditorTest::FunExam(2, QStringLiteral("0,s:1,-1,一个很长的备注")));
        QCOMPARE(g->arr_Row_Height.at(0), 100.0);
        Clip *box = g->arr_Row_BoxMovie.at(0).at(0);
        Clip *remark = g->arr_Row_BoxRemarksMovie.at(0).at(0);
        const double rw = remark->part(QStringLiteral("mc_Back"))->width();
        QCOMPARE(g->arr_Row_SlotWidth.at(0).at(0), rw);
        QCOMPARE(remark->x(), 30.0);
        QCOMPARE(box->x(), 30 + (rw - box->part(QStringLiteral("mc_Back"))->width()) / 2);
        QCOMPARE(remark->y(), box->y() - 30);
    }

    // A missing picture shows an empty box; a drawing replays in its box.
    void missingPictureAndDrawing()
    {
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(
            2, QStringLiteral("0,p:3,-1,|1,d:0,-1,|2,d:1,-1,"), QStringLiteral("0|5|1|10,10,210,110|3355443")));
        QCOMPARE(e->arr_Row_BoxMovie.at(0).at(0)->part(QStringLiteral("mc_Back"))->width(), 100.0);
        QCOMPARE(e->arr_Row_BoxMovie.at(0).at(0)->part(QStringLiteral("mc_Back"))->height(), 40.0);
        QCOMPARE(e->arr_Row_Height.at(0), 70.0);
        Clip *drawn = e->arr_Row_BoxMovie.at(1).at(0)->part(QStringLiteral("mc_Back"));
        QCOMPARE(drawn->width(), 216.0 + 16);
        QCOMPARE(drawn->height(), 116.0 + 16);
        Clip *empty = e->arr_Row_BoxMovie.at(2).at(0)->part(QStringLiteral("mc_Back"));
        QCOMPARE(empty->width(), 100.0);
        QCOMPARE(empty->height(), 50.0);
    }
};

QTEST_MAIN(TestEditorMove)
#include "tst_editormove.moc"
