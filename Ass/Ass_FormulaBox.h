#pragma once
// The content of one drawn formula box (a_Formula_Box) and of one remark (a_Formula_Remarks),
// as the answer editor and the answer viewer both show them: every content part hidden
// first, then the part of the box's kind shown and sized. Widths are in design units; value
// texts are measured at size 25, remarks at 16. Callers size the box itself (FunSizeBox),
// place it and colour it.
#include <QColor>
#include <QSizeF>
#include <QString>

#include "Platform/Display.h"

class Ass_FormulaBox {
public:
    static void FunHideContent(Clip *box);
    // Number "s": the text at x 4, as wide as its text + 4; gives the box width (+ 8).
    static double FunShowNumber(Clip *box, const QString &value);
    // Symbol "f": the symbol part at the frame of its code, centred; box width = symbol + 8.
    static double FunShowSymbol(Clip *box, int code);
    // Unit "u": the field at x 15, max(20, text width + 5) wide, between its brackets; box
    // width = field + 30. With fill false the field keeps what is being typed in it.
    static double FunShowUnit(Clip *box, const QString &unit, bool fill = true);
    // Explanation "e": wrapped at min(limit, text width + 2), 40 wide when empty; the box is
    // text width + 16 by text height + 7.1.
    static QSizeF FunShowExplain(Clip *box, const QString &text, double limit);
    // Fill and outline take this size.
    static void FunSizeBox(Clip *box, double width, double height);
    // The box as drawn, before any sizing: the height of number, symbol and unit boxes.
    static double FunDrawnHeight();

    // A remark: hidden when empty (20 wide for the layout); else its field is the text's
    // width at 16 + 5 and its background the field + 4. A remark being typed shows even when
    // empty, 15 units wider (field + 20, background + 19), and with fill false its field
    // keeps what is being typed in it. Gives the remark's width.
    static double FunShowRemark(Clip *remark, const QString &text, bool typed = false, bool fill = true);

    // The unit (txt_UnitName) or remark (txt_Name) field that is to be typed: the input field
    // the clip draws, or, for a clip that draws it as a plain text, an input field put in its
    // place (same name, place, size and look).
    static InputField *FunMakeEditable(Clip *owner, const QString &name);
    // The text a unit or remark field shows, whichever kind it is now.
    static QString FunFieldText(const Clip *owner, const QString &name);

    // Texts of a box (number, unit, explanation) in one colour; the drawn ink when invalid.
    static void FunTextColor(Clip *box, const QColor &color);
    static void FunRemarkColor(Clip *remark, const QColor &color);
};
