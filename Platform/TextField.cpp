#include "Platform/TextField.h"

#include "Platform/Clip.h"
#include "Platform/Fonts.h"
#include "Platform/ScreenCheck.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace Platform {

namespace {
// Text is laid out at 10x and drawn scaled back, so small design sizes keep their shapes.
constexpr double kScale = 10.0;
} // namespace

TextField::TextField(QGraphicsItem *parent) : QGraphicsObject(parent) {}

void TextField::setText(const QString &text)
{
    if (text == str_Text)
        return;
    str_Text = text;
    update();
}

void TextField::setFontSize(double size)
{
    num_Size = size;
    update();
}

void TextField::setColor(const QColor &c)
{
    color_Text = c;
    update();
}

void TextField::setAlign(Qt::Alignment a)
{
    align_H = a;
    update();
}

void TextField::setWordWrap(bool on)
{
    boo_Wrap = on;
    update();
}

void TextField::setLeading(double l)
{
    num_Leading = l;
    update();
}

void TextField::setBold(bool on)
{
    boo_Bold = on;
    update();
}

void TextField::setVCenter(bool on)
{
    boo_VCenter = on;
    update();
}

void TextField::setFieldSize(double w, double h)
{
    prepareGeometryChange();
    num_Width = std::max(0.0, w);
    num_Height = std::max(0.0, h);
    update();
}

QRectF TextField::boundingRect() const { return QRectF(0, 0, num_Width, num_Height); }

namespace {
// The text broken into lines as the field draws it, in the laid-out (kScale) units.
struct Laid {
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<QTextLine> lines;
};

Laid layOut(const QString &text, const QFont &font, bool wrap, double inner)
{
    Laid laid;
    const QStringList paragraphs = QString(text)
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                       .split(QLatin1Char('\n'));
    for (const QString &para : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(para, font);
        QTextOption opt;
        opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout->setTextOption(opt);
        layout->beginLayout();
        while (true) {
            QTextLine l = layout->createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(wrap ? inner : 1e7);
            laid.lines.push_back(l);
        }
        layout->endLayout();
        laid.layouts.push_back(std::move(layout));
    }
    return laid;
}

bool g_reportClipped = false;
QStringList g_deliberate;
} // namespace

QFont TextField::drawFont() const
{
    QFont font = Platform::Fonts::font(num_Size * kScale);
    font.setBold(boo_Bold);
    return font;
}

// Where each line goes: its pen position and the box its glyphs take, in kScale units.
template <class Fn>
void TextField::forEachLine(const Fn &fn) const
{
    const double inner = std::max(1.0, (num_Width - 4) * kScale);
    const Laid laid = layOut(str_Text, drawFont(), boo_Wrap, inner);
    const double lineStep = (1.16 * num_Size + num_Leading) * kScale;
    const double total = lineStep * static_cast<double>(laid.lines.size()) - num_Leading * kScale;
    double y = 2 * kScale;
    if (boo_VCenter)
        y = std::max(0.0, (num_Height * kScale - total) / 2);
    for (const QTextLine &l : laid.lines) {
        const double w = l.naturalTextWidth();
        double x = 2 * kScale;
        if (align_H & Qt::AlignHCenter)
            x = (num_Width * kScale - w) / 2;
        else if (align_H & Qt::AlignRight)
            x = num_Width * kScale - 2 * kScale - w;
        // Lines step by the app's fixed line height so measuring and drawing agree.
        const double ascentPad = (1.16 * num_Size * kScale - l.height()) / 2;
        fn(l, QPointF(x - l.x(), y + ascentPad - l.y()), QRectF(x, y + ascentPad, w, l.height()));
        y += lineStep;
    }
}

QRectF TextField::textRect() const
{
    QRectF all;
    if (str_Text.isEmpty())
        return all;
    forEachLine([&all](const QTextLine &, QPointF, const QRectF &box) { all = all.united(box); });
    return QRectF(all.x() / kScale, all.y() / kScale, all.width() / kScale, all.height() / kScale);
}

QRectF TextField::inkRect() const
{
    QRectF all;
    if (str_Text.isEmpty())
        return all;
    const QFontMetricsF metrics(drawFont());
    forEachLine([&](const QTextLine &l, QPointF, const QRectF &box) {
        const QString line = str_Text.mid(l.textStart(), l.textLength());
        const QRectF ink = metrics.tightBoundingRect(line);
        if (!ink.isEmpty())
            all = all.united(ink.translated(box.x(), box.y() + l.ascent()));
    });
    return QRectF(all.x() / kScale, all.y() / kScale, all.width() / kScale, all.height() / kScale);
}

bool TextField::textFits() const
{
    if (str_Text.isEmpty())
        return true;
    // Half a unit is rounding, not a cut a reader sees; a glyph's own margin inside its
    // advance may lie outside the box, its ink may not.
    const QRectF box = boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    return box.contains(textRect()) || box.contains(inkRect());
}

void TextField::setReportClipped(bool on, const QStringList &deliberate)
{
    g_reportClipped = on;
    g_deliberate = deliberate;
}

void TextField::reportIfClipped()
{
    if (str_Reported == str_Text || textFits())
        return;
    str_Reported = str_Text;
    const QString path = itemPath(this);
    if (ScreenCheck::names(g_deliberate, path))
        return;
    const QRectF need = textRect();
    qWarning("text cut off: %s \"%s\" needs %.0f x %.0f in a box of %.0f x %.0f at size %g", qPrintable(path),
             qPrintable(QString(str_Text).replace(QLatin1Char('\n'), QLatin1String("\\n"))),
             need.right() - std::min(0.0, need.left()), need.bottom(), num_Width, num_Height, num_Size);
}

void TextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (str_Text.isEmpty())
        return;
    if (g_reportClipped)
        reportIfClipped();
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(boundingRect(), Qt::IntersectClip); // inside any clipping parent
    painter->scale(1 / kScale, 1 / kScale);
    painter->setPen(color_Text);
    forEachLine([painter](const QTextLine &l, QPointF pen, const QRectF &) { l.draw(painter, pen); });
    painter->restore();
}

} // namespace Platform
