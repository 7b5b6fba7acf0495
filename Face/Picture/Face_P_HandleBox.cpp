/*
 * Keeps one rectangle as plain numbers and lays out the body clip and four corner handles from
 * them, so the clips follow the numbers. A press picks the part and fixes the range it may move
 * in, each drag step turns that part's position into a new rectangle, and the release works out
 * the limits for the next body drag. FunShow has to come first to make the clips, then
 * FunAssBoxSize to give the rectangle and its bounds.
 */
#include "Face/Picture/Face_P_HandleBox.h"

#include "Basic/Basic_Guard.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Drag.h"

#include <QPointer>

Face_P_HandleBox::Face_P_HandleBox() = default;

void Face_P_HandleBox::FunShow(int handleKind, int index)
{
    sprite_Box = ClipLibrary::create(QStringLiteral("p_HandleBox"));
    addChild(sprite_Box);
    int_NowShow = index;
    num_Box_MinWidth = num_Box_MinHeight = 20;
    // Every handle takes the finger; only one shows its grip.
    for (int i = 1; i <= 4; ++i)
        if (Clip *h = sprite_Box->part(QStringLiteral("mc_Point") + QString::number(i))) {
            if (Clip *back = h->part(QStringLiteral("mc_Back")))
                back->setOpacity(0);
            if (Clip *grip = h->part(QStringLiteral("mc_Grip")))
                grip->setVisible(i == (handleKind == 1 ? 4 : 3));
            FunHook(h, i);
        }
    FunHook(sprite_Box->part(QStringLiteral("mc_Box")), 0);
}

void Face_P_HandleBox::FunAssBoxSize(double x, double y, double width, double height, double minX, double minY,
                                     double maxWidth, double maxHeight, double pictureWidth)
{
    num_Box_X = x;
    num_Box_Y = y;
    num_Box_Width = width;
    num_Box_Height = height;
    num_Box_MinX = minX;
    num_Box_MinY = minY;
    num_Box_MaxWidth = maxWidth;
    num_Box_MaxHeight = maxHeight;
    num_Picture_Width = pictureWidth;
    FunShowBox();
    FunAssLimits();
}

// Scales the box and its bounds by one factor, so it stays over the same piece of picture. From
// 300 to 600 wide the factor is 2, and a box at x 50, 40 wide, goes to x 100, 80 wide. The 20-unit
// minimum is not scaled. A picture width of zero or less means nothing was assigned yet and would
// break the division.
void Face_P_HandleBox::FunChangePictureWidth(double newWidth)
{
    if (num_Picture_Width <= 0)
        return;
    const double f = newWidth / num_Picture_Width;
    for (double *v : {&num_Box_X, &num_Box_Y, &num_Box_Width, &num_Box_Height, &num_Box_MinX, &num_Box_MinY,
                      &num_Box_MaxWidth, &num_Box_MaxHeight})
        *v *= f;
    num_Picture_Width = newWidth;
    FunShowBox();
    FunAssLimits();
}

// The furthest top-left position at which the box still fits. With bounds from 0 to 600 and a box
// 100 wide, num_Box_MaxX is 500. It depends on the box's size, so it must be worked out again
// after a resize.
void Face_P_HandleBox::FunAssLimits()
{
    num_Box_MaxX = num_Box_MinX + num_Box_MaxWidth - num_Box_Width;
    num_Box_MaxY = num_Box_MinY + num_Box_MaxHeight - num_Box_Height;
}

void Face_P_HandleBox::FunShowBox()
{
    if (!sprite_Box)
        return;
    const double x = num_Box_X, y = num_Box_Y, w = num_Box_Width, h = num_Box_Height;
    if (Clip *body = sprite_Box->part(QStringLiteral("mc_Box"))) {
        body->setPos(x, y);
        body->setWidth(w);
        body->setHeight(h);
    }
    // Handles run clockwise from the top-left: mc_Point1 top-left, 2 top-right, 3 bottom-right, 4
    // bottom-left. The cases in the drag methods rely on this numbering.
    const QPointF corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < 4; ++i)
        if (Clip *p = sprite_Box->part(QStringLiteral("mc_Point") + QString::number(i + 1)))
            p->setPos(corners[i]);
}

