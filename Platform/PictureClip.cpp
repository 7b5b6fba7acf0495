#include "Platform/PictureClip.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

namespace Platform {

PictureClip::PictureClip(const QImage &picture, QGraphicsItem *parent) : Clip(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents, false);
    setPicture(picture);
}

void PictureClip::setPicture(const QImage &picture)
{
    prepareGeometryChange();
    image_Full = picture;
    image_Scaled = QImage();
    image_Shown = QImage();
    update();
}

void PictureClip::setColorMatrix(const std::optional<Platform::ColorMatrix> &matrix)
{
    matrix_Filter = matrix;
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

QImage PictureClip::renderRegionAtOwnResolution(const QRect &r) const
{
    if (image_Full.isNull() || r.isEmpty())
        return QImage();
    const int W = image_Full.width(), H = image_Full.height();
    const int turn = ((int(std::lround(rotation())) % 360 + 360) % 360) / 90 * 90;
    QRect source;
    switch (turn) {
    case 90: source = QRect(r.y(), H - r.x() - r.width(), r.height(), r.width()); break;
    case 180: source = QRect(W - r.x() - r.width(), H - r.y() - r.height(), r.width(), r.height()); break;
    case 270: source = QRect(W - r.y() - r.height(), r.x(), r.height(), r.width()); break;
    default: source = r;
    }
    QImage part = Platform::Bitmap::turned(Platform::Bitmap::region(image_Full, source), turn);
    return matrix_Filter ? Platform::Bitmap::filtered(part, *matrix_Filter) : part;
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
    const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
    prepareShownCopy(
        QSize(std::max(1, int(std::ceil(target.width() * sx))), std::max(1, int(std::ceil(target.height() * sy)))));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image_Shown);
}

} // namespace Platform
