// The answer editor's rows: the visual of every box and remark by kind, the placing of the
// rows, the row backgrounds with the row cursor, choosing and unchoosing a box in place,
// the one-row re-layout while a remark or unit is typed, and tearing it all down.
#include "Face/Analysis/Face_A_AddAnswer.h"

#include "Ass/Ass_AnswerDrew.h"
#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_FormulaBox.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"

#include <algorithm>

namespace {
// Turns the stored rows into clips and back again. FunShowRowBox first has FunAssBoxMovie make a
// box clip and a remark clip for every stored box and work out the row heights, then places the
// clips and ends with FunShowRowBack, which adds the backgrounds and the cursor. FunRemoveRowBox
// strips those clips and returns them to pools that FunTakeVisual draws from, so a change of
// structure runs as remove, edit the data, show. FunChooseBox and FunShowRow instead alter the
// clips already standing, found by row and box index.
QColor quoteColor(const QString &quote) { return QColor(static_cast<QRgb>(Ass_AnswerText::FunQuoteColor(quote))); }

// Boxes and row backgrounds live in separate layers of the content clip. FunShowRowBack adds its
// clips after the boxes, so a shared layer would mix the two in its child order.
const QString kBoxes = QStringLiteral("mc_ShowBox");
const QString kBacks = QStringLiteral("mc_ShowBack");
} // namespace

// --- box content and looks

QSizeF Face_A_AddAnswer::FunBoxContent(Clip *box, const QString &name, int row, int j, bool fillUnit)
{
    // The result is the size the caller hands to FunSizeBox. Numbers, symbols and units report a
    // width and share the height h, while a text reports both and is held to limit: a mask width
    // of 676 leaves 600. The fillUnit flag matters to units alone.
    const QString kind = FunBoxKind(name);
    const QString value = Ass_AnswerText::FunBoxValue(name);
    const double h = Ass_FormulaBox::FunDrawnHeight();
    const double limit = num_Row_MaskWidth - 76;
    if (kind == QLatin1String("s"))
        return {Ass_FormulaBox::FunShowNumber(box, value), h};
    if (kind == QLatin1String("f"))
        return {Ass_FormulaBox::FunShowSymbol(box, Basic_Value::FunInt(value)), h};
    if (kind == QLatin1String("u"))
        return {Ass_FormulaBox::FunShowUnit(box, value, fillUnit), h};
    if (kind == QLatin1String("e"))
        return Ass_FormulaBox::FunShowExplain(box, value, limit);
    Ass_FormulaBox::FunHideContent(box);
    // Pictures and drawings keep the size their holder gives them.
    Q_UNUSED(row);
    Q_UNUSED(j);
    Clip *back = box->part(QStringLiteral("mc_Back"));
    return back ? QSizeF(back->width(), back->height()) : QSizeF(100, 40);
}

// Sets colours, frame and outline, never size or position. Tints, opacity and text colours are
// reset before anything else, because the same clip moves between chosen and plain and also comes
// back from the pool with its last look.
void Face_A_AddAnswer::FunBoxLook(int row, int j, bool chosen)
{
    Clip *box = arr_Row_BoxMovie.value(row).value(j);
    Clip *remark = arr_Row_BoxRemarksMovie.value(row).value(j);
    if (!box)
        return;
    const QString name = FunNameAt(row, j);
    const QString quote = FunQuoteAt(row, j);
    const QString kind = FunBoxKind(name);
    const bool linked = Ass_AnswerText::FunIsLinked(quote);
    const bool picture = kind == QLatin1String("p") || kind == QLatin1String("d");
    Clip *back = box->part(QStringLiteral("mc_Back"));
    Clip *line = box->part(QStringLiteral("mc_Box"));
    box->gotoFrame(chosen ? 1 : 2);
    if (back) {
        back->clearTint();
        back->setOpacity(1);
    }
    if (line)
        line->clearTint();
    Ass_FormulaBox::FunTextColor(box, QColor());
    Ass_FormulaBox::FunRemarkColor(remark, QColor());
    if (chosen) {
        if (line)
            line->setVisible(picture); // a picture or drawing shows its outline instead of its fill
        if (back && picture)
            back->setOpacity(0);
        // A linked box reverses its colours when chosen: the quote colour fills the back and the
        // text turns white. The remark stands outside that fill, so it takes the quote colour
        // itself.
        if (linked) {
            if (back)
                back->setTint(quoteColor(quote));
            Ass_FormulaBox::FunTextColor(box, Qt::white);
            Ass_FormulaBox::FunRemarkColor(remark, quoteColor(quote));
        }
    } else {
        // Unchosen, each linked box has its text in the quote colour, but the outline is kept for
        // those that FunIsResult confirms. This tells a linked result from a linked number that is
        // merely used.
        const bool linkedResult = linked && FunIsResult(row, j);
        if (line) {
            line->setVisible(linkedResult);
            if (linkedResult)
                line->setLineTint(quoteColor(quote));
        }
        if (linked) {
            Ass_FormulaBox::FunTextColor(box, quoteColor(quote));
            Ass_FormulaBox::FunRemarkColor(remark, quoteColor(quote));
        }
    }
}

