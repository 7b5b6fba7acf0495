#pragma once
// The shapes a view drew in code on one of its clips (Clip::addStroke, addDot, addPolyline),
// oldest first, so that the view can take back the newest or all of them without holding
// the display items itself. A shape that its clip has taken away already must not be taken
// back through the list again: clear() forgets the shapes and leaves them where they are.
#include "Platform/Display.h"

#include <QList>

class QGraphicsItem;

namespace Platform {

class ShapeList {
public:
    void append(QGraphicsItem *shape) { arr_Shapes.append(shape); }
    // The newest child of `on` (its top one): for a helper that does not hand its shape back.
    void appendNewest(const Clip *on);

    qsizetype size() const { return arr_Shapes.size(); }
    bool isEmpty() const { return arr_Shapes.isEmpty(); }
    QGraphicsItem *at(qsizetype i) const { return arr_Shapes.at(i); }
    QGraphicsItem *last() const { return arr_Shapes.last(); }
    Stroke *lastStroke() const; // the newest shape when it is a stroke, else null

    // The newest shape (or all of them) taken off `from` and deleted; without a clip they are
    // only forgotten.
    void deleteLast(Clip *from);
    void deleteAll(Clip *from);
    void clear() { arr_Shapes.clear(); }

private:
    QList<QGraphicsItem *> arr_Shapes;
};

} // namespace Platform
