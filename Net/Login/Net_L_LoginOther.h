#pragma once
// Exchanges the code of a QQ / Weibo result page for a session, in two commands:
// user.LGN_GetSession (code, type) gives the openid and a session text, then
// user.LGN_SessionCk (ssid, mackey, flag) signs the user in. The second goes out only after
// the first succeeded. The caller reads syn of the second reply (FunGoOn).
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_LoginOther : public Net_Command {
public:
    static std::shared_ptr<Net_L_LoginOther> FunStart(int kind, const QString &code, std::function<void()> onSuccess,
                                                      std::function<void()> onFailure);

    // syn "1" goes on; any other value, or none, asks for the other-device prompt.
    bool FunGoOn() const;

    int int_Get_Type = 0;
    QString str_Code;
    QString str_Session;
    QString str_OpenId;
    QString str_GetSession_UpData;
    QString str_GetUserId_UpData;
    QDomElement xml_GetSession_Return;
    QDomElement xml_GetUserId_Return;

private:
    Net_L_LoginOther() = default;
    void FunOnSuccess() override;
    void FunGetSessionOver();
    void FunGetUserIdOver();
    int int_Step = 0; // 0 the session exchange, 1 the sign-in
};
