#pragma once
// The guest registration ("随便逛逛"): user.LGN_Reg in its automatic form. The server picks
// the account name; the device signs in later with the build's initial guest password.
// After the caller's success has run, the Android build sends the channel report once.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_Stroll : public Net_Command {
public:
    static std::shared_ptr<Net_L_Stroll> FunStart(std::function<void()> onSuccess, std::function<void()> onFailure);

private:
    Net_L_Stroll() = default;
    void FunOnSuccess() override;
};
