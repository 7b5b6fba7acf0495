#include "Net/Net_ExamList.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_UnitName.h"
#include "Data/Data_AssExam.h"
#include "Data/Data_ExamXml.h"
#include "Local/Local_AllListData.h"
#include "Var/Var_Main.h"

#include <QHash>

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

int &Net_ExamList::FunDoneFlag() const { return Var_Main::All_GetData_Over; }

int Net_ExamList::FunOtherDoneFlag() const { return Var_Main::Analysis_GetData_Over; }

void Net_ExamList::FunAssPage(const QList<QDomElement> &items)
{
    QList<Data_Exam> list = Ass_ExamList::FunHead(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
    // First position of each code, kept as position minus the records put in front since,
    // so that a long list is searched once per page, not once per item.
    QHash<QString, int> first;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        first.insert(list.at(i).VCode, i);
    QHash<QString, int> filed; // first position of each code waiting for its analysis upload
    for (int i =
             std::min(Var_Main::AnalysisUnUp_Exam_Num, static_cast<int>(Var_Main::AnalysisUnUp_Exam_Data.size())) - 1;
         i >= 0; --i)
        filed.insert(Var_Main::AnalysisUnUp_Exam_Data.at(i).VCode, i);
    int front = 0;
    for (const QDomElement &item : items) {
        Data_Exam exam = Data_ExamXml::FunReadWire(item, kItem);
        if (FunSkipDeleted(exam.Id))
            continue;
        exam.UnitName = Ass_UnitName::FunAss(exam.Subject, exam.Version, exam.UnitId);
        const auto found = first.constFind(exam.VCode);
        if (found == first.constEnd()) {
            // New to the device: to the front, so new problems end in reverse reply order.
            FunAddNetExam(exam);
            list.prepend(Data_AssExam::FunAss(exam));
            ++front;
            first.insert(exam.VCode, -front);
            continue;
        }
        const int at = *found + front;
        const int queued = filed.value(exam.VCode, -1);
        // A filing made on the device and still waiting for its upload wins over the server's.
        const Data_Exam &kept = queued < 0 ? exam : Var_Main::AnalysisUnUp_Exam_Data.at(queued);
        FunAddNetExam(Data_AssExam::FunAss(kept));
        list[at] = Data_AssExam::FunAss(kept);
    }
    Var_Main::All_Exam_Data = list;
    Var_Main::All_Exam_Num = static_cast<int>(list.size());
}

void Net_ExamList::FunSaveList() { Local_AllListData::FunSave(); }

QList<Data_Exam> Net_ExamList::FunList() const
{
    return Ass_ExamList::FunHead(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
}

QStringList Net_ExamList::FunPrune()
{
    const QSet<QString> downloaded = Ass_ExamList::FunCodes(arr_NetExam_Data, int_NetExam_Num);
    const QSet<QString> queued =
        Ass_ExamList::FunCodes(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
    QList<Data_Exam> kept, dropped;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num))
        (downloaded.contains(e.VCode) || queued.contains(e.VCode) ? kept : dropped).append(e);
    // The problem picture and the answer pictures go; voice clips stay.
    QStringList files;
    for (const Data_Exam &e : dropped)
        files << e.PictureAddress << e.AnswerPicture.split(QLatin1Char(','), Qt::SkipEmptyParts);
    Var_Main::All_Exam_Data = kept;
    Var_Main::All_Exam_Num = static_cast<int>(kept.size());
    return files;
}
