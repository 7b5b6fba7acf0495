// The answer editor by hand: pressing and dragging a box and where it lands (with the linked
// copy a result gives), the operation popup and the control bar (remark, quote, delete),
// taps on a row and on a remark, remarks and units typed in place with the keyboard lift,
// the text entry panel and the row operations the keys use.
#include "Face/Analysis/Face_A_AddAnswer.h"

#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_FormulaBox.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/Timer.h"
#include "Var/Var_Basic.h"

#include <algorithm>

namespace {
// Quote value of a box that belongs to no link. New text boxes start with it, and a result gets it
// back when a drag ends without a linked copy.
const QString kNone = QStringLiteral("-1");
} // namespace

// --- pressing a box

void Face_A_AddAnswer::BoxBtn(int row, int box, QPointF scenePos)
{
    Stage *stage = Stage::instance();
    Clip *content = FunContent();
    Clip *layer = content ? content->part(QStringLiteral("mc_ShowBox")) : nullptr;
    Clip *clip = arr_Row_BoxMovie.value(row).value(box);
    // A second press during a drag is ignored, because the int_NowMove_ and int_MoveTo_ fields
    // describe a single drag. The clip lookups use value(), so a row or box out of range gives a
    // null clip and also ends here.
    if (!stage || !layer || !clip || boo_Dragging)
        return;
    const QString name = FunNameAt(row, box);
    const QString kind = FunBoxKind(name);
    if (kind == QLatin1String("s"))
        FunShowOperation(row, box);
    else if (kind == QLatin1String("f") || kind == QLatin1String("p") || kind == QLatin1String("d"))
        FunChooseBox(row, box);
    // A unit or text box is chosen by a tap: its drop into its own slot (FunShowMoveOver1).

    // The drag starts at once; a drop into the box's own slot is the tap.
    int_NowMove_Row = int_MoveTo_Row = row;
    // The target starts equal to the source, so a release with no pointer move in between reaches
    // BoxMoveOver as a drop into the own slot.
    int_NowMove_Box = int_MoveTo_Box = box;
    str_NowMove_BoxType = kind;
    Clip *remark = arr_Row_BoxRemarksMovie.value(row).value(box);
    // The left edge of box and remark taken together, since a wide remark starts further left than
    // its box. BoxMoveOn puts the cursor here when the target is the slot right after the box's
    // old place.
    num_Show_StartMove_X = std::min(clip->x(), remark ? remark->x() : clip->x());
    num_Show_StartMove_Y = clip->y();
    pos_PressScene = scenePos;
    if (FunIsResult(row, box)) {
        // A result is not moved: a linked copy of it is dragged out.
        int_Move_Type = 1;
        // The id is only borrowed here and int_Now_Quote is not advanced. With the counter at 3,
        // an unlinked result gets "3". A tap puts "-1" back and the counter stays 3; a drop in
        // another row leaves "3" on both boxes and moves the counter to 4. FunShowMoveOver2 makes
        // that decision.
        if (!Ass_AnswerText::FunIsLinked(arr_Row_BoxQuote.at(row).at(box)))
            arr_Row_BoxQuote[row][box] = QString::number(int_Now_Quote); // given back unless the copy is kept
        const QString quote = arr_Row_BoxQuote.at(row).at(box);
        const QColor color(static_cast<QRgb>(Ass_AnswerText::FunQuoteColor(quote)));
        movie_MoveQuoteBox = ClipLibrary::create(QStringLiteral("a_Formula_Box"));
        movie_MoveQuoteBox->gotoFrame(1);
        const QString value = Ass_AnswerText::FunBoxValue(name);
        Ass_FormulaBox::FunShowNumber(movie_MoveQuoteBox, value);
        // Text width at size 25 plus 10 units of room, so the copy's back fits its digits.
        const double w = Basic_Text::FunAssTextWidth(value, 25) + 2 + 8;
        Ass_FormulaBox::FunSizeBox(movie_MoveQuoteBox, w, Ass_FormulaBox::FunDrawnHeight());
        movie_MoveQuoteBox->setPartVisible(QStringLiteral("mc_Box"), false);
        if (Clip *back = movie_MoveQuoteBox->part(QStringLiteral("mc_Back")))
            back->setTint(color);
        Ass_FormulaBox::FunTextColor(movie_MoveQuoteBox, Qt::white);
        movie_MoveQuoteRemarks = ClipLibrary::create(QStringLiteral("a_Formula_Remarks"));
        Ass_FormulaBox::FunShowRemark(movie_MoveQuoteRemarks, arr_Row_BoxRemarks.at(row).at(box));
        Ass_FormulaBox::FunRemarkColor(movie_MoveQuoteRemarks, color);
        movie_MoveQuoteBox->setPos(clip->pos());
        movie_MoveQuoteRemarks->setPos(remark ? remark->pos() : clip->pos() - QPointF(0, 30));
        movie_MoveQuoteBox->setOpacity(0.8);
        movie_MoveQuoteRemarks->setOpacity(0.8);
        // The copy travels under the pointer, so neither of its clips may take pointer events
        // itself.
        movie_MoveQuoteBox->setTakesPointer(false);
        movie_MoveQuoteRemarks->setTakesPointer(false);
        layer->addChild(movie_MoveQuoteRemarks);
        layer->addChild(movie_MoveQuoteBox);
        // While the copy is out, the row is current with no box chosen. A drop back into the own
        // slot chooses the result again in FunShowMoveOver2.
        FunChooseBox(row, -1);
    } else {
        int_Move_Type = 0;
        clip->setOpacity(0.8);
        layer->raiseChild(clip);
        if (remark)
            layer->raiseChild(remark);
    }
    boo_Dragging = true;
    Clip *dragged = int_Move_Type == 1 ? movie_MoveQuoteBox : clip;
    pos_DragStart = dragged->pos();
    // Hooks left from an earlier press go first, so two sets never run for one drag. Move and
    // release are watched on the stage rather than on the box, so the drag goes on when the
    // pointer leaves it.
    stage->offPointer(int_MoveHook);
    stage->offPointer(int_UpHook);
    int_MoveHook = stage->onPointerMove(Basic_Guard::FunWhile(this, [this](QPointF p) { BoxMoveOn(p); }));
    int_UpHook = stage->onPointerUp(Basic_Guard::FunWhile(this, [this](QPointF) { BoxMoveOver(); }));
}

