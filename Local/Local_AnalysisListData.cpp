#include "Local/Local_AnalysisListData.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kAnalysisList = {"id",      "width",  "path",   "imgdeal",  "course",
                                   "bbid",    "dyid",   "dyname", "verify",   "dcrbtxt",
                                   "seenum",  "donum",  "wrongnum", "haspractice", "dayrightnum"};
const QStringList kAnalysisListOptional = {"seenum", "donum", "wrongnum", "haspractice", "dayrightnum"};
} // namespace

void Local_AnalysisListData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_AnalysisListFile_Address, kAnalysisList, kAnalysisListOptional,
                            Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
}

void Local_AnalysisListData::FunSave()
{
    Basic_Local::FunSaveXML(Var_Main::Local_AnalysisListFile_Address,
                            Local_ListFile::FunText(Var_Main::AnalysisList_Exam_Data, 0, Var_Main::AnalysisList_Exam_Num,
                                                    kAnalysisList));
}
