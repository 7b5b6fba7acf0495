#include "Basic/Basic_Xml.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Value.h"

namespace {
QString trimXmlSpace(const QString &s)
{
    auto space = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    qsizetype b = 0, e = s.size();
    while (b < e && space(s.at(b)))
        ++b;
    while (e > b && space(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}
} // namespace

QDomElement Basic_Xml::FunParse(const QString &text, bool emptyIsError)
{
    if (trimXmlSpace(text).isEmpty()) {
        if (emptyIsError)
            throw Basic_Error(QStringLiteral("empty XML text"));
        return QDomElement();
    }
    QDomDocument doc;
    QString message;
    if (!doc.setContent(text, false, &message))
        throw Basic_Error(QStringLiteral("XML not well-formed: ") + message);
    QDomElement root = doc.documentElement();
    if (root.isNull())
        throw Basic_Error(QStringLiteral("XML without element"));
    return root;
}

QDomElement Basic_Xml::FunChild(const QDomElement &parent, const QString &name)
{
    if (parent.isNull())
        return QDomElement();
    return parent.firstChildElement(name);
}

QList<QDomElement> Basic_Xml::FunChildren(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> out;
    if (parent.isNull())
        return out;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out.append(e);
    return out;
}

bool Basic_Xml::FunHas(const QDomElement &parent, const QString &name) { return !FunChild(parent, name).isNull(); }

QString Basic_Xml::FunText(const QDomElement &element)
{
    if (element.isNull())
        return QString();
    return trimXmlSpace(element.text());
}

QString Basic_Xml::FunText(const QDomElement &parent, const QString &name) { return FunText(FunChild(parent, name)); }

int Basic_Xml::FunInt(const QDomElement &parent, const QString &name) { return Basic_Value::FunInt(FunText(parent, name)); }

double Basic_Xml::FunNumber(const QDomElement &parent, const QString &name)
{
    return Basic_Value::FunNumber(FunText(parent, name));
}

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
