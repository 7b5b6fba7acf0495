#include "Local/Local_AllListData.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kAllList = {
    "id",     "width",    "path",      "imgdeal",    "course",        "bbid",        "dyid",        "dyname",  "verify",
    "reason", "knowlege", "exampleid", "answerdraw", "answerpicture", "answersound", "answervideo", "formula", "seenum",
    "donum",  "wrongnum", "dcrbtxt",   "analysis",   "dopass",        "haspractice", "dayrightnum"};
const QStringList kAllListOptional = {"haspractice", "dayrightnum"};

QString allListFile(int n) { return Local_AllListData::FunFile(n); }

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
int changes(const QList<QByteArray> &files)
{
    int n = 0;
    for (int i = 0; i < files.size(); ++i)
        n += Local_ListFile::FunUnchanged(allListFile(i), files.at(i)) ? 0 : 1;
    for (int i = static_cast<int>(files.size());
         i < Local_AllListData::int_Max_Files && Basic_Local::FunJuge(allListFile(i)); ++i)
        ++n;
    return n;
}

// Writes the numbered files (each only when its bytes change) and deletes the surplus ones.
void writeFiles(const QList<QByteArray> &files)
{
    for (int i = 0; i < files.size(); ++i)
        Local_ListFile::FunSave(allListFile(i), files.at(i));
    for (int n = static_cast<int>(files.size());
         n < Local_AllListData::int_Max_Files && Basic_Local::FunJuge(allListFile(n)); ++n) {
        Basic_Local::FunDeleteOwnFile(allListFile(n));
        Local_ListFile::FunForget(allListFile(n));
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
bool finishFromJournal(QList<Data_Exam> &list)
{
    const QString journal = Local_AllListData::FunJournalFile();
    if (!Basic_Local::FunJuge(journal))
        return false;
    try {
        list = Local_ListFile::FunParse(Basic_Local::FunGetXMLBytes(journal), Local_AllListData::FunElements());
    } catch (...) {
        Basic_Local::FunMoveAside(journal);
        return false;
    }
    try {
        writeFiles(fileBytes(list, static_cast<int>(list.size())));
        Basic_Local::FunDeleteOwnFile(journal);
    } catch (...) {
        // storage refused: the journal stays and is finished next time
    }
    return true;
}
} // namespace

const Data_ExamXml::Set &Local_AllListData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAllList, kAllListOptional);
    return set;
}

QString Local_AllListData::FunFile(int n)
{
    return Var_Main::Local_AllListFile_Address + QString::number(n) + QStringLiteral(".xml");
}

QString Local_AllListData::FunJournalFile()
{
    return Var_Main::Local_AllListFile_Address + QStringLiteral("Journal.xml");
}

bool Local_AllListData::FunExists()
{
    return Basic_Local::FunJuge(FunFile(0)) || Basic_Local::FunJuge(FunJournalFile());
}

void Local_AllListData::FunGet()
{
    QList<Data_Exam> fromJournal;
    if (finishFromJournal(fromJournal)) {
        Var_Main::All_Exam_Data = fromJournal;
        Var_Main::All_Exam_Num = static_cast<int>(fromJournal.size());
        return;
    }
    // Read every file first, so that a damaged one leaves the list as it was.
    QList<Data_Exam> read;
    QList<QByteArray> files;
    for (int n = 0; n < int_Max_Files && Basic_Local::FunJuge(allListFile(n)); ++n) {
        files.append(QByteArray());
        read.append(Local_ListFile::FunParseFile(allListFile(n), FunElements(), &files.last()));
    }
    for (int n = 0; n < files.size(); ++n)
        Local_ListFile::FunRemember(allListFile(n), files.at(n));
    Var_Main::All_Exam_Data = read;
    Var_Main::All_Exam_Num = static_cast<int>(read.size());
}

void Local_AllListData::FunSave()
{
    const QList<Data_Exam> &list = Var_Main::All_Exam_Data;
    const int count = std::min<int>(Var_Main::All_Exam_Num, static_cast<int>(list.size()));
    const QList<QByteArray> files = fileBytes(list, count);
    // One changed file is replaced atomically on its own; more go through the journal.
    const bool journal = changes(files) > 1;
    if (journal)
        Basic_Local::FunSaveXMLBytes(FunJournalFile(), joined(files));
    writeFiles(files);
    if (journal)
        Basic_Local::FunDeleteOwnFile(FunJournalFile());
}
