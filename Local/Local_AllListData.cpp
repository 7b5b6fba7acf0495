#include "Local/Local_AllListData.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Platform/Storage.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentMap>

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

// The bytes of the numbered files of the list, each built once per save.
// The files are independent, so a long list builds them side by side on the thread pool.
QList<QByteArray> fileBytes(const QList<Data_Exam> &list, int count)
{
    QList<int> starts;
    for (int from = 0; from < count; from += Local_AllListData::int_File_Size)
        starts.append(from);
    const auto build = [&list, count](int from) {
        return Local_ListFile::FunBytes(list, from, std::min(from + Local_AllListData::int_File_Size, count),
                                        Local_AllListData::FunElements());
    };
    if (starts.size() < 4) {
        QList<QByteArray> files;
        for (int from : starts)
            files.append(build(from));
        return files;
    }
    return QtConcurrent::blockingMapped<QList<QByteArray>>(starts, build);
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
    for (int n : j.replaced) {
        if (!exists(temporaryFile(prefix, n)))
            continue; // renamed before
        Local_ListFile::FunForget(allListFile(prefix, n));
        Basic_Local::FunRenameOwnFile(temporaryFile(prefix, n), allListFile(prefix, n));
    }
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
            writeFiles(prefix, fileBytes(list, static_cast<int>(list.size())));
            Basic_Local::FunDeleteOwnFile(journal);
        } catch (...) {
            // storage refused: the journal stays and is finished next time
        }
        return true;
    }
    // The new list: a replaced file from its temporary while that is still there.
    QList<Data_Exam> read;
    QList<QByteArray> bytes;
    try {
        for (int n = 0; n < j.files; ++n) {
            const QString temporary = temporaryFile(prefix, n);
            const bool pending = j.replaced.contains(n) && exists(temporary);
            bytes.append(Basic_Local::FunGetXMLBytes(pending ? temporary : allListFile(prefix, n)));
            read.append(Local_ListFile::FunParse(bytes.last(), Local_AllListData::FunElements()));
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
        for (int n = 0; n < bytes.size(); ++n)
            Local_ListFile::FunRemember(allListFile(prefix, n), bytes.at(n));
    } catch (...) {
        // storage refused: the journal stays and is finished next time
    }
    return true;
}

// Writes the list's files from entries 0 to count - 1, as the one writer of the list files.
void write(const QString &prefix, const QList<Data_Exam> &list, int count)
{
    // A save that a crash or a refusal cut short is finished first: its temporaries are
    // about to be written again.
    if (exists(journalFile(prefix))) {
        QList<Data_Exam> unused;
        finishFromJournal(prefix, unused);
        if (exists(journalFile(prefix)))
            throw Basic_Error(QStringLiteral("an earlier save cannot be finished"));
    }
    const QList<QByteArray> files = fileBytes(list, std::min<int>(count, static_cast<int>(list.size())));
    QList<int> changed;
    for (int i = 0; i < files.size(); ++i)
        if (!Local_ListFile::FunUnchanged(allListFile(prefix, i), files.at(i)))
            changed.append(i);
    int surplus = 0;
    for (int n = static_cast<int>(files.size()); n < Local_AllListData::int_Max_Files && exists(allListFile(prefix, n));
         ++n)
        ++surplus;
    // One change is atomic on its own; more go through temporaries and a journal naming them.
    if (changed.size() + surplus <= 1) {
        writeFiles(prefix, files);
        return;
    }
    // The temporaries are independent as well: written side by side, so the disk takes their
    // flushes together.
    const QStringList failed = QtConcurrent::blockingMapped<QStringList>(changed, [&](int n) {
        try {
            Basic_Local::FunSaveTemporary(temporaryFile(prefix, n), files.at(n));
            return QString();
        } catch (const Basic_Error &e) {
            return QString::fromUtf8(e.what());
        } catch (...) {
            return QStringLiteral("cannot write ") + temporaryFile(prefix, n);
        }
    });
    for (const QString &error : failed)
        if (!error.isEmpty())
            throw Basic_Error(error);
    Basic_Local::FunSaveXMLBytes(journalFile(prefix), journalBytes(static_cast<int>(files.size()), changed));
    Journal j;
    j.files = static_cast<int>(files.size());
    j.replaced = changed;
    replaceFiles(prefix, j);
    for (int n : changed)
        Local_ListFile::FunRemember(allListFile(prefix, n), files.at(n));
}
} // namespace

const Data_ExamXml::Set &Local_AllListData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAllList, kAllListOptional);
    return set;
}

QString Local_AllListData::FunFile(int n) { return allListFile(Var_Main::Local_AllListFile_Address, n); }

QString Local_AllListData::FunJournalFile() { return journalFile(Var_Main::Local_AllListFile_Address); }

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
    const QString prefix = Var_Main::Local_AllListFile_Address;
    Local_ListFile::FunSaveNow([&] { write(prefix, Var_Main::All_Exam_Data, Var_Main::All_Exam_Num); });
}

void Local_AllListData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    Local_ListFile::FunSaveLater([prefix = Var_Main::Local_AllListFile_Address, list = Var_Main::All_Exam_Data,
                                  count = Var_Main::All_Exam_Num] { write(prefix, list, count); },
                                 std::move(done));
}
