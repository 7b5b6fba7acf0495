#pragma once
// Run configuration: server addresses and the screen size, from the command line with the
// build settings as defaults.
#include <QSize>
#include <QString>

namespace Platform {

class Config {
public:
    static QString serverOrigin(); // scheme, host and port of the request server, no trailing "/"
    static QString webOrigin();    // the same for the web server
    static void setServerOrigin(const QString &origin);
    static void setWebOrigin(const QString &origin);

    // The device screen in pixels when one was given (--screen); an empty size means the
    // desktop build's fixed window.
    static QSize deviceScreen();
    static void setDeviceScreen(const QSize &size);
    static bool desktopBuild();
};

} // namespace Platform
