#pragma once
// The read report user.FB_UpdRead: every feedback answer of the pupil has been seen. Only
// success counts; the caller marks the list read.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_S_LookFeedback : public Net_Command {
public:
    static std::shared_ptr<Net_S_LookFeedback> FunStart(std::function<void()> onSuccess,
                                                        std::function<void()> onFailure);

private:
    Net_S_LookFeedback() = default;
};
