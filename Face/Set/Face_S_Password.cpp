/*
 * Drives the form with three password fields. Leaving a field runs its Out method, which takes the
 * text through FunTakeField and sets that field's flag and mark; the repeat is judged in
 * FunJugeAgain, which also runs when the new password changes. ChangeBtn decides by those flags
 * and taken texts alone, so each field has to be left before its content counts. A successful
 * reply updates the session and stored password first, then clears the form if the pane is still
 * there.
 */
#include "Face/Set/Face_S_Password.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Form.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Set/Net_S_Password.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
// The row index is the one FunTakeField expects: 0 old, 1 new, 2 repeat. The clip names are plain
// ASCII, but hintText holds Chinese and has to be read with fromUtf8.
const struct {
    const char *field, *hint, *mark, *hintText;
} kFields[3] = {{"txt_OldPassword", "txt_OldPasswordTips", "mc_OldPasswordStatus", "请输入原密码"},
                {"txt_Password1", "txt_PasswordTips1", "mc_PasswordStatus1", "请设置新密码"},
                {"txt_Password2", "txt_PasswordTips2", "mc_PasswordStatus2", "请校对新密码"}};
} // namespace

Face_S_Password::Face_S_Password() = default;

// Defined here because the header only forward-declares Basic_Form, and destroying the unique_ptr
// needs the complete type.
Face_S_Password::~Face_S_Password() = default;

// Takes the bare field name and adds the "mc_Show." prefix itself. Gives null while no pane is
// shown.
InputField *Face_S_Password::FunInput(const QString &name) const
{
    return sprite_SetPassword ? inputField(sprite_SetPassword, QStringLiteral("mc_Show.") + name) : nullptr;
}

Clip *Face_S_Password::FunMark(const QString &name) const
{
    return sprite_SetPassword ? sprite_SetPassword->part(QStringLiteral("mc_Show.") + name) : nullptr;
}

// Needs sprite_SetPassword to be set, as the pane is not checked here.
void Face_S_Password::FunHint(const QString &name, const QString &text)
{
    Basic_Text::FunShow(sprite_SetPassword->field(QStringLiteral("mc_Show.") + name), text);
}

void Face_S_Password::FunTips(const QString &text, const QString &colour)
{
    TextField *line = sprite_SetPassword ? sprite_SetPassword->field(QStringLiteral("mc_Show.txt_Tips")) : nullptr;
    if (!line)
        return;
    line->setColor(ClipLibrary::color(colour));
    Basic_Text::FunShow(line, text);
}

void Face_S_Password::FunShow()
{
    sprite_SetPassword = ClipLibrary::create(QStringLiteral("set_Password"));
    addChild(sprite_SetPassword);
    // Runs once the clip exists, since it places the clip's parts and takes over the scale that
    // FunLiftReference multiplies by.
    FunChangeScreen();
    const auto text = [this](const QString &path, const QString &t) {
        Basic_Text::FunShow(sprite_SetPassword->field(path), t);
    };
    text(QStringLiteral("mc_Show.txt_Name0"), QStringLiteral("原始密码："));
    text(QStringLiteral("mc_Show.txt_Name1"), QStringLiteral("设置密码："));
    text(QStringLiteral("mc_Show.txt_Name2"), QStringLiteral("校对密码："));
    text(QStringLiteral("mc_ChangeBtn.txt_Name"), QStringLiteral("修 改"));
    FunTips(QString());
    FunStartOver();

    Basic_Button::FunHook(sprite_SetPassword->part(QStringLiteral("mc_ChangeBtn")),
                          Basic_Guard::FunWhile(this, [this] { ChangeBtn(); }));
    // The form knows its fields by full path, such as "mc_Show.txt_Password1". The same strings
    // come back to FunLiftReference, so they must not be shortened to the bare names FunInput
    // takes.
    QStringList fields;
    for (const auto &f : kFields)
        fields << QStringLiteral("mc_Show.") + QString::fromLatin1(f.field);
    form_Password = std::make_unique<Basic_Form>(this, sprite_SetPassword, fields,
                                                 [this](const QString &field) { return FunLiftReference(field); });
    // Same order as kFields, because the loop pairs outs[i] with fields.at(i).
    const std::function<void()> outs[3] = {[this] { OldPasswordOut(); }, [this] { NewPasswordOut(); },
                                           [this] { NewPasswordAgainOut(); }};
    for (int i = 0; i < 3; ++i) {
        const QString hint = QString::fromLatin1(kFields[i].hint);
        form_Password->FunOnFocusIn(fields.at(i), [this, hint] { FunHint(hint, QString()); });
        form_Password->FunOnFocusOut(fields.at(i), outs[i]);
    }
}

