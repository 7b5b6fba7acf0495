#include "Face/Login/Face_L_Login.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Text.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_Login.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QPointer>

Face_L_Login::Face_L_Login() = default;

Face_L_Login::~Face_L_Login() = default;

InputField *Face_L_Login::FunInput(const QString &name) const { return inputField(sprite_Login, name); }

void Face_L_Login::FunShow()
{
    sprite_Login = ClipLibrary::create(QStringLiteral("l_Login"));
    addChild(sprite_Login);
    QPointer<Face_L_Login> self(this);
    Var_Basic::Android_FaceBack = [self] {
        if (self)
            self->FunExit();
    };
    FunChangeScreen();
    FunTips(QString());
    if (InputField *name = FunInput(QStringLiteral("txt_UserName")))
        name->setText(Var_Basic::User_Name);
    if (InputField *password = FunInput(QStringLiteral("txt_Password")))
        password->setText(Var_Basic::User_Password);
    FunShield(false);
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("txt_Name0")), QStringLiteral("账号："));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("txt_Name1")), QStringLiteral("密码："));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ExitBtn.txt_Name")), QStringLiteral("退 出"));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_LoginBtn.txt_Name")), QStringLiteral("登 录"));

    Basic_Button::FunHook(sprite_Login->part(QStringLiteral("mc_ExitBtn")), [self] {
        if (self)
            self->FunExit();
    });
    Basic_Button::FunHook(sprite_Login->part(QStringLiteral("mc_LoginBtn")), [self] {
        if (self)
            self->LoginBtn();
    });
    keyboard_Lift = std::make_unique<Basic_Keyboard>([self]() -> std::optional<double> {
        return self ? self->FunEditedFieldY() : std::nullopt;
    });
    for (const char *name : {"txt_UserName", "txt_Password"})
        if (InputField *f = FunInput(QString::fromLatin1(name))) {
            f->fun_FocusIn = [self] {
                if (self && self->keyboard_Lift)
                    self->keyboard_Lift->FunFieldFocus();
            };
            f->fun_FocusOut = [] { Basic_Keyboard::FunReset(); };
        }
}

std::optional<double> Face_L_Login::FunEditedFieldY() const
{
    return Basic_Keyboard::FunFocusedY(this, sprite_Login, {QStringLiteral("txt_UserName"), QStringLiteral("txt_Password")});
}

void Face_L_Login::FunChangeScreen()
{
    if (!sprite_Login)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    sprite_Login->setPos(w / 2, h / 2);
    if (Clip *box = sprite_Login->part(QStringLiteral("mc_Box"))) {
        box->setScaleXY(1, 1);
        box->setWidth(Var_Basic::Screen_Direction == 0 ? 520 : 600);
    }
    for (const char *name : {"mc_Back", "mc_Isolation"})
        if (Clip *c = sprite_Login->part(QString::fromLatin1(name))) {
            c->setScaleXY(1, 1);
            c->setPos(-w / 2, -h / 2);
            c->setWidth(w);
            c->setHeight(h);
        }
}

void Face_L_Login::FunTips(const QString &text) { Basic_Text::FunShow(sprite_Login->field(QStringLiteral("txt_Tips")), text); }

void Face_L_Login::FunShield(bool on)
{
    if (Clip *shield = sprite_Login->part(QStringLiteral("mc_Isolation")))
        shield->setVisible(on);
}

void Face_L_Login::LoginBtn()
{
    if (boo_Busy || !sprite_Login)
        return; // one attempt at a time
    const QString name = FunInput(QStringLiteral("txt_UserName")) ? FunInput(QStringLiteral("txt_UserName"))->text() : QString();
    const QString password = FunInput(QStringLiteral("txt_Password")) ? FunInput(QStringLiteral("txt_Password"))->text() : QString();
    if (name.isEmpty()) {
        FunTips(QStringLiteral("账号不能为空"));
        return;
    }
    if (password.isEmpty()) {
        FunTips(QStringLiteral("密码不能为空"));
        return;
    }
    boo_Busy = true;
    FunShield(true);
    Var_Basic::User_Name = name;
    Var_Basic::User_Password = password;
    FunTips(QStringLiteral("用户登陆中..."));
    QPointer<Face_L_Login> self(this);
    net_Login = Net_L_Login::FunStart(
        0,
        [self] {
            if (self && !self->boo_Removed)
                self->FunLoginSuccess();
        },
        [self] {
            if (self && !self->boo_Removed)
                self->FunLoginFailure();
        });
}

void Face_L_Login::FunLoginSuccess()
{
    FunTips(QStringLiteral("登录成功"));
    Local_Files::FunTrySave([] { Local_UserMessage::FunSaveSignIn(1); });
    if (Var_Basic::User_LoginHasFirst != 0) {
        FunShield(false);
        boo_Busy = false;
        dispatch(Basic_Events::FunLoginSuccess);
        return;
    }
    FunTips(QStringLiteral("获取基本信息..."));
    QPointer<Face_L_Login> self(this);
    net_Information = Net_L_GetInformation::FunStart(
        [self] {
            if (!self || self->boo_Removed)
                return;
            self->FunShield(false);
            self->boo_Busy = false;
            self->dispatch(Basic_Events::FunLoginSuccess);
        },
        [self] {
            if (!self || self->boo_Removed)
                return;
            self->FunShield(false);
            self->boo_Busy = false;
            self->FunTips(QStringLiteral("获取基本信息失败"));
        });
}

void Face_L_Login::FunLoginFailure()
{
    FunTips(Net_L_Login::FunFailureText());
    FunShield(false);
    boo_Busy = false;
}

void Face_L_Login::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_L_Login::FunRemove()
{
    boo_Removed = true;
    keyboard_Lift.reset();
    if (!sprite_Login)
        return;
    for (const char *name : {"txt_UserName", "txt_Password"})
        if (InputField *f = FunInput(QString::fromLatin1(name))) {
            f->clearCallbacks();
            f->dropFocus();
        }
    Basic_Button::FunUnhook(sprite_Login->part(QStringLiteral("mc_ExitBtn")));
    Basic_Button::FunUnhook(sprite_Login->part(QStringLiteral("mc_LoginBtn")));
    removeChild(sprite_Login);
    sprite_Login->deleteLater();
    sprite_Login = nullptr;
}
