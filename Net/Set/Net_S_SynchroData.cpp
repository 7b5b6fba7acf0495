#include "Net/Set/Net_S_SynchroData.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Net/Net_AnalysisExam.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_ListDownload.h"
#include "Net/Net_UpExam.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

std::shared_ptr<Net_S_SynchroData> Net_S_SynchroData::FunStart(std::function<void()> onSuccess,
                                                               std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_S_SynchroData>(new Net_S_SynchroData());
    self->obj_Scope = Net_Scope::Pupil; // the pupil's queue, whatever the grade
    self->FunSetEnds(std::move(onSuccess), std::move(onFailure));
    self->str_User_Session = Var_Basic::User_Session;
    self->self_Keep = self;

    Net_ListDownload::FunCutUpQueue();
    // The queues as they stand now; an upload that ends changes them later.
    QStringList problems, filings;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num))
        problems.append(e.VCode);
    // A filing whose problem has no server id yet goes up after its problem, by that upload;
    // the sync counts it all the same and hears how it went.
    QHash<int, int> behind; // problem index -> the index of the filing behind it
    for (const Data_Exam &e :
         Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num)) {
        if (e.Id != 0)
            filings.append(e.VCode);
        else if (const int p = static_cast<int>(problems.indexOf(e.VCode)); p >= 0 && !behind.contains(p))
            behind.insert(p, -1);
    }
    int next = static_cast<int>(problems.size() + filings.size());
    for (auto it = behind.begin(); it != behind.end(); ++it)
        it.value() = next++;
    self->int_AllUnUpNum = next;
    self->arr_Answered = QList<bool>(self->int_AllUnUpNum, false);

    std::weak_ptr<Net_S_SynchroData> weak = self;
    QTimer::singleShot(int_Upload_TimeLimit_Ms, QCoreApplication::instance(), [weak] {
        if (auto s = weak.lock())
            s->FunUpTimeOut();
    });
    for (int i = 0; i < problems.size(); ++i) {
        if (!behind.contains(i)) {
            Net_UpExam::FunStart(
                problems.at(i), [self, i] { self->FunUpSuccess(i); }, [self, i] { self->FunUpFailure(i); });
            continue;
        }
        const int j = behind.value(i);
        const int watch = Net_AnalysisUpStart::FunWatchNext(problems.at(i), [self, j](bool accepted) {
            if (accepted)
                self->FunUpSuccess(j);
            else
                self->FunUpFailure(j);
        });
        self->arr_Watch.append(watch);
        // A problem that went up without starting its filing leaves that filing queued, unless
        // it left the queue meanwhile (deleted); one that failed takes its filing with it.
        const QString &code = problems.at(i);
        Net_UpExam::FunStart(
            code,
            [self, i, j, watch, code] {
                self->FunUpSuccess(i);
                if (!Net_AnalysisUpStart::FunForget(watch))
                    return;
                if (Ass_ExamList::FunIndex(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, code) < 0)
                    self->FunUpSuccess(j);
                else
                    self->FunUpFailure(j);
            },
            [self, i, j, watch] {
                Net_AnalysisUpStart::FunForget(watch);
                self->FunUpFailure(i);
                self->FunUpFailure(j);
            });
    }
    for (int j = 0; j < filings.size(); ++j) {
        const int i = static_cast<int>(problems.size()) + j;
        Net_AnalysisExam::FunStart(
            filings.at(j), [self, i] { self->FunUpSuccess(i); }, [self, i] { self->FunUpFailure(i); });
    }
    if (self->int_AllUnUpNum == 0) {
        // Nothing to upload: the report goes out at once; its answer comes later.
        self->FunJuge();
    }
    return self;
}

void Net_S_SynchroData::FunUpSuccess(int index)
{
    if (boo_Decided || arr_Answered.value(index, true))
        return;
    arr_Answered[index] = true;
    ++int_UpSuccessNum;
    FunJuge();
}

void Net_S_SynchroData::FunUpFailure(int index)
{
    if (boo_Decided || arr_Answered.value(index, true))
        return;
    arr_Answered[index] = true;
    ++int_UpFailureNum;
    FunJuge();
}

void Net_S_SynchroData::FunUpTimeOut()
{
    const auto keep = FunSelf<Net_S_SynchroData>();
    for (int i = 0; i < arr_Answered.size() && !boo_Decided; ++i)
        if (!arr_Answered.at(i)) {
            arr_Answered[i] = true;
            ++int_UpFailureNum;
        }
    FunJuge();
}

void Net_S_SynchroData::FunJuge()
{
    if (boo_Decided || int_UpSuccessNum + int_UpFailureNum < int_AllUnUpNum)
        return;
    boo_Decided = true;
    const auto keep = std::exchange(self_Keep, nullptr);
    for (const int watch : std::exchange(arr_Watch, {}))
        Net_AnalysisUpStart::FunForget(watch); // an upload that answers late is not waited for
    if (int_UpFailureNum > 0) {
        FunEndFailure();
        return;
    }
    FunShowSynchroDataSuccess();
    FunSynchroDataSuccess();
}

void Net_S_SynchroData::FunShowSynchroDataSuccess()
{
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.UINFO_UpdSyn"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Add(QStringLiteral("syn"), QStringLiteral("1"))
                     .End(QStringLiteral("user.UINFO_UpdSyn"))
                     .FunText();
}

// A report that fails, asks for neither outcome or answers too late is a failure.
void Net_S_SynchroData::FunSynchroDataSuccess() { FunSendNext(); }
