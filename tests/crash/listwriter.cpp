// The crash test's child: opens the lists of a storage folder as a session start does
// (finishing a save that a kill cut short), says "ready", then saves generation after
// generation of the wrong-book list (and with it the shelf's counts) and the problem upload
// queue until it is killed.
//   cuotiben-listwriter STORAGE
#include "CrashLists.h"

#include "Local/Local_AllListData.h"
#include "Local/Local_ShelfData.h"
#include "Local/Local_UnUpData.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Platform::Storage::setRoots(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[1]));
    CrashLists::usePaths(QStringLiteral("Cache/57/Grade5/"));
    int g = 1;
    if (Local_AllListData::FunExists()) {
        Local_AllListData::FunGet();
        g = CrashLists::generationOf(Var_Main::All_Exam_Data) + 1;
    }
    // As the session start does: the shelf's counts noted for the lists as read (this writer
    // has no unanalysed list), so every save writes them too.
    Local_ShelfData::FunNoteLater(Var_Main::Local_AllListFile_Address, Var_Main::All_Exam_Data, Var_Main::All_Exam_Num,
                                  Var_Main::Local_AnalysisListFile_Address, {}, 0);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;; ++g) {
        Var_Main::All_Exam_Data = CrashLists::generation(g);
        Var_Main::All_Exam_Num = static_cast<int>(Var_Main::All_Exam_Data.size());
        Local_AllListData::FunSave();
        Var_Main::UnUp_Exam_Data = CrashLists::generation(g).mid(0, 20);
        Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
        Local_UnUpData::FunSave();
    }
}
