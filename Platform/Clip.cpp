/*
 * Gives graphics items the behaviour of a display tree: named parts, stacking, frames, tints,
 * resizing and event handlers. Plain items carry their name, frame tags, drawn size and original
 * colours in QGraphicsItem data slots, which the clip holding them reads back when it changes
 * frame, colour or size. The drawing helpers hand their new item to addChild, which parents it,
 * lifts it above its siblings and applies its frame tags. Playing registers a tick with the Stage
 * that steps or turns the clip until it is stopped or destroyed.
 */
#include "Platform/Clip.h"

#include "Platform/Stage.h"
#include "Platform/TextField.h"

#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

namespace Platform {

namespace {
constexpr int kNameKey = 0;
constexpr int kFramesKey = 1;
constexpr int kShapeKey = 2; // QVariantList: drawn width, height, radius, ellipse
constexpr int kBrushKey = 3; // the fill a shape was drawn with, kept while it is tinted
constexpr int kPenKey = 4;   // the outline colour it was drawn with

// Items made in code take the pointer for the clip that holds them.
class RectItem : public QGraphicsPathItem {
public:
    using QGraphicsPathItem::QGraphicsPathItem;
};
} // namespace

void setItemName(QGraphicsItem *item, const QString &name)
{
    if (auto *c = dynamic_cast<Clip *>(item))
        c->setName(name);
    else if (item)
        item->setData(kNameKey, name);
}

QString itemName(const QGraphicsItem *item)
{
    if (auto *c = dynamic_cast<const Clip *>(item))
        return c->name();
    return item ? item->data(kNameKey).toString() : QString();
}

QString itemPath(const QGraphicsItem *item)
{
    QStringList names;
    for (const QGraphicsItem *i = item; i; i = i->parentItem())
        if (const QString n = itemName(i); !n.isEmpty())
            names.prepend(n);
    return names.join(QLatin1Char('.'));
}

void setShapeGeometry(QGraphicsItem *item, const QSizeF &size, double radius, bool ellipse)
{
    if (item)
        item->setData(kShapeKey, QVariantList{size.width(), size.height(), radius, ellipse});
}

Clip *clipOf(QGraphicsItem *item)
{
    for (QGraphicsItem *i = item; i; i = i->parentItem())
        if (auto *c = dynamic_cast<Clip *>(i))
            return c;
    return nullptr;
}

Clip::Clip(QGraphicsItem *parent) : QGraphicsObject(parent) { setFlag(QGraphicsItem::ItemHasNoContents, true); }

Clip::~Clip() { stop(); }

QGraphicsItem *Clip::item(const QString &path) const
{
    // Each name goes exactly one level down and unnamed items are not skipped, so a path from
    // itemPath, which leaves those out, may not lead back to its item. Among siblings of one name
    // the lowest in stacking order is found.
    const QStringList names = path.split(QLatin1Char('.'));
    const QGraphicsItem *at = this;
    for (const QString &n : names) {
        const QGraphicsItem *found = nullptr;
        const auto kids = at->childItems();
        for (const QGraphicsItem *k : kids)
            if (itemName(k) == n) {
                found = k;
                break;
            }
        if (!found)
            return nullptr;
        at = found;
    }
    return const_cast<QGraphicsItem *>(at);
}

Clip *Clip::part(const QString &path) const { return dynamic_cast<Clip *>(item(path)); }

TextField *Clip::field(const QString &path) const { return dynamic_cast<TextField *>(item(path)); }

QList<Clip *> Clip::childClips() const
{
    QList<Clip *> out;
    for (QGraphicsItem *k : childItems())
        if (auto *c = dynamic_cast<Clip *>(k))
            out.append(c);
    return out;
}

void Clip::adoptChildren(Clip *other)
{
    if (!other || other == this)
        return;
    // The list is a copy, since the loop changes the children of other. It runs from bottom to top
    // and addChild stacks each one above the last, which keeps the drawing order.
    const QList<QGraphicsItem *> kids = other->childItems();
    for (QGraphicsItem *k : kids) {
        const QPointF at = k->pos();
        other->removeChild(k);
        addChild(k);
        k->setPos(at);
    }
}

void Clip::addChild(QGraphicsItem *child)
{
    if (!child)
        return;
    child->setParentItem(this);
    raiseChild(child);
    // An item tagged before it had a clip above it could not be matched to a frame, so its tags
    // take effect here.
    if (!child->data(kFramesKey).isNull())
        child->setVisible(child->data(kFramesKey).value<QList<int>>().contains(int_Frame));
}

void Clip::removeChild(QGraphicsItem *child)
{
    if (!child || child->parentItem() != this)
        return;
    // Leaving the scene also clears the parent, and the caller then owns the item. Off the stage
    // there is no scene, so the parent is cleared directly.
    if (scene())
        scene()->removeItem(child);
    else
        child->setParentItem(nullptr);
}

void Clip::removeAllChildren()
{
    // Deletion is immediate, so this must not run inside a handler of one of these children;
    // deleteChild defers the deletion of a clip.
    const QList<QGraphicsItem *> kids = childItems();
    for (QGraphicsItem *k : kids) {
        removeChild(k);
        delete k;
    }
}

void Clip::detach()
{
    if (Clip *holder = parentClip())
        holder->removeChild(this);
    else if (scene())
        scene()->removeItem(this);
    else
        setParentItem(nullptr);
}

void Clip::raise()
{
    if (Clip *holder = parentClip())
        holder->raiseChild(this);
}

Clip *Clip::parentClip() const { return clipOf(parentItem()); }

bool Clip::onStage() const { return scene() != nullptr; }

bool Clip::setPartVisible(const QString &path, bool on)
{
    QGraphicsItem *i = item(path);
    if (i)
        i->setVisible(on);
    return i;
}

bool Clip::partVisible(const QString &path) const
{
    const QGraphicsItem *i = item(path);
    // isVisible is also false while an item above the part is hidden.
    return i && i->isVisible();
}

bool Clip::setPartScale(const QString &path, double sx, double sy)
{
    QGraphicsItem *i = item(path);
    // A clip is scaled through setScaleXY so that the stored factors, which setWidth and setHeight
    // rely on, stay in step with its transform.
    if (auto *c = dynamic_cast<Clip *>(i))
        c->setScaleXY(sx, sy);
    else if (i)
        i->setTransform(QTransform::fromScale(sx, sy));
    return i;
}

bool Clip::setPartY(const QString &path, double y)
{
    QGraphicsItem *i = item(path);
    if (i)
        i->setY(y);
    return i;
}

// The child goes one above its highest sibling and is itself left out of the search: siblings at 1
// and 2 give 3, a lone child gets 0. The first sibling sets the maximum, so negative z values
// count too.
void Clip::raiseChild(QGraphicsItem *child)
{
    double top = 0;
    bool any = false;
    for (QGraphicsItem *k : childItems())
        if (k != child) {
            top = any ? std::max(top, k->zValue()) : k->zValue();
            any = true;
        }
    child->setZValue(any ? top + 1 : 0);
}

// The item must not be null. Without a clip above it only the tag is stored, and addChild applies
// it later.
void Clip::setItemFrames(QGraphicsItem *item, const QList<int> &frames)
{
    item->setData(kFramesKey, QVariant::fromValue(frames));
    if (auto *c = clipOf(item->parentItem()))
        item->setVisible(frames.contains(c->currentFrame()));
}

void Clip::gotoFrame(int frame)
{
    int_Frame = std::clamp(frame, 1, int_Frames);
    for (QGraphicsItem *k : childItems()) {
        const QVariant f = k->data(kFramesKey);
        if (!f.isNull())
            k->setVisible(f.value<QList<int>>().contains(int_Frame));
        // A follower clamps the number to its own count: if the holder goes to frame 5, a follower
        // with 3 frames shows its third.
        if (auto *c = dynamic_cast<Clip *>(k); c && c->boo_FollowsFrame)
            c->gotoFrame(int_Frame);
    }
}

// Runs on each tick that play registered. A spin takes precedence, then a range from playFrames,
// then looping back to 1 after the last frame. After playFrames(2, 4, 1) two ticks show frames 3
// and 4, and the third shows 1 and stops.
void Clip::advanceFrame()
{
    if (num_Spin != 0) {
        setRotation(std::fmod(rotation() + num_Spin, 360.0));
    } else if (int_PlayTo > 0) {
        if (int_Frame < int_PlayTo) {
            gotoFrame(int_Frame + 1);
        } else {
            const int last = int_PlayLast;
            stop();
            gotoFrame(last);
        }
    } else {
        gotoFrame(int_Frame >= int_Frames ? 1 : int_Frame + 1);
    }
}

void Clip::playFrames(int from, int to, int last)
{
    play();
    gotoFrame(from);
    // Set after play, because play calls stop, which resets int_PlayTo to 0. A value above 0 marks
    // a range as running, hence the lower limit of 1.
    int_PlayTo = std::max(1, to);
    int_PlayLast = last;
}

void Clip::play(double degreesPerFrame)
{
    stop();
    num_Spin = degreesPerFrame;
    if (Stage *s = Stage::instance()) {
        // The guarded pointer turns null when the clip is destroyed, so a late tick does nothing.
        QPointer<Clip> self(this);
        int_FrameTick = s->onFrame([self] {
            if (self)
                self->advanceFrame();
        });
    }
}

void Clip::stop()
{
    int_PlayTo = 0;
    if (int_FrameTick) {
        if (Stage *s = Stage::instance())
            s->offFrame(int_FrameTick);
        int_FrameTick = 0;
    }
}

// Mapping to the parent counts scale and rotation, so a turned clip reports the upright box around
// it.
double Clip::width() const { return mapRectToParent(boundingRect()).width(); }
double Clip::height() const { return mapRectToParent(boundingRect()).height(); }

void Clip::setWidth(double w)
{
    if (boo_Resizes) {
        // The shapes are in the clip's own units, so the scale is divided out: at scale 2 a width
        // of 100 makes them 50 wide. The -1 keeps the height.
        resizeShapes(w / num_ScaleX, -1);
        return;
    }
    // This width is measured before scaling, so the new factor replaces the old one: 50 wide and
    // asked for 100 gives 2. A clip without width keeps its scale.
    const double own = boundingRect().width();
    if (own > 0)
        setScaleXY(w / own, num_ScaleY);
}

void Clip::setHeight(double h)
{
    if (boo_Resizes) {
        resizeShapes(-1, h / num_ScaleY);
        return;
    }
    const double own = boundingRect().height();
    if (own > 0)
        setScaleXY(num_ScaleX, h / own);
}

void Clip::setScaleXY(double sx, double sy)
{
    num_ScaleX = sx;
    num_ScaleY = sy;
    setTransform(QTransform::fromScale(sx, sy));
}

void Clip::setTint(const QColor &color)
{
    for (QGraphicsItem *k : childItems())
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(k);
            shape && shape->brush().style() != Qt::NoBrush) {
            // Only the first tint stores the brush; a second one would otherwise save the tint as
            // the original.
            if (shape->data(kBrushKey).isNull())
                shape->setData(kBrushKey, shape->brush());
            shape->setBrush(color);
        }
}

