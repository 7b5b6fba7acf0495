/*
 * Drives a real answer editor through simulated taps and drags and turns its row arrays into short
 * texts that a test can compare. The point helpers compute scene positions from the editor's own
 * layout arrays, so they hold only until the rows are laid out anew. FunRows and FunFilled write
 * the row notation, and FunFormula reads the same notation to build a stored formula.
 */
#include "EditorTest.h"

#include "GuiTest.h"
#include "Ass/Ass_AnswerText.h"
#include "Basic/Basic_Parents.h"
#include "Data/Data_Exam.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <QTest>

#include <QCoreApplication>
#include <QHash>

Data_Exam EditorTest::FunExam(int subject, const QString &formula, const QString &draw, const QString &picture)
{
    Data_Exam e;
    e.Subject = subject;
    e.AnswerFormula = formula;
    e.AnswerDraw = draw;
    e.PictureAddress = picture;
    // The code is the same in every record, so two of them cannot be told apart by it.
    e.VCode = QStringLiteral("2015122612301234567");
    return e;
}

Face_A_AddAnswer *EditorTest::FunShow(const Data_Exam &exam, int enterType, int pictureNum,
                                      const QList<QImage> &pictures)
{
    auto *editor = new Face_A_AddAnswer();
    Basic_Parents::FunShow(editor);
    editor->FunShow(0, enterType, exam, pictureNum, pictures);
    return editor;
}

bool EditorTest::FunTypeText(Face_A_AddAnswer *editor, const QString &text)
{
    FunKeys(editor, {QStringLiteral("text")});
    Clip *panel = editor->sprite_AddAnswer->part(QStringLiteral("mc_EnterText"));
    InputField *field = panel ? inputField(panel, QStringLiteral("txt_Name")) : nullptr;
    Clip *yes = panel ? panel->part(QStringLiteral("mc_YesBtn")) : nullptr;
    // The parts are looked up after the key was tapped. A panel that is missing or still hidden
    // ends the call before anything is typed.
    if (!panel || !panel->isVisible() || !field || !yes)
        return false;
    field->typeText(text);
    return GuiTest::tapAt(yes->sceneBoundingRect().center());
}

void EditorTest::FunKeys(Face_A_AddAnswer *editor, const QStringList &keys)
{
    static const QHash<QString, QString> names = {
        {"+", "mc_AdditiveBtn"},      {"-", "mc_SubtractionBtn"},  {"x", "mc_MultiplicationBtn"},
        {"/", "mc_DivisionBtn"},      {"=", "mc_EqualBtn"},        {".", "mc_PointBtn"},
        {"sign", "mc_PlusMinusBtn"},  {"(", "mc_BracketsLeftBtn"}, {")", "mc_BracketsRightBtn"},
        {"del", "mc_DeleteBtn"},      {"text", "mc_TextBtn"},      {"more", "mc_MoreBtn"},
        {"%", "mc_PercentBtn"},       {"unit", "mc_UnitBtn"},      {"draw", "mc_DrawBtn"},
        {"picture", "mc_PictureBtn"}, {"explain", "mc_ExplainBtn"}};
    Face_A_Keyboard *k = editor->sprite_Keyboard;
    for (const QString &key : keys) {
        // A name outside the table is taken as the part name itself, and a single digit is built
        // from its value: "7" gives "mc_NumberBtn7".
        QString part = names.value(key, key);
        if (key.size() == 1 && key.at(0).isDigit())
            part = QStringLiteral("mc_NumberBtn") + key;
        Clip *c = k ? k->FunKey(part) : nullptr;
        // A key the keyboard does not have is skipped without a failure, so a misspelt name shows
        // only as a box missing from the rows.
        if (!c)
            continue;
        // Keys of the more panel: open it first, as the pupil does; it stays open.
        if (!c->isVisible() && part != QLatin1String("mc_MoreBtn"))
            GuiTest::tapAt(k->FunKey(QStringLiteral("mc_MoreBtn"))->sceneBoundingRect().center());
        // The centre is taken only now, because the tap above may just have opened the panel that
        // holds this key.
        GuiTest::tapAt(c->sceneBoundingRect().center());
    }
}

QStringList EditorTest::FunRows(const Face_A_AddAnswer *e)
{
    QStringList rows;
    for (int r = 0; r < e->int_Row_Num; ++r) {
        QStringList boxes;
        for (int j = 0; j < e->arr_Row_BoxNum.at(r); ++j) {
            QString b = e->arr_Row_BoxName.at(r).at(j);
            // The quote comes before the remark, an order FunFormula relies on when it cuts them
            // off again. Box "s:7" with quote "2" and remark "和" becomes "s:7[2]{和}".
            if (Ass_AnswerText::FunIsLinked(e->arr_Row_BoxQuote.at(r).at(j)))
                b += QLatin1Char('[') + e->arr_Row_BoxQuote.at(r).at(j) + QLatin1Char(']');
            if (!e->arr_Row_BoxRemarks.at(r).at(j).isEmpty())
                b += QLatin1Char('{') + e->arr_Row_BoxRemarks.at(r).at(j) + QLatin1Char('}');
            boxes << b;
        }
        rows << boxes.join(QLatin1Char(' '));
    }
    return rows;
}

