/*
 * Turns taps on drawn keys into events for the editor and runs the three views that can cover the
 * keys. The clip's current frame picks the layout: FunShowFaceLayout sets it and FunShowBtn then
 * hooks that layout's keys, so a screen change unhooks, lays out and hooks again in that order. A
 * flag for each hosted view lets one open at a time, and its result is copied out before the view
 * is dropped. A listener may remove the keyboard during an event, so code that goes on after a
 * dispatch first asks a watch taken earlier.
 */
#include "Face/Answer/Face_A_Keyboard.h"

#include "Ass/Ass_Picture.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Face/Answer/Face_A_Draw.h"
#include "Face/Answer/Face_A_GetPictureType.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Timer.h"
#include "Var/Var_Basic.h"

#include <memory>
#include <utility>

namespace {
// One row of the key table. The event is held by reference, so its name is read when FunShowBtn
// copies it and not while this table is being set up.
struct KeyEvent {
    const char *name;
    const QString &event;
    const char *text;
};

// The keys that only send their event; the rest (delete, draw, picture, more) act here.
const KeyEvent kSending[] = {
    {"mc_PointBtn", Basic_Events::FunNumber, "."},
    {"mc_PlusMinusBtn", Basic_Events::FunNumber, "-"},
    {"mc_AdditiveBtn", Basic_Events::FunOperator, "1"},
    {"mc_SubtractionBtn", Basic_Events::FunOperator, "2"},
    {"mc_MultiplicationBtn", Basic_Events::FunOperator, "3"},
    {"mc_DivisionBtn", Basic_Events::FunOperator, "4"},
    {"mc_EqualBtn", Basic_Events::FunEqual, ""},
    {"mc_BracketsLeftBtn", Basic_Events::FunSymbol, "6"},
    {"mc_BracketsRightBtn", Basic_Events::FunSymbol, "7"},
    {"mc_TextBtn", Basic_Events::FunText, ""},
    {"mc_ExplainBtn", Basic_Events::FunShowExplain, ""},
    // the more panel
    {"mc_PercentBtn", Basic_Events::FunNumber, "%"},
    {"mc_UnitBtn", Basic_Events::FunUnit, ""},
    {"mc_AbsoluteBtn", Basic_Events::FunSymbol, "8"},
    {"mc_RemainderBtn", Basic_Events::FunSymbol, "9"},
    {"mc_MBracketsLftBtn", Basic_Events::FunSymbol, "10"},
    {"mc_MBracketsRightBtn", Basic_Events::FunSymbol, "11"},
    {"mc_GreaterThanBtn", Basic_Events::FunSymbol, "12"},
    {"mc_LessThanBtn", Basic_Events::FunSymbol, "13"},
    {"mc_ApproximateBtn", Basic_Events::FunSymbol, "14"},
    {"mc_AngleSymbolBtn", Basic_Events::FunSymbol, "15"},
    {"mc_AngleUnitBtn", Basic_Events::FunSymbol, "16"},
    {"mc_FractionBtn", Basic_Events::FunSymbol, "17"},
    {"mc_SquareBtn", Basic_Events::FunSymbol, "18"},
    {"mc_RatioBtn", Basic_Events::FunSymbol, "19"},
    {"mc_UnknownXBtn", Basic_Events::FunSymbol, "20"},
    {"mc_UnknownYBtn", Basic_Events::FunSymbol, "21"},
};

const QString kDelete = QStringLiteral("mc_DeleteBtn");
const QString kExplain = QStringLiteral("mc_ExplainBtn");
const QString kMore = QStringLiteral("mc_MoreBtn");
} // namespace

Face_A_Keyboard::Face_A_Keyboard()
{
    // Made with the keyboard and not in FunShow, because FunEmptyData stops both even if nothing
    // was ever shown.
    timer_Delete = new Platform::OneShotTimer(this);
    timer_DeleteWaiting = new Platform::OneShotTimer(this);
}

Face_A_Keyboard::~Face_A_Keyboard() = default;

