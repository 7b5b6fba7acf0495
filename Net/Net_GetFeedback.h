#pragma once
// Fetches the feedback list once per session (user.FB_Get). No callbacks: the settings read
// the fetch state Var_Net::Net_Feedback_Success (1 running, 2 done, 3 failed).
#include "Basic/Basic_Net.h"

#include <memory>

class Net_GetFeedback : public std::enable_shared_from_this<Net_GetFeedback> {
public:
    // Acts only while the fetch state is 0.
    static std::shared_ptr<Net_GetFeedback> FunStart();

    QString str_UpData;
    QDomElement xml_Return;

private:
    void FunSuccess();
    Basic_Net::Ptr net;
};
