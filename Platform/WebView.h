#pragma once
// The embedded web view: a browser placed over the app's drawing in a rectangle in device
// pixels. It reports every change of its location and is taken off the screen on close.
// It opens at a page of the configured web server, and from there goes to http and https
// pages anywhere (the sign-in road leads through the provider's own pages); any other
// scheme, a new window, a download and file access are refused. What a location means is
// for its user to judge (the sign-in takes its code only from the web server's result path).
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>

#include <memory>

namespace Platform {

class WebEnginePage;

class WebView : public QObject {
    Q_OBJECT
public:
    WebView();
    ~WebView() override;

    // Puts the view over the stage at this rectangle (device pixels) and shows it.
    void show(const QRect &devicePixels);
    QRect geometry() const;
    bool isShown() const;
    // Loads the address when it is a page of the web server; returns false otherwise.
    bool load(const QString &address);
    // Takes the view off the screen and lets it go; no location is reported after this.
    void close();
    QString location() const { return str_Location; }

    std::function<void(const QString &location)> fun_Location;

    // Whether an address is on the configured web server (scheme, host and port).
    static bool onWebServer(const QString &address);
    // Whether the view may go to an address: http or https, a host, no user part.
    static bool mayVisit(const QUrl &address);
    // The web views on the screen now, newest last (tests).
    static QList<WebView *> shownViews();

private:
    std::unique_ptr<WebEnginePage> page_Web;
    QString str_Location;
    bool boo_Closed = false;
};

} // namespace Platform
