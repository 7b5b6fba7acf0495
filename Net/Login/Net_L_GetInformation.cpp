#include "Net/Login/Net_L_GetInformation.h"

#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_UserMessage.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_L_GetInformation> Net_L_GetInformation::FunStart(std::function<void()> onSuccess,
                                                                     std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_L_GetInformation>(new Net_L_GetInformation());
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.LGN_GetUInfo"))
                           .Add(QStringLiteral("uid"), Var_Basic::User_Session)
                           .End(QStringLiteral("user.LGN_GetUInfo"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_L_GetInformation::FunOnSuccess()
{
    const QDomElement &r = xml_Return;
    // The grade and term name the pupil's folder: out of range, the reply is unreadable.
    const int grade = Basic_Xml::FunIntIn(r, QStringLiteral("nianji"), 0, 11);
    const int term = Basic_Xml::FunIntIn(r, QStringLiteral("updown"), 1, 2);
    Var_Basic::User_NickName = Basic_Xml::FunText(r, QStringLiteral("nickname"));
    Var_Basic::User_Sex = Basic_Xml::FunInt(r, QStringLiteral("sex"));
    Var_Basic::User_Age = Basic_Xml::FunInt(r, QStringLiteral("age"));
    Var_Basic::User_Phone = Basic_Xml::FunText(r, QStringLiteral("tel"));
    Var_Basic::User_Email = Basic_Xml::FunText(r, QStringLiteral("email"));
    Var_Basic::User_Birthday = Basic_Xml::FunText(r, QStringLiteral("birthday"));
    Var_Basic::User_Grade_Id = grade;
    Var_Basic::User_Grace_Semester = term;
    Var_Basic::User_Name_CanChange = Basic_Xml::FunInt(r, QStringLiteral("passupd"));
    Var_Basic::User_StudyTime = Basic_Xml::FunInt(r, QStringLiteral("todaytime"));

    Var_Basic::User_Local_NickName = Var_Basic::User_NickName;
    Var_Basic::User_Local_Sex = Var_Basic::User_Sex;
    Var_Basic::User_Local_GradeId = Var_Basic::User_Grade_Id;
    Var_Basic::User_Local_GraceSemester = Var_Basic::User_Grace_Semester;
    Local_UserMessage::FunSave();
    FunEndSuccess();
}
