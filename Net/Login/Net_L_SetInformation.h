#pragma once
// The profile command user.UINFO_UpdUinfo, built from the session user at construction.
// The profile form and the settings' user information pane send it; only success counts.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_L_SetInformation : public std::enable_shared_from_this<Net_L_SetInformation> {
public:
    static std::shared_ptr<Net_L_SetInformation> FunStart(std::function<void()> onSuccess,
                                                          std::function<void()> onFailure);

    // The request text from the session user as it is now (also the grade change's).
    static QString FunUpData();

    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net; // keeps the reply in xml_Return through FunSendFor
    Basic_Net::Ptr net;
};
