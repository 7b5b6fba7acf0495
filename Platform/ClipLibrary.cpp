/*
 * Builds Clip trees from XML files in the install's assets/clips folder. Creating a clip loads the
 * root element by name, then build and make call each other down the elements: make turns one
 * element into an item and places it, and build adds it to its clip and tags its frames. A clip
 * element can pull in another file, which goes through the same loader. Parsed files and palette
 * colours are kept in tables shared by all calls until the cache is cleared.
 */
#include "Platform/ClipLibrary.h"

#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/Storage.h"
#include "Platform/TextField.h"

#include <QDomDocument>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QHash>
#include <QPen>

namespace Platform {

namespace {
QHash<QString, QDomElement> g_cache;
// Keeps each parsed document for as long as its root element sits in g_cache.
QHash<QString, QDomDocument> g_docs;
QHash<QString, QColor> g_palette;
bool g_paletteLoaded = false;

QDomElement load(const QString &name)
{
    if (g_cache.contains(name))
        return g_cache.value(name);
    QDomElement root;
    QFile f(Platform::Storage::inInstall(QStringLiteral("assets/clips/") + name + QStringLiteral(".xml")));
    if (f.open(QIODevice::ReadOnly)) {
        QDomDocument doc;
        if (doc.setContent(&f)) {
            g_docs.insert(name, doc);
            root = doc.documentElement();
        }
    }
    // A file that is missing or does not parse is stored as a null element, so it is not tried
    // again until clearCache.
    g_cache.insert(name, root);
    return root;
}

void loadPalette()
{
    if (g_paletteLoaded)
        return;
    // Set before loading, so a missing palette is not looked for on each colour. The table then
    // stays empty and names fall back to magenta.
    g_paletteLoaded = true;
    const QDomElement root = load(QStringLiteral("palette"));
    for (QDomElement c = root.firstChildElement(QStringLiteral("color")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("color")))
        g_palette.insert(c.attribute(QStringLiteral("name")), QColor(c.attribute(QStringLiteral("value"))));
}

// An attribute that is absent or is not a number gives def.
double num(const QDomElement &e, const char *attr, double def = 0)
{
    bool ok = false;
    const double v = e.attribute(QLatin1String(attr)).toDouble(&ok);
    return ok ? v : def;
}

// Reads single frames and inclusive ranges: "1-3,7" gives 1, 2, 3 and 7. A range that runs
// backwards, such as "5-2", adds nothing.
QList<int> framesOf(const QString &spec)
{
    QList<int> out;
    for (const QString &part : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = part.split(QLatin1Char('-'));
        const int a = range.value(0).toInt();
        const int b = range.size() > 1 ? range.value(1).toInt() : a;
        for (int i = a; i <= b; ++i)
            out.append(i);
    }
    return out;
}

void common(QGraphicsItem *item, const QDomElement &e)
{
    if (e.hasAttribute(QStringLiteral("name")))
        setItemName(item, e.attribute(QStringLiteral("name")));
    item->setPos(num(e, "x"), num(e, "y"));
    if (e.hasAttribute(QStringLiteral("alpha")))
        item->setOpacity(num(e, "alpha", 1));
    if (e.hasAttribute(QStringLiteral("rotation")))
        item->setRotation(num(e, "rotation"));
    // Frame tags are applied after this, in build, and then decide the visibility instead.
    if (e.attribute(QStringLiteral("visible")) == QLatin1String("0"))
        item->setVisible(false);
    if (e.attribute(QStringLiteral("hit")) == QLatin1String("0")) {
        item->setAcceptedMouseButtons(Qt::NoButton);
        if (auto *c = dynamic_cast<Clip *>(item))
            c->setTakesPointer(false); // nor anything it holds
    }
    // scale is the default for both axes: scale 2 with scaleY 3 gives 2 and 3. At 1 and 1 the
    // transform is left alone, which keeps the one make sets to fit a picture to its size.
    const double s = num(e, "scale", 1);
    const double sx = num(e, "scaleX", s), sy = num(e, "scaleY", s);
    if (sx != 1 || sy != 1) {
        if (auto *c = dynamic_cast<Clip *>(item))
            c->setScaleXY(sx, sy);
        else
            item->setTransform(QTransform::fromScale(sx, sy));
    }
}

void build(Clip *clip, const QDomElement &root, int depth);

// The item returned has no parent yet; build hands it to a clip. An unknown tag gives null, which
// build skips.
QGraphicsItem *make(const QDomElement &e, int depth)
{
    const QString tag = e.tagName();
    QGraphicsItem *item = nullptr;
    if (tag == QLatin1String("rect") || tag == QLatin1String("ellipse")) {
        QPainterPath path;
        const QRectF r(0, 0, num(e, "w"), num(e, "h"));
        if (tag == QLatin1String("ellipse"))
            path.addEllipse(r);
        else if (num(e, "radius") > 0)
            path.addRoundedRect(r, num(e, "radius"), num(e, "radius"));
        else
            path.addRect(r);
        auto *p = new QGraphicsPathItem(path);
        p->setBrush(e.hasAttribute(QStringLiteral("fill"))
                        ? QBrush(ClipLibrary::color(e.attribute(QStringLiteral("fill"))))
                        : QBrush(Qt::NoBrush));
        if (e.hasAttribute(QStringLiteral("stroke")))
            p->setPen(QPen(ClipLibrary::color(e.attribute(QStringLiteral("stroke"))), num(e, "strokeWidth", 1)));
        else
            p->setPen(Qt::NoPen);
        setShapeGeometry(p, r.size(), num(e, "radius"), tag == QLatin1String("ellipse"));
        item = p;
    } else if (tag == QLatin1String("line")) {
        QPainterPath path;
        bool first = true;
        for (const QString &pt : e.attribute(QStringLiteral("points")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = pt.split(QLatin1Char(','));
            // A missing coordinate reads as 0, since value gives an empty string past the end.
            const QPointF p(xy.value(0).toDouble(), xy.value(1).toDouble());
            if (first)
                path.moveTo(p);
            else
                path.lineTo(p);
            first = false;
        }
        auto *p = new QGraphicsPathItem(path);
        p->setPen(QPen(ClipLibrary::color(e.attribute(QStringLiteral("color"), QStringLiteral("#000000"))),
                       num(e, "width", 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        item = p;
    } else if (tag == QLatin1String("text")) {
        auto *t = new TextField();
        t->setFieldSize(num(e, "w", 100), num(e, "h", 30));
        t->setFontSize(num(e, "size", 20));
        t->setColor(ClipLibrary::color(e.attribute(QStringLiteral("color"), QStringLiteral("#000000"))));
        const QString a = e.attribute(QStringLiteral("align"));
        t->setAlign(a == QLatin1String("center")  ? Qt::AlignHCenter
                    : a == QLatin1String("right") ? Qt::AlignRight
                                                  : Qt::AlignLeft);
        t->setWordWrap(e.attribute(QStringLiteral("wrap")) == QLatin1String("1"));
        t->setLeading(num(e, "leading"));
        t->setBold(e.attribute(QStringLiteral("bold")) == QLatin1String("1"));
        t->setVCenter(e.attribute(QStringLiteral("vcenter")) == QLatin1String("1"));
        t->setFitDown(num(e, "fit"));
        t->setText(e.text());
        item = t;
    } else if (tag == QLatin1String("input")) {
        auto *in = new InputField();
        in->setFieldSize(num(e, "w", 200), num(e, "h", 40));
        in->setFontSize(num(e, "size", 26));
        in->setColor(ClipLibrary::color(e.attribute(QStringLiteral("color"), QStringLiteral("#000000"))));
        const QString a = e.attribute(QStringLiteral("align"));
        in->setAlign(a == QLatin1String("center")  ? Qt::AlignHCenter
                     : a == QLatin1String("right") ? Qt::AlignRight
                                                   : Qt::AlignLeft);
        in->setPassword(e.attribute(QStringLiteral("password")) == QLatin1String("1"));
        item = in;
    } else if (tag == QLatin1String("image")) {
        QImage img(Platform::Storage::inInstall(QStringLiteral("assets/") + e.attribute(QStringLiteral("src"))));
        auto *p = new QGraphicsPixmapItem(QPixmap::fromImage(img));
        p->setTransformationMode(Qt::SmoothTransformation);
        // An unreadable picture has no width to divide by, so it is left unscaled. Both w and h
        // are needed: a picture 200 pixels wide with a w of 50 is scaled by 0.25.
        if (!img.isNull() && e.hasAttribute(QStringLiteral("w")) && e.hasAttribute(QStringLiteral("h")))
            p->setTransform(QTransform::fromScale(num(e, "w") / img.width(), num(e, "h") / img.height()));
        item = p;
    } else if (tag == QLatin1String("clip")) {
        Clip *c = nullptr;
        // The limit ends the recursion when files use each other in a circle. From depth 16 on,
        // the named file is ignored and only the element's own children are built.
        if (e.hasAttribute(QStringLiteral("use")) && depth < 16) {
            c = new Clip();
            build(c, load(e.attribute(QStringLiteral("use"))), depth + 1);
        } else {
            c = new Clip();
        }
        // Runs after the used file, so children written inside the element lie above those from
        // the file, and its own frames attribute overrides the file's count.
        build(c, e, depth + 1);
        c->setResizes(e.attribute(QStringLiteral("resize")) == QLatin1String("1"));
        c->setFollowsFrame(e.attribute(QStringLiteral("follow")) == QLatin1String("1"));
        item = c;
    }
    if (item)
        common(item, e);
    return item;
}

void build(Clip *clip, const QDomElement &root, int depth)
{
    if (root.isNull())
        return;
    if (root.hasAttribute(QStringLiteral("frames")))
        clip->setTotalFrames(root.attribute(QStringLiteral("frames")).toInt());
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QGraphicsItem *item = make(e, depth);
        if (!item)
            continue;
        clip->addChild(item);
        // On a clip element, frames is the number of frames it has, so the frames it appears on
        // are given by show. The tag comes after addChild because setItemFrames looks for the clip
        // above the item.
        if (e.hasAttribute(QStringLiteral("frames")) && e.tagName() != QLatin1String("clip"))
            Clip::setItemFrames(item, framesOf(e.attribute(QStringLiteral("frames"))));
        else if (e.hasAttribute(QStringLiteral("show")))
            Clip::setItemFrames(item, framesOf(e.attribute(QStringLiteral("show"))));
    }
    // Once the children are in place, this brings the nested clips that follow the frame into
    // step.
    clip->gotoFrame(1);
    // The attribute alone starts the clip: a nonzero value turns it by that many degrees per
    // frame, while 0 steps through its frames.
    if (root.hasAttribute(QStringLiteral("spin")))
        clip->play(num(root, "spin"));
}
} // namespace

QColor ClipLibrary::color(const QString &spec)
{
    if (spec.startsWith(QLatin1Char('@'))) {
        loadPalette();
        return g_palette.value(spec.mid(1), QColor(Qt::magenta));
    }
    return QColor(spec);
}

// Does not return null: without a usable file the clip is empty but still named. The caller owns
// it until something holds it.
Clip *ClipLibrary::create(const QString &name)
{
    auto *clip = new Clip();
    build(clip, load(name), 0);
    clip->setName(name);
    return clip;
}

void ClipLibrary::clearCache()
{
    g_cache.clear();
    g_docs.clear();
    g_palette.clear();
    // Has to be reset along with the table, or the palette would stay empty.
    g_paletteLoaded = false;
}

} // namespace Platform