// Builds the clips and measures the rows without placing anything. The lists of clips are simply
// cleared here, so FunRemoveRowBox must have run before: it finds the old clips through these very
// lists, and clips dropped from them would stay on display and never reach the pool.
void Face_A_AddAnswer::FunAssBoxMovie()
{
    int_Now_RemarksType = int_Now_QuoteType = int_Now_DeleteType = 1;
    Clip *content = FunContent();
    Clip *layer = content ? content->part(kBoxes) : nullptr;
    const double limit = num_Row_MaskWidth - 76;
    arr_Row_Height.clear();
    arr_Row_BoxType.clear();
    arr_Row_BoxMovie.clear();
    arr_Row_BoxRemarksMovie.clear();
    // Both lists are indexed by slot, the number stored in a "p:" or "d:" box name, and not by
    // row. An entry stays null when no box shows its slot or when the picture is null.
    arr_AnswerPicture_Movie = QList<Clip *>(int_AnswerPicture_Num, nullptr);
    arr_AnswerDraw_Movie = QList<Ass_AnswerDrew *>(int_AnswerDraw_Num, nullptr);
    for (int r = 0; r < int_Row_Num; ++r) {
        // 70 is the least height of a row. A remark raises it to at least 100, and pictures,
        // drawings and texts to their own height plus 20; the tallest demand in the row wins.
        double height = 70;
        bool equals = false;
        QList<int> types;
        QList<Clip *> boxes, remarks;
        for (int j = 0; j < arr_Row_BoxNum.at(r); ++j) {
            const QString name = arr_Row_BoxName.at(r).at(j);
            const QString kind = FunBoxKind(name);
            const bool chosen = r == int_Now_Row && j == int_Now_Box;
            Clip *box = FunTakeVisual(arr_Pool_Box, QStringLiteral("a_Formula_Box"));
            Clip *remark = FunTakeVisual(arr_Pool_Remarks, QStringLiteral("a_Formula_Remarks"));
            boxes << box;
            remarks << remark;
            // The remark: typed (shown even when empty) or, when it has a text, shown.
            const QString text = arr_Row_BoxRemarks.at(r).at(j);
            const bool typed = r == int_Now_Row && j == int_Now_Remarks;
            Ass_FormulaBox::FunShowRemark(remark, text, typed);
            // Fields are only shown: a tap goes to the box or remark under them.
            if (InputField *f = inputField(remark, QStringLiteral("txt_Name")))
                f->setTakesTaps(false);
            if (InputField *f = inputField(box, QStringLiteral("txt_UnitName")))
                f->setTakesTaps(false);
            if (!text.isEmpty() || typed)
                height = std::max(height, 100.0);
            QSizeF size;
            if (kind == QLatin1String("p")) {
                const int slot = Basic_Value::FunInt(Ass_AnswerText::FunBoxValue(name));
                const QImage picture =
                    slot >= 0 && slot < arr_AnswerPicture.size() ? arr_AnswerPicture.at(slot) : QImage();
                Ass_FormulaBox::FunHideContent(box);
                if (picture.isNull()) {
                    size = QSizeF(100, 40); // deleted, not downloaded, or past the list
                } else {
                    // Shrinks to fit both bounds and never enlarges. With limit 600, a picture of
                    // 1200 by 900 gets min(1, 0.5, 0.2) = 0.2 and is drawn 240 by 180; the box
                    // becomes 256 by 196 and the row 216 high. The null test above also keeps a
                    // zero width or height out of these divisions.
                    const double s = std::min({1.0, limit / picture.width(), 180.0 / picture.height()});
                    auto *holder = new Clip();
                    holder->addImage(picture, QPointF(0, 0), s);
                    holder->setPos(8, 8);
                    // The mark by which FunRemoveRowBox tells this added child from the box's own
                    // parts. Without it the picture would stay in the pooled box and turn up under
                    // the next content.
                    holder->setProperty("slotContent", true);
                    box->addChild(holder);
                    if (slot < arr_AnswerPicture_Movie.size())
                        arr_AnswerPicture_Movie[slot] = holder;
                    // The 16 is the margin of 8 on both sides that setPos(8, 8) begins.
                    size = QSizeF(picture.width() * s + 16, picture.height() * s + 16);
                }
                height = std::max(height, size.height() + 20);
            } else if (kind == QLatin1String("d")) {
                const int slot = Basic_Value::FunInt(Ass_AnswerText::FunBoxValue(name));
                Ass_FormulaBox::FunHideContent(box);
                auto *drew = new Ass_AnswerDrew();
                drew->FunShow(slot >= 0 && slot < arr_AnswerDraw.size() ? arr_AnswerDraw.at(slot) : QString());
                const double s = std::min({1.0, limit / drew->num_ShowWidth, 180.0 / drew->num_Show_Height});
                drew->setScaleXY(s, s);
                drew->setPos(8, 8);
                drew->setProperty("slotContent", true);
                box->addChild(drew);
                if (slot >= 0 && slot < arr_AnswerDraw_Movie.size())
                    arr_AnswerDraw_Movie[slot] = drew;
                // Unlike a picture, a drawing has a least box size, so a tiny or empty one can
                // still be seen and tapped: 40 by 20 would give 56 by 36 and is raised to 100 by
                // 50.
                size = QSizeF(std::max(100.0, drew->num_ShowWidth * s + 16),
                              std::max(50.0, drew->num_Show_Height * s + 16));
                height = std::max(height, size.height() + 20);
            } else {
                size = FunBoxContent(box, name, r, j, true);
                if (kind == QLatin1String("e"))
                    height = std::max(height, size.height() + 20);
            }
            Ass_FormulaBox::FunSizeBox(box, size.width(), size.height());
            // Type 1 marks a number that has an "=" somewhere before it in its row. The flag is
            // raised only after the type is stored, so the "=" itself gets 0: the row 3 + 4 = 7
            // gives 0, 0, 0, 0, 1.
            types << (kind == QLatin1String("s") && equals ? 1 : 0);
            if (name == QLatin1String("f:5"))
                equals = true;
            // Any chosen box can be deleted, but quoting and remarks are offered for numbers
            // alone. With no box chosen all three controls keep the 1 set at the top.
            if (chosen) {
                int_Now_DeleteType = 2;
                if (kind == QLatin1String("s"))
                    int_Now_QuoteType = int_Now_RemarksType = 2;
            }
        }
        if (r == int_Now_Row && int_Now_Remarks >= 0)
            height = std::max(height, 100.0);
        arr_Row_Height << height;
        arr_Row_BoxType << types;
        arr_Row_BoxMovie << boxes;
        arr_Row_BoxRemarksMovie << remarks;
    }
    // Looks last: they ask which boxes are results.
    for (int r = 0; r < int_Row_Num; ++r)
        for (int j = 0; j < arr_Row_BoxMovie.at(r).size(); ++j)
            FunBoxLook(r, j, r == int_Now_Row && j == int_Now_Box);
    Q_UNUSED(layer);
}

