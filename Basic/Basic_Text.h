#pragma once
// All text goes out in the one app font "手机字体". FunShow sets a field's text in it;
// the measuring calls tell how wide a one-line text and how high a wrapped text will be.
#include "Platform/Display.h"

#include <QString>

class Basic_Text {
public:
    static void FunShow(TextField *field, const QString &text);
    // One line in a field that sizes itself to its text: the text's width plus 2 on each side.
    static double FunAssTextWidth(const QString &text, int size);
    // Word-wrapped at that field width: (1.16 x size + leading) x lines + 4 - leading.
    static double FunAssTextHeight(const QString &text, int size, double width, int leading);
    static int FunLineCount(const QString &text, int size, double width);
    // The size, at most `size`, at which the text fits a one-line field of that width.
    static int FunFitSize(const QString &text, int size, double width);
};
