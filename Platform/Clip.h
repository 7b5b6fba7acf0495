#pragma once
// The display tree. A Clip is a container on the one QGraphicsScene: its children are drawn
// in order (newest on top), parts are found by name, a clip has numbered frames (1-based)
// that show or hide the children made for them, string events are listened to and
// dispatched, and pointer events (down, up, over, out, click, move) reach a clip and then
// bubble up through the clips that hold it, as on a touch toolkit.
#include "Platform/Display.h"
#include "Platform/Handlers.h"

#include <QGraphicsObject>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

namespace Platform {

enum class Pointer { Down, Up, Over, Out, Click, Move };

struct PointerEvent {
    QPointF scenePos;
    class Clip *target = nullptr; // the clip the pointer acts on, before bubbling
};

class Clip : public QGraphicsObject {
    Q_OBJECT
public:
    explicit Clip(QGraphicsItem *parent = nullptr);
    ~Clip() override;

    // --- names and parts
    QString name() const { return str_Name; }
    void setName(const QString &name) { str_Name = name; }
    // A direct child clip or field by name, or a path "a.b.c". Null when there is none.
    Clip *part(const QString &path) const;
    TextField *field(const QString &path) const;
    QGraphicsItem *item(const QString &path) const; // any named item
    QList<Clip *> childClips() const;
    // Every child of another clip moved into this one, in its drawing order and at its place
    // (a drawing's parts made this clip's own); the other is left empty.
    void adoptChildren(Clip *other);

    // --- children in drawing order
    void addChild(QGraphicsItem *child);    // on top of the others
    void removeChild(QGraphicsItem *child); // taken off, not deleted
    void raiseChild(QGraphicsItem *child);  // to the top
    void removeAllChildren();               // every child taken off and deleted at once
    // This clip taken off whatever holds it (a clip or the stage itself), not deleted.
    void detach();
    void raise();             // to the top of the clip that holds it
    Clip *parentClip() const; // the nearest clip above, null when none
    bool onStage() const;     // part of the stage's tree now

    // --- any named part by path (a clip, a field, a shape or a picture)
    bool setPartVisible(const QString &path, bool on); // false when there is no such part
    bool partVisible(const QString &path) const;       // false also when there is none
    bool setPartScale(const QString &path, double sx, double sy);
    bool setPartY(const QString &path, double y);

    // --- frames: children tagged with frames show only there; untagged ones always
    int currentFrame() const { return int_Frame; }
    int totalFrames() const { return int_Frames; }
    void setTotalFrames(int n) { int_Frames = std::max(1, n); }
    void gotoFrame(int frame);
    static void setItemFrames(QGraphicsItem *item, const QList<int> &frames);
    // Steps the frames on every display frame, looping (a spinner), or turns the clip.
    void play(double degreesPerFrame = 0);
    // Shows the frames from `from` to `to`, one a display frame, then `last`, and stops.
    void playFrames(int from, int to, int last);
    void stop();

    // --- geometry in the parent's units (Flash-like width/height scale the clip)
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    void setScaleXY(double sx, double sy);
    double scaleXValue() const { return num_ScaleX; }
    double scaleYValue() const { return num_ScaleY; }
    // Fills every shape this clip holds directly with one flat colour; setLineTint colours
    // their outlines; clearTint gives them back the colours they were drawn with.
    void setTint(const QColor &color);
    void setLineTint(const QColor &color);
    void clearTint();
    // A clip whose shapes resize: setWidth and setHeight give each shape it holds directly
    // that size (round corners and outline widths stay as drawn) instead of scaling it.
    void setResizes(bool on) { boo_Resizes = on; }
    // A nested clip that shows the same frame as the clip holding it.
    void setFollowsFrame(bool on) { boo_FollowsFrame = on; }
    // Clips this clip's drawing and hit area to a rectangle in its own units. `scrolls` names
    // the directions in which what it holds moves under its edges on purpose (a scrolling
    // list): a text cut there is scrolled, not cut off.
    void setMask(const QRectF &rect, Qt::Orientations scrolls = {});
    void clearMask();
    // False: the shapes this clip holds directly still take the pointer but are not drawn (a
    // tap area drawn all but transparent only to take taps costs every frame a blend).
    void setShapesDrawn(bool on);
    bool hasMask() const { return boo_HasMask; }
    QRectF maskRect() const { return rect_Mask; }
    Qt::Orientations maskScrolls() const { return orient_MaskScrolls; }
    // A clip that scrolls (in `scrolls`) within an area of its parent (in the parent's units)
    // that frames drawn over it hide at its ends: what of it lies outside is out of sight,
    // though it is drawn. Nothing is clipped; the screen checks read it.
    void setViewport(const QRectF &inParent, Qt::Orientations scrolls);
    void clearViewport() { boo_HasViewport = false; }
    bool hasViewport() const { return boo_HasViewport; }
    QRectF viewportRect() const { return rect_Viewport; }
    Qt::Orientations viewportScrolls() const { return orient_ViewportScrolls; }
    // One screen of the stack (a view, a dialog, the busy overlay): what a later layer lies
    // over is covered on purpose.
    void setLayer(bool on) { boo_Layer = on; }
    bool isLayer() const { return boo_Layer; }

