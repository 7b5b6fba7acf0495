#include "Basic/Basic_Text.h"

#include "Platform/Fonts.h"
#include "Platform/TextMetrics.h"
#include "Platform/TextField.h"

double Basic_Text::FunAssTextWidth(const QString &text, int size)
{
    return Platform::TextMetrics::lineWidth(text, size) + 4;
}

int Basic_Text::FunLineCount(const QString &text, int size, double width)
{
    return Platform::TextMetrics::lineCount(text, size, width - 4);
}

double Basic_Text::FunAssTextHeight(const QString &text, int size, double width, int leading)
{
    const int lines = FunLineCount(text, size, width);
    return (1.16 * size + leading) * lines + 4 - leading;
}

int Basic_Text::FunFitSize(const QString &text, int size, double width)
{
    const double need = FunAssTextWidth(text, size);
    return need > width ? static_cast<int>(size * width / need) : size;
}

void Basic_Text::FunShow(TextField *field, const QString &text)
{
    // The field draws in the app font itself; a missing field keeps nothing to show.
    try {
        if (field)
            field->setText(text);
    } catch (...) {
    }
}
