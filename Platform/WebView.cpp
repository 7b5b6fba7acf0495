/*
 * Shows pages of a separately loaded web engine module over the stage's viewport. The first show()
 * that finds both module and stage creates the page and enters the view in a shared list, so
 * load() and geometry() have nothing to work on before it. Addresses are judged twice: load()
 * takes the configured server alone, while the hook given to the page lets later navigation reach
 * other http and https hosts. close() is final, because show(), load() and the location hook test
 * the flag it sets.
 */
#include "Platform/WebView.h"

#include "Platform/Config.h"
#include "Platform/Stage.h"
#include "Platform/Module.h"
#include "Platform/WebEngineModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsView>
#include <QOpenGLContext>
#include <QUrl>

// Qt keeps the drawing context that web views share with the app here; the app creates it
// only once a web view is about to open (see WebEngineModule.h).
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace Platform {

namespace {
// A view enters when its page is created and leaves in close(). A hidden one stays in the list, so
// shownViews() asks isShown() again.
QList<QPointer<WebView>> g_shown;

// An https address without a port and one with port 443 both give 443, so they count as the same
// server. Any other scheme falls back to 80.
int portOf(const QUrl &u)
{
    return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// Loads the web view module once; null when it cannot be found or loaded.
WebEngineCreate engine()
{
    static WebEngineCreate create = []() -> WebEngineCreate {
        // The shared context has to be in place before the module is loaded below.
        if (!qt_gl_global_share_context()) {
            auto *shared = new QOpenGLContext(QCoreApplication::instance());
            shared->create(); // a platform without OpenGL keeps an invalid one, as Qt itself does
            qt_gl_set_global_share_context(shared);
        }
        return reinterpret_cast<WebEngineCreate>(Module::entry(QStringLiteral("cuotiben_webengine"), kWebEngineCreate));
    }();
    // The static keeps a null result too, so a failed load is not tried again in this process.
    return create;
}
} // namespace

bool WebView::onWebServer(const QString &address)
{
    const QUrl web(Config::webOrigin());
    const QUrl at(address);
    if (!web.isValid() || web.host().isEmpty() || !at.isValid())
        return false;
    const QString scheme = at.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return scheme == web.scheme().toLower() && at.host().compare(web.host(), Qt::CaseInsensitive) == 0 &&
           portOf(at) == portOf(web) && at.userInfo().isEmpty();
}

bool WebView::mayVisit(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty() && address.userInfo().isEmpty();
}

QList<WebView *> WebView::shownViews()
{
    QList<WebView *> out;
    for (const QPointer<WebView> &v : g_shown)
        if (v && v->isShown())
            out.append(v.data());
    return out;
}

WebView::WebView() = default;

WebView::~WebView() { close(); }

void WebView::show(const QRect &devicePixels)
{
    if (boo_Closed)
        return;
    if (!page_Web) {
        const WebEngineCreate create = engine();
        Stage *stage = Stage::instance();
        QWidget *host = stage && stage->view() ? stage->view()->viewport() : nullptr;
        if (!create || !host)
            return;
        // The hook holds a guarded pointer, so a location change that arrives after this object is
        // deleted does nothing.
        QPointer<WebView> self(this);
        WebEngineHooks hooks;
        hooks.allowed = [](const QUrl &url, bool) { return mayVisit(url); };
        hooks.moved = [self](const QUrl &url) {
            if (!self || self->boo_Closed)
                return;
            self->str_Location = url.toString(QUrl::FullyEncoded);
            if (self->fun_Location)
                self->fun_Location(self->str_Location);
        };
        page_Web.reset(create(host, hooks));
        g_shown.append(this);
    }
    page_Web->setGeometry(devicePixels);
    page_Web->show();
}

QRect WebView::geometry() const { return page_Web ? page_Web->geometry() : QRect(); }

bool WebView::isShown() const { return page_Web && !boo_Closed && page_Web->isVisible(); }

bool WebView::load(const QString &address)
{
    if (boo_Closed || !page_Web || !onWebServer(address))
        return false;
    page_Web->load(QUrl(address));
    return true;
}

void WebView::close()
{
    if (boo_Closed)
        return;
    // Set before the page closes, so a location reported meanwhile is ignored, and the
    // destructor's call after an explicit close() returns at once.
    boo_Closed = true;
    fun_Location = nullptr;
    g_shown.removeAll(this);
    if (page_Web) {
        page_Web->close();
        page_Web.reset();
    }
}

} // namespace Platform
