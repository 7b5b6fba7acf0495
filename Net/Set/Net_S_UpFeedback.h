#pragma once
// Sends one question of the pupil, as typed (user.FB_Ask). On success the caller reads the
// new entry's id from xml_Return.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_S_UpFeedback : public Net_Command {
public:
    static std::shared_ptr<Net_S_UpFeedback> FunStart(const QString &question, std::function<void()> onSuccess,
                                                      std::function<void()> onFailure);

private:
    Net_S_UpFeedback() = default;
};