void Face_A_AddAnswer::BoxMoveOn(QPointF scenePos)
{
    if (!boo_Dragging)
        return;
    Clip *content = FunContent();
    Clip *layer = content ? content->part(QStringLiteral("mc_ShowBox")) : nullptr;
    Clip *dragged =
        int_Move_Type == 1 ? movie_MoveQuoteBox : arr_Row_BoxMovie.value(int_NowMove_Row).value(int_NowMove_Box);
    Clip *remark = int_Move_Type == 1 ? movie_MoveQuoteRemarks
                                      : arr_Row_BoxRemarksMovie.value(int_NowMove_Row).value(int_NowMove_Box);
    // A layer that was found also proves that content is not null, which the origin sums below
    // rely on.
    if (!layer || !dragged)
        return;
    Clip *back = dragged->part(QStringLiteral("mc_Back"));
    // 40 by 50 stands in for the size of a box without a back clip.
    const double w = back ? back->width() : 40, h = back ? back->height() : 50;
    // The pointer's way in the rows area's units, the box kept inside the screen: from the
    // content area's left edge over one screen width, from the top bar to the screen's bottom.
    const QPointF d = layer->mapFromScene(scenePos) - layer->mapFromScene(pos_PressScene);
    // Position of the rows layer seen from outside, subtracted to turn screen limits into layer
    // units. With a layer x of 20, a screen width of 1000 and a box 60 wide, x may run from -20 to
    // 920; the content's own x cancels out. Vertically the limits are fixed screen heights, so the
    // content's y stays in the sum. std::clamp needs its lower limit not above the upper one, so
    // the box has to fit the screen.
    const double originX = content->x() + layer->x(), originY = content->y() + layer->y();
    const double x = std::clamp(pos_DragStart.x() + d.x(), content->x() - originX,
                                content->x() + Var_Basic::Screen_ShowWidth - w - originX);
    const double y = std::clamp(pos_DragStart.y() + d.y(), 60 - originY, Var_Basic::Screen_ShowHeight - h - originY);
    dragged->setPos(x, y);
    // The remark is centred over the box, 26 units higher. With the box at x 100 and 60 wide, a
    // remark 40 wide goes to 110. A hidden remark counts as 20 wide.
    const double rw = remark && remark->isVisible() ? remark->part(QStringLiteral("mc_Back"))->width() : 20;
    if (remark)
        remark->setPos(x + w / 2 - rw / 2, y - 26);
    // A shift of 5 units or less counts as a shaky tap and leaves the popup open. The distance is
    // taken from the clamped position, not from the raw pointer.
    if (sprite_AddAnswer && sprite_AddAnswer->partVisible(QStringLiteral("mc_Operation")) &&
        (std::abs(x - pos_DragStart.x()) > 5 || std::abs(y - pos_DragStart.y()) > 5))
        sprite_AddAnswer->setPartVisible(QStringLiteral("mc_Operation"), false); // the watch stays armed
    // The previous move may have marked another row, so the cursors of all rows are cleared before
    // the one in the target row is started again.
    for (Clip *rowBack : std::as_const(arr_Row_BackMovie))
        if (Clip *cursor = rowBack->part(QStringLiteral("mc_Cursor"))) {
            cursor->stop();
            cursor->setVisible(false);
        }
    // Target row: the first whose bottom lies below the box's centre, else the last.
    const double cy = y + h / 2;
    // Example: row heights 80, 100 and 80 and a centre at 120. The bottoms run 80, 180, so row 1
    // is the target. A centre above the rows gives row 0, and one below 260 keeps the preset last
    // row.
    int target = int_Row_Num - 1;
    double bottom = 0;
    for (int r = 0; r < int_Row_Num; ++r) {
        bottom += arr_Row_Height.value(r);
        if (bottom > cy) {
            target = r;
            break;
        }
    }
    // Target index: a standalone kind always 0; else the first slot whose right edge passes
    // the box's centre, or after the row's last box.
    int index = 0;
    // The colon is added because FunStandalone is given stored names elsewhere, and those have the
    // form kind, colon, value.
    if (!FunStandalone(str_NowMove_BoxType + QLatin1Char(':'))) {
        const double cx = x + w / 2;
        double edge = 30;
        // The index is the slot to insert in front of, counted with the dragged box still in its
        // row. Slots start at x 30: with widths 60 and 50 the right edges are 90 and 140, so a
        // centre at 85 gives 0, at 100 gives 1 and at 150 gives 2, behind the last box.
        index = arr_Row_BoxNum.value(target);
        const QList<double> widths = arr_Row_SlotWidth.value(target);
        for (int j = 0; j < widths.size(); ++j) {
            edge += widths.at(j);
            if (edge > cx) {
                index = j;
                break;
            }
        }
    }
    int_MoveTo_Row = target;
    int_MoveTo_Box = index;
    if (Clip *rowBack = arr_Row_BackMovie.value(target))
        if (Clip *cursor = rowBack->part(QStringLiteral("mc_Cursor"))) {
            // The cursor stands at the row's start for index 0 and otherwise at the right edge of
            // the slot before the target. The slot right after the dragged box is the exception:
            // dropping there changes nothing, so the mark shows where the box came from.
            double cx = 30;
            if (target == int_NowMove_Row && index == int_NowMove_Box + 1)
                cx = num_Show_StartMove_X;
            else if (index > 0)
                cx = arr_Row_SlotX.value(target).value(index - 1) + arr_Row_SlotWidth.value(target).value(index - 1);
            cursor->setX(cx + 5);
            cursor->setVisible(true);
            cursor->gotoFrame(2);
            cursor->play();
        }
}

