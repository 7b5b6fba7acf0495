/*
 * Draws a picture as a scene item and cuts regions from it at full resolution. The full picture is
 * kept unfiltered and unturned; painting derives from it a copy at the drawn size, then a
 * colour-filtered version of that copy, and reuses both until the picture, the matrix or the drawn
 * size changes. Region cuts go back to the full picture, and the deferred one also gives a quick
 * preview from the drawn copy while a pool thread makes the real cut.
 */
#include "Platform/PictureClip.h"

#include "Platform/Picture.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace Platform {

PictureClip::PictureClip(const QImage &picture, QGraphicsItem *parent) : Clip(parent)
{
    // Qt does not call paint() on an item that has this flag set.
    setFlag(QGraphicsItem::ItemHasNoContents, false);
    setPicture(picture);
}

void PictureClip::setPicture(const QImage &picture)
{
    // Must come before image_Full changes, because boundingRect() is computed from its size.
    prepareGeometryChange();
    image_Full = picture;
    // Both copies are dropped, or prepareShownCopy() would keep showing the old picture when the
    // new one is drawn at a similar size.
    image_Scaled = QImage();
    image_Shown = QImage();
    update();
}

void PictureClip::setColorMatrix(const std::optional<Platform::ColorMatrix> &matrix)
{
    matrix_Filter = matrix;
    // Filtering starts from the unfiltered copy each time, so matrices never stack. Before the
    // first paint there is no copy yet, and prepareShownCopy() applies the matrix when it makes
    // one.
    if (!image_Scaled.isNull())
        image_Shown = matrix_Filter ? Platform::Bitmap::filtered(image_Scaled, *matrix_Filter) : image_Scaled;
    update();
}

QImage PictureClip::renderAtOwnResolution() const
{
    if (image_Full.isNull())
        return QImage();
    QImage shown = matrix_Filter ? Platform::Bitmap::filtered(image_Full, *matrix_Filter) : image_Full;
    return Platform::Bitmap::copy(Platform::Bitmap::turned(shown, int(std::lround(rotation()))));
}

namespace {
// Rounds to whole degrees, wraps into 0 to 359, then drops to the quarter turn below: -90 gives
// 270, 359.6 gives 0, 100 gives 90.
int quarterTurn(double rotation) { return ((int(std::lround(rotation)) % 360 + 360) % 360) / 90 * 90; }

// The rectangle of the unturned picture (W x H) under a rectangle of the turned one.
QRect unturned(const QRect &r, int turn, int W, int H)
{
    switch (turn) {
    // With W 400 and H 300, the rectangle at (10, 20) sized 50 x 60 comes from (20, 240) sized 60
    // x 50.
    case 90: return QRect(r.y(), H - r.x() - r.width(), r.height(), r.width());
    case 180: return QRect(W - r.x() - r.width(), H - r.y() - r.height(), r.width(), r.height());
    case 270: return QRect(W - r.y() - r.height(), r.x(), r.height(), r.width());
    default: return r;
    }
}

QImage regionOf(const QImage &full, int turn, const std::optional<ColorMatrix> &matrix, const QRect &r)
{
    if (full.isNull() || r.isEmpty())
        return QImage();
    // The region is cut before turning and filtering, so both work on its pixels alone, not on the
    // whole picture.
    QImage part = Bitmap::turned(Bitmap::region(full, unturned(r, turn, full.width(), full.height())), turn);
    return matrix ? Bitmap::filtered(part, *matrix) : part;
}
} // namespace

QImage PictureClip::renderRegionAtOwnResolution(const QRect &r) const
{
    return regionOf(image_Full, quarterTurn(rotation()), matrix_Filter, r);
}

PendingPicture PictureClip::renderRegionLater(const QRect &r) const
{
    PendingPicture out;
    if (image_Full.isNull() || r.isEmpty())
        return out;
    const int turn = quarterTurn(rotation());
    out.size = Picture::fitToLimit(r.size()); // what the cut comes out as
    // What is drawn: the part of the copy at the drawn size (a screen's worth of a photo), or,
    // before any drawing, of a quick copy no larger than a screen.
    const QImage drawn = image_Scaled.isNull() ? image_Full.scaled(image_Full.size().boundedTo(QSize(1280, 1280)),
                                                                   Qt::KeepAspectRatio, Qt::FastTransformation)
                                               : image_Scaled;
    const double fx = double(drawn.width()) / image_Full.width(), fy = double(drawn.height()) / image_Full.height();
    const QRect from = unturned(r, turn, image_Full.width(), image_Full.height());
    // The origin is rounded down and the size up, to at least one pixel: at a factor of 0.25, x
    // 401 becomes 100 and width 10 becomes 3. The intersection keeps the result inside the copy.
    const QRect scaled =
        QRect(QPoint(int(from.x() * fx), int(from.y() * fy)),
              QSize(std::max(1, int(std::ceil(from.width() * fx))), std::max(1, int(std::ceil(from.height() * fy)))))
            .intersected(drawn.rect());
    QImage part = Bitmap::turned(Bitmap::region(drawn, scaled), turn);
    out.shown = matrix_Filter ? Bitmap::filtered(part, *matrix_Filter) : part;
    // The job captures its own values and not the clip, so a later setPicture() or the clip's
    // destruction does not affect it. Copying the QImage shares its pixels.
    out.whole = QtConcurrent::run(
        [full = image_Full, turn, matrix = matrix_Filter, r] { return regionOf(full, turn, matrix, r); });
    return out;
}

QRectF PictureClip::boundingRect() const { return QRectF(QPointF(0, 0), QSizeF(image_Full.size())); }

QPainterPath PictureClip::shape() const
{
    QPainterPath p;
    p.addRect(boundingRect());
    return p;
}

void PictureClip::prepareShownCopy(const QSize &pixels)
{
    if (image_Full.isNull() || pixels.isEmpty())
        return;
    // Never larger than the picture; a new copy only when the size moved by a tenth.
    const QSize want = pixels.boundedTo(image_Full.size());
    // For a wanted width of 1000, a copy 900 to 1100 wide is kept, so a slow zoom does not rescale
    // at every frame.
    if (!image_Scaled.isNull() && std::abs(image_Scaled.width() - want.width()) <= want.width() / 10 &&
        std::abs(image_Scaled.height() - want.height()) <= want.height() / 10)
        return;
    image_Scaled = want == image_Full.size() ? image_Full
                                             : image_Full.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image_Shown = matrix_Filter ? Platform::Bitmap::filtered(image_Scaled, *matrix_Filter) : image_Scaled;
}

void PictureClip::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (image_Full.isNull())
        return;
    const QRectF target = boundingRect();
    // Pixels per unit along the picture's own axes, whatever its turn.
    const QTransform t = painter->worldTransform();
    // The length of each axis vector is its scale: a quarter turn at scale 2 has m11 0 and m12 2,
    // which still gives 2.
    const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
    prepareShownCopy(
        QSize(std::max(1, int(std::ceil(target.width() * sx))), std::max(1, int(std::ceil(target.height() * sy)))));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The copy is stretched to the item's rectangle, so a copy kept at a slightly different size
    // changes the sharpness, not the geometry.
    painter->drawImage(target, image_Shown);
}

} // namespace Platform
