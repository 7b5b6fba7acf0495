/*
 * Packs the session id and the question text into one XML request and passes it, with both
 * callbacks, to the send of the base class.
 */
#include "Net/Set/Net_S_UpFeedback.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_S_UpFeedback> Net_S_UpFeedback::FunStart(const QString &question, std::function<void()> onSuccess,
                                                             std::function<void()> onFailure)
{
    // The constructor is private and std::make_shared could not call it, hence the plain new.
    auto self = std::shared_ptr<Net_S_UpFeedback>(new Net_S_UpFeedback());
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.FB_Ask"))
                           .Add(QStringLiteral("uid"), Var_Basic::User_Session)
                           .Add(QStringLiteral("ask"), question)
                           .End(QStringLiteral("user.FB_Ask"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}