void Face_A_AddAnswer::BoxMoveOver()
{
    // The hooks are dropped before the drag flag is tested, so a release without a running drag
    // still clears them.
    if (Stage *s = Stage::instance()) {
        s->offPointer(int_MoveHook);
        s->offPointer(int_UpHook);
    }
    int_MoveHook = int_UpHook = 0;
    if (!boo_Dragging)
        return;
    boo_Dragging = false;
    // Name, quote and remark are copied out before either drop routine runs, because those
    // routines insert and delete boxes and the source indexes may then point elsewhere.
    str_NowMove_BoxName = FunNameAt(int_NowMove_Row, int_NowMove_Box);
    int_NowMove_BoxQuote = FunQuoteAt(int_NowMove_Row, int_NowMove_Box);
    str_NowMove_BoxRemarks = arr_Row_BoxRemarks.value(int_NowMove_Row).value(int_NowMove_Box);
    if (int_Move_Type == 0) {
        FunShowMoveOver1();
    } else {
        FunRemoveMoveQuote();
        FunShowMoveOver2();
    }
}

void Face_A_AddAnswer::FunRemoveMoveQuote()
{
    // Each member is set to null before its clip is let go, so it never points at a clip waiting
    // for deletion and a second call does nothing. deleteLater leaves the deletion to the event
    // loop, after the current pointer handler has returned.
    for (Clip **c : {&movie_MoveQuoteBox, &movie_MoveQuoteRemarks})
        if (Clip *clip = std::exchange(*c, nullptr)) {
            clip->detach();
            clip->deleteLater();
        }
}

// After a drop: the chosen box, and the number open only for a number that is no result.
void Face_A_AddAnswer::FunAfterDrop(int row, int box, bool unitDrop)
{
    if (unitDrop) {
        // A moved unit is not typed: the focus goes to the focus holder, the lift away.
        FunDropFocus();
        FunChooseBox(row, -1);
        int_Box_Over = 1;
        Basic_Keyboard::FunReset();
        return;
    }
    // Callers pass the place where the box should have landed, and it is checked against the lists
    // as they are now.
    if (row >= int_Row_Num || box < 0 || box >= arr_Row_BoxNum.value(row)) {
        FunChooseBox(int_Now_Row, -1); // a recalculation took the moved box away
        int_Box_Over = 1;
        return;
    }
    FunChooseBox(row, box);
}

