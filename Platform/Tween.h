#pragma once
// Moves a clip in a straight line to x, y (in its parent's units) over a fixed time, at an
// even speed, then calls its completion. It steps on the stage's frame tick and measures
// time with Platform::Clock, so a test that fixes the clock ends a move with one tickNow().
// A new move of a clip replaces the one it has running (without that one's completion);
// the move ends with the clip it moves.
#include "Platform/Display.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

namespace Platform {

class Tween : public QObject {
    Q_OBJECT
public:
    static Tween *move(Clip *clip, double x, double y, double seconds, std::function<void()> done = {});
    // Stops the clip's running move where it is, without its completion.
    static void stop(Clip *clip);
    static bool moving(const Clip *clip);
    static int runningCount(); // tests

    ~Tween() override;

private:
    Tween(Clip *clip, QPointF to, double seconds, std::function<void()> done);
    void step();
    void end(bool complete);
    QPointer<Clip> clip_Move;
    QPointF pos_From, pos_To;
    qint64 num_Start = 0;
    qint64 num_Duration = 0;
    int int_FrameHook = 0;
    bool boo_Ended = false;
    std::function<void()> fun_Done;
};

} // namespace Platform
