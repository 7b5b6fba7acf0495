#include "Net/Login/Net_L_LoginOther.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Net/Login/Net_L_Login.h"
#include "Var/Var_Basic.h"

#include <limits>

std::shared_ptr<Net_L_LoginOther> Net_L_LoginOther::FunStart(int kind, const QString &code,
                                                             std::function<void()> onSuccess,
                                                             std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_LoginOther>(new Net_L_LoginOther());
    self->int_Get_Type = kind;
    self->str_Code = code;
    self->obj_Scope = Net_Scope::None; // it makes the session
    self->str_GetSession_UpData = Basic_XmlText()
                                      .Begin(QStringLiteral("user.LGN_GetSession"))
                                      .Add(QStringLiteral("code"), code)
                                      .Add(QStringLiteral("type"), kind)
                                      .End(QStringLiteral("user.LGN_GetSession"))
                                      .FunText();
    self->str_UpData = self->str_GetSession_UpData;
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_L_LoginOther::FunOnSuccess()
{
    if (int_Step == 0)
        FunGetSessionOver();
    else
        FunGetUserIdOver();
}

bool Net_L_LoginOther::FunGoOn() const
{
    return Basic_Xml::FunText(xml_GetUserId_Return, QStringLiteral("syn")) == QLatin1String("1");
}

void Net_L_LoginOther::FunGetSessionOver()
{
    xml_GetSession_Return = xml_Return;
    str_Session = Basic_Xml::FunText(xml_GetSession_Return, QStringLiteral("session"));
    // The openid becomes the stored one only with a finished sign-in, so a broken exchange
    // never pairs the stored user with another account's openid.
    str_OpenId = Basic_Xml::FunText(xml_GetSession_Return, QStringLiteral("openid"));
    Basic_XmlText x;
    x.Begin(QStringLiteral("user.LGN_SessionCk"))
        .Add(QStringLiteral("ssid"), str_Session)
        .Add(QStringLiteral("mackey"), Var_Basic::Equipment_Id);
    Net_L_Login::FunAddFlag(x);
    x.End(QStringLiteral("user.LGN_SessionCk"));
    str_GetUserId_UpData = x.FunText();
    str_UpData = str_GetUserId_UpData;
    int_Step = 1;
    FunSendNext();
}

void Net_L_LoginOther::FunGetUserIdOver()
{
    xml_GetUserId_Return = xml_Return;
    // The id names the pupil's folder: one that is not positive makes the reply unreadable.
    Var_Basic::User_Id =
        Basic_Xml::FunIntIn(xml_GetUserId_Return, QStringLiteral("uid"), 1, std::numeric_limits<int>::max());
    Var_Basic::User_Name = Basic_Xml::FunText(xml_GetUserId_Return, QStringLiteral("username"));
    Var_Basic::User_Session = Basic_Xml::FunText(xml_GetUserId_Return, QStringLiteral("ssid"));
    Var_Basic::User_LoginHasFirst = Basic_Xml::FunInt(xml_GetUserId_Return, QStringLiteral("firstlogin"));
    Var_Basic::User_Local_OpenId = str_OpenId;
    FunEndSuccess();
}
