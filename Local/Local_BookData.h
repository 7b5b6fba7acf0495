#pragma once
// Book.xml: the catalogue of the user's grade, the picture, thumbnail and sound bases and
// the recent problem ids.
#include <QDomElement>

class Data_Unit;
class Basic_XmlText;

class Local_BookData {
public:
    static void FunGet();
    static void FunSave();
    static void FunEmpty(); // the state of a new user folder

    // The unit tree in the file's element names (book/unit/reason/rsn).
    static Data_Unit FunReadUnits(const QDomElement &book);
    static void FunWriteUnits(Basic_XmlText &out, const Data_Unit &units);
};
