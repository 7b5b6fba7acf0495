/*
 * Signs a user in with a typed name and password and reports the outcome through dispatched
 * events. FunShow builds the clip, fills the fields and hooks the buttons; a tap on mc_LoginBtn
 * runs LoginBtn, which checks the texts, puts them in Var_Basic and starts the request. The reply
 * goes on in FunLoginSuccess, which may first fetch the user information, or in FunLoginFailure.
 * boo_Busy and the mc_Isolation shield go on together when an attempt starts and off together when
 * it ends. FunTips and FunShield need sprite_Login, so they may run only between FunShow and
 * FunRemove.
 */
#include "Face/Login/Face_L_Login.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Form.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_Login.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

Face_L_Login::Face_L_Login() = default;

Face_L_Login::~Face_L_Login() = default;

void Face_L_Login::FunShow()
{
    sprite_Login = ClipLibrary::create(QStringLiteral("l_Login"));
    addChild(sprite_Login);
    FunTakeBackKey();
    form_Login = std::make_unique<Basic_Form>(
        this, sprite_Login, QStringList{QStringLiteral("txt_UserName"), QStringLiteral("txt_Password")});
    // The clip and the form have to exist by now, because FunChangeScreen does nothing while
    // sprite_Login is null.
    FunChangeScreen();
    FunTips(QString());
    // LoginBtn stores what was typed before the reply comes, so a refused name or password can
    // show up here again when the dialog is reopened.
    if (InputField *name = form_Login->FunField(QStringLiteral("txt_UserName")))
        name->setText(Var_Basic::User_Name);
    if (InputField *password = form_Login->FunField(QStringLiteral("txt_Password")))
        password->setText(Var_Basic::User_Password);
    FunShield(false);
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("txt_Name0")), QStringLiteral("账号："));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("txt_Name1")), QStringLiteral("密码："));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ExitBtn.txt_Name")), QStringLiteral("退 出"));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_LoginBtn.txt_Name")), QStringLiteral("登 录"));

    Basic_Button::FunHook(sprite_Login->part(QStringLiteral("mc_ExitBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    Basic_Button::FunHook(sprite_Login->part(QStringLiteral("mc_LoginBtn")),
                          Basic_Guard::FunWhile(this, [this] { LoginBtn(); }));
}

void Face_L_Login::FunChangeScreen()
{
    if (!sprite_Login)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    // The clip's origin sits in the middle of the screen, so the screen's top left corner is (-w /
    // 2, -h / 2) in the clip's own units. With 1280 by 720 the origin is at (640, 360) and the
    // covers below start from (-640, -360).
    sprite_Login->setPos(w / 2, h / 2);
    if (Clip *box = sprite_Login->part(QStringLiteral("mc_Box"))) {
        // This runs again on every turn of the screen, so the scale goes back to 1 before the new
        // width is set.
        box->setScaleXY(1, 1);
        box->setWidth(Var_Basic::Screen_Direction == 0 ? 520 : 600);
    }
    for (const char *name : {"mc_Back", "mc_Isolation"})
        Basic_Layout::FunCoverScreen(sprite_Login->part(QString::fromLatin1(name)), QPointF(-w / 2, -h / 2));
}

void Face_L_Login::FunTips(const QString &text)
{
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("txt_Tips")), text);
}

void Face_L_Login::FunShield(bool on)
{
    if (Clip *shield = sprite_Login->part(QStringLiteral("mc_Isolation")))
        shield->setVisible(on);
}

void Face_L_Login::LoginBtn()
{
    if (boo_Busy || !sprite_Login)
        return; // one attempt at a time
    const QString name = form_Login->FunText(QStringLiteral("txt_UserName"));
    const QString password = form_Login->FunText(QStringLiteral("txt_Password"));
    // The name is judged first: with both fields empty only the message about the name appears.
    // Neither return has touched boo_Busy or the shield, so the next tap is accepted.
    if (name.isEmpty()) {
        FunTips(QStringLiteral("账号不能为空"));
        return;
    }
    if (password.isEmpty()) {
        FunTips(QStringLiteral("密码不能为空"));
        return;
    }
    // Set before the request starts, so that a reply handler finds the attempt marked as running
    // and its reset is the last word.
    boo_Busy = true;
    FunShield(true);
    // FunStart below gets no name or password as arguments, so both must be in Var_Basic before it
    // is called.
    Var_Basic::User_Name = name;
    Var_Basic::User_Password = password;
    FunTips(QStringLiteral("用户登陆中..."));
    net_Login = Net_L_Login::FunStart(0, Basic_Guard::FunWhile(this, [this] { FunLoginSuccess(); }),
                                      Basic_Guard::FunWhile(this, [this] { FunLoginFailure(); }));
}

void Face_L_Login::FunLoginSuccess()
{
    FunTips(QStringLiteral("登录成功"));
    // Comes before the branch on the profile, so the sign-in is put down even if fetching the user
    // information fails later.
    Local_Files::FunTrySave([] { Local_UserMessage::FunSaveSignIn(1); });
    // Any value but 0 ends the attempt here. With 0 the shield and boo_Busy stay on until the
    // second request has been answered.
    if (Var_Basic::User_LoginHasFirst != 0) {
        // The reset comes before the dispatch: a listener may remove the view in answer to the
        // event, and FunShield could not run after that.
        FunShield(false);
        boo_Busy = false;
        dispatch(Basic_Events::FunLoginSuccess);
        return;
    }
    FunTips(QStringLiteral("获取基本信息..."));
    net_Information = Net_L_GetInformation::FunStart(Basic_Guard::FunWhile(this,
                                                                           [this] {
                                                                               FunShield(false);
                                                                               boo_Busy = false;
                                                                               dispatch(Basic_Events::FunLoginSuccess);
                                                                           }),
                                                     Basic_Guard::FunWhile(this, [this] {
                                                         // The form can be used again from here; another tap
                                                         // goes through the whole sign-in, not just this
                                                         // second request.
                                                         FunShield(false);
                                                         boo_Busy = false;
                                                         FunTips(QStringLiteral("获取基本信息失败"));
                                                     }));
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
    FunMarkRemoved();
    if (form_Login)
        form_Login->FunRemove();
    // A second call stops here, since the first one left the pointer null.
    if (!sprite_Login)
        return;
    Basic_Button::FunUnhook(sprite_Login->part(QStringLiteral("mc_ExitBtn")));
    Basic_Button::FunUnhook(sprite_Login->part(QStringLiteral("mc_LoginBtn")));
    removeChild(sprite_Login);
    // Deletion is left to the event loop, so a removal set off by one of the clip's own buttons
    // can still return through that button's code.
    sprite_Login->deleteLater();
    sprite_Login = nullptr;
}
