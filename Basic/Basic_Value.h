#pragma once
// Reading numbers from texts and printing them, the same way everywhere: an int is the
// text's value cut towards zero (0 when it is no number), a Number the text's value, and a
// printed Number takes the shortest decimal form that reads back as the same value.
#include <QString>

class Basic_Value {
public:
    static int FunInt(const QString &text);
    static double FunNumber(const QString &text);
    static QString FunText(double value);
    static QString FunText(int value) { return QString::number(value); }
    static bool FunIsDigits(const QString &text); // non-empty and 0-9 only
};
