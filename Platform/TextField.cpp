#include "Platform/TextField.h"

#include "Platform/Fonts.h"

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

void TextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (str_Text.isEmpty())
        return;
    QFont font = Platform::Fonts::font(num_Size * kScale);
    font.setBold(boo_Bold);
    const double inner = std::max(1.0, (num_Width - 4) * kScale);
    const QStringList paragraphs = QString(str_Text)
                                       .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                       .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                       .split(QLatin1Char('\n'));
    const double lineStep = (1.16 * num_Size + num_Leading) * kScale;

    struct Line {
        QTextLayout *layout;
        QTextLine line;
    };
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Line> lines;
    for (const QString &para : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(para, font);
        QTextOption opt;
        opt.setWrapMode(boo_Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout->setTextOption(opt);
        layout->beginLayout();
        while (true) {
            QTextLine l = layout->createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(boo_Wrap ? inner : 1e7);
            lines.push_back({layout.get(), l});
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }

    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(boundingRect(), Qt::IntersectClip); // inside any clipping parent
    painter->scale(1 / kScale, 1 / kScale);
    painter->setPen(color_Text);
    const double total = lineStep * static_cast<double>(lines.size()) - num_Leading * kScale;
    double y = 2 * kScale;
    if (boo_VCenter)
        y = std::max(0.0, (num_Height * kScale - total) / 2);
    for (const Line &l : lines) {
        const double w = l.line.naturalTextWidth();
        double x = 2 * kScale;
        if (align_H & Qt::AlignHCenter)
            x = (num_Width * kScale - w) / 2;
        else if (align_H & Qt::AlignRight)
            x = num_Width * kScale - 2 * kScale - w;
        // Lines step by the app's fixed line height so measuring and drawing agree.
        const double ascentPad = (1.16 * num_Size * kScale - l.line.height()) / 2;
        l.line.draw(painter, QPointF(x - l.line.x(), y + ascentPad - l.line.y()));
        y += lineStep;
    }
    painter->restore();
}

} // namespace Platform
