/*
 * Keeps shapes as bare pointers in the order they were added and leaves their deletion to the clip
 * that the caller passes in.
 */
#include "Platform/ShapeList.h"

#include "Platform/Clip.h"

namespace Platform {

void ShapeList::appendNewest(const Clip *on)
{
    // Stays null when there is no clip or it has no children; that null is still appended, so
    // size() grows by one either way.
    QGraphicsItem *newest = nullptr;
    if (on)
        for (QGraphicsItem *k : on->childItems())
            if (!newest || k->zValue() > newest->zValue())
                newest = k;
    arr_Shapes.append(newest);
}

Stroke *ShapeList::lastStroke() const
{
    return arr_Shapes.isEmpty() ? nullptr : dynamic_cast<Stroke *>(arr_Shapes.last());
}

void ShapeList::deleteLast(Clip *from)
{
    if (arr_Shapes.isEmpty())
        return;
    QGraphicsItem *shape = arr_Shapes.takeLast();
    if (from)
        from->deleteChild(shape);
}

void ShapeList::deleteAll(Clip *from)
{
    if (from)
        for (QGraphicsItem *shape : std::as_const(arr_Shapes))
            from->deleteChild(shape);
    arr_Shapes.clear();
}

} // namespace Platform
