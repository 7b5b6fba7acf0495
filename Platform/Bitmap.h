#pragma once
// Operations on pictures in memory: pixel copy, scaling, quarter turns, the colour-matrix
// filter, cutting a region and stacking pictures. Each returns a new picture and leaves its
// input as it was; a result that would pass the picture size limit is made smaller first.
#include <QImage>
#include <QList>
#include <QRect>
#include <array>

namespace Platform {

// Four rows of five: R, G, B and A coefficients and an offset in colour units (0 to 255),
// applied to each pixel; results are clamped to 0..255.
struct ColorMatrix {
    std::array<double, 20> m{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    bool operator==(const ColorMatrix &o) const { return m == o.m; }
    bool isIdentity() const { return *this == ColorMatrix(); }
    // One pixel through the matrix, for tests and single colours.
    QRgb apply(QRgb pixel) const;
};

class Bitmap {
public:
    // A pixel copy of the same size on an opaque white canvas (transparent areas come out
    // white), smoothing on.
    static QImage copy(const QImage &picture);
    static QImage scaled(const QImage &picture, const QSize &size);
    // Turned clockwise by 0, 90, 180 or 270 degrees (other values count as the nearest
    // quarter turn below).
    static QImage turned(const QImage &picture, int degrees);
    static QImage filtered(const QImage &picture, const ColorMatrix &matrix);
    // The part inside the rectangle in pixels; what lies outside the picture comes out white.
    static QImage region(const QImage &picture, const QRect &rect);
    // The pictures one below the other at one width, each scaled to it (width / its own
    // width, both ways), without gaps; the whole is scaled down to fit the size limit.
    static QImage stacked(const QList<QImage> &pictures, int width);
    // The size stacked() gives before the limit, for callers and tests.
    static QSize stackedSize(const QList<QSize> &sizes, int width);
};

} // namespace Platform
