#pragma once
// The one XML reader and the one XML writer of the app. Element texts lose the white space
// at their two ends when read; a missing element reads as "" or 0. Every written value is
// escaped, so a text is well-formed whatever the values hold.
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

class Basic_XmlText {
public:
    Basic_XmlText &Begin(const QString &name);
    Basic_XmlText &End(const QString &name);
    Basic_XmlText &Add(const QString &name, const QString &value);
    Basic_XmlText &Add(const QString &name, const char *value) { return Add(name, QString::fromUtf8(value)); }
    Basic_XmlText &Add(const QString &name, int value);
    Basic_XmlText &AddNumber(const QString &name, double value);
    QString FunText() const { return str_Text; }

    // Escapes markup and drops the few characters XML cannot hold at all, so a stored file
    // always parses again.
    static QString FunEscape(const QString &value);

private:
    QString str_Text;
};