// Empty fields, hidden marks, the hints back, texts empty and flags false.
void Face_S_Password::FunStartOver()
{
    for (const auto &f : kFields) {
        if (InputField *in = FunInput(QString::fromLatin1(f.field)))
            in->setText(QString());
        if (Clip *m = FunMark(QString::fromLatin1(f.mark)))
            m->setVisible(false);
        FunHint(QString::fromLatin1(f.hint), QString::fromUtf8(f.hintText));
    }
    str_Old_Password.clear();
    str_New_Password.clear();
    str_New_Password_Again.clear();
    boo_Old_Password = boo_New_Password = boo_New_Password_Again = false;
}

// The lift counts from the field's place in the form and the form's in the pane, all under
// the pane's scale.
std::optional<double> Face_S_Password::FunLiftReference(const QString &field) const
{
    const Clip *form = sprite_SetPassword ? sprite_SetPassword->part(QStringLiteral("mc_Show")) : nullptr;
    const InputField *in = form_Password ? form_Password->FunField(field) : nullptr;
    if (!form || !in)
        return std::nullopt;
    // With the pane at 10, the form at 60, the field at 100 and a scale of 1.5, the result is (10
    // + 60 + 100) * 1.5 = 255.
    return (sprite_SetPassword->y() + form->y() + in->y()) * num_Face_ZoomRate;
}

// What every field does when it is left: its text is taken; an empty one hides the mark,
// brings the hint back and clears the flag (false is returned); else the hint goes and the
// mark shows.
bool Face_S_Password::FunTakeField(int index, QString &taken, bool &flag)
{
    const auto &f = kFields[index];
    InputField *in = FunInput(QString::fromLatin1(f.field));
    Clip *mark = FunMark(QString::fromLatin1(f.mark));
    // Without the field or its mark, taken and flag keep their former values.
    if (!in || !mark)
        return false;
    taken = in->text();
    const bool filled = !taken.isEmpty();
    mark->setVisible(filled);
    FunHint(QString::fromLatin1(f.hint), filled ? QString() : QString::fromUtf8(f.hintText));
    if (!filled)
        flag = false;
    return filled;
}

void Face_S_Password::OldPasswordOut()
{
    if (!FunTakeField(0, str_Old_Password, boo_Old_Password))
        return;
    boo_Old_Password = str_Old_Password == Var_Basic::User_Password;
    // Frame 1 is the right mark, frame 2 the wrong one. The mark needs no null test, as
    // FunTakeField returns true only after finding it.
    FunMark(QString::fromLatin1(kFields[0].mark))->gotoFrame(boo_Old_Password ? 1 : 2);
}

void Face_S_Password::NewPasswordOut()
{
    if (!FunTakeField(1, str_New_Password, boo_New_Password))
        return;
    boo_New_Password = true; // any text is a new password
    FunMark(QString::fromLatin1(kFields[1].mark))->gotoFrame(1);
    // A changed new password can make or break an earlier match, so the repeat is judged again.
    // When the new password is emptied this is not reached, but ChangeBtn then stops at
    // boo_New_Password before it looks at the repeat.
    FunJugeAgain();
}

void Face_S_Password::NewPasswordAgainOut()
{
    if (FunTakeField(2, str_New_Password_Again, boo_New_Password_Again))
        FunJugeAgain();
}

