#pragma once
// The one XML reader of the app (its writer is Basic_XmlText). Element texts lose the white
// space at their two ends when read; a missing element reads as "" or 0.
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

class Basic_Xml {
public:
    // Parses a text into its root element. An empty text gives a null root (every element
    // then reads as missing) unless the caller needs a real element.
    static QDomElement FunParse(const QString &text, bool emptyIsError);
    static QDomElement FunChild(const QDomElement &parent, const QString &name);
    static QList<QDomElement> FunChildren(const QDomElement &parent, const QString &name);
    static bool FunHas(const QDomElement &parent, const QString &name);
    static QString FunText(const QDomElement &element);
    static QString FunText(const QDomElement &parent, const QString &name);
    static int FunInt(const QDomElement &parent, const QString &name);
    static double FunNumber(const QDomElement &parent, const QString &name);
};
