#include "Net/Login/Net_L_SetInformation.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

QString Net_L_SetInformation::FunUpData()
{
    return Basic_XmlText()
        .Begin(QStringLiteral("user.UINFO_UpdUinfo"))
        .Add(QStringLiteral("uid"), Var_Basic::User_Session)
        .Add(QStringLiteral("nianji"), Var_Basic::User_Grade_Id)
        .Add(QStringLiteral("updown"), Var_Basic::User_Grace_Semester)
        .Add(QStringLiteral("nickname"), Var_Basic::User_NickName)
        .Add(QStringLiteral("age"), Var_Basic::User_Age)
        .Add(QStringLiteral("tel"), Var_Basic::User_Phone)
        .Add(QStringLiteral("email"), Var_Basic::User_Email)
        .Add(QStringLiteral("birthday"), Var_Basic::User_Birthday)
        .Add(QStringLiteral("sex"), Var_Basic::User_Sex)
        .End(QStringLiteral("user.UINFO_UpdUinfo"))
        .FunText();
}

std::shared_ptr<Net_L_SetInformation> Net_L_SetInformation::FunStart(std::function<void()> onSuccess,
                                                                     std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_SetInformation>(new Net_L_SetInformation());
    self->str_UpData = FunUpData();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}
