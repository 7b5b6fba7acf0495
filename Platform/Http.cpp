#include "Platform/Http.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

namespace Platform {

namespace {
int g_inFlight = 0;
QSet<QNetworkReply *> g_replies;
qint64 g_maxReply = BuildSettings::ReplyMaxBytes;
qint64 g_maxMedia = BuildSettings::MediaMaxBytes;
int g_timeoutMs = BuildSettings::RequestTimeoutMs;
int g_deadlineMs = BuildSettings::RequestDeadlineMs;

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1) && a.userInfo().isEmpty() &&
           b.userInfo().isEmpty();
}

QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest req(url);
    // Each redirect is judged in watch(): at most one, to the same scheme, host and port.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    req.setMaximumRedirectsAllowed(1);
    req.setTransferTimeout(g_timeoutMs);
    return req;
}

constexpr qint64 kReadBuffer = qint64(256) * 1024;
// A body taken in pieces is given this much at a time, one turn of the event loop each, so
// that whoever reads the pieces never holds the app thread for long.
constexpr qint64 kPiece = qint64(64) * 1024;

// A reply's body as it arrives: drained from the reply at every readyRead into one buffer,
// so the bytes are held once, never as the reply's buffer and a copy of it besides.
struct Incoming {
    QByteArray body;
    HttpPieces pieces; // when set, each piece goes there instead of into body
    qint64 taken = 0;  // bytes taken so far
    qint64 maxBytes = 0;
    bool tooLarge = false;
    bool sized = false; // the announced length has been looked at
    // Pieces: a turn that gives the next is asked for; the reply has ended while pieces were
    // still to give; it was aborted then. finish ends the request (once).
    bool boo_Turn = false;
    bool boo_Ended = false;
    bool boo_Aborted = false;
    std::function<void()> finish;
};
QHash<QNetworkReply *, std::shared_ptr<Incoming>> g_incoming;

// Judges the announced length once the headers are in; false when it is past the bound (the
// reply is aborted then).
bool sized(QNetworkReply *reply, Incoming &in)
{
    if (in.tooLarge)
        return false;
    if (in.sized)
        return true;
    in.sized = true;
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > in.maxBytes) {
        in.tooLarge = true;
        reply->abort();
        return false;
    }
    // The whole body in one allocation when its length is announced.
    if (known && length > 0 && !in.pieces)
        in.body.reserve(static_cast<qsizetype>(length));
    return true;
}

// Takes what has arrived; false once the body is past the bound (the reply is aborted then).
bool take(QNetworkReply *reply, Incoming &in)
{
    if (!sized(reply, in))
        return false;
    const qint64 available = reply->bytesAvailable();
    if (available <= 0)
        return true;
    if (in.taken + available > in.maxBytes) {
        in.tooLarge = true;
        in.body = QByteArray();
        reply->abort();
        return false;
    }
    if (in.pieces) {
        const qint64 n = std::min(available, kPiece);
        QByteArray piece(static_cast<qsizetype>(n), Qt::Uninitialized);
        const qint64 got = std::max<qint64>(reply->read(piece.data(), n), 0);
        in.taken += got;
        piece.truncate(static_cast<qsizetype>(got));
        if (!piece.isEmpty())
            in.pieces(std::move(piece));
        return true;
    }
    const qsizetype held = in.body.size();
    in.body.resize(held + static_cast<qsizetype>(available));
    const qint64 got = reply->read(in.body.data() + held, available);
    in.body.resize(held + static_cast<qsizetype>(std::max<qint64>(got, 0)));
    in.taken = in.body.size();
    return true;
}

void endOnce(Incoming &in)
{
    if (auto finish = std::exchange(in.finish, {}))
        finish();
}

// Gives the next piece; while more has arrived, another turn gives the next one, and once the
// reply has ended and every piece is given the request ends.
void givePiece(QNetworkReply *reply, const std::shared_ptr<Incoming> &in)
{
    in->boo_Turn = false;
    if (!in->finish)
        return;
    if (!in->boo_Aborted && take(reply, *in) && reply->bytesAvailable() > 0) {
        in->boo_Turn = true;
        QTimer::singleShot(0, reply, [reply, in] { givePiece(reply, in); });
        return;
    }
    if (in->boo_Ended || in->boo_Aborted)
        endOnce(*in);
}