void Clip::setLineTint(const QColor &color)
{
    for (QGraphicsItem *k : childItems())
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(k); shape && shape->pen().style() != Qt::NoPen) {
            if (shape->data(kPenKey).isNull())
                shape->setData(kPenKey, shape->pen().color());
            QPen pen = shape->pen();
            pen.setColor(color);
            shape->setPen(pen);
        }
}

void Clip::clearTint()
{
    for (QGraphicsItem *k : childItems())
        if (auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(k)) {
            // The stored values stay in place, so a shape can be tinted and cleared again.
            if (const QVariant b = shape->data(kBrushKey); !b.isNull())
                shape->setBrush(b.value<QBrush>());
            if (const QVariant c = shape->data(kPenKey); !c.isNull()) {
                QPen pen = shape->pen();
                pen.setColor(c.value<QColor>());
                shape->setPen(pen);
            }
        }
}

void Clip::resizeShapes(double w, double h)
{
    prepareGeometryChange();
    for (QGraphicsItem *k : childItems()) {
        auto *shape = dynamic_cast<QGraphicsPathItem *>(k);
        // Only path items that went through setShapeGeometry are resized. Absent data reads as an
        // empty list, so shapes made by addRect are skipped.
        const QVariantList g = k->data(kShapeKey).toList();
        if (!shape || g.size() != 4)
            continue;
        const QRectF now = shape->path().boundingRect();
        const double pen = shape->pen().style() == Qt::NoPen ? 0 : shape->pen().widthF();
        // An outline lies inside the size, so that the shape is exactly as large as asked.
        const double width = w >= 0 ? std::max(0.0, w - pen) : now.width();
        const double height = h >= 0 ? std::max(0.0, h - pen) : now.height();
        // A pen straddles its path, so the path starts half a pen in: with a pen of 2 and a w of
        // 100 it runs from 1 to 99, and the outline reaches 0 and 100.
        const QRectF r(pen / 2, pen / 2, width, height);
        // The radius comes from the stored drawing, not the present path, so corners reduced at a
        // small size return when the shape grows. A path of 30 by 200 limits a radius of 20 to 15.
        const double radius = std::min({g.at(2).toDouble(), width / 2, height / 2});
        QPainterPath path;
        if (g.at(3).toBool())
            path.addEllipse(r);
        else if (radius > 0)
            path.addRoundedRect(r, radius, radius);
        else
            path.addRect(r);
        shape->setPath(path);
    }
}

