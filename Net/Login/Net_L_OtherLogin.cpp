#include "Net/Login/Net_L_OtherLogin.h"

#include "Platform/Config.h"

#include <QUrl>

namespace {
const QString kResultPath = QStringLiteral("/zpkra_v2/wap/");
}

QString Net_L_OtherLogin::FunPageAddress(int kind)
{
    if (kind == 1)
        return Platform::Config::webOrigin() + QStringLiteral("/zpkra_v2/auth/qq_login.php?v=12");
    if (kind == 2)
        return Platform::Config::webOrigin() + QStringLiteral("/zpkra_v2/auth/wb_login.php?v=12");
    return QString();
}

QString Net_L_OtherLogin::FunResultAddress() { return Platform::Config::webOrigin() + kResultPath; }

bool Net_L_OtherLogin::FunTakeCode(const QString &location, QString *code)
{
    // Compared as parsed addresses, not as text: same scheme, host and port as the web
    // server, no user part, and a path that stays under the result path once "." and ".."
    // segments are resolved.
    const QUrl web(Platform::Config::webOrigin());
    const QUrl at(location, QUrl::StrictMode);
    if (!web.isValid() || !at.isValid() || web.host().isEmpty())
        return false;
    if (at.scheme().compare(web.scheme(), Qt::CaseInsensitive) != 0 ||
        at.host().compare(web.host(), Qt::CaseInsensitive) != 0 || !at.userInfo().isEmpty())
        return false;
    const int defaultPort = web.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    if (at.port(defaultPort) != web.port(defaultPort))
        return false;
    const QString path = at.adjusted(QUrl::NormalizePathSegments).path();
    if (!path.startsWith(kResultPath))
        return false;
    const int eq = location.indexOf(QLatin1Char('='));
    *code = eq < 0 ? location : location.mid(eq + 1);
    return true;
}
