/*
 * Measures text without drawing it: the width of a line, and the number of lines after wrapping.
 * Both use the tenfold font; lineWidth() divides its result back, while lineCount() scales the
 * wrap width up instead.
 */
#include "Platform/TextMetrics.h"

#include "Platform/Fonts.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>

namespace Platform {

namespace {
// Sizes are laid out at 10x and scaled back, so that small design sizes keep their
// proportions despite integer pixel fonts.
constexpr double kScale = 10.0;
} // namespace

double TextMetrics::lineWidth(const QString &text, double size)
{
    if (text.isEmpty())
        return 0;
    QFontMetricsF fm(Fonts::font(size * kScale));
    return fm.horizontalAdvance(text) / kScale;
}

int TextMetrics::lineCount(const QString &text, double size, double innerWidth)
{
    // CR LF comes first among the choices, so it counts as one break and not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList paragraphs = text.split(breaks);
    const QFont font = Fonts::font(size * kScale);
    const double width = std::max(1.0, innerWidth * kScale);
    int lines = 0;
    for (const QString &para : paragraphs) {
        // An empty paragraph still takes a line: "a\n\nb" counts as three.
        if (para.isEmpty()) {
            ++lines;
            continue;
        }
        QTextLayout layout(para, font);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return std::max(1, lines);
}

} // namespace Platform
