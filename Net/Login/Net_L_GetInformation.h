#pragma once
// Fetches the signed-in user's profile (user.LGN_GetUInfo) into the session user, copies
// nickname, sex, grade and term into the stored user and rewrites UserLister.xml.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_GetInformation : public Net_Command {
public:
    static std::shared_ptr<Net_L_GetInformation> FunStart(std::function<void()> onSuccess,
                                                          std::function<void()> onFailure);

private:
    Net_L_GetInformation() = default;
    void FunOnSuccess() override;
};
