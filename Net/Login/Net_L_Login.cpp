#include "Net/Login/Net_L_Login.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

#include <limits>

QString Net_L_Login::FunFailureText()
{
    switch (Var_Basic::Net_Failure_Type) {
    case 1: return Var_Basic::Net_Failure_Message;
    case 2: return QStringLiteral("数据解析失败");
    default: return QStringLiteral("服务器连接失败");
    }
}

void Net_L_Login::FunAddFlag(Basic_XmlText &x)
{
    if (Var_Basic::App_Type >= 1 && Var_Basic::App_Type <= 3)
        x.Add(QStringLiteral("flag"), Var_Basic::App_Type);
}

QString Net_L_Login::FunUpData(int mode)
{
    const bool openId = mode != 0 && (Var_Basic::User_Local_LoginType == 2 || Var_Basic::User_Local_LoginType == 3);
    const QString root = openId ? QStringLiteral("user.LGN_OpenidCk") : QStringLiteral("user.LGN_Guid");
    Basic_XmlText x;
    x.Begin(root);
    if (openId) {
        x.Add(QStringLiteral("openid"), Var_Basic::User_Local_OpenId);
    } else {
        x.Add(QStringLiteral("username"), Var_Basic::User_Name);
        x.Add(QStringLiteral("password"), Var_Basic::User_Password);
    }
    x.Add(QStringLiteral("mackey"), Var_Basic::Equipment_Id);
    FunAddFlag(x);
    x.End(root);
    return x.FunText();
}

std::shared_ptr<Net_L_Login> Net_L_Login::FunStart(int mode, std::function<void()> onSuccess,
                                                   std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_Login>(new Net_L_Login());
    self->int_Mode = mode;
    self->obj_Scope = Net_Scope::None; // it makes the session
    self->str_UpData = FunUpData(mode);
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_L_Login::FunOnSuccess()
{
    // The id names the pupil's folder: one that is not positive makes the reply unreadable.
    Var_Basic::User_Id = Basic_Xml::FunIntIn(xml_Return, QStringLiteral("uid"), 1, std::numeric_limits<int>::max());
    Var_Basic::User_Session = Basic_Xml::FunText(xml_Return, QStringLiteral("ssid"));
    Var_Basic::User_LoginHasFirst = Basic_Xml::FunInt(xml_Return, QStringLiteral("firstlogin"));
    const QString syn = Basic_Xml::FunText(xml_Return, QStringLiteral("syn"));
    if (syn == QLatin1String("0")) {
        // The forced login of the prompt sets the full-sync flag itself; the caller's success
        // waits for it.
        if (fun_ShowOtherLogin) {
            auto self = FunSelf<Net_L_Login>();
            fun_ShowOtherLogin([self] { self->FunEndSuccess(); });
        }
        return;
    }
    Var_Basic::Login_NeedUpData = syn == QLatin1String("1") ? 1 : 0;
    FunEndSuccess();
}
