/*
 * Makes new pictures with QPainter, with QImage's own transforms or with a loop over raw pixels.
 * Copying, cutting and stacking share one route: canvas() supplies an opaque white image within
 * the size limit, and the drawing is scaled to it when it came out smaller than asked. These
 * routes return a null image when no canvas could be made, so callers have to be ready for one.
 */
#include "Platform/Bitmap.h"

#include "Platform/Picture.h"

#include <QPainter>
#include <cmath>

namespace Platform {

namespace {
// NaN (a matrix that is not finite) gives 0: converting it to int is undefined.
inline int clampByte(double v) { return !(v > 0) ? 0 : v >= 255 ? 255 : int(v); }

// The result can be smaller than size, so callers compare or scale by its real size. It is null
// for an empty size or when QImage cannot allocate the pixels, and must then not be painted on.
QImage canvas(const QSize &size)
{
    const QSize s = Picture::fitToLimit(size);
    if (s.isEmpty())
        return QImage();
    QImage out(s, QImage::Format_RGB32);
    if (!out.isNull())
        out.fill(Qt::white);
    return out;
}
} // namespace

QRgb ColorMatrix::apply(QRgb p) const
{
    // Works on plain, not premultiplied, colour values. Each row reads the original r, g, b and a,
    // so no channel sees another's new value.
    const double r = qRed(p), g = qGreen(p), b = qBlue(p), a = qAlpha(p);
    return qRgba(clampByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]),
                 clampByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]),
                 clampByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]),
                 clampByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]));
}

QImage Bitmap::copy(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    QImage out = canvas(picture.size());
    if (out.isNull())
        return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At equal size the pixels are drawn one to one; only a canvas cut down by the limit needs
    // resampling.
    if (out.size() == picture.size())
        p.drawImage(0, 0, picture);
    else
        p.drawImage(QRect(QPoint(0, 0), out.size()), picture);
    return out;
}

QImage Bitmap::scaled(const QImage &picture, const QSize &size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    return picture.scaled(Picture::fitToLimit(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Bitmap::turned(const QImage &picture, int degrees)
{
    // Brings negative angles into 0 to 359 before dividing: -90 becomes 270 and gives 3 quarters,
    // 100 gives 1.
    const int quarter = ((degrees % 360 + 360) % 360) / 90;
    if (quarter == 0 || picture.isNull())
        return picture;
    // A quarter turn only moves whole pixels, so the fast mode loses nothing. Odd quarters swap
    // width and height.
    return picture.transformed(QTransform().rotate(90.0 * quarter), Qt::FastTransformation);
}

QImage Bitmap::filtered(const QImage &picture, const ColorMatrix &matrix)
{
    if (picture.isNull())
        return QImage();
    // Both formats hold one 32-bit QRgb per pixel, which the cast of the scan line below relies
    // on.
    QImage out = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto &m = matrix.m;
    // The grey matrix of the crop view (equal rows, alpha kept) is the common case: one sum
    // per pixel instead of four.
    const bool grey = m[0] == m[5] && m[5] == m[10] && m[1] == m[6] && m[6] == m[11] && m[2] == m[7] && m[7] == m[12] &&
                      m[3] == 0 && m[8] == 0 && m[13] == 0 && m[4] == m[9] && m[9] == m[14] && m[15] == 0 &&
                      m[16] == 0 && m[17] == 0 && m[18] == 1 && m[19] == 0;
    for (int y = 0; y < out.height(); ++y) {
        // The non-const scanLine() detaches shared pixel data first, so writing here leaves the
        // caller's picture untouched.
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        if (grey) {
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = line[x];
                // With weights 0.3, 0.59, 0.11 and offset 0, the pixel (100, 200, 50) sums to
                // 153.5 and becomes 153 in all three channels.
                const int v = clampByte(m[0] * qRed(p) + m[1] * qGreen(p) + m[2] * qBlue(p) + m[4]);
                line[x] = qRgba(v, v, v, qAlpha(p));
            }
        } else {
            for (int x = 0; x < out.width(); ++x)
                line[x] = matrix.apply(line[x]);
        }
    }
    return out;
}

QImage Bitmap::region(const QImage &picture, const QRect &rect)
{
    if (picture.isNull() || rect.isEmpty())
        return QImage();
    QImage out = canvas(rect.size());
    if (out.isNull())
        return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (out.size() == rect.size())
        p.drawImage(QPoint(0, 0), picture, rect);
    else
        p.drawImage(QRect(QPoint(0, 0), out.size()), picture, rect);
    return out;
}

QSize Bitmap::stackedSize(const QList<QSize> &sizes, int width)
{
    // Summed as a double and cut to int once. Two pictures of 200 x 101 at width 100 give 50.5
    // each, 101 together; cutting each one would lose a row.
    double h = 0;
    for (const QSize &s : sizes)
        if (s.width() > 0)
            h += s.height() * double(width) / s.width();
    return QSize(width, int(h));
}

QImage Bitmap::stacked(const QList<QImage> &pictures, int width)
{
    QList<QSize> sizes;
    for (const QImage &p : pictures)
        sizes.append(p.size());
    const QSize full = stackedSize(sizes, width);
    QImage out = canvas(full);
    if (out.isNull())
        return out;
    // Drawing below uses the coordinates of the full size and the painter shrinks them: a full
    // width of 1000 on a canvas 500 wide gives f = 0.5.
    const double f = full.width() > 0 ? double(out.width()) / full.width() : 1;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(f, f);
    double y = 0;
    for (const QImage &pic : pictures) {
        // Skips the pictures that stackedSize() left out of the height, so that sum and drawing
        // agree.
        if (pic.isNull() || pic.width() <= 0)
            continue;
        const double h = pic.height() * double(width) / pic.width();
        p.drawImage(QRectF(0, y, width, h), pic);
        y += h;
    }
    return out;
}

} // namespace Platform
