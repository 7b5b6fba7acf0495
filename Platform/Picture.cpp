#include "Platform/Picture.h"

#include "Platform/Bitmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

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

QImage Picture::decode(const QByteArray &bytes, Oversize oversize)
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
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
    QImage img;
    if (!reader.read(&img))
        return QImage();
    if (!withinLimit(img.size())) // a format that declared nothing
        return oversize == Oversize::Refuse
                   ? QImage()
                   : img.scaled(fitToLimit(img.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
    if (!opaque.save(&buf, "JPG", quality))
        out.clear();
    return out;
}

void Picture::decodeLater(const QByteArray &bytes, std::function<void(const QImage &)> done, Oversize oversize)
{
    later<QImage>([bytes, oversize]() { return decode(bytes, oversize); }, std::move(done));
}

void Picture::opaqueCopyLater(const QImage &picture, const QByteArray &bytes, std::function<void(const QImage &)> done)
{
    later<QImage>(
        [picture, bytes]() {
            const QImage source = picture.isNull() ? decode(bytes, Oversize::ScaleDown) : picture;
            return Bitmap::copy(source);
        },
        std::move(done));
}

void Picture::encodeLater(const QImage &picture, std::function<void(const QByteArray &)> done)
{
    later<QByteArray>([picture]() { return encodeJpeg(picture); }, std::move(done));
}

} // namespace Platform
