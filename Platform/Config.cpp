/*
 * Holds the process-wide addresses and screen size, which setters replace outright; trailing
 * slashes are stripped on reading, so defaults and set values are treated alike.
 */
#include "Platform/Config.h"

#include "BuildSettings.h"

namespace Platform {

namespace {
QString g_server = QString::fromLatin1(BuildSettings::DefaultServerUrl);
QString g_web = QString::fromLatin1(BuildSettings::DefaultWebUrl);
QSize g_screen;

QString trimmed(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}
} // namespace

QString Config::serverOrigin() { return trimmed(g_server); }
QString Config::webOrigin() { return trimmed(g_web); }
void Config::setServerOrigin(const QString &origin) { g_server = origin; }
void Config::setWebOrigin(const QString &origin) { g_web = origin; }
QSize Config::deviceScreen() { return g_screen; }
void Config::setDeviceScreen(const QSize &size) { g_screen = size; }
// True until a screen is set, and also when its width or height is zero or less.
bool Config::desktopBuild() { return g_screen.isEmpty(); }

} // namespace Platform
