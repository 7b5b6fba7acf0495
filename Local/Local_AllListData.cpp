#include "Local/Local_AllListData.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Platform/Storage.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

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

// One writer of the list files at a time. A save is numbered when it is asked for, and one
// that finds a later save of the same list already written leaves the files alone, so an
// older list never comes back over a newer one.
QMutex g_writing;
QHash<QString, quint64> g_written; // under g_writing: the newest save written, per list
quint64 g_asked = 0;               // app thread
QList<QFuture<void>> g_pending;    // app thread: saves still running on the thread pool

// The bytes of the numbered files of the list, each built once per save.
QList<QByteArray> fileBytes(const QList<Data_Exam> &list, int count)
{
    QList<QByteArray> files;
    for (int from = 0; from < count; from += Local_AllListData::int_File_Size)
        files.append(Local_ListFile::FunBytes(list, from, std::min(from + Local_AllListData::int_File_Size, count),
                                              Local_AllListData::FunElements()));
    return files;
}

// The files a write of these bytes would change: those whose bytes differ, and the surplus
// ones it deletes.
int changes(const QString &prefix, const QList<QByteArray> &files)
{
    int n = 0;
    for (int i = 0; i < files.size(); ++i)
        n += Local_ListFile::FunUnchanged(allListFile(prefix, i), files.at(i)) ? 0 : 1;
    for (int i = static_cast<int>(files.size()); i < Local_AllListData::int_Max_Files && exists(allListFile(prefix, i));
         ++i)
        ++n;
    return n;
}

// Writes the numbered files (each only when its bytes change) and deletes the surplus ones.
void writeFiles(const QString &prefix, const QList<QByteArray> &files)
{
    for (int i = 0; i < files.size(); ++i)
        Local_ListFile::FunSave(allListFile(prefix, i), files.at(i));
    for (int n = static_cast<int>(files.size()); n < Local_AllListData::int_Max_Files && exists(allListFile(prefix, n));
         ++n) {
        Basic_Local::FunDeleteOwnFile(allListFile(prefix, n));
        Local_ListFile::FunForget(allListFile(prefix, n));
    }
}

// The whole list as one file, joined from the numbered files' bytes.
QByteArray joined(const QList<QByteArray> &files)
{
    constexpr qsizetype open = 6, close = 7; // <root> and </root> around each file's items
    qsizetype size = open + close;
    for (const QByteArray &f : files)
        size += f.size() - open - close;
    QByteArray out;
    out.reserve(size);
    out.append("<root>", open);
    for (const QByteArray &f : files)
        out.append(f.constData() + open, f.size() - open - close);
    out.append("</root>", close);
    return out;
}

// A save that a crash cut short: its journal holds the whole new list. Writes the numbered
// files from it and removes it; when that fails the list is still taken from the journal,
// which stays for the next start. An unreadable journal is kept aside and the files read
// as they are (they were not touched before the journal was whole).
bool finishFromJournal(const QString &prefix, QList<Data_Exam> &list)
{
    const QString journal = journalFile(prefix);
    if (!exists(journal))
        return false;
    try {
        list = Local_ListFile::FunParse(Basic_Local::FunGetXMLBytes(journal), Local_AllListData::FunElements());
    } catch (...) {
        Basic_Local::FunMoveAside(journal);
        return false;
    }
    try {
        writeFiles(prefix, fileBytes(list, static_cast<int>(list.size())));
        Basic_Local::FunDeleteOwnFile(journal);
    } catch (...) {
        // storage refused: the journal stays and is finished next time
    }
    return true;
}

// Writes the list's files from entries 0 to count - 1; the caller holds g_writing.
void write(const QString &prefix, const QList<Data_Exam> &list, int count)
{
    const QList<QByteArray> files = fileBytes(list, std::min<int>(count, static_cast<int>(list.size())));
    // One changed file is replaced atomically on its own; more go through the journal.
    const bool journal = changes(prefix, files) > 1;
    if (journal)
        Basic_Local::FunSaveXMLBytes(journalFile(prefix), joined(files));
    writeFiles(prefix, files);
    if (journal)
        Basic_Local::FunDeleteOwnFile(journalFile(prefix));
}
} // namespace

const Data_ExamXml::Set &Local_AllListData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAllList, kAllListOptional);
    return set;
}

QString Local_AllListData::FunFile(int n) { return allListFile(Var_Main::Local_AllListFile_Address, n); }

QString Local_AllListData::FunJournalFile() { return journalFile(Var_Main::Local_AllListFile_Address); }

bool Local_AllListData::FunExists()
{
    FunWaitSaves();
    return exists(FunFile(0)) || exists(FunJournalFile());
}

void Local_AllListData::FunWaitSaves()
{
    for (QFuture<void> &f : g_pending)
        f.waitForFinished();
    g_pending.clear();
}

void Local_AllListData::FunGet()
{
    FunWaitSaves();
    const QMutexLocker lock(&g_writing);
    QList<Data_Exam> fromJournal;
    if (finishFromJournal(Var_Main::Local_AllListFile_Address, fromJournal)) {
        Var_Main::All_Exam_Data = fromJournal;
        Var_Main::All_Exam_Num = static_cast<int>(fromJournal.size());
        return;
    }
    // Read every file first, so that a damaged one leaves the list as it was.
    QList<Data_Exam> read;
    QList<QByteArray> files;
    for (int n = 0; n < int_Max_Files && exists(FunFile(n)); ++n) {
        files.append(QByteArray());
        read.append(Local_ListFile::FunParseFile(FunFile(n), FunElements(), &files.last()));
    }
    for (int n = 0; n < files.size(); ++n)
        Local_ListFile::FunRemember(FunFile(n), files.at(n));
    Var_Main::All_Exam_Data = read;
    Var_Main::All_Exam_Num = static_cast<int>(read.size());
}

void Local_AllListData::FunSave()
{
    const quint64 number = ++g_asked;
    const QString prefix = Var_Main::Local_AllListFile_Address;
    const QMutexLocker lock(&g_writing);
    write(prefix, Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
    g_written.insert(prefix, number);
}

void Local_AllListData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    if (!QCoreApplication::instance()) {
        std::exception_ptr error;
        try {
            FunSave();
        } catch (...) {
            error = std::current_exception();
        }
        done(error);
        return;
    }
    g_pending.removeIf([](const QFuture<void> &f) { return f.isFinished(); });
    const quint64 number = ++g_asked;
    const QString prefix = Var_Main::Local_AllListFile_Address;
    const QFuture<std::exception_ptr> job =
        QtConcurrent::run([prefix, number, list = Var_Main::All_Exam_Data, count = Var_Main::All_Exam_Num] {
            try {
                const QMutexLocker lock(&g_writing);
                if (g_written.value(prefix) < number) {
                    write(prefix, list, count);
                    g_written.insert(prefix, number);
                }
                return std::exception_ptr();
            } catch (...) {
                return std::current_exception();
            }
        });
    g_pending.append(QFuture<void>(job));
    auto *watcher = new QFutureWatcher<std::exception_ptr>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<std::exception_ptr>::finished, watcher,
                     [watcher, done = std::move(done)] {
                         const std::exception_ptr error = watcher->result();
                         watcher->deleteLater();
                         done(error);
                     });
    watcher->setFuture(job);
}
