#pragma once
// A pupil's book as the benchmarks and the tests of big books use it: records of the sizes a
// filed problem with an answer and an explanation has (texts, answer lists, paths), filed in
// the units the stand-in's catalogue holds, the same records as the server sends them, a whole
// user folder on disk for pupil 57 in the third grade, first term, and a photo of its own on
// the device for every problem.
#include "Data/Data_Exam.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QList>
#include <QString>
#include <functional>

class BenchBook {
public:
    static constexpr int kUser = 57;
    static QString folder(); // "Cache/57/Grade5/"

    // The stand-in's catalogue (tools/script/accounts.xml): 语文 in edition 12 with units 101
    // and 102, 数学 in edition 12 with units 301 and 302.
    static constexpr int kChinese = 1, kMaths = 2, kEdition = 12;
    static constexpr int kFirstUnit = 101, kSecondUnit = 102;
    // Record i of a book: half of them 语文 in unit 101 (so a book of 5,000 shows 2,500 cards
    // in that group), a quarter 语文 in unit 102, a quarter 数学; one in eight of unit 101
    // carries a server text, every other one only its photo.
    static Data_Exam record(int i);
    static QList<Data_Exam> records(int count, int first = 0);
    // The record as one <item> of the wrong-book list reply (its 25 wire elements).
    static QString wireItem(const Data_Exam &exam);
    // A whole reply page of the wrong-book list, unscrambled.
    static QString listReply(const QList<Data_Exam> &items);

    // Writes a stored sign-in, a catalogue with three subjects and the stand-in's books and
    // a wrong-book list of count records into the current storage folder, as the app itself
    // writes them, and points Var_Main's file paths at that folder.
    static void writeBook(int count);
    // Puts a photo on the device under the picture path of each of the first count records:
    // crops of exercise pages, of different sizes and proportions (so the cards differ in
    // height), with print, handwriting and camera noise. kPhotos different ones, each
    // record's path a hard link to one of them in turn, so a big book costs no disk.
    // `stored` gives the storage path of a record's picture path when it is not the path
    // itself (another pupil's pictures are kept in an area of their own).
    static constexpr int kPhotos = 48;
    static void writePictures(int count, const std::function<QString(const QString &)> &stored = {});
    // Photo k (0 to kPhotos - 1) as its JPEG bytes, and the file each path links to.
    static QByteArray photo(int k);
    static QString photoFile(int k);
    // Total bytes of the wrong-book list files in the current storage folder.
    static qint64 listBytes();
    // Absolute paths of the wrong-book list files, file 0 first.
    static QStringList listFiles();
    // Which list files a save rewrote: an atomic replace always gives the file a new inode.
    using Snapshot = QHash<QString, quint64>;
    static Snapshot snapshot();
    static int filesWritten(const Snapshot &before);
};
