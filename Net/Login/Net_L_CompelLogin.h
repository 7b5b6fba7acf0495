#pragma once
// The forced login of the other-device prompt (user.LGN_Force). The server wants the
// numeric user id here, not the session string. Nothing of the reply is read; success
// sets the full-sync flag Login_NeedUpData before the caller's success runs.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_CompelLogin : public Net_Command {
public:
    static std::shared_ptr<Net_L_CompelLogin> FunStart(std::function<void()> onSuccess,
                                                       std::function<void()> onFailure);

private:
    Net_L_CompelLogin() = default;
    void FunOnSuccess() override;
};
