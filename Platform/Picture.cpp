#include "Platform/Picture.h"

#include "Platform/Bitmap.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

#if CUOTIBEN_LIBJPEG
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#endif

namespace Platform {

namespace {
// Runs work on the pool and hands its result to done on the app thread.
template <class T>
void later(std::function<T()> work, std::function<void(const T &)> done)
{
    auto *watcher = new QFutureWatcher<T>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<T>::finished, watcher, [watcher, done = std::move(done)]() {
        const T result = watcher->result();
        watcher->deleteLater();
        if (done)
            done(result);
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}
} // namespace

bool Picture::withinLimit(const QSize &size)
{
    return size.isValid() && size.width() <= kMaxSide && size.height() <= kMaxSide &&
           qint64(size.width()) * size.height() <= kMaxPixels;
}

QSize Picture::fitToLimit(const QSize &size)
{
    if (!size.isValid() || size.isEmpty() || withinLimit(size))
        return size;
    double f = std::min(1.0, double(kMaxSide) / std::max(size.width(), size.height()));
    const double pixels = double(size.width()) * size.height() * f * f;
    if (pixels > kMaxPixels)
        f *= std::sqrt(kMaxPixels / pixels);
    QSize out(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f)));
    while (!withinLimit(out)) // rounding can leave it a pixel over
        out = QSize(std::max(1, out.width() - 1), std::max(1, out.height() - 1));
    return out;
}

QSize Picture::declaredSize(const QByteArray &bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    return reader.size();
}

namespace {
// size shrunk to fit in box, proportions kept; never grown, never below one pixel a side.
QSize shrunkInto(const QSize &size, const QSize &box)
{
    if (box.isEmpty() || (size.width() <= box.width() && size.height() <= box.height()))
        return size;
    const QSize out = size.scaled(box, Qt::KeepAspectRatio);
    return QSize(std::clamp(out.width(), 1, box.width()), std::clamp(out.height(), 1, box.height()));
}

// A picture of w x h to be written whole. A large one gets its rows in memory mapped in huge
// pages: a 12 MP photo's 48 MB fresh from the system otherwise costs some twelve thousand
// page faults, on some systems more time than the decoding itself.
QImage freshPicture(int w, int h, QImage::Format format)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr size_t kHuge = size_t(2) << 20;
    const qsizetype stride = (qsizetype(w) * (format == QImage::Format_Grayscale8 ? 1 : 4) + 3) & ~qsizetype(3);
    const size_t bytes = size_t(stride) * size_t(h);
    if (w > 0 && h > 0 && bytes >= 4 * kHuge) {
        struct Mapping {
            void *start;
            size_t length;
        };
        const size_t length = bytes + kHuge; // room to start on a huge page's edge
        void *start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start != MAP_FAILED) {
            const quintptr edge = (reinterpret_cast<quintptr>(start) + kHuge - 1) & ~quintptr(kHuge - 1);
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the mapping's address rounded up to a huge page
            auto *rows = reinterpret_cast<uchar *>(edge);
            madvise(rows, bytes, MADV_HUGEPAGE); // a hint: without it the pages are simply small
            auto *mapping = new Mapping{start, length};
            QImage img(
                rows, w, h, stride, format,
                [](void *info) {
                    auto *m = static_cast<Mapping *>(info);
                    munmap(m->start, m->length);
                    delete m;
                },
                mapping);
            if (!img.isNull())
                return img;
            munmap(start, length);
            delete mapping;
        }
    }
#endif
    return QImage(w, h, format);
}

#if CUOTIBEN_LIBJPEG && defined(JCS_EXTENSIONS)
Q_LOGGING_CATEGORY(lcJpeg, "cuotiben.picture.jpeg")

// A JPEG decoded by libjpeg-turbo straight into the picture's own rows, in the pixel layout
// of QImage::Format_RGB32 (or Format_Grayscale8): no row is converted afterwards, which is
// what makes a photo decode at the speed of the library itself.
struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf jump;
    // An error in the library jumps back here; step keeps no object that needs destroying.
    template <class Step>
    bool guarded(Step step)
    {
        if (setjmp(jump))
            return false;
        step();
        return true;
    }
};

