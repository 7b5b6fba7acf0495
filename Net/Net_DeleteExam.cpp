#include "Net/Net_DeleteExam.h"

#include "Basic/Basic_Value.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

std::shared_ptr<Net_DeleteExam> Net_DeleteExam::FunStart(int id)
{
    auto self = std::shared_ptr<Net_DeleteExam>(new Net_DeleteExam());
    self->obj_Scope = Net_Scope::Pupil; // the server copy is the pupil's, whatever the grade
    self->int_DeleteExam_Id = id;
    self->str_User_Session = Var_Basic::User_Session;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_DelTopic"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .Add(QStringLiteral("topicid"), id)
                           .End(QStringLiteral("user.CT_DelTopic"))
                           .FunText();
    self->int_Try_Num = 1;
    self->FunSend({});
    return self;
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
    FunEndSuccess();
}

void Net_DeleteExam::FunOnFailure()
{
    if (int_Try_Num > int_Retry_Max || !QCoreApplication::instance()) {
        FunEndFailure();
        return;
    }
    const int pause = std::min(int_Retry_Ms << std::min(int_Try_Num - 1, 6), 60000);
    // The timer holds the command until its last reply has been handled.
    auto self = FunSelf<Net_DeleteExam>();
    QTimer::singleShot(pause, QCoreApplication::instance(), [self] {
        ++self->int_Try_Num;
        self->FunSendNext();
    });
}
