#pragma once
// Drags one drawn part with the pointer inside a bounding rectangle: the part follows the
// pointer, keeping the offset at which it was grabbed, its position held inside the range
// (in its parent's units); moves and the release are heard on the whole stage. One drag at
// a time, as one finger moves one thing.
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <functional>

#include "Platform/Display.h"

namespace Platform {

class Drag {
public:
    // onMove runs after each move, onRelease once after the last position is set.
    static void start(Clip *part, QPointF pointerScenePos, const QRectF &range, std::function<void()> onMove,
                      std::function<void()> onRelease);
    // Ends the drag without the release handler (the part stays where it is).
    static void stop();
    static bool active();
    static Clip *part();
};

} // namespace Platform