void jpegFail(j_common_ptr info) { std::longjmp(static_cast<JpegErrors *>(info->err)->jump, 1); }

// Damaged data the library recovers from (a file cut short) is told as the image reader tells it.
void jpegMessage(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    qCWarning(lcJpeg, "%s", text);
}

class JpegDecoder {
public:
    explicit JpegDecoder(const QByteArray &bytes) : data(bytes)
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = jpegFail;
        errors.output_message = jpegMessage;
        jpeg_create_decompress(&info);
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    // The decoded picture at the smallest of libjpeg-turbo's scales (1/8 to 8/8) that still
    // covers `atLeast` (stored orientation; invalid: whole) and stays within the size limit.
    // nullopt: a colour model left to the image reader; a null picture: the data are broken.
    std::optional<QImage> decode(const QSize &atLeast)
    {
        if (!guarded([this] {
                jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                             static_cast<unsigned long>(data.size()));
                jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF); // the colour profile
                jpeg_read_header(&info, TRUE);
            }))
            return QImage();
        JOCTET *icc = nullptr;
        unsigned int iccLength = 0;
        if (guarded([&] { jpeg_read_icc_profile(&info, &icc, &iccLength); }) && icc) {
            profile = QByteArray(reinterpret_cast<const char *>(icc), int(iccLength));
            std::free(icc);
        }
        QImage::Format format;
        if (info.jpeg_color_space == JCS_GRAYSCALE) {
            info.out_color_space = JCS_GRAYSCALE;
            format = QImage::Format_Grayscale8;
        } else if (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB) {
            info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
            format = QImage::Format_RGB32;
        } else {
            return std::nullopt; // CMYK and the like
        }
        if (!pickScale(atLeast))
            return QImage();
        QImage img = freshPicture(int(info.output_width), int(info.output_height), format);
        if (img.isNull())
            return QImage();
        uchar *const bits = img.bits();
        const qsizetype stride = img.bytesPerLine();
        const bool read = guarded([this, bits, stride] {
            jpeg_start_decompress(&info);
            JSAMPROW rows[16];
            while (info.output_scanline < info.output_height) {
                const JDIMENSION n = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
                for (JDIMENSION i = 0; i < n; ++i)
                    rows[i] = bits + (info.output_scanline + i) * stride;
                jpeg_read_scanlines(&info, rows, n);
            }
            jpeg_finish_decompress(&info);
        });
        if (!read)
            return QImage();
        // What the image reader keeps of the file besides the pixels.
        if (info.density_unit == 1) {
            img.setDotsPerMeterX(int(100. * info.X_density / 2.54));
            img.setDotsPerMeterY(int(100. * info.Y_density / 2.54));
        } else if (info.density_unit == 2) {
            img.setDotsPerMeterX(int(100. * info.X_density));
            img.setDotsPerMeterY(int(100. * info.Y_density));
        }
        if (!profile.isEmpty())
            img.setColorSpace(QColorSpace::fromIccProfile(profile));
        return img;
    }

private:
    template <class Step>
    bool guarded(Step step)
    {
        return errors.guarded(step);
    }

    bool pickScale(const QSize &atLeast)
    {
        int chosen = 0;
        for (int m = 1; m <= 8; ++m) {
            info.scale_num = m;
            info.scale_denom = 8;
            if (!guarded([this] { jpeg_calc_output_dimensions(&info); }))
                return false;
            const QSize out(int(info.output_width), int(info.output_height));
            if (!Picture::withinLimit(out))
                break;
            chosen = m;
            if (atLeast.isValid() && out.width() >= atLeast.width() && out.height() >= atLeast.height())
                break;
        }
        if (chosen == 0) // not even an eighth fits the limit
            return false;
        info.scale_num = chosen;
        return guarded([this] { jpeg_calc_output_dimensions(&info); });
    }

    const QByteArray data;
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    QByteArray profile;
};

std::optional<QImage> decodeJpeg(const QByteArray &bytes, const QSize &atLeast)
{
    if (!bytes.startsWith("\xFF\xD8\xFF"))
        return std::nullopt;
    JpegDecoder decoder(bytes);
    return decoder.decode(atLeast);
}

