#include "Platform/WebView.h"

#include "Platform/Config.h"
#include "Platform/Stage.h"

#include <QGraphicsView>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace Platform {

namespace {
QList<QPointer<WebView>> g_shown;

int portOf(const QUrl &u)
{
    return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// A page that follows links and redirects only on the web server, opens no windows and
// never downloads.
class Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return url.scheme() == QLatin1String("about") || WebView::onWebServer(url.toString());
        return WebView::onWebServer(url.toString());
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};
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
    if (!view_Web) {
        Stage *stage = Stage::instance();
        QWidget *host = stage && stage->view() ? stage->view()->viewport() : nullptr;
        view_Web = new QWebEngineView(host);
        auto *page = new Page(view_Web);
        view_Web->setPage(page);
        view_Web->setContextMenuPolicy(Qt::NoContextMenu);
        connect(page->profile(), &QWebEngineProfile::downloadRequested, view_Web,
                [](QWebEngineDownloadRequest *d) { d->cancel(); });
        connect(view_Web, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
            if (boo_Closed)
                return;
            str_Location = url.toString(QUrl::FullyEncoded);
            if (fun_Location)
                fun_Location(str_Location);
        });
        g_shown.append(this);
    }
    view_Web->setGeometry(devicePixels);
    view_Web->show();
    view_Web->raise();
}

QRect WebView::geometry() const { return view_Web ? view_Web->geometry() : QRect(); }

bool WebView::isShown() const { return view_Web && !boo_Closed && view_Web->isVisible(); }

bool WebView::load(const QString &address)
{
    if (boo_Closed || !view_Web || !onWebServer(address))
        return false;
    view_Web->load(QUrl(address));
    return true;
}

void WebView::close()
{
    if (boo_Closed)
        return;
    boo_Closed = true;
    fun_Location = nullptr;
    g_shown.removeAll(this);
    if (view_Web) {
        view_Web->hide();
        view_Web->page()->disconnect(this);
        view_Web->disconnect(this);
        view_Web->stop();
        view_Web->deleteLater();
        view_Web = nullptr;
    }
}

} // namespace Platform
