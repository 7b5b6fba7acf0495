#include "Net/Net_GetFeedback.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

namespace {
// Only the newest fetch may set the state: an older one's late answer belongs to a state
// that has been reset or sent again since.
int g_generation = 0;
} // namespace

std::shared_ptr<Net_GetFeedback> Net_GetFeedback::FunStart()
{
    if (Var_Net::Net_Feedback_Success != 0 && Var_Net::Net_Feedback_Success != 3)
        return nullptr;
    auto self = std::shared_ptr<Net_GetFeedback>(new Net_GetFeedback());
    self->obj_Scope = Net_Scope::Pupil; // the list is the pupil's, not the grade's
    Var_Net::Net_Feedback_Success = 1;
    self->int_Generation = ++g_generation;
    self->str_User_Session = Var_Basic::User_Session;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.FB_Get"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .End(QStringLiteral("user.FB_Get"))
                           .FunText();
    self->FunSend({});
    return self;
}

bool Net_GetFeedback::FunCurrent() const
{
    return !boo_Dropped && int_Generation == g_generation && Var_Net::Net_Feedback_Success == 1 &&
           Var_Basic::User_Session == str_User_Session;
}

void Net_GetFeedback::FunOnFailure()
{
    if (FunCurrent())
        Var_Net::Net_Feedback_Success = 3;
    FunEndFailure();
}

void Net_GetFeedback::FunOnSuccess()
{
    if (!FunCurrent()) {
        FunEndNeither();
        return;
    }
    QList<QString> id, ask, askDate, answer, answerDate;
    QList<int> read;
    int unread = 0;
    for (const QDomElement &e : Basic_Xml::FunChildren(xml_Return, QStringLiteral("item"), 10000)) {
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
    FunEndSuccess();
}
