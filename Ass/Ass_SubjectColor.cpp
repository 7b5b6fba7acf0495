/*
 * Turns a subject id into a palette name and looks the colour up there, so both colours of a
 * subject share one entry number.
 */
#include "Ass/Ass_SubjectColor.h"

#include "Platform/ClipLibrary.h"

int Ass_SubjectColor::FunEntry(int subjectId)
{
    // Id 7 gives 0 and so entry 1; id 0 gives -1, then 5, and so entry 6.
    const int r = ((subjectId - 1) % 6 + 6) % 6; // never negative, whatever the id
    return r + 1;
}

QColor Ass_SubjectColor::FunColor(int subjectId)
{
    return ClipLibrary::color(QStringLiteral("@subject") + QString::number(FunEntry(subjectId)));
}

QColor Ass_SubjectColor::FunBackColor(int subjectId)
{
    return ClipLibrary::color(QStringLiteral("@subjectBack") + QString::number(FunEntry(subjectId)));
}
