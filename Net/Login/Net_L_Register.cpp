#include "Net/Login/Net_L_Register.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Net/Login/Net_L_Login.h"
#include "Net/Login/Net_L_AndroidTrack.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_L_Register> Net_L_Register::FunStart(const QString &name, const QString &password,
                                                         std::function<void()> onSuccess,
                                                         std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_Register>(new Net_L_Register());
    self->str_User_Name = name;
    self->str_User_Password = password;
    self->fun_Success = std::move(onSuccess);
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
    self->net = Basic_Net::FunSend(self->str_UpData, [self] { self->FunSuccess(); }, std::move(onFailure));
    return self;
}

void Net_L_Register::FunSuccess()
{
    xml_Return = net->xml_Return;
    Var_Basic::User_Id = Basic_Xml::FunInt(xml_Return, QStringLiteral("uid"));
    Var_Basic::User_Session = Basic_Xml::FunText(xml_Return, QStringLiteral("ssid"));
    Var_Basic::User_Name = str_User_Name;
    Var_Basic::User_Password = str_User_Password;
    Var_Basic::User_LoginHasFirst = 1;
    // The account has the password chosen in the form, not the guest password.
    Var_Basic::User_Name_CanChange = 0;
    if (fun_Success)
        fun_Success();
    if (Var_Basic::App_Type == 1)
        Net_L_AndroidTrack::FunStart();
}
