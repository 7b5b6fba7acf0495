/*
 * Shows a page of three paragraphs that the user drags sideways and leaves by swiping to the left.
 * A press on the clip starts following the finger through the stage's move and release hooks; the
 * release picks a page from speed or place, and a per-frame glide carries the clip there. Arriving
 * on page 1 is the exit, reported once. Following and gliding each hold stage hooks that must be
 * given back on removal, and a new press stops a running glide.
 */
#include "Face/Login/Face_L_Introduction.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <cmath>

const QStringList &Face_L_Introduction::FunTexts()
{
    static const QStringList texts = {
        QStringLiteral(
            "       考状元告诉我们，懂得和利用错题本是提高成绩的王道。这是根据自己的实际情况对症下药的最好的办法。"),
        QStringLiteral("       "
                       "学错题是完整体现记录、分析、拓展、讲解为一体的错题本。不仅可以登记考试错题，日常作业的错题和需"
                       "要记忆的难题都可以用Morvel错题。"),
        QStringLiteral(
            "       立错题本不是最终目的，最终目的是通过对错题的改正和反复使用让自己在临考前没有遗漏的知识点。"),
    };
    return texts;
}

Face_L_Introduction::Face_L_Introduction() = default;

Face_L_Introduction::~Face_L_Introduction()
{
    FunStopSnap();
    FunStopFollow();
}

void Face_L_Introduction::FunShow()
{
    sprite_Introduction = ClipLibrary::create(QStringLiteral("l_Introduction"));
    addChild(sprite_Introduction);
    FunTakeBackKey();
    int_Now_Page = 0;
    int_Introduction_PageNum = 2;
    FunChangeScreen();
    sprite_Introduction->onPointer(
        Pointer::Down, Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { FunDown(FunFingerX(e.scenePos)); }));
}

double Face_L_Introduction::FunFingerX(QPointF scenePos) const
{
    const QPointF p = Basic_Parents::parents_Face ? Basic_Parents::parents_Face->mapFromScene(scenePos) : scenePos;
    return p.x();
}

void Face_L_Introduction::FunChangeScreen()
{
    if (!sprite_Introduction)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    Clip *show = sprite_Introduction->part(QStringLiteral("mc_Show"));
    // Upright, the height beyond 850 is spread in tenths: a height of 950 gives k = 10, mc_Show at
    // 160 and, inside it, the first box at 180. Below 850 k is negative and draws things together.
    const double k = (h - 850) / 10;
    if (show)
        show->setPos(portrait ? w / 2 - 60 : w / 2, portrait ? 140 + 2 * k : 40);
    const double backWidth = portrait ? 560 : 720;
    const double fieldWidth = portrait ? 520 : 680;
    double below = 0; // bottom of the box above, inside mc_Show
    for (int i = 0; i < 3 && show; ++i) {
        Clip *box = show->part(QStringLiteral("mc_Text") + QString::number(i + 1));
        if (!box)
            continue;
        TextField *t = box->field(QStringLiteral("txt_Name"));
        Clip *back = box->part(QStringLiteral("mc_Back"));
        double fieldHeight = 0;
        if (t) {
            t->setFieldWidth(fieldWidth);
            fieldHeight = Basic_Text::FunAssTextHeight(FunTexts().at(i), 26, fieldWidth, 3) + 3;
            t->setFieldHeight(fieldHeight);
            Basic_Text::FunShow(t, FunTexts().at(i));
        }
        if (back) {
            back->setScaleXY(1, 1);
            back->setWidth(backWidth);
            back->setHeight(fieldHeight + 24);
        }
        double x, y;
        if (portrait) {
            x = -220;
            // Each box stands on the bottom of the one above. With k = 10 and a field 100 high,
            // the first ends at 180 + 100 + 24 = 304 and the second starts at 304 + 45 + 10 = 359.
            y = i == 0 ? 160 + 2 * k : below + 45 + k;
        } else {
            x = i == 1 ? -280 : -440;
            y = i == 0 ? 155 : below + 45;
        }
        box->setPos(x, y);
        below = y + fieldHeight + 24;
    }
    const double showY = show ? show->y() : 0;
    if (Clip *title = sprite_Introduction->part(QStringLiteral("mc_Title"))) {
        const double first =
            show && show->part(QStringLiteral("mc_Text1")) ? show->part(QStringLiteral("mc_Text1"))->y() : 0;
        title->setPos(w / 2, std::max(10.0, showY + first - 120));
    }
    FunPlaceHint(show, portrait, below);
    // One background lies on the page and one a screen's width to each side, so a drag either way
    // does not show a bare edge.
    const struct {
        const char *name;
        double x;
    } backs[] = {{"mc_Back0", 0}, {"mc_Back1", w}, {"mc_Back2", -w}};
    for (const auto &b : backs)
        if (Clip *c = sprite_Introduction->part(QString::fromLatin1(b.name))) {
            c->setScaleXY(1, 1);
            c->setPos(b.x, 0);
            c->setWidth(w);
            c->setHeight(h);
        }
}

