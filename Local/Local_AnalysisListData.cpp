/*
 * Keeps one exam list in a single XML file, read into and written from Var_Main, with the shelf's
 * counts noted after each write.
 */
#include "Local/Local_AnalysisListData.h"

#include "Local/Local_ListFile.h"
#include "Local/Local_ShelfData.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kAnalysisList = {"id",     "width", "path",     "imgdeal",     "course",
                                   "bbid",   "dyid",  "dyname",   "verify",      "dcrbtxt",
                                   "seenum", "donum", "wrongnum", "haspractice", "dayrightnum"};
// A subset of kAnalysisList: each name here stands in both lists.
const QStringList kAnalysisListOptional = {"seenum", "donum", "wrongnum", "haspractice", "dayrightnum"};
} // namespace

const Data_ExamXml::Set &Local_AnalysisListData::FunElements()
{
    // Built on the first call; C++ lets one thread do it while others wait, so a save off the app
    // thread may call this too.
    static const Data_ExamXml::Set set = Data_ExamXml::FunLocalSet(kAnalysisList, kAnalysisListOptional);
    return set;
}

void Local_AnalysisListData::FunGet()
{
    Local_ListFile::FunRead(Var_Main::Local_AnalysisListFile_Address, FunElements(), Var_Main::AnalysisList_Exam_Data,
                            Var_Main::AnalysisList_Exam_Num);
}

namespace {
// The file, then the shelf's counts beside it.
void write(const QString &path, const QList<Data_Exam> &list, int count)
{
    // The file goes first: if writing it throws, the counts are not noted and cannot run ahead of
    // it.
    Local_ListFile::FunSaveRecords(path, list, 0, count, Local_AnalysisListData::FunElements());
    Local_ShelfData::FunNote(Local_ShelfData::Unanalysed, path, list, count);
}
} // namespace

void Local_AnalysisListData::FunSave()
{
    Local_ListFile::FunSaveNow([] {
        write(Var_Main::Local_AnalysisListFile_Address, Var_Main::AnalysisList_Exam_Data,
              Var_Main::AnalysisList_Exam_Num);
    });
}

void Local_AnalysisListData::FunSaveLater(std::function<void(std::exception_ptr)> done)
{
    // The captures copy path, list and count at the call, so later edits in Var_Main don't reach
    // this write; QList shares its data until one side changes.
    Local_ListFile::FunSaveLater([path = Var_Main::Local_AnalysisListFile_Address,
                                  list = Var_Main::AnalysisList_Exam_Data,
                                  count = Var_Main::AnalysisList_Exam_Num] { write(path, list, count); },
                                 std::move(done));
}
