#pragma once
// Reading the catalogue from a reply (the session fetch's user.CT_GHP and the grade change
// read the same body), the unit tree in its wire form, and the download of missing edition
// covers. A reply is read whole into new lists first and only then swapped in, so an error
// midway leaves the old catalogue as it was.
#include <QDomElement>

class Data_Unit;

class Ass_Catalogue {
public:
    static void FunAssHeader(const QDomElement &reply); // nowdt, ais, asis, ams, logo
    static void FunAssBody(const QDomElement &reply);   // bbi, pcs, group
    // The units of a book from its wire form: dy (id, name) / reason (prtid, prtname) /
    // rsn (rsnid, rsnname).
    static Data_Unit FunAssUnits(const QDomElement &parent);
    // The first catalogue book of a subject and an edition, -1 when there is none. A book's
    // edition is the integer before any "|" of its text, at every lookup.
    static int FunFindBook(int subject, int edition);
    static int FunBookEdition(const QString &bookVersion);
    // Downloads every cover of the subjects' cover lists that is not stored yet.
    static void FunLoaderBookLogoPicture();

    // A reply beyond these is unreadable (a real catalogue holds a few dozen of each).
    static constexpr int int_Max_Editions = 2000;
    static constexpr int int_Max_Subjects = 100;
    static constexpr int int_Max_Books = 1000;
};
