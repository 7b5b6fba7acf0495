/*
 * Prints figures as padded FIGURE lines and measures event-loop stalls and peak memory. A
 * BlockWatch ticks only while its thread handles events, so waitFor keeps the loop turning until a
 * condition holds. The memory functions read and reset the kernel's own counters under /proc.
 */
#include "bench_report.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace BenchReport {

namespace {
QString pad(const QString &s, int n) { return s.size() >= n ? s : s + QString(n - s.size(), QLatin1Char(' ')); }
} // namespace

void line(const QString &figure, double value, const QString &unit, const QString &reference, double refValue,
          double goalRatio)
{
    // Without a positive reference the ratio prints as 0.00x instead of dividing by zero.
    const double ratio = refValue > 0 ? value / refValue : 0;
    QString out = pad(figure, 58) + QStringLiteral(" %1 %2").arg(value, 9, 'f', 2).arg(unit) +
                  QStringLiteral(" | %1 %2 %3").arg(pad(reference, 44)).arg(refValue, 9, 'f', 2).arg(unit) +
                  QStringLiteral(" | ratio %1x").arg(ratio, 5, 'f', 2);
    if (goalRatio > 0)
        out += QStringLiteral(" | goal <= %1x %2")
                   .arg(goalRatio, 0, 'f', 1)
                   .arg(ratio <= goalRatio ? QStringLiteral("met") : QStringLiteral("NOT MET"));
    std::printf("FIGURE %s\n", qPrintable(out));
    std::fflush(stdout);
}

void plain(const QString &figure, double value, const QString &unit, const QString &goal)
{
    QString out = pad(figure, 58) + QStringLiteral(" %1 %2").arg(value, 9, 'f', 2).arg(unit);
    if (!goal.isEmpty())
        out += QStringLiteral(" | ") + goal;
    std::printf("FIGURE %s\n", qPrintable(out));
    std::fflush(stdout);
}

// last starts at 0 with the clock, so the first gap counts from construction. Ticks at 1, 2 and 40
// ms leave num_Longest at 38.
BlockWatch::BlockWatch() : timer(new QTimer)
{
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(1);
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [this] {
        const qint64 now = clock.nsecsElapsed();
        num_Longest = std::max(num_Longest, (now - last) / 1e6);
        last = now;
    });
    timer->start();
}

// Deleting the timer drops its connection, so the lambda can't run on a destroyed watch.
BlockWatch::~BlockWatch() { delete timer; }

// done() is called about every millisecond and once more at the end, so it must be cheap and
// repeatable.
bool waitFor(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 sets VmHWM back to the current resident size.
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double peakMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace BenchReport
