#include "Basic/Basic_Loader.h"

#include "Ass/Ass_Picture.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Codec.h"
#include "Platform/Http.h"
#include "Platform/Picture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTimer>
#include <QUrl>
#include <deque>

namespace {
bool webAddress(const QUrl &u)
{
    const QString s = u.scheme().toLower();
    return u.isValid() && (s == QLatin1String("http") || s == QLatin1String("https")) && !u.host().isEmpty();
}

void later(std::function<void()> f)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [f = std::move(f)] {
        if (f)
            f();
    });
}

struct Download {
    QUrl url;
    Platform::HttpCallback done;
};
std::deque<Download> g_waiting;
int g_running = 0;

void startDownloads()
{
    while (g_running < Basic_Loader::int_Max_Downloads && !g_waiting.empty()) {
        Download d = std::move(g_waiting.front());
        g_waiting.pop_front();
        ++g_running;
        Platform::HttpClient::get(d.url, [done = std::move(d.done)](const Platform::HttpReply &r) {
            --g_running;
            startDownloads();
            done(r);
        });
    }
}

void download(const QUrl &url, Platform::HttpCallback done)
{
    g_waiting.push_back(Download{url, std::move(done)});
    startDownloads();
}
} // namespace

int Basic_Loader::FunWaitingDownloads() { return static_cast<int>(g_waiting.size()); }

QString Basic_Loader::FunJoin(const QString &base, const QString &path)
{
    const QUrl b(base);
    const QUrl joined(base + path);
    if (!webAddress(b) || !webAddress(joined))
        return QString();
    // A path that names another host (or a user part) must not steer the download away.
    if (joined.host().compare(b.host(), Qt::CaseInsensitive) != 0 || joined.port() != b.port() ||
        !joined.userInfo().isEmpty())
        return QString();
    return base + path;
}

QString Basic_Loader::FunKeyedPath(const QString &base, const QString &path)
{
    if (!Basic_Local::FunMediaPath(path))
        return QString();
    const QByteArray key = QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString keyed = QStringLiteral("KeyedPicture/") + QString::fromLatin1(key) + QLatin1Char('/') + path;
    return Basic_Local::FunMediaPath(keyed) ? keyed : QString();
}

void Basic_Loader::FunLoaderPicture(const QString &base, const QString &path, std::function<void(const QImage &)> ok,
                                    std::function<void()> fail, Cache cache, const QSize &bound)
{
    const QString stored = cache == Cache::Keyed ? FunKeyedPath(base, path) : path;
    if (!stored.isEmpty() && Basic_Local::FunJuge(stored)) {
        Basic_Local::FunGetPicture(stored, std::move(ok), std::move(fail), bound);
        return;
    }
    const QString address = Basic_Local::FunMediaPath(stored) ? FunJoin(base, path) : QString();
    if (address.isEmpty()) {
        later(std::move(fail));
        return;
    }
    download(QUrl(address), [path = stored, ok = std::move(ok), fail = std::move(fail)](const Platform::HttpReply &r) {
        if (!r.ok) {
            if (fail)
                fail();
            return;
        }
        // Decoded off the app thread; a JPEG (never transparent) is stored as it came, so
        // it is not encoded again.
        const QByteArray jpeg = r.body.startsWith("\xFF\xD8\xFF") ? r.body : QByteArray();
        Platform::Picture::decodeLater(r.body, [path, jpeg, ok, fail](const QImage &pic) {
            if (pic.isNull()) {
                if (fail)
                    fail();
                return;
            }
            Basic_SavePicture::FunSave(Ass_Picture::FunAssPicture(pic), path, jpeg);
            if (ok)
                ok(pic);
        });
    });
}

void Basic_Loader::FunLoaderSound(const QString &address, std::function<void(const QByteArray &)> ok,
                                  std::function<void()> fail)
{
    const QUrl url = QUrl::fromEncoded(Platform::Codec::encodeUri(address).toLatin1(), QUrl::StrictMode);
    if (!webAddress(url)) {
        later(std::move(fail));
        return;
    }
    Platform::HttpClient::get(url, [ok = std::move(ok), fail = std::move(fail)](const Platform::HttpReply &r) {
        if (r.ok && !r.body.isEmpty()) {
            if (ok)
                ok(r.body);
        } else if (fail) {
            fail();
        }
    });
}