void Face_A_AddAnswer::FunDropFocus()
{
    for (const QList<Clip *> &row : std::as_const(arr_Row_BoxMovie))
        for (Clip *box : row)
            if (InputField *f = inputField(box, QStringLiteral("txt_UnitName")); f && f->hasInputFocus()) {
                // Callbacks are cleared before the focus goes. Otherwise losing the focus could
                // run UnitNameText, which deletes an empty unit, in the middle of the drop.
                f->clearCallbacks();
                f->dropFocus();
            }
    boo_FieldTyping = false;
    Platform::SoftKeyboard::hide();
}

void Face_A_AddAnswer::FunShowMoveOver1()
{
    const int sr = int_NowMove_Row, sj = int_NowMove_Box;
    const int tr = int_MoveTo_Row, ti = int_MoveTo_Box;
    const QString kind = str_NowMove_BoxType;
    const QString name = str_NowMove_BoxName, quote = int_NowMove_BoxQuote, remark = str_NowMove_BoxRemarks;
    const bool unit = kind == QLatin1String("u");
    // The target index counts the box itself, so the slot before it (sj) and the one after it (sj
    // + 1) both mean that it has not moved.
    if (tr == sr && (ti == sj || ti == sj + 1)) {
        // Its own slot (a tap): it stays and is the chosen box again.
        FunRemoveRowBox();
        // The current row, box and state are changed between FunRemoveRowBox, which takes the
        // shown row down, and FunShowRowBox, which builds it from the new values. The other
        // routines here that set these fields directly keep the same order.
        int_Now_Row = sr;
        int_Now_Box = sj;
        // Only a number that is not a result gets 0 and stays open; a result and the other kinds
        // get 1.
        int_Box_Over = kind == QLatin1String("s") && !FunIsResult(sr, sj) ? 0 : 1;
        FunShowRowBox();
        return;
    }
    if (tr == sr) {
        // The copy goes in before the original is deleted, so one of the two indexes shifts. To
        // the right, from 1 to slot 3: the original is still at 1, and once it is gone the copy
        // sits at 2. To the left, from 3 to slot 1: the original has been pushed to 4 and the copy
        // stays at 1.
        FunAddBox(tr, ti, name, quote, remark);
        FunDeleteBox(1, sr, ti > sj ? sj : sj + 1);
        FunAfterDrop(tr, ti > sj ? ti - 1 : ti, unit);
        return;
    }
    const bool standalone = FunStandalone(name);
    if (standalone) {
        // Two rows trade places.
        FunRemoveRowBox();
        // Count, names, quotes and remarks are parallel lists with one entry per row, so all four
        // must be swapped together.
        arr_Row_BoxNum.swapItemsAt(sr, tr);
        arr_Row_BoxName.swapItemsAt(sr, tr);
        arr_Row_BoxQuote.swapItemsAt(sr, tr);
        arr_Row_BoxRemarks.swapItemsAt(sr, tr);
        int_Now_Row = tr;
        // A text box ends up not chosen after the trade; the other standalone kinds are chosen at
        // index 0.
        int_Now_Box = kind == QLatin1String("e") ? -1 : 0;
        int_Box_Over = 1;
        // A box that lands in the last row gets another row added below it.
        if (int_Now_Row == int_Row_Num - 1)
            Data_Answer::FunAddRow();
        FunShowRowBox();
        return;
    }
    if (arr_Row_BoxNum.value(tr) == 1 && FunStandalone(FunNameAt(tr, 0))) {
        // Alone into a new row right above the text, picture or drawing.
        FunRemoveRowBox();
        // The box is taken out while sr is still its row number, before the new row can shift it.
        FunTakeBox(sr, sj);
        FunInsertRow(tr);
        // The new row pushes everything from tr on down by one. With tr at 2, a source row 4
        // becomes 5 and a source row 1 stays 1. The two cannot be equal here, since drops within
        // one row have returned above.
        const int oldRow = sr > tr ? sr + 1 : sr;
        FunInsertBox(tr, 0, name, quote, remark);
        int_Now_Row = tr;
        int_Now_Box = 0;
        // The box has left its old row, so a calculation there may no longer hold. The marks are
        // reset to one zero per row, counted after the insertion, before the recalculation starts
        // from that row.
        if (int_AutomaticCalculation == 1 && FunJugeEqualLeft(oldRow, sj - 1)) {
            arr_Row_Calculation = QList<int>(int_Row_Num, 0);
            FunStartAutomaticCalculation(oldRow);
        }
        FunEnsureRowAfter();
        int_Box_Over = 1;
        FunShowRowBox();
        // Needed although the box was chosen just above: a unit must give up its choice and focus,
        // and the recalculation may have removed the box.
        FunAfterDrop(tr, 0, unit);
        return;
    }
    // Source and target rows differ, so adding to one does not shift the box index in the other
    // and sj can be used unchanged.
    FunAddBox(tr, ti, name, quote, remark);
    FunDeleteBox(0, sr, sj);
    FunAfterDrop(tr, ti, unit);
}

