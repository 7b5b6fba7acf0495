#pragma once
// Book.xml: the catalogue of the user's grade, the picture, thumbnail and sound bases and
// the recent problem ids.
#include <QDomElement>
#include <QList>
#include <QString>

class Data_Unit;
class Basic_XmlText;

class Local_BookData {
public:
    static void FunGet();
    static void FunSave();
    static void FunEmpty(); // the state of a new user folder
    // Puts these book lists in place of the catalogue's books and rewrites Book.xml; when the
    // file cannot be written the books go back to what it still holds and the error is raised.
    // Puts a problem's server id first among the recent ids (dropping its other entries) and
    // rewrites Book.xml.
    static void FunAddRecent(int id);
    static void FunSaveBooks(const QList<QString> &subject, const QList<QString> &version,
                             const QList<Data_Unit> &units);

    // The unit tree in the file's element names (book/unit/reason/rsn).
    static Data_Unit FunReadUnits(const QDomElement &book);
    static void FunWriteUnits(Basic_XmlText &out, const Data_Unit &units);
};
