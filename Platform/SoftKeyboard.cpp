/*
 * Puts one keyboard state in front of the platform's input method, with a simulated rectangle that
 * overrides it while set. Changes from either source reach the registered handlers through
 * notify(), and visible() is derived from rect(). The state is global to the process, and the Qt
 * signals are hooked up on the first show() or onChange() that finds a GUI application.
 */
#include "Platform/SoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QObject>
#include <map>
#include <optional>
#include <vector>

namespace Platform {

namespace {
std::map<int, std::function<void()>> g_handlers;
int g_nextId = 1;
std::optional<QRect> g_simulated;
bool g_connected = false;

void notify()
{
    // A handler may add or remove handlers: call those present now and still present.
    std::vector<int> ids;
    ids.reserve(g_handlers.size());
    for (const auto &[id, fn] : g_handlers)
        ids.push_back(id);
    for (int id : ids)
        if (auto it = g_handlers.find(id); it != g_handlers.end() && it->second) {
            // The copy keeps the function alive if the handler calls off() with its own id, which
            // destroys the stored one in mid-call.
            auto fn = it->second;
            fn();
        }
}

void connectOnce()
{
    if (g_connected)
        return;
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // g_connected is still false here, so a later call tries again once the application exists.
    if (!app)
        return;
    g_connected = true;
    QInputMethod *im = QGuiApplication::inputMethod();
    QObject::connect(im, &QInputMethod::visibleChanged, app, [] {
        if (!g_simulated)
            notify();
    });
    QObject::connect(im, &QInputMethod::keyboardRectangleChanged, app, [] {
        if (!g_simulated)
            notify();
    });
}
} // namespace

void SoftKeyboard::show()
{
    connectOnce();
    if (!g_simulated && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::inputMethod()->show();
}

void SoftKeyboard::hide()
{
    if (g_simulated) {
        // An empty rectangle still counts as simulated: the keyboard reads as hidden, handlers are
        // told, and the real one stays ignored.
        simulate(QRect());
        return;
    }
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::inputMethod()->hide();
}

bool SoftKeyboard::visible() { return !rect().isEmpty(); }

QRect SoftKeyboard::rect()
{
    if (g_simulated)
        return *g_simulated;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    QInputMethod *im = QGuiApplication::inputMethod();
    if (!im->isVisible())
        return {};
    return im->keyboardRectangle().toAlignedRect();
}

int SoftKeyboard::onChange(std::function<void()> fn)
{
    connectOnce();
    const int id = g_nextId++;
    g_handlers.emplace(id, std::move(fn));
    return id;
}

void SoftKeyboard::off(int id) { g_handlers.erase(id); }

void SoftKeyboard::simulate(const QRect &devicePixels)
{
    g_simulated = devicePixels;
    notify();
}

// Handlers are not called here; the next rect() simply reads the real keyboard again.
void SoftKeyboard::reset() { g_simulated.reset(); }

} // namespace Platform
