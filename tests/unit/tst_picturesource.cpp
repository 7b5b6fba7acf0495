// The picture platform: bounded decoding, the bitmap operations, the picture clip's display
// filter, the write-now lane, and the two picture sources over the test backend.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_Gallery.h"
#include "Ass/Ass_Pat.h"
#include "Ass/Ass_PictureSource.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_SavePicture.h"
#include "Face/Face_BookCards.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Platform/Clip.h"
#include "Platform/Bitmap.h"
#include "Platform/Picture.h"
#include "Platform/PictureClip.h"
#include "Platform/PictureSource.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QThreadPool>
#include <QtEndian>
#include <QtTest>
#include <zlib.h>

#if __has_include(<jpeglib.h>)
#include <cstdio>
#include <jpeglib.h>
// Without the library's header, cmykJpeg and the two rows that use it are not compiled, and the
// rest of the suite still runs.
#define HAVE_JPEGLIB 1
#endif

using Platform::Bitmap;
using Platform::ColorMatrix;
using Platform::Picture;
using Platform::TestPictureSource;
using Screen = Platform::PictureSource::Screen;

namespace {
// PNG loses nothing, so a test may compare colours exactly after a round trip.
QByteArray png(const QImage &img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

// Four quadrants: red top-left, green top-right, blue bottom-right, white bottom-left.
QImage quadrants(int w, int h)
{
    // A new QImage holds uninitialised pixels, so the four rectangles must cover all of it. The
    // right and lower parts take the remainder: a width of 5 splits into 2 and 3, with no column
    // left over.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::blue);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::white);
    return img;
}

// A PNG that declares a huge picture and holds almost nothing: a decompression bomb's head.
void chunk(QByteArray &out, const QByteArray &type, const QByteArray &data)
{
    // The length counts the data alone, while the checksum further down covers type and data. Both
    // are stored big-endian.
    const quint32 len = qToBigEndian(quint32(data.size()));
    out.append(reinterpret_cast<const char *>(&len), 4);
    const QByteArray body = type + data;
    out.append(body);
    const quint32 crc =
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
    out.append(reinterpret_cast<const char *>(&crc), 4);
}
QByteArray pngHeader(quint32 w, quint32 h)
{
    // The byte strings below are given with explicit lengths, because they contain zero bytes at
    // which a plain string constructor would stop.
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    quint32 be[2] = {qToBigEndian(w), qToBigEndian(h)};
    chunk(b, "IHDR", QByteArray(reinterpret_cast<const char *>(be), 8) + QByteArray("\x08\x02\x00\x00\x00", 5));
    chunk(b, "IDAT", QByteArray("\x78\x9c\x63\x00\x00", 5));
    chunk(b, "IEND", QByteArray());
    return b;
}

// JPEG changes the pixels a little even at quality 90, so tests that look at colours from it allow
// a tolerance.
QByteArray jpeg(const QImage &img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return out;
}

// The JPEG with an EXIF orientation record (1 to 8) put in after its start marker.
QByteArray withOrientation(const QByteArray &plain, char orientation)
{
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08"
                    "\x00\x01"
                    "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00"
                    "\x00\x00\x00\x00",
                    26);
    // The value follows 8 bytes of header, 2 of entry count and 8 of tag, type and count, so it
    // sits at bytes 18 and 19. It is big-endian, which puts a number up to 8 wholly into byte 19.
    tiff[19] = orientation;
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    // The segment length includes its own two bytes but not the marker before it: 6 + 26 + 2 = 34.
    // The segment goes between the first two bytes of the JPEG and the rest, which stays
    // unchanged.
    const quint16 len = qToBigEndian(quint16(body.size() + 2));
    return plain.left(2) + QByteArray("\xff\xe1", 2) + QByteArray(reinterpret_cast<const char *>(&len), 2) + body +
           plain.mid(2);
}

// Gradients across and down with a red block at the top left: every turn and mirror of it
// looks different, and scaling it shows in every pixel.
QImage scene(int w, int h)
{
    // The colours depend on the place relative to the size: column 639 of 640 gets 639 * 255 / 640
    // = 254. A scene scaled down therefore looks like a scene made at the smaller size.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 3 && y < h / 3 ? qRgb(220, 30, 30) : qRgb(x * 255 / w, y * 255 / h, 90));
    return img;
}

QByteArray progressiveJpeg(const QImage &img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // QImage::save offers no switch for progressive scans, so the writer is used directly, with
    // the same quality as jpeg().
    QImageWriter w(&buf, "JPG");
    w.setQuality(90);
    w.setProgressiveScanWrite(true);
    w.write(img);
    return out;
}

#ifdef HAVE_JPEGLIB
// A four-colour print JPEG (Adobe's inverted CMYK), which the image reader decodes.
QByteArray cmykJpeg(const QImage &img)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    // The error manager must be in place before the compressor is created, since creating it can
    // already report an error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    // With a null pointer and size 0 the library allocates the output buffer itself. The caller
    // owns it afterwards and releases it with free.
    unsigned char *mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = JDIMENSION(img.width());
    info.image_height = JDIMENSION(img.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults are derived from in_color_space, so that has to be set first. The quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    QByteArray row(img.width() * 4, 0);
    while (info.next_scanline < info.image_height) {
        // Reading a row as QRgb needs a picture of 32 bits per pixel, which scene() gives.
        const auto *in = reinterpret_cast<const QRgb *>(img.constScanLine(int(info.next_scanline)));
        for (int x = 0; x < img.width(); ++x) {
            // The largest channel becomes k and the others are stored relative to it. For (220,
            // 30, 30) k is 220 and the row gets 255, 34, 34, 220; multiplying back, 34 * 220 / 255
            // gives about 29. Black has k = 0, so the division is skipped.
            const int r = qRed(in[x]), g = qGreen(in[x]), b = qBlue(in[x]), k = std::max({r, g, b});
            // Inverted: 255 means no ink.
            row[x * 4] = char(k ? r * 255 / k : 0);
            row[x * 4 + 1] = char(k ? g * 255 / k : 0);
            row[x * 4 + 2] = char(k ? b * 255 / k : 0);
            row[x * 4 + 3] = char(k);
        }
        auto *line = reinterpret_cast<JSAMPROW>(row.data());
        // Each call advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // The pointer and the size are final only once the compression is finished. The bytes are
    // copied out here, before the library's buffer is freed.
    const QByteArray out(reinterpret_cast<const char *>(mem), qsizetype(size));
    jpeg_destroy_compress(&info);
    free(mem);
    return out;
}
#endif

// What the image reader alone makes of the bytes, read at a size (stored orientation) and
// turned upright: the output the direct decoder must match.
QImage readerDecode(const QByteArray &bytes, const QSize &upright)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    reader.setAutoTransform(true);
    QSize stored = upright;
    // The reader scales before it turns, so an upright size must be swapped for a picture with a
    // quarter turn in it: 150 x 200 upright is read as 200 x 150. The Rotate90 bit is also set for
    // 270 degrees and for the mirrored quarter turns, so one test covers all four.
    if (upright.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        stored.transpose();
    // No scaled size is set when the stored size is wanted, or when none is given, so a whole
    // picture is read without any scaling and can be compared exactly.
    if (stored.isValid() && stored != reader.size())
        reader.setScaledSize(stored);
    return reader.read();
}

// The mean difference of two pictures of one size, in colour units per channel.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures are brought to 32 bits so that grey and colour formats compare alike. They
    // must have one size, because the loops take their bounds from the first. If only red differs,
    // by 3 in every pixel, the result is 1.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col])) +
                   qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// A JPEG whose orientation record says "turn a quarter clockwise to show" (EXIF orientation 6).
QByteArray turnedJpeg(const QImage &stored) { return withOrientation(jpeg(stored), 6); }

// The crop view's grey matrix for a knob at s.
ColorMatrix grey(double s)
{
    // Every output channel is a times the sum of red, green and blue, plus o. At s = 0, a is 0.2
    // and o is 77.47; at s = 1, a is 0.8 and o is -6.35. The last row of the matrix leaves alpha
    // as it is.
    const double a = 0.2 + 0.6 * s, o = 63.5 - 698.5 * (0.12 * s - 0.02);
    ColorMatrix m;
    m.m = {a, a, a, 0, o, a, a, a, 0, o, a, a, a, 0, o, 0, 0, 0, 1, 0};
    return m;
}
} // namespace

// The tests share one pattern: init gives fresh storage and a new test source, getPicture opens a
// source with callbacks that fill pictures and giveUps, and the test answers for the user. The two
// results are cleared before each data row, so counts start at zero.
class TestPictureSources : public QObject {
    Q_OBJECT
    TestPictureSource *source = nullptr;
    QList<QImage> pictures;
    int giveUps = 0;