void Clip::setMask(const QRectF &rect, Qt::Orientations scrolls)
{
    // Has to precede the change, because boundingRect switches from the children to the mask.
    // shape follows boundingRect, so the same rectangle clips the children and takes the hits.
    prepareGeometryChange();
    boo_HasMask = true;
    rect_Mask = rect;
    orient_MaskScrolls = scrolls;
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    setFlag(QGraphicsItem::ItemHasNoContents, false);
}

void Clip::setShapesDrawn(bool on)
{
    for (QGraphicsItem *child : childItems())
        if (!dynamic_cast<Clip *>(child))
            child->setFlag(QGraphicsItem::ItemHasNoContents, !on);
}

void Clip::setViewport(const QRectF &inParent, Qt::Orientations scrolls)
{
    boo_HasViewport = true;
    rect_Viewport = inParent;
    orient_ViewportScrolls = scrolls;
}

void Clip::clearMask()
{
    prepareGeometryChange();
    boo_HasMask = false;
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    setFlag(QGraphicsItem::ItemHasNoContents, true);
}

QRectF Clip::boundingRect() const
{
    if (boo_HasMask)
        return rect_Mask;
    return childrenBoundingRect();
}

QPainterPath Clip::shape() const
{
    QPainterPath p;
    p.addRect(boundingRect());
    return p;
}

