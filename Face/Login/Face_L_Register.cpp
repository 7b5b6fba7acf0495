/*
 * Registers a new account from a name and a password typed twice. Leaving a field runs its
 * focus-out method, which copies the text and sets the flag, mark and hint of that row; the name
 * also goes through Face_L_NameCheck, whose reply comes back in FunNameChecked. NextBtn looks only
 * at the three flags and, if all are true, FunRegister sends the copied texts. boo_Busy and the
 * shield cover the time of that request. The form must exist before the layout, and FunRemove cuts
 * the callbacks before it drops the clip.
 */
#include "Face/Login/Face_L_Register.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Form.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Face/Login/Face_L_NameCheck.h"
#include "Net/Login/Net_L_Register.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
// The three tables run in parallel: index i means the same row in each, and FunShow also picks the
// focus-out method by it. The strings are looked up as part names, so they must match the clip
// letter by letter, "mc_UserNamrStatus" included.
const char *const kInputs[3] = {"txt_UserName", "txt_Password1", "txt_Password2"};
const char *const kHints[3] = {"txt_UserNameTips", "txt_PasswordTips1", "txt_PasswordTips2"};
const char *const kMarks[3] = {"mc_UserNamrStatus", "mc_PasswordStatus1", "mc_PasswordStatus2"};
constexpr int kNameLimit = 16; // a name must stay shorter than this, in UTF-16 units
} // namespace

Face_L_Register::Face_L_Register() = default;

Face_L_Register::~Face_L_Register() = default;

InputField *Face_L_Register::FunInput(const QString &name) const
{
    // Gives null until FunShow has made the form, so callers test the result.
    return form_Register ? form_Register->FunField(name) : nullptr;
}