// --- placing the rows

void Face_A_AddAnswer::FunShowRowBox()
{
    if (!sprite_AddAnswer || int_HasShowProblem != 1)
        return;
    // A chosen box that a recalculation took away leaves no box chosen.
    if (int_Now_Row >= int_Row_Num)
        int_Now_Row = std::max(0, int_Row_Num - 2);
    if (int_Now_Box >= arr_Row_BoxNum.value(int_Now_Row))
        int_Now_Box = -1;
    if (int_Now_Remarks >= arr_Row_BoxNum.value(int_Now_Row))
        int_Now_Remarks = -1;
    FunAssBoxMovie();
    Clip *content = FunContent();
    Clip *layer = content ? content->part(kBoxes) : nullptr;
    if (!layer)
        return;
    num_Cursor_X = 30;
    bool cursorSet = false;
    // Cleared before the loop and set by FunAskField once it has a field. The keyboard reset after
    // the loop is therefore skipped when the rebuilt row still has a field to type in.
    boo_FieldAsked = false;
    double bottom = 0, widest = 0;
    arr_Row_SlotX.clear();
    arr_Row_SlotWidth.clear();
    for (int r = 0; r < int_Row_Num; ++r) {
        double x = 30;
        bottom += arr_Row_Height.at(r);
        QList<double> slotX, slotW;
        for (int j = 0; j < arr_Row_BoxMovie.at(r).size(); ++j) {
            Clip *box = arr_Row_BoxMovie.at(r).at(j);
            Clip *remark = arr_Row_BoxRemarksMovie.at(r).at(j);
            Clip *back = box->part(QStringLiteral("mc_Back"));
            const double bw = back ? back->width() : 40, bh = back ? back->height() : 50;
            const double rw = remark->isVisible() ? remark->part(QStringLiteral("mc_Back"))->width() : 20;
            // Box and remark share one slot as wide as the wider of them, each centred in it; a
            // hidden remark counts as 20. A box of 40 under a remark of 90 gets a slot of 90 and
            // stands 25 in from its left edge.
            const double slot = std::max(bw, rw);
            // Boxes hang from the bottom edge of the row, so mixed heights share a base line. For
            // rows of 70 and 100, bottom is 170 in the second; a box 50 high stands at 110 and its
            // remark at 80, which is why a row with a remark needs 100.
            const double by = bottom - bh - 10;
            box->setPos(x + (slot - bw) / 2, by);
            remark->setPos(x + (slot - rw) / 2, by - 30);
            box->setProperty("rownum", r);
            box->setProperty("boxnum", j);
            remark->setProperty("rownum", r);
            remark->setProperty("boxnum", j);
            layer->addChild(box);
            layer->addChild(remark);
            box->setChildrenTakePointer(false);
            // The handlers hold row and box index by value, so they fit only the present layout.
            // FunRemoveRowBox takes them off before a clip goes to the pool, and each rebuild sets
            // them anew.
            box->onPointer(Pointer::Down, Basic_Guard::FunWhile(
                                              this, [this, r, j](const PointerEvent &e) { BoxBtn(r, j, e.scenePos); }));
            remark->setChildrenTakePointer(false);
            remark->onClick(Basic_Guard::FunWhile(this, [this, r, j] { RemarksBtn(r, j); }));
            slotX << x;
            slotW << slot;
            x += slot;
            if (r == int_Now_Row && j == int_Now_Box) {
                num_Cursor_X = x;
                cursorSet = true;
                const QString kind = FunBoxKind(arr_Row_BoxName.at(r).at(j));
                if (kind == QLatin1String("u"))
                    FunAskField(r, j);
                else if (kind == QLatin1String("e"))
                    FunShowEnterExplain();
            }
            if (r == int_Now_Row && j == int_Now_Remarks)
                FunAskField(r, -1 - j);
        }
        // The cursor stands right after the chosen box, or after the last box of the current row
        // when none is chosen; an empty row leaves it at the margin of 30.
        if (r == int_Now_Row && !cursorSet)
            num_Cursor_X = x;
        widest = std::max(widest, x);
        arr_Row_SlotX << slotX;
        arr_Row_SlotWidth << slotW;
    }
    num_Row_ShowWidth = std::max(num_Row_MaskWidth, widest + 30);
    if (!boo_FieldAsked)
        Basic_Keyboard::FunReset();
    FunShowRowBack();
}