    // The callbacks may run after this returns, so callers wait for pictures or giveUps to change.
    // The argument camera selects the entry point only; which screen opens also depends on what
    // the test source says it has.
    void getPicture(bool camera)
    {
        auto ok = [this](const QImage &img) { pictures.append(img); };
        auto no = [this] { ++giveUps; };
        if (camera)
            Ass_Pat::FunGetPicture(ok, no);
        else
            Ass_Gallery::FunGetPicture(ok, no);
    }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        source = TestPictureSource::install();
        pictures.clear();
        giveUps = 0;
    }
    void cleanup()
    {
        // queuedWriteUnderWay shortens this static interval. Restoring it here rather than in that
        // test also covers a test that returns early on a failed check.
        Basic_SavePicture::int_Slot_Ms = 1000;
        GuiTest::stopApp();
        Platform::PictureSource::setForTests(nullptr);
    }

    void decodeIsBounded()
    {
        // Refused from its declared size alone: nothing is allocated for it.
        const QByteArray bomb = pngHeader(60000, 60000);
        QCOMPARE(Picture::declaredSize(bomb), QSize(60000, 60000));
        QVERIFY(Picture::decode(bomb).isNull());
        QVERIFY(Picture::decode(bomb, Picture::Oversize::ScaleDown).isNull()); // and no pixels to scale
        // A real picture past the side limit: refused from the server, scaled down for the pupil.
        const QByteArray wide = png(quadrants(17000, 100));
        QVERIFY(Picture::decode(wide).isNull());
        const QImage fitted = Picture::decode(wide, Picture::Oversize::ScaleDown);
        QCOMPARE(fitted.width(), Picture::kMaxSide);
        QVERIFY(Picture::withinLimit(fitted.size()));
        QCOMPARE(Picture::decode(png(quadrants(40, 30))).size(), QSize(40, 30));
        // The fitted size must itself pass the limit, so rounding may not push it back over.
        QVERIFY(Picture::withinLimit(Picture::fitToLimit(QSize(8000, 8000))));
    }