// A baseline JPEG of an opaque picture, its rows handed to libjpeg-turbo as they are (the
// library reads QImage's 32-bit layout itself): what the image writer does, without turning
// every row into 24-bit pixels first.
class JpegEncoder {
public:
    JpegEncoder()
    {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = jpegFail;
        errors.output_message = jpegMessage;
        jpeg_create_compress(&info);
    }
    ~JpegEncoder()
    {
        jpeg_destroy_compress(&info);
        std::free(out);
    }
    JpegEncoder(const JpegEncoder &) = delete;
    JpegEncoder &operator=(const JpegEncoder &) = delete;

    // nullopt for a layout left to the image writer; empty bytes when the library fails.
    std::optional<QByteArray> encode(const QImage &img, int quality)
    {
        if (img.format() == QImage::Format_RGB32) {
            info.in_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
            info.input_components = 4;
        } else if (img.format() == QImage::Format_Grayscale8) {
            info.in_color_space = JCS_GRAYSCALE;
            info.input_components = 1;
        } else {
            return std::nullopt;
        }
        info.image_width = JDIMENSION(img.width());
        info.image_height = JDIMENSION(img.height());
        const QByteArray profile = img.colorSpace().isValid() ? img.colorSpace().iccProfile() : QByteArray();
        const bool written = errors.guarded([&] {
            jpeg_mem_dest(&info, &out, &size);
            jpeg_set_defaults(&info);
            jpeg_set_quality(&info, quality, TRUE);
            // The density the image writer gives the file.
            info.density_unit = 1;
            info.X_density = UINT16(std::clamp(qRound(img.dotsPerMeterX() * 2.54 / 100), 1, 65535));
            info.Y_density = UINT16(std::clamp(qRound(img.dotsPerMeterY() * 2.54 / 100), 1, 65535));
            jpeg_start_compress(&info, TRUE);
            if (!profile.isEmpty()) // as the image writer keeps it
                jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET *>(profile.constData()),
                                       static_cast<unsigned int>(profile.size()));
            JSAMPROW rows[16];
            while (info.next_scanline < info.image_height) {
                const JDIMENSION n = std::min<JDIMENSION>(16, info.image_height - info.next_scanline);
                for (JDIMENSION i = 0; i < n; ++i)
                    rows[i] = const_cast<JSAMPROW>(img.constScanLine(int(info.next_scanline + i)));
                jpeg_write_scanlines(&info, rows, n);
            }
            jpeg_finish_compress(&info);
        });
        if (!written || !out)
            return QByteArray();
        return QByteArray(reinterpret_cast<const char *>(out), qsizetype(size));
    }

private:
    jpeg_compress_struct info{};
    JpegErrors errors{};
    unsigned char *out = nullptr;
    unsigned long size = 0;
};

std::optional<QByteArray> encodeJpegRows(const QImage &img, int quality)
{
    if (img.isNull())
        return std::nullopt;
    JpegEncoder encoder;
    return encoder.encode(img, quality);
}
#else
std::optional<QImage> decodeJpeg(const QByteArray &, const QSize &) { return std::nullopt; }
std::optional<QByteArray> encodeJpegRows(const QImage &, int) { return std::nullopt; }
#endif

// A quarter turn clockwise (90) or anticlockwise (270). A photo's pixels are drawn turned
// into fresh rows of their own: the image's own turn allocates them the slow way.
QImage quarterTurned(const QImage &img, int degrees)
{
    if (img.format() != QImage::Format_RGB32)
        return img.transformed(QTransform().rotate(degrees));
    QImage out = freshPicture(img.height(), img.width(), img.format());
    if (out.isNull())
        return out;
    out.setDotsPerMeterX(img.dotsPerMeterY());
    out.setDotsPerMeterY(img.dotsPerMeterX());
    out.setColorSpace(img.colorSpace());
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (degrees == 90)
        p.translate(img.height(), 0);
    else
        p.translate(0, img.width());
    p.rotate(degrees);
    p.drawImage(0, 0, img);
    return out;
}

