#include "Ass/Ass_Picture.h"

#include <QPainter>

QImage Ass_Picture::FunAssPicture(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, picture);
    return out;
}
