#include "Local/Local_UnUpAnalysisData.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kUnUpAnalysis = {"id",         "width",      "path",         "imgdeal",     "course",
                                   "bbid",       "dyid",       "dyname",       "verify",      "reason",
                                   "knowlege",   "exampleid",  "answerdraw",   "answerpicture", "answersound",
                                   "answervideo", "formula",   "dcrbtxt",      "analysis"};
} // namespace

void Local_UnUpAnalysisData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_UnUpAnalysisFile_Address, kUnUpAnalysis, {},
                            Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
}

void Local_UnUpAnalysisData::FunSave()
{
    Basic_Local::FunSaveXML(Var_Main::Local_UnUpAnalysisFile_Address,
                            Local_ListFile::FunText(Var_Main::AnalysisUnUp_Exam_Data, 0,
                                                    Var_Main::AnalysisUnUp_Exam_Num, kUnUpAnalysis));
}