QString EditorTest::FunChosen(const Face_A_AddAnswer *e)
{
    // Row 0, box 2 with int_Box_Over at 0 reads "0,2 open"; any other int_Box_Over reads "closed".
    return QString::number(e->int_Now_Row) + QLatin1Char(',') + QString::number(e->int_Now_Box) +
           (e->int_Box_Over == 0 ? QStringLiteral(" open") : QStringLiteral(" closed"));
}

QPointF EditorTest::FunBoxCentre(const Face_A_AddAnswer *e, int row, int box)
{
    // A row or box out of range yields a null clip here, and so the point (-1, -1) instead of a
    // failed index.
    Clip *c = e->arr_Row_BoxMovie.value(row).value(box);
    return c ? c->part(QStringLiteral("mc_Back"))->sceneBoundingRect().center() : QPointF(-1, -1);
}

void EditorTest::FunDragBox(Face_A_AddAnswer *e, int row, int box, QPointF to)
{
    Stage *s = Stage::instance();
    const QPointF from = FunBoxCentre(e, row, box);
    s->pointerMove(from);
    s->pointerDown(from);
    // Eight equal steps give the editor real moves to follow: from x 100 to x 180 they fall at
    // 110, 120 and so on to 180, which is also where the pointer is released.
    for (int i = 1; i <= 8; ++i)
        s->pointerMove(from + (to - from) * (i / 8.0));
    s->pointerUp(to);
    QCoreApplication::processEvents();
}

void EditorTest::FunPressRelease(QPointF p) { GuiTest::tapAt(p); }

QPointF EditorTest::FunRowPoint(const Face_A_AddAnswer *e, int row, double x)
{
    Clip *content = e->FunContent();
    Clip *layer = content ? content->part(QStringLiteral("mc_ShowBox")) : nullptr;
    // The rows above are summed, then half of this row is added: with heights 50, 50 and 80, row 2
    // starts at 100 and its middle is 140. Without the layer the result is the null point.
    double top = 0;
    for (int r = 0; r < row; ++r)
        top += e->arr_Row_Height.value(r);
    return layer ? layer->mapToScene(QPointF(x, top + e->arr_Row_Height.value(row) / 2)) : QPointF();
}

QPointF EditorTest::FunSlotPoint(const Face_A_AddAnswer *e, int row, int box)
{
    // Three units right of the slot's left edge, so the point is inside the slot and not on the
    // border with its neighbour.
    return FunRowPoint(e, row, e->arr_Row_SlotX.value(row).value(box) + 3);
}

QPointF EditorTest::FunRowEnd(const Face_A_AddAnswer *e, int row)
{
    const QList<double> x = e->arr_Row_SlotX.value(row);
    const QList<double> w = e->arr_Row_SlotWidth.value(row);
    // 40 units past the right edge of the last slot: a slot at 120 with width 50 gives 210. An
    // empty row has no slot to measure from and uses 60.
    return FunRowPoint(e, row, x.isEmpty() ? 60 : x.last() + w.last() + 40);
}

QString EditorTest::FunFormula(const QString &rows)
{
    QStringList items;
    const QStringList split = rows.split(QStringLiteral(" / "));
    // Each box becomes "row,name,quote,remark", with quote -1 when none is written: "s:3 /
    // s:7[2]{和}" gives "0,s:3,-1,|1,s:7,2,和". An empty row adds no item but still uses up its
    // number. Spaces separate boxes, so a remark must not contain one.
    for (int r = 0; r < split.size(); ++r)
        for (const QString &box : split.at(r).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString name = box, quote = QStringLiteral("-1"), remark;
            // The braces are cut first. The closing bracket is then the last character of the
            // name, which is what chopped(1) needs below, and a bracket inside a remark is not
            // taken for a quote.
            if (const int b = name.indexOf(QLatin1Char('{')); b >= 0) {
                remark = name.mid(b + 1).chopped(1);
                name = name.left(b);
            }
            if (const int b = name.indexOf(QLatin1Char('[')); b >= 0) {
                quote = name.mid(b + 1).chopped(1);
                name = name.left(b);
            }
            items << QString::number(r) + QLatin1Char(',') + name + QLatin1Char(',') + quote + QLatin1Char(',') +
                         remark;
        }
    return items.join(QLatin1Char('|'));
}

QString EditorTest::FunFilled(const Face_A_AddAnswer *e)
{
    QStringList r = FunRows(e);
    // Only the empty rows at the end go; one between filled rows stays, so the row numbers still
    // match the editor.
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r.join(QStringLiteral(" / "));
}

void EditorTest::FunStroke(const QList<QPointF> &points)
{
    Stage *s = Stage::instance();
    const auto scene = [](QPointF p) { return Basic_Parents::parents_Face->mapToScene(p); };
    // The list must hold at least one point. A single point gives a press and a release on the
    // same spot, without a move between them.
    s->pointerMove(scene(points.first()));
    s->pointerDown(scene(points.first()));
    for (int i = 1; i < points.size(); ++i)
        s->pointerMove(scene(points.at(i)));
    s->pointerUp(scene(points.last()));
    QCoreApplication::processEvents();
}

bool EditorTest::FunTurn(bool landscape)
{
    // Set before the turn, so that the new direction is already allowed when the stage reports it.
    Var_Basic::SetScreen_Type = 2;
    if (!Stage::instance()->simulateDeviceTurn(landscape ? 1 : 0))
        return false;
    // The event loop runs until the app has taken the new direction; false if it has not done so
    // before the wait times out.
    return QTest::qWaitFor([landscape] { return Var_Basic::Screen_Direction == (landscape ? 1 : 0); });
}
