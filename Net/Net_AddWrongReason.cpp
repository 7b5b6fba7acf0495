#include "Net/Net_AddWrongReason.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

std::shared_ptr<Net_AddWrongReason> Net_AddWrongReason::FunStart(int unitId, int groupId, const QString &name,
                                                                 std::function<void()> onSuccess,
                                                                 std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_AddWrongReason>(new Net_AddWrongReason());
    self->str_User_Session = Var_Basic::User_Session;
    self->str_UpData = Basic_XmlText()
                           .Begin(QStringLiteral("user.CT_AddDyRsn"))
                           .Add(QStringLiteral("uid"), self->str_User_Session)
                           .Add(QStringLiteral("dyid"), unitId)
                           .Add(QStringLiteral("parent"), groupId)
                           .Add(QStringLiteral("reason"), name)
                           .End(QStringLiteral("user.CT_AddDyRsn"))
                           .FunText();
    self->FunSend(std::move(onSuccess), std::move(onFailure));
    return self;
}

void Net_AddWrongReason::FunOnSuccess()
{
    // The id goes into the book's reason tree and into filed reason texts ("group-id,id"):
    // an empty one, or one with a separator in it, would be stored as a reason of its own.
    if (!Basic_Value::FunIsDigits(Basic_Xml::FunText(xml_Return, QStringLiteral("rsnids"))))
        throw Basic_Error(QStringLiteral("reason reply without an id"));
    FunEndSuccess();
}
