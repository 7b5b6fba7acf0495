#pragma once
// The account registration of the registration form (user.LGN_Reg with autoreg "0").
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_Register : public Net_Command {
public:
    // On success the session user is the new account (first-login flag 1) before onSuccess
    // runs; afterwards the Android build sends the channel report once.
    static std::shared_ptr<Net_L_Register> FunStart(const QString &name, const QString &password,
                                                    std::function<void()> onSuccess, std::function<void()> onFailure);

    QString str_User_Name;
    QString str_User_Password;

private:
    Net_L_Register() = default;
    void FunOnSuccess() override;
};
