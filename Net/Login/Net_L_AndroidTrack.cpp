#include "Net/Login/Net_L_AndroidTrack.h"

#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_L_AndroidTrack> Net_L_AndroidTrack::FunStart()
{
    auto self = std::shared_ptr<Net_L_AndroidTrack>(new Net_L_AndroidTrack());
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.LGN_CKANDROID"))
                           .Add(QStringLiteral("uid"), Var_Basic::User_Session)
                           .Add(QStringLiteral("flag"), Var_Basic::AndroidTrack_Type)
                           .End(QStringLiteral("user.LGN_CKANDROID"))
                           .FunText();
    self->FunSend({});
    return self;
}
