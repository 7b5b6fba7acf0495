#pragma once
// The seam between the app and its web view module. Qt WebEngine is large (its libraries,
// and the shared drawing context it needs, cost a start that never shows a web page about a
// hundred milliseconds and tens of MiB), so it lives in a module of its own that the app
// loads only when the first web view opens. The module uses Qt alone, never the app's code.
#include <QRect>
#include <QUrl>
#include <functional>

class QWidget;

namespace Platform {

class WebEnginePage {
public:
    virtual ~WebEnginePage() = default;
    virtual void setGeometry(const QRect &devicePixels) = 0;
    virtual QRect geometry() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    virtual void load(const QUrl &url) = 0;
    // Stops loading, drops every callback and deletes the view once the event loop is back.
    virtual void close() = 0;
};

struct WebEngineHooks {
    // Whether the page may go to this address (main frame or not).
    std::function<bool(const QUrl &url, bool mainFrame)> allowed;
    // The page's location changed.
    std::function<void(const QUrl &url)> moved;
};

// The module's one entry point, looked up by this name.
using WebEngineCreate = WebEnginePage *(*)(QWidget *host, const WebEngineHooks &hooks);
inline constexpr const char *kWebEngineCreate = "cuotiben_webengine_create";

} // namespace Platform
