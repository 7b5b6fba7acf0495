#include "Local/Local_AnalysisListData.h"

#include "Local/Local_ListFile.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kAnalysisList = {"id",     "width", "path",     "imgdeal",     "course",
                                   "bbid",   "dyid",  "dyname",   "verify",      "dcrbtxt",
                                   "seenum", "donum", "wrongnum", "haspractice", "dayrightnum"};
const QStringList kAnalysisListOptional = {"seenum", "donum", "wrongnum", "haspractice", "dayrightnum"};
} // namespace

const Data_ExamXml::Set &Local_AnalysisListData::FunElements()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAnalysisList, kAnalysisListOptional);
    return set;
}

void Local_AnalysisListData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_AnalysisListFile_Address, FunElements(), Var_Main::AnalysisList_Exam_Data,
                            Var_Main::AnalysisList_Exam_Num);
}

void Local_AnalysisListData::FunSave()
{
    Local_ListFile::FunSaveNow([] {
        Local_ListFile::FunSaveRecords(Var_Main::Local_AnalysisListFile_Address, Var_Main::AnalysisList_Exam_Data, 0,
                                       Var_Main::AnalysisList_Exam_Num, FunElements());
    });
}

void Local_AnalysisListData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    Local_ListFile::FunSaveLater(
        [path = Var_Main::Local_AnalysisListFile_Address, list = Var_Main::AnalysisList_Exam_Data,
         count = Var_Main::AnalysisList_Exam_Num] {
            Local_ListFile::FunSaveRecords(path, list, 0, count, FunElements());
        },
        std::move(done));
}
