#include "StateProcess.h"

#include "Basic/Basic_Net.h"
#include "Platform/Codec.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {
// The request script's folder, as the build's server id names it (StandIn answers there too).
const QString kScripts = QStringLiteral("/zpkra_v2/api4vek_v13");
} // namespace

// Port 0 lets the system choose a free port, so the address is known only from what the child
// prints. A child that is still running is killed first, so two never work on the same database
// file.
bool StateProcess::start(const QStringList &options)
{
    kill();
    str_Origin.clear();
    process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/../cuotiben-standin"));
    process.setArguments(
        QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"), str_Database} + options);
    process.setProcessChannelMode(QProcess::MergedChannels);
    said.clear();
    process.start();
    static const QRegularExpression listening(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
    // The output is gathered over several reads because the line may arrive in pieces. A child
    // that ends early also ends the wait, with the origin still empty, which is why both are
    // checked below.
    const bool up = QTest::qWaitFor(
        [&] {
            said += process.readAll();
            const auto m = listening.match(QString::fromUtf8(said));
            if (m.hasMatch())
                str_Origin = m.captured(1);
            return m.hasMatch() || process.state() == QProcess::NotRunning;
        },
        20000);
    if (!up || str_Origin.isEmpty()) {
        qWarning("the state stand-in did not start: %s", said.constData());
        return false;
    }
    return true;
}

void StateProcess::kill()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    // Without this wait the next start could meet the old process still holding the database.
    process.waitForFinished(10000);
}

// A null body means GET; a pointer to an empty body still posts.
StateProcess::Got StateProcess::exchange(const QString &url, const QByteArray *body, const QByteArray &contentType)
{
    static QNetworkAccessManager *net = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request{QUrl(url)};
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply *reply = body ? net->post(request, *body) : net->get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(20000);
    Got got;
    // When no HTTP answer came, the attribute is unset and the status reads 0.
    got.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    got.body = reply->readAll();
    reply->deleteLater();
    return got;
}

QDomElement StateProcess::command(const QString &text)
{
    const QByteArray body = Basic_Net::FunFrameRequest(text).toLatin1();
    const Got got = exchange(str_Origin + kScripts + QStringLiteral("/api4vek.php"), &body, "text/plain");
    try {
        return Basic_Net::FunReadReply(got.body);
    } catch (const std::exception &) {
        return {};
    }
}

QDomElement StateProcess::upload(const QString &script, const QList<QPair<QString, QString>> &query,
                                 const QByteArray &body)
{
    QUrlQuery q;
    for (const auto &[key, value] : query)
        q.addQueryItem(key, Platform::Codec::base64Text(value));
    const Got got =
        exchange(str_Origin + kScripts + QLatin1Char('/') + script + QLatin1Char('?') + q.toString(QUrl::FullyEncoded),
                 &body, "application/octet-stream");
    try {
        return Basic_Net::FunReadReply(got.body);
    } catch (const std::exception &) {
        return {};
    }
}

StateProcess::Got StateProcess::get(const QString &pathAndQuery)
{
    return exchange(str_Origin + pathAndQuery, nullptr, {});
}
