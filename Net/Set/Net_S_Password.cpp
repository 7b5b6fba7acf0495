#include "Net/Set/Net_S_Password.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

QString Net_S_Password::FunUpData(const QString &session, const QString &oldPassword, const QString &newPassword)
{
    return Basic_XmlText()
        .Begin(QStringLiteral("user.UINFO_UpdPsw"))
        .Add(QStringLiteral("uid"), session)
        .Add(QStringLiteral("password_old"), oldPassword)
        .Add(QStringLiteral("password_new"), newPassword)
        .End(QStringLiteral("user.UINFO_UpdPsw"))
        .FunText();
}

std::shared_ptr<Net_S_Password> Net_S_Password::FunStart(const QString &oldPassword, const QString &newPassword,
                                                         std::function<void()> onSuccess,
                                                         std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_S_Password>(new Net_S_Password());
    self->str_UpData = FunUpData(Var_Basic::User_Session, oldPassword, newPassword);
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    // The text has gone out; the passwords are not kept with the reply.
    self->str_UpData.clear();
    return self;
}
