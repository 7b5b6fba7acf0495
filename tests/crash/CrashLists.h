#pragma once
// The lists the crash test's writer saves, one generation after another, and the test
// expects to find whole after every kill: generation g holds (g * 53) % 180 records whose
// codes name the generation, so a mixed or doubled list is seen at once, and whose subjects
// (two of five, by the generation) show a shelf that belongs to another generation.
#include "Data/Data_Exam.h"
#include "Var/Var_Main.h"

#include <QList>
#include <QString>

namespace CrashLists {

inline QList<Data_Exam> generation(int g)
{
    QList<Data_Exam> list;
    const int n = (g * 53) % 180;
    for (int i = 0; i < n; ++i) {
        Data_Exam e;
        e.VCode = QStringLiteral("G%1-%2").arg(g).arg(i);
        e.Id = g * 1000 + i;
        e.PictureAddress = QStringLiteral("CachePicture/") + e.VCode + QStringLiteral(".jpg");
        e.PictureWidth = 612.5;
        e.ProblemText = QString(160, QChar(0x4e00 + (g + i) % 200)); // files of a realistic size
        e.HiddenAnswer = QStringLiteral("1|0.1,0.2,0.3,0.4|");
        e.Subject = 1 + (g + i % 2) % 5;
        list.append(e);
    }
    return list;
}

// The generation a list was saved as, or -1 when it is no generation's list, whole and alone.
inline int generationOf(const QList<Data_Exam> &list)
{
    if (list.isEmpty())
        return 0; // an empty generation (0, and every multiple of 180)
    const QString code = list.first().VCode;
    const int g = code.mid(1, code.indexOf(QLatin1Char('-')) - 1).toInt();
    const QList<Data_Exam> expected = generation(g);
    if (expected.size() != list.size())
        return -1;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).VCode != expected.at(i).VCode || list.at(i).ProblemText != expected.at(i).ProblemText)
            return -1;
    return g;
}

inline void usePaths(const QString &folder)
{
    Var_Main::Local_AllListFile_Address = folder + QStringLiteral("AllListData");
    Var_Main::Local_UnUpFile_Address = folder + QStringLiteral("UnUpData.xml");
    Var_Main::Local_AnalysisListFile_Address = folder + QStringLiteral("AnalysisListData.xml");
    Var_Main::Local_UnUpAnalysisFile_Address = folder + QStringLiteral("UnUpAnalysisData.xml");
}

} // namespace CrashLists
