#pragma once
// Fetches the feedback list (user.FB_Get). No callbacks: the settings read the fetch state
// Var_Net::Net_Feedback_Success (1 running, 2 done, 3 failed) and the list in Var_Main.
// It sends while the state is 0 (not fetched this session) or 3 (the last fetch failed).
// A fetch always ends: a reply that asks for neither outcome, or none within the time
// limit, is a failure; a reply for a session that has been left since (another sign-in,
// or the fetch states reset) is dropped and changes nothing.
#include "Net/Net_Command.h"

#include <memory>

class Net_GetFeedback : public Net_Command {
public:
    static std::shared_ptr<Net_GetFeedback> FunStart();

    QString str_User_Session;

private:
    Net_GetFeedback() = default;
    bool FunCurrent() const;
    void FunOnSuccess() override;
    void FunOnFailure() override;
    void FunOnNeither() override { FunOnFailure(); }
    int int_Generation = 0;
};