void Face_A_Keyboard::FunShow(int enterType, int subject, int showType, int pictureNum, int drawNum)
{
    sprite_Keyboard = ClipLibrary::create(QStringLiteral("a_Keyboard"));
    addChild(sprite_Keyboard);
    // The layout reads the subject, entry type and screen size stored here, and the keys can be
    // found only once the layout's frame is chosen.
    FunAssStart(enterType, subject, showType, pictureNum, drawNum);
    FunShowFaceLayout();
    boo_MoreShown = false;
    if (Clip *more = FunLayout() ? FunLayout()->part(QStringLiteral("mc_More")) : nullptr)
        more->setVisible(false);
    FunShowBtn();
}

void Face_A_Keyboard::FunAssStart(int enterType, int subject, int showType, int pictureNum, int drawNum)
{
    int_Enter_Type = enterType;
    int_Exam_Subject = subject;
    // Any value but 2 becomes 1, so FunShowFaceLayout can use it directly as a frame number.
    int_Show_Type = showType == 2 ? 2 : 1;
    int_AnswerPicture_Num = pictureNum;
    int_AnswerDraw_Num = drawNum;
    num_Show_Width = Var_Basic::Screen_ShowWidth;
    num_Show_Height = Var_Basic::Screen_ShowHeight;
    // -1 is idle, 1 the wait after a press, 0 the repeating; a release during the wait also leaves
    // 0 until the next Up, Out or press.
    int_HadStart_Delete = -1;
    int_HasShowGetPictureType = 0;
    int_HasShowCutPicture = 0;
    int_HasShowAnswerDraw = 0;
    int_NowAnswerDraw = drawNum;
}

double Face_A_Keyboard::FunPortraitHeight(int subject, int enterType)
{
    // Read from the drawing once: the maths layout is scaled to the screen's width.
    static double maths = -1, other = -1;
    // -1 means not measured yet. A missing backdrop stores 0, which is kept and not measured
    // again. A maths backdrop 800 wide and 500 high gives 500 * 640 / 800 = 400, the height it has
    // after FunShowFaceLayout scales it.
    if (maths < 0) {
        std::unique_ptr<Clip> drawn(ClipLibrary::create(QStringLiteral("a_Keyboard")));
        Clip *b2 = drawn->part(QStringLiteral("mc_Layout2.mc_Back"));
        Clip *b3 = drawn->part(QStringLiteral("mc_Layout3.mc_Back"));
        maths = b2 && b2->width() > 0 ? b2->height() * 640 / b2->width() : 0;
        other = b3 ? b3->height() : 0;
    }
    if (subject == 2)
        return maths;
    // Matches the 55 units by which FunShowFaceLayout lowers the backdrop; change both together.
    // The lower bound keeps a missing backdrop at 0 instead of -55.
    return enterType == 0 ? other : std::max(0.0, other - 55); // the top row stays empty
}

int Face_A_Keyboard::FunLayoutNum() const { return sprite_Keyboard ? sprite_Keyboard->currentFrame() : 0; }

Clip *Face_A_Keyboard::FunLayout() const
{
    return sprite_Keyboard ? sprite_Keyboard->part(QStringLiteral("mc_Layout") + QString::number(FunLayoutNum()))
                           : nullptr;
}

Clip *Face_A_Keyboard::FunKey(const QString &name) const
{
    Clip *layout = FunLayout();
    if (!layout)
        return nullptr;
    // A key on the layout itself wins over one of the same name in the more panel.
    if (Clip *k = layout->part(name))
        return k;
    return layout->part(QStringLiteral("mc_More.") + name);
}

