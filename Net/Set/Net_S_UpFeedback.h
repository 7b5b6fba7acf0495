#pragma once
// Sends one question of the pupil, as typed (user.FB_Ask). On success the caller reads the
// new entry's id from xml_Return.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_S_UpFeedback : public std::enable_shared_from_this<Net_S_UpFeedback> {
public:
    static std::shared_ptr<Net_S_UpFeedback> FunStart(const QString &question, std::function<void()> onSuccess,
                                                      std::function<void()> onFailure);

    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net;
    Basic_Net::Ptr net;
};