// Leaves the repeat's mark shown or hidden as it is.
void Face_S_Password::FunJugeAgain()
{
    // "abc" against "abc" gives true and frame 1; "abc" against an empty repeat gives false and
    // frame 2, on a mark that FunTakeField keeps hidden.
    boo_New_Password_Again = str_New_Password == str_New_Password_Again;
    if (Clip *mark = FunMark(QStringLiteral("mc_PasswordStatus2")))
        mark->gotoFrame(boo_New_Password_Again ? 1 : 2);
}

void Face_S_Password::ChangeBtn()
{
    // A field still being edited is left first, so its check has run.
    for (const auto &f : kFields)
        if (InputField *in = FunInput(QString::fromLatin1(f.field)); in && in->hasInputFocus())
            in->dropFocus();
    FunTips(QString());
    // The flag is false for an empty old password too, so both cases get the same message.
    if (!boo_Old_Password) {
        FunTips(QStringLiteral("原密码错误"));
        return;
    }
    if (!boo_New_Password) {
        FunTips(QStringLiteral("新密码不能为空"));
        return;
    }
    if (!boo_New_Password_Again) {
        FunTips(str_New_Password_Again.isEmpty() ? QStringLiteral("核对密码不能为空")
                                                 : QStringLiteral("两次密码输入不一致"));
        return;
    }
    FunTips(QStringLiteral("修改密码中..."), QStringLiteral("@inkSoft"));
    // A copy of its own, because FunStartOver clears str_New_Password and the reply may come after
    // the pane has gone.
    const QString changed = str_New_Password;
    // Only this part is tied to the pane. The reply handler itself is not, so the password is
    // stored either way.
    const auto shown = Basic_Guard::FunWhile(this, [this] {
        FunStartOver();
        FunTips(QStringLiteral("修改密码成功"), QStringLiteral("@good")); // not in the colour of a refusal
    });
    Net_S_Password::FunStart(
        str_Old_Password, changed,
        [changed, shown] {
            // The server has taken the new password: it is the session's from now on, also
            // when the pane has gone meanwhile.
            Var_Basic::User_Password = changed;
            Var_Basic::User_Local_Password = changed;
            Local_Files::FunTrySave(Local_UserMessage::FunSave);
            shown();
        },
        Basic_Guard::FunWhile(this, [this] { FunTips(QStringLiteral("修改密码失败")); }));
}

void Face_S_Password::FunChangeScreen()
{
    if (!sprite_SetPassword)
        return;
    const Basic_Layout::Pane area = Basic_Layout::FunPlaceSettingsPane(sprite_SetPassword);
    num_ScreenWidth = Var_Basic::Screen_ShowWidth;
    num_ScreenHeight = Var_Basic::Screen_ShowHeight;
    // Kept for FunLiftReference, which has to use the scale of the latest layout.
    num_Face_ZoomRate = area.scale;
    if (Clip *form = sprite_SetPassword->part(QStringLiteral("mc_Show")))
        form->setX(Var_Basic::Screen_Direction == 0 ? 320 : 393);
    // Measured from the lower right corner: a pane of 800 by 600 puts the button at (710, 555).
    if (Clip *btn = sprite_SetPassword->part(QStringLiteral("mc_ChangeBtn")))
        btn->setPos(area.width - 90, area.height - 45);
}

void Face_S_Password::FunRemove()
{
    FunMarkRemoved();
    // The form was built on the clip's fields, so it goes before the clip does.
    form_Password.reset();
    if (!sprite_SetPassword)
        return;
    Basic_Button::FunUnhook(sprite_SetPassword->part(QStringLiteral("mc_ChangeBtn")));
    removeChild(sprite_SetPassword);
    sprite_SetPassword->deleteLater();
    // Null makes a second FunRemove or a later FunChangeScreen return early, and FunInput and
    // FunMark give null.
    sprite_SetPassword = nullptr;
}
