#pragma once
// A clip that shows one picture at its own pixel size (1 unit = 1 pixel of the picture),
// optionally through a colour-matrix display filter: the picture's pixels stay as they
// are, only what is drawn is filtered. It draws from a copy at about the size it is shown,
// so a 12-megapixel photo scaled onto the screen stays quick to draw and to filter.
// Turn it by quarter turns with setRotation and place it with setPos, like any clip.
#include "Platform/Bitmap.h"
#include "Platform/Clip.h"

#include <QFuture>
#include <optional>

namespace Platform {

// A picture being made off the app thread, and a small one of it to show meanwhile.
struct PendingPicture {
    PendingPicture() = default;
    // A picture made already: it is its own stand-in.
    PendingPicture(const QImage &whole) : shown(whole), size(whole.size()) {}

    QImage shown;                         // about the size it is drawn on the screen
    QSize size;                           // the picture's own size in pixels
    std::optional<QFuture<QImage>> whole; // the picture itself; none when shown is the whole picture
    bool ready() const { return !whole || whole->isFinished(); }
    // The picture itself, waited for if it is still being made.
    QImage picture() const { return whole ? whole->result() : shown; }
};

class PictureClip : public Clip {
    Q_OBJECT
public:
    explicit PictureClip(const QImage &picture = QImage(), QGraphicsItem *parent = nullptr);

    void setPicture(const QImage &picture);
    QImage picture() const { return image_Full; }
    void setColorMatrix(const std::optional<Platform::ColorMatrix> &matrix);
    std::optional<Platform::ColorMatrix> colorMatrix() const { return matrix_Filter; }

    // What the clip shows, at the picture's own resolution: the picture with its filter,
    // turned by the clip's rotation (a quarter turn), on opaque white.
    QImage renderAtOwnResolution() const;
    // The part of that inside a rectangle in pixels of the turned picture, made from the
    // matching part of the picture alone (cheap for a small part of a large photo).
    QImage renderRegionAtOwnResolution(const QRect &turnedRect) const;
    // The same made on the thread pool, with the part as the clip draws it now (from its
    // copy at about the drawn size) to show until it is there.
    PendingPicture renderRegionLater(const QRect &turnedRect) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The copy drawn last, for tests and benchmarks: its pixel size.
    QSize shownCopySize() const { return image_Shown.size(); }
    // Makes the drawn copy for a given pixel size now (what paint does when the size changes).
    void prepareShownCopy(const QSize &pixels);

private:
    QImage image_Full;
    QImage image_Scaled; // the picture at about the drawn size
    QImage image_Shown;  // image_Scaled through the filter
    std::optional<Platform::ColorMatrix> matrix_Filter;
};

} // namespace Platform
