#include "Net/Login/Net_L_CompelLogin.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_L_CompelLogin> Net_L_CompelLogin::FunStart(std::function<void()> onSuccess,
                                                               std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_CompelLogin>(new Net_L_CompelLogin());
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.LGN_Force"))
                           .Add(QStringLiteral("uid"), Var_Basic::User_Id)
                           .Add(QStringLiteral("mackey"), Var_Basic::Equipment_Id)
                           .End(QStringLiteral("user.LGN_Force"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_L_CompelLogin::FunOnSuccess()
{
    // A forced login always asks the session fetch for a full sync.
    Var_Basic::Login_NeedUpData = 1;
    FunEndSuccess();
}
