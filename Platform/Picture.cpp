#include "Platform/Picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

namespace Platform {

QImage Picture::decode(const QByteArray &bytes)
{
    QImage img;
    if (bytes.isEmpty() || !img.loadFromData(bytes))
        return QImage();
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

void Picture::decodeLater(const QByteArray &bytes, std::function<void(const QImage &)> done)
{
    auto *watcher = new QFutureWatcher<QImage>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, watcher, [watcher, done = std::move(done)]() {
        const QImage img = watcher->result();
        watcher->deleteLater();
        if (done)
            done(img);
    });
    watcher->setFuture(QtConcurrent::run([bytes]() { return decode(bytes); }));
}

} // namespace Platform
