/*
 * Breaks the text into lines at ten times the design size and places them in the box. layOut()
 * does the breaking and forEachLine() the placing; paint(), textRectAt(), inkRect() and
 * drawnLines() take their results from that one pass, so measuring and drawing agree. The layout
 * is made anew for each pass; only the size found by drawnSize() is cached, until changed() drops
 * it. The clipping report is switched for all fields at once.
 */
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
    changed();
}

void TextField::setFontSize(double size)
{
    num_Size = size;
    changed();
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
    changed();
}

void TextField::setLeading(double l)
{
    num_Leading = l;
    changed();
}

void TextField::setBold(bool on)
{
    boo_Bold = on;
    changed();
}

void TextField::setVCenter(bool on)
{
    boo_VCenter = on;
    changed();
}

void TextField::setFieldSize(double w, double h)
{
    // boundingRect() reads these two fields, so the scene has to hear of the change before they
    // get new values.
    prepareGeometryChange();
    num_Width = std::max(0.0, w);
    num_Height = std::max(0.0, h);
    changed();
}

QRectF TextField::boundingRect() const { return QRectF(0, 0, num_Width, num_Height); }

namespace {
// The text broken into lines as the field draws it, in the laid-out (kScale) units.
struct Laid {
    // A QTextLine points into its layout's engine, so the layouts must live as long as the lines
    // are used.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<QTextLine> lines;
    std::vector<QString> texts; // each line's own text
};

Laid layOut(const QString &text, const QFont &font, bool wrap, double inner)
{
    Laid laid;
    // CR LF is turned into one break before lone CRs are: "a\r\nb" gives two paragraphs, while the
    // other order would put an empty one between them.
    const QStringList paragraphs = QString(text)
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                       .split(QLatin1Char('\n'));
    const auto lay = [&font, wrap](const QString &para, double width, std::vector<QTextLine> &lines) {
        auto layout = std::make_unique<QTextLayout>(para, font);
        QTextOption opt;
        opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout->setTextOption(opt);
        layout->beginLayout();
        while (true) {
            QTextLine l = layout->createLine();
            if (!l.isValid())
                break;
            // The width decides how much text this line takes, so it is set before the next
            // createLine(). An unwrapped paragraph gets a width so large that it stays on one
            // line.
            l.setLineWidth(wrap ? width : 1e7);
            lines.push_back(l);
        }
        layout->endLayout();
        return layout;
    };
    for (const QString &para : paragraphs) {
        std::vector<QTextLine> lines;
        auto layout = lay(para, inner, lines);
        // A last line of one character reads as a stray: the lines before give it company,
        // as long as that takes no more lines.
        for (int chars = 1; wrap && lines.size() > 1 && lines.back().textLength() < 2 && chars <= 3; ++chars) {
            // Tries again with the full inner width cut by one, two, then three font pixel sizes.
            // A try with another line count is dropped; one with the same count is taken, and the
            // loop goes on only if its last line is still shorter than two characters.
            std::vector<QTextLine> narrower;
            auto again = lay(para, inner - chars * font.pixelSize(), narrower);
            if (narrower.size() != lines.size())
                continue;
            lines = std::move(narrower);
            layout = std::move(again);
        }
        for (const QTextLine &l : lines)
            laid.texts.push_back(para.mid(l.textStart(), l.textLength()));
        laid.lines.insert(laid.lines.end(), lines.begin(), lines.end());
        laid.layouts.push_back(std::move(layout));
    }
    return laid;
}

bool g_reportClipped = false;
QStringList g_deliberate;
} // namespace

QFont TextField::drawFont(double size) const
{
    QFont font = Platform::Fonts::font(size * kScale);
    font.setBold(boo_Bold);
    return font;
}

