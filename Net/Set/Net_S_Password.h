#pragma once
// The password change user.UINFO_UpdPsw: the session, the old password as typed and the new
// one. Only success counts. It carries both passwords, so it goes only to the request
// server's own address (https by default) and neither password is kept by the command.
#include "Basic/Basic_Net.h"

#include <functional>
#include <memory>

class Net_S_Password : public std::enable_shared_from_this<Net_S_Password> {
public:
    static std::shared_ptr<Net_S_Password> FunStart(const QString &oldPassword, const QString &newPassword,
                                                    std::function<void()> onSuccess, std::function<void()> onFailure);
    static QString FunUpData(const QString &session, const QString &oldPassword, const QString &newPassword);

    QString str_UpData;
    QDomElement xml_Return;

private:
    friend class Basic_Net; // keeps the reply in xml_Return through FunSendFor
    Basic_Net::Ptr net;
};
