#include "Platform/Picture.h"

#include "Platform/Bitmap.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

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
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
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
