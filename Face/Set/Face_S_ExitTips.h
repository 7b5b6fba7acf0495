#pragma once
// The logout pane of the settings. After an account or guest sign-in (stored login type 1)
// the pupil types the account name and the password, compared exactly with the session's;
// a guest sees the initial guest password as a hint over the empty password field. After a
// QQ or Weibo sign-in the button confirms at once. Confirming reports "FunExitUser"; the
// pane sends nothing and leaves the back key with the settings view.
#include "Basic/Basic_View.h"

#include <memory>
#include <optional>

class Basic_Form;

class Face_S_ExitTips : public Basic_View {
    Q_OBJECT
public:
    Face_S_ExitTips();
    ~Face_S_ExitTips() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;

    Clip *sprite_ExitTips = nullptr;
    double num_Face_ZoomRate = 1;
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;

    // The hint text: the guest's initial password, a build setting.
    static QString FunGuestHint();

private:
    std::optional<double> FunLiftReference(const QString &field) const;
    void YesBtn();
    void FunShowHint();
    static bool FunHinted();
    void FunTips(const QString &text);
    InputField *FunInput(const QString &name) const;

    std::unique_ptr<Basic_Form> form_ExitTips;
};
