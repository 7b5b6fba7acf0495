#include "Basic/Basic_XmlText.h"

#include "Basic/Basic_Value.h"

QString Basic_XmlText::FunEscape(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const char16_t u = c.unicode();
        if (u == '&')
            out += QLatin1String("&amp;");
        else if (u == '<')
            out += QLatin1String("&lt;");
        else if (u == '>')
            out += QLatin1String("&gt;");
        else if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            continue;
        else if (c.isHighSurrogate()) {
            if (i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
                out += c;
                out += value.at(++i);
            }
        } else if (c.isLowSurrogate())
            continue;
        else
            out += c;
    }
    return out;
}

Basic_XmlText &Basic_XmlText::Begin(const QString &name)
{
    str_Text += QLatin1Char('<') + name + QLatin1Char('>');
    return *this;
}

Basic_XmlText &Basic_XmlText::End(const QString &name)
{
    str_Text += QLatin1String("</") + name + QLatin1Char('>');
    return *this;
}

Basic_XmlText &Basic_XmlText::Add(const QString &name, const QString &value)
{
    str_Text += QLatin1Char('<') + name + QLatin1Char('>') + FunEscape(value) + QLatin1String("</") + name +
                QLatin1Char('>');
    return *this;
}

Basic_XmlText &Basic_XmlText::Add(const QString &name, int value) { return Add(name, QString::number(value)); }

Basic_XmlText &Basic_XmlText::AddNumber(const QString &name, double value)
{
    return Add(name, Basic_Value::FunText(value));
}
