// The process entry of cuotiben: reads the command line, prepares the platform layer and
// hands over to the entry class.
#include "App_Morvel.h"
#include "Platform/Config.h"
#include "Platform/Fonts.h"
#include "Platform/Memory.h"
#include "Platform/SecretStore.h"
#include "Platform/Storage.h"
#include "Local/Local_UserMessage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <memory>

namespace {
// Looks for the folder holding Version.xml, first under the executable's own folder, then beside
// it; the first hit wins. For an executable in /opt/x/bin the second candidate comes back from
// cleanPath as /opt/x/share/cuotiben. With no hit the executable's folder is the answer, so the
// result is never empty-handed. It needs the QApplication to exist, as applicationDirPath does.
QString defaultInstallDir()
{
    QString exe = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {exe + QStringLiteral("/share/cuotiben"), exe + QStringLiteral("/../share/cuotiben")})
        if (QFileInfo::exists(candidate + QStringLiteral("/Version.xml")))
            return QDir::cleanPath(candidate);
    return exe;
}

bool webOrigin(const QString &s)
{
    const QUrl u(s);
    return u.isValid() && (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http")) &&
           !u.host().isEmpty();
}
} // namespace

int main(int argc, char **argv)
{
    // Comes before the QApplication, so it must stay free of anything that needs an application
    // object.
    Platform::Memory::giveBackLargeBlocks();
    QApplication app(argc, argv);
    // Both names go into the path that AppDataLocation gives further down, so they must be set
    // before it is asked for. Changing either one moves the default storage folder away from what
    // is already saved.
    QCoreApplication::setApplicationName(QStringLiteral("cuotiben"));
    QCoreApplication::setOrganizationName(QStringLiteral("cuotiben"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("错题本"));
    parser.addHelpOption();
    QCommandLineOption storage(QStringLiteral("storage"), QStringLiteral("Private storage folder"),
                               QStringLiteral("DIR"));
    QCommandLineOption install(QStringLiteral("install"), QStringLiteral("Read-only install folder"),
                               QStringLiteral("DIR"));
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Request server (scheme://host:port)"),
                              QStringLiteral("URL"));
    QCommandLineOption web(QStringLiteral("web"), QStringLiteral("Web server (scheme://host:port)"),
                           QStringLiteral("URL"));
    QCommandLineOption screen(QStringLiteral("screen"), QStringLiteral("Device screen in pixels, e.g. 720x1280"),
                              QStringLiteral("WxH"));
    parser.addOptions({storage, install, server, web, screen});
    // Ends the process itself on --help or an unknown option; the code below sees only options
    // that parsed.
    parser.process(app);

    QTextStream err(stderr);
    if (parser.isSet(server)) {
        if (!webOrigin(parser.value(server))) {
            err << "cuotiben: --server needs an http or https address\n";
            return 2;
        }
        Platform::Config::setServerOrigin(parser.value(server));
    }
    if (parser.isSet(web)) {
        if (!webOrigin(parser.value(web))) {
            err << "cuotiben: --web needs an http or https address\n";
            return 2;
        }
        Platform::Config::setWebOrigin(parser.value(web));
    }
    if (parser.isSet(screen)) {
        // toInt gives 0 for a number too large for an int, so the lower limit of 100 also turns
        // away overflowing sizes. "720x1280" passes; "99x1280" and "720X1280" do not.
        const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(screen));
        if (!m.hasMatch() || m.captured(1).toInt() < 100 || m.captured(2).toInt() < 100) {
            err << "cuotiben: --screen needs WxH in pixels, e.g. 720x1280\n";
            return 2;
        }
        Platform::Config::setDeviceScreen(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    }
    const QString storageDir = parser.isSet(storage)
                                   ? parser.value(storage)
                                   : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folders are fixed before the entry class is built, so no screen starts without them.
    Platform::Storage::setRoots(storageDir, parser.isSet(install) ? parser.value(install) : defaultInstallDir());
    Platform::Fonts::registerAppFont();

    // The protected store answers in its own time; the window does not wait for it. What
    // needs the stored password (the background sign-in) waits until it is in.
    Platform::SecretStore::load({Local_UserMessage::FunPasswordKey(), Local_UserMessage::FunOpenIdKey()},
                                [] { Local_UserMessage::FunTakeSecrets(); });
    // Declared after app and therefore destroyed before it, so the entry class goes while the
    // QApplication still exists.
    const auto entry = std::make_unique<App_Morvel>();
    return app.exec();
}
