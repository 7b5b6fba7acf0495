#pragma once
// What the four problem list files share: the file bytes of a run of records, built as
// UTF-8 in one buffer; the reader that parses a whole file in one stream pass before it
// replaces a list; and the save that leaves a file alone when its bytes would not change.
#include "Data/Data_Exam.h"
#include "Data/Data_ExamXml.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class Local_ListFile {
public:
    // <root><item>..</item>..</root> for the records from index from up to (not with) to.
    static QByteArray FunBytes(const QList<Data_Exam> &list, int from, int to, const Data_ExamXml::Set &set);
    // The records of a file's bytes; raises Basic_Error when they are not well-formed XML.
    // A file of zero length (or only blanks) holds no record. Touches no shared state, so it
    // may run off the app thread.
    static QList<Data_Exam> FunParse(const QByteArray &bytes, const Data_ExamXml::Set &set);
    // Parses first and only then replaces the list, so an unreadable file changes nothing.
    static void FunRead(const QString &path, const Data_ExamXml::Set &set, QList<Data_Exam> &list, int &count);
    // Writes the bytes unless the file holds exactly them already (as this run last read or
    // wrote it, and untouched since). Returns whether it wrote.
    static bool FunSave(const QString &path, const QByteArray &bytes);
    // Whether FunSave would leave the file alone.
    static bool FunUnchanged(const QString &path, const QByteArray &bytes);

    // A hash of the records from up to (not with) to as the set stores them: records that
    // hash alike make the same file.
    static size_t FunFingerprint(const QList<Data_Exam> &list, int from, int to, const Data_ExamXml::Set &set);
    // Whether the file holds records of this fingerprint (as this run last read or wrote it,
    // and untouched since): a save leaves it alone without building its text.
    static bool FunHolds(const QString &path, size_t fingerprint);
    // The save of a list's file: its text is built and written only when the file does not
    // hold these records already. Returns whether it wrote.
    static bool FunSaveRecords(const QString &path, const QList<Data_Exam> &list, int from, int to,
                               const Data_ExamXml::Set &set);

    // What a file holds: its bytes' size and hash, and the fingerprint of its records where
    // known.
    struct Content {
        qsizetype size = -1;
        size_t hash = 0;
        std::optional<size_t> records;
    };
    static Content FunContent(const QByteArray &bytes, std::optional<size_t> records = {});
    // Notes what a file holds now (after a read or a write made elsewhere).
    static void FunRemember(const QString &path, const Content &content);
    static void FunRemember(const QString &path, const QByteArray &bytes) { FunRemember(path, FunContent(bytes)); }
    static void FunForget(const QString &path);

    // The one writer of the list files. A save asked with FunSaveLater runs on the thread
    // pool, one save at a time, after every save asked before it, of any list, so the files
    // are written in the order the saves were asked and an older list never comes back over
    // a newer one. write takes by value all it needs (the list as it stands when asked);
    // done, when given, runs on the app thread afterwards with the error the save raised, if
    // any. Without an app (a tool), the save is made at once.
    static void FunSaveLater(std::function<void()> write, std::function<void(std::exception_ptr)> done = {});
    // A save made at once on this thread, after the saves asked before it.
    static void FunSaveNow(const std::function<void()> &write);
    // Waits for the saves asked so far (a read of a list file waits for them itself).
    static void FunWaitSaves();

    // Reads and parses the given files side by side on the thread pool; the next read of each
    // path takes its result instead of going to the disk. The first form waits for them.
    static void FunPreload(const QList<QPair<QString, const Data_ExamXml::Set *>> &files);
    // The second returns at once: the lister (which may only look at the disk) runs on the
    // pool and names the files, of which the first int_Joined are one list in several files;
    // done runs on the app thread once every result is in, unless a later preload or a drop
    // came first: then its results are thrown away and done never runs.
    struct Preload {
        QList<QPair<QString, const Data_ExamXml::Set *>> files;
        qsizetype int_Joined = 0;
    };
    static void FunPreload(std::function<Preload()> lister, std::function<void()> done);
    // The list of the joined files, put together on the pool when every one of them was read
    // and parsed whole: takes it, notes each file's bytes as read, and returns true. False,
    // taking nothing, when there is none (then each file is read on its own, as it is).
    static bool FunTakeJoined(QList<Data_Exam> &list);
    static void FunDropPreloaded();
    // One file's records (preloaded or read now), and what the file holds.
    static QList<Data_Exam> FunParseFile(const QString &path, const Data_ExamXml::Set &set, Content *content);
};
