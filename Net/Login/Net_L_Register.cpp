#include "Net/Login/Net_L_Register.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Net/Login/Net_L_Login.h"
#include "Net/Login/Net_L_AndroidTrack.h"
#include "Var/Var_Basic.h"

#include <limits>

std::shared_ptr<Net_L_Register> Net_L_Register::FunStart(const QString &name, const QString &password,
                                                         std::function<void()> onSuccess,
                                                         std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_Register>(new Net_L_Register());
    self->str_User_Name = name;
    self->str_User_Password = password;
    self->obj_Scope = Net_Scope::None; // it makes the session
    Basic_XmlText x;
    x.Begin(QStringLiteral("user.LGN_Reg"))
        .Add(QStringLiteral("username"), name)
        .Add(QStringLiteral("password"), password)
        .Add(QStringLiteral("mackey"), Var_Basic::Equipment_Id)
        .Add(QStringLiteral("email"), QString())
        .Add(QStringLiteral("autoreg"), QStringLiteral("0"));
    Net_L_Login::FunAddFlag(x);
    x.End(QStringLiteral("user.LGN_Reg"));
    self->str_UpData = x.FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_L_Register::FunOnSuccess()
{
    // The id names the pupil's folder: one that is not positive makes the reply unreadable.
    Var_Basic::User_Id = Basic_Xml::FunIntIn(xml_Return, QStringLiteral("uid"), 1, std::numeric_limits<int>::max());
    Var_Basic::User_Session = Basic_Xml::FunText(xml_Return, QStringLiteral("ssid"));
    Var_Basic::User_Name = str_User_Name;
    Var_Basic::User_Password = str_User_Password;
    Var_Basic::User_LoginHasFirst = 1;
    // The account has the password chosen in the form, not the guest password.
    Var_Basic::User_Name_CanChange = 0;
    FunEndSuccess();
    if (Var_Basic::App_Type == 1)
        Net_L_AndroidTrack::FunStart();
}
