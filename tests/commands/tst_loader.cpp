// The media loader against the in-process stand-in: the picture cache (download once, then
// the write queue, then the file), failures, refused addresses, sounds, and the catalogue's
// cover download.
#include "StandIn.h"
#include "Fixtures.h"
#include "TestEnv.h"
#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "BuildSettings.h"
#include "Platform/Http.h"
#include "Platform/Picture.h"
#include "Platform/Storage.h"
#include "Var/Var_Main.h"

#include <QDirIterator>
#include <QtTest>

namespace {
// Collects what one load reports. It lives in a shared_ptr that both callbacks capture, so a reply
// that comes in after a test function has ended still writes to live memory. Outcomes are counted,
// not flagged, so a callback that ran twice shows as 2.
struct Load {
    bool returned = false;
    // Set when a callback ran before the loader call had returned. loadSound does not fill it, so
    // it stays false there.
    bool atOnce = false;
    int oks = 0;
    int fails = 0;
    QImage picture;
    QByteArray sound;
};

// Starts a picture load without naming a cache mode and returns straight away. The caller waits
// with QTRY_COMPARE on oks or fails, since the result usually arrives only once the event loop
// runs.
std::shared_ptr<Load> loadPicture(const QString &base, const QString &path)
{
    auto l = std::make_shared<Load>();
    Basic_Loader::FunLoaderPicture(
        base, path,
        [l](const QImage &img) {
            // While FunLoaderPicture is still on the stack, returned is false, so a callback run
            // from inside it turns atOnce true. The || keeps that finding if another callback
            // follows later.
            l->atOnce = l->atOnce || !l->returned;
            ++l->oks;
            l->picture = img;
        },
        [l] {
            l->atOnce = l->atOnce || !l->returned;
            ++l->fails;
        });
    // Has to come after the loader call. Set before it, atOnce could not become true and the
    // checks on the queue's direct answer would fail.
    l->returned = true;
    return l;
}

// The sound counterpart of loadPicture, with one address in place of base and path. The bytes are
// kept as delivered, so tests can compare them exactly.
std::shared_ptr<Load> loadSound(const QString &address)
{
    auto l = std::make_shared<Load>();
    Basic_Loader::FunLoaderSound(
        address,
        [l](const QByteArray &bytes) {
            ++l->oks;
            l->sound = bytes;
        },
        [l] { ++l->fails; });
    l->returned = true;
    return l;
}

// Lists the files below the storage root as relative paths, so an empty list means that nothing
// was stored. A folder without files does not show up. The sort is there because QDirIterator
// promises no order.
QStringList storedFiles()
{
    QStringList out;
    const QString root = Platform::Storage::storageRoot();
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    out.sort();
    return out;
}
} // namespace

// One test server runs for the whole class. Storage, scripts and the request list start afresh
// before each test, which is why the tests can check absolute request counts.
class TestLoader : public QObject {
    Q_OBJECT
    StandIn server;

