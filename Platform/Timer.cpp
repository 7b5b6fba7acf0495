#include "Platform/Timer.h"

namespace Platform {

OneShotTimer::OneShotTimer(QObject *parent) : QObject(parent)
{
    timer_Main.setSingleShot(true);
    connect(&timer_Main, &QTimer::timeout, this, [this] { done(); });
}

void OneShotTimer::start(int ms) { timer_Main.start(ms); }

void OneShotTimer::stop() { timer_Main.stop(); }

void OneShotTimer::fire()
{
    if (!timer_Main.isActive())
        return;
    timer_Main.stop();
    done();
}

void OneShotTimer::done()
{
    // The handler may start this timer again or drop its owner: call a copy.
    if (auto fn = fun_Done)
        fn();
}

} // namespace Platform
