// cuotiben-standin: the stand-in request and web server for running the app locally.
//   cuotiben-standin --port N [--parts NAME,...] [--script FILE]... [--log FILE]
//   cuotiben-standin --port N --state FILE [--page-size N] [--log FILE]
// Without --parts, --script and --state it answers from the default script (every built-in
// part); the named parts load first, then each script on top, a later reply replacing an
// earlier. With --state it keeps the server's state in that SQLite database (made with the
// default script's world when the file is new) and answers every command from it.
#include "StandInScript.h"
#include "StandInState.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstring>
#include <memory>

namespace {
bool stateMode(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--state") == 0 || std::strncmp(argv[i], "--state=", 8) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    // The state mode draws the world's pictures with fonts, which need the GUI library (on
    // no screen); the scripted mode needs none.
    std::unique_ptr<QCoreApplication> app;
    if (stateMode(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("cuotiben-standin"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the request server"));
    parser.addHelpOption();
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1"), QStringLiteral("N"),
                            QStringLiteral("8090"));
    QCommandLineOption parts(QStringLiteral("parts"),
                             QStringLiteral("Built-in script parts to load, by comma (") +
                                 StandInScript::parts().join(QLatin1Char(',')) + QStringLiteral(")"),
                             QStringLiteral("NAMES"));
    QCommandLineOption script(QStringLiteral("script"),
                              QStringLiteral("Script of replies, loaded after the parts (may repeat)"),
                              QStringLiteral("FILE"));
    QCommandLineOption state(QStringLiteral("state"),
                             QStringLiteral("Keep the server's state in this SQLite database and answer from it"),
                             QStringLiteral("FILE"));
    QCommandLineOption pageSize(QStringLiteral("page-size"),
                                QStringLiteral("Problems in one page of a list download (state mode)"),
                                QStringLiteral("N"), QStringLiteral("50"));
    QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Write every received request here"),
                           QStringLiteral("FILE"));
    parser.addOptions({port, parts, script, state, pageSize, log});
    parser.process(*app);

    std::unique_ptr<StandIn> server;
    QString error;
    if (parser.isSet(state)) {
        if (parser.isSet(parts) || parser.isSet(script)) {
            QTextStream(stderr) << "cuotiben-standin: --state answers from its database, not from a script\n";
            return 2;
        }
        auto kept = std::make_unique<StandInState>();
        kept->int_PageSize = std::max(1, parser.value(pageSize).toInt());
        if (!kept->open(parser.value(state), &error)) {
            QTextStream(stderr) << "cuotiben-standin: " << error << "\n";
            return 2;
        }
        server = std::move(kept);
    } else {
        server = std::make_unique<StandIn>();
        const QStringList scripts = parser.values(script);
        QStringList names;
        if (parser.isSet(parts))
            names = parser.value(parts).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (scripts.isEmpty())
            names = StandInScript::parts();
        bool loaded = StandInScript::loadParts(*server, names, &error);
        for (const QString &file : scripts)
            loaded = loaded && StandInScript::load(*server, file, &error);
        if (!loaded) {
            QTextStream(stderr) << "cuotiben-standin: " << error << "\n";
            return 2;
        }
    }
    if (parser.isSet(log) && !StandInScript::logTo(*server, parser.value(log))) {
        QTextStream(stderr) << "cuotiben-standin: cannot write the log\n";
        return 2;
    }
    if (!server->start(static_cast<quint16>(parser.value(port).toUInt()))) {
        QTextStream(stderr) << "cuotiben-standin: cannot listen on port " << parser.value(port) << "\n";
        return 1;
    }
    QTextStream(stdout) << "cuotiben-standin listening on " << server->origin() << "\n";
    return app->exec();
}
