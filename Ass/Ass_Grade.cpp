/*
 * Looks up grade names and adds the term, splitting a combined index into both first.
 */
#include "Ass/Ass_Grade.h"

namespace {
const char *const kLabels[Ass_Grade::int_Grade_Num] = {"一年级", "二年级", "三年级", "四年级", "五年级", "六年级",
                                                       "七年级", "八年级", "九年级", "高一",   "高二",   "高三"};
} // namespace

QString Ass_Grade::FunLabel(int grade)
{
    return grade >= 0 && grade < int_Grade_Num ? QString::fromUtf8(kLabels[grade]) : QString();
}

QString Ass_Grade::FunTitle(int grade, int semester)
{
    if (grade < 0 || grade >= int_Grade_Num)
        return QString();
    return FunLabel(grade) + (semester == 1 ? QStringLiteral("上") : QStringLiteral("下"));
}

QString Ass_Grade::FunTitleOfIndex(int gradeIndex)
{
    // Without this test, index 0 would pass as grade 0, since -1 / 2 is 0.
    if (gradeIndex < 1 || gradeIndex > 2 * int_Grade_Num)
        return QString();
    // Index 8 gives grade 3 and term 2, "四年级下".
    return FunTitle((gradeIndex - 1) / 2, (gradeIndex - 1) % 2 + 1);
}