// A unit field (box >= 0) or the remark field of box -1 - box asks for the soft keyboard.
void Face_A_AddAnswer::FunAskField(int row, int box)
{
    const bool remarkField = box < 0;
    // The sign of box carries the choice of field, and -1 - j keeps box 0 distinct from its
    // remark: the remark of box 0 comes as -1 and that of box 2 as -3, which decodes to 2 again.
    const int j = remarkField ? -1 - box : box;
    Clip *owner = remarkField ? arr_Row_BoxRemarksMovie.value(row).value(j) : arr_Row_BoxMovie.value(row).value(j);
    InputField *f = Ass_FormulaBox::FunMakeEditable(owner, QLatin1String(remarkField ? "txt_Name" : "txt_UnitName"));
    if (!f)
        return;
    boo_FieldAsked = true;
    // Undoes, for this one field, the setTakesTaps(false) given at the build. The callbacks follow
    // before raiseKeyboard, so that focus gained through it is already reported.
    f->setTakesTaps(true);
    f->setMaxLength(remarkField ? kMaxRemark : kMaxUnit);
    f->fun_FocusIn = Basic_Guard::FunWhile(this, [this] {
        boo_FieldTyping = true;
        if (keyboard_Lift)
            keyboard_Lift->FunFieldFocus();
    });
    if (remarkField) {
        f->fun_Changed = Basic_Guard::FunWhile(this, [this] { RemarksTextChange(); });
        f->fun_FocusOut = Basic_Guard::FunWhile(this, [this] { RemarksText(); });
    } else {
        f->fun_Changed = Basic_Guard::FunWhile(this, [this, row, j] { UnitNameTextChange(row, j); });
        f->fun_FocusOut = Basic_Guard::FunWhile(this, [this, row, j] { UnitNameText(row, j); });
    }
    f->raiseKeyboard(); // the caret stands after the text
}

