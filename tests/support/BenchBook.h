#pragma once
// A pupil's book as the benchmarks and the tests of big books use it: records of the sizes a
// filed problem with an answer and an explanation has (texts, answer lists, paths), the same
// records as the server sends them, and a whole user folder on disk for pupil 57 in the third
// grade, first term.
#include "Data/Data_Exam.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QList>
#include <QString>

class BenchBook {
public:
    static constexpr int kUser = 57;
    static QString folder(); // "Cache/57/Grade5/"

    // Record i of a book; subjects cycle through 1, 2 and 3.
    static Data_Exam record(int i);
    static QList<Data_Exam> records(int count, int first = 0);
    // The record as one <item> of the wrong-book list reply (its 25 wire elements).
    static QString wireItem(const Data_Exam &exam);
    // A whole reply page of the wrong-book list, unscrambled.
    static QString listReply(const QList<Data_Exam> &items);

    // Writes a stored sign-in, a catalogue with three subjects and a wrong-book list of
    // count records into the current storage folder, as the app itself writes them, and
    // points Var_Main's file paths at that folder.
    static void writeBook(int count);
    // Total bytes of the wrong-book list files in the current storage folder.
    static qint64 listBytes();
    // Absolute paths of the wrong-book list files, file 0 first.
    static QStringList listFiles();
    // Which list files a save rewrote: an atomic replace always gives the file a new inode.
    using Snapshot = QHash<QString, quint64>;
    static Snapshot snapshot();
    static int filesWritten(const Snapshot &before);
};
