#pragma once
// Wall clock in milliseconds and the local date; tests may set a fixed time.
#include <QDateTime>
#include <optional>

namespace Platform {

class Clock {
public:
    static qint64 nowMs();
    static QDateTime now();
    static void setFixed(std::optional<QDateTime> fixed);
};

} // namespace Platform
