#pragma once
// The one XML writer of the app (its reader is Basic_Xml): request texts and local files.
// Every written value is escaped, so a text is well-formed whatever the values hold.
#include <QByteArray>
#include <QString>
#include <QStringView>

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
    // The same escaping, appended straight to UTF-8 bytes: files are built in one buffer.
    static void FunAppendEscaped(QByteArray &out, QStringView value);

private:
    QString str_Text;
};
