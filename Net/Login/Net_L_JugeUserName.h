#pragma once
// The name check of the registration form (user.LGN_UnameCk).
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Net_L_JugeUserName : public Net_Command {
public:
    // onSuccess when the server accepts the name, onFailure otherwise (the kind in
    // Var_Basic::Net_Failure_Type).
    static std::shared_ptr<Net_L_JugeUserName> FunStart(const QString &name, std::function<void()> onSuccess,
                                                        std::function<void()> onFailure);

    QString str_User_Name; // the name this check was sent for

private:
    Net_L_JugeUserName() = default;
};
