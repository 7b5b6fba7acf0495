#include "Net/Login/Net_L_Stroll.h"

#include "BuildSettings.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Net/Login/Net_L_AndroidTrack.h"
#include "Net/Login/Net_L_Login.h"
#include "Var/Var_Basic.h"

#include <limits>

std::shared_ptr<Net_L_Stroll> Net_L_Stroll::FunStart(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_Stroll>(new Net_L_Stroll());
    self->obj_Scope = Net_Scope::None; // it makes the session
    Basic_XmlText x;
    x.Begin(QStringLiteral("user.LGN_Reg"))
        .Add(QStringLiteral("username"), QString())
        .Add(QStringLiteral("password"), QString())
        .Add(QStringLiteral("email"), QString())
        .Add(QStringLiteral("autoreg"), QStringLiteral("1"))
        .Add(QStringLiteral("mackey"), Var_Basic::Equipment_Id);
    Net_L_Login::FunAddFlag(x);
    x.End(QStringLiteral("user.LGN_Reg"));
    self->str_UpData = x.FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_L_Stroll::FunOnSuccess()
{
    // The id names the pupil's folder: one that is not positive makes the reply unreadable.
    Var_Basic::User_Id = Basic_Xml::FunIntIn(xml_Return, QStringLiteral("uid"), 1, std::numeric_limits<int>::max());
    Var_Basic::User_Session = Basic_Xml::FunText(xml_Return, QStringLiteral("ssid"));
    Var_Basic::User_Name = Basic_Xml::FunText(xml_Return, QStringLiteral("username"));
    Var_Basic::User_Password = QString::fromLatin1(BuildSettings::GuestPassword);
    Var_Basic::User_Name_CanChange = 1;
    // A guest always completes the profile, whatever the server says of a first login.
    Var_Basic::User_LoginHasFirst = 1;
    FunEndSuccess();
    if (Var_Basic::App_Type == 1)
        Net_L_AndroidTrack::FunStart();
}