    // Counts by path alone. The query is kept apart from the path in a request, so the same path
    // asked with two different queries counts as 2.
    int requestsFor(const QString &path) const
    {
        int n = 0;
        for (const auto &r : server.requests)
            n += r.path == path;
        return n;
    }
    // The slash at the end matters because base and path are joined as they are: without it
    // "a/1.jpg" would be asked for as "/picsa/1.jpg".
    QString base() const { return server.origin() + QStringLiteral("/pics/"); }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        TestEnv::useServer(server);
    }
    // Brings back the state the tests assume. The write slot time is set here because single tests
    // change it, to 800 or to 1, and it is shared static state that would carry over to the next
    // test.
    void init()
    {
        TestEnv::freshStorage();
        server.clearScripts();
        server.requests.clear();
        Basic_SavePicture::int_Slot_Ms = 200;
    }
    // QtTest calls this after a failed test as well, so the static save queue is reset even when a
    // check has left the test function early.
    void cleanup() { Basic_SavePicture::Reset(); }

    // Follows one picture through its three sources in turn. The request count of 1 at the end
    // shows that neither the second nor the third load went back to the server.
    void pictureDownloadedOnceThenQueueThenFile()
    {
        server.serve(QStringLiteral("/pics/a/1.jpg"), Fixtures::png(30, 20, Qt::red), "image/png");
        // Another picture holds the write slot, so this one waits in the queue for a while.
        Basic_SavePicture::int_Slot_Ms = 800;
        QImage other(4, 4, QImage::Format_RGB32);
        other.fill(Qt::white);
        Basic_SavePicture::FunSave(other, QStringLiteral("other.jpg"));

        const auto first = loadPicture(base(), QStringLiteral("a/1.jpg"));
        QVERIFY(!first->atOnce);
        QTRY_COMPARE(first->oks, 1);
        QCOMPARE(first->picture.size(), QSize(30, 20));
        // Exact red can be asked for because PNG is lossless. Once the picture has been through
        // JPEG, only its size is compared.
        QCOMPARE(first->picture.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(requestsFor(QStringLiteral("/pics/a/1.jpg")), 1);
        // At this point the picture exists only in memory, yet FunJuge already reports it as
        // present. Callers that ask before downloading therefore do not fetch a waiting picture
        // again.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("a/1.jpg")));
        QVERIFY(Basic_Local::FunJuge(QStringLiteral("a/1.jpg")));

        const auto queued = loadPicture(base(), QStringLiteral("a/1.jpg"));
        // A picture still in the queue is handed over inside the call. Code using the loader must
        // be ready for its callback to run before FunLoaderPicture returns.
        QVERIFY(queued->atOnce);
        QCOMPARE(queued->oks, 1);
        QCOMPARE(queued->picture.size(), QSize(30, 20));

        // The server sent a PNG, so a file that starts like a JPEG shows that the save encoded the
        // picture anew for this body.
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("a/1.jpg")));
        QVERIFY(TestEnv::readFile(QStringLiteral("a/1.jpg")).startsWith("\xFF\xD8")); // stored as JPEG
        // The next load must not find the picture still in the queue, which would answer at once
        // and break the atOnce check. Hence the wait until no save is running, not just until the
        // file exists.
        QTRY_COMPARE(Basic_SavePicture::int_HasStart_Save, 0);
        const auto stored = loadPicture(base(), QStringLiteral("a/1.jpg"));
        // Reading the file answers later, like a download. Of the three sources, only the queue
        // answers inside the call.
        QVERIFY(!stored->atOnce);
        QTRY_COMPARE(stored->oks, 1);
        QCOMPARE(stored->picture.size(), QSize(30, 20));
        QCOMPARE(requestsFor(QStringLiteral("/pics/a/1.jpg")), 1);
    }

    // A downloaded JPEG is written as it came, not decoded and encoded again.
    void jpegStoredAsReceived()
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QByteArray jpeg = Platform::Picture::encodeJpeg(img, 95); // quality 95: a new encode would differ
        server.serve(QStringLiteral("/pics/a/2.jpg"), jpeg, "image/jpeg");
        const auto l = loadPicture(base(), QStringLiteral("a/2.jpg"));
        QTRY_COMPARE(l->oks, 1);
        QCOMPARE(l->picture.size(), QSize(40, 30));
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("a/2.jpg")));
        // Comparing bytes is what tells a plain copy from a decode and a new encode. The pixels of
        // a one-colour picture could look alike in both cases.
        QCOMPARE(TestEnv::readFile(QStringLiteral("a/2.jpg")), jpeg);
    }

    // A keyed picture is cached in the area of its base, never under its plain path: a plain
    // file of the same path is neither read nor overwritten, and another base has an area of
    // its own. A path the media check refuses has no keyed place.
    void keyedPictures()
    {
        server.serve(QStringLiteral("/pics/up/1.jpg"), Fixtures::png(30, 20, Qt::red), "image/png");
        // A very short slot lets the keyed file appear soon; this test does not look at the queue
        // stage.
        Basic_SavePicture::int_Slot_Ms = 1;
        // "own" is no picture. Had the loader read this plain file, the load would have failed, so
        // the single success below shows that the file was passed over.
        TestEnv::writeFile(QStringLiteral("up/1.jpg"), "own");
        const auto l = std::make_shared<Load>();
        // Written out in full because loadPicture has no way to pass the cache mode.
        Basic_Loader::FunLoaderPicture(
            base(), QStringLiteral("up/1.jpg"),
            [l](const QImage &img) {
                ++l->oks;
                l->picture = img;
            },
            [l] { ++l->fails; }, Basic_Loader::Cache::Keyed);
        QTRY_COMPARE(l->oks, 1);
        QCOMPARE(l->picture.size(), QSize(30, 20));
        const QString keyed = Basic_Loader::FunKeyedPath(base(), QStringLiteral("up/1.jpg"));
        // Only the two ends of the keyed path are checked. The part between them depends on the
        // base, and the base holds the server's port, which is not fixed.
        QVERIFY(keyed.startsWith(QLatin1String("KeyedPicture/")) && keyed.endsWith(QLatin1String("/up/1.jpg")));
        QTRY_VERIFY(TestEnv::fileExists(keyed));
        QCOMPARE(TestEnv::readFile(QStringLiteral("up/1.jpg")), QByteArray("own"));
        QCOMPARE(requestsFor(QStringLiteral("/pics/up/1.jpg")), 1);
        // The same picture path under a second base must give a different place. This compares
        // computed paths only, with no download.
        QVERIFY(Basic_Loader::FunKeyedPath(server.origin() + QStringLiteral("/other/"), QStringLiteral("up/1.jpg")) !=
                keyed);
        // The answer for a refused path is an empty string, not a repaired path. The samples cover
        // a step to the parent, an absolute path, two files that are no pictures and an empty
        // path.
        for (const char *refused : {"../up/1.jpg", "/abs.jpg", "Cache/57/Grade5/UnUpData.xml", "a.txt", ""})
            QCOMPARE(Basic_Loader::FunKeyedPath(base(), QString::fromLatin1(refused)), QString());
    }

    void offlineServedFromCacheOnly()
    {
        // Nothing is expected to listen on this loopback port, so a connection attempt fails
        // quickly and the test needs no outside network.
        const QString offline = QStringLiteral("http://127.0.0.1:1/pics/");
        QImage img(6, 5, QImage::Format_RGB32);
        img.fill(Qt::green);
        TestEnv::writeFile(QStringLiteral("a/cached.jpg"), Platform::Picture::encodeJpeg(img));
        const auto cached = loadPicture(offline, QStringLiteral("a/cached.jpg"));
        QTRY_COMPARE(cached->oks, 1);
        QCOMPARE(cached->picture.size(), QSize(6, 5));
        const auto missing = loadPicture(offline, QStringLiteral("a/missing.jpg"));
        QTRY_COMPARE(missing->fails, 1);
        QCOMPARE(missing->oks, 0);
        // A failed load must not leave the picture marked as present, or later callers would take
        // it for cached and skip the download.
        QVERIFY(!Basic_Local::FunJuge(QStringLiteral("a/missing.jpg")));
    }

    void failedDownloadLeavesNoTrace_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        // The body is a valid picture on purpose, so here the status alone has to cause the
        // failure. The last two rows turn this round: status 200 with a body that does not decode.
        QTest::newRow("not found") << 404 << Fixtures::png(4, 4, Qt::red) << QByteArray("image/png");
        QTest::newRow("server error") << 500 << QByteArray("oops") << QByteArray("text/plain");
        QTest::newRow("no picture") << 200 << QByteArray("<html>no</html>") << QByteArray("text/html");
        QTest::newRow("empty") << 200 << QByteArray() << QByteArray("image/jpeg");
    }
    void failedDownloadLeavesNoTrace()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        // A handler is used because the status has to vary by row. It copies body, type and
        // status, so it does not depend on this function's locals when the request arrives.
        server.serve(QStringLiteral("/pics/x.jpg"), [=](const StandInRequest &) {
            return StandIn::Raw{body, type, status};
        });
        const auto l = loadPicture(base(), QStringLiteral("x.jpg"));
        QTRY_COMPARE(l->fails, 1);
        QCOMPARE(l->oks, 0);
        // Exactly one request: the loader does not try again by itself after a failure.
        QCOMPARE(requestsFor(QStringLiteral("/pics/x.jpg")), 1);
        // Looks at the save side, and the next line looks at the disk. Both must be empty, as a
        // picture waiting to be written would otherwise turn into a file later.
        QVERIFY(!Basic_SavePicture::FunJugePicture(QStringLiteral("x.jpg")));
        QVERIFY(storedFiles().isEmpty());
    }

    // The marks in angle brackets are filled in by redirects(), because the second server, and
    // with it its origin, exists only while a row runs.
    void redirects_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("loads");
        QTest::newRow("same origin") << "<origin>/pics/real.jpg" << true;
        QTest::newRow("same origin, relative") << "/pics/real.jpg" << true;
        // Leads to again.jpg, which itself redirects to real.jpg. Both steps stay on the same
        // origin, so the failure shows that one redirect is followed but not a second.
        QTest::newRow("twice") << "<origin>/pics/again.jpg" << false;
        QTest::newRow("other host") << "<other>/pics/real.jpg" << false;
        // Same machine and same port, but the host is written differently. The names are not
        // resolved and compared, so this counts as another origin.
        QTest::newRow("other name of the host") << "<localhost>/pics/real.jpg" << false;
        QTest::newRow("other scheme") << "<https>/pics/real.jpg" << false;
        QTest::newRow("user part") << "<user>/pics/real.jpg" << false;
    }
    void redirects()
    {
        QFETCH(QString, location);
        QFETCH(bool, loads);
        // The second server offers the same good picture. A redirect followed to it would
        // therefore load, and it would also show up in its request list.
        StandIn other;
        QVERIFY(other.start());
        const QByteArray picture = Fixtures::png(5, 5, Qt::blue);
        other.serve(QStringLiteral("/pics/real.jpg"), picture, "image/png");
        server.serve(QStringLiteral("/pics/real.jpg"), picture, "image/png");
        const QString port = QString::number(server.port());
        location.replace(QStringLiteral("<origin>"), server.origin())
            .replace(QStringLiteral("<other>"), other.origin())
            .replace(QStringLiteral("<localhost>"), QStringLiteral("http://localhost:") + port)
            .replace(QStringLiteral("<https>"), QStringLiteral("https://127.0.0.1:") + port)
            .replace(QStringLiteral("<user>"), QStringLiteral("http://me@127.0.0.1:") + port);
        // The inner handler copies the target because it runs when the request arrives, long after
        // the outer call has returned.
        const auto redirect = [](const QString &to) {
            return [to](const StandInRequest &) { return StandIn::Raw{"moved", "text/plain", 302, to.toUtf8()}; };
        };
        server.serve(QStringLiteral("/pics/r.jpg"), redirect(location));
        server.serve(QStringLiteral("/pics/again.jpg"), redirect(server.origin() + QStringLiteral("/pics/real.jpg")));
        const auto l = loadPicture(base(), QStringLiteral("r.jpg"));
        // The sum ends the wait whichever callback comes, so a wrong outcome shows at the next
        // line and not as a timeout.
        QTRY_COMPARE(l->oks + l->fails, 1);
        QCOMPARE(l->oks, loads ? 1 : 0);
        // The picture is kept under the path that was asked for, r.jpg, not under the name the
        // redirect led to.
        QCOMPARE(Basic_SavePicture::FunJugePicture(QStringLiteral("r.jpg")), loads);
        QCOMPARE(other.requests.size(), 0);
    }

    void downloadsRunAFewAtATime()
    {
        int most = 0;
        const QByteArray picture = Fixtures::png(4, 4, Qt::red);
        for (int i = 0; i < 12; ++i)
            server.serve(QStringLiteral("/pics/m%1.jpg").arg(i), [&most, picture](const StandInRequest &) {
                // The server runs in the same process as the client, so its handler can read the
                // client's own count of running requests at the moment one arrives.
                most = std::max(most, Platform::HttpClient::inFlight());
                return StandIn::Raw{picture, "image/png", 200};
            });
        QList<std::shared_ptr<Load>> loads;
        for (int i = 0; i < 12; ++i)
            loads.append(loadPicture(base(), QStringLiteral("m%1.jpg").arg(i)));
        // Checked before the event loop has run again, so no download can have finished. With a
        // limit of 4, say, 4 of the 12 would be started and 8 waiting.
        QCOMPARE(Basic_Loader::FunWaitingDownloads(), 12 - Basic_Loader::int_Max_Downloads);
        QTRY_VERIFY(std::all_of(loads.begin(), loads.end(), [](const auto &l) { return l->oks == 1; }));
        // Without this lower bound the next check would also pass if the handler had not recorded
        // anything.
        QVERIFY(most >= 1);
        QVERIFY(most <= Basic_Loader::int_Max_Downloads);
        QCOMPARE(Basic_Loader::FunWaitingDownloads(), 0);
    }

    void pictureBeyondTheBoundFails()
    {
        // Both bounds are set in one call. The first is passed back unchanged; the second, for
        // media, drops to 2000, below the 5000 bytes served.
        Platform::HttpClient::setMaxBytes(Platform::HttpClient::maxReplyBytes(), 2000);
        server.serve(QStringLiteral("/pics/big.jpg"), QByteArray(5000, 'x'), "image/png");
        const auto l = loadPicture(base(), QStringLiteral("big.jpg"));
        QTRY_COMPARE(l->fails, 1);
        // init() does not set this bound, so the tests that follow depend on it being put back
        // here.
        Platform::HttpClient::setMaxBytes(Platform::HttpClient::maxReplyBytes(), BuildSettings::MediaMaxBytes);
        QVERIFY(storedFiles().isEmpty());
    }

    // A stored file counts as cached even if it does not decode. The load fails, the server is not
    // asked for a replacement although it has a good picture, and the file stays as it was.
    void storedFileThatDoesNotDecode()
    {
        server.serve(QStringLiteral("/pics/x.jpg"), Fixtures::png(4, 4, Qt::red), "image/png");
        TestEnv::writeFile(QStringLiteral("x.jpg"), QByteArray("broken"));
        const auto l = loadPicture(base(), QStringLiteral("x.jpg"));
        QTRY_COMPARE(l->fails, 1);
        QCOMPARE(requestsFor(QStringLiteral("/pics/x.jpg")), 0);
        QCOMPARE(TestEnv::readFile(QStringLiteral("x.jpg")), QByteArray("broken"));
    }

    void refusedAddress_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::newRow("parent path") << "<origin>/pics/"
                                     << "../x.jpg";
        // Goes down one folder and up two, so it would end at /x.jpg, outside the base. A check of
        // the first segment alone would not notice that.
        QTest::newRow("parent inside") << "<origin>/pics/"
                                       << "a/../../x.jpg";
        QTest::newRow("empty segment") << "<origin>/pics/"
                                       << "a//x.jpg";
        QTest::newRow("absolute path") << "<origin>/pics/"
                                       << "/x.jpg";
        QTest::newRow("backslash") << "<origin>/pics/"
                                   << "a\\x.jpg";
        QTest::newRow("empty path") << "<origin>/pics/"
                                    << "";
        // This base has no slash at its end, so the start of the path would become part of the
        // host section: everything before the @ would turn into a user part, and the text after it
        // into the host.
        QTest::newRow("path names a user and host") << "<origin>"
                                                    << "@evil.example/x.jpg";
        QTest::newRow("path extends the host") << "<origin>"
                                               << ".evil.example/x.jpg";
        QTest::newRow("path changes the port") << "http://127.0.0.1"
                                               << ":1/x.jpg";
        QTest::newRow("file base") << "file:///tmp/"
                                   << "x.jpg";
        QTest::newRow("ftp base") << "ftp://127.0.0.1/"
                                  << "x.jpg";
        QTest::newRow("no base") << ""
                                 << "x.jpg";
        QTest::newRow("script base") << "javascript:"
                                     << "x.jpg";
    }
    void refusedAddress()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        base.replace(QStringLiteral("<origin>"), server.origin());
        // Pictures are served at both places a refused path could end up. If the loader resolved
        // ".." or dropped a doubled slash and went on, the load would succeed and the test would
        // fail.
        server.serve(QStringLiteral("/x.jpg"), Fixtures::png(4, 4, Qt::red), "image/png");
        server.serve(QStringLiteral("/pics/x.jpg"), Fixtures::png(4, 4, Qt::red), "image/png");
        const auto l = loadPicture(base, path);
        QVERIFY(!l->atOnce); // fail still comes later, as for a download
        QTRY_COMPARE(l->fails, 1);
        QCOMPARE(l->oks, 0);
        // That nothing was requested can be judged only after things have come to rest, as a
        // request might still be on its way when fail arrives.
        QVERIFY(TestEnv::settle());
        QVERIFY(server.requests.isEmpty());
        QCOMPARE(Basic_SavePicture::int_SavePicture_Num, 0);
        QVERIFY(storedFiles().isEmpty());
    }

    // An empty joined column means that the pair is refused. FunJoin only works on text, so the
    // hosts need not exist.
    void join_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "http://img.example/p/"
                               << "2015/7/a.jpg"
                               << "http://img.example/p/2015/7/a.jpg";
        // No slash is put in between: "p" and "a.jpg" become "pa.jpg". Whoever supplies the base
        // has to end it with one.
        QTest::newRow("joined as it is") << "http://img.example/p"
                                         << "a.jpg"
                                         << "http://img.example/pa.jpg";
        QTest::newRow("https with port") << "https://img.example:8443/"
                                         << "a.jpg"
                                         << "https://img.example:8443/a.jpg";
        QTest::newRow("query in path") << "http://img.example/p/"
                                       << "a.jpg?v=2"
                                       << "http://img.example/p/a.jpg?v=2";
        QTest::newRow("user part") << "http://img.example"
                                   << "@evil.example/a.jpg"
                                   << "";
        QTest::newRow("other host") << "http://img.example"
                                    << ".evil.example/a.jpg"
                                    << "";
        QTest::newRow("other port") << "http://img.example"
                                    << ":8080/a.jpg"
                                    << "";
        QTest::newRow("not http") << "file:///data/"
                                  << "a.jpg"
                                  << "";
        QTest::newRow("no host") << "http:///"
                                 << "a.jpg"
                                 << "";
    }
    void join()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        // QTEST fetches the expected value from the "joined" column itself, so that column has no
        // QFETCH above.
        QTEST(Basic_Loader::FunJoin(base, path), "joined");
    }

    // The suffix is what the caller passes, not yet encoded. The other two columns are what the
    // server must see after decoding, split at the question mark.
    void soundsEncodedAndNeverStored_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("servedPath");
        QTest::addColumn<QString>("query");
        QTest::newRow("blank, chinese, query") << "/snd/讲解 1.mp3?id=5&k=甲"
                                               << "/snd/讲解 1.mp3"
                                               << "id=5&k=甲";
        // The sign here is followed by ".m", which is no valid escape. It has to be sent encoded
        // to arrive as a plain percent sign.
        QTest::newRow("percent sign") << "/snd/100%.mp3"
                                      << "/snd/100%.mp3"
                                      << "";
        QTest::newRow("marks kept") << "/snd/a-b_c.d!~*'(x),$+=;@.mp3"
                                    << "/snd/a-b_c.d!~*'(x),$+=;@.mp3"
                                    << "";
    }
    void soundsEncodedAndNeverStored()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, servedPath);
        QFETCH(QString, query);
        // The length is given because the data holds zero bytes. Without it QByteArray would stop
        // at the first one and the sample would be empty.
        const QByteArray samples("\x00\x00\x80\x3f\x00\x00\x00\xbf", 8);
        server.serve(servedPath, samples, "audio/mpeg");
        // The second round asks for the same address again. A sound kept from the first would
        // leave the request count at 1.
        for (int round = 1; round <= 2; ++round) {
            const auto l = loadSound(server.origin() + suffix);
            QTRY_COMPARE(l->oks, 1);
            QCOMPARE(l->sound, samples);
            QCOMPARE(server.requests.size(), round); // downloaded every time
            const StandInRequest &r = server.requests.last();
            QCOMPARE(r.path, servedPath);
            QCOMPARE(r.query.toString(QUrl::FullyDecoded), query);
        }
        QVERIFY(storedFiles().isEmpty());
    }

    void soundFailures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("not found") << "<origin>/snd/none.mp3";
        // The server answers this one, but without content. For a sound that counts as a failure,
        // not as an empty success.
        QTest::newRow("empty body") << "<origin>/snd/empty.mp3";
        QTest::newRow("not http") << "file:///etc/hostname";
        QTest::newRow("empty") << "";
        QTest::newRow("no connection") << "http://127.0.0.1:1/snd/a.mp3";
    }
    void soundFailures()
    {
        QFETCH(QString, address);
        address.replace(QStringLiteral("<origin>"), server.origin());
        server.serve(QStringLiteral("/snd/empty.mp3"), QByteArray(), "audio/mpeg");
        const auto l = loadSound(address);
        QTRY_COMPARE(l->fails, 1);
        QCOMPARE(l->oks, 0);
    }

    void coverDownloadFetchesMissingCoversOnly()
    {
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            server.serve(QStringLiteral("/logo/") + QLatin1String(name), Fixtures::png(8, 10, Qt::blue), "image/png");
        Var_Main::Address_LogoPicture = server.origin() + QStringLiteral("/logo/");
        // Names are parted by "|", and a comma in front of a name does not belong to it:
        // ",a.jpg|b.jpg" stands for a.jpg and b.jpg.
        Var_Main::Subject_AllVersion_PictureAddress = {QStringLiteral(",a.jpg|b.jpg"), QStringLiteral("c.jpg|,d.jpg"),
                                                       QStringLiteral("e.jpg")};
        Var_Main::Subject_Num = 2; // the third entry is stale
        TestEnv::writeFile(QStringLiteral("c.jpg"),
                           Platform::Picture::encodeJpeg(QImage::fromData(Fixtures::png(8, 10, Qt::blue))));
        QImage waiting(8, 10, QImage::Format_RGB32);
        waiting.fill(Qt::blue);
        Basic_SavePicture::FunSave(waiting, QStringLiteral("q.jpg")); // holds the slot
        Basic_SavePicture::FunSave(waiting, QStringLiteral("d.jpg")); // waits in the queue: present

        Ass_Catalogue::FunLoaderBookLogoPicture();
        // Of the five covers, c.jpg is on disk, d.jpg waits in the queue and e.jpg lies beyond
        // Subject_Num, which leaves two requests.
        QTRY_COMPARE(server.requests.size(), 2);
        QCOMPARE(requestsFor(QStringLiteral("/logo/a.jpg")), 1);
        QCOMPARE(requestsFor(QStringLiteral("/logo/b.jpg")), 1);
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("a.jpg")) && TestEnv::fileExists(QStringLiteral("b.jpg")));
        // The wait above ends as soon as the count reaches 2. Only after settling does the second
        // look show that no third request followed.
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.requests.size(), 2);

        // Without a cover base (an offline start) nothing is fetched and nothing breaks.
        server.requests.clear();
        Var_Main::Address_LogoPicture.clear();
        // This cover is neither stored nor queued and lies within Subject_Num, so the missing base
        // is the one thing that keeps it from being fetched.
        Var_Main::Subject_AllVersion_PictureAddress = {QStringLiteral("f.jpg")};
        Var_Main::Subject_Num = 1;
        Ass_Catalogue::FunLoaderBookLogoPicture();
        QVERIFY(TestEnv::settle());
        QVERIFY(server.requests.isEmpty());
    }
};

QTEST_MAIN(TestLoader)
#include "tst_loader.moc"