void Face_A_AddAnswer::FunShowMoveOver2()
{
    const int rr = int_NowMove_Row, rj = int_NowMove_Box;
    const int tr = int_MoveTo_Row, ti = int_MoveTo_Box;
    const QString name = str_NowMove_BoxName, quote = int_NowMove_BoxQuote, remark = str_NowMove_BoxRemarks;
    // True while the result carries the id lent by BoxBtn. A result that was linked before the
    // press has an older id, which must be neither taken back nor counted again.
    const bool provisional = Ass_AnswerText::FunQuoteValue(quote) == int_Now_Quote;
    if (tr == rr && ti != rj && ti != rj + 1) {
        // Moved within its own row: no longer a linked copy's source.
        FunDeleteBox(0, rr, rj);
        FunAddBox(rr, ti > rj ? ti - 1 : ti, name, kNone, remark);
        return;
    }
    if (tr == rr) {
        // A tap: the provisional id goes back and the result is chosen again.
        FunRemoveRowBox();
        if (provisional)
            arr_Row_BoxQuote[rr][rj] = kNone;
        int_Now_Row = rr;
        int_Now_Box = rj;
        int_Box_Over = 1;
        FunShowRowBox();
        return;
    }
    // The copy lands in another row and is kept. Source and copy now share the id, so the counter
    // moves on and the next link gets its own.
    if (provisional)
        ++int_Now_Quote;
    if (arr_Row_BoxNum.value(tr) == 1 && FunStandalone(FunNameAt(tr, 0))) {
        FunRemoveRowBox();
        // The text, picture or drawing keeps its row to itself, so the copy gets a new row above
        // it. The source row may shift by this, but nothing in it is changed afterwards and its
        // index needs no correction.
        FunInsertRow(tr);
        FunInsertBox(tr, 0, name, quote, remark);
        int_Now_Row = tr;
        int_Now_Box = 0;
        int_Box_Over = 1;
        FunEnsureRowAfter();
        FunShowRowBox();
        return;
    }
    FunAddBox(tr, ti, name, quote, remark);
    // After the insertion the chosen index may lie beyond the end of the current row. The choice
    // is then cleared, so that no later step reads a box that is not there.
    if (int_Now_Box >= arr_Row_BoxNum.value(int_Now_Row)) {
        FunRemoveRowBox();
        int_Now_Box = -1;
        int_Box_Over = 1;
        FunShowRowBox();
    }
}

// --- the operation popup

void Face_A_AddAnswer::FunShowOperation(int row, int box)
{
    if (!sprite_AddAnswer)
        return;
    // Choosing is skipped for the box that is already current, so its state is left as it is.
    if (row != int_Now_Row || box != int_Now_Box)
        FunChooseBox(row, box);
    Clip *popup = sprite_AddAnswer->part(QStringLiteral("mc_Operation"));
    Clip *clip = arr_Row_BoxMovie.value(row).value(box);
    Clip *content = FunContent();
    if (!popup || !clip || !content)
        return;
    Clip *back = clip->part(QStringLiteral("mc_Back"));
    const double w = back ? back->width() : 40;
    const double centre = content->x() + FunRowsX() + clip->x() + w / 2;
    const double anchor = content->y() + FunRowsY() + clip->y() - 5;
    const double screen = Var_Basic::Screen_ShowWidth;
    // The popup is treated as 200 wide with a margin of 20 to both screen edges, and the arrow
    // moves inside it to keep pointing at the box's centre. On a screen 1000 wide, a centre at 500
    // gives x 400 and arrow 100, a centre at 60 gives x 20 and arrow 40, and a centre at 950 gives
    // x 780 and arrow 170.
    double x = centre - 100, arrow = 100;
    if (centre - 100 < 20) {
        x = 20;
        arrow = centre - 20;
    } else if (centre + 100 > screen - 20) {
        x = screen - 220;
        arrow = centre - (screen - 220);
    }
    popup->setPos(x, anchor);
    if (Clip *a = popup->part(QStringLiteral("mc_Arrow")))
        a->setX(arrow);
    // No operation is picked yet. If the popup closes with this value, FunRemoveOperation carries
    // nothing out.
    int_Now_Operation = -1;
    popup->setVisible(true);
    sprite_AddAnswer->raiseChild(popup);
    timer_Operation->fun_Done = Basic_Guard::FunWhile(this, [this] {
        if (!sprite_AddAnswer)
            return;
        // Shown again (a drag may have hidden it) and the watch for the next press armed;
        // the delay keeps the press that opened it from closing it.
        sprite_AddAnswer->setPartVisible(QStringLiteral("mc_Operation"), true);
        // A zero hook means that no watch is armed. The test keeps a second showing from adding
        // another one, whose id would overwrite the first.
        if (Stage *s = Stage::instance(); s && !int_DownHook)
            int_DownHook = s->onPointerDown(Basic_Guard::FunWhile(this, [this](QPointF) { FunRemoveOperation(); }));
    });
    timer_Operation->start(100);
}