int Clip::listen(const QString &event, std::function<void()> handler)
{
    // String events and pointer events share this counter, so an id is unique within the clip, but
    // only the removal method of its own kind finds it.
    const int id = int_NextId++;
    eventHandlers[event].add(id, std::move(handler));
    return id;
}

// Tables are emptied, never erased: a handler may unhook the very table that is calling it.
void Clip::unlisten(const QString &event)
{
    if (const auto it = eventHandlers.find(event); it != eventHandlers.end())
        it->second.clear();
}

void Clip::unlistenId(int id)
{
    for (auto &[event, table] : eventHandlers)
        if (table.remove(id))
            return;
}

void Clip::unlistenAll()
{
    for (auto &[event, table] : eventHandlers)
        table.clear();
}

void Clip::dispatch(const QString &event)
{
    const auto it = eventHandlers.find(event);
    if (it == eventHandlers.end())
        return;
    // A handler may remove this clip: the walk ends with it.
    const QPointer<Clip> self(this);
    // The clip may be gone when this returns, so nothing of it may be used afterwards.
    it->second.call([&self] { return !self.isNull(); });
}

int Clip::onPointer(Pointer kind, std::function<void(const PointerEvent &)> handler)
{
    const int id = int_NextId++;
    pointerHandlers[kind].add(id, std::move(handler));
    return id;
}

int Clip::onClick(std::function<void()> handler)
{
    return onPointer(Pointer::Click, [h = std::move(handler)](const PointerEvent &) {
        if (h)
            h();
    });
}

void Clip::offPointer(Pointer kind)
{
    if (const auto it = pointerHandlers.find(kind); it != pointerHandlers.end())
        it->second.clear();
}

