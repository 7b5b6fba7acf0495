#include "Net/Net_ExamList.h"

#include "Ass/Ass_ExamList.h"
#include "Local/Local_AllListData.h"
#include "Var/Var_Main.h"

namespace {
const QStringList kItem = {"id",        "width",    "path",     "imgdeal",   "course",  "bbid",    "dyid",
                           "knowledge", "rsnids",   "cids",     "handwrite", "imgpath", "mp3path", "verify",
                           "lookcnt",   "docnt",    "wrongcnt", "video",     "formula", "dcrbtxt", "analysistxt",
                           "rst3",      "createdt", "doview",   "daytimes"};
} // namespace

std::shared_ptr<Net_ExamList> Net_ExamList::FunStart()
{
    auto self = std::shared_ptr<Net_ExamList>(new Net_ExamList());
    self->FunStartDownload();
    return self;
}

QString Net_ExamList::FunCommand() const { return QStringLiteral("user.CT_GTopics4Finished"); }

const Data_ExamXml::Set &Net_ExamList::FunItemSet()
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunWireSet(kItem);
    return set;
}

const Data_ExamXml::Set &Net_ExamList::FunWireSet() const { return FunItemSet(); }

int &Net_ExamList::FunDoneFlag() const { return Var_Main::All_GetData_Over; }

int Net_ExamList::FunOtherDoneFlag() const { return Var_Main::Analysis_GetData_Over; }

std::shared_ptr<Net_ListMerge> Net_ExamList::FunNewMerge() const
{
    return std::make_shared<Net_BookMerge>(Net_BookMerge::FunNow());
}

void Net_ExamList::FunSaveList() { Local_AllListData::FunSave(); }

void Net_ExamList::FunSaveListLater(std::function<void(std::exception_ptr)> done)
{
    Local_AllListData::FunSaveLater(std::move(done));
}

QList<Data_Exam> Net_ExamList::FunList() const
{
    return Ass_ExamList::FunHead(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
}