void Face_A_AddAnswer::FunShowRowBack()
{
    // Relies on FunShowRowBox for the row heights, the total width and the cursor position.
    // arr_Row_BackMovie must be empty on entry, since backgrounds are appended and FunChooseBox
    // later looks them up by row number.
    Clip *content = FunContent();
    Clip *layer = content ? content->part(kBacks) : nullptr;
    if (!layer)
        return;
    double y = 0, currentBottom = 0;
    for (int r = 0; r < int_Row_Num; ++r) {
        const double h = arr_Row_Height.at(r);
        Clip *back = FunTakeVisual(arr_Pool_Back, QStringLiteral("a_Formula_Item"));
        back->setPos(0, y);
        y += h;
        if (r <= int_Now_Row)
            currentBottom += h;
        if (Clip *fill = back->part(QStringLiteral("mc_Back"))) {
            fill->setWidth(num_Row_ShowWidth);
            fill->setHeight(h);
        }
        if (Clip *rule = back->part(QStringLiteral("mc_Line"))) {
            rule->setWidth(num_Row_ShowWidth - 40);
            rule->setY(h - 1);
        }
        if (Clip *cursor = back->part(QStringLiteral("mc_Cursor"))) {
            cursor->setPos(num_Cursor_X + 5, h - 55);
            // The cursor shows in the current row only while neither a box nor a remark is chosen;
            // FunChooseBox keeps to the same rule for boxes when it switches the cursor in place.
            const bool blink = r == int_Now_Row && int_Now_Box < 0 && int_Now_Remarks < 0;
            cursor->setVisible(blink);
            cursor->gotoFrame(blink ? 2 : 1);
            if (blink)
                cursor->play();
        }
        back->setProperty("btnnum", r);
        back->setChildrenTakePointer(false);
        back->onPointer(Pointer::Down,
                        Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { ShowMoveStart(e.scenePos); }));
        back->onClick(Basic_Guard::FunWhile(this, [this, r] { BackBtn(r); }));
        layer->addChild(back);
        arr_Row_BackMovie << back;
    }
    FunShowControls();
    const double rowsY = FunRowsY();
    num_DetialShow_Height = std::max(num_DetialMask_Height, y + rowsY);
    if (Clip *pan = content->part(QStringLiteral("mc_Back")))
        pan->setHeight(num_DetialShow_Height);
    // The current row's bottom edge stays in sight (above the keyboard where it covers the
    // screen's bottom); the content is never moved down here.
    const double limit = 60 + num_DetialMask_Height - rowsY - currentBottom;
    // With a mask height of 600, rowsY 0 and the current row ending at 900, limit is -240: content
    // at 60 is pulled up to -240, while content already at -400 stays.
    if (content->y() > limit)
        content->setY(limit);
}

// The three type fields serve directly as frame numbers: 1 when the control does not apply to the
// choice, 2 when it does. They must be set before this call.
void Face_A_AddAnswer::FunShowControls()
{
    if (!sprite_AddAnswer)
        return;
    const struct {
        const char *path;
        int frame;
        const char *label;
    } controls[] = {{"mc_Control.mc_Quote", int_Now_QuoteType, "引用"},
                    {"mc_Control.mc_Delete", int_Now_DeleteType, "删除"},
                    {"mc_Control.mc_Remarks", int_Now_RemarksType, "备注"}};
    for (const auto &c : controls)
        if (Clip *clip = sprite_AddAnswer->part(QLatin1String(c.path))) {
            clip->gotoFrame(c.frame);
            Basic_Text::FunShow(clip->field(QStringLiteral("txt_Name")), QString::fromUtf8(c.label));
        }
}

