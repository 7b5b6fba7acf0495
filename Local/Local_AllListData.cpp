#include "Local/Local_AllListData.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_ShelfData.h"
#include "Platform/Storage.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentMap>
#include <numeric>

namespace {
const QStringList kAllList = {
    "id",     "width",    "path",      "imgdeal",    "course",        "bbid",        "dyid",        "dyname",  "verify",
    "reason", "knowlege", "exampleid", "answerdraw", "answerpicture", "answersound", "answervideo", "formula", "seenum",
    "donum",  "wrongnum", "dcrbtxt",   "analysis",   "dopass",        "haspractice", "dayrightnum"};
const QStringList kAllListOptional = {"haspractice", "dayrightnum"};

// A save runs on the app thread or on the thread pool, so everything below takes the list's
// folder as it was when the save was asked for, and reads no shared state but the files.
QString allListFile(const QString &prefix, int n) { return prefix + QString::number(n) + QStringLiteral(".xml"); }

QString journalFile(const QString &prefix) { return prefix + QStringLiteral("Journal.xml"); }

// Basic_Local::FunJuge without the picture write queue, which no list file is in.
bool exists(const QString &path)
{
    return Basic_Local::FunSafePath(path) && Platform::Files::isFile(Platform::Storage::inStorage(path));
}

int fileCount(int records)
{
    return (records + Local_AllListData::int_File_Size - 1) / Local_AllListData::int_File_Size;
}

// Runs f(n) for each file number, side by side on the thread pool for a long list (the files
// are independent), and returns the results in order.
template <class F>
auto perFile(const QList<int> &numbers, F f) -> QList<decltype(f(0))>
{
    if (numbers.size() < 4) {
        QList<decltype(f(0))> out;
        for (int n : numbers)
            out.append(f(n));
        return out;
    }
    return QtConcurrent::blockingMapped<QList<decltype(f(0))>>(numbers, f);
}

QList<int> upTo(int n)
{
    QList<int> numbers(n);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// The fingerprint of the records of numbered file n.
size_t fileFingerprint(const QList<Data_Exam> &list, int count, int n)
{
    const int from = n * Local_AllListData::int_File_Size;
    return Local_ListFile::FunFingerprint(list, from, std::min(from + Local_AllListData::int_File_Size, count),
                                          Local_AllListData::FunElements());
}

// Writes numbered file n when it does not hold its records already.
void saveFile(const QString &prefix, const QList<Data_Exam> &list, int count, int n)
{
    const int from = n * Local_AllListData::int_File_Size;
    Local_ListFile::FunSaveRecords(allListFile(prefix, n), list, from,
                                   std::min(from + Local_AllListData::int_File_Size, count),
                                   Local_AllListData::FunElements());
}

// Deletes the numbered files from n on.
void dropFilesFrom(const QString &prefix, int n)
{
    for (; n < Local_AllListData::int_Max_Files && exists(allListFile(prefix, n)); ++n) {
        Basic_Local::FunDeleteOwnFile(allListFile(prefix, n));
        Local_ListFile::FunForget(allListFile(prefix, n));
    }
}

QString temporaryFile(const QString &prefix, int n) { return allListFile(prefix, n) + QStringLiteral(".new"); }

// The journal of a save under way: how many numbered files the new list has, and the files
// whose temporaries replace them. Numbers only, so no path is ever read from a file.
QByteArray journalBytes(int files, const QList<int> &replaced)
{
    QByteArray out("<journal><files>");
    out += QByteArray::number(files);
    out += "</files>";
    for (int n : replaced) {
        out += "<file>";
        out += QByteArray::number(n);
        out += "</file>";
    }
    out += "</journal>";
    return out;
}

struct Journal {
    bool wholeList = false; // the earlier form: the whole new list in the list file format
    QList<Data_Exam> list;
    int files = 0;
    QList<int> replaced;
};

// Raises Basic_Error for a journal that is no journal of either form.
Journal readJournal(const QByteArray &bytes)
{
    Journal j;
    QXmlStreamReader r(bytes);
    r.setNamespaceProcessing(false);
    if (!r.readNextStartElement())
        throw Basic_Error(QStringLiteral("empty journal"));
    if (r.name() == QLatin1String("root")) {
        j.wholeList = true;
        j.list = Local_ListFile::FunParse(bytes, Local_AllListData::FunElements());
        return j;
    }
    if (r.name() != QLatin1String("journal"))
        throw Basic_Error(QStringLiteral("no journal"));
    bool counted = false;
    while (r.readNextStartElement()) {
        const bool files = r.name() == QLatin1String("files");
        if (!files && r.name() != QLatin1String("file")) {
            r.skipCurrentElement();
            continue;
        }
        bool ok = false;
        const int n = r.readElementText().trimmed().toInt(&ok);
        if (!ok || n < 0 || n > Local_AllListData::int_Max_Files || (!files && n == Local_AllListData::int_Max_Files) ||
            j.replaced.size() >= Local_AllListData::int_Max_Files)
            throw Basic_Error(QStringLiteral("journal entry out of range"));
        if (files) {
            j.files = n;
            counted = true;
        } else if (!j.replaced.contains(n)) {
            j.replaced.append(n);
        }
    }
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError() || !counted)
        throw Basic_Error(QStringLiteral("journal not whole"));
    return j;
}

// The temporaries of the list at prefix on the disk, by their paths in storage.
QStringList temporaries(const QString &prefix)
{
    const QFileInfo at(Platform::Storage::inStorage(prefix));
    const QString base = at.fileName();
    const QRegularExpression own(QStringLiteral("^") + QRegularExpression::escape(base) +
                                 QStringLiteral("[0-9]+\\.xml\\.new$"));
    const QString folder = QFileInfo(prefix).path();
    QStringList found;
    for (const QString &name :
         QDir(at.absolutePath()).entryList({base + QStringLiteral("*.xml.new")}, QDir::Files | QDir::Hidden))
        if (own.match(name).hasMatch())
            found.append(folder == QLatin1String(".") ? name : folder + QLatin1Char('/') + name);
    return found;
}

// The temporaries a save left that no journal names: it stopped before its journal was
// whole, so the numbered files hold the old list.
void dropTemporaries(const QString &prefix)
{
    for (const QString &path : temporaries(prefix))
        Basic_Local::FunDeleteOwnFile(path);
}

// Puts the journal's temporaries in place and removes the numbered files beyond the new
// list, then the journal. Each step may be repeated, so a crash in here is finished the same
// way next time.
void replaceFiles(const QString &prefix, const Journal &j)
{
    // Side by side: a rename over a file has the system free the old one, which takes longer
    // than the rename itself.
    const QStringList failed = perFile(j.replaced, [&prefix](int n) {
        if (!exists(temporaryFile(prefix, n)))
            return QString(); // renamed before
        Local_ListFile::FunForget(allListFile(prefix, n));
        try {
            Basic_Local::FunRenameOwnFile(temporaryFile(prefix, n), allListFile(prefix, n));
            return QString();
        } catch (const Basic_Error &e) {
            return QString::fromUtf8(e.what());
        }
    });
    for (const QString &error : failed)
        if (!error.isEmpty())
            throw Basic_Error(error);
    for (int n = j.files; n < Local_AllListData::int_Max_Files && exists(allListFile(prefix, n)); ++n) {
        Local_ListFile::FunForget(allListFile(prefix, n));
        Basic_Local::FunDeleteOwnFile(allListFile(prefix, n));
    }
    Basic_Local::FunSyncFolderOf(journalFile(prefix));
    Basic_Local::FunDeleteOwnFile(journalFile(prefix));
}

// A save that a crash cut short. A journal of the earlier form holds the whole new list: the
// numbered files are written from it. One of today's form names the temporaries that hold
// the new list's changed files: they are put in place. Either way the list comes from the
// journal's save; when finishing fails the journal stays for the next time. An unreadable
// journal is kept aside and the files read as they stand (they were not touched before the
// journal was whole). Raises Basic_Error when a file the journal's list needs is damaged.
bool finishFromJournal(const QString &prefix, QList<Data_Exam> &list)
{
    const QString journal = journalFile(prefix);
    if (!exists(journal)) {
        dropTemporaries(prefix);
        return false;
    }
    Journal j;
    try {
        j = readJournal(Basic_Local::FunGetXMLBytes(journal));
    } catch (...) {
        Basic_Local::FunMoveAside(journal);
        dropTemporaries(prefix);
        return false;
    }
    if (j.wholeList) {
        list = j.list;
        try {
            const int count = static_cast<int>(list.size());
            for (int n = 0; n < fileCount(count); ++n)
                saveFile(prefix, list, count, n);
            dropFilesFrom(prefix, fileCount(count));
            Basic_Local::FunDeleteOwnFile(journal);
        } catch (...) {
            // storage refused: the journal stays and is finished next time
        }
        return true;
    }
    // The new list: a replaced file from its temporary while that is still there.
    QList<Data_Exam> read;
    QList<Local_ListFile::Content> contents;
    try {
        for (int n = 0; n < j.files; ++n) {
            const QString temporary = temporaryFile(prefix, n);
            const bool pending = j.replaced.contains(n) && exists(temporary);
            const QByteArray bytes = Basic_Local::FunGetXMLBytes(pending ? temporary : allListFile(prefix, n));
            const QList<Data_Exam> records = Local_ListFile::FunParse(bytes, Local_AllListData::FunElements());
            contents.append(Local_ListFile::FunContent(
                bytes, Local_ListFile::FunFingerprint(records, 0, static_cast<int>(records.size()),
                                                      Local_AllListData::FunElements())));
            read.append(records);
        }
    } catch (...) {
        // The journal's list cannot be had whole: its save is given up, so the caller keeps
        // the damaged files aside without a journal that would name them again.
        Basic_Local::FunMoveAside(journal);
        throw;
    }
    list = read;
    try {
        replaceFiles(prefix, j);
        for (int n = 0; n < contents.size(); ++n)
            Local_ListFile::FunRemember(allListFile(prefix, n), contents.at(n));
    } catch (...) {
        // storage refused: the journal stays and is finished next time
    }
    return true;
}

void writeFiles(const QString &prefix, const QList<Data_Exam> &list, int count);

// Writes the list's files from entries 0 to count - 1, as the one writer of the list files,
// and then the shelf's counts beside them.
void write(const QString &prefix, const QList<Data_Exam> &list, int count)
{
    writeFiles(prefix, list, count);
    Local_ShelfData::FunNote(Local_ShelfData::WrongBook, prefix, list, count);
}

void writeFiles(const QString &prefix, const QList<Data_Exam> &list, int count)
{
    // A save that a crash or a refusal cut short is finished first: its temporaries are
    // about to be written again.
    if (exists(journalFile(prefix))) {
        QList<Data_Exam> unused;
        finishFromJournal(prefix, unused);
        if (exists(journalFile(prefix)))
            throw Basic_Error(QStringLiteral("an earlier save cannot be finished"));
    }
    count = std::clamp(count, 0, static_cast<int>(list.size()));
    const int files = fileCount(count);
    // Only a file whose records changed has its text built: the others are known by the
    // fingerprint of their records.
    const QList<size_t> fingerprints = perFile(upTo(files), [&](int n) { return fileFingerprint(list, count, n); });
    QList<int> changed;
    for (int n = 0; n < files; ++n)
        if (!Local_ListFile::FunHolds(allListFile(prefix, n), fingerprints.at(n)))
            changed.append(n);
    int surplus = 0;
    for (int n = files; n < Local_AllListData::int_Max_Files && exists(allListFile(prefix, n)); ++n)
        ++surplus;
    // One change is atomic on its own; more go through temporaries and a journal naming them.
    if (changed.size() + surplus <= 1) {
        for (int n : changed)
            saveFile(prefix, list, count, n);
        dropFilesFrom(prefix, files);
        return;
    }
    // Each temporary is built and written by one worker, side by side, so the disk takes their
    // flushes together and no more than one file's text a worker is held at once.
    struct Written {
        Local_ListFile::Content content;
        QString error;
    };
    const QList<Written> written = perFile(changed, [&](int n) {
        Written w;
        try {
            const int from = n * Local_AllListData::int_File_Size;
            const QByteArray bytes = Local_ListFile::FunBytes(
                list, from, std::min(from + Local_AllListData::int_File_Size, count), Local_AllListData::FunElements());
            Basic_Local::FunSaveTemporary(temporaryFile(prefix, n), bytes);
            w.content = Local_ListFile::FunContent(bytes, fingerprints.at(n));
        } catch (const Basic_Error &e) {
            w.error = QString::fromUtf8(e.what());
        } catch (...) {
            w.error = QStringLiteral("cannot write ") + temporaryFile(prefix, n);
        }
        return w;
    });
    for (const Written &w : written)
        if (!w.error.isEmpty())
            throw Basic_Error(w.error);
    Basic_Local::FunSaveXMLBytes(journalFile(prefix), journalBytes(files, changed));
    Journal j;
    j.files = files;
    j.replaced = changed;
    replaceFiles(prefix, j);
    for (int i = 0; i < changed.size(); ++i)
        Local_ListFile::FunRemember(allListFile(prefix, changed.at(i)), written.at(i).content);
}
} // namespace

