#pragma once
// The profile form after a first sign-in: nickname, sex, grade and term. "完 成" sends the
// profile, stores it, clears the first-login flag and reports "FunRegisterOverFinish";
// "退 出" and the back key report "FunExit" and store nothing.
#include "Basic/Basic_View.h"
#include "Platform/Display.h"

#include <memory>

class Net_L_SetInformation;

class Face_L_RegisterOver : public Basic_View {
    Q_OBJECT
public:
    Face_L_RegisterOver();
    ~Face_L_RegisterOver() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;
    void FunFinish();

    Clip *sprite_RegisterOver = nullptr;
    QString str_User_NickName;
    int int_User_Sex = 2;
    int int_User_Grade = 0;
    int int_User_Semester = 2;
    bool boo_Busy = false; // the profile request runs

private:
    void FinishBtn();
    void FunShowChoose();
    void FunTips(const QString &text);
    void FunShield(bool on);
    Clip *FunOption(const QString &row, const QString &option) const;
    Clip *FunGradeOption(int grade) const;
    void FunPlaceRow(const QString &row, double x, double y);

    std::shared_ptr<Net_L_SetInformation> net_SetInformation;
};
