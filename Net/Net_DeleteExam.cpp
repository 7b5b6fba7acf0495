#include "Net/Net_DeleteExam.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Value.h"
#include "Data/Data_AssExam.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_DeleteData.h"
#include "Net/Net_OwnFiles.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <algorithm>

namespace {
// The records of the list whose code is not among the codes; ids are noted by code position,
// and the files of the records left out (problem pictures, with answers their answer pictures
// and voice clips) are added to dropped.
QList<Data_Exam> without(const QList<Data_Exam> &list, int num, const QStringList &codes, QList<int> *ids,
                         QStringList *dropped, bool answers)
{
    QHash<QString, int> position;
    for (int i = int(codes.size()) - 1; i >= 0; --i)
        position.insert(codes.at(i), i);
    QList<Data_Exam> kept;
    for (const Data_Exam &e : Ass_ExamList::FunHead(list, num)) {
        const auto at = position.constFind(e.VCode);
        if (at == position.constEnd()) {
            kept.append(Data_AssExam::FunAss(e));
            continue;
        }
        if (ids)
            (*ids)[*at] = e.Id;
        if (!dropped)
            continue;
        dropped->append(e.PictureAddress);
        if (answers) {
            dropped->append(e.AnswerPicture.split(QLatin1Char(','), Qt::SkipEmptyParts));
            dropped->append(e.AnswerSound.split(QLatin1Char(','), Qt::SkipEmptyParts));
        }
    }
    return kept;
}

QHash<int, std::weak_ptr<Net_DeleteExam>> &running()
{
    static QHash<int, std::weak_ptr<Net_DeleteExam>> commands;
    return commands;
}
} // namespace

QList<int> Net_DeleteExam::FunDeleteOnDevice(bool filed, const QStringList &codes)
{
    QList<int> ids(codes.size(), 0);
    QStringList dropped;
    bool saved = true;
    if (filed) {
        Var_Main::All_Exam_Data = without(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, codes, &ids, &dropped, true);
        Var_Main::All_Exam_Num = static_cast<int>(Var_Main::All_Exam_Data.size());
        saved = Local_Files::FunTrySave(Local_AllListData::FunSave);
    } else {
        Var_Main::AnalysisList_Exam_Data =
            without(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, codes, &ids, &dropped, false);
        Var_Main::AnalysisList_Exam_Num = static_cast<int>(Var_Main::AnalysisList_Exam_Data.size());
        saved = Local_Files::FunTrySave(Local_AnalysisListData::FunSave);
    }
    Var_Main::UnUp_Exam_Data =
        without(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, codes, nullptr, nullptr, false);
    Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
    saved = Local_Files::FunTrySave(Local_UnUpData::FunSave) && saved;
    Var_Main::AnalysisUnUp_Exam_Data =
        without(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, codes, nullptr, nullptr, false);
    Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(Var_Main::AnalysisUnUp_Exam_Data.size());
    saved = Local_Files::FunTrySave(Local_UnUpAnalysisData::FunSave) && saved;
    // The files go only once no saved list names them: a crash before leaves every listed
    // problem whole, and a file that another record names stays. Should a save fail, a list
    // on the disk may still name them, so they stay too.
    if (saved)
        Net_OwnFiles::FunDeleteUnnamed(dropped);
    return ids;
}

bool Net_DeleteExam::FunRunning(int id)
{
    const auto it = running().constFind(id);
    return it != running().constEnd() && !it->expired();
}

std::shared_ptr<Net_DeleteExam> Net_DeleteExam::FunStart(int id)
{
    if (id <= 0)
        return nullptr;
    if (auto now = running().value(id).lock(); now && !now->FunEnded())
        return now;
    Local_DeleteData::FunAdd(id);
    auto self = std::shared_ptr<Net_DeleteExam>(new Net_DeleteExam());
    self->obj_Scope = Net_Scope::Pupil; // the server copy is the pupil's, whatever the grade
    self->int_DeleteExam_Id = id;
    self->str_File = Var_Main::Local_DeleteFile_Address;
    self->FunBuildText();
    self->int_Try_Num = 1;
    running().insert(id, self);
    self->FunSend({});
    return self;
}

void Net_DeleteExam::FunBuildText()
{
    str_User_Session = Var_Basic::User_Session;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.CT_DelTopic"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Add(QStringLiteral("topicid"), int_DeleteExam_Id)
                     .End(QStringLiteral("user.CT_DelTopic"))
                     .FunText();
}

void Net_DeleteExam::FunEnd()
{
    const auto it = running().constFind(int_DeleteExam_Id);
    if (it != running().constEnd() && it->lock().get() == this)
        running().remove(int_DeleteExam_Id);
}

void Net_DeleteExam::FunOnSuccess()
{
    const int n = std::min({Var_Main::TodayWrong_Exam_Num, static_cast<int>(Var_Main::TodayWrong_Exam_Id.size()),
                            static_cast<int>(Var_Main::TodayWrong_Exam_Pass.size())});
    QList<QString> ids;
    QList<int> pass;
    for (int i = 0; i < n; ++i) {
        if (Basic_Value::FunInt(Var_Main::TodayWrong_Exam_Id.at(i)) == int_DeleteExam_Id)
            continue;
        ids.append(Var_Main::TodayWrong_Exam_Id.at(i));
        pass.append(Var_Main::TodayWrong_Exam_Pass.at(i));
    }
    Var_Main::TodayWrong_Exam_Id = ids;
    Var_Main::TodayWrong_Exam_Pass = pass;
    Var_Main::TodayWrong_Exam_Num = static_cast<int>(ids.size());
    Local_DeleteData::FunDone(int_DeleteExam_Id, str_File);
    FunEnd();
    FunEndSuccess();
}

void Net_DeleteExam::FunOnNeither()
{
    FunEnd();
    FunEndNeither();
}

void Net_DeleteExam::FunOnFailure()
{
    if (int_Try_Num > int_Retry_Max || !QCoreApplication::instance()) {
        FunEnd();
        FunEndFailure();
        return;
    }
    const int pause = std::min(int_Retry_Ms << std::min(int_Try_Num - 1, 6), 60000);
    // The timer holds the command until its last reply has been handled.
    auto self = FunSelf<Net_DeleteExam>();
    QTimer::singleShot(pause, QCoreApplication::instance(), [self] {
        // Only for the pupil it was made for, with the session text of now.
        if (Var_Basic::User_Id == 0 || Var_Basic::User_Id != self->obj_Session.int_User_Id) {
            self->FunEnd();
            self->FunEndFailure();
            return;
        }
        ++self->int_Try_Num;
        self->FunBuildText();
        self->FunSendNext();
    });
}
