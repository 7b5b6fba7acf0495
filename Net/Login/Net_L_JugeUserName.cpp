#include "Net/Login/Net_L_JugeUserName.h"

#include "Basic/Basic_XmlText.h"

std::shared_ptr<Net_L_JugeUserName> Net_L_JugeUserName::FunStart(const QString &name, std::function<void()> onSuccess,
                                                                 std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_JugeUserName>(new Net_L_JugeUserName());
    self->str_User_Name = name;
    self->obj_Scope = Net_Scope::None; // before any session
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.LGN_UnameCk"))
                           .Add(QStringLiteral("username"), name)
                           .End(QStringLiteral("user.LGN_UnameCk"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}
