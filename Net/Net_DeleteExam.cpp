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
    self->int_DeleteExam_Id = id;
    self->str_User_Session = Var_Basic::User_Session;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_DelTopic"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .Add(QStringLiteral("topicid"), id)
                           .End(QStringLiteral("user.CT_DelTopic"))
                           .FunText();
    self->FunSend();
    return self;
}

void Net_DeleteExam::FunSend()
{
    ++int_Try_Num;
    // The callbacks hold the command until its last reply has been handled.
    auto self = shared_from_this();
    net = Basic_Net::FunSend(str_UpData, [self] { self->FunSuccess(); }, [self] { self->FunFailure(); });
}

void Net_DeleteExam::FunSuccess()
{
    xml_Return = net->xml_Return;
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
}

void Net_DeleteExam::FunFailure()
{
    if (int_Try_Num > int_Retry_Max || !QCoreApplication::instance())
        return;
    const int pause = std::min(int_Retry_Ms << std::min(int_Try_Num - 1, 6), 60000);
    auto self = shared_from_this();
    QTimer::singleShot(pause, QCoreApplication::instance(), [self] { self->FunSend(); });
}
