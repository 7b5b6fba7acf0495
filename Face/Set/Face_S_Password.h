#pragma once
// The password pane of the settings: the old password, the new one and the new one again,
// each checked when the pupil leaves its field (a right or wrong mark beside it); "修 改"
// names the first problem or sends the change. On success the new password becomes the
// session's and the stored login's (kept in the protected store), and the form starts
// over, flags and taken texts included, so the old pair cannot be sent again. All three
// fields hide what is typed. The back key stays with the settings view.
#include "Basic/Basic_View.h"

#include <memory>
#include <optional>

class Basic_Form;

class Face_S_Password : public Basic_View {
    Q_OBJECT
public:
    Face_S_Password();
    ~Face_S_Password() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;

    Clip *sprite_SetPassword = nullptr;
    double num_Face_ZoomRate = 1;
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    QString str_Old_Password;
    bool boo_Old_Password = false;
    QString str_New_Password;
    bool boo_New_Password = false;
    QString str_New_Password_Again;
    bool boo_New_Password_Again = false;

private:
    std::optional<double> FunLiftReference(const QString &field) const;
    void FunStartOver();
    bool FunTakeField(int index, QString &taken, bool &flag);
    void OldPasswordOut();
    void NewPasswordOut();
    void NewPasswordAgainOut();
    void FunJugeAgain();
    void ChangeBtn();
    // The message line: a refusal in the warning colour, else in the colour given.
    void FunTips(const QString &text, const QString &colour = QStringLiteral("@mark"));
    InputField *FunInput(const QString &name) const;
    Clip *FunMark(const QString &name) const;
    void FunHint(const QString &name, const QString &text);

    std::unique_ptr<Basic_Form> form_Password;
};
