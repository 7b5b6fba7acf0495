#include "Platform/ScreenCheck.h"

#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsScene>

namespace Platform {

namespace {
constexpr double kSlack = 0.5; // in pixels: rounding, not a cut a reader sees

bool deliberate(const QString &path, const QStringList &entries) { return ScreenCheck::names(entries, path); }

QString text(const TextField *t) { return QString(t->text()).replace(QLatin1Char('\n'), QLatin1String("\\n")); }

bool covers(const QRectF &outer, const QRectF &inner) { return outer.adjusted(-1, -1, 1, 1).contains(inner); }

// What of the screen an item can be seen through: the masks above it and the areas the
// clips it scrolls with scroll in, nearest first, in scene units.
struct Window {
    QRectF shown;
    Qt::Orientations scrolls;
    const Clip *clip;
};

QList<Window> windowsOf(const QGraphicsItem *item)
{
    QList<Window> out;
    for (const QGraphicsItem *i = item; i; i = i->parentItem()) {
        auto *c = dynamic_cast<const Clip *>(i);
        if (!c)
            continue;
        if (c->hasViewport() && c->parentItem())
            out.append({c->parentItem()->mapRectToScene(c->viewportRect()), c->viewportScrolls(), c});
        if (c != item && c->hasMask())
            out.append({c->mapRectToScene(c->maskRect()), c->maskScrolls(), c});
    }
    return out;
}

// The sides of the ink a window cuts off across the directions nothing scrolls in.
QString cutBy(const QRectF &ink, const QRectF &shown, Qt::Orientations scrolls)
{
    const bool scrollsH = scrolls & Qt::Horizontal, scrollsV = scrolls & Qt::Vertical;
    QStringList sides;
    if (!scrollsH && ink.left() < shown.left() - kSlack)
        sides << QStringLiteral("left");
    if (!scrollsH && ink.right() > shown.right() + kSlack)
        sides << QStringLiteral("right");
    if (!scrollsV && ink.top() < shown.top() - kSlack)
        sides << QStringLiteral("top");
    if (!scrollsV && ink.bottom() > shown.bottom() + kSlack)
        sides << QStringLiteral("bottom");
    return sides.join(QLatin1Char('/'));
}

// Sliding in or out: where it stands now says nothing of where it rests.
bool inMotion(const QGraphicsItem *item)
{
    for (const QGraphicsItem *i = item; i; i = i->parentItem())
        if (auto *c = dynamic_cast<const Clip *>(i); c && Tween::moving(c))
            return true;
    return false;
}

bool isAncestorOrSelf(const QGraphicsItem *above, const QGraphicsItem *item)
{
    for (const QGraphicsItem *i = item; i; i = i->parentItem())
        if (i == above)
            return true;
    return false;
}

// Some part of the tap area lies at the point, drawn under the item that takes the press.
bool drawnUnder(QGraphicsScene *scene, QPointF point, const QGraphicsItem *hit, const Clip *area)
{
    const auto items = scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
    bool below = false;
    for (const QGraphicsItem *i : items) {
        if (i == hit)
            below = true;
        else if (below && i->isVisible() && isAncestorOrSelf(area, i))
            return true;
    }
    return false;
}

// Where an item is drawn: a clip's bounds count the parts it hides too (the looks of its
// other frames), what it shows is what a pupil aims at. A mask takes the pointer all over.
QRectF drawnArea(const QGraphicsItem *item)
{
    auto *c = dynamic_cast<const Clip *>(item);
    if (!c)
        return item->sceneBoundingRect();
    if (c->hasMask())
        return c->mapRectToScene(c->maskRect());
    QRectF r;
    for (const QGraphicsItem *k : c->childItems())
        if (k->isVisible())
            r = r.united(drawnArea(k));
    return r;
}

// What of an item the screen shows: its area within the windows it is seen through.
QRectF shownArea(const QGraphicsItem *item)
{
    QRectF r = drawnArea(item);
    for (const Window &w : windowsOf(item))
        r = r.intersected(w.shown);
    return r;
}

// A backdrop that takes the taps around controls drawn on it, such as a list's background
// under its list or a row under its boxes: the control lies within it and is at most half
// its size.
bool backdropOf(const QRectF &area, const QRectF &over)
{
    return covers(area, over) && over.width() * over.height() * 2 <= area.width() * area.height();
}

const Clip *layerOf(const QGraphicsItem *item)
{
    for (const QGraphicsItem *i = item; i; i = i->parentItem())
        if (auto *c = dynamic_cast<const Clip *>(i); c && c->isLayer())
            return c;
    return nullptr;
}

// A clip that hears the pointer itself: shown, not switched off, not folded into a clip
// above it that takes the pointer for all it holds.
bool hearsTaps(const Clip *c)
{
    if (!c->isVisible() || !c->hasPointerHandlers() || !c->takesPointer())
        return false;
    for (const QGraphicsItem *i = c->parentItem(); i; i = i->parentItem())
        if (auto *p = dynamic_cast<const Clip *>(i); p && (!p->takesPointer() || !p->childrenTakePointer()))
            return false;
    return true;
}
// A field that a layer over the whole screen covers at its centre cannot be read there, cut
// or not (the content of a screen under the player, say).
bool underLayer(QGraphicsScene *scene, const TextField *t, const QRectF &screen)
{
    // At the middle of what of it lies on the screen: half off it, its own middle is the edge.
    const QPointF probe = t->sceneBoundingRect().intersected(screen).center();
    const auto items = scene->items(probe, Qt::IntersectsItemShape, Qt::DescendingOrder);
    const auto at = std::find(items.begin(), items.end(), t);
    if (at == items.end())
        return false; // masked away at its centre: nothing to tell
    for (auto it = items.begin(); it != at; ++it) {
        const QGraphicsItem *i = *it;
        // Only what is painted opaque hides a text: a see-through layer (one that takes a
        // pen, say) leaves it to be read.
        auto *shape = dynamic_cast<const QAbstractGraphicsShapeItem *>(i);
        if (!i->isVisible() || !shape || shape->brush().style() == Qt::NoBrush ||
            shape->brush().color().alpha() < 255 || i->effectiveOpacity() < 0.99)
            continue;
        for (const QGraphicsItem *up = i; up && !isAncestorOrSelf(up, t); up = up->parentItem())
            if (covers(drawnArea(up), screen))
                return true;
    }
    return false;
}

} // namespace

bool ScreenCheck::names(const QStringList &entries, const QString &path)
{
    const QString dotted = QLatin1Char('.') + path + QLatin1Char('.');
    return std::any_of(entries.begin(), entries.end(), [&dotted](const QString &e) {
        return dotted.contains(QLatin1Char('.') + e + QLatin1Char('.'));
    });
}

QStringList ScreenCheck::clippedTexts(const QStringList &deliberatePaths)
{
    QStringList out;
    Stage *stage = Stage::instance();
    if (!stage)
        return out;
    const QRectF screen(QPointF(0, 0), QSizeF(stage->screenPixels()));
    const auto items = stage->scene()->items();
    for (QGraphicsItem *item : items) {
        // An input field scrolls its own text; a mask still must not leave a sliver of it.
        if (auto *in = dynamic_cast<InputField *>(item);
            in && in->isVisible() && !in->text().isEmpty() && in->effectiveOpacity() > 0) {
            const QRectF box = in->sceneBoundingRect();
            const QList<Window> windows = windowsOf(in);
            if (std::any_of(windows.begin(), windows.end(),
                            [&box](const Window &w) { return !w.shown.intersects(box); }))
                continue;
            const QString path = itemPath(in);
            if (deliberate(path, deliberatePaths) || inMotion(in))
                continue;
            Qt::Orientations scrolled;
            for (const Window &w : windows)
                if (const QString sides = cutBy(box, w.shown, scrolled |= w.scrolls); !sides.isEmpty()) {
                    out << QStringLiteral("%1 \"%2\": cut at the %3 by what %4 shows")
                               .arg(path, in->text(), sides, itemPath(w.clip));
                    break;
                }
            continue;
        }
        auto *t = dynamic_cast<TextField *>(item);
        if (!t || !t->isVisible() || t->text().isEmpty() || t->effectiveOpacity() == 0)
            continue;
        const QRectF ink = t->mapRectToScene(t->inkRect());
        const QList<Window> windows = windowsOf(t);
        // Scrolled away or off the screen: nothing of it is there to read.
        if (std::any_of(windows.begin(), windows.end(), [&ink](const Window &w) { return !w.shown.intersects(ink); }))
            continue;
        const QString path = itemPath(t);
        if (deliberate(path, deliberatePaths) || underLayer(stage->scene(), t, screen))
            continue;
        if (!t->textFits()) {
            const QRectF need = t->textRect();
            out << QStringLiteral("%1 \"%2\": needs %3 x %4 in its box of %5 x %6 at size %7")
                       .arg(path, text(t))
                       .arg(need.right() - std::min(0.0, need.left()), 0, 'f', 0)
                       .arg(need.bottom(), 0, 'f', 0)
                       .arg(t->fieldWidth())
                       .arg(t->fieldHeight())
                       .arg(t->drawnSize());
            continue;
        }
        // Content that scrolls under a window's edge passes the edges outside it there too.
        Qt::Orientations scrolled;
        for (const Window &w : windows)
            if (const QString sides = inMotion(t) ? QString() : cutBy(ink, w.shown, scrolled |= w.scrolls);
                !sides.isEmpty()) {
                out << QStringLiteral("%1 \"%2\": cut at the %3 by what %4 shows")
                           .arg(path, text(t), sides, itemPath(w.clip));
                break;
            }
    }
    return out;
}

QStringList ScreenCheck::coveredControls(const QStringList &deliberatePaths)
{
    QStringList out;
    Stage *stage = Stage::instance();
    if (!stage)
        return out;
    const QRectF screen(QPointF(0, 0), QSizeF(stage->screenPixels())); // the app's screen, not the window
    const auto items = stage->scene()->items();
    for (QGraphicsItem *item : items) {
        auto *a = dynamic_cast<Clip *>(item);
        if (!a || !hearsTaps(a))
            continue;
        const QRectF area = drawnArea(a);
        const QPointF centre = area.center();
        if (area.isEmpty())
            continue;
        if (!screen.contains(centre) || covers(area, screen))
            continue; // off the screen, or a shade under everything else
        const QList<Window> windows = windowsOf(a);
        if (std::any_of(windows.begin(), windows.end(),
                        [&centre](const Window &w) { return !w.shown.contains(centre); }))
            continue; // scrolled out of sight
        QGraphicsItem *hit = stage->pressItemAt(centre);
        Clip *target = stage->pressTargetAt(centre);
        if (inMotion(a) || (hit && inMotion(hit)))
            continue;
        if (target && isAncestorOrSelf(a, target))
            continue;
        if (hit && !drawnUnder(stage->scene(), centre, hit, a))
            continue; // hollow at its centre: nothing of it is there to cover
        const QString path = itemPath(a);
        if (deliberate(path, deliberatePaths) || (hit && deliberate(itemPath(hit), deliberatePaths)))
            continue;
        if (!hit) {
            out << QStringLiteral("%1: nothing takes a tap at its centre").arg(path);
            continue;
        }
        // A later screen of the stack lies over it on purpose.
        if (const Clip *over = layerOf(hit); over && over != layerOf(a))
            continue;
        // What lies over it, up to where it and the tap area meet: a layer there that covers
        // the whole screen is meant to take the taps.
        bool modal = false;
        for (const QGraphicsItem *i = hit; i && !isAncestorOrSelf(i, a) && !modal; i = i->parentItem())
            modal = covers(drawnArea(i), screen);
        if (modal)
            continue;
        const QGraphicsItem *over = target ? static_cast<const QGraphicsItem *>(target) : hit;
        if (backdropOf(area, shownArea(over)))
            continue;
        out << QStringLiteral("%1: its centre lies under %2").arg(path, itemPath(over));
    }
    return out;
}

} // namespace Platform
