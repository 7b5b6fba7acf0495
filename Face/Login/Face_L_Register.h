#pragma once
// The registration form: an account name (checked with the server each time the field is
// left, at most 15 UTF-16 units), a password and its confirmation (both masked). "下一步"
// registers the account, makes it the stored user and reports "FunRegisterSuccess";
// "退 出" and the back key report "FunExit".
#include "Basic/Basic_View.h"
#include "Platform/Display.h"

#include <memory>

class Basic_Form;
class Face_L_NameCheck;
class Net_L_Register;

class Face_L_Register : public Basic_View {
    Q_OBJECT
public:
    Face_L_Register();
    ~Face_L_Register() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    Clip *sprite_Register = nullptr;
    QString str_User_Name;
    bool boo_User_Name = false; // the last finished name check accepted the name
    QString str_User_Password;
    bool boo_User_Password = false;
    QString str_User_Password_Again;
    bool boo_User_Password_Again = false;
    bool boo_Busy = false; // the registration runs

    std::shared_ptr<Face_L_NameCheck> obj_NameCheck;

private:
    void FunNameChanged();
    void FunNameFocusOut();
    void FunNameChecked();
    void FunPasswordFocusOut();
    void FunPasswordAgainFocusOut();
    void FunCompare();
    void NextBtn();
    void FunRegister();
    void FunTips(const QString &text);
    void FunHint(const QString &name, const QString &text);
    void FunMark(const QString &name, bool shown, int frame = 0);
    void FunShield(bool on);
    InputField *FunInput(const QString &name) const;

    std::unique_ptr<Basic_Form> form_Register;
    std::shared_ptr<Net_L_Register> net_Register;
};