// Turns a picture decoded as stored the way the image reader's automatic transform does:
// mirrored and flipped first, then a quarter turn clockwise (both with a quarter turn
// anticlockwise alone).
QImage upright(QImage img, QImageIOHandler::Transformations t)
{
    if (t == QImageIOHandler::TransformationNone)
        return img;
    if (t == QImageIOHandler::TransformationRotate270)
        return quarterTurned(img, 270);
    const bool mirror = t & QImageIOHandler::TransformationMirror, flip = t & QImageIOHandler::TransformationFlip;
    if (mirror || flip)
        img = std::move(img).mirrored(mirror, flip);
    return t & QImageIOHandler::TransformationRotate90 ? quarterTurned(img, 90) : img;
}
} // namespace

QImage Picture::decode(const QByteArray &bytes, Oversize oversize, const QSize &bound)
{
    if (bytes.isEmpty())
        return QImage();
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    reader.setAutoTransform(true);
    // The declared size is judged before anything is allocated; the allocation limit is
    // ours, not the reader's default.
    const QSize declared = reader.size();
    if (declared.isValid() && !withinLimit(declared)) {
        if (oversize == Oversize::Refuse)
            return QImage();
        reader.setScaledSize(fitToLimit(declared));
    }
    if (declared.isValid() && !bound.isEmpty()) {
        // The reader scales before it turns the picture upright: a photo stored sideways is
        // bound by the transposed box.
        QSize box = bound;
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            box.transpose();
        const QSize from = reader.scaledSize().isValid() ? reader.scaledSize() : declared;
        const QSize to = shrunkInto(from, box);
        if (to != from)
            reader.setScaledSize(to);
    }
    if (declared.isValid()) {
        const QSize target = reader.scaledSize().isValid() ? reader.scaledSize() : declared;
        if (std::optional<QImage> direct = decodeJpeg(bytes, reader.scaledSize())) {
            QImage img = std::move(*direct);
            if (img.isNull())
                return img;
            // The rest of the way down from the library's scale, smoothly (never up: a
            // picture past the limit comes at the largest scale within it).
            if (img.size() != target && img.width() >= target.width() && img.height() >= target.height())
                img = img.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return upright(std::move(img), reader.transformation());
        }
    }
    reader.setAllocationLimit(int(kMaxPixels * 4 / (qint64(1024) * 1024)) + 1);
    QImage img;
    if (!reader.read(&img))
        return QImage();
    if (!withinLimit(img.size())) // a format that declared nothing
        return oversize == Oversize::Refuse
                   ? QImage()
                   : img.scaled(fitToLimit(img.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (const QSize to = shrunkInto(img.size(), bound); to != img.size()) // a format that declared nothing
        return img.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return img;
}

QByteArray Picture::encodeJpeg(const QImage &picture, int quality)
{
    QByteArray out;
    if (picture.isNull())
        return out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // JPEG has no alpha: transparent areas come out white, as on a white canvas.
    QImage opaque = picture;
    if (picture.hasAlphaChannel()) {
        opaque = QImage(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter p(&opaque);
        p.drawImage(0, 0, picture);
    }
    if (std::optional<QByteArray> direct = encodeJpegRows(opaque, quality))
        return std::move(*direct);
    if (!opaque.save(&buf, "JPG", quality))
        out.clear();
    return out;
}

void Picture::decodeLater(const QByteArray &bytes, std::function<void(const QImage &)> done, Oversize oversize,
                          const QSize &bound)
{
    later<QImage>([bytes, oversize, bound]() { return decode(bytes, oversize, bound); }, std::move(done));
}

void Picture::opaqueCopyLater(const QImage &picture, const QByteArray &bytes, std::function<void(const QImage &)> done)
{
    later<QImage>(
        [picture, bytes]() {
            QImage source = picture.isNull() ? decode(bytes, Oversize::ScaleDown) : picture;
            // An opaque picture within the limit is its own copy: its pixels are shared only
            // until either side changes them. A 12 MP photo is held once, not twice.
            if (source.format() == QImage::Format_RGB32 && withinLimit(source.size()))
                return source;
            return Bitmap::copy(source);
        },
        std::move(done));
}

void Picture::scaleLater(const QImage &picture, const QSize &size, std::function<void(const QImage &)> done)
{
    later<QImage>([picture, size]() { return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); },
                  std::move(done));
}

void Picture::encodeLater(const QImage &picture, std::function<void(const QByteArray &)> done)
{
    later<QByteArray>([picture]() { return encodeJpeg(picture); }, std::move(done));
}

} // namespace Platform
