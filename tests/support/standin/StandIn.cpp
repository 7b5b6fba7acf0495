/*
 * Answers the app's requests on the loopback address from tables that a test fills beforehand. A
 * request to the request script is unframed to find its command, and the command picks the reply;
 * other paths are looked up as uploads and then as served files. Each request is recorded before
 * it is answered, so tests can ask afterwards what was sent. An answer can also be held until
 * released, stalled, dropped or trickled out byte by byte. A list of all living instances lets a
 * test's wait leave out the requests that are kept open on purpose.
 */
#include "StandIn.h"

#include "BuildSettings.h"
#include "Basic/Ass/Ass_B_Decryption.h"
#include "Basic/Ass/Ass_B_Encryption.h"
#include "Basic/Ass/Ass_B_NetRandom.h"
#include "Basic/Basic_Xml.h"
#include "Platform/Codec.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
const QString kNetPath = QStringLiteral("/zpkra_v2/api4vek_v13");
}

QString standInReply(const QString &command, const QString &inner, int success)
{
    return QLatin1Char('<') + command + QStringLiteral("><success>") + QString::number(success) +
           QStringLiteral("</success>") + inner + QStringLiteral("</") + command + QLatin1Char('>');
}

namespace {
// Holds plain pointers: the constructor adds an instance and the destructor takes it out, so
// FunWaitingAll never meets a deleted one.
QList<const StandIn *> g_standIns;

// The QPointer turns null when the socket is deleted, so a client that has gone counts as not
// connected.
bool connected(const QPointer<QTcpSocket> &s) { return s && s->state() == QAbstractSocket::ConnectedState; }
} // namespace

StandIn::StandIn(QObject *parent) : QAbstractHttpServer(parent) { g_standIns.append(this); }

StandIn::~StandIn() { g_standIns.removeAll(this); }

// Counts the requests that are kept open on purpose: held ones not yet released, and stalled or
// trickling ones whose socket is in the list. A client that gave up is no longer connected and
// drops out of the count, as it does from the app's own requests in flight.
int StandIn::FunWaiting() const
{
    int n = 0;
    for (const Held &h : held)
        n += h.responder && connected(h.socket) ? 1 : 0;
    for (const QPointer<QTcpSocket> &s : arr_StalledSockets)
        n += connected(s) ? 1 : 0;
    return n;
}

int StandIn::FunWaitingAll()
{
    int n = 0;
    for (const StandIn *s : std::as_const(g_standIns))
        n += s->FunWaiting();
    return n;
}

// With port 0 the system picks a free port, and listen returns the real one, or 0 when it fails.
// The origin is built from this value, so it is right only after a start.
quint16 StandIn::start(quint16 port)
{
    int_Port = listen(QHostAddress::LocalHost, port);
    return int_Port;
}

void StandIn::stop()
{
    for (QTcpServer *s : servers())
        s->close();
}

QString StandIn::origin() const { return QStringLiteral("http://127.0.0.1:") + QString::number(int_Port); }

QString StandIn::scriptFolder() const { return kNetPath; }

QString StandIn::requestPath() const { return kNetPath + QStringLiteral("/api4vek.php"); }

// Scrambles the text and puts random filler in at the cut offset, where the app expects to cut it
// out again. A text shorter than the offset gets its filler at the end.
QByteArray StandIn::FrameReply(const QString &text)
{
    const QString scrambled = Ass_B_Encryption::FunReturnEncryption(text);
    const int offset = std::min<int>(BuildSettings::WireReplyCutOffset, static_cast<int>(scrambled.size()));
    return (scrambled.left(offset) + Ass_B_NetRandom::FunAssRandom(BuildSettings::WireReplyCutLength) +
            scrambled.mid(offset))
        .toLatin1();
}

// The reverse for requests, which have a filler offset and length of their own: with offset 3 and
// length 2, "abcXXdef" becomes "abcdef" before it is decrypted.
QString StandIn::UnframeRequest(const QByteArray &body)
{
    const QString s = QString::fromLatin1(body);
    const int offset = BuildSettings::WireRequestFillerOffset;
    const int length = BuildSettings::WireRequestFillerLength;
    const QString cut = s.left(offset) + s.mid(offset + length);
    return Ass_B_Decryption::FunReturnDecryption(cut);
}

void StandIn::reply(const QString &command, const QString &replyText)
{
    reply(command, [replyText](const StandInRequest &) { return replyText; });
}