// The swipe hint: upright under the paragraphs; held sideways, where the zig-zag of the
// boxes leaves the screen's right side free beside the last one, on two lines if it must.
void Face_L_Introduction::FunPlaceHint(const Clip *show, bool portrait, double below)
{
    Clip *hint = sprite_Introduction->part(QStringLiteral("mc_Hint"));
    TextField *text = hint ? hint->field(QStringLiteral("txt_Name")) : nullptr;
    Clip *arrow = hint ? hint->part(QStringLiteral("mc_Arrow")) : nullptr;
    if (!text || !arrow)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    const double showY = show ? show->y() : 0;
    double width = 400, x = w / 2, top = std::max(showY + below + 30, h - 110);
    if (!portrait) {
        const Clip *last = show ? show->part(QStringLiteral("mc_Text3")) : nullptr;
        // Sideways the hint takes the room right of the last box: with w = 1136 and that box at
        // -440 and 720 wide, left is 568 - 440 + 720 + 12 = 860, width 1136 - 860 - 12 = 264 and
        // the centre 992.
        const double left = (show ? show->x() : 0) + (last ? last->x() + last->width() : 0) + 12;
        width = std::min(400.0, w - left - 12);
        x = left + width / 2;
        top = showY + (last ? last->y() : 0);
    }
    int size = 24; // narrow, a size smaller rather than a third line
    while (size > 19 && Basic_Text::FunLineCount(text->text(), size, width) > 2)
        --size;
    const double textHeight = Basic_Text::FunAssTextHeight(text->text(), size, width, 0);
    text->setFontSize(size);
    text->setWordWrap(true);
    text->setFieldSize(width, textHeight);
    text->setPos(-width / 2, 0);
    arrow->setPos(0, textHeight + 20);
    hint->setPos(x, top);
    // Upright on a screen too short for it below the boxes, it is left out: a hint only.
    hint->setVisible(top + textHeight + 34 <= h &&
                     width >= Basic_Text::FunAssTextWidth(QStringLiteral("向左滑动"), size));
}

void Face_L_Introduction::FunDown(double fingerX)
{
    if (!sprite_Introduction || boo_Ended)
        return;
    FunStopSnap();
    const qint64 now = Platform::Clock::nowMs();
    const double x = sprite_Introduction->x();
    int_Time1 = int_Time2 = now;
    num_X1 = num_X2 = x;
    // The gap between finger and clip stays fixed in a drag: pressed at 300 with the clip at -20
    // it is 320, so a finger at 250 puts the clip at -70.
    num_X_Off_Set = fingerX - x;
    // A second press during a drag restarts the samples but must not hook the stage twice, or the
    // first hook ids would be lost.
    if (boo_Follow)
        return;
    boo_Follow = true;
    if (Stage *s = Stage::instance()) {
        int_MoveHook = s->onPointerMove(Basic_Guard::FunWhile(this, [this](QPointF p) { FunMove(FunFingerX(p)); }));
        int_UpHook = s->onPointerUp(Basic_Guard::FunWhile(this, [this](QPointF p) { FunUp(FunFingerX(p)); }));
    }
}

void Face_L_Introduction::FunMove(double fingerX)
{
    if (!boo_Follow || !sprite_Introduction)
        return;
    const double x = fingerX - num_X_Off_Set;
    sprite_Introduction->setX(x);
    const qint64 now = Platform::Clock::nowMs();
    // Two samples more than 50 ms apart are kept so the speed covers a stretch of time, not the
    // last jitter. Pressed at 0 with moves at 60 and 120, the older sample is at 60; a release at
    // 130 measures over 70 ms.
    if (now - int_Time1 > 50) {
        int_Time2 = int_Time1;
        num_X2 = num_X1;
        int_Time1 = now;
        num_X1 = x;
    }
}

