#pragma once
// The scripted stand-in for the request server and the web server, on 127.0.0.1. It
// unframes each scrambled request, records it decoded, and answers from its script with a
// reply framed as the real server frames it. It answers only what it was given.
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHttpServerResponder;

struct StandInRequest {
    QString path;                        // URL path
    QString command;                     // root element of a command, "" for other requests
    QString text;                        // the decoded request text of a command
    QByteArray body;                     // raw body as received
    QUrlQuery query;                     // as received
    QMap<QString, QString> decodedQuery; // query values Base64-decoded where they decode
    QByteArray method;
    QByteArray contentType; // the Content-Type header as received
};

class StandIn : public QAbstractHttpServer {
public:
    using Script = std::function<QString(const StandInRequest &)>;
    struct Raw {
        Raw(QByteArray b = {}, QByteArray type = "application/octet-stream", int s = 200, QByteArray to = {})
            : body(std::move(b)), contentType(std::move(type)), status(s), location(std::move(to))
        {
        }
        QByteArray body;
        QByteArray contentType;
        int status;
        QByteArray location; // a Location header, for redirects
    };
    using RawScript = std::function<Raw(const StandInRequest &)>;

    explicit StandIn(QObject *parent = nullptr);
    ~StandIn() override;

    quint16 start(quint16 port = 0);
    quint16 port() const { return int_Port; }
    void stop();                  // stops listening: new connections are refused
    QString origin() const;       // http://127.0.0.1:port
    QString requestPath() const;  // the request script's path
    QString scriptFolder() const; // the folder of the request script (uploads lie beside it)

    // Commands: a fixed reply text, a reply built from the request, or a queue of replies
    // used one per request (the last one then stays).
    void reply(const QString &command, const QString &replyText);
    void reply(const QString &command, Script script);
    void replySequence(const QString &command, const QStringList &replies);
    // Answers this command with a body exactly as given (no framing) and the given HTTP
    // status: broken replies.
    void replyRaw(const QString &command, const QByteArray &body, int status = 200);
    // Never answers this command (the connection stays open until the test ends).
    void stall(const QString &command);
    // Holds replies of this command (or of a file served by path) until release(i) answers
    // the i-th held one (arrival order since the last clearScripts()).
    void hold(const QString &command);
    int heldCount() const { return static_cast<int>(held.size()); }
    // Requests of every stand-in that wait on purpose (held and not released, stalled) with
    // their client still connected: what TestEnv::settle does not wait for.
    static int FunWaitingAll();
    void release(int heldIndex);
    // Closes the connection without an HTTP answer.
    void drop(const QString &command);
    // Never answers a request to this URL path (an upload script, a picture, a page).
    void stallPath(const QString &path);
    // Sends the reply of this command, or of a request to this URL path, one byte every
    // intervalMs: a server that keeps a request alive without ever letting it go idle.
    void trickle(const QString &commandOrPath, int intervalMs);

    // Raw uploads to scripts beside the request script: the reply text is framed like a
    // command's reply. An empty script forgets the script's reply.
    void upload(const QString &scriptName, Script script);
    // Plain GETs and other requests by URL path (pictures, sounds, pages).
    void serve(const QString &path, RawScript script);
    void serve(const QString &path, const QByteArray &body, const QByteArray &contentType);

    void forget(const QString &command);
    void clearScripts();

    QList<StandInRequest> requests;
    QList<StandInRequest> commands(const QString &command) const;
    QStringList commandNames() const;
    int hits(const QString &path) const; // requests received at that URL path

    std::function<void(const StandInRequest &)> onRequest; // e.g. the --log file

    // The server's framing, the mirror of the app's.
    static QByteArray FrameReply(const QString &text);
    static QString UnframeRequest(const QByteArray &body);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void answerText(QHttpServerResponder &responder, const QString &text);
    // Answers through the socket itself, a byte at a time, when the request is to trickle.
    bool FunTrickle(const QString &key, QHttpServerResponder &responder, QTcpSocket *socket, const QByteArray &body,
                    const QByteArray &contentType);
    quint16 int_Port = 0;
    QHash<QString, Script> scripts;
    QHash<QString, QStringList> sequences;
    QHash<QString, QPair<QByteArray, int>> raws;
    QHash<QString, QString> modes; // "stall", "hold", "drop"
    QSet<QString> stalledPaths;
    QHash<QString, int> trickles; // command or path -> ms between bytes
    QHash<QString, Script> uploads;
    QHash<QString, RawScript> files;
    struct Held {
        std::unique_ptr<QHttpServerResponder> responder;
        QString text;
        QPointer<QTcpSocket> socket; // gone when the client gave up waiting
        std::optional<Raw> raw;      // a held file, answered as it is
    };
    std::vector<Held> held;
    std::vector<std::unique_ptr<QHttpServerResponder>> stalled;
    QList<QPointer<QTcpSocket>> arr_StalledSockets;
    int FunWaiting() const;
};

// Builds a reply text: <command><success>1</success> + inner + </command>.
QString standInReply(const QString &command, const QString &inner = QString(), int success = 1);