void Face_A_AddAnswer::FunRemoveOperation()
{
    // The watch ends before the action runs, so each showing of the popup is closed by one press.
    if (Stage *s = Stage::instance())
        s->offPointer(int_DownHook);
    int_DownHook = 0;
    if (sprite_AddAnswer)
        sprite_AddAnswer->setPartVisible(QStringLiteral("mc_Operation"), false);
    // The picked operation is read and cleared in one step, so it cannot run again at the next
    // closing. 0 is remark, 1 is quote, 2 is delete, and -1 just closes the popup.
    const int action = std::exchange(int_Now_Operation, -1);
    if (action == 0)
        ControlRemarksBtn();
    else if (action == 1)
        ControlQuoteBtn();
    else if (action == 2)
        ControlDeleteBtn();
}

// --- remark, quote and delete

void Face_A_AddAnswer::ControlQuoteBtn()
{
    // Quoting needs both the quote and the remark control in state 2 and a chosen number box. The
    // index test comes first, so -1 never reaches the list accesses below.
    if (int_Now_QuoteType != 2 || int_Now_RemarksType != 2 || int_Now_Box < 0 ||
        FunBoxKind(FunNameAt(int_Now_Row, int_Now_Box)) != QLatin1String("s"))
        return;
    FunRemoveRowBox();
    QString &q = arr_Row_BoxQuote[int_Now_Row][int_Now_Box];
    // A number that is already linked keeps its id, and the new copy joins that group. Otherwise
    // both get the counter's present value.
    if (!Ass_AnswerText::FunIsLinked(q))
        q = QString::number(int_Now_Quote);
    // Name, quote and remark are copied before the insertion, because q refers into a list that
    // FunInsertBox changes.
    const QString name = arr_Row_BoxName.at(int_Now_Row).at(int_Now_Box);
    const QString quote = q;
    const QString remark = arr_Row_BoxRemarks.at(int_Now_Row).at(int_Now_Box);
    const int target = FunFirstEmptyRowBelow(int_Now_Row);
    FunInsertBox(target, 0, name, quote, remark);
    int_Now_Row = target;
    int_Now_Box = 0;
    int_Box_Over = 0;
    // The counter also moves on when an existing id was reused, so ids may skip numbers.
    ++int_Now_Quote;
    FunEnsureRowAfter();
    FunShowRowBox();
}

void Face_A_AddAnswer::ControlDeleteBtn()
{
    if (int_Now_DeleteType != 2 || int_Now_Box < 0)
        return;
    FunDeleteBox(0, int_Now_Row, int_Now_Box);
}

void Face_A_AddAnswer::ControlRemarksBtn()
{
    if (int_Now_RemarksType != 2 || int_Now_Box < 0 ||
        FunBoxKind(FunNameAt(int_Now_Row, int_Now_Box)) != QLatin1String("s"))
        return;
    FunRemoveRowBox();
    int_Box_Over = 1;
    // The remark is marked by its box's index in the current row; FunShowRowBox then builds the
    // row with this value set.
    int_Now_Remarks = int_Now_Box;
    FunShowRowBox();
}

// --- taps on a row and on a remark

void Face_A_AddAnswer::BackBtn(int row)
{
    // Ignored during a drag, since rebuilding the row would take away the clips being moved.
    if (boo_Dragging || row < 0 || row >= int_Row_Num)
        return;
    FunRemoveRowBox();
    int_Now_Box = -1;
    int_Now_Remarks = -1;
    int_Box_Over = 1;
    if (row != int_Now_Row) {
        int_Now_Row = row;
        // Tapping the last row adds another one, so the current row has a row below it.
        if (row == int_Row_Num - 1)
            Data_Answer::FunAddRow();
    }
    FunShowRowBox();
}

