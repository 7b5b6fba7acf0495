#pragma once
// The one XML reader of the app (its writer is Basic_XmlText). Element texts lose the white
// space at their two ends when read; a missing element reads as "" or 0.
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

class Basic_Xml {
public:
    // Parses a text into its root element. An empty text gives a null root (every element
    // then reads as missing) unless the caller needs a real element. What no text of ours
    // holds raises Basic_Error before the tree is built: a document type declaration (so no
    // entity is expanded and nothing outside is read), nesting deeper than int_Max_Depth or
    // more than int_Max_Elements elements.
    static QDomElement FunParse(const QString &text, bool emptyIsError);
    static constexpr int int_Max_Depth = 32;
    static constexpr int int_Max_Elements = 400000;
    static QDomElement FunChild(const QDomElement &parent, const QString &name);
    static QList<QDomElement> FunChildren(const QDomElement &parent, const QString &name);
    // The same for a list of a reply, which raises Basic_Error when it holds more than max
    // entries: a list beyond its bound makes the reply unreadable.
    static QList<QDomElement> FunChildren(const QDomElement &parent, const QString &name, int max);
    static bool FunHas(const QDomElement &parent, const QString &name);
    static QString FunText(const QDomElement &element);
    // The text without the XML white space (space, tab, line ends) at its two ends.
    // Inline: the list reader trims every field of every problem with it.
    static QStringView FunTrim(QStringView text)
    {
        const auto space = [](QChar c) {
            return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
        };
        qsizetype b = 0, e = text.size();
        while (b < e && space(text.at(b)))
            ++b;
        while (e > b && space(text.at(e - 1)))
            --e;
        return text.mid(b, e - b);
    }
    static QString FunText(const QDomElement &parent, const QString &name);
    static int FunInt(const QDomElement &parent, const QString &name);
    // The same for a number that must lie in [low, high] (a grade, a term, an id that names a
    // folder): any other value, or none, raises Basic_Error, so the reply is unreadable.
    static int FunIntIn(const QDomElement &parent, const QString &name, int low, int high);
    static double FunNumber(const QDomElement &parent, const QString &name);
};

// The refusals of every reading of outside XML, for a reader that walks the tokens itself: a
// document type declaration, an entity reference, nesting deeper than int_Max_Depth or more than
// int_Max_Elements elements raise Basic_Error. FunToken answers the depth of the element a start
// token opens or an end token closes (the current depth for any other token).
class Basic_XmlShape {
public:
    int FunToken(QXmlStreamReader::TokenType token);

private:
    int int_Depth = 0;
    int int_Elements = 0;
};