    void decodeWithinBound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("expected"); // an invalid size: refused
        QTest::addColumn<QColor>("topLeft");
        const QByteArray photo = jpeg(quadrants(1600, 1200));
        QTest::newRow("no bound") << photo << QSize() << QSize(1600, 1200) << QColor(Qt::red);
        QTest::newRow("bound larger: never grown")
            << photo << QSize(4000, 4000) << QSize(1600, 1200) << QColor(Qt::red);
        // The bound is a box, and the tighter side decides. Here 740 / 1600 * 1200 gives 555 rows;
        // in the next row 300 / 1200 * 1600 gives 400 columns, well inside the 1000 allowed.
        QTest::newRow("bound by width") << photo << QSize(740, Picture::kMaxSide) << QSize(740, 555) << QColor(Qt::red);
        QTest::newRow("bound by height") << photo << QSize(1000, 300) << QSize(400, 300) << QColor(Qt::red);
        QTest::newRow("png bound") << png(quadrants(400, 300)) << QSize(100, 100) << QSize(100, 75) << QColor(Qt::red);
        // Stored 400 x 300 lying on its side: upright it is 300 x 400, and the bound is upright.
        QTest::newRow("turned photo") << turnedJpeg(quadrants(400, 300)) << QSize(150, 1000) << QSize(150, 200)
                                      << QColor(Qt::white);
        QTest::newRow("turned photo, no bound")
            << turnedJpeg(quadrants(400, 300)) << QSize() << QSize(300, 400) << QColor(Qt::white);
        QTest::newRow("declared oversize still refused")
            << pngHeader(60000, 60000) << QSize(740, 740) << QSize() << QColor();
    }
    void decodeWithinBound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, bound);
        QFETCH(QSize, expected);
        QFETCH(QColor, topLeft);
        const QImage img = Picture::decode(bytes, Picture::Oversize::Refuse, bound);
        // An invalid expected size ends the row here, so the decoding off the app thread is tried
        // only for pictures that can be read.
        if (!expected.isValid()) {
            QVERIFY(img.isNull());
            return;
        }
        QCOMPARE(img.size(), expected);
        // An eighth of the way in lies well inside the top-left quadrant, away from the borders
        // where JPEG and scaling mix colours. The tolerance of 60 is the sum over the three
        // channels.
        const QColor got = img.pixelColor(img.width() / 8, img.height() / 8);
        QVERIFY2(qAbs(got.red() - topLeft.red()) + qAbs(got.green() - topLeft.green()) +
                         qAbs(got.blue() - topLeft.blue()) <
                     60,
                 qPrintable(got.name()));
        // The same off the app thread.
        QImage later;
        // The result arrives through the event loop and is written into a local variable, so the
        // test has to wait for it before it returns.
        Picture::decodeLater(
            bytes, [&](const QImage &p) { later = p; }, Picture::Oversize::Refuse, bound);
        QTRY_VERIFY(!later.isNull());
        QCOMPARE(later.size(), expected);
    }

    // JPEGs decode straight through libjpeg-turbo: each comes out as the image reader alone
    // makes it, in size, orientation and format, with the same pixels when whole and close
    // ones when decoded small.
    void jpegMatchesReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("expected"); // upright; invalid: no picture
        QTest::addColumn<bool>("damaged");   // each decoder warns of it, as the image reader does
        const QImage pic = scene(640, 480);
        const QByteArray plain = jpeg(pic);
        const QByteArray progressive = progressiveJpeg(pic);
        const QByteArray greyJpeg = jpeg(pic.convertToFormat(QImage::Format_Grayscale8));
        QTest::newRow("baseline") << plain << QSize() << QSize(640, 480) << false;
        QTest::newRow("baseline, bound its size") << plain << QSize(640, 480) << QSize(640, 480) << false;
        QTest::newRow("baseline, a half") << plain << QSize(320, 240) << QSize(320, 240) << false;
        // The JPEG library can shrink by eighths while it decodes. 200 of 640 columns is 2.5
        // eighths, so a further scaling step is needed.
        QTest::newRow("baseline, between eighths") << plain << QSize(200, 200) << QSize(200, 150) << false;
        // 50 columns are fewer than the 80 that an eighth of 640 gives, so here too the decoder's
        // own shrinking is not enough. The height 37.5 is cut to 37.
        QTest::newRow("baseline, below an eighth") << plain << QSize(50, 50) << QSize(50, 37) << false;
        QTest::newRow("odd size") << jpeg(scene(333, 257)) << QSize(100, 100) << QSize(100, 77) << false;
        QTest::newRow("progressive") << progressive << QSize() << QSize(640, 480) << false;
        QTest::newRow("progressive, bound") << progressive << QSize(200, 200) << QSize(200, 150) << false;
        QTest::newRow("grey") << greyJpeg << QSize() << QSize(640, 480) << false;
        QTest::newRow("grey, a quarter") << greyJpeg << QSize(160, 160) << QSize(160, 120) << false;
#ifdef HAVE_JPEGLIB
        const QByteArray cmyk = cmykJpeg(pic);
        QTest::newRow("cmyk") << cmyk << QSize() << QSize(640, 480) << false;
        QTest::newRow("cmyk, bound") << cmyk << QSize(200, 200) << QSize(200, 150) << false;