void watch(QNetworkReply *reply, qint64 maxBytes, HttpTaker done, HttpPieces pieces = {})
{
    ++g_inFlight;
    g_replies.insert(reply);
    // The network thread holds at most this much before it is taken, so each take is short
    // and a long body waits in the socket, not in our memory, while the app thread is busy.
    // A request with a body is started from the event loop, and only a bound set after that
    // reaches the network thread: it is set again once the queued start has run.
    reply->setReadBufferSize(kReadBuffer);
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setReadBufferSize(kReadBuffer); }, Qt::QueuedConnection);
    auto in = std::make_shared<Incoming>();
    in->maxBytes = maxBytes;
    in->pieces = std::move(pieces);
    const QUrl asked = reply->url();
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, asked](const QUrl &to) {
        if (sameOrigin(asked, reply->url().resolved(to)))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, in] {
        // A redirect's own headers say nothing of the body to come.
        if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isNull())
            sized(reply, *in);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, in] {
        if (!in->pieces)
            take(reply, *in);
        else if (!in->boo_Turn)
            givePiece(reply, in);
    });
    // The transfer time-out counts only idle time: the deadline bounds the whole request.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] { reply->abort(); });
    deadline->start(g_deadlineMs);
    g_incoming.insert(reply, in);
    in->finish = [reply, inp = in.get(), done = std::move(done)]() {
        Incoming &in = *inp;
        const std::shared_ptr<Incoming> keep = g_incoming.take(reply);
        --g_inFlight;
        g_replies.remove(reply);
        HttpReply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool whole = !in.boo_Aborted && reply->error() == QNetworkReply::NoError && take(reply, in);
        r.tooLarge = in.tooLarge;
        r.ok = whole && !r.tooLarge && r.status >= 200 && r.status < 300;
        if (r.ok)
            r.body = std::exchange(in.body, QByteArray());
        in.body = QByteArray();
        reply->deleteLater();
        if (done)
            done(std::move(r));
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, in] {
        // Pieces still to give are given first, each in its turn.
        if (in->pieces && reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0) {
            in->boo_Ended = true;
            if (!in->boo_Turn)
                givePiece(reply, in);
            return;
        }
        endOnce(*in);
    });
}
} // namespace

qint64 HttpClient::maxReplyBytes() { return g_maxReply; }
qint64 HttpClient::maxMediaBytes() { return g_maxMedia; }

void HttpClient::setMaxBytes(qint64 reply, qint64 media)
{
    g_maxReply = reply;
    g_maxMedia = media;
}

int HttpClient::timeoutMs() { return g_timeoutMs; }

void HttpClient::setTimeoutMs(int ms) { g_timeoutMs = std::max(1, ms); }

int HttpClient::deadlineMs() { return g_deadlineMs; }

void HttpClient::setDeadlineMs(int ms) { g_deadlineMs = std::max(1, ms); }

int HttpClient::inFlight() { return g_inFlight; }

void HttpClient::abortAll()
{
    const auto replies = g_replies;
    for (QNetworkReply *r : replies) {
        // One that has ended with pieces still to give ends now, as an aborted one.
        if (const std::shared_ptr<Incoming> in = g_incoming.value(r); in && in->boo_Ended) {
            in->boo_Aborted = true;
            endOnce(*in);
            continue;
        }
        r->abort();
    }
}

namespace {
QNetworkAccessManager *g_manager = nullptr;

// The manager goes with the application, while it still exists: left to the process's exit,
// its network thread would go on delivering events to an application that has gone. Replies
// still under way then answer nobody.
void dropManager()
{
    for (QNetworkReply *r : std::as_const(g_replies))
        QObject::disconnect(r, nullptr, nullptr, nullptr);
    g_replies.clear();
    for (const std::shared_ptr<Incoming> &in : std::as_const(g_incoming))
        in->finish = {};
    g_incoming.clear();
    g_inFlight = 0;
    delete std::exchange(g_manager, nullptr);
}
} // namespace

QNetworkAccessManager *HttpClient::manager()
{
    if (!g_manager) {
        g_manager = new QNetworkAccessManager(); // for the rest of this application's run
        qAddPostRoutine(dropManager);
    }
    return g_manager;
}

void HttpClient::postText(const QUrl &url, const QString &body, HttpTaker done, HttpPieces pieces)
{
    QNetworkRequest req = request(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    watch(manager()->post(req, body.toUtf8()), g_maxReply, std::move(done), std::move(pieces));
}

void HttpClient::postRaw(const QUrl &url, const QByteArray &body, const QString &contentType, HttpCallback done)
{
    QNetworkRequest req = request(url);
    // Without a content type of the caller's own the body goes as the platform sends any post.
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  contentType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : contentType);
    watch(manager()->post(req, body), g_maxReply, [done = std::move(done)](HttpReply &&r) {
        if (done)
            done(r);
    });
}

void HttpClient::get(const QUrl &url, HttpCallback done)
{
    watch(manager()->get(request(url)), g_maxMedia, [done = std::move(done)](HttpReply &&r) {
        if (done)
            done(r);
    });
}

QUrl HttpClient::withQuery(const QString &base, const QueryItems &items)
{
    QByteArray q;
    for (const auto &[key, value] : items) {
        if (!q.isEmpty())
            q += '&';
        q += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    QByteArray full = QUrl(base).toEncoded();
    if (!q.isEmpty())
        full += (full.contains('?') ? '&' : '?') + q;
    return QUrl::fromEncoded(full, QUrl::StrictMode);
}

} // namespace Platform