// --- tearing down

Clip *Face_A_AddAnswer::FunTakeVisual(QList<Clip *> &pool, const QString &clipName)
{
    // A new clip is made only when the pool is empty. Just opacity, visibility and stacking are
    // restored here; tints, sizes, texts and handlers are the business of whoever takes the clip.
    if (pool.isEmpty())
        return ClipLibrary::create(clipName);
    Clip *c = pool.takeLast();
    c->setOpacity(1);
    c->setVisible(true);
    c->setZValue(0);
    return c;
}

// Walks the clips that were built, not the stored rows, so it stays right even if the row data has
// changed since. Clips are not deleted: they pass to the pools, and the lists are cleared so that
// none is held in both places.
void Face_A_AddAnswer::FunRemoveRowBox()
{
    for (int r = 0; r < arr_Row_BoxMovie.size(); ++r)
        for (int j = 0; j < arr_Row_BoxMovie.at(r).size(); ++j) {
            Clip *box = arr_Row_BoxMovie.at(r).at(j);
            Clip *remark = arr_Row_BoxRemarksMovie.value(r).value(j);
            // A field being typed goes quiet first: its going reports nothing half-way.
            for (InputField *f :
                 {inputField(box, QStringLiteral("txt_UnitName")), inputField(remark, QStringLiteral("txt_Name"))})
                if (f) {
                    // Must come before dropFocus: fun_FocusOut leads to RemarksText or
                    // UnitNameText, which would otherwise run in the middle of the teardown.
                    f->clearCallbacks();
                    f->dropFocus();
                    f->setTakesTaps(false);
                }
            // Pictures and drawings are built again from their slots.
            for (Clip *content : box->childClips())
                if (content->property("slotContent").toBool()) {
                    if (auto *d = qobject_cast<Ass_AnswerDrew *>(content))
                        d->FunRemove();
                    // Detaching empties the box at once for its next use, while deleteLater leaves
                    // the object alive until control is back in the event loop.
                    content->detach();
                    content->deleteLater();
                }
            for (Clip *c : {box, remark})
                if (c) {
                    c->offAllPointers();
                    c->detach();
                }
            arr_Pool_Box << box;
            if (remark)
                arr_Pool_Remarks << remark;
        }
    arr_Row_BoxMovie.clear();
    arr_Row_BoxRemarksMovie.clear();
    arr_AnswerPicture_Movie.clear();
    arr_AnswerDraw_Movie.clear();
    FunRemoveRowBack();
}

void Face_A_AddAnswer::FunRemoveRowBack()
{
    for (Clip *back : std::as_const(arr_Row_BackMovie)) {
        back->offAllPointers();
        if (Clip *cursor = back->part(QStringLiteral("mc_Cursor")))
            cursor->stop();
        back->detach();
        arr_Pool_Back << back;
    }
    arr_Row_BackMovie.clear();
}

// --- choosing in place