    // --- string events
    int listen(const QString &event, std::function<void()> handler);
    void unlisten(const QString &event); // every handler of that event
    void unlistenId(int id);
    void unlistenAll();
    void dispatch(const QString &event);

    // --- pointer events
    int onPointer(Pointer kind, std::function<void(const PointerEvent &)> handler);
    int onClick(std::function<void()> handler);
    void offPointer(Pointer kind);
    void offPointerId(int id);
    void offAllPointers();
    bool hasPointerHandlers() const;
    // False makes this clip take the pointer for all that it holds (its items take no taps).
    void setChildrenTakePointer(bool on) { boo_ChildrenTakePointer = on; }
    bool childrenTakePointer() const { return boo_ChildrenTakePointer; }
    // False lets the pointer pass through this clip and all it holds.
    void setTakesPointer(bool on) { boo_TakesPointer = on; }
    bool takesPointer() const { return boo_TakesPointer; }
    void firePointer(Pointer kind, const PointerEvent &e); // this clip only

    // --- drawing helpers for clips made in code. Line widths are in the clip's units, so
    // they scale with it.
    QGraphicsItem *addRect(const QRectF &rect, const QColor &fill, double radius = 0);
    // Round ends and joins; a single point draws as a dot of the line's width.
    QGraphicsItem *addPolyline(const QList<QPointF> &points, double thickness, const QColor &color, double opacity = 1);
    // A filled circle without outline.
    QGraphicsItem *addDot(QPointF centre, double radius, const QColor &color, double opacity = 1);
    // A pen stroke drawn live: a dot where it starts, then it grows by one point at a time
    // (Stroke::lineTo) without touching what was drawn before.
    class Stroke *addStroke(QPointF start, double thickness, const QColor &color, double opacity = 1);
    // Takes a child off and deletes it (later, for a clip, which may be inside its handler).
    void deleteChild(QGraphicsItem *child);
    QGraphicsItem *addImage(const QImage &image, const QPointF &pos = {}, double scale = 1);

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    void advanceFrame();
    QString str_Name;
    int int_Frame = 1;
    int int_Frames = 1;
    int int_NextId = 1;
    int int_FrameTick = 0;
    int int_PlayTo = 0;
    int int_PlayLast = 1;
    double num_Spin = 0;
    double num_ScaleX = 1, num_ScaleY = 1;
    bool boo_HasMask = false;
    QRectF rect_Mask;
    Qt::Orientations orient_MaskScrolls;
    bool boo_HasViewport = false;
    QRectF rect_Viewport;
    Qt::Orientations orient_ViewportScrolls;
    bool boo_Layer = false;
    void resizeShapes(double w, double h);
    bool boo_Resizes = false;
    bool boo_FollowsFrame = false;
    bool boo_ChildrenTakePointer = true;
    bool boo_TakesPointer = true;
    std::map<QString, HandlerTable<>> eventHandlers;
    std::map<Pointer, HandlerTable<const PointerEvent &>> pointerHandlers;
};

// A polyline that grows while the pen moves: each new point adds one segment and repaints
// only the area that segment covers.
class Stroke : public QGraphicsItem {
public:
    Stroke(QPointF start, double thickness, const QColor &color, double opacity);
    void lineTo(QPointF point);
    int pointCount() const { return int_Points; }

    QRectF boundingRect() const override { return rect_Bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

private:
    QPainterPath path_Line;
    QPointF point_Last;
    QPointF point_Start;
    QRectF rect_Bounds;
    double num_Thickness;
    QColor color_Pen;
    int int_Points = 1;
};

// A shape drawn from a clip file: its drawn size, corner radius and kind, so that a resizing
// clip can draw it again at another size.
void setShapeGeometry(QGraphicsItem *item, const QSizeF &size, double radius, bool ellipse);

// Names of plain items (shapes, fields, pictures) for part lookup.
void setItemName(QGraphicsItem *item, const QString &name);
QString itemName(const QGraphicsItem *item);
// The names of the item and of the named items above it, outermost first, joined by "."
// (unnamed ones left out): where a report points.
QString itemPath(const QGraphicsItem *item);
Clip *clipOf(QGraphicsItem *item); // the item itself if it is a clip, else the nearest clip above it

} // namespace Platform

using Platform::clipOf;
using Platform::itemName;
using Platform::itemPath;
using Platform::setItemName;
