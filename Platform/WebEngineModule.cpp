// The web view module (libcuotiben_webengine.so): a QWebEngineView with a page that goes
// only where the app allows, opens no windows and never downloads. Built and loaded apart
// from the app (see WebEngineModule.h).
#include "Platform/WebEngineModule.h"

#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Asks the app's callback about navigations; with an empty callback they are refused, apart from
// the about: frames let through below.
class Page : public QWebEnginePage {
public:
    Page(QObject *parent, std::function<bool(const QUrl &, bool)> allowed)
        : QWebEnginePage(parent), fun_Allowed(std::move(allowed))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // Frames inside a page often start as about:blank, before they have an address to judge;
        // the main frame gets no such exception.
        if (!isMainFrame && url.scheme() == QLatin1String("about"))
            return true;
        return fun_Allowed && fun_Allowed(url, isMainFrame);
    }
    // Without a page to load into, a link that asks for a new window opens nothing.
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<bool(const QUrl &, bool)> fun_Allowed;
};

// Wraps a view that is a child of the host widget. The methods check the pointer first, so after
// close(), or once the host has deleted the view, they do nothing and geometry() gives an empty
// rectangle.
class EnginePage : public Platform::WebEnginePage {
public:
    EnginePage(QWidget *host, const Platform::WebEngineHooks &hooks) : view(new QWebEngineView(host))
    {
        auto *page = new Page(view, hooks.allowed);
        view->setPage(page);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        // Web pages only: nothing of the device's files, no windows, no plug-ins.
        QWebEngineSettings *settings = page->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        QObject::connect(page->profile(), &QWebEngineProfile::downloadRequested, view,
                         [](QWebEngineDownloadRequest *d) { d->cancel(); });
        // The callback is copied, as hooks is only a reference and the caller's object may be gone
        // when the address changes.
        QObject::connect(view, &QWebEngineView::urlChanged, view, [moved = hooks.moved](const QUrl &url) {
            if (moved)
                moved(url);
        });
    }
    ~EnginePage() override { close(); }

    void setGeometry(const QRect &r) override
    {
        if (view)
            view->setGeometry(r);
    }
    QRect geometry() const override { return view ? view->geometry() : QRect(); }
    void show() override
    {
        if (!view)
            return;
        view->show();
        view->raise();
    }
    void hide() override
    {
        if (view)
            view->hide();
    }
    bool isVisible() const override { return view && view->isVisible(); }
    void load(const QUrl &url) override
    {
        if (view)
            view->load(url);
    }
    void close() override
    {
        if (!view)
            return;
        view->hide();
        // Connections are cut before stop(), so that stopping the load reports no more addresses
        // to the app.
        view->page()->disconnect();
        view->disconnect();
        view->stop();
        // Deletion waits for the event loop, because close() may be called from the moved
        // callback, inside the view's own signal.
        view->deleteLater();
        view = nullptr;
    }

private:
    QPointer<QWebEngineView> view;
};

} // namespace

// The C linkage keeps the name plain, so it can be looked up in the loaded library. The caller
// owns the returned object; deleting it closes the view.
extern "C" Q_DECL_EXPORT Platform::WebEnginePage *cuotiben_webengine_create(QWidget *host,
                                                                            const Platform::WebEngineHooks &hooks)
{
    return new EnginePage(host, hooks);
}
