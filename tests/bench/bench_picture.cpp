// A 12 MP photo (4000 x 3000): decoding it whole, for a 568 x 320 screen and for a book card,
// and encoding it as JPEG, each beside libjpeg-turbo's own API called in this process on the
// same picture in the same run (the decode at the same scale into one reused band of rows,
// so it holds no picture at all; the encode from the same rows); then a downloaded photo and
// the write queue on the app thread: the longest block each causes and whether the download
// is stored as received.
#include "bench_registry.h"
#include "bench_report.h"

#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Picture.h"
#include "Platform/Storage.h"

#include <QRandomGenerator>
#include <QSysInfo>
#include <QtTest>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <memory>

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

constexpr J_COLOR_SPACE kRowLayout = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// The library's own decode at scale eighths / 8, in the app's pixel layout, into one band
// of sixteen rows used again and again: the decoding alone.
double libraryDecode(const QByteArray &jpeg, int eighths, int runs)
{
    return BenchReport::time(runs,
                             [&] {
                                 jpeg_decompress_struct info{};
                                 jpeg_error_mgr errors{};
                                 info.err = jpeg_std_error(&errors);
                                 jpeg_create_decompress(&info);
                                 jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                                              static_cast<unsigned long>(jpeg.size()));
                                 jpeg_read_header(&info, TRUE);
                                 info.out_color_space = kRowLayout;
                                 info.scale_num = JDIMENSION(eighths);
                                 info.scale_denom = 8;
                                 jpeg_start_decompress(&info);
                                 const size_t stride = size_t(info.output_width) * 4;
                                 const auto band = std::make_unique<unsigned char[]>(stride * 16);
                                 JSAMPROW rows[16];
                                 for (int i = 0; i < 16; ++i)
                                     rows[i] = band.get() + stride * size_t(i);
                                 while (info.output_scanline < info.output_height)
                                     jpeg_read_scanlines(&info, rows, 16);
                                 jpeg_finish_decompress(&info);
                                 jpeg_destroy_decompress(&info);
                             })
        .median;
}

// The library's own encode at quality 80 from the picture's rows as they are.
double libraryEncode(const QImage &image, int runs)
{
    return BenchReport::time(runs,
                             [&] {
                                 jpeg_compress_struct info{};
                                 jpeg_error_mgr errors{};
                                 info.err = jpeg_std_error(&errors);
                                 jpeg_create_compress(&info);
                                 unsigned char *out = nullptr;
                                 unsigned long size = 0;
                                 jpeg_mem_dest(&info, &out, &size);
                                 info.image_width = JDIMENSION(image.width());
                                 info.image_height = JDIMENSION(image.height());
                                 info.input_components = 4;
                                 info.in_color_space = kRowLayout;
                                 jpeg_set_defaults(&info);
                                 jpeg_set_quality(&info, 80, TRUE);
                                 jpeg_start_compress(&info, TRUE);
                                 while (info.next_scanline < info.image_height) {
                                     JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
                                     jpeg_write_scanlines(&info, &row, 1);
                                 }
                                 jpeg_finish_compress(&info);
                                 jpeg_destroy_compress(&info);
                                 std::free(out);
                             })
        .median;
}

const QSize kScreen(568, 320);
} // namespace

class BenchPicture : public QObject {
    Q_OBJECT
    QByteArray jpeg;
    QImage image;

private slots:
    void initTestCase()
    {
        image = photo();
        jpeg = Platform::Picture::encodeJpeg(image);
    }

    void decodeWhole()
    {
        QImage back;
        const double ms = BenchReport::time(5, [&] { back = Platform::Picture::decode(jpeg); }).median;
        BenchReport::line(QStringLiteral("decode a 12 MP photo whole"), ms, QStringLiteral("ms"),
                          QStringLiteral("libjpeg-turbo's decode, in process"), libraryDecode(jpeg, 8, 5), 1.2);
        QCOMPARE(back.size(), QSize(4000, 3000));
    }

    void decodeForScreen()
    {
        QImage back;
        // The screen box in device pixels, as a view that shows the photo at screen size asks.
        const double ms = BenchReport::time(5, [&] {
                              back = Platform::Picture::decode(jpeg, Platform::Picture::Oversize::Refuse, kScreen);
                          }).median;
        BenchReport::line(QStringLiteral("decode a 12 MP photo for a 568 x 320 screen"), ms, QStringLiteral("ms"),
                          QStringLiteral("libjpeg-turbo's decode at 1/8, in process"), libraryDecode(jpeg, 1, 5), 1.2);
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
        BenchReport::line(QStringLiteral("decode a 12 MP photo for a book card (740 px wide)"), ms,
                          QStringLiteral("ms"), QStringLiteral("libjpeg-turbo's decode at 1/4, in process"),
                          libraryDecode(jpeg, 2, 5), 1.2);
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
        BenchReport::line(QStringLiteral("encode a 12 MP photo as JPEG, quality 80"), ms, QStringLiteral("ms"),
                          QStringLiteral("libjpeg-turbo's encode, in process"), libraryEncode(image, 5), 1.2);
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