void Face_L_Register::FunShow()
{
    sprite_Register = ClipLibrary::create(QStringLiteral("l_Register"));
    addChild(sprite_Register);
    str_User_Name.clear();
    str_User_Password.clear();
    str_User_Password_Again.clear();
    boo_User_Name = boo_User_Password = boo_User_Password_Again = false;
    obj_NameCheck = Face_L_NameCheck::FunCreate();
    // Attached before any check can be sent; FunRemove takes it off again.
    obj_NameCheck->fun_Changed = Basic_Guard::FunWhile(this, [this] { FunNameChecked(); });
    FunTakeBackKey();
    QStringList fields;
    for (const char *n : kInputs)
        fields << QString::fromLatin1(n);
    // Made before FunChangeScreen, because FunInput finds no field without the form and the three
    // inputs would keep their old place and width.
    form_Register = std::make_unique<Basic_Form>(this, sprite_Register, fields);
    FunChangeScreen();
    FunTips(QString());
    if (InputField *name = FunInput(QStringLiteral("txt_UserName")))
        name->setText(QString());
    // This hint starts empty, unlike the other two, because the name field is the one that gets
    // the keyboard at the end.
    FunHint(QStringLiteral("txt_UserNameTips"), QString());
    FunHint(QStringLiteral("txt_PasswordTips1"), QStringLiteral("请设置用户密码"));
    FunHint(QStringLiteral("txt_PasswordTips2"), QStringLiteral("请校对用户密码"));
    FunShield(false);
    for (const char *m : kMarks)
        FunMark(QString::fromLatin1(m), false);
    Basic_Text::FunShow(sprite_Register->field(QStringLiteral("txt_Name0")), QStringLiteral("学习账号："));
    Basic_Text::FunShow(sprite_Register->field(QStringLiteral("txt_Name1")), QStringLiteral("设置密码："));
    Basic_Text::FunShow(sprite_Register->field(QStringLiteral("txt_Name2")), QStringLiteral("校对密码："));
    Basic_Text::FunShow(sprite_Register->field(QStringLiteral("mc_ExitBtn.txt_Name")), QStringLiteral("退 出"));
    Basic_Text::FunShow(sprite_Register->field(QStringLiteral("mc_NextBtn.txt_Name")), QStringLiteral("下一步"));

    Basic_Button::FunHook(sprite_Register->part(QStringLiteral("mc_ExitBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    Basic_Button::FunHook(sprite_Register->part(QStringLiteral("mc_NextBtn")),
                          Basic_Guard::FunWhile(this, [this] { NextBtn(); }));
    for (int i = 0; i < 3; ++i) {
        const QString field = QString::fromLatin1(kInputs[i]), hint = QString::fromLatin1(kHints[i]);
        // Entering a field wipes its hint, which lies at the same x and width as the input; the
        // focus-out method puts it back if the field is left empty.
        form_Register->FunOnFocusIn(field, Basic_Guard::FunWhile(this, [this, hint] { FunHint(hint, QString()); }));
        form_Register->FunOnFocusOut(field, Basic_Guard::FunWhile(this, [this, i] {
                                         if (i == 0)
                                             FunNameFocusOut();
                                         else if (i == 1)
                                             FunPasswordFocusOut();
                                         else
                                             FunPasswordAgainFocusOut();
                                     }));
    }
    form_Register->FunOnChanged(QStringLiteral("txt_UserName"),
                                Basic_Guard::FunWhile(this, [this] { FunNameChanged(); }));
    // Done last, when the fields are placed and the focus and change handlers are attached.
    if (InputField *name = FunInput(QStringLiteral("txt_UserName")))
        name->raiseKeyboard();
}

void Face_L_Register::FunChangeScreen()
{
    if (!sprite_Register)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    sprite_Register->setPos(w / 2, h / 2);
    for (const char *name : {"mc_Back", "mc_Isolation"})
        Basic_Layout::FunCoverScreen(sprite_Register->part(QString::fromLatin1(name)), QPointF(-w / 2, -h / 2));
    if (Clip *box = sprite_Register->part(QStringLiteral("mc_Box"))) {
        box->setScaleXY(1, 1);
        box->setWidth(portrait ? 520 : 740);
    }
    // One row: label 130, frame (field + 20), mark 40, centred in the box.
    const double field = portrait ? 270 : 345;
    // In portrait this is 130 + 5 + 290 + 15 + 40 = 480, so left is -240 and the 520 wide box
    // keeps 20 on each side. In landscape it is 555, left is -277.5 and the 740 wide box keeps
    // 92.5.
    const double block = 130 + 5 + (field + 20) + 15 + 40;
    const double left = -block / 2;
    for (int i = 0; i < 3; ++i) {
        if (TextField *label = sprite_Register->field(QStringLiteral("txt_Name") + QString::number(i)))
            label->setX(left - 4); // its box reaches 4 before the row: five characters keep their gutter
        if (Clip *frame = sprite_Register->part(QStringLiteral("mc_EnterBox") + QString::number(i + 1))) {
            frame->setScaleXY(1, 1);
            // The frame follows the label's 130 and the gap of 5. The input starts 10 further in,
            // and as the frame is 20 wider than the field, 10 remain on the right as well.
            frame->setX(left + 135);
            frame->setWidth(field + 20);
        }
        if (InputField *in = FunInput(QString::fromLatin1(kInputs[i]))) {
            in->setX(left + 145);
            in->setFieldSize(field, in->fieldHeight());
        }
        if (TextField *hint = sprite_Register->field(QString::fromLatin1(kHints[i]))) {
            hint->setX(left + 145);
            hint->setFieldWidth(field);
        }
        // The last 20 lead to the middle of the 40 wide mark column. In portrait that is -240 +
        // 135 + 270 + 20 + 15 + 20 = 220, and the column ends at 240, the right end of the row.
        if (Clip *mark = sprite_Register->part(QString::fromLatin1(kMarks[i])))
            mark->setX(left + 135 + field + 20 + 15 + 20);
    }
    if (TextField *tips = sprite_Register->field(QStringLiteral("txt_Tips"))) {
        tips->setFieldWidth(portrait ? 480 : 680);
        // Must follow setFieldWidth, since the width is read back to centre the line: 480 gives
        // -240.
        tips->setX(-tips->fieldWidth() / 2);
    }
}

void Face_L_Register::FunTips(const QString &text)
{
    Basic_Text::FunShow(sprite_Register->field(QStringLiteral("txt_Tips")), text);
}

void Face_L_Register::FunHint(const QString &name, const QString &text)
{
    Basic_Text::FunShow(sprite_Register->field(name), text);
}

void Face_L_Register::FunMark(const QString &name, bool shown, int frame)
{
    Clip *mark = sprite_Register->part(name);
    if (!mark)
        return;
    mark->setVisible(shown);
    // A frame of 0 or less shows or hides the mark without changing its picture.
    if (frame > 0)
        mark->gotoFrame(frame);
}

void Face_L_Register::FunShield(bool on)
{
    if (Clip *shield = sprite_Register->part(QStringLiteral("mc_Isolation")))
        shield->setVisible(on);
}

void Face_L_Register::FunNameChanged()
{
    InputField *f = FunInput(QStringLiteral("txt_UserName"));
    if (!f)
        return;
    const QString text = f->text();
    // A text of 15 units is kept and one of 16 is put back; a character outside the basic plane
    // counts as two. If setText reports a change in its turn, the text is then the short one and
    // takes the first branch, so the two do not chase each other.
    if (text.size() < kNameLimit)
        str_User_Name = text;
    else
        f->setText(str_User_Name); // a change that would make the name too long is undone whole
}

void Face_L_Register::FunNameFocusOut()
{
    if (InputField *f = FunInput(QStringLiteral("txt_UserName")))
        str_User_Name = f->text();
    if (str_User_Name.isEmpty()) {
        // Clearing sets the check's status to 0, so a reply still under way for an earlier name
        // cannot bring the mark back on an empty field.
        obj_NameCheck->FunClear();
        boo_User_Name = false;
        FunMark(QStringLiteral("mc_UserNamrStatus"), false);
        FunHint(QStringLiteral("txt_UserNameTips"), QStringLiteral("请输入用户名"));
        return;
    }
    FunHint(QStringLiteral("txt_UserNameTips"), QString());
    // Frame 3 is the "checking" picture. It is set before FunCheck so that it cannot overwrite the
    // mark set by the reply.
    FunMark(QStringLiteral("mc_UserNamrStatus"), true, 3);
    // Until this check's reply comes, the previous result stands.
    obj_NameCheck->FunCheck(str_User_Name);
}

void Face_L_Register::FunNameChecked()
{
    FunTips(QString());
    boo_User_Name = obj_NameCheck->boo_User_Name;
    // The status doubles as the frame number. FunOver has just set it to 1 or 2, so the mark
    // leaves the "checking" frame here.
    FunMark(QStringLiteral("mc_UserNamrStatus"), true, obj_NameCheck->int_Status);
    if (!boo_User_Name)
        FunTips(obj_NameCheck->str_Tips);
}

void Face_L_Register::FunPasswordFocusOut()
{
    if (InputField *f = FunInput(QStringLiteral("txt_Password1")))
        str_User_Password = f->text();
    if (str_User_Password.isEmpty()) {
        boo_User_Password = false;
        FunMark(QStringLiteral("mc_PasswordStatus1"), false);
        FunHint(QStringLiteral("txt_PasswordTips1"), QStringLiteral("请设置用户密码"));
        return;
    }
    // Any text that is not empty will do here; the only other test is the comparison with the
    // second field.
    boo_User_Password = true;
    FunHint(QStringLiteral("txt_PasswordTips1"), QString());
    FunMark(QStringLiteral("mc_PasswordStatus1"), true);
    // The second password may have been entered earlier, so a change of the first one has to be
    // compared again.
    FunCompare();
}

void Face_L_Register::FunPasswordAgainFocusOut()
{
    if (InputField *f = FunInput(QStringLiteral("txt_Password2")))
        str_User_Password_Again = f->text();
    if (str_User_Password_Again.isEmpty()) {
        boo_User_Password_Again = false;
        FunMark(QStringLiteral("mc_PasswordStatus2"), false);
        FunHint(QStringLiteral("txt_PasswordTips2"), QStringLiteral("请校对用户密码"));
        return;
    }
    FunHint(QStringLiteral("txt_PasswordTips2"), QString());
    FunMark(QStringLiteral("mc_PasswordStatus2"), true);
    // Sets boo_User_Password_Again, which this method itself sets only for an empty field.
    FunCompare();
}

void Face_L_Register::FunCompare()
{
    Clip *mark = sprite_Register->part(QStringLiteral("mc_PasswordStatus2"));
    // With "abc" in both the flag is true and the mark goes to frame 1; changing the first to
    // "abd" makes it false and frame 2. If the second is still empty, the flag is false too and
    // its mark stays hidden until that field is filled and left.
    boo_User_Password_Again = str_User_Password == str_User_Password_Again;
    if (mark)
        mark->gotoFrame(boo_User_Password_Again ? 1 : 2); // also while the mark is hidden
}

void Face_L_Register::NextBtn()
{
    if (boo_Busy || !sprite_Register)
        return;
    FunTips(QString());
    // The rows are judged from top to bottom and the first that fails gives the only message, so
    // the user is led through them one at a time.
    if (!boo_User_Name) {
        FunTips(str_User_Name.isEmpty() ? QStringLiteral("用户名不能为空") : QStringLiteral("用户已存在"));
        return;
    }
    if (!boo_User_Password) {
        FunTips(QStringLiteral("用户密码不能为空"));
        return;
    }
    if (!boo_User_Password_Again) {
        FunTips(str_User_Password_Again.isEmpty() ? QStringLiteral("核对密码不能为空")
                                                  : QStringLiteral("两次密码输入不一致"));
        return;
    }
    FunRegister();
}

void Face_L_Register::FunRegister()
{
    // Set before the request, so that a second tap on the button returns at the top of NextBtn.
    boo_Busy = true;
    FunShield(true);
    FunTips(QStringLiteral("注册账号中..."));
    const auto registered = Basic_Guard::FunWhile(this, [this] {
        // Everything that needs the clip is done before the dispatch, as a listener may remove the
        // view in answer to it.
        boo_Busy = false;
        FunShield(false);
        FunTips(QStringLiteral("注册成功"));
        dispatch(Basic_Events::FunRegisterSuccess);
    });
    net_Register = Net_L_Register::FunStart(
        str_User_Name, str_User_Password,
        [registered] {
            // The new account is stored even when the form was closed meanwhile.
            Local_Files::FunTrySave([] { Local_UserMessage::FunSaveSignIn(1); });
            registered();
        },
        Basic_Guard::FunWhile(this, [this] {
            // The copied texts and the three flags stay as they were, so another tap can send the
            // same registration again.
            boo_Busy = false;
            FunShield(false);
            FunTips(QStringLiteral("注册账号失败"));
        }));
}

void Face_L_Register::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_L_Register::FunRemove()
{
    FunMarkRemoved();
    if (form_Register)
        form_Register->FunRemove();
    // A check may still be waiting for its reply. With fun_Changed empty, FunOver may still update
    // the check's own state but calls nothing in this form.
    if (obj_NameCheck)
        obj_NameCheck->fun_Changed = nullptr;
    // Ends a second call, because the pointer is null once the clip has been dropped.
    if (!sprite_Register)
        return;
    Basic_Button::FunUnhook(sprite_Register->part(QStringLiteral("mc_ExitBtn")));
    Basic_Button::FunUnhook(sprite_Register->part(QStringLiteral("mc_NextBtn")));
    removeChild(sprite_Register);
    // The clip lives on until the event loop runs again, so a button whose tap led here can finish
    // its own call.
    sprite_Register->deleteLater();
    sprite_Register = nullptr;
}
