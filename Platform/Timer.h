#pragma once
// A one-shot timer of a view: start(ms) calls fun_Done once, unless stop() comes first; a
// new start replaces the running one. Tests end a running timer at once with fire() instead
// of waiting for it.
#include <QObject>
#include <QTimer>
#include <functional>

namespace Platform {

class OneShotTimer : public QObject {
    Q_OBJECT
public:
    explicit OneShotTimer(QObject *parent = nullptr);
    void start(int ms);
    void stop();
    bool active() const { return timer_Main.isActive(); }
    int interval() const { return timer_Main.interval(); }
    // Tests: the running timer ends now (nothing when none runs).
    void fire();

    std::function<void()> fun_Done;

private:
    void done();
    QTimer timer_Main;
};

} // namespace Platform
