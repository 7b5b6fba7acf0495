/*
 * Looks up, gathers or copies the leading entries of a problem list, each method first passing its
 * count through the same clamp. The list is only read, and results are new sets, a new list or a
 * position.
 */
#include "Ass/Ass_ExamList.h"

#include <algorithm>

namespace {
// For a list of 3 entries, a count of 5 becomes 3 and -2 becomes 0.
int bound(const QList<Data_Exam> &list, int num) { return std::clamp(num, 0, static_cast<int>(list.size())); }
} // namespace

int Ass_ExamList::FunIndex(const QList<Data_Exam> &list, int num, const QString &code)
{
    const int n = bound(list, num);
    for (int i = 0; i < n; ++i)
        if (list.at(i).VCode == code)
            return i;
    return -1;
}

QSet<QString> Ass_ExamList::FunCodes(const QList<Data_Exam> &list, int num)
{
    QSet<QString> codes;
    const int n = bound(list, num);
    for (int i = 0; i < n; ++i)
        codes.insert(list.at(i).VCode);
    return codes;
}

QSet<QString> Ass_ExamList::FunFiles(const QList<Data_Exam> &list, int num)
{
    QSet<QString> files;
    const int n = bound(list, num);
    for (int i = 0; i < n; ++i) {
        const Data_Exam &e = list.at(i);
        // The picture address goes in whole, even when empty, while the comma lists drop empty
        // parts.
        files.insert(e.PictureAddress);
        for (const QString &f : e.AnswerPicture.split(QLatin1Char(','), Qt::SkipEmptyParts))
            files.insert(f);
        for (const QString &f : e.AnswerSound.split(QLatin1Char(','), Qt::SkipEmptyParts))
            files.insert(f);
    }
    return files;
}

QList<Data_Exam> Ass_ExamList::FunHead(const QList<Data_Exam> &list, int num) { return list.mid(0, bound(list, num)); }
