// cuotiben-standin: the stand-in request and web server for running the app locally.
//   cuotiben-standin --port N [--parts NAME,...] [--script FILE]... [--log FILE]
// Without --parts and --script it answers from the default script (every built-in part);
// the named parts load first, then each script on top, a later reply replacing an earlier.
#include "StandInScript.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cuotiben-standin"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scripted stand-in for the request server"));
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
    QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Write every received request here"),
                           QStringLiteral("FILE"));
    parser.addOptions({port, parts, script, log});
    parser.process(app);

    StandIn server;
    QString error;
    const QStringList scripts = parser.values(script);
    QStringList names;
    if (parser.isSet(parts))
        names = parser.value(parts).split(QLatin1Char(','), Qt::SkipEmptyParts);
    else if (scripts.isEmpty())
        names = StandInScript::parts();
    bool loaded = StandInScript::loadParts(server, names, &error);
    for (const QString &file : scripts)
        loaded = loaded && StandInScript::load(server, file, &error);
    if (!loaded) {
        QTextStream(stderr) << "cuotiben-standin: " << error << "\n";
        return 2;
    }
    if (parser.isSet(log) && !StandInScript::logTo(server, parser.value(log))) {
        QTextStream(stderr) << "cuotiben-standin: cannot write the log\n";
        return 2;
    }
    if (!server.start(static_cast<quint16>(parser.value(port).toUInt()))) {
        QTextStream(stderr) << "cuotiben-standin: cannot listen on port " << parser.value(port) << "\n";
        return 1;
    }
    QTextStream(stdout) << "cuotiben-standin listening on " << server.origin() << "\n";
    return app.exec();
}
