#include "Net/Set/Net_S_LookFeedback.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_S_LookFeedback> Net_S_LookFeedback::FunStart(std::function<void()> onSuccess,
                                                                 std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_S_LookFeedback>(new Net_S_LookFeedback());
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.FB_UpdRead"))
                           .Add(QStringLiteral("uid"), Var_Basic::User_Session)
                           .End(QStringLiteral("user.FB_UpdRead"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}
