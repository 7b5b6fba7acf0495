#pragma once
// The name of a unit from the catalogue: the first book of that subject and edition (the
// integer before any "|" of its edition text), and in it the first unit with that id. No such book or unit gives "".
#include <QString>

class Ass_UnitName {
public:
    static QString FunAss(int subject, int edition, int unitId);
};