void Clip::offPointerId(int id)
{
    for (auto &[kind, table] : pointerHandlers)
        if (table.remove(id))
            return;
}

void Clip::offAllPointers()
{
    for (auto &[kind, table] : pointerHandlers)
        table.clear();
}

bool Clip::hasPointerHandlers() const
{
    // Emptied tables stay in the map, so the map's size would not tell.
    for (const auto &[kind, table] : pointerHandlers)
        if (!table.empty())
            return true;
    return false;
}

void Clip::firePointer(Pointer kind, const PointerEvent &e)
{
    const auto it = pointerHandlers.find(kind);
    if (it == pointerHandlers.end())
        return;
    const QPointer<Clip> self(this);
    it->second.call([&self] { return !self.isNull(); }, e);
}

QGraphicsItem *Clip::addRect(const QRectF &rect, const QColor &fill, double radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    auto *item = new RectItem(path);
    item->setBrush(fill);
    item->setPen(Qt::NoPen);
    addChild(item);
    return item;
}

QGraphicsItem *Clip::addPolyline(const QList<QPointF> &points, double thickness, const QColor &color, double opacity)
{
    QPainterPath path;
    if (!points.isEmpty()) {
        path.moveTo(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
        if (points.size() == 1)
            path.lineTo(points.first()); // a single point draws as a dot of the pen's width
    }
    auto *item = new RectItem(path);
    QPen pen(color, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    item->setPen(pen);
    item->setBrush(Qt::NoBrush);
    item->setOpacity(opacity);
    addChild(item);
    return item;
}

QGraphicsItem *Clip::addDot(QPointF centre, double radius, const QColor &color, double opacity)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    auto *item = new RectItem(path);
    item->setBrush(color);
    item->setPen(Qt::NoPen);
    item->setOpacity(opacity);
    addChild(item);
    return item;
}

Stroke *Clip::addStroke(QPointF start, double thickness, const QColor &color, double opacity)
{
    auto *stroke = new Stroke(start, thickness, color, opacity);
    addChild(stroke);
    return stroke;
}

Stroke::Stroke(QPointF start, double thickness, const QColor &color, double opacity)
    : point_Last(start), point_Start(start), num_Thickness(thickness), color_Pen(color)
{
    path_Line.moveTo(start);
    const double r = thickness / 2;
    rect_Bounds = QRectF(start.x() - r, start.y() - r, thickness, thickness);
    setOpacity(opacity);
}

void Stroke::lineTo(QPointF point)
{
    const double r = num_Thickness / 2 + 1;
    // A stroke going left or up gives negative sizes, which normalized turns round. From (10, 10)
    // to (4, 10) with thickness 4, the area is 12 by 6 at (1, 7).
    const QRectF segment = QRectF(point_Last, point).normalized().adjusted(-r, -r, r, r);
    path_Line.lineTo(point);
    point_Last = point;
    ++int_Points;
    if (!rect_Bounds.contains(segment)) {
        // The scene must be told while the old bounds still hold. A segment inside them only needs
        // the repaint.
        prepareGeometryChange();
        rect_Bounds = rect_Bounds.united(segment);
    }
    update(segment);
}

void Stroke::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color_Pen);
    // The dot shows a stroke that has only its start point, when the path has no line yet.
    painter->drawEllipse(point_Start, num_Thickness / 2, num_Thickness / 2);
    if (int_Points > 1) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(color_Pen, num_Thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path_Line);
    }
}

void Clip::deleteChild(QGraphicsItem *child)
{
    if (!child || child->parentItem() != this)
        return;
    removeChild(child);
    // The child has already left the tree. A clip lives on until control returns to the event
    // loop, so a handler of its own that asked for this can finish.
    if (auto *c = dynamic_cast<Clip *>(child))
        c->deleteLater();
    else
        delete child;
}

QGraphicsItem *Clip::addImage(const QImage &image, const QPointF &pos, double scale)
{
    auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    item->setTransformationMode(Qt::SmoothTransformation);
    if (scale != 1)
        item->setTransform(QTransform::fromScale(scale, scale));
    item->setPos(pos);
    addChild(item);
    return item;
}

} // namespace Platform
