#include "Net/Login/Net_L_LoginOther.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Net/Login/Net_L_Login.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_L_LoginOther> Net_L_LoginOther::FunStart(int kind, const QString &code,
                                                             std::function<void()> onSuccess,
                                                             std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_LoginOther>(new Net_L_LoginOther());
    self->int_Get_Type = kind;
    self->str_Code = code;
    self->fun_Success = std::move(onSuccess);
    self->fun_Failure = std::move(onFailure);
    self->str_GetSession_UpData = Basic_XmlText()
                                      .Begin(QStringLiteral("user.LGN_GetSession"))
                                      .Add(QStringLiteral("code"), code)
                                      .Add(QStringLiteral("type"), kind)
                                      .End(QStringLiteral("user.LGN_GetSession"))
                                      .FunText();
    self->net_Session = Basic_Net::FunSend(
        self->str_GetSession_UpData, [self] { self->FunGetSessionOver(); },
        [self] {
            if (self->fun_Failure)
                self->fun_Failure();
        });
    return self;
}

bool Net_L_LoginOther::FunGoOn() const
{
    return Basic_Xml::FunText(xml_GetUserId_Return, QStringLiteral("syn")) == QLatin1String("1");
}

void Net_L_LoginOther::FunGetSessionOver()
{
    xml_GetSession_Return = net_Session->xml_Return;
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
    auto self = shared_from_this();
    net_UserId = Basic_Net::FunSend(
        str_GetUserId_UpData, [self] { self->FunGetUserIdOver(); },
        [self] {
            if (self->fun_Failure)
                self->fun_Failure();
        });
}

void Net_L_LoginOther::FunGetUserIdOver()
{
    xml_GetUserId_Return = net_UserId->xml_Return;
    Var_Basic::User_Id = Basic_Xml::FunInt(xml_GetUserId_Return, QStringLiteral("uid"));
    Var_Basic::User_Name = Basic_Xml::FunText(xml_GetUserId_Return, QStringLiteral("username"));
    Var_Basic::User_Session = Basic_Xml::FunText(xml_GetUserId_Return, QStringLiteral("ssid"));
    Var_Basic::User_LoginHasFirst = Basic_Xml::FunInt(xml_GetUserId_Return, QStringLiteral("firstlogin"));
    Var_Basic::User_Local_OpenId = str_OpenId;
    if (fun_Success)
        fun_Success();
}
