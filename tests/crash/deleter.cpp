// The crash test's deleting child: opens the lists of a storage folder as a session start
// does, then deletes problems on the device as the book does, taken as dead after the given
// number of file changes (writes, renames, removals): nothing after them reaches the disk.
//   cuotiben-deleter STORAGE STEPS filed|unfiled CODE...
#include "CrashLists.h"

#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_DeleteExam.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    Platform::Storage::setRoots(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[1]));
    CrashLists::usePaths(QStringLiteral("Cache/57/Grade5/"));
    Local_AllListData::FunGet();
    Local_AnalysisListData::FunGet();
    Local_UnUpData::FunGet();
    Local_UnUpAnalysisData::FunGet();
    QStringList codes;
    for (int i = 4; i < argc; ++i)
        codes << QString::fromLocal8Bit(argv[i]);
    Platform::Files::simulateCrashAfterSteps(QString::fromLocal8Bit(argv[2]).toInt());
    Net_DeleteExam::FunDeleteOnDevice(qstrcmp(argv[3], "filed") == 0, codes);
    std::fputs("done\n", stdout);
    std::fflush(stdout);
    return 0;
}
