#include "Net/Net_AnalysisList.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_UnitName.h"
#include "Data/Data_AssExam.h"
#include "Data/Data_ExamXml.h"
#include "Local/Local_AnalysisListData.h"
#include "Var/Var_Main.h"

#include <QHash>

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

int &Net_AnalysisList::FunDoneFlag() const { return Var_Main::Analysis_GetData_Over; }

int Net_AnalysisList::FunOtherDoneFlag() const { return Var_Main::All_GetData_Over; }

const Data_ExamXml::Set &Net_AnalysisList::FunWireSet() const
{
    static const Data_ExamXml::Set set = Data_ExamXml::FunWireSet(kItem);
    return set;
}

void Net_AnalysisList::FunAssPage(const QList<Data_Exam> &items, bool, std::function<void()> done)
{
    QList<Data_Exam> list = Ass_ExamList::FunHead(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
    QHash<QString, int> first; // first position of each code
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        first.insert(list.at(i).VCode, i);
    const QSet<QString> filed =
        Ass_ExamList::FunCodes(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
    for (Data_Exam exam : items) {
        if (FunSkipDeleted(exam.Id))
            continue;
        // Filed on the device and waiting for its upload: the server's unanalysed copy is old.
        if (filed.contains(exam.VCode))
            continue;
        exam.UnitName = Ass_UnitName::FunAss(exam.Subject, exam.Version, exam.UnitId);
        FunAddNetExam(exam);
        const auto found = first.constFind(exam.VCode);
        if (found == first.constEnd()) {
            first.insert(exam.VCode, static_cast<int>(list.size()));
            list.append(Data_AssExam::FunAss(exam));
        } else {
            list[*found] = Data_AssExam::FunAss(exam);
        }
    }
    Var_Main::AnalysisList_Exam_Data = list;
    Var_Main::AnalysisList_Exam_Num = static_cast<int>(list.size());
    done();
}

void Net_AnalysisList::FunSaveList() { Local_AnalysisListData::FunSave(); }

QList<Data_Exam> Net_AnalysisList::FunList() const
{
    return Ass_ExamList::FunHead(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num);
}

QStringList Net_AnalysisList::FunPrune()
{
    const QSet<QString> downloaded = Ass_ExamList::FunCodes(arr_NetExam_Data, int_NetExam_Num);
    const QSet<QString> queued = Ass_ExamList::FunCodes(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num);
    QList<Data_Exam> kept, dropped;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num))
        (downloaded.contains(e.VCode) || queued.contains(e.VCode) ? kept : dropped).append(e);
    QStringList files;
    for (const Data_Exam &e : dropped)
        files << e.PictureAddress;
    Var_Main::AnalysisList_Exam_Data = kept;
    Var_Main::AnalysisList_Exam_Num = static_cast<int>(kept.size());
    return files;
}
