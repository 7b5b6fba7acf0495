/*
 * Reads the time from one shared optional override, falling back to the system clock while none is
 * set.
 */
#include "Platform/Clock.h"

namespace Platform {

namespace {
std::optional<QDateTime> g_fixed;
}

qint64 Clock::nowMs() { return g_fixed ? g_fixed->toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch(); }

QDateTime Clock::now() { return g_fixed ? *g_fixed : QDateTime::currentDateTime(); }

void Clock::setFixed(std::optional<QDateTime> fixed) { g_fixed = std::move(fixed); }

} // namespace Platform
