#include "Local/Local_AllListData.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kAllList = {"id",        "width",       "path",          "imgdeal",     "course",
                              "bbid",      "dyid",        "dyname",        "verify",      "reason",
                              "knowlege",  "exampleid",   "answerdraw",    "answerpicture", "answersound",
                              "answervideo", "formula",   "seenum",        "donum",       "wrongnum",
                              "dcrbtxt",   "analysis",    "dopass",        "haspractice", "dayrightnum"};
const QStringList kAllListOptional = {"haspractice", "dayrightnum"};

QString allListFile(int n) { return Var_Main::Local_AllListFile_Address + QString::number(n) + QStringLiteral(".xml"); }
} // namespace

const Data_ExamXml::Set &Local_AllListData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAllList, kAllListOptional);
    return set;
}

void Local_AllListData::FunGet()
{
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
    // The new files go first and the surplus old ones after, so a crash in between leaves
    // every record on disk.
    const int count = std::min<int>(Var_Main::All_Exam_Num, static_cast<int>(Var_Main::All_Exam_Data.size()));
    int files = 0;
    for (int from = 0; from < count; from += int_File_Size, ++files)
        Local_ListFile::FunSave(allListFile(files), Local_ListFile::FunBytes(Var_Main::All_Exam_Data, from,
                                                                             std::min(from + int_File_Size, count),
                                                                             FunElements()));
    for (int n = files; n < int_Max_Files && Basic_Local::FunJuge(allListFile(n)); ++n) {
        Basic_Local::FunDeleteOwnFile(allListFile(n));
        Local_ListFile::FunForget(allListFile(n));
    }
}
