/*
 * Supplies the unanalysed list's own parts to the download flow in Net_ListDownload: the command,
 * the item fields, the merge, the saving and the done flags. FunStart only creates the object and
 * hands control to the base class, which reaches the rest through the overrides. The list and
 * flags live in Var_Main, so they outlast the command.
 */
#include "Net/Net_AnalysisList.h"

#include "Ass/Ass_ExamList.h"
#include "Data/Data_ExamXml.h"
#include "Local/Local_AnalysisListData.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kItem = {"id",      "width",    "path",   "imgdeal", "course", "bbid",     "dyid",    "verify",
                           "dcrbtxt", "createdt", "doview", "lookcnt", "docnt",  "wrongcnt", "daytimes"};
} // namespace

std::shared_ptr<Net_AnalysisList> Net_AnalysisList::FunStart()
{
    auto self = std::shared_ptr<Net_AnalysisList>(new Net_AnalysisList());
    self->FunStartDownload();
    return self;
}

QString Net_AnalysisList::FunCommand() const { return QStringLiteral("user.CT_GUTopics"); }

// Returned by reference, so that an assignment through it reaches the Var_Main flag itself; the
// other list's flag below is handed out as a plain value.
int &Net_AnalysisList::FunDoneFlag() const { return Var_Main::Analysis_GetData_Over; }

int Net_AnalysisList::FunOtherDoneFlag() const { return Var_Main::All_GetData_Over; }

const Data_ExamXml::Set &Net_AnalysisList::FunWireSet() const
{
    // Built from kItem on the first call and kept for the program's life, which keeps the returned
    // reference valid.
    static const Data_ExamXml::Set set = Data_ExamXml::FunWireSet(kItem);
    return set;
}

std::shared_ptr<Net_ListMerge> Net_AnalysisList::FunNewMerge() const
{
    return std::make_shared<Net_AnalysisMerge>(Net_AnalysisMerge::FunNow());
}

void Net_AnalysisList::FunSaveList() { Local_AnalysisListData::FunSave(); }

void Net_AnalysisList::FunSaveListLater(std::function<void(std::exception_ptr)> done)
{
    Local_AnalysisListData::FunSaveLater(std::move(done));
}

QList<Data_Exam> Net_AnalysisList::FunList() const
{
    return Ass_ExamList::FunHead(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
}
