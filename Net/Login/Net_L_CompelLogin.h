#pragma once
// The forced login of the other-device prompt (user.LGN_Force). The server wants the
// numeric user id here, not the session string. Nothing of the reply is read; success
// sets the full-sync flag Login_NeedUpData before the caller's success runs.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_L_CompelLogin : public std::enable_shared_from_this<Net_L_CompelLogin> {
public:
    static std::shared_ptr<Net_L_CompelLogin> FunStart(std::function<void()> onSuccess,
                                                       std::function<void()> onFailure);

    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net; // keeps the reply in xml_Return through FunSendFor
    Basic_Net::Ptr net;
};
