#pragma once
// The name of a unit from a book list (the own catalogue, or a visited pupil's books): the
// first book of that subject and edition (the integer before any "|" of its edition text),
// and in it the first unit with that id. No such book or unit gives "": a later book of the
// same subject and edition is not searched.
#include "Data/Data_Unit.h"

#include <QList>
#include <QString>

// A book list as the catalogues keep it: parallel lists bounded by a count.
struct Ass_BookList {
    int int_Num = 0;
    const QList<QString> *arr_Subject = nullptr;
    const QList<QString> *arr_Version = nullptr;
    const QList<Data_Unit> *arr_UnitData = nullptr;

    static Ass_BookList FunMain(); // the own catalogue of Var_Main
    int FunCount() const;          // the count, never past a list's end
    // The first book of a subject and an edition, -1 when there is none.
    int FunFind(int subject, int edition) const;
};

class Ass_UnitName {
public:
    static QString FunAss(const Ass_BookList &books, int subject, int edition, int unitId);
    // In the own catalogue.
    static QString FunAss(int subject, int edition, int unitId)
    {
        return FunAss(Ass_BookList::FunMain(), subject, edition, unitId);
    }
};