void Face_A_AddAnswer::RemarksBtn(int row, int box)
{
    // The row is checked before arr_Row_BoxNum.at(row) is read, because at() must not be given an
    // index out of range.
    if (boo_Dragging || row < 0 || row >= int_Row_Num || box < 0 || box >= arr_Row_BoxNum.at(row))
        return;
    FunRemoveRowBox();
    int_Now_Row = row;
    int_Now_Box = box;
    int_Box_Over = 1;
    int_Now_Remarks = box;
    FunEnsureRowAfter();
    FunShowRowBox();
}

// --- remarks and units typed in place

void Face_A_AddAnswer::RemarksTextChange()
{
    Clip *remark = arr_Row_BoxRemarksMovie.value(int_Now_Row).value(int_Now_Remarks);
    InputField *f = remark ? inputField(remark, QStringLiteral("txt_Name")) : nullptr;
    if (!f)
        return;
    // Separators typed into a free text would break the stored answer: they become their
    // full-width forms at once, the caret staying where it is.
    const QString text = Ass_AnswerText::FunFreeText(f->text());
    f->replaceText(text);
    // The text is stored at every change, so nothing is left to save when RemarksText ends the
    // typing.
    arr_Row_BoxRemarks[int_Now_Row][int_Now_Remarks] = text;
    FunShowRow(int_Now_Row, int_Now_Remarks);
    const QString q = arr_Row_BoxQuote.at(int_Now_Row).at(int_Now_Remarks);
    if (!Ass_AnswerText::FunIsLinked(q))
        return;
    // Boxes with the same quote id share one remark, so the new text is written to all of them,
    // whichever row they are in. A row is redrawn once, after all its boxes are updated. The row
    // being typed in passes the index of the open remark, the others pass -1.
    for (int r = 0; r < int_Row_Num; ++r) {
        bool any = false;
        for (int j = 0; j < arr_Row_BoxNum.at(r); ++j)
            if (Ass_AnswerText::FunIsLinked(arr_Row_BoxQuote.at(r).at(j)) &&
                Ass_AnswerText::FunQuoteValue(arr_Row_BoxQuote.at(r).at(j)) == Ass_AnswerText::FunQuoteValue(q)) {
                arr_Row_BoxRemarks[r][j] = text;
                any = true;
            }
        if (any)
            FunShowRow(r, r == int_Now_Row ? int_Now_Remarks : -1);
    }
}

void Face_A_AddAnswer::RemarksText()
{
    // Typing ends before the row is rebuilt: first the flag and the lift are reset, then the row
    // is shown with no remark marked.
    boo_FieldTyping = false;
    Basic_Keyboard::FunReset();
    FunRemoveRowBox();
    int_Now_Remarks = -1;
    FunShowRowBox();
}

void Face_A_AddAnswer::UnitNameTextChange(int row, int box)
{
    InputField *f = inputField(arr_Row_BoxMovie.value(row).value(box), QStringLiteral("txt_UnitName"));
    // A change from a field whose box is no longer the chosen one is ignored, so it cannot
    // overwrite another box's name.
    if (!f || row != int_Now_Row || box != int_Now_Box)
        return;
    const QString text = Ass_AnswerText::FunFreeText(f->text());
    f->replaceText(text);
    // The kind prefix is put back in front of the typed text: "kg" is stored as "u:kg", and an
    // emptied field as "u:", which is what UnitNameText looks for.
    arr_Row_BoxName[row][box] = QStringLiteral("u:") + text;
    FunShowRow(row, box);
}

void Face_A_AddAnswer::UnitNameText(int row, int box)
{
    boo_FieldTyping = false;
    Basic_Keyboard::FunReset();
    if (row == int_Now_Row && box == int_Now_Box && FunNameAt(row, box) == QLatin1String("u:"))
        FunDeleteBox(0, row, box); // an empty unit goes
}

// --- text boxes and the text entry panel

void Face_A_AddAnswer::FunAddTextExplian(const QString &name)
{
    FunRemoveRowBox();
    // A text box needs a row of its own. If the current row 3 has boxes and row 2 is empty, the
    // text goes into row 2. If row 2 has boxes too, or there is no row above, an empty row is
    // inserted at the current place and the filled one moves down.
    if (arr_Row_BoxNum.at(int_Now_Row) != 0) {
        if (int_Now_Row > 0 && arr_Row_BoxNum.at(int_Now_Row - 1) == 0)
            --int_Now_Row;
        else
            FunInsertRow(int_Now_Row);
    }
    FunInsertBox(int_Now_Row, 0, name, kNone, QString());
    int_Now_Box = 0;
    int_Box_Over = 1;
    if (int_Now_Row == int_Row_Num - 1)
        Data_Answer::FunAddRow();
    FunShowRowBox();
}