const Data_ExamXml::Set &Local_AllListData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAllList, kAllListOptional);
    return set;
}

QString Local_AllListData::FunFile(int n) { return allListFile(Var_Main::Local_AllListFile_Address, n); }

QString Local_AllListData::FunJournalFile() { return journalFile(Var_Main::Local_AllListFile_Address); }

QString Local_AllListData::FunFileOf(const QString &prefix, int n) { return allListFile(prefix, n); }

QString Local_AllListData::FunJournalOf(const QString &prefix) { return journalFile(prefix); }

bool Local_AllListData::FunCutShort(const QString &prefix)
{
    return exists(journalFile(prefix)) || !temporaries(prefix).isEmpty();
}

bool Local_AllListData::FunExists()
{
    FunWaitSaves();
    return exists(FunFile(0)) || exists(FunJournalFile());
}

void Local_AllListData::FunWaitSaves() { Local_ListFile::FunWaitSaves(); }

void Local_AllListData::FunGet()
{
    FunWaitSaves();
    QList<Data_Exam> fromJournal;
    if (finishFromJournal(Var_Main::Local_AllListFile_Address, fromJournal)) {
        Var_Main::All_Exam_Data = fromJournal;
        Var_Main::All_Exam_Num = static_cast<int>(fromJournal.size());
        return;
    }
    // Read every file first, so that a damaged one leaves the list as it was.
    QList<Data_Exam> read;
    QList<Local_ListFile::Content> files;
    for (int n = 0; n < int_Max_Files && exists(FunFile(n)); ++n) {
        files.append(Local_ListFile::Content());
        read.append(Local_ListFile::FunParseFile(FunFile(n), FunElements(), &files.last()));
    }
    for (int n = 0; n < files.size(); ++n)
        Local_ListFile::FunRemember(FunFile(n), files.at(n));
    Var_Main::All_Exam_Data = read;
    Var_Main::All_Exam_Num = static_cast<int>(read.size());
}

void Local_AllListData::FunSave()
{
    const QString prefix = Var_Main::Local_AllListFile_Address;
    Local_ListFile::FunSaveNow([&] { write(prefix, Var_Main::All_Exam_Data, Var_Main::All_Exam_Num); });
}

void Local_AllListData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    Local_ListFile::FunSaveLater([prefix = Var_Main::Local_AllListFile_Address, list = Var_Main::All_Exam_Data,
                                  count = Var_Main::All_Exam_Num] { write(prefix, list, count); },
                                 std::move(done));
}
