/*
 * Runs at most one straight-line move per clip. The running tween is stored in a property of its
 * clip, where stop() and moving() find it; the stage's frame hook calls step(), which places the
 * clip or calls end(). boo_Ended lets a move be closed and counted down once, be it by end() or by
 * the destructor.
 */
#include "Platform/Tween.h"

#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
int g_running = 0;
const char *const kProperty = "cuotiben_tween";
} // namespace

Tween *Tween::move(Clip *clip, double x, double y, double seconds, std::function<void()> done)
{
    if (!clip)
        return nullptr;
    stop(clip);
    return new Tween(clip, QPointF(x, y), seconds, std::move(done));
}

void Tween::stop(Clip *clip)
{
    if (!clip)
        return;
    if (auto *t = qobject_cast<Tween *>(clip->property(kProperty).value<QObject *>()))
        t->end(false);
}

bool Tween::moving(const Clip *clip)
{
    return clip && qobject_cast<Tween *>(clip->property(kProperty).value<QObject *>());
}

int Tween::runningCount() { return g_running; }

Tween::Tween(Clip *clip, QPointF to, double seconds, std::function<void()> done)
    : QObject(clip), clip_Move(clip), pos_From(clip->pos()), pos_To(to), num_Start(Platform::Clock::nowMs()),
      num_Duration(std::max<qint64>(0, std::llround(seconds * 1000))), fun_Done(std::move(done))
{
    ++g_running;
    clip->setProperty(kProperty, QVariant::fromValue<QObject *>(this));
    if (Stage *s = Stage::instance())
        int_FrameHook = s->onFrame([this] { step(); });
    else
        QTimer::singleShot(0, this, [this] { end(true); }); // nothing draws frames: at the end at once
}

Tween::~Tween()
{
    // Still open here when the clip is deleted and takes its child along; the completion is not
    // called then.
    if (!boo_Ended) {
        boo_Ended = true;
        --g_running;
        if (int_FrameHook && Stage::instance())
            Stage::instance()->offFrame(int_FrameHook);
    }
}

void Tween::step()
{
    if (!clip_Move) {
        end(false);
        return;
    }
    const qint64 elapsed = Platform::Clock::nowMs() - num_Start;
    if (num_Duration <= 0 || elapsed >= num_Duration) {
        end(true);
        return;
    }
    // After 125 ms of a 500 ms move f is 0.25, so from x 0 to 200 the clip stands at 50. A clock
    // set back gives 0, not a place before the start.
    const double f = std::max<double>(0, static_cast<double>(elapsed) / static_cast<double>(num_Duration));
    clip_Move->setPos(pos_From + (pos_To - pos_From) * f);
}

void Tween::end(bool complete)
{
    if (boo_Ended)
        return;
    boo_Ended = true;
    --g_running;
    if (int_FrameHook && Stage::instance())
        Stage::instance()->offFrame(int_FrameHook);
    int_FrameHook = 0;
    // Taken out first and called last: by then the property is clear, so the completion may start
    // a new move of the same clip.
    std::function<void()> done = std::move(fun_Done);
    fun_Done = nullptr;
    if (clip_Move) {
        if (clip_Move->property(kProperty).value<QObject *>() == this)
            clip_Move->setProperty(kProperty, QVariant());
        if (complete)
            clip_Move->setPos(pos_To);
    }
    // end() may be running inside this tween's own frame hook, so deletion waits for the event
    // loop.
    deleteLater();
    if (complete && done)
        done();
}

} // namespace Platform