void Face_A_Keyboard::FunShowFaceLayout()
{
    if (!sprite_Keyboard)
        return;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    num_Face_ZoomRate = 1;
    // Only the portrait maths branch sets a scale, so without this reset a turn to landscape would
    // keep it.
    sprite_Keyboard->setScaleXY(1, 1);
    // Maths in portrait takes layout 2, maths in landscape 1 or 2 after the editor's view, and any
    // other subject 3 whichever way the screen is turned.
    const int layout = int_Exam_Subject == 2 ? (portrait ? 2 : int_Show_Type) : 3;
    sprite_Keyboard->gotoFrame(layout);
    Clip *view = FunLayout();
    if (!view)
        return;
    Clip *back = view->part(QStringLiteral("mc_Back"));
    Clip *explain = view->part(kExplain);
    const double w = num_Show_Width, h = num_Show_Height;
    if (layout != 3) {
        if (explain)
            explain->setVisible(int_Enter_Type == 0);
        // With the explain key hidden, the more key takes its place. The explain key itself does
        // not move, so running this again gives the same position.
        if (int_Enter_Type != 0)
            if (Clip *more = view->part(kMore); more && explain)
                more->setPos(explain->pos());
        if (portrait && back) {
            // Spans the screen's width; stands on its bottom edge whatever the art's width.
            num_Face_ZoomRate = 640 / back->width();
            sprite_Keyboard->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
            // A backdrop 800 by 500 gives a rate of 0.8 and a drawn height of 400, so on a screen
            // 1136 high the clip goes to y = 736. The return skips the placing below, which uses
            // unscaled sizes.
            sprite_Keyboard->setPos(0, h - back->height() * num_Face_ZoomRate);
            return;
        }
    } else {
        Clip *del = view->part(kDelete);
        if (explain)
            explain->setVisible(int_Enter_Type == 0);
        // Both positions are written out, so repeated calls do not add up. The clip is still
        // placed by the backdrop's full height below, so the other keys keep their places while
        // the top edge drops by 55.
        if (del)
            del->setY(int_Enter_Type == 0 ? 0 : 55);
        if (back)
            back->setY(int_Enter_Type == 0 ? 0 : 55);
    }
    if (back)
        sprite_Keyboard->setPos(w - back->width(), h - back->height());
}

void Face_A_Keyboard::FunChangeScreen()
{
    if (!sprite_Keyboard)
        return;
    num_Show_Width = Var_Basic::Screen_ShowWidth;
    num_Show_Height = Var_Basic::Screen_ShowHeight;
    FunRemoveBtn(); // each layout holds its own keys
    FunShowFaceLayout();
    // Each layout has a more panel of its own, so the open or closed state is carried over to the
    // new one.
    if (Clip *more = FunLayout() ? FunLayout()->part(QStringLiteral("mc_More")) : nullptr)
        more->setVisible(boo_MoreShown);
    FunShowBtn();
    if (int_HasShowCutPicture && sprite_CutPicture)
        sprite_CutPicture->FunChangeScreen();
    if (int_HasShowAnswerDraw && sprite_AnswerDraw)
        sprite_AnswerDraw->FunChangeScreen();
    if (int_HasShowGetPictureType && sprite_GetPictureType)
        sprite_GetPictureType->FunChangeScreen();
}

void Face_A_Keyboard::FunSend(const QString &event, const QString &text)
{
    // Set before the event goes out, because listeners read it while they handle the event; the
    // next key overwrites it.
    str_Key_Text = text;
    dispatch(event);
}

void Face_A_Keyboard::FunHookKey(Clip *key, std::function<void()> action)
{
    // A layout without this key is skipped, which lets one table serve all three layouts.
    if (!key)
        return;
    Basic_Button::FunHook(key, std::move(action));
    arr_HookedKeys << key;
}

