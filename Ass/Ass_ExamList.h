#pragma once
// Finding problems by question code in a list of Var_Main. The count bounds every search,
// as it bounds every reader of a list.
#include "Data/Data_Exam.h"

#include <QList>
#include <QSet>
#include <QString>

class Ass_ExamList {
public:
    // The position of the first record with the code, or -1.
    static int FunIndex(const QList<Data_Exam> &list, int num, const QString &code);
    static bool FunHas(const QList<Data_Exam> &list, int num, const QString &code)
    {
        return FunIndex(list, num, code) >= 0;
    }
    // The codes of entries 0 to num - 1.
    static QSet<QString> FunCodes(const QList<Data_Exam> &list, int num);
    // The files entries 0 to num - 1 name: problem pictures, answer pictures and voice clips.
    static QSet<QString> FunFiles(const QList<Data_Exam> &list, int num);
    // The entries 0 to num - 1, so that a list can be rebuilt without stray entries past its count.
    static QList<Data_Exam> FunHead(const QList<Data_Exam> &list, int num);
};
