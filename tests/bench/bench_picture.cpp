// A 12 MP photo (4000 x 3000): decoding it whole and for a 568 x 320 screen, and encoding it
// as JPEG, each beside libjpeg-turbo's own djpeg / cjpeg on the same picture in the same run
// (package libjpeg-turbo-progs); decoding it for a book card, beside the whole decode; then a downloaded photo and the
// write queue on the app thread: the longest block each causes and whether the download is stored as received.
#include "bench_registry.h"
#include "bench_report.h"

#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Picture.h"
#include "Platform/Storage.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QImage photo()
{
    // Gradients with fine noise, closer to a camera shot than a flat colour.
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator gen(7);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(gen.bounded(24));
            line[x] = qRgb((x * 255 / 4000 + n) & 255, (y * 255 / 3000 + n) & 255, ((x + y) / 28 + n) & 255);
        }
    }
    return img;
}

// Runs a libjpeg-turbo tool; the time includes starting the process (about a millisecond).
double tool(const QString &program, const QStringList &args, int runs)
{
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty())
        return 0;
    return BenchReport::time(runs,
                             [&] {
                                 QProcess p;
                                 p.start(exe, args);
                                 p.waitForFinished(60000);
                             })
        .median;
}

const QSize kScreen(568, 320);
} // namespace

class BenchPicture : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray jpeg;
    QImage image;
    QString jpegFile, ppmFile;

private slots:
    void initTestCase()
    {
        image = photo();
        jpeg = Platform::Picture::encodeJpeg(image);
        jpegFile = dir.filePath(QStringLiteral("photo.jpg"));
        ppmFile = dir.filePath(QStringLiteral("photo.ppm"));
        QFile f(jpegFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
        f.close();
        QVERIFY(image.convertToFormat(QImage::Format_RGB888).save(ppmFile, "PPM"));
        if (QStandardPaths::findExecutable(QStringLiteral("djpeg")).isEmpty())
            qWarning("djpeg / cjpeg not found (package libjpeg-turbo-progs): the references print as 0");
    }

    void decodeWhole()
    {
        QImage back;
        const double ms = BenchReport::time(5, [&] { back = Platform::Picture::decode(jpeg); }).median;
        const double ref =
            tool(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), jpegFile}, 5);
        BenchReport::line(QStringLiteral("decode a 12 MP photo whole"), ms, QStringLiteral("ms"),
                          QStringLiteral("djpeg"), ref, 1.2);
        QCOMPARE(back.size(), QSize(4000, 3000));
    }

    void decodeForScreen()
    {
        QImage back;
        // The screen box in device pixels, as a view that shows the photo at screen size asks.
        const double ms = BenchReport::time(5, [&] {
                              back = Platform::Picture::decode(jpeg, Platform::Picture::Oversize::Refuse, kScreen);
                          }).median;
        const double ref = tool(QStringLiteral("djpeg"),
                                {QStringLiteral("-scale"), QStringLiteral("1/8"), QStringLiteral("-outfile"),
                                 QStringLiteral("/dev/null"), jpegFile},
                                5);
        BenchReport::line(QStringLiteral("decode a 12 MP photo for a 568 x 320 screen"), ms, QStringLiteral("ms"),
                          QStringLiteral("djpeg -scale 1/8 (libjpeg-turbo's scaled decode)"), ref, 1.2);
        BenchReport::plain(QStringLiteral("  its pixels held (%1 x %2)").arg(back.width()).arg(back.height()),
                           back.sizeInBytes() / 1048576.0, QStringLiteral("MiB"));
        QCOMPARE(back.size(), QSize(426, 320));
    }

    void decodeForCard()
    {
        // A book card's picture at 740 device pixels wide, against the whole decode it replaces.
        const QSize card(740, Platform::Picture::kMaxSide);
        QImage back;
        const double ms = BenchReport::time(5, [&] {
                              back = Platform::Picture::decode(jpeg, Platform::Picture::Oversize::Refuse, card);
                          }).median;
        const double whole = BenchReport::time(5, [&] { Platform::Picture::decode(jpeg); }).median;
        // No goal against the whole decode: reading the whole compressed stream is the floor of
        // any scaled decode (about 30 ms here), so the ratio says little once the whole decode
        // is fast. The goal is held against the library's own decode at the quarter scale this
        // one starts from.
        const double quarter = tool(QStringLiteral("djpeg"),
                                    {QStringLiteral("-scale"), QStringLiteral("1/4"), QStringLiteral("-outfile"),
                                     QStringLiteral("/dev/null"), jpegFile},
                                    5);
        BenchReport::line(QStringLiteral("decode a 12 MP photo for a book card (740 px wide)"), ms,
                          QStringLiteral("ms"), QStringLiteral("djpeg -scale 1/4 (libjpeg-turbo's scaled decode)"),
                          quarter, 1.2);
        BenchReport::line(QStringLiteral("  the same"), ms, QStringLiteral("ms"),
                          QStringLiteral("the same photo decoded whole"), whole);
        BenchReport::plain(QStringLiteral("  its pixels held (%1 x %2)").arg(back.width()).arg(back.height()),
                           back.sizeInBytes() / 1048576.0, QStringLiteral("MiB"));
        QCOMPARE(back.size(), QSize(740, 555));
    }

    void encodeWhole()
    {
        QByteArray out;
        const double ms = BenchReport::time(5, [&] { out = Platform::Picture::encodeJpeg(image); }).median;
        const double ref = tool(QStringLiteral("cjpeg"),
                                {QStringLiteral("-quality"), QStringLiteral("80"), QStringLiteral("-outfile"),
                                 QStringLiteral("/dev/null"), ppmFile},
                                5);
        BenchReport::line(QStringLiteral("encode a 12 MP photo as JPEG, quality 80"), ms, QStringLiteral("ms"),
                          QStringLiteral("cjpeg -quality 80"), ref, 1.2);
        QVERIFY(out.startsWith("\xFF\xD8"));
    }

    void downloadAndStore()
    {
        // A photo downloaded through the media loader and written by the write queue.
        StandIn server;
        QVERIFY(server.start());
        TestEnv::freshStorage();
        server.serve(QStringLiteral("/pictures/upload/photo.jpg"), jpeg, "image/jpeg");
        Basic_SavePicture::int_Slot_Ms = 1;
        bool done = false;
        double block = 0;
        {
            BenchReport::BlockWatch watch;
            Basic_Loader::FunLoaderPicture(
                server.origin() + QStringLiteral("/pictures/"), QStringLiteral("upload/photo.jpg"),
                [&](const QImage &) { done = true; }, [&] { done = true; });
            QVERIFY(BenchReport::waitFor([&] { return done; }, 30000));
            QVERIFY(BenchReport::waitFor(
                [] { return !Basic_SavePicture::FunWaiting(QStringLiteral("upload/photo.jpg")); }, 30000));
            BenchReport::waitFor([] { return false; }, 50); // what the save set off runs too
            block = watch.longestMs();
        }
        Basic_SavePicture::int_Slot_Ms = 1000;
        BenchReport::plain(
            QStringLiteral("download and store a 12 MP photo: longest block"), block, QStringLiteral("ms"),
            QStringLiteral("goal <= 16 ms %1").arg(block <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
        QFile stored(Platform::Storage::inStorage(QStringLiteral("upload/photo.jpg")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        BenchReport::plain(QStringLiteral("  stored as received (1 yes, 0 decoded and encoded again)"),
                           stored.readAll() == jpeg ? 1 : 0, QString(), QStringLiteral("goal 1"));
    }
};

BENCH_SUITE(BenchPicture)
#include "bench_picture.moc"
