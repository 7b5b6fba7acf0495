#include "Ass/Ass_Calculation.h"

#include "Basic/Basic_Value.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {
const QChar kPlus(0xFF0B), kMinus(0xFF0D), kTimes(0x00D7), kDivide(0x00F7);
const QChar kOpen(0xFF08), kClose(0xFF09), kEqual(0xFF1D), kBar(u'|');

bool isNumberChar(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; }
bool isOperator(QChar c) { return c == kPlus || c == kMinus || c == kTimes || c == kDivide; }

// Decimal text to double whatever the C locale says (the app's locale may use a comma).
double toDouble(const QByteArray &text)
{
    double v = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.constData(), text.constData() + text.size(), v);
    return v;
}

// A run of number characters as a number: "12", "-3.5", ".5", "5."; the empty run is 0,
// anything else ("1.2.3", "-", "3-2") no number.
double readOperand(const QString &text)
{
    if (text.isEmpty())
        return 0;
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return toDouble(text.toLatin1());
}

int decimalCount(const QString &text)
{
    const int point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size()) - point - 1;
}

// The value without exponent, shortest digits: the form an intermediate result takes in the
// text, so that the operand rule reads it again as one number.
QString plainText(double v)
{
    if (!std::isfinite(v))
        return Basic_Value::FunText(v);
    if (v == 0)
        return QStringLiteral("0");
    return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// v rounded to k decimals on its exact binary value, an exact half away from zero.
double roundTo(double v, int k)
{
    // A double's exact decimal expansion has at most 1074 digits after the point, and
    // to_chars prints it exactly: so the digit after the k-th decides alone.
    static char buf[1500];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 1080).ptr;
    const QByteArray digits(buf, static_cast<int>(end - buf));
    const int point = digits.indexOf('.');
    const bool up = digits.at(point + k + 1) >= '5';
    QByteArray kept = digits.left(point + (k > 0 ? k + 1 : 0));
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '.')
                continue;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                kept[i] = static_cast<char>(kept[i] + 1);
                break;
            }
        }
        if (i < 0)
            kept.prepend('1');
    }
    const double r = toDouble(kept);
    return v < 0 ? -r : r;
}

// One operation on its text; the result as a number (not finite when it is).
double simple(const QString &operation)
{
    int at = -1;
    for (int i = 0; i < operation.size(); ++i)
        if (isOperator(operation.at(i))) {
            at = i;
            break;
        }
    if (at < 0)
        return readOperand(operation);
    const QChar op = operation.at(at);
    const double a = readOperand(operation.left(at));
    const double b = readOperand(operation.mid(at + 1));
    // Counted on the plain form: "1.5e-7" has 8 decimals, not the 4 its exponent text shows.
    const int da = decimalCount(plainText(a));
    const int db = decimalCount(plainText(b));
    double r = 0;
    int k = 0;
    if (op == kPlus) {
        r = a + b;
        k = std::max(da, db);
    } else if (op == kMinus) {
        r = a - b;
        k = std::max(da, db);
    } else if (op == kTimes) {
        r = a * b;
        k = da + db;
    } else {
        r = a / b;
        // One rule for every quotient: an exact one keeps its decimals, a repeating one 8
        // or more (as many as b's text is long), never fewer than a has.
        k = std::max({8, static_cast<int>(plainText(b).size()), da});
    }
    if (!std::isfinite(r))
        return r;
    const QString text = plainText(r);
    if (text.contains(u'.') && decimalCount(text) > k && k <= 20)
        r = roundTo(r, k);
    return r == 0 ? 0.0 : r; // no negative zero
}

// One evaluation of a whole formula. It remembers the last value an operation wrote, so
// that a formula that ends as exactly that value gives it in the shortest number form; a
// value that is not finite ends the whole evaluation with its text.
struct Evaluation {
    std::optional<double> lastValue;
    QString lastText;
    bool ended = false;

    QString exclude(QString text)
    {
        for (;;) {
            const int at = Ass_Calculation::FunAssCalculateOperatorsPlace(text);
            if (at < 0)
                return text;
            if (at == 0)
                return Ass_Calculation::str_UnLegal;
            int from = at;
            while (from > 0 && isNumberChar(text.at(from - 1)))
                --from;
            int to = at + 1;
            while (to < text.size() && isNumberChar(text.at(to)))
                ++to;
            const double r = simple(text.mid(from, to - from));
            if (!std::isfinite(r)) {
                ended = true;
                return Basic_Value::FunText(r);
            }
            lastValue = r;
            lastText = plainText(r);
            text.replace(from, to - from, lastText);
        }
    }

