#include "Net/Net_AddWrongReason.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_AddWrongReason> Net_AddWrongReason::FunStart(int unitId, int groupId, const QString &name,
                                                                 std::function<void()> onSuccess,
                                                                 std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_AddWrongReason>(new Net_AddWrongReason());
    self->str_User_Session = Var_Basic::User_Session;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_AddDyRsn"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .Add(QStringLiteral("dyid"), unitId)
                           .Add(QStringLiteral("parent"), groupId)
                           .Add(QStringLiteral("reason"), name)
                           .End(QStringLiteral("user.CT_AddDyRsn"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}
