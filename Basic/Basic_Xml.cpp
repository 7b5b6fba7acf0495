#include "Basic/Basic_Xml.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Value.h"

#include <QXmlStreamReader>

namespace {
// One linear pass before the tree is built, whose cost grows much faster with depth.
void checkShape(const QString &text)
{
    QXmlStreamReader reader(text);
    Basic_XmlShape shape;
    while (!reader.atEnd())
        shape.FunToken(reader.readNext());
    if (reader.hasError())
        throw Basic_Error(QStringLiteral("XML not well-formed: ") + reader.errorString());
}
} // namespace

int Basic_XmlShape::FunToken(QXmlStreamReader::TokenType token)
{
    switch (token) {
    case QXmlStreamReader::DTD: throw Basic_Error(QStringLiteral("XML with a document type declaration"));
    case QXmlStreamReader::EntityReference: throw Basic_Error(QStringLiteral("XML with an entity reference"));
    case QXmlStreamReader::StartElement:
        if (++int_Depth > Basic_Xml::int_Max_Depth)
            throw Basic_Error(QStringLiteral("XML nested too deep"));
        if (++int_Elements > Basic_Xml::int_Max_Elements)
            throw Basic_Error(QStringLiteral("XML with too many elements"));
        return int_Depth;
    case QXmlStreamReader::EndElement: return int_Depth--;
    default: return int_Depth;
    }
}

QDomElement Basic_Xml::FunParse(const QString &text, bool emptyIsError)
{
    if (Basic_Xml::FunTrim(text).isEmpty()) {
        if (emptyIsError)
            throw Basic_Error(QStringLiteral("empty XML text"));
        return QDomElement();
    }
    checkShape(text);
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

QList<QDomElement> Basic_Xml::FunChildren(const QDomElement &parent, const QString &name, int max)
{
    QList<QDomElement> out = FunChildren(parent, name);
    if (out.size() > max)
        throw Basic_Error(QStringLiteral("too many ") + name);
    return out;
}

bool Basic_Xml::FunHas(const QDomElement &parent, const QString &name) { return !FunChild(parent, name).isNull(); }

QString Basic_Xml::FunText(const QDomElement &element)
{
    if (element.isNull())
        return QString();
    const QString text = element.text();
    const QStringView kept = FunTrim(text);
    return kept.size() == text.size() ? text : kept.toString();
}

QString Basic_Xml::FunText(const QDomElement &parent, const QString &name) { return FunText(FunChild(parent, name)); }

int Basic_Xml::FunInt(const QDomElement &parent, const QString &name)
{
    return Basic_Value::FunInt(FunText(parent, name));
}

int Basic_Xml::FunIntIn(const QDomElement &parent, const QString &name, int low, int high)
{
    const QString text = FunText(parent, name);
    const double value = Basic_Value::FunNumber(text);
    if (text.isEmpty() || value < low || value > high || value != static_cast<int>(value))
        throw Basic_Error(name + QStringLiteral(" out of range: ") + text.left(40));
    return static_cast<int>(value);
}

double Basic_Xml::FunNumber(const QDomElement &parent, const QString &name)
{
    return Basic_Value::FunNumber(FunText(parent, name));
}