// Replaces whatever the command answered before, its mode included. A hold, stall or drop must
// therefore be set after the reply, or it is lost.
void StandIn::reply(const QString &command, Script script)
{
    modes.remove(command);
    sequences.remove(command);
    raws.remove(command);
    scripts.insert(command, std::move(script));
}

// The replies are used up in order and the last one stays: A, B answers A, B, B and so on.
void StandIn::replySequence(const QString &command, const QStringList &replies)
{
    modes.remove(command);
    scripts.remove(command);
    raws.remove(command);
    sequences.insert(command, replies);
}

void StandIn::replyRaw(const QString &command, const QByteArray &body, int status)
{
    forget(command);
    raws.insert(command, {body, status});
}

void StandIn::stall(const QString &command) { modes.insert(command, QStringLiteral("stall")); }
void StandIn::stallPath(const QString &path) { stalledPaths.insert(path); }
void StandIn::trickle(const QString &commandOrPath, int intervalMs) { trickles.insert(commandOrPath, intervalMs); }
void StandIn::hold(const QString &command) { modes.insert(command, QStringLiteral("hold")); }
void StandIn::drop(const QString &command) { modes.insert(command, QStringLiteral("drop")); }

// Sends a held answer. The entry stays in the list with an empty responder, so the indices of the
// others do not move, and a second release of the same index does nothing.
void StandIn::release(int heldIndex)
{
    if (heldIndex < 0 || heldIndex >= static_cast<int>(held.size()) || !held[heldIndex].responder)
        return;
    auto responder = std::move(held[heldIndex].responder);
    // A client that ran out of time has closed its end: there is nobody left to answer.
    const QPointer<QTcpSocket> &socket = held[heldIndex].socket;
    if (!connected(socket))
        return;
    // A held file carries its own body, type and status; a held command carries only text, which
    // is framed here.
    if (held[heldIndex].raw)
        responder->write(held[heldIndex].raw->body, held[heldIndex].raw->contentType,
                         static_cast<QHttpServerResponder::StatusCode>(held[heldIndex].raw->status));
    else
        answerText(*responder, held[heldIndex].text);
}

void StandIn::upload(const QString &scriptName, Script script)
{
    if (script)
        uploads.insert(scriptName, std::move(script));
    else
        uploads.remove(scriptName); // served by path, if at all
}

void StandIn::serve(const QString &path, RawScript script) { files.insert(path, std::move(script)); }

void StandIn::serve(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    serve(path, [body, contentType](const StandInRequest &) { return Raw{body, contentType, 200}; });
}

void StandIn::forget(const QString &command)
{
    scripts.remove(command);
    sequences.remove(command);
    modes.remove(command);
    raws.remove(command);
}

// Empties the tables of replies and modes but leaves the recorded requests, which callers clear
// themselves.
void StandIn::clearScripts()
{
    scripts.clear();
    sequences.clear();
    raws.clear();
    held.clear(); // indices of held replies start again at 0
    modes.clear();
    uploads.clear();
    files.clear();
    stalledPaths.clear();
    trickles.clear();
}

QList<StandInRequest> StandIn::commands(const QString &command) const
{
    QList<StandInRequest> out;
    for (const auto &r : requests)
        if (r.command == command)
            out.append(r);
    return out;
}

int StandIn::hits(const QString &path) const
{
    int n = 0;
    for (const auto &r : requests)
        n += r.path == path ? 1 : 0;
    return n;
}

QStringList StandIn::commandNames() const
{
    QStringList out;
    for (const auto &r : requests)
        if (!r.command.isEmpty())
            out.append(r.command);
    return out;
}

void StandIn::answerText(QHttpServerResponder &responder, const QString &text)
{
    responder.write(FrameReply(text), "text/html; charset=utf-8");
}

// Sends the body one byte per interval when a trickle is set for the key: 200 bytes at 50 ms take
// about 10 seconds. It returns false before touching the responder, so the caller can still answer
// with it; after true the responder has been moved away.
bool StandIn::FunTrickle(const QString &key, QHttpServerResponder &responder, QTcpSocket *socket,
                         const QByteArray &body, const QByteArray &contentType)
{
    const int interval = trickles.value(key, -1);
    if (interval < 0)
        return false;
    // The responder is kept but never used: the answer goes through the socket by hand.
    stalled.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
    arr_StalledSockets.append(socket);
    // The full length is announced at once, so the client knows the body is incomplete until the
    // last byte.
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                  "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    // As a child of the socket the timer is deleted with it, so no tick can reach a dead socket.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        if (*sent < body.size())
            socket->write(body.constData() + (*sent)++, 1);
        // Checked after the write, so the connection closes in the tick that sends the last byte;
        // an empty body closes on the first tick.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(interval);
    return true;
}