void Face_A_Keyboard::FunShowBtn()
{
    for (int d = 0; d < 10; ++d)
        if (Clip *key = FunKey(QStringLiteral("mc_NumberBtn") + QString::number(d))) {
            key->setProperty("btnnum", d);
            QPointer<Clip> k(key);
            FunHookKey(key, Basic_Guard::FunWhile(this, [this, k] {
                           if (k)
                               FunSend(Basic_Events::FunNumber, QString::number(k->property("btnnum").toInt()));
                       }));
        }
    for (const KeyEvent &e : kSending) {
        const QString event = e.event;
        const QString text = QLatin1String(e.text);
        FunHookKey(FunKey(QLatin1String(e.name)),
                   Basic_Guard::FunWhile(this, [this, event, text] { FunSend(event, text); }));
    }
    FunHookKey(FunKey(QStringLiteral("mc_DrawBtn")), Basic_Guard::FunWhile(this, [this] { FunShowAnswerDraw(); }));
    FunHookKey(FunKey(QStringLiteral("mc_PictureBtn")),
               Basic_Guard::FunWhile(this, [this] { FunShowGetPictureType(); }));
    FunHookKey(FunKey(kMore), Basic_Guard::FunWhile(this, [this] {
                   boo_MoreShown = !boo_MoreShown;
                   if (Clip *more = FunLayout() ? FunLayout()->part(QStringLiteral("mc_More")) : nullptr)
                       more->setVisible(boo_MoreShown);
               }));
    // The delete key: pressed look and the repeat while it is held, one delete per tap.
    if (Clip *del = FunKey(kDelete)) {
        // This key needs press and release as well as the tap, so it is wired by hand and put in
        // arr_HookedKeys here for FunRemoveBtn to find.
        del->setChildrenTakePointer(false);
        arr_HookedKeys << del;
        QPointer<Clip> k(del);
        del->onPointer(Pointer::Over, [k](const PointerEvent &) {
            if (k)
                k->gotoFrame(2);
        });
        const auto alive = Basic_Guard::FunWatch(this);
        del->onPointer(Pointer::Down, [this, alive, k](const PointerEvent &) {
            if (k)
                k->gotoFrame(2);
            if (alive())
                DeleteBtnDown();
        });
        // Sliding off the key ends the repeating just as letting go does. When Up and Out both
        // come after a short tap, the state goes 1, 0, -1.
        for (Pointer kind : {Pointer::Up, Pointer::Out})
            del->onPointer(kind, [this, alive, k](const PointerEvent &) {
                if (k)
                    k->gotoFrame(1);
                if (alive())
                    DeleteBtnUp();
            });
        del->onPointer(Pointer::Click, Basic_Guard::FunWhile(this, [this](const PointerEvent &) { FunDelete(); }));
    }
}

void Face_A_Keyboard::FunRemoveBtn()
{
    for (const QPointer<Clip> &key : std::as_const(arr_HookedKeys))
        if (key)
            Basic_Button::FunUnhook(key);
    arr_HookedKeys.clear();
}

void Face_A_Keyboard::FunDelete() { dispatch(Basic_Events::FunDelete); }

// Starts the 300 ms wait; the repeating then adds its own 50 ms, so the first repeated delete
// comes about 350 ms after the press and the next ones about 50 ms apart. A key held for 460 ms
// sends three of them, near 350, 400 and 450.
void Face_A_Keyboard::DeleteBtnDown()
{
    int_HadStart_Delete = 1;
    timer_DeleteWaiting->fun_Done = Basic_Guard::FunWhile(this, [this] { DeleteWaitingComplete(); });
    timer_DeleteWaiting->start(300);
}

void Face_A_Keyboard::DeleteWaitingComplete()
{
    timer_DeleteWaiting->stop();
    timer_DeleteWaiting->fun_Done = nullptr;
    int_HadStart_Delete = 0;
    timer_Delete->fun_Done = Basic_Guard::FunWhile(this, [this] { FunDeleteDetail(); });
    timer_Delete->start(50);
}

void Face_A_Keyboard::FunDeleteDetail()
{
    timer_Delete->stop();
    const auto done = std::exchange(timer_Delete->fun_Done, nullptr);
    // Taken before the dispatch, after which this object may be gone; alive() therefore comes
    // first in the test below, ahead of the members.
    const auto alive = Basic_Guard::FunWatch(this);
    FunDelete();
    // The next period begins only once the editor has handled this delete, and only while
    // the key is still held (the handler may have let it go or removed the keyboard).
    if (!alive() || int_HadStart_Delete != 0 || !sprite_Keyboard)
        return;
    timer_Delete->fun_Done = done;
    timer_Delete->start(50);
}

void Face_A_Keyboard::DeleteBtnUp()
{
    // Still 1 means the wait had not run out, so no repeat has been sent and the tap's own Click
    // does the one delete. Otherwise the repeat timer is stopped, which also covers a pointer
    // leaving a key that was never pressed.
    if (int_HadStart_Delete == 1) {
        timer_DeleteWaiting->stop();
        int_HadStart_Delete = 0;
    } else {
        timer_Delete->stop();
        int_HadStart_Delete = -1;
    }
}

// --- the views the keyboard hosts over its keys

void Face_A_Keyboard::FunListenHosted(Basic_View *view, const QString &first, void (Face_A_Keyboard::*onFirst)(),
                                      const QString &second, void (Face_A_Keyboard::*onSecond)())
{
    view->listen(first, Basic_Guard::FunWhile(this, [this, onFirst] { (this->*onFirst)(); }));
    view->listen(second, Basic_Guard::FunWhile(this, [this, onSecond] { (this->*onSecond)(); }));
}

