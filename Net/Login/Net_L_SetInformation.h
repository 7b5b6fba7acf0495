#pragma once
// The profile command user.UINFO_UpdUinfo, built from the session user at construction.
// The profile form and the settings' user information pane send it; only success counts.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_SetInformation : public Net_Command {
public:
    static std::shared_ptr<Net_L_SetInformation> FunStart(std::function<void()> onSuccess,
                                                          std::function<void()> onFailure);

    // The request text from the session user as it is now (also the grade change's).
    static QString FunUpData();

private:
    Net_L_SetInformation() = default;
};
