#pragma once
// ShelfData.xml beside the problem lists: how many problems of each subject the unanalysed
// list and the wrong-book list hold, so that the main screen shows its books before the lists
// themselves are read. The list writer rewrites it after every save of either list, with the
// size, time of change and inode of every list file it describes; the session start believes
// it only while every one of those files is as it says. A list changed since (by a save that
// did not get as far as this file, a file kept aside, anyone else), a save cut short, a
// missing or damaged file: it says nothing, and the shelf waits for the lists.
#include "Data/Data_Exam.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class Local_ShelfData {
public:
    enum List { WrongBook, Unanalysed };

    // The file beside the lists of the wrong-book list whose files start with allListPrefix.
    static QString FunFile(const QString &allListPrefix);
    // The subjects with a problem in either list, when the file still describes the lists on
    // the disk. Only looks at the disk.
    static std::optional<QSet<int>> FunSubjects(const QString &allListPrefix, const QString &analysisPath);

    // The list's entries 0 to count - 1 are what its files hold now (it was just written, or
    // read whole): noted, and the file rewritten once both lists of the folder are known. For
    // the wrong-book list path is its prefix, for the unanalysed list its file. Run by the
    // writer of the list files (or where no save can run meanwhile); a file that cannot be
    // written is left to be judged out of date.
    static void FunNote(List list, const QString &path, const QList<Data_Exam> &records, int count);
    // Both lists as the session start took them in, noted by the list writer after the saves
    // asked before.
    static void FunNoteLater(const QString &allListPrefix, const QList<Data_Exam> &all, int allCount,
                             const QString &analysisPath, const QList<Data_Exam> &analysis, int analysisCount);
};