// Listeners go first so that nothing the view sends while closing reaches the keyboard. Callers
// pass the pointer through std::exchange, so the member is already null here and a nested call
// returns at once.
void Face_A_Keyboard::FunDropHosted(Basic_View *view)
{
    if (!view)
        return;
    view->unlistenAll();
    view->FunRemove();
    view->detach();
    view->deleteLater(); // it may be reporting the event that removes it
}

// --- the answer-picture popup and the crop view

void Face_A_Keyboard::FunShowGetPictureType()
{
    if (int_HasShowGetPictureType || int_HasShowCutPicture || int_HasShowAnswerDraw)
        return;
    int_HasShowGetPictureType = 1;
    sprite_GetPictureType = new Face_A_GetPictureType();
    addChild(sprite_GetPictureType);
    sprite_GetPictureType->FunShow();
    FunListenHosted(sprite_GetPictureType, Basic_Events::FunExit, &Face_A_Keyboard::FunExitGetPictureType,
                    Basic_Events::FunShowCutPicture, &Face_A_Keyboard::FunShowCutPictureFace);
}

void Face_A_Keyboard::FunRemoveGetPictureType()
{
    int_HasShowGetPictureType = 0;
    FunDropHosted(std::exchange(sprite_GetPictureType, nullptr));
}

void Face_A_Keyboard::FunExitGetPictureType()
{
    FunRemoveGetPictureType();
    dispatch(Basic_Events::FunAndroid);
}

void Face_A_Keyboard::FunShowCutPictureFace()
{
    if (!sprite_GetPictureType)
        return;
    // Prepared while the popup still exists, because its FunRemove empties bitmap_Picture.
    const QImage copy = Ass_Picture::FunAssPicture(sprite_GetPictureType->bitmap_Picture);
    FunShowCutPicture(copy);
    FunRemoveGetPictureType(); // no "FunAndroid": the crop view holds the back key now
}

void Face_A_Keyboard::FunShowCutPicture(const QImage &picture)
{
    int_HasShowCutPicture = 1;
    sprite_CutPicture = new Face_P_Cut();
    addChild(sprite_CutPicture);
    sprite_CutPicture->FunShow(picture); // it takes the back key
    // Without its subject chooser the crop view leaves at once and crops without asking.
    sprite_CutPicture->FunShowChooser(false);
    FunListenHosted(sprite_CutPicture, Basic_Events::FunExit, &Face_A_Keyboard::FunExitCutPicture,
                    Basic_Events::FunFinish, &Face_A_Keyboard::FunCutPictureFinish);
}

void Face_A_Keyboard::FunRemoveCutPicture()
{
    int_HasShowCutPicture = 0;
    FunDropHosted(std::exchange(sprite_CutPicture, nullptr));
    dispatch(Basic_Events::FunAndroid);
}

void Face_A_Keyboard::FunExitCutPicture() { FunRemoveCutPicture(); }

void Face_A_Keyboard::FunCutPictureFinish()
{
    if (sprite_CutPicture)
        bitmap_CutFinishPicture = sprite_CutPicture->bitmap_CutPicture; // taken before its removal clears it
    // FunRemoveCutPicture dispatches "FunAndroid", and a listener may remove the keyboard there.
    // The editor thus hears that the keys are back before it hears of the picture.
    const auto alive = Basic_Guard::FunWatch(this);
    FunRemoveCutPicture();
    if (alive())
        dispatch(Basic_Events::FunPicture);
}

// --- the drawing pad

void Face_A_Keyboard::FunShowAnswerDraw()
{
    if (int_HasShowGetPictureType || int_HasShowCutPicture || int_HasShowAnswerDraw || !sprite_Keyboard)
        return;
    int_HasShowAnswerDraw = 1;
    // The pad is a sibling of the key clip, so only the keys vanish; FunRemoveAnswerDraw brings
    // them back.
    sprite_Keyboard->setVisible(false);
    sprite_AnswerDraw = new Face_A_Draw();
    addChild(sprite_AnswerDraw);
    sprite_AnswerDraw->FunShow(int_NowAnswerDraw);
    FunListenHosted(sprite_AnswerDraw, Basic_Events::FunExit, &Face_A_Keyboard::FunExitAnswerDraw,
                    Basic_Events::FunFinish, &Face_A_Keyboard::FunFinishAnswerDraw);
    dispatch(Basic_Events::FunShowDraw);
}

