/*
 * Ties one queue in Var_Main to the shared list file code by supplying its path, elements, list
 * and count. Loading and both kinds of save pass the same element set, so what is written can be
 * read back. The immediate save works on the globals themselves, the later one on copies.
 */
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
    // Built once, at the first call. Initialisation of a local static is thread-safe, which
    // matters because a later save may call this from the pool.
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
    Local_ListFile::FunSaveNow([] {
        Local_ListFile::FunSaveRecords(Var_Main::Local_UnUpAnalysisFile_Address, Var_Main::AnalysisUnUp_Exam_Data, 0,
                                       Var_Main::AnalysisUnUp_Exam_Num, FunElements());
    });
}

void Local_UnUpAnalysisData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    // Path, list and count are taken together now, so the save still matches if the queue or the
    // folder changes before it runs. QList shares its data until one side changes it, so the copy
    // is cheap.
    Local_ListFile::FunSaveLater(
        [path = Var_Main::Local_UnUpAnalysisFile_Address, list = Var_Main::AnalysisUnUp_Exam_Data,
         count = Var_Main::AnalysisUnUp_Exam_Num] {
            Local_ListFile::FunSaveRecords(path, list, 0, count, FunElements());
        },
        std::move(done));
}