void Face_A_AddAnswer::FunShowEnterExplain()
{
    Clip *panel = sprite_AddAnswer ? sprite_AddAnswer->part(QStringLiteral("mc_EnterText")) : nullptr;
    if (!panel)
        return;
    // Asked before the panel is made visible. A panel that is already open gets its text
    // refreshed, but its button must not be hooked a second time.
    const bool wasShown = panel->isVisible();
    panel->setVisible(true);
    sprite_AddAnswer->raiseChild(panel);
    if (InputField *f = inputField(panel, QStringLiteral("txt_Name"))) {
        f->setText(FunValue(int_Now_Row, int_Now_Box));
        f->raiseKeyboard(); // the caret after the text; the screen is not lifted for it
    }
    if (wasShown)
        return;
    if (Clip *yes = panel->part(QStringLiteral("mc_YesBtn"))) {
        Basic_Button::FunHook(yes, Basic_Guard::FunWhile(this, [this] { ExitEnterExplainBtn(); }));
    }
}

void Face_A_AddAnswer::FunRemoveEnterExplain()
{
    Clip *panel = sprite_AddAnswer ? sprite_AddAnswer->part(QStringLiteral("mc_EnterText")) : nullptr;
    if (!panel)
        return;
    // Undoes the hook set by FunShowEnterExplain, so the next opening can set it again.
    if (Clip *yes = panel->part(QStringLiteral("mc_YesBtn")))
        Basic_Button::FunUnhook(yes);
    if (InputField *f = inputField(panel, QStringLiteral("txt_Name")))
        f->dropFocus();
    panel->setVisible(false);
}

void Face_A_AddAnswer::FunEnterTextChange()
{
    InputField *f = inputField(sprite_AddAnswer, QStringLiteral("mc_EnterText.txt_Name"));
    // Only the separators in the field are replaced here. The box itself keeps its old text until
    // ExitEnterExplainBtn runs.
    if (f)
        f->replaceText(Ass_AnswerText::FunFreeText(f->text()));
}

void Face_A_AddAnswer::ExitEnterExplainBtn()
{
    InputField *f = inputField(sprite_AddAnswer, QStringLiteral("mc_EnterText.txt_Name"));
    // The text is read before the panel is closed and cleaned once more, so the stored value does
    // not depend on FunEnterTextChange having run.
    const QString text = f ? Ass_AnswerText::FunFreeText(f->text()) : QString();
    FunRemoveEnterExplain();
    Platform::SoftKeyboard::hide();
    // The panel stores into the box chosen now, and only into a text box.
    if (int_Now_Box < 0 || FunBoxKind(FunNameAt(int_Now_Row, int_Now_Box)) != QLatin1String("e"))
        return;
    // Confirming an empty panel deletes the text box instead of storing a bare "e:".
    if (text.isEmpty()) {
        FunDeleteBox(1, int_Now_Row, int_Now_Box);
        return;
    }
    FunRemoveRowBox();
    arr_Row_BoxName[int_Now_Row][int_Now_Box] = QStringLiteral("e:") + text;
    int_Now_Box = -1;
    int_Box_Over = 1;
    FunShowRowBox();
}

// --- rows

void Face_A_AddAnswer::FunAddRow(int mode)
{
    // The mode has no effect: the new row always goes right below the current one, which stays
    // current along with its chosen box.
    Q_UNUSED(mode);
    FunRemoveRowBox();
    FunInsertRow(int_Now_Row + 1);
    FunShowRowBox();
}

void Face_A_AddAnswer::FunAssDeleteRow()
{
    // Row 0 is never deleted, which also means that there is always a row above to become the
    // current one.
    if (int_Now_Row <= 0 || int_Now_Row >= int_Row_Num)
        return;
    // The four row lists and int_Row_Num must shrink together, or every later row index would read
    // from the wrong row.
    arr_Row_BoxNum.removeAt(int_Now_Row);
    arr_Row_BoxName.removeAt(int_Now_Row);
    arr_Row_BoxQuote.removeAt(int_Now_Row);
    arr_Row_BoxRemarks.removeAt(int_Now_Row);
    --int_Row_Num;
    --int_Now_Row;
    int_Now_Box = -1;
    // If the row above is now the last, a new one is added below it. With 4 rows and row 3
    // deleted, row 2 becomes current and 3 rows are left, so 2 + 1 >= 3 holds. FunShowRowBox is
    // not called here, so showing the result is up to the caller.
    if (int_Now_Row + 1 >= int_Row_Num)
        Data_Answer::FunAddRow();
}
