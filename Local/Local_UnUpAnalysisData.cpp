#include "Local/Local_UnUpAnalysisData.h"

#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kUnUpAnalysis = {"id",          "width",     "path",       "imgdeal",       "course",
                                   "bbid",        "dyid",      "dyname",     "verify",        "reason",
                                   "knowlege",    "exampleid", "answerdraw", "answerpicture", "answersound",
                                   "answervideo", "formula",   "dcrbtxt",    "analysis"};
} // namespace

const Data_ExamXml::Set &Local_UnUpAnalysisData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kUnUpAnalysis, {});
    return set;
}

void Local_UnUpAnalysisData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_UnUpAnalysisFile_Address, FunElements(), Var_Main::AnalysisUnUp_Exam_Data,
                            Var_Main::AnalysisUnUp_Exam_Num);
}

void Local_UnUpAnalysisData::FunSave()
{
    Local_ListFile::FunSave(
        Var_Main::Local_UnUpAnalysisFile_Address,
        Local_ListFile::FunBytes(Var_Main::AnalysisUnUp_Exam_Data, 0, Var_Main::AnalysisUnUp_Exam_Num, FunElements()));
}
