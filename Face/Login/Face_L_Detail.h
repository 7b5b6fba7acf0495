#pragma once
// The sign-in choice screen: account login ("直接登陆"), a guest account ("随便逛逛"),
// registration ("注册"), QQ and Weibo. Each way in, the introduction pages, the profile
// form and the exit dialog is a sub-view laid over the screen on the screen stack. When a
// sign-in is complete the screen reports "FunLogin".
#include "Basic/Basic_ExitTips.h"
#include "Basic/Basic_View.h"

#include <QPointer>
#include <memory>

class Basic_Tips;
class Face_L_Introduction;
class Face_L_Login;
class Face_L_OtherLogin;
class Face_L_Register;
class Face_L_RegisterOver;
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
    QPointer<Face_L_Login> sprite_LoginFace;
    int int_LoginFace_Num = -1;
    QPointer<Face_L_Register> sprite_Register;
    int int_RegisterFace_Num = -1;
    QPointer<Face_L_RegisterOver> sprite_RegisterOver;
    int int_RegisterOverFace_Num = -1;
    QPointer<Face_L_OtherLogin> sprite_OtherLogin;
    int int_OtherLoginFace_Num = -1;
    Basic_ExitTips exit_Tips;
    QPointer<Face_L_Introduction> sprite_Introduction;
    int int_IntroductionFace_Num = -1;
    int int_Show_Type = 1; // the kind the QQ / Weibo view was last opened with

private:
    void FunRemoveLogin();
    void FunRemoveRegister();
    void FunRemoveRegisterOver();
    void FunRemoveOtherLogin();
    void FunRemoveIntroduction();
    void FunTakeBack();
    void FunSignedIn(); // a sign-in ended: the profile form or the session
    void FunOtherLoginForced();

    std::shared_ptr<Net_L_Stroll> net_Stroll;
    std::shared_ptr<Net_L_GetInformation> net_Information;
    bool boo_Removed = false;
};
