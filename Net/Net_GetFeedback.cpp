#include "Net/Net_GetFeedback.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

std::shared_ptr<Net_GetFeedback> Net_GetFeedback::FunStart()
{
    if (Var_Net::Net_Feedback_Success != 0)
        return nullptr;
    auto self = std::shared_ptr<Net_GetFeedback>(new Net_GetFeedback());
    Var_Net::Net_Feedback_Success = 1;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.FB_Get"))
                           .Add(QStringLiteral("uid"), Var_Basic::User_Session)
                           .End(QStringLiteral("user.FB_Get"))
                           .FunText();
    // The callbacks hold the command until its reply has been handled.
    self->net = Basic_Net::FunSend(
        self->str_UpData, [self] { self->FunSuccess(); }, [] { Var_Net::Net_Feedback_Success = 3; });
    return self;
}

void Net_GetFeedback::FunSuccess()
{
    xml_Return = net->xml_Return;
    QList<QString> id, ask, askDate, answer, answerDate;
    QList<int> read;
    int unread = 0;
    for (const QDomElement &e : Basic_Xml::FunChildren(xml_Return, QStringLiteral("item"))) {
        id.append(Basic_Xml::FunText(e, QStringLiteral("id")));
        ask.append(Basic_Xml::FunText(e, QStringLiteral("ask")));
        askDate.append(Basic_Xml::FunText(e, QStringLiteral("askdt")));
        answer.append(Basic_Xml::FunText(e, QStringLiteral("answer")));
        answerDate.append(Basic_Xml::FunText(e, QStringLiteral("replydt")));
        const int r = Basic_Xml::FunInt(e, QStringLiteral("read"));
        read.append(r);
        if (r == 0)
            ++unread;
    }
    Var_Main::Feedback_Id = id;
    Var_Main::Feedback_Ask = ask;
    Var_Main::Feedback_AskDate = askDate;
    Var_Main::Feedback_Answer = answer;
    Var_Main::Feedback_AnswerDate = answerDate;
    Var_Main::Feedback_HasRead = read;
    Var_Main::Feedback_Num = static_cast<int>(id.size());
    Var_Main::Feedback_NowDate = Basic_Xml::FunText(xml_Return, QStringLiteral("dt"));
    Var_Main::Feedback_UnReadNum = unread;
    Var_Net::Net_Feedback_Success = 2;
}
