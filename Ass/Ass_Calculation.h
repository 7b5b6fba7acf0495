#pragma once
// The automatic result of a formula row. The calculation works on the text itself: the
// innermost bracket pair first, then one operation at a time (times and divide before plus
// and minus, each level from the left), each operation's text replaced by its result with a
// fixed number of decimals. "UnLegal" is the only failure mark.
//
// Characters: numbers are "0"-"9", "." and the ASCII "-" (the sign, never an operator);
// operators "＋" "－" "×" "÷"; brackets "（" "）"; a final "＝" is dropped; anything else ends
// an operand and stays in the text. Every number written is in the shortest form that reads
// back as the same double (Basic_Value::FunText); a result spliced back into the text for a
// further operation is written without exponent, so the next operation reads it as one operand.
// The decimals of the rule are counted on a value's plain form, never on an exponent text.
#include <QString>

class Ass_Calculation {
public:
    static QString FunCalculation(const QString &formula);
    static QString FunCalculateFormula(const QString &formula);
    static int FunJugeFormulaLegal(const QString &formula); // 0 legal, 1 illegal
    static QString FunCalculateIncludeBrackets(const QString &formula);
    static QString FunCalculateExcludeBrackets(const QString &formula);
    static int FunAssCalculateOperatorsPlace(const QString &formula);
    // One operation "a op b" with the decimal rule and rounding, as a number text.
    static QString FunCalculateSimpleFormula(const QString &operation);
    static bool FunJugeNumber(const QString &oneChar);
    static bool FunJugeOperators(const QString &oneChar);

    // A percent value v (the number typed before its "%") as it enters a calculation: the
    // exact decimal v / 100 (the point moved two places), written without exponent.
    static QString FunPercentValue(const QString &value);
    // A number box's value as it enters a formula: a percent as FunPercentValue, an exponent
    // form ("1e-7", "1e+22") as its plain decimal, anything else as it stands.
    static QString FunOperandText(const QString &value);

    static inline const QString str_UnLegal = QStringLiteral("UnLegal");
};