// Where each line goes: its pen position and the box its glyphs take, in kScale units.
template <class Fn>
void TextField::forEachLine(double size, const Fn &fn) const
{
    const double inner = std::max(1.0, (num_Width - 4) * kScale);
    const Laid laid = layOut(str_Text, drawFont(size), boo_Wrap, inner);
    const double lineStep = (1.16 * size + num_Leading) * kScale;
    // Leading lies between lines, so the last line has none. At size 20 with leading 5 the step is
    // 282, and three lines take 3 * 282 - 50 = 796; centred in a box 100 high they start at (1000
    // - 796) / 2 = 102, or 10.2 units down.
    const double total = lineStep * static_cast<double>(laid.lines.size()) - num_Leading * kScale;
    double y = 2 * kScale;
    if (boo_VCenter)
        y = std::max(0.0, (num_Height * kScale - total) / 2);
    for (size_t n = 0; n < laid.lines.size(); ++n) {
        const QTextLine &l = laid.lines.at(n);
        const double w = l.naturalTextWidth();
        double x = 2 * kScale;
        if (align_H & Qt::AlignHCenter)
            x = (num_Width * kScale - w) / 2;
        else if (align_H & Qt::AlignRight)
            x = num_Width * kScale - 2 * kScale - w;
        // Lines step by the app's fixed line height so measuring and drawing agree.
        const double ascentPad = (1.16 * size * kScale - l.height()) / 2;
        // draw() adds the line's own position to the pen, so that is taken off here; the box keeps
        // the place where the line lands.
        fn(l, laid.texts.at(n), QPointF(x - l.x(), y + ascentPad - l.y()), QRectF(x, y + ascentPad, w, l.height()));
        y += lineStep;
    }
}

QRectF TextField::textRectAt(double size) const
{
    QRectF all;
    if (str_Text.isEmpty())
        return all;
    forEachLine(size,
                [&all](const QTextLine &, const QString &, QPointF, const QRectF &box) { all = all.united(box); });
    return QRectF(all.x() / kScale, all.y() / kScale, all.width() / kScale, all.height() / kScale);
}

QRectF TextField::textRect() const { return textRectAt(drawnSize()); }

QStringList TextField::drawnLines() const
{
    QStringList out;
    if (!str_Text.isEmpty())
        forEachLine(drawnSize(),
                    [&out](const QTextLine &, const QString &line, QPointF, const QRectF &) { out << line; });
    return out;
}

double TextField::drawnSize() const
{
    if (num_FitDown <= 0 || num_FitDown >= num_Size)
        return num_Size;
    if (num_Drawn > 0)
        return num_Drawn;
    const QRectF box = boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    // The smallest size is the answer if no larger one fits. At size 20 and minimum 16 the loop
    // tries 20, 19, 18 and 17, and 16 is then taken without measuring.
    num_Drawn = num_FitDown;
    for (double size = num_Size; size > num_FitDown; size -= 1)
        if (box.contains(textRectAt(size))) {
            num_Drawn = size;
            break;
        }
    return num_Drawn;
}

void TextField::setFitDown(double minSize)
{
    num_FitDown = minSize;
    changed();
}

void TextField::changed()
{
    // Marks the size as unknown, so that a field that shrinks its text measures anew at the next
    // drawnSize().
    num_Drawn = -1;
    update();
}

QRectF TextField::inkRect() const
{
    QRectF all;
    if (str_Text.isEmpty())
        return all;
    const double size = drawnSize();
    const QFontMetricsF metrics(drawFont(size));
    forEachLine(size, [&](const QTextLine &l, const QString &line, QPointF, const QRectF &box) {
        // The ink rectangle is relative to the baseline, so it is moved down by the ascent from
        // the top of the line's box. Blank lines have no ink and are left out.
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
    // A centred text 110 wide in a box of 100 runs from -5 to 105; adding the part left of the box
    // gives the full 110 in the message.
    const QRectF need = textRect();
    qWarning("text cut off: %s \"%s\" needs %.0f x %.0f in a box of %.0f x %.0f at size %g", qPrintable(path),
             qPrintable(QString(str_Text).replace(QLatin1Char('\n'), QLatin1String("\\n"))),
             need.right() - std::min(0.0, need.left()), need.bottom(), num_Width, num_Height, drawnSize());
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
    // Scaling comes after the clip, which is given in the field's units; the other way round the
    // clip would shrink to a tenth.
    painter->scale(1 / kScale, 1 / kScale);
    painter->setPen(color_Text);
    forEachLine(drawnSize(),
                [painter](const QTextLine &l, const QString &, QPointF pen, const QRectF &) { l.draw(painter, pen); });
    painter->restore();
}

} // namespace Platform
