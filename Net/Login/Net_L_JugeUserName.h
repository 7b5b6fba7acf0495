#pragma once
// The name check of the registration form (user.LGN_UnameCk).
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_L_JugeUserName : public std::enable_shared_from_this<Net_L_JugeUserName> {
public:
    // onSuccess when the server accepts the name, onFailure otherwise (the kind in
    // Var_Basic::Net_Failure_Type).
    static std::shared_ptr<Net_L_JugeUserName> FunStart(const QString &name, std::function<void()> onSuccess,
                                                        std::function<void()> onFailure);

    QString str_User_Name; // the name this check was sent for
    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net; // keeps the reply in xml_Return through FunSendFor
    Basic_Net::Ptr net;
};
