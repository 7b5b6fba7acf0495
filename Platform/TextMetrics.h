#pragma once
// Text layout in the app font, in the units the text is drawn in (design units).
#include <QString>

namespace Platform {

class TextMetrics {
public:
    static double lineWidth(const QString &text, double size);
    // Lines of the text word-wrapped at the given inner width; explicit breaks start new lines.
    static int lineCount(const QString &text, double size, double innerWidth);
};

} // namespace Platform
