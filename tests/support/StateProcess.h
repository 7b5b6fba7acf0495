#pragma once
// The stand-in's executable in its state mode (cuotiben-standin --state FILE) as a process of
// its own on a loopback port, for the suites that need the real server state across starts:
// started, killed without warning and started again on the same database, and spoken to as
// the app speaks to it.
#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

class StateProcess {
public:
    explicit StateProcess(QString database) : str_Database(std::move(database)) {}
    ~StateProcess() { kill(); }

    // Starts it on a free port and waits until it listens; false (with its output warned)
    // when it does not.
    bool start(const QStringList &options = {});
    // Ends it at once, as a crash or a power cut would (SIGKILL), and waits for its end.
    void kill();
    QString origin() const { return str_Origin; }
    bool running() const { return process.state() == QProcess::Running; }
    // What it wrote since it started (its warnings, a crash's last words).
    QByteArray output() { return said += process.readAll(); }
    QString database() const { return str_Database; }

    // One command as the app sends it (the request text framed), its reply as the app reads
    // it; a null element when no reply came or it was unreadable.
    QDomElement command(const QString &text);
    // A raw upload to a script beside the request script, query values in Base64 as the app
    // sends them; the reply read like a command's.
    QDomElement upload(const QString &script, const QList<QPair<QString, QString>> &query, const QByteArray &body);
    struct Got {
        int status = 0;
        QByteArray body;
    };
    Got get(const QString &pathAndQuery);

private:
    Got exchange(const QString &url, const QByteArray *body, const QByteArray &contentType);
    QString str_Database;
    QString str_Origin;
    QProcess process;
    QByteArray said;
};
