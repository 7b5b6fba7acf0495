#pragma once
// Fetches the signed-in user's profile (user.LGN_GetUInfo) into the session user, copies
// nickname, sex, grade and term into the stored user and rewrites UserLister.xml.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_L_GetInformation : public std::enable_shared_from_this<Net_L_GetInformation> {
public:
    static std::shared_ptr<Net_L_GetInformation> FunStart(std::function<void()> onSuccess,
                                                          std::function<void()> onFailure);

    QString str_UpData;
    QDomElement xml_Return;

private:
    void FunSuccess();
    std::function<void()> fun_Success;
    Basic_Net::Ptr net;
};
