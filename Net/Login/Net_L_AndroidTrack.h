#pragma once
// The channel report user.LGN_CKANDROID, sent once after a registration; its outcome is
// ignored.
#include "Net/Net_Command.h"

#include <memory>

class Net_L_AndroidTrack : public Net_Command {
public:
    static std::shared_ptr<Net_L_AndroidTrack> FunStart();

private:
    Net_L_AndroidTrack() = default;
};