// For a command the order of the checks decides: stall and drop come first, then a raw reply,
// which is therefore never held or trickled. Next the text is taken from a sequence or a script,
// and a command with neither gets 404. Only then do hold and trickle apply, so a held reply is
// already made when the request arrives and not when it is released.
bool StandIn::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    StandInRequest r;
    r.path = request.url().path();
    r.body = request.body();
    r.query = request.query();
    r.method = request.value("method"); // unused by Qt; kept for completeness
    r.contentType = request.value("Content-Type");
    for (const auto &[key, value] : r.query.queryItems(QUrl::FullyDecoded)) {
        // The app sends query values in Base64; a value that does not decode is kept as it came.
        auto decoded = Platform::Codec::fromBase64(value.toLatin1());
        r.decodedQuery.insert(key, decoded ? QString::fromUtf8(*decoded) : value);
    }

    QHttpServerResponder responder = makeResponder(request, socket);

    if (r.path == requestPath()) {
        try {
            r.text = UnframeRequest(r.body);
            r.command = Basic_Xml::FunParse(r.text, true).tagName();
        } catch (...) {
            // A body that cannot be unframed or parsed is still recorded, with an empty command,
            // and commandNames leaves it out.
            r.command.clear();
        }
        requests.append(r);
        // Runs before the tables are read, so the callback can still change how this very request
        // is answered.
        if (onRequest)
            onRequest(r);
        const QString mode = modes.value(r.command);
        if (mode == QLatin1String("stall")) {
            stalled.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
            arr_StalledSockets.append(socket);
            return true;
        }
        if (mode == QLatin1String("drop")) {
            socket->abort();
            return true;
        }
        if (raws.contains(r.command)) {
            const auto raw = raws.value(r.command);
            responder.write(raw.first, "text/html", static_cast<QHttpServerResponder::StatusCode>(raw.second));
            return true;
        }
        QString text;
        bool known = true;
        if (sequences.contains(r.command)) {
            QStringList &seq = sequences[r.command];
            text = seq.size() > 1 ? seq.takeFirst() : seq.value(0);
        } else if (scripts.contains(r.command)) {
            // The value call returns a copy of the script, so a script may replace its own entry
            // while it runs.
            text = scripts.value(r.command)(r);
        } else {
            known = false;
        }
        if (!known) {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
            return true;
        }
        if (mode == QLatin1String("hold")) {
            held.push_back(
                Held{std::make_unique<QHttpServerResponder>(std::move(responder)), text, socket, std::nullopt});
            return true;
        }
        if (FunTrickle(r.command, responder, socket, FrameReply(text), "text/html; charset=utf-8"))
            return true;
        answerText(responder, text);
        return true;
    }

    requests.append(r);
    if (onRequest)
        onRequest(r);
    if (stalledPaths.contains(r.path)) {
        stalled.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        return true;
    }
    if (r.path.startsWith(kNetPath + QLatin1Char('/'))) {
        const QString scriptName = r.path.mid(kNetPath.size() + 1);
        // An upload script wins over a file served at the same path; without one the request falls
        // through to the files.
        if (uploads.contains(scriptName)) {
            const QString text = uploads.value(scriptName)(r);
            if (!FunTrickle(r.path, responder, socket, FrameReply(text), "text/html; charset=utf-8"))
                answerText(responder, text);
            return true;
        }
    }
    if (files.contains(r.path)) {
        const Raw raw = files.value(r.path)(r);
        // Paths share the modes table with commands, so hold also takes a served path.
        if (modes.value(r.path) == QLatin1String("hold")) {
            held.push_back(Held{std::make_unique<QHttpServerResponder>(std::move(responder)), QString(), socket, raw});
            return true;
        }
        // The trickled head is fixed at 200 OK, so other statuses are answered whole.
        if (raw.status == 200 && FunTrickle(r.path, responder, socket, raw.body, raw.contentType))
            return true;
        const auto status = static_cast<QHttpServerResponder::StatusCode>(raw.status);
        if (raw.location.isEmpty())
            responder.write(raw.body, raw.contentType, status);
        else
            responder.write(raw.body, {{"Content-Type", raw.contentType}, {"Location", raw.location}}, status);
        return true;
    }
    responder.write(QHttpServerResponder::StatusCode::NotFound);
    return true;
}

// Cuts the connection, so the client sees a network error and no HTTP status.
void StandIn::missingHandler(const QHttpServerRequest &, QTcpSocket *socket) { socket->abort(); }
