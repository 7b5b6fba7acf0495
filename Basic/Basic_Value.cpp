#include "Basic/Basic_Value.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {
bool parse(const QString &text, double *out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // "1,000" is no number: a comma only ever separates list entries in our texts.
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    if (!ok || std::isnan(v))
        return false;
    *out = v;
    return true;
}
} // namespace

int Basic_Value::FunInt(const QString &text)
{
    double v = 0;
    if (!parse(text, &v) || std::isinf(v))
        return 0;
    v = std::trunc(v);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Basic_Value::FunNumber(const QString &text)
{
    double v = 0;
    return parse(text, &v) ? v : 0;
}

QString Basic_Value::FunText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");
    const double a = std::fabs(value);
    if (a >= 1e21 || a < 1e-6) {
        // Exponent form as a script engine prints it: 1e+21, 1.5e-7.
        QString s = QString::number(value, 'e', QLocale::FloatingPointShortest);
        const int e = s.indexOf(QLatin1Char('e'));
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const QChar sign = exp.at(0);
        exp = exp.mid(1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        return mant + QLatin1Char('e') + (sign == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('+')) + exp;
    }
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool Basic_Value::FunIsDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
