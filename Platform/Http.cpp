#include "Platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>

namespace Platform {

namespace {
int g_inFlight = 0;
QSet<QNetworkReply *> g_replies;

void watch(QNetworkReply *reply, HttpCallback done)
{
    ++g_inFlight;
    g_replies.insert(reply);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)]() {
        --g_inFlight;
        g_replies.remove(reply);
        HttpReply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.ok = reply->error() == QNetworkReply::NoError;
        if (r.ok)
            r.body = reply->readAll();
        reply->deleteLater();
        if (done)
            done(r);
    });
}
} // namespace

int HttpClient::inFlight() { return g_inFlight; }

void HttpClient::abortAll()
{
    const auto replies = g_replies;
    for (QNetworkReply *r : replies)
        r->abort();
}

QNetworkAccessManager *HttpClient::manager()
{
    static QNetworkAccessManager *m = nullptr;
    if (!m)
        m = new QNetworkAccessManager(); // lives for the whole run
    return m;
}

void HttpClient::postText(const QUrl &url, const QString &body, HttpCallback done)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    watch(manager()->post(req, body.toUtf8()), std::move(done));
}

void HttpClient::postRaw(const QUrl &url, const QByteArray &body, const QString &contentType, HttpCallback done)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  contentType.isEmpty() ? QStringLiteral("application/octet-stream") : contentType);
    watch(manager()->post(req, body), std::move(done));
}

void HttpClient::get(const QUrl &url, HttpCallback done)
{
    watch(manager()->get(QNetworkRequest(url)), std::move(done));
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