    QString include(QString text)
    {
        for (;;) {
            const int close = static_cast<int>(text.indexOf(kClose));
            if (close < 0)
                return exclude(text);
            const int open = static_cast<int>(text.lastIndexOf(kOpen, close));
            if (open < 0)
                return Ass_Calculation::str_UnLegal; // a closing bracket that none opened
            QString inner = exclude(text.mid(open + 1, close - open - 1));
            if (ended || inner == Ass_Calculation::str_UnLegal)
                return inner;
            text.replace(open, close - open + 1, inner);
        }
    }

    QString finish(const QString &text) const
    {
        if (!ended && lastValue && text == lastText)
            return Basic_Value::FunText(*lastValue);
        return text;
    }
};
} // namespace

QString Ass_Calculation::FunCalculation(const QString &formula) { return FunCalculateFormula(formula); }

QString Ass_Calculation::FunCalculateFormula(const QString &formula)
{
    QString text = formula;
    if (text.endsWith(kEqual))
        text.chop(1);
    if (FunJugeFormulaLegal(text) == 1)
        return str_UnLegal;
    Evaluation e;
    const QString r = e.include(text);
    return r == str_UnLegal ? r : e.finish(r);
}

int Ass_Calculation::FunJugeFormulaLegal(const QString &formula)
{
    int open = 0, close = 0, bars = 0;
    for (int i = 0; i < formula.size(); ++i) {
        const QChar c = formula.at(i);
        if (i > 0 && isOperator(c) && isOperator(formula.at(i - 1)))
            return 1;
        if (c == kOpen)
            ++open;
        else if (c == kClose)
            ++close;
        else if (c == kBar)
            ++bars;
    }
    return open != close || bars % 2 != 0 ? 1 : 0;
}

QString Ass_Calculation::FunCalculateIncludeBrackets(const QString &formula)
{
    Evaluation e;
    const QString r = e.include(formula);
    return r == str_UnLegal ? r : e.finish(r);
}

QString Ass_Calculation::FunCalculateExcludeBrackets(const QString &formula)
{
    Evaluation e;
    const QString r = e.exclude(formula);
    return r == str_UnLegal ? r : e.finish(r);
}

int Ass_Calculation::FunAssCalculateOperatorsPlace(const QString &formula)
{
    for (int i = 0; i < formula.size(); ++i)
        if (formula.at(i) == kTimes || formula.at(i) == kDivide)
            return i;
    for (int i = 0; i < formula.size(); ++i)
        if (formula.at(i) == kPlus || formula.at(i) == kMinus)
            return i;
    return -1;
}

QString Ass_Calculation::FunCalculateSimpleFormula(const QString &operation)
{
    return Basic_Value::FunText(simple(operation));
}

bool Ass_Calculation::FunJugeNumber(const QString &oneChar)
{
    return oneChar.size() == 1 && isNumberChar(oneChar.at(0));
}

bool Ass_Calculation::FunJugeOperators(const QString &oneChar)
{
    return oneChar.size() == 1 && isOperator(oneChar.at(0));
}

QString Ass_Calculation::FunPercentValue(const QString &value)
{
    if (value.isEmpty())
        return QStringLiteral("0");
    // The value's own exponent lowered by two, read once: the double nearest v / 100.
    QString mantissa = value;
    int exponent = -2;
    const int e = static_cast<int>(value.indexOf(u'e', 0, Qt::CaseInsensitive));
    if (e >= 0) {
        mantissa = value.left(e);
        bool ok = false;
        exponent += value.mid(e + 1).toInt(&ok);
        if (!ok)
            return Basic_Value::FunText(std::numeric_limits<double>::quiet_NaN());
    }
    if (!mantissa.isEmpty() && std::isnan(readOperand(mantissa)))
        return Basic_Value::FunText(std::numeric_limits<double>::quiet_NaN());
    const QByteArray text =
        (mantissa.isEmpty() ? QStringLiteral("0") : mantissa).toLatin1() + 'e' + QByteArray::number(exponent);
    return plainText(toDouble(text));
}

QString Ass_Calculation::FunOperandText(const QString &value)
{
    if (value.endsWith(u'%'))
        return FunPercentValue(value.chopped(1));
    // The form a value takes beyond 0.000001 .. 1e21 ("1e-7", "-1.5e+22"), which the operand
    // rule would read as the digits after its "e".
    static const QRegularExpression exponent(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d+$"));
    if (!exponent.match(value).hasMatch())
        return value;
    const double v = toDouble(value.toLatin1());
    return std::isfinite(v) ? plainText(v) : value;
}
