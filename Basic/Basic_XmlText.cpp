/*
 * Builds XML as text and escapes the values that go into it. The element calls append to one
 * string and return the object, so they can be chained; element names go in as given, and the
 * caller pairs each Begin with its End. FunEscape returns a QString, while FunAppendEscaped writes
 * UTF-8 bytes straight into a buffer. Both must replace and drop the same characters, so a change
 * to one belongs in the other too.
 */
#include "Basic/Basic_XmlText.h"

#include "Basic/Basic_Value.h"

#include <algorithm>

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
        else if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF ||
                 c.isLowSurrogate()) // a low surrogate that no high one opened
            continue;
        else if (c.isHighSurrogate()) {
            // A high surrogate is kept only together with the low one after it, and ++i takes both
            // in one step. A lone one at the end or before another character is dropped.
            if (i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
                out += c;
                out += value.at(++i);
            }
        } else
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
    str_Text +=
        QLatin1Char('<') + name + QLatin1Char('>') + FunEscape(value) + QLatin1String("</") + name + QLatin1Char('>');
    return *this;
}

Basic_XmlText &Basic_XmlText::Add(const QString &name, int value) { return Add(name, QString::number(value)); }

Basic_XmlText &Basic_XmlText::AddNumber(const QString &name, double value)
{
    return Add(name, Basic_Value::FunText(value));
}

void Basic_XmlText::FunAppendEscaped(QByteArray &out, QStringView value)
{
    const qsizetype n = value.size();
    const char16_t *p = value.utf16();
    // Written in place: room for the longest form of every unit ("&amp;"), cut back after.
    const qsizetype start = out.size();
    // Five bytes per unit cover each case: "&" becomes five bytes, other units take at most three,
    // and a surrogate pair takes four for two units. The pointers are taken after this resize,
    // because it may move the buffer.
    out.resize(start + n * 5);
    char *const begin = out.data();
    char *o = begin + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (u < 0x80) {
            if (u == '&') {
                o = std::copy_n("&amp;", 5, o);
            } else if (u == '<') {
                o = std::copy_n("&lt;", 4, o);
            } else if (u == '>') {
                o = std::copy_n("&gt;", 4, o);
            } else if (u >= 0x20 || u == 0x09 || u == 0x0A || u == 0x0D) {
                *o++ = char(u);
            }
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u)) {
            if (i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                const char32_t c = QChar::surrogateToUcs4(u, p[++i]);
                *o++ = char(0xF0 | (c >> 18));
                *o++ = char(0x80 | ((c >> 12) & 0x3F));
                *o++ = char(0x80 | ((c >> 6) & 0x3F));
                *o++ = char(0x80 | (c & 0x3F));
            }
        } else if (QChar::isLowSurrogate(u) || u == 0xFFFE || u == 0xFFFF) {
            continue;
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    // Cuts off the unused room. For "a&" ten bytes are reserved and six are kept: "a&amp;".
    out.resize(o - begin);
}
