/*
 * Moves a clip along one axis through a chain of states: drag, glide, spring-back, rest. A press
 * on the content starts the drag and hooks the stage for the pointer's moves and release; the
 * release turns the last movement into a speed, and a frame hook then plays the glide and, if the
 * content ended outside its range, the spring-back. Glide and spring-back share int_FrameHook and
 * FunFrame, so FunStopMotion has to end one before the next begins. The wait timer closes the
 * chain by giving the items their taps back.
 */
#include "Basic/Basic_Move.h"

#include "Basic/Basic_Parents.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"

Basic_Move::Basic_Move(const Options &options) : obj_Options(options), movie(options.movie)
{
    timer_Wait.setSingleShot(true);
    timer_Wait.setInterval(500);
    QObject::connect(&timer_Wait, &QTimer::timeout, [this] { FunTaps(true); });
}

Basic_Move::~Basic_Move()
{
    FunRemoveMove();
    FunStopMotion();
    timer_Wait.stop();
}

// The range may have either sign, so the ends are sorted here: a start of 100 with range -300
// gives low -200 and high 100.
double Basic_Move::FunLow() const
{
    const double s = obj_Options.type == 1 ? obj_Options.startx : obj_Options.starty;
    return std::min(s, s + obj_Options.range);
}

double Basic_Move::FunHigh() const
{
    const double s = obj_Options.type == 1 ? obj_Options.startx : obj_Options.starty;
    return std::max(s, s + obj_Options.range);
}

double Basic_Move::FunPos() const
{
    if (!movie)
        return 0;
    return obj_Options.type == 1 ? movie->x() : movie->y();
}

void Basic_Move::FunSetPos(double p)
{
    if (!movie)
        return;
    if (obj_Options.type == 1)
        movie->setX(p);
    else
        movie->setY(p);
}

// The drag offset and every later move go through this same mapping, so pointer and content
// positions stay comparable.
double Basic_Move::FunPointer(QPointF scenePos) const
{
    const QPointF p = Basic_Parents::parents_Face ? Basic_Parents::parents_Face->mapFromScene(scenePos) : scenePos;
    return obj_Options.type == 1 ? p.x() : p.y();
}

void Basic_Move::FunTaps(bool on)
{
    if (movie)
        movie->setChildrenTakePointer(on);
}

void Basic_Move::FunShowMove()
{
    // The hook test makes a second call harmless; without it the content would answer one press
    // twice.
    if (obj_Options.range == 0 || !movie || int_DownHook)
        return;
    int_DownHook = movie->onPointer(Pointer::Down, [this](const PointerEvent &e) { FunDown(e.scenePos); });
}

void Basic_Move::FunStopDrag()
{
    if (Stage *s = Stage::instance()) {
        if (int_MoveHook)
            s->offPointer(int_MoveHook);
        if (int_UpHook)
            s->offPointer(int_UpHook);
    }
    int_MoveHook = int_UpHook = 0;
    boo_Drag = false;
}

void Basic_Move::FunRemoveMove()
{
    if (int_DownHook && movie)
        movie->offPointerId(int_DownHook);
    int_DownHook = 0;
    FunStopDrag();
}

void Basic_Move::FunStopMotion()
{
    if (int_FrameHook && Stage::instance())
        Stage::instance()->offFrame(int_FrameHook);
    int_FrameHook = 0;
    boo_Glide = boo_Back = false;
}

void Basic_Move::FunDown(QPointF scenePos)
{
    FunTaps(true);
    // A wait left from the last rest would otherwise run out during this drag and turn taps on
    // again.
    timer_Wait.stop();
    FunStopMotion();
    // Two samples of time and position are kept for the release speed; both start at the press, so
    // a quick flick is measured from there.
    num_T1 = num_T2 = Platform::Clock::nowMs();
    num_P1 = num_P2 = FunPos();
    num_Start = FunPos();
    num_Offset = FunPointer(scenePos) - FunPos();
    boo_Drag = true;
    if (Stage *s = Stage::instance()) {
        if (!int_MoveHook)
            int_MoveHook = s->onPointerMove([this](QPointF p) { FunMove(p); });
        if (!int_UpHook)
            int_UpHook = s->onPointerUp([this](QPointF p) { FunUp(p); });
    }
}