void Face_P_HandleBox::FunDragStart(int part)
{
    int_Drag = part;
    const double X = num_Box_X, Y = num_Box_Y, W = num_Box_Width, H = num_Box_Height;
    const double mw = num_Box_MinWidth, mh = num_Box_MinHeight;
    const double right = num_Box_MinX + num_Box_MaxWidth, bottom = num_Box_MinY + num_Box_MaxHeight;
    // The right and bottom edges as they were at the press. FunDragTo measures from them while the
    // left or top edge moves, so the opposite side stays still.
    num_H3X = X + W;
    num_H3Y = Y + H;
    num_H2X = X + W;
    // An inverted span becomes zero wide or high, because std::clamp in FunDragTo needs a low
    // bound that is not above the high one.
    const auto range = [](double x0, double x1, double y0, double y1) {
        return QRectF(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
    };
    switch (part) {
    case 0: rect_Range = range(num_Box_MinX, num_Box_MaxX, num_Box_MinY, num_Box_MaxY); break;
    // A corner stops short of the opposite edge by the minimum size. With X 100, W 80 and a
    // minimum of 20, the left edge can go to 160, which leaves 180 - 160 = 20.
    case 1: rect_Range = range(num_Box_MinX, X + W - mw, num_Box_MinY, Y + H - mh); break;
    case 2: rect_Range = range(X + mw, right, num_Box_MinY, Y + H - mh); break;
    case 3: rect_Range = range(X + mw, right, Y + mh, bottom); break;
    default: rect_Range = range(num_Box_MinX, X + W - mw, Y + mh, bottom); break;
    }
}

void Face_P_HandleBox::FunDragTo(QPointF p)
{
    const double px = std::clamp(p.x(), rect_Range.left(), rect_Range.left() + rect_Range.width());
    const double py = std::clamp(p.y(), rect_Range.top(), rect_Range.top() + rect_Range.height());
    switch (int_Drag) {
    case 0:
        num_Box_X = px;
        num_Box_Y = py;
        break;
    case 1:
        num_Box_X = px;
        num_Box_Y = py;
        num_Box_Width = num_H3X - px;
        num_Box_Height = num_H3Y - py;
        break;
    case 2:
        num_Box_Y = py;
        num_Box_Width = px - num_Box_X;
        num_Box_Height = num_H3Y - py;
        break;
    case 3:
        num_Box_Width = px - num_Box_X;
        num_Box_Height = py - num_Box_Y;
        break;
    case 4:
        num_Box_X = px;
        num_Box_Width = num_H2X - px;
        num_Box_Height = py - num_Box_Y;
        break;
    default: return;
    }
    FunShowBox();
}

void Face_P_HandleBox::FunDragEnd()
{
    int_Drag = -1;
    FunAssLimits();
}

void Face_P_HandleBox::FunHook(Clip *part, int which)
{
    if (!part)
        return;
    part->setChildrenTakePointer(false);
    QPointer<Clip> dragged(part);
    part->onPointer(Pointer::Down, Basic_Guard::FunWhile(this, [this, dragged, which](const PointerEvent &e) {
                        if (!dragged)
                            return;
                        // Has to run before Drag::start below, which is given the range worked out
                        // here.
                        FunDragStart(which);
                        const auto follow = Basic_Guard::FunWhile(this, [this, dragged] {
                            if (dragged)
                                FunDragTo(dragged->pos());
                        });
                        Platform::Drag::start(dragged, e.scenePos, FunDragRange(), follow,
                                              Basic_Guard::FunWhile(this, [this, follow] {
                                                  // Takes the final position first, since FunDragEnd
                                                  // clears int_Drag and FunDragTo then changes
                                                  // nothing.
                                                  follow();
                                                  FunDragEnd();
                                              }));
                    }));
}

void Face_P_HandleBox::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Box)
        return;
    // A drag is stopped only if it holds a part of this box; one on another box goes on.
    if (Platform::Drag::active() && Platform::Drag::part() && sprite_Box->isAncestorOf(Platform::Drag::part()))
        Platform::Drag::stop();
    for (Clip *c : sprite_Box->childClips())
        c->offAllPointers();
    removeChild(sprite_Box);
    // deleteLater keeps the clip alive until control is back in the event loop, so a removal
    // started from one of its own pointer handlers does not destroy it under that handler.
    sprite_Box->deleteLater();
    sprite_Box = nullptr;
}
