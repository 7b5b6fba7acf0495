#pragma once
// The login dialog of the choice screen: account name and password (masked), "登 录"
// signs in (through the other-device prompt when the server asks for it), saves the
// sign-in and, for a finished profile, fetches the user information; then "FunLoginSuccess".
// "退 出" and the back key report "FunExit".
#include "Basic/Basic_View.h"
#include "Platform/Display.h"

#include <memory>

class Basic_Form;
class Net_L_GetInformation;
class Net_L_Login;

class Face_L_Login : public Basic_View {
    Q_OBJECT
public:
    Face_L_Login();
    ~Face_L_Login() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    Clip *sprite_Login = nullptr;
    // True from the tap on "登 录" until the attempt has ended.
    bool boo_Busy = false;

private:
    void LoginBtn();
    void FunLoginSuccess();
    void FunLoginFailure();
    void FunTips(const QString &text);
    void FunShield(bool on);

    std::unique_ptr<Basic_Form> form_Login;
    std::shared_ptr<Net_L_Login> net_Login;
    std::shared_ptr<Net_L_GetInformation> net_Information;
};
