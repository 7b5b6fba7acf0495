#pragma once
// The one table of grade titles: grades 0 to 11 ("一年级" .. "高三"), with the term
// ("一年级上" for the first term, "一年级下" for any other).
#include <QString>

class Ass_Grade {
public:
    static constexpr int int_Grade_Num = 12;
    static QString FunLabel(int grade);               // "" outside 0 to 11
    static QString FunTitle(int grade, int semester); // "" outside 0 to 11
    // By grade index (grade * 2 + term, 1 to 24), as Var_Basic::FunGradeIndex counts.
    static QString FunTitleOfIndex(int gradeIndex); // "" outside 1 to 24
};