#endif
        // Orientations 1 to 4 keep the sides, 5 to 8 swap them. Bounded to a width of 150, the
        // picture therefore comes out as 150 x 112 or as 150 x 200.
        for (char o = 1; o <= 8; ++o) {
            const bool across = o >= 5; // a quarter turn in it
            const QByteArray turned = withOrientation(plain, o);
            QTest::addRow("orientation %d", o)
                << turned << QSize() << (across ? QSize(480, 640) : QSize(640, 480)) << false;
            QTest::addRow("orientation %d, bound", o)
                << turned << QSize(150, 1000) << (across ? QSize(150, 200) : QSize(150, 112)) << false;
        }
        // Six tenths of the file keep the header, so a picture of full size still comes back, with
        // its later part damaged. The 200 bytes used further down end inside the header, and no
        // picture can come of them.
        const QByteArray cut = plain.left(plain.size() * 6 / 10);
        QTest::newRow("cut short") << cut << QSize() << QSize(640, 480) << true;
        QTest::newRow("cut short, bound") << cut << QSize(320, 240) << QSize(320, 240) << true;
        QTest::newRow("cut in the header") << plain.left(200) << QSize() << QSize() << true;
        QTest::newRow("cut in the header, bound") << plain.left(200) << QSize(100, 100) << QSize() << true;
    }
    void jpegMatchesReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, bound);
        QFETCH(QSize, expected);
        QFETCH(bool, damaged);
        // Expected messages must be registered before the decoding starts. Each registration
        // stands for one message and fails the test if it never comes, so this also checks that
        // both decoders warn.
        if (damaged)
            for (int i = 0; i < 2; ++i) // once from each decoder
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("JPEG")));
        const QImage got = Picture::decode(bytes, Picture::Oversize::Refuse, bound);
        // The comparison picture is read at the expected size and not at the bound, so a wrong
        // size from the decoder shows up as a mismatch instead of being repeated here. An invalid
        // size means no scaling.
        const QImage want = readerDecode(bytes, expected);
        if (!expected.isValid()) {
            QVERIFY(got.isNull());
            QVERIFY(want.isNull());
            return;
        }
        QCOMPARE(want.size(), expected);
        QCOMPARE(got.size(), expected);
        QCOMPARE(got.format(), want.format());
        const double difference = meanDifference(got, want);
        // A missing bound, or one equal to the declared size, involves no scaling, and then the
        // pixels must be identical. With 320 x 240 the two decoders may shrink differently, so a
        // mean of up to 3 units per channel is allowed.
        const bool whole = bound.isEmpty() || bound == Picture::declaredSize(bytes);
        QVERIFY2(whole ? difference == 0 : difference < 3, qPrintable(QString::number(difference)));
    }

    // JPEGs are encoded straight through libjpeg-turbo: each reads back as the image writer's
    // own file of the same picture reads, pixel for pixel, with its density and colour profile;
    // transparency comes out white.
    void jpegEncodeMatchesWriter_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage p3 = scene(200, 150);
        p3.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
        // The two densities differ, so an encoder that swapped the axes would be noticed.
        p3.setDotsPerMeterX(11811);
        p3.setDotsPerMeterY(5906);
        QImage clear(120, 90, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        // The rectangle is half transparent, so the encoder has to blend it with white. Replacing
        // only fully clear pixels would not be enough.
        QPainter(&clear).fillRect(10, 10, 50, 40, QColor(20, 120, 200, 128));
        QTest::newRow("colour") << scene(333, 257);
        QTest::newRow("grey") << scene(160, 120).convertToFormat(QImage::Format_Grayscale8);
        QTest::newRow("profile and density") << p3;
        QTest::newRow("transparent") << clear;
        QTest::newRow("24-bit rows") << scene(64, 48).convertToFormat(QImage::Format_RGB888);
    }
    void jpegEncodeMatchesWriter()
    {
        QFETCH(QImage, picture);
        // Both encoders must use the same quality, 80, or the pixel comparison below could not
        // come out at exactly 0.
        const QByteArray ours = Picture::encodeJpeg(picture, 80);
        QImage onWhite(picture.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawImage(0, 0, picture);
        QByteArray theirs;
        QBuffer buf(&theirs);
        buf.open(QIODevice::WriteOnly);
        // Only a picture with an alpha channel goes through the white canvas. The others are saved
        // directly, because the canvas is a plain 32-bit picture and would drop the grey format,
        // the density and the colour profile compared below.
        QVERIFY((picture.hasAlphaChannel() ? onWhite : picture).save(&buf, "JPG", 80));
        QVERIFY(ours.startsWith("\xFF\xD8\xFF"));
        const QImage got = QImage::fromData(ours), want = QImage::fromData(theirs);
        // Both files are read back by the same reader, so a difference can only come from the
        // encoding.
        QCOMPARE(got.size(), picture.size());
        QCOMPARE(got.format(), want.format());
        QCOMPARE(meanDifference(got, want), 0.0);
        QCOMPARE(got.dotsPerMeterX(), want.dotsPerMeterX());
        QCOMPARE(got.dotsPerMeterY(), want.dotsPerMeterY());
        QCOMPARE(got.colorSpace(), want.colorSpace());
    }

    void jpegPastTheLimitScalesDown()
    {
        // A photo of 32.8 million pixels: refused from a server, fitted for the pupil (not
        // refused for the pixels of a full-size decode on the way).
        QImage big(8000, 4100, QImage::Format_RGB32);
        big.fill(qRgb(30, 160, 60));
        const QByteArray bytes = jpeg(big);
        QVERIFY(Picture::decode(bytes).isNull());
        const QImage fitted = Picture::decode(bytes, Picture::Oversize::ScaleDown);
        QVERIFY(Picture::withinLimit(fitted.size()));
        // The width must stay at 7000 or more, so a coarse halving to 4000 would not pass. The
        // cross products compare the proportions without division: being one row off in height
        // changes the difference by 8000, which is the tolerance.
        QVERIFY2(fitted.width() >= 7000 && qAbs(fitted.width() * 4100 - fitted.height() * 8000) <= 8000,
                 qPrintable(QStringLiteral("%1 x %2").arg(fitted.width()).arg(fitted.height())));
        const QColor c = fitted.pixelColor(fitted.width() / 2, fitted.height() / 2);
        QVERIFY2(qAbs(c.red() - 30) + qAbs(c.green() - 160) + qAbs(c.blue() - 60) < 12, qPrintable(c.name()));
    }

    void cardReadsStoredPictureAtShownSize()
    {
        // A large stored photo, read for a card on a list drawn at twice its units.
        TestEnv::writeFile(QStringLiteral("upload/big.jpg"), jpeg(quadrants(3000, 2000)));
        // The list's scale must be set before the bound is asked for, since the bound follows from
        // it.
        Clip list;
        list.setScaleXY(2, 2);
        Face_BookCards cards(&list, nullptr);
        const QSize bound = cards.FunPictureBound();
        QCOMPARE(bound.width(), int(Face_BookCards::kCardWidth * 2));
        QImage got;
        // QFAIL inside the lambda leaves only the lambda. The wait below then ends the test,
        // because got stays null.
        Basic_Loader::FunLoaderPicture(
            QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("upload/big.jpg"), [&](const QImage &p) { got = p; },
            [] { QFAIL("stored picture not read"); }, Basic_Loader::Cache::Plain, bound);
        QTRY_VERIFY(!got.isNull());
        // The bound limits the width to 1320, which is the card's 660 units at twice the scale,
        // and the height follows from the photo: 1320 * 2000 / 3000 = 880.
        QCOMPARE(got.size(), QSize(1320, 880));
        // Never below the card's own width, whatever the list's scale.
        list.setScaleXY(0.5, 0.5);
        QCOMPARE(cards.FunPictureBound().width(), int(Face_BookCards::kCardWidth));
    }

    void screenViewsReadPicturesSharp_data()
    {
        QTest::addColumn<QSize>("screen"); // device pixels
        QTest::addColumn<QSize>("stored");
        QTest::newRow("portrait, photo") << QSize(720, 1280) << QSize(3000, 2250);
        QTest::newRow("landscape, photo") << QSize(1280, 720) << QSize(3000, 2250);
        QTest::newRow("portrait, tall page") << QSize(720, 1280) << QSize(1500, 6000);
        QTest::newRow("landscape, tall page") << QSize(1280, 720) << QSize(1500, 6000);
        QTest::newRow("portrait, small") << QSize(720, 1280) << QSize(400, 300);
    }
    void screenViewsReadPicturesSharp()
    {
        // The problem and practice views read a stored picture at the screen's bound: it
        // must lay out at the size the whole picture would, with at least one of its pixels
        // for each device pixel it covers, in either orientation.
        QFETCH(QSize, screen);
        QFETCH(QSize, stored);
        GuiTest::startStage(screen);
        // The stage must be started first, since the bound depends on the screen it runs on.
        const QSize bound = Basic_Loader::FunScreenBound();
        TestEnv::writeFile(QStringLiteral("upload/shown.jpg"), jpeg(scene(stored.width(), stored.height())));
        QImage got;
        Basic_Loader::FunLoaderPicture(
            QStringLiteral("http://127.0.0.1:1/"), QStringLiteral("upload/shown.jpg"),
            [&](const QImage &p) { got = p; }, [] { QFAIL("stored picture not read"); }, Basic_Loader::Cache::Plain,
            bound);
        QTRY_VERIFY(!got.isNull());
        QVERIFY(got.width() <= stored.width());
        // The proportions are compared in whole numbers, with the height cut down as in the
        // bounded rows above. A picture read at other proportions would lay out differently from
        // the whole one.
        QCOMPARE(got.width() * stored.height() / stored.width(), got.height());
        const double W = Var_Basic::Screen_ShowWidth;
        // Device pixels per layout unit, taken from the long sides, so the figure is the same
        // whether the screen stands upright or lies on its side.
        const double devicePerUnit = std::max(screen.width(), screen.height()) * Stage::instance()->pixelRatio() /
                                     std::max(Var_Basic::Screen_ShowWidth, Var_Basic::Screen_ShowHeight);
        // The same decoded picture is laid out in both directions, so one read has to be sharp
        // enough for either.
        for (int direction : {0, 1}) {
            int typeWhole = 0, typeRead = 0;
            const double shownWhole = stored.width() * Basic_ProblemFace::FunAssScale(stored.width(), stored.height(),
                                                                                      W, 0, direction, &typeWhole);
            // The shown width is the pixel width times the scale. A picture read at half the size
            // must get twice the scale, which leaves the product unchanged to within one unit.
            const double shownRead =
                got.width() * Basic_ProblemFace::FunAssScale(got.width(), got.height(), W, 0, direction, &typeRead);
            // Comparing the layout type as well catches a smaller picture that falls into another
            // layout case while its width happens to agree.
            QCOMPARE(typeRead, typeWhole);
            QVERIFY2(qAbs(shownRead - shownWhole) < 1,
                     qPrintable(QStringLiteral("%1 %2").arg(shownRead).arg(shownWhole)));
            // (a picture smaller than that is read whole: it has no more pixels to give)
            QVERIFY2(
                got.width() >= std::min(shownRead * devicePerUnit, double(stored.width())) - 0.5,
                qPrintable(QStringLiteral("%1 px for %2 device px").arg(got.width()).arg(shownRead * devicePerUnit)));
        }
    }

    void transparentDownloadQueuedOnWhite()
    {
        // A downloaded picture with transparent parts: the caller gets it as it is, and the
        // write queue serves it on a white canvas (as it is written) until its file exists.
        StandIn server;
        QVERIFY(server.start());
        QImage img(40, 30, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter(&img).fillRect(0, 0, 20, 30, Qt::red);
        server.serve(QStringLiteral("/pics/up/t.png"), png(img), "image/png");
        // Another picture holds the write slot meanwhile.
        QImage other(4, 4, QImage::Format_RGB32);
        other.fill(Qt::black);
        // This has to be queued first: the downloaded picture then waits behind it, which leaves
        // time to look at the queue before the file is written.
        Basic_SavePicture::FunSave(other, QStringLiteral("up/other.jpg"));
        QImage got;
        Basic_Loader::FunLoaderPicture(
            server.origin() + QStringLiteral("/pics/"), QStringLiteral("up/t.png"), [&](const QImage &p) { got = p; },
            [] { QFAIL("download failed"); });
        QTRY_VERIFY(!got.isNull());
        // Column 30 lies in the transparent half and column 5 in the red one. The same two places
        // are checked again in the queued copy, where the first must be white.
        QCOMPARE(got.pixelColor(30, 10).alpha(), 0);
        QCOMPARE(got.pixelColor(5, 10), QColor(Qt::red));
        QVERIFY(Basic_SavePicture::FunWaiting(QStringLiteral("up/t.png")));
        const QImage queued = Basic_SavePicture::FunWaitingPicture(QStringLiteral("up/t.png"));
        QVERIFY(!queued.hasAlphaChannel());
        QCOMPARE(queued.pixelColor(30, 10), QColor(Qt::white));
        QCOMPARE(queued.pixelColor(5, 10), QColor(Qt::red));
        Basic_SavePicture::Reset();
    }

    void queuedWriteUnderWay()
    {
        // A queued picture's file is written off the app thread. Deleted while that write is
        // under way, it is gone when the delete returns; a new picture saved over it
        // meanwhile (a new cut) is what the file holds in the end.
        Basic_SavePicture::int_Slot_Ms = 1;
        // Runs the event loop until a pool thread is busy. The second condition ends the loop if
        // the write starts and finishes between two looks, since it would otherwise never stop.
        const auto underWay = [](const QString &path) {
            while (QThreadPool::globalInstance()->activeThreadCount() == 0 && Basic_SavePicture::FunWaiting(path))
                QCoreApplication::processEvents();
        };
        // Writing a picture of this size takes a while, so the write is more likely to be still
        // running when the test steps in.
        const QImage img = scene(2400, 1800);
        const QByteArray bytes = jpeg(img);
        Basic_SavePicture::FunSave(img, QStringLiteral("up/gone.jpg"), bytes);
        underWay(QStringLiteral("up/gone.jpg"));
        Basic_Local::FunDeleteFile(QStringLiteral("up/gone.jpg"));
        // Checked at once and again after everything has settled: the delete must hold when it
        // returns, and a write that finishes late must not bring the file back.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("up/gone.jpg")));
        QVERIFY(!Basic_Local::FunJuge(QStringLiteral("up/gone.jpg")));
        QVERIFY(TestEnv::settle());
        QVERIFY(!TestEnv::fileExists(QStringLiteral("up/gone.jpg")));

        Basic_SavePicture::FunSave(img, QStringLiteral("up/cut.jpg"), bytes);
        underWay(QStringLiteral("up/cut.jpg"));
        // The order matters: the old write is already running when its entry is dropped, and only
        // then is the new picture saved to the same path.
        Basic_SavePicture::FunDrop(QStringLiteral("up/cut.jpg"));
        QList<bool> saved;
        Basic_SavePicture::FunSaveNow(quadrants(64, 48), QStringLiteral("up/cut.jpg"), [&](bool ok) { saved << ok; });
        QTRY_COMPARE(saved, QList<bool>{true});
        QVERIFY(TestEnv::settle());
        // The size tells which picture won: the old one is 2400 x 1800, the new one 64 x 48.
        QCOMPARE(Picture::decode(TestEnv::readFile(QStringLiteral("up/cut.jpg"))).size(), QSize(64, 48));
    }

    void quarterTurns_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("topLeft");
        QTest::newRow("0") << 0 << QSize(40, 20) << QColor(Qt::red);
        // Turns go clockwise, so after 90 degrees the white quadrant from the bottom left stands
        // at the top left. After 180 it is the blue one, after 270 the green one.
        QTest::newRow("90") << 90 << QSize(20, 40) << QColor(Qt::white);
        QTest::newRow("180") << 180 << QSize(40, 20) << QColor(Qt::blue);
        QTest::newRow("270") << 270 << QSize(20, 40) << QColor(Qt::green);
        QTest::newRow("360 is 0") << 360 << QSize(40, 20) << QColor(Qt::red);
        QTest::newRow("-90 is 270") << -90 << QSize(20, 40) << QColor(Qt::green);
    }
    void quarterTurns()
    {
        QFETCH(int, degrees);
        QFETCH(QSize, size);
        QFETCH(QColor, topLeft);
        const QImage t = Bitmap::turned(quadrants(40, 20), degrees);
        QCOMPARE(t.size(), size);
        // A quarter turn only moves pixels and never mixes them, so the colour can be compared
        // exactly, even one pixel from the corner.
        QCOMPARE(t.pixelColor(1, 1), topLeft);
    }

    void greyFilter_data()
    {
        QTest::addColumn<double>("s");
        QTest::addColumn<QRgb>("in");
        QTest::addColumn<int>("out");
        // Worked through: 0.2 * 300 + 77.47 = 137.47, and in the next row 0.8 * 300 - 6.35 =
        // 233.65. The results 137 and 233 show that the fraction is cut off and not rounded.
        QTest::newRow("left end, grey 100") << 0.0 << qRgb(100, 100, 100) << 137;  // 137.47
        QTest::newRow("right end, grey 100") << 1.0 << qRgb(100, 100, 100) << 233; // 233.65
        QTest::newRow("left end, black stays grey") << 0.0 << qRgb(0, 0, 0) << 77;
        QTest::newRow("left end, white stays grey") << 0.0 << qRgb(255, 255, 255) << 230;
        // At s = 0.5, a is 0.5 and o is 35.56, so a sum of 439 gives 255.06, just enough for full
        // white. At the right end 327 * 0.8 - 6.35 gives 255.25.
        QTest::newRow("middle, sum 439 turns white") << 0.5 << qRgb(147, 146, 146) << 255;
        QTest::newRow("right end, sum 327 turns white") << 1.0 << qRgb(109, 109, 109) << 255;
        // 7 * 0.8 - 6.35 is -0.75, so this row checks that a negative result is held at 0.
        QTest::newRow("right end, sum 7 turns black") << 1.0 << qRgb(3, 2, 2) << 0;
        // A knob place that is not finite gives NaN sums: black, never an undefined cast.
        QTest::newRow("knob at infinity, black") << qInf() << qRgb(0, 0, 0) << 0;
    }
    void greyFilter()
    {
        QFETCH(double, s);
        QFETCH(QRgb, in);
        QFETCH(int, out);
        QImage img(3, 1, QImage::Format_RGB32);
        img.fill(in);
        const QImage f = Bitmap::filtered(img, grey(s));
        // The picture is three pixels wide and the middle one is read, so the filter must have
        // moved on along the row and not just handled its first pixel.
        QCOMPARE(qRed(f.pixel(1, 0)), out);
        QCOMPARE(qGreen(f.pixel(1, 0)), out);
        QCOMPARE(qBlue(f.pixel(1, 0)), out);
        QCOMPARE(grey(s).apply(in), f.pixel(1, 0)); // the general path agrees with the grey one
    }

    void regionAndStack()
    {
        // The cut starts at (30, 15) in a picture of 40 x 20, so only its first 10 columns and 5
        // rows hold picture. Point (1, 1) is (31, 16) there, in the blue quadrant.
        const QImage cut = Bitmap::region(quadrants(40, 20), QRect(30, 15, 20, 10));
        QCOMPARE(cut.size(), QSize(20, 10));
        QCOMPARE(cut.pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(cut.pixelColor(15, 8), QColor(Qt::white)); // outside the picture
        // 800 x 300 and 400 x 100 stitch into 800 x 500, the second enlarged to 800 x 200.
        const QImage a = quadrants(800, 300), b = quadrants(400, 100);
        // The second picture begins at row 300, so (10, 310) falls into its red corner and (790,
        // 490) into its blue one. Both points would miss if it were not enlarged to the full
        // width.
        const QImage s = Bitmap::stacked({a, b}, 800);
        QCOMPARE(s.size(), QSize(800, 500));
        QCOMPARE(s.pixelColor(10, 310), QColor(Qt::red));
        QCOMPARE(s.pixelColor(790, 490), QColor(Qt::blue));
        // Past the limit, the stitch is made smaller before it is drawn.
        const QSize big = Bitmap::stackedSize({QSize(8000, 3000), QSize(8000, 3000)}, 8000);
        QCOMPARE(big, QSize(8000, 6000));
        QVERIFY(!Picture::withinLimit(big));
        QVERIFY(Picture::withinLimit(Picture::fitToLimit(big)));
    }

    void pictureClipFiltersWhatItShows()
    {
        const QImage src = quadrants(400, 200);
        PictureClip clip(src);
        clip.setColorMatrix(grey(0));
        // The matrix applies to drawing only. Code that saves or edits the clip's picture gets the
        // unfiltered pixels.
        QCOMPARE(clip.picture(), src); // the pixels stay as they are
        clip.setRotation(90);
        const QImage shown = clip.renderAtOwnResolution();
        QCOMPARE(shown.size(), QSize(200, 400));
        const QColor c = shown.pixelColor(1, 1); // white turned into the top-left corner, filtered
        // White at knob 0 gives 0.2 * 765 + 77.47 = 230.47, so 230. Unfiltered white would show as
        // 255 here.
        QCOMPARE(c.red(), 230);
        QCOMPARE(c.red(), c.blue());
        clip.setColorMatrix(std::nullopt);
        // Without a matrix the original white is back, so the filter leaves no trace in the clip.
        QCOMPARE(clip.renderAtOwnResolution().pixelColor(1, 1), QColor(Qt::white));
        // Drawn small, it draws from a small copy.
        clip.prepareShownCopy(QSize(100, 50));
        QCOMPARE(clip.shownCopySize(), QSize(100, 50));
    }

    void saveNowServesUntilWritten()
    {
        const QImage a = quadrants(64, 48), b = quadrants(32, 24);
        QList<QString> order;
        // Each callback notes its letter and its result as 1 or 0, so the list shows the order of
        // completion as well as success.
        Basic_SavePicture::FunSaveNow(a, QStringLiteral("Picture/Pat0.jpg"),
                                      [&](bool ok) { order << QStringLiteral("a%1").arg(ok); });
        Basic_SavePicture::FunSaveNow(b, QStringLiteral("Picture/Pat1.jpg"),
                                      [&](bool ok) { order << QStringLiteral("b%1").arg(ok); });
        Basic_SavePicture::FunSaveNow(b, QStringLiteral("Picture/Pat2.jpg"),
                                      [&](bool ok) { order << QStringLiteral("c%1").arg(ok); });
        // Present and served from memory before any file exists.
        QVERIFY(Basic_Local::FunJuge(QStringLiteral("Picture/Pat0.jpg")));
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Picture/Pat0.jpg")));
        // The waiting picture equals the one passed in, pixel for pixel. Once it is read back from
        // its JPEG file this would no longer hold.
        QCOMPARE(Basic_SavePicture::FunWaitingPicture(QStringLiteral("Picture/Pat1.jpg")), b);
        Basic_Local::FunDeleteFile(QStringLiteral("Picture/Pat2.jpg")); // deleted before its turn
        // A save whose file is deleted before its turn still calls back, with false and in its
        // place in the order. A caller that waits for the answer is therefore not left hanging.
        QTRY_COMPARE(order, (QList<QString>{"a1", "b1", "c0"}));
        QCOMPARE(Basic_SavePicture::FunSavingNow(), 0);
        QCOMPARE(Picture::decode(TestEnv::readFile(QStringLiteral("Picture/Pat0.jpg"))).size(), QSize(64, 48));
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Picture/Pat2.jpg")));
        // A path the guard refuses is never written.
        QList<bool> refused;
        // The list collects the negated result, so a single true means one callback that reported
        // failure.
        Basic_SavePicture::FunSaveNow(a, QStringLiteral("../out.jpg"), [&](bool ok) { refused << !ok; });
        QTRY_COMPARE(refused, QList<bool>{true});
        // The path is resolved first, so the check looks beside the storage folder, where the file
        // would land if the path were followed.
        QVERIFY(!QFile::exists(QFileInfo(TestEnv::storage() + QStringLiteral("/../out.jpg")).absoluteFilePath()));
    }

    void sourceScreens_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("hasCamera");
        QTest::addColumn<bool>("hasLibrary");
        QTest::addColumn<int>("screen");
        // The device the caller asks for decides the screen if it is there; the other one is never
        // used in its place. With a library but no camera, a camera request opens the file dialog.
        QTest::newRow("camera") << true << true << false << int(Screen::Camera);
        QTest::newRow("no camera: dialog") << true << false << true << int(Screen::FileDialog);
        QTest::newRow("library") << false << true << true << int(Screen::Library);
        QTest::newRow("no library: dialog") << false << true << false << int(Screen::FileDialog);
    }
    void sourceScreens()
    {
        QFETCH(bool, camera);
        QFETCH(bool, hasCamera);
        QFETCH(bool, hasLibrary);
        QFETCH(int, screen);
        GuiTest::startStage(QSize(720, 1280));
        source->boo_Camera = hasCamera;
        source->boo_Library = hasLibrary;
        const QImage photo = quadrants(1200, 900);
        getPicture(camera);
        QCOMPARE(source->arr_Opened, QList<Screen>{Screen(screen)});
        // The filter is handed over for every screen, the camera included.
        QCOMPARE(source->arr_Filters.value(0), QStringLiteral("Images(*.jpg;*.jpeg;*.png;*.gif)"));
        // The loading cover must stay away while the source's own screen is open. It appears only
        // once an answer has come in and the picture is being read.
        QVERIFY(!Basic_Loading::FunIsShown());
        // The camera answers with a finished image, the other screens with the bytes of a file, so
        // both ways into the code are covered.
        source->answer(screen == int(Screen::Camera) ? TestPictureSource::image(photo)
                                                     : TestPictureSource::bytes(png(photo)));
        // This is checked straight after the answer, before the event loop runs, because the cover
        // goes away again when the picture is delivered.
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载图片..."));
        QTRY_COMPARE(pictures.size(), 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(pictures.at(0).size(), QSize(1200, 900)); // full size, nothing cut or scaled
        QCOMPARE(pictures.at(0).pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(giveUps, 0);
    }

    void cancelGivesUp()
    {
        GuiTest::startStage(QSize(720, 1280));
        // A queued answer must be in place before the source is opened, which is when it is taken.
        // The tests that call answer() reply afterwards instead.
        source->arr_Queued = {TestPictureSource::cancel()};
        getPicture(true);
        QTRY_COMPARE(giveUps, 1);
        QVERIFY(pictures.isEmpty());
        QVERIFY(!Basic_Loading::FunIsShown());
    }

    void onlyTheLatestCallerHears()
    {
        GuiTest::startStage(QSize(720, 1280));
        source->boo_Library = true;
        int first = 0, second = 0;
        // Success and give-up of the first caller add to the same counter, so a call of either
        // kind shows.
        Ass_Gallery::FunGetPicture([&](const QImage &) { ++first; }, [&] { ++first; });
        Ass_Gallery::FunGetPicture([&](const QImage &) { ++second; }, [] {});
        source->answer(TestPictureSource::image(quadrants(10, 10)));
        QTRY_COMPARE(second, 1);
        // The check for no call means something only after pending events have run, since a late
        // callback could still be on its way.
        QVERIFY(TestEnv::settle()); // the first open was ended; its cancel reaches nobody
        QCOMPARE(first, 0);
    }

    void unreadablePictureGivesUpWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("no picture here");
        QTest::newRow("empty file") << QByteArray();
        // 60 bytes keep the PNG's size record, which ends at byte 33, but not all of its pixel
        // data. The size can still be read, so the failure shows only in the decoding itself.
        QTest::newRow("cut short") << png(quadrants(50, 50)).left(60);
    }
    void unreadablePictureGivesUpWithAMessage()
    {
        QFETCH(QByteArray, bytes);
        GuiTest::startStage(QSize(720, 1280));
        // Without a camera the request goes to the file dialog, whose answer is the bytes of a
        // file and so can be unreadable.
        source->boo_Camera = false;
        source->arr_Queued = {TestPictureSource::bytes(bytes)};
        getPicture(true);
        QTRY_COMPARE(giveUps, 1);
        QVERIFY(!Basic_Loading::FunIsShown()); // "加载图片..." never stays up
        QVERIFY(pictures.isEmpty());
        // The caller's give-up and the message come together: the caller can carry on while the
        // pupil still reads why there is no picture.
        QVERIFY(GuiTest::texts().contains(Ass_PictureSource::str_Unreadable));
        GuiTest::back(); // the message closes with the back key
        QVERIFY(!GuiTest::texts().contains(Ass_PictureSource::str_Unreadable));
    }

    void libraryErrorCallsNeither()
    {
        GuiTest::startStage(QSize(720, 1280));
        source->boo_Library = true;
        source->arr_Queued = {TestPictureSource::fail()};
        getPicture(false);
        // Unlike a cancel, an error from the library calls neither callback. There is no change to
        // wait for, so the test lets everything settle and then checks that nothing has happened.
        QVERIFY(TestEnv::settle());
        QCOMPARE(giveUps, 0);
        QVERIFY(pictures.isEmpty());
        QVERIFY(!Basic_Loading::FunIsShown());
    }
};

QTEST_MAIN(TestPictureSources)
#include "tst_picturesource.moc"
