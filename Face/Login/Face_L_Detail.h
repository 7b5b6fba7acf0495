#pragma once
// The sign-in choice screen: account login ("直接登陆"), a guest account ("随便逛逛"),
// registration ("注册"), QQ and Weibo. Each way in, the introduction pages, the profile
// form and the exit dialog is a sub-view laid over the screen on the screen stack. When a
// sign-in is complete the screen reports "FunLogin".
#include "Basic/Basic_ExitTips.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_View.h"

#include <memory>

class Net_L_GetInformation;
class Net_L_Stroll;

class Face_L_Detail : public Basic_View {
    Q_OBJECT
public:
    Face_L_Detail();
    ~Face_L_Detail() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override; // the exit dialog

    // The sub-views (public for the flow's tests).
    void FunShowLogin();
    void FunShowRegister();
    void FunShowRegisterOver();
    void FunShowOtherLogin(int kind);
    void FunShowIntroduction();
    void StrollBtn();

    Clip *sprite_Login = nullptr; // the drawn screen
    Basic_SubView slot_LoginFace;
    Basic_SubView slot_Register;
    Basic_SubView slot_RegisterOver;
    Basic_SubView slot_OtherLogin;
    Basic_SubView slot_Introduction;
    Basic_ExitTips exit_Tips;
    int int_Show_Type = 1; // the kind the QQ / Weibo view was last opened with

private:
    void FunRemoveIntroduction();
    void FunSignedIn(); // a sign-in ended: the profile form or the session
    void FunOtherLoginForced();

    std::shared_ptr<Net_L_Stroll> net_Stroll;
    std::shared_ptr<Net_L_GetInformation> net_Information;
};
