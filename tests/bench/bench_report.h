#pragma once
// How every benchmark figure is printed: the figure, its reference measured in the same
// run, the ratio and the goal, one line each, so a run shows where the project stands.
// Times are the median of a few runs (the machines are shared, so only ratios count).
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>

class QTimer;

namespace BenchReport {

struct Times {
    double min = 0;
    double median = 0;
};

// Runs f runs times (after prepare, which is not timed) and returns min and median in ms.
inline Times time(int runs, const std::function<void()> &f, const std::function<void()> &prepare = {})
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        f();
        ms.append(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.first(), ms.at(ms.size() / 2)};
}

// figure ... value unit | reference ... value | ratio | goal
void line(const QString &figure, double value, const QString &unit, const QString &reference, double refValue,
          double goalRatio = 0);
// A figure without a reference (a count, a block length against its limit).
void plain(const QString &figure, double value, const QString &unit, const QString &goal = QString());

// The longest time the app thread went without handling its events while it runs: a
// precise timer that ticks every millisecond records the widest gap between two ticks.
class BlockWatch {
public:
    BlockWatch();
    ~BlockWatch();
    // The widest gap so far, counting the one still open now.
    double longestMs() const { return std::max(num_Longest, (clock.nsecsElapsed() - last) / 1e6); }

private:
    QTimer *timer;
    QElapsedTimer clock;
    qint64 last = 0;
    double num_Longest = 0;
};

// Waits in the event loop until done() holds or ms pass, and returns done(). Unlike
// QTest::qWaitFor it never sleeps on the app thread, so a BlockWatch meanwhile sees only the
// app's own blocks.
bool waitFor(const std::function<bool()> &done, int ms);

// Peak resident memory of this process so far, in MiB (VmHWM).
double peakMiB();
// Lets the peak start again from the memory in use now, so peakMiB() afterwards is the peak
// of what runs between.
void resetPeak();

} // namespace BenchReport
