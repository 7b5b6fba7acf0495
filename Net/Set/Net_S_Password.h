#pragma once
// The password change user.UINFO_UpdPsw: the session, the old password as typed and the new
// one. Only success counts. It carries both passwords, so it goes only to the request
// server's own address (https by default) and neither password is kept by the command.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_S_Password : public Net_Command {
public:
    static std::shared_ptr<Net_S_Password> FunStart(const QString &oldPassword, const QString &newPassword,
                                                    std::function<void()> onSuccess, std::function<void()> onFailure);
    static QString FunUpData(const QString &session, const QString &oldPassword, const QString &newPassword);

private:
    Net_S_Password() = default;
};
