#pragma once
// The account login (mode 0, user.LGN_Guid with the typed name and password) and the
// automatic re-login of a stored sign-in (any other mode: user.LGN_Guid, or
// user.LGN_OpenidCk for a QQ / Weibo user). A reply with syn "0" means the account was
// last used on another device: the other-device prompt opens, and the caller's success
// runs only after a forced login there.
#include "Net/Net_Command.h"

#include <functional>
#include <memory>

class Basic_XmlText;

class Net_L_Login : public Net_Command {
public:
    static std::shared_ptr<Net_L_Login> FunStart(int mode, std::function<void()> onSuccess,
                                                 std::function<void()> onFailure);

    // Filled by the show layer: opens the other-device prompt, which calls the
    // continuation once a forced login has succeeded.
    static inline std::function<void(std::function<void()> continuation)> fun_ShowOtherLogin;

    // The request text for a mode, from the session and stored user as they are now.
    static QString FunUpData(int mode);
    // The app kind as "flag", left out for a kind other than 1, 2 or 3.
    static void FunAddFlag(Basic_XmlText &x);
    // What a sign-in view says about the last failed request: the server's msg for a
    // refusal, else the words for an unreadable reply or a connection error.
    static QString FunFailureText();

    int int_Mode = 0;

private:
    Net_L_Login() = default;
    void FunOnSuccess() override;
};