void Basic_Move::FunMove(QPointF scenePos)
{
    if (!boo_Drag)
        return;
    const double target = FunPointer(scenePos) - num_Offset;
    const double high = FunHigh(), low = FunLow();
    // Past an end only half the excess is followed: with high at 0, a target of 40 puts the
    // content at 20.
    if (target > high)
        FunSetPos((target + high) / 2);
    else if (target < low)
        FunSetPos((target + low) / 2);
    else
        FunSetPos(target);
    // Judged on where the content stands after this move, so one long jump blocks taps too.
    FunTaps(std::abs(FunPos() - num_Start) <= 5);
    const qint64 now = Platform::Clock::nowMs();
    // The samples shift only after more than 50 ms, so once they have shifted the older one lies
    // more than 50 ms back and the speed does not hang on one tiny step.
    if (now - num_T1 > 50) {
        num_P2 = num_P1;
        num_T2 = num_T1;
        num_P1 = FunPos();
        num_T1 = now;
    }
}

void Basic_Move::FunUp(QPointF)
{
    FunStopDrag();
    // Measured from the older sample up to now, so holding still before letting go lowers the
    // speed. Moving 60 in 100 ms gives 600 a second.
    const qint64 elapsed = Platform::Clock::nowMs() - num_T2;
    // A release in the same millisecond as the older sample has no speed to speak of.
    num_V = elapsed > 0 ? (FunPos() - num_P2) / (static_cast<double>(elapsed) / 1000.0) : 0;
    if (num_V > 0)
        int_GlideDir = 1;
    else if (num_V < 0)
        int_GlideDir = 2;
    else {
        FunBackTest();
        return;
    }
    boo_Glide = true;
    if (Stage *s = Stage::instance())
        int_FrameHook = s->onFrame([this] { FunFrame(); });
}

void Basic_Move::FunFrame()
{
    if (boo_Glide) {
        // A speed of 600 moves the content 33.3 in the first frame and then drops to 540; it
        // passes below zero in the eleventh frame, after about 183 in all.
        FunSetPos(FunPos() + num_V / 18);
        if (int_GlideDir == 1) {
            // Beyond the end the brake is far stronger: 1000 falls to 500, 250, 50 and then below
            // zero, four frames in all.
            num_V = FunPos() < FunHigh() ? num_V - 60 : num_V - std::max(200.0, num_V / 2);
            if (num_V < 0) {
                // Stop first: FunBackTest may set boo_Back and store a new frame hook, which a
                // later FunStopMotion would clear again.
                FunStopMotion();
                FunBackTest();
            }
        } else {
            num_V = FunPos() > FunLow() ? num_V + 60 : num_V + std::max(200.0, -num_V / 2);
            if (num_V > 0) {
                FunStopMotion();
                FunBackTest();
            }
        }
        return;
    }
    if (boo_Back) {
        const double pos = FunPos();
        if (int_BackDir == 1) {
            // A quarter of the overshoot per frame, but at least 30, so the return cannot creep.
            // From 200 over, the steps are 50, 37.5, then 30 each until the next would pass the
            // end, where the content is set exactly on it.
            const double step = std::max(30.0, (pos - FunHigh()) / 4);
            if (pos - step < FunHigh()) {
                FunSetPos(FunHigh());
                FunStopMotion();
                FunStartWait();
            } else {
                FunSetPos(pos - step);
            }
        } else {
            const double step = std::max(30.0, (FunLow() - pos) / 4);
            if (pos + step > FunLow()) {
                FunSetPos(FunLow());
                FunStopMotion();
                FunStartWait();
            } else {
                FunSetPos(pos + step);
            }
        }
    }
}

void Basic_Move::FunBackTest()
{
    const double pos = FunPos();
    if (pos > FunHigh())
        int_BackDir = 1;
    else if (pos < FunLow())
        int_BackDir = 2;
    else {
        // Already within the range, so there is nothing to spring back from and only the wait for
        // taps remains.
        FunStartWait();
        return;
    }
    boo_Back = true;
    if (Stage *s = Stage::instance())
        int_FrameHook = s->onFrame([this] { FunFrame(); });
}

void Basic_Move::FunStartWait() { timer_Wait.start(); }

void Basic_Move::FunSetRange(double range)
{
    if (range == obj_Options.range)
        return;
    obj_Options.range = range;
    if (range != 0) {
        FunShowMove();
    } else if (int_DownHook) {
        // Only the press hook goes. The stage hooks stay, so a drag under way still gets its
        // release, and with both ends now at the start position it springs back there.
        if (movie)
            movie->offPointerId(int_DownHook);
        int_DownHook = 0;
    }
}
