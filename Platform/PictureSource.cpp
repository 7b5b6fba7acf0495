/*
 * Plays the part of a picture screen for tests: open records what was asked for, then either
 * answers from the queue on a later turn of the event loop or keeps the callbacks until answer is
 * called.
 */
#include "Platform/PictureSource.h"

#include <QCoreApplication>
#include <QTimer>

namespace Platform {

namespace {
void later(std::function<void()> f) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(f)); }
} // namespace

void TestPictureSource::open(Screen screen, const QString &filter, Callbacks callbacks)
{
    if (waiting()) {
        Callbacks old = std::exchange(cb_Waiting, {});
        later(old.cancelled);
    }
    arr_Opened.append(screen);
    arr_Filters.append(filter);
    cb_Waiting = std::move(callbacks);
    if (!arr_Queued.isEmpty()) {
        // Emptying cb_Waiting before the answer is posted makes waiting() false at once, so
        // another open does not cancel this one too.
        const Answer a = arr_Queued.takeFirst();
        // Answered from the event loop, as a real screen answers.
        Callbacks c = std::exchange(cb_Waiting, {});
        later([a, c] { deliver(c, a); });
    }
}

// The slot is emptied before the callback runs, so a callback that opens again keeps its new
// callbacks.
void TestPictureSource::answer(const Answer &a) { deliver(std::exchange(cb_Waiting, {}), a); }

void TestPictureSource::deliver(const Callbacks &c, const Answer &a)
{
    switch (a.kind) {
    case Answer::Image:
        if (c.picked)
            c.picked({a.image, {}});
        break;
    case Answer::Bytes:
        if (c.picked)
            c.picked({QImage(), a.bytes});
        break;
    case Answer::Cancel:
        if (c.cancelled)
            c.cancelled();
        break;
    case Answer::Fail:
        if (c.failed)
            c.failed();
        break;
    }
}

} // namespace Platform