void Face_L_Introduction::FunUp(double fingerX)
{
    Q_UNUSED(fingerX);
    if (!boo_Follow || !sprite_Introduction)
        return;
    FunStopFollow();
    const double x = sprite_Introduction->x();
    const double w = Var_Basic::Screen_ShowWidth;
    const qint64 dt = Platform::Clock::nowMs() - int_Time2;
    // A release in the same millisecond as the sample has no measurable speed.
    num_Speed = dt > 0 ? (x - num_X2) / (dt / 1000.0) : 0;
    const int p = int_Now_Page;
    int page;
    // From page 0 at a width of 640, x = -60 at a speed of -500 picks page 1, though the clip has
    // hardly moved. A slow release goes by place: -200 gives (320 + 200) / 640, cut to 0, and -400
    // gives 1.
    if (num_Speed > 100 && x + p * w > 40)
        page = p - 1;
    else if (num_Speed < -100 && x - p * w < -40)
        page = p + 1;
    else
        page = w > 0 ? static_cast<int>(std::trunc((w / 2 - x) / w)) : 0;
    int_Now_Page = std::clamp(page, 0, int_Introduction_PageNum - 1);
    FunSettle();
}

void Face_L_Introduction::FunSettle()
{
    const double target = -int_Now_Page * Var_Basic::Screen_ShowWidth;
    const double x = sprite_Introduction->x();
    num_ReturnLocation_Place = target;
    // Already in place, the clip needs no frames, so the exit has to be reported here.
    if (target == x) {
        if (int_Now_Page == 1)
            FunExit();
        return;
    }
    int_ReturnMove_Direction = target > x ? 1 : 2;
    int_ReturnLocation = 1;
    if (!int_FrameHook)
        if (Stage *s = Stage::instance()) {
            int_FrameHook = s->onFrame(Basic_Guard::FunWhile(this, [this] { FunFrame(); }));
        }
}

void Face_L_Introduction::FunFrame()
{
    if (int_ReturnLocation != 1 || !sprite_Introduction)
        return;
    const double target = num_ReturnLocation_Place;
    double x = sprite_Introduction->x();
    bool arrived;
    // Each step is a third of the rest but at least 40, so the glide does end: from -100 to -640
    // it passes -280, -400 and -480. A last step beyond the target is replaced by the target
    // itself.
    if (int_ReturnMove_Direction == 1) {
        x += std::max(40.0, (target - x) / 3);
        arrived = x >= target;
    } else {
        x -= std::max(40.0, (x - target) / 3);
        arrived = x <= target;
    }
    if (!arrived) {
        sprite_Introduction->setX(x);
        return;
    }
    sprite_Introduction->setX(target);
    FunStopSnap();
    if (int_Now_Page == 1)
        FunExit();
}

void Face_L_Introduction::FunStopSnap()
{
    int_ReturnLocation = 0;
    if (int_FrameHook)
        if (Stage *s = Stage::instance())
            s->offFrame(int_FrameHook);
    int_FrameHook = 0;
}

void Face_L_Introduction::FunStopFollow()
{
    boo_Follow = false;
    if (Stage *s = Stage::instance()) {
        if (int_MoveHook)
            s->offPointer(int_MoveHook);
        if (int_UpHook)
            s->offPointer(int_UpHook);
    }
    int_MoveHook = int_UpHook = 0;
}

void Face_L_Introduction::FunExit()
{
    // The owner removes the pages on the first report; nothing of them runs after it.
    if (boo_Ended)
        return;
    // Set before the event, so a call made from within it returns at once.
    boo_Ended = true;
    FunStopSnap();
    FunStopFollow();
    dispatch(Basic_Events::FunExit);
}

void Face_L_Introduction::FunRemove()
{
    FunMarkRemoved();
    // The hooks go before the clip they move. deleteLater keeps the clip until control is back in
    // the event loop, as the removal can start inside a frame or pointer callback.
    FunStopSnap();
    FunStopFollow();
    if (!sprite_Introduction)
        return;
    sprite_Introduction->offAllPointers();
    removeChild(sprite_Introduction);
    sprite_Introduction->deleteLater();
    sprite_Introduction = nullptr;
}