void Face_A_Keyboard::FunRemoveAnswerDraw()
{
    int_HasShowAnswerDraw = 0;
    if (sprite_Keyboard)
        sprite_Keyboard->setVisible(true);
    FunDropHosted(std::exchange(sprite_AnswerDraw, nullptr));
    const auto alive = Basic_Guard::FunWatch(this);
    dispatch(Basic_Events::FunRemoveDraw);
    if (alive())
        dispatch(Basic_Events::FunAndroid);
}

// Writes each stroke as step|size|alpha|points|colour in decimal and joins the strokes with #.
// Step 0, size 5, alpha 1, points 10,20,12,24 and colour 0x333333 become
// 0|5|1|10,20,12,24|3355443. Without a pad, or with no strokes, the text is empty.
void Face_A_Keyboard::FunAssDrawData()
{
    QStringList strokes;
    if (Face_A_Draw *pad = sprite_AnswerDraw) {
        // Strokes from int_Draw_Num on no longer count even if their slots are still filled. Only
        // the point list's length is checked, so the other lists must be at least as long.
        for (int i = 0; i < pad->int_Draw_Num && i < pad->arr_Draw_Point.size(); ++i) {
            QStringList points;
            for (int v : pad->arr_Draw_Point.at(i))
                points << QString::number(v);
            strokes << QString::number(pad->arr_Draw_Step.at(i)) + QLatin1Char('|') +
                           QString::number(pad->arr_Draw_Size.at(i)) + QLatin1Char('|') +
                           QString::number(pad->arr_Draw_Alpha.at(i)) + QLatin1Char('|') +
                           points.join(QLatin1Char(',')) + QLatin1Char('|') +
                           QString::number(pad->arr_Draw_Color.at(i));
        }
    }
    str_Now_Draw = strokes.join(QLatin1Char('#'));
}

void Face_A_Keyboard::FunExitAnswerDraw() { FunRemoveAnswerDraw(); }

void Face_A_Keyboard::FunFinishAnswerDraw()
{
    // The strokes are read while the pad still exists, and the editor gets "FunDraw" before
    // "FunRemoveDraw".
    FunAssDrawData();
    // Only a finished drawing moves the index on: a keyboard opened with 2 drawings gives the pad
    // 2, after leaving it 2 again, after finishing 3.
    ++int_NowAnswerDraw;
    const auto alive = Basic_Guard::FunWatch(this);
    dispatch(Basic_Events::FunDraw);
    if (alive())
        FunRemoveAnswerDraw();
}

// --- removal

void Face_A_Keyboard::FunRemove()
{
    FunMarkRemoved();
    FunRemoveBtn();
    // Open hosted views go quietly: the editor that removes the keyboard is going too.
    FunDropHosted(std::exchange(sprite_GetPictureType, nullptr));
    FunDropHosted(std::exchange(sprite_CutPicture, nullptr));
    FunDropHosted(std::exchange(sprite_AnswerDraw, nullptr));
    int_HasShowGetPictureType = int_HasShowCutPicture = int_HasShowAnswerDraw = 0;
    if (sprite_Keyboard)
        sprite_Keyboard->detach();
    FunEmptyData();
}

void Face_A_Keyboard::FunEmptyData()
{
    // Both timers stop first, so a held delete key sends nothing after the removal.
    timer_Delete->stop();
    timer_DeleteWaiting->stop();
    timer_Delete->fun_Done = nullptr;
    timer_DeleteWaiting->fun_Done = nullptr;
    int_HadStart_Delete = -1;
    if (sprite_Keyboard) {
        // Deferred, because the removal may be running inside an event sent by one of this clip's
        // own keys.
        sprite_Keyboard->deleteLater();
        sprite_Keyboard = nullptr;
    }
    // Emptied here, so the editor has to copy the picture before it removes the keyboard;
    // str_Now_Draw is left as it was.
    bitmap_CutFinishPicture = QImage();
}
