// cuotiben-standin: the stand-in request and web server for running the app locally.
//   cuotiben-standin --port N [--script FILE] [--log FILE]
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
    QCommandLineOption script(QStringLiteral("script"), QStringLiteral("Script of replies (default: built in)"),
                              QStringLiteral("FILE"));
    QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Write every received request here"),
                           QStringLiteral("FILE"));
    parser.addOptions({port, script, log});
    parser.process(app);

    StandIn server;
    QString error;
    if (!StandInScript::load(server, parser.value(script), &error)) {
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
