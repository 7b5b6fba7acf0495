#pragma once
// HTTP on the one app thread: every call returns at once and its callback runs later
// from the event loop, exactly once. A redirect is followed only once and only to the same
// scheme, host and port; a reply body beyond the call's size bound is cut off as a failure
// (text replies of commands and uploads: the reply bound; downloads: the media bound), as
// soon as it is announced or has arrived that far. The body is taken as it arrives into one
// buffer; a text post hands it over to its callback, which may keep it without a copy, or,
// given a taker of pieces, hands over each piece as it arrives instead (the body then stays
// empty), so that a long reply is never held whole. The network thread holds at most a few
// hundred kilobytes beyond what has been taken.
// A request that moves no bytes for the time limit ends as a failure too, and so does one
// that has not ended by its deadline, however steadily its bytes come.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace Platform {

struct HttpReply {
    bool ok = false;       // false on a connection error, an error status or a refused redirect
    int status = 0;        // HTTP status, 0 when no response came
    bool tooLarge = false; // the body passed the size bound (ok is false)
    QByteArray body;
};

using HttpCallback = std::function<void(const HttpReply &)>;
using HttpTaker = std::function<void(HttpReply &&)>;      // takes the reply, its body with it
using HttpPieces = std::function<void(QByteArray piece)>; // the body's pieces, in order, before the reply
using QueryItems = QList<QPair<QString, QString>>;

class HttpClient {
public:
    // A text body, sent with the default form content type as a browser's form post.
    static void postText(const QUrl &url, const QString &body, HttpTaker done, HttpPieces pieces = {});
    // Raw bytes; an empty content type sends none of our own (the platform's default for a
    // post, application/x-www-form-urlencoded, as for a text body).
    static void postRaw(const QUrl &url, const QByteArray &body, const QString &contentType, HttpCallback done);
    static void get(const QUrl &url, HttpCallback done);

    // Joins query items to a URL; every value is percent-encoded (a "+" stays a "+").
    static QUrl withQuery(const QString &base, const QueryItems &items);

    // The size bounds, build settings by default; tests lower them.
    static qint64 maxReplyBytes();
    static qint64 maxMediaBytes();
    static void setMaxBytes(qint64 reply, qint64 media);
    // The time limit of every request: one that moves no bytes for this long ends as a
    // connection error (a build setting, REQUEST_TIMEOUT_MS; tests shorten it).
    static int timeoutMs();
    static void setTimeoutMs(int ms);
    // The deadline of every request, from the moment it is sent: one that has not ended by
    // then ends as a connection error, so a server that trickles its reply cannot keep a wait
    // up for good (a build setting, REQUEST_DEADLINE_MS; tests shorten it).
    static int deadlineMs();
    static void setDeadlineMs(int ms);

    static QNetworkAccessManager *manager();
    static int inFlight();  // requests sent and not yet answered
    static void abortAll(); // ends them all as connection errors
};

} // namespace Platform
