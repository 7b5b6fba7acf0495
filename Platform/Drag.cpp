/*
 * Moves a single part through one shared state, fed by pointer hooks on the stage. Starting ends
 * the previous drag, records the grab offset and installs both hooks; each move then places the
 * part before its handler runs. Release places it a last time, clears the state and only then
 * reports.
 */
#include "Platform/Drag.h"

#include "Platform/Clip.h"
#include "Platform/Stage.h"

namespace Platform {

namespace {
struct State {
    QPointer<Clip> part;
    QPointF offset;
    QRectF range;
    std::function<void()> onMove;
    std::function<void()> onRelease;
    int hookMove = 0;
    int hookUp = 0;
};
State g;

void follow(QPointF scenePos)
{
    if (!g.part)
        return;
    QGraphicsItem *parent = g.part->parentItem();
    const QPointF inParent = parent ? parent->mapFromScene(scenePos) : scenePos;
    // Grabbed at x 120 with the part at 100, the offset is 20; a pointer at 150 wants 130, which a
    // range ending at 125 holds to 125.
    const QPointF want = inParent - g.offset;
    const QRectF r = g.range.normalized();
    // An empty range (the part larger than its room) keeps the part at the range's start.
    const double x = r.width() > 0 ? std::clamp(want.x(), r.left(), r.right()) : g.range.left();
    const double y = r.height() > 0 ? std::clamp(want.y(), r.top(), r.bottom()) : g.range.top();
    g.part->setPos(x, y);
}

void unhook()
{
    if (Stage *s = Stage::instance()) {
        s->offPointer(g.hookMove);
        s->offPointer(g.hookUp);
    }
    g.hookMove = g.hookUp = 0;
}
} // namespace

void Drag::start(Clip *part, QPointF pointerScenePos, const QRectF &range, std::function<void()> onMove,
                 std::function<void()> onRelease)
{
    stop();
    Stage *s = Stage::instance();
    if (!part || !s)
        return;
    g.part = part;
    QGraphicsItem *parent = part->parentItem();
    g.offset = (parent ? parent->mapFromScene(pointerScenePos) : pointerScenePos) - part->pos();
    g.range = range;
    g.onMove = std::move(onMove);
    g.onRelease = std::move(onRelease);
    g.hookMove = s->onPointerMove([](QPointF p) {
        // The part may be deleted during a drag; the next move then ends it without calling either
        // handler.
        if (!g.part) {
            stop();
            return;
        }
        follow(p);
        // Runs a copy, because the handler may call stop(), which clears g.onMove.
        if (auto f = g.onMove)
            f();
    });
    g.hookUp = s->onPointerUp([](QPointF p) {
        follow(p);
        // Taken out before stop() clears it, and run afterwards so the handler can start a new
        // drag.
        auto f = std::move(g.onRelease);
        stop();
        if (f)
            f();
    });
}

void Drag::stop()
{
    unhook();
    g.part = nullptr;
    g.onMove = nullptr;
    g.onRelease = nullptr;
}

bool Drag::active() { return g.part != nullptr; }

Clip *Drag::part() { return g.part; }

} // namespace Platform