void Face_A_AddAnswer::FunChooseBox(int row, int box)
{
    // The old box is released before the new one is marked. When both are in the same row, the
    // cursor is thus shown here and hidden again further down; the other order would leave it
    // blinking beside a chosen box.
    if (int_Now_Box >= 0) {
        // Unchoosing: the plain look, the row cursor of that row blinking again.
        const int oldRow = int_Now_Row, oldBox = int_Now_Box;
        if (Clip *b = arr_Row_BoxMovie.value(oldRow).value(oldBox)) {
            FunBoxContent(b, FunNameAt(oldRow, oldBox), oldRow, oldBox, true);
            FunBoxLook(oldRow, oldBox, false);
        }
        if (Clip *back = arr_Row_BackMovie.value(oldRow))
            if (Clip *cursor = back->part(QStringLiteral("mc_Cursor"))) {
                cursor->setVisible(true);
                cursor->gotoFrame(2);
                cursor->play();
            }
    }
    int_Now_Row = row;
    int_Now_Box = box;
    if (box < 0) {
        int_Now_QuoteType = int_Now_DeleteType = int_Now_RemarksType = 1;
        FunShowControls();
        return;
    }
    const QString name = FunNameAt(row, box);
    const QString kind = FunBoxKind(name);
    int_Now_DeleteType = 2;
    int_Now_QuoteType = int_Now_RemarksType = kind == QLatin1String("s") ? 2 : 1;
    if (Clip *b = arr_Row_BoxMovie.value(row).value(box)) {
        const QSizeF size = FunBoxContent(b, name, row, box, true);
        // Pictures and drawings are left out because FunBoxContent merely reads their present size
        // back from the box.
        if (kind != QLatin1String("p") && kind != QLatin1String("d"))
            Ass_FormulaBox::FunSizeBox(b, size.width(), size.height());
        FunBoxLook(row, box, true);
    }
    if (kind == QLatin1String("u"))
        FunAskField(row, box);
    else if (kind == QLatin1String("e"))
        FunShowEnterExplain();
    if (Clip *back = arr_Row_BackMovie.value(row))
        if (Clip *cursor = back->part(QStringLiteral("mc_Cursor"))) {
            cursor->stop();
            cursor->gotoFrame(1);
            cursor->setVisible(false);
        }
    FunShowControls();
    // 0 leaves the number open, so FunKeyboardNumber adds to it: choosing 12 and pressing 5 gives
    // 125. A result counts as closed, so the same key leaves it alone and starts a new number in
    // the first empty row below.
    int_Box_Over = kind == QLatin1String("s") && !FunIsResult(row, box) ? 0 : 1;
}

// --- one row while a remark or unit is typed

void Face_A_AddAnswer::FunShowRow(int row, int editedBox)
{
    // Recomputes only the horizontal places, with the same slot rule as FunShowRowBox; heights and
    // other rows stay. The clips are kept because a full rebuild goes through FunRemoveRowBox,
    // which takes the focus from the field being typed in.
    if (row < 0 || row >= arr_Row_BoxMovie.size())
        return;
    double x = 30;
    QList<double> slotX, slotW;
    for (int j = 0; j < arr_Row_BoxMovie.at(row).size(); ++j) {
        Clip *box = arr_Row_BoxMovie.at(row).at(j);
        Clip *remark = arr_Row_BoxRemarksMovie.at(row).at(j);
        const QString name = FunNameAt(row, j);
        const QString kind = FunBoxKind(name);
        Clip *back = box->part(QStringLiteral("mc_Back"));
        double bw = back ? back->width() : 40;
        const double bh = back ? back->height() : 50;
        // Numbers and units are drawn and measured afresh, as their text may have changed; other
        // kinds keep the width of their back. The fill flag is false only for the edited unit,
        // whose field is being typed in.
        if (kind == QLatin1String("s"))
            bw = Ass_FormulaBox::FunShowNumber(box, Ass_AnswerText::FunBoxValue(name));
        else if (kind == QLatin1String("u"))
            bw = Ass_FormulaBox::FunShowUnit(box, Ass_AnswerText::FunBoxValue(name), j != editedBox);
        if (kind == QLatin1String("s") || kind == QLatin1String("u"))
            Ass_FormulaBox::FunSizeBox(box, bw, bh);
        const QString text = arr_Row_BoxRemarks.at(row).at(j);
        const bool typed = (j == editedBox && int_Now_Remarks == j && row == int_Now_Row) ||
                           (row == int_Now_Row && j == int_Now_Remarks);
        // A copy whose remark was hidden shows it at the rebuild that ends the typing.
        if (typed || (remark->isVisible() && !text.isEmpty()))
            Ass_FormulaBox::FunShowRemark(remark, text, typed, !(typed && j == editedBox));
        const double rw = remark->isVisible() ? remark->part(QStringLiteral("mc_Back"))->width() : 20;
        const double slot = std::max(bw, rw);
        box->setX(x + (slot - bw) / 2);
        remark->setX(x + (slot - rw) / 2);
        slotX << x;
        slotW << slot;
        x += slot;
    }
    // The stored slots must follow the boxes just moved, or they would still describe the layout
    // from before the typing.
    if (row < arr_Row_SlotX.size()) {
        arr_Row_SlotX[row] = slotX;
        arr_Row_SlotWidth[row] = slotW;
    }
}
