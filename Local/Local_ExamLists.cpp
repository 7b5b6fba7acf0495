/*
 * Loads and saves four lists of Data_Exam records, each with its own count in Var_Main. Three of
 * them live in one file each and go through readList and listText, which differ between lists only
 * in the path and the element names passed in. The fourth is cut into numbered files of
 * int_File_Size records, which FunGet joins again in number order. Loading replaces a list only
 * after all its input has been read.
 */
#include "Local/Local_ExamLists.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_ExamXml.h"
#include "Var/Var_Main.h"

namespace {
// Each of these name lists serves both the load and the save of its file, so a name added or
// removed here changes both directions at once.
const QStringList kUnUp = {"imgdeal", "course", "bbid", "dyid", "dyname", "width", "path", "dcrbtxt", "verify"};
const QStringList kAnalysisList = {"id",      "width",  "path",   "imgdeal",  "course",
                                   "bbid",    "dyid",   "dyname", "verify",   "dcrbtxt",
                                   "seenum",  "donum",  "wrongnum", "haspractice", "dayrightnum"};
// These five names also stand in kAnalysisList, so they are still passed to the writer; this list
// is used for reading alone.
const QStringList kAnalysisListOptional = {"seenum", "donum", "wrongnum", "haspractice", "dayrightnum"};
const QStringList kUnUpAnalysis = {"id",         "width",      "path",         "imgdeal",     "course",
                                   "bbid",       "dyid",       "dyname",       "verify",      "reason",
                                   "knowlege",   "exampleid",  "answerdraw",   "answerpicture", "answersound",
                                   "answervideo", "formula",   "dcrbtxt",      "analysis"};
const QStringList kAllList = {"id",        "width",       "path",          "imgdeal",     "course",
                              "bbid",      "dyid",        "dyname",        "verify",      "reason",
                              "knowlege",  "exampleid",   "answerdraw",    "answerpicture", "answersound",
                              "answervideo", "formula",   "seenum",        "donum",       "wrongnum",
                              "dcrbtxt",   "analysis",    "dopass",        "haspractice", "dayrightnum"};
const QStringList kAllListOptional = {"haspractice", "dayrightnum"};

// Writes the entries from from up to but not including to, stopping early at the end of the list:
// 50 and 100 give entries 50 to 99. An empty range still gives a root element, so the result can
// be read back as an empty list.
QString listText(const QList<Data_Exam> &list, int from, int to, const QStringList &elements)
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("root"));
    for (int i = from; i < to && i < list.size(); ++i) {
        x.Begin(QStringLiteral("item"));
        Data_ExamXml::FunWriteLocal(x, list.at(i), elements);
        x.End(QStringLiteral("item"));
    }
    x.End(QStringLiteral("root"));
    return x.FunText();
}

// Parses first and only then replaces the list, so an unreadable file changes nothing.
void readList(const QString &path, const QStringList &elements, const QStringList &optional, QList<Data_Exam> &list,
              int &count)
{
    const QDomElement root = Basic_Local::FunGetXML(path);
    QList<Data_Exam> read;
    for (const QDomElement &item : Basic_Xml::FunChildren(root, QStringLiteral("item")))
        read.append(Data_ExamXml::FunReadLocal(item, elements, optional));
    list = read;
    count = static_cast<int>(list.size());
}

// The stored address is only the start of the path; the number and the suffix are added here,
// counting from 0.
QString allListFile(int n) { return Var_Main::Local_AllListFile_Address + QString::number(n) + QStringLiteral(".xml"); }
} // namespace

void Local_UnUpData::FunGet()
{
    readList(Var_Main::Local_UnUpFile_Address, kUnUp, {}, Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num);
}

void Local_UnUpData::FunSave()
{
    Basic_Local::FunSaveXML(Var_Main::Local_UnUpFile_Address,
                            listText(Var_Main::UnUp_Exam_Data, 0, Var_Main::UnUp_Exam_Num, kUnUp));
}

void Local_AnalysisListData::FunGet()
{
    readList(Var_Main::Local_AnalysisListFile_Address, kAnalysisList, kAnalysisListOptional,
             Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
}

void Local_AnalysisListData::FunSave()
{
    Basic_Local::FunSaveXML(Var_Main::Local_AnalysisListFile_Address,
                            listText(Var_Main::AnalysisList_Exam_Data, 0, Var_Main::AnalysisList_Exam_Num, kAnalysisList));
}

void Local_UnUpAnalysisData::FunGet()
{
    readList(Var_Main::Local_UnUpAnalysisFile_Address, kUnUpAnalysis, {}, Var_Main::AnalysisUnUp_Exam_Data,
             Var_Main::AnalysisUnUp_Exam_Num);
}

void Local_UnUpAnalysisData::FunSave()
{
    Basic_Local::FunSaveXML(Var_Main::Local_UnUpAnalysisFile_Address,
                            listText(Var_Main::AnalysisUnUp_Exam_Data, 0, Var_Main::AnalysisUnUp_Exam_Num, kUnUpAnalysis));
}

void Local_AllListData::FunGet()
{
    // Read every file first, so that a damaged one leaves the list as it was.
    QList<Data_Exam> read;
    // The first number without a file ends the loop, so the files have to be numbered without a
    // gap: with 0, 1 and 3 present, only 0 and 1 are read.
    for (int n = 0; n < int_Max_Files && Basic_Local::FunJuge(allListFile(n)); ++n) {
        const QDomElement root = Basic_Local::FunGetXML(allListFile(n));
        for (const QDomElement &item : Basic_Xml::FunChildren(root, QStringLiteral("item")))
            read.append(Data_ExamXml::FunReadLocal(item, kAllList, kAllListOptional));
    }
    Var_Main::All_Exam_Data = read;
    Var_Main::All_Exam_Num = static_cast<int>(read.size());
}

void Local_AllListData::FunSave()
{
    // The new files go first and the surplus old ones after, so a crash in between leaves
    // every record on disk.
    const int count = std::min<int>(Var_Main::All_Exam_Num, static_cast<int>(Var_Main::All_Exam_Data.size()));
    int files = 0;
    // With 120 records, from takes the values 0, 50 and 100, giving files 0 and 1 with 50 records
    // and file 2 with 20; files ends at 3.
    for (int from = 0; from < count; from += int_File_Size, ++files)
        Basic_Local::FunSaveXML(allListFile(files),
                                listText(Var_Main::All_Exam_Data, from, std::min(from + int_File_Size, count), kAllList));
    // Starts at the first number not written just now. Without this, a list that shrank from 120
    // to 40 records would get its old files 1 and 2 back at the next FunGet. An empty list writes
    // no file, and removal then starts at 0.
    for (int n = files; n < int_Max_Files && Basic_Local::FunJuge(allListFile(n)); ++n)
        Basic_Local::FunDeleteFile(allListFile(n));
}
