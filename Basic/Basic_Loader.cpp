/*
 * Answers picture requests from storage when it can, and otherwise downloads, decodes, queues the
 * picture for saving and hands it over. Picture downloads pass through one shared waiting list
 * with a running count, while sounds go straight to the HTTP client. An address that is refused
 * makes fail run from the event loop, after the call has returned.
 */
#include "Basic/Basic_Loader.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Codec.h"
#include "Platform/Http.h"
#include "Platform/Picture.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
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
// The list and the count belong together and have no lock, so they must be used from one thread.
std::deque<Download> g_waiting;
int g_running = 0;

void startDownloads()
{
    while (g_running < Basic_Loader::int_Max_Downloads && !g_waiting.empty()) {
        Download d = std::move(g_waiting.front());
        g_waiting.pop_front();
        ++g_running;
        Platform::HttpClient::get(d.url, [done = std::move(d.done)](const Platform::HttpReply &r) {
            // The slot is given back and the next download started before done runs, so the work
            // done there does not hold up the queue.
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

// Counts the downloads still in line, not the ones already running.
int Basic_Loader::FunWaitingDownloads() { return static_cast<int>(g_waiting.size()); }

QString Basic_Loader::FunJoin(const QString &base, const QString &path)
{
    const QUrl b(base);
    // The two texts are simply put together, so a path can change more than the path: after a base
    // that ends in its host name, a path starting with "." lengthens the host and one starting
    // with ":" sets a port. That is why the joined address is taken apart again and compared.
    const QUrl joined(base + path);
    if (!webAddress(b) || !webAddress(joined))
        return QString();
    // A path that names another host (or a user part) must not steer the download away.
    if (joined.host().compare(b.host(), Qt::CaseInsensitive) != 0 || joined.port() != b.port() ||
        !joined.userInfo().isEmpty())
        return QString();
    return base + path;
}

QSize Basic_Loader::FunScreenBound()
{
    double side = std::max(Var_Basic::Screen_ShowWidth, Var_Basic::Screen_ShowHeight);
    if (Platform::Stage *stage = Platform::Stage::instance()) {
        const QSize view = stage->screenPixels();
        side = std::max(side, std::max(view.width(), view.height()) * stage->pixelRatio());
    } else {
        side = std::max({side, Var_Basic::Screen_Width, Var_Basic::Screen_Height});
    }
    // With no usable size the invalid QSize means no bound at all to FunGetPicture.
    if (side < 1)
        return QSize();
    // A screen of 400 by 800 at pixel ratio 3 gives a width of 2400, unless kMaxSide is smaller.
    return QSize(std::min(int(std::ceil(side)), Platform::Picture::kMaxSide), Platform::Picture::kMaxSide);
}

QString Basic_Loader::FunKeyedPath(const QString &base, const QString &path)
{
    // The bare path is checked before the prefix goes on, because FunMediaPath refuses "Cache"
    // only as the first folder and the prefix would hide it. The keyed path is checked again for
    // its length: the prefix takes 30 of the 512 characters.
    if (!Basic_Local::FunMediaPath(path))
        return QString();
    const QByteArray key = QCryptographicHash::hash(base.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString keyed = QStringLiteral("KeyedPicture/") + QString::fromLatin1(key) + QLatin1Char('/') + path;
    return Basic_Local::FunMediaPath(keyed) ? keyed : QString();
}

void Basic_Loader::FunLoaderPicture(const QString &base, const QString &path, std::function<void(const QImage &)> ok,
                                    std::function<void()> fail, Cache cache, const QSize &bound)
{
    // Storage is asked for the keyed path, while the download address further down is built from
    // the path as given.
    const QString stored = cache == Cache::Keyed ? FunKeyedPath(base, path) : path;
    // A file that is present settles the request: if it cannot be read or decoded the caller gets
    // fail, and no download is tried.
    if (!stored.isEmpty() && Basic_Local::FunJuge(stored)) {
        Basic_Local::FunGetPicture(stored, std::move(ok), std::move(fail), bound);
        return;
    }
    // A refused path leaves the address empty, so nothing is fetched that could not be stored
    // under its name.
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
            // A reply that arrives but is no readable picture counts as a failure and is not
            // stored.
            if (pic.isNull()) {
                if (fail)
                    fail();
                return;
            }
            // The caller gets the picture as decoded, with its transparency, while the opaque one
            // goes to storage. A failed copy costs only the storing; ok still runs.
            auto store = [path, jpeg, ok, pic](const QImage &opaque) {
                if (!opaque.isNull()) // no memory for the copy: fetched again next time
                    Basic_SavePicture::FunSave(opaque, path, jpeg);
                if (ok)
                    ok(pic);
            };
            // An opaque picture is queued as decoded: its pixels are shared until either side
            // writes to them, so the queue's stays as it came. A copy of a 12 MP photo on the
            // app thread would hold the screen for tens of milliseconds; one with transparent
            // parts gets its white canvas off the app thread.
            if (!pic.hasAlphaChannel())
                store(pic);
            else
                Platform::Picture::opaqueCopyLater(pic, QByteArray(), store);
        });
    });
}

void Basic_Loader::FunLoaderSound(const QString &address, std::function<void(const QByteArray &)> ok,
                                  std::function<void()> fail)
{
    // The address is encoded first and then parsed strictly, so one that is still malformed fails
    // the webAddress test.
    const QUrl url = QUrl::fromEncoded(Platform::Codec::encodeUri(address).toLatin1(), QUrl::StrictMode);
    if (!webAddress(url)) {
        later(std::move(fail));
        return;
    }
    Platform::HttpClient::get(url, [ok = std::move(ok), fail = std::move(fail)](const Platform::HttpReply &r) {
        // An empty body counts as a failure even when the reply itself is ok.
        if (r.ok && !r.body.isEmpty()) {
            if (ok)
                ok(r.body);
        } else if (fail) {
            fail();
        }
    });
}
