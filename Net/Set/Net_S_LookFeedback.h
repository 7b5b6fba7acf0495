#pragma once
// The read report user.FB_UpdRead: every feedback answer of the pupil has been seen. Only
// success counts; the caller marks the list read.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_S_LookFeedback : public std::enable_shared_from_this<Net_S_LookFeedback> {
public:
    static std::shared_ptr<Net_S_LookFeedback> FunStart(std::function<void()> onSuccess, std::function<void()> onFailure);

    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net;
    Basic_Net::Ptr net;
};
