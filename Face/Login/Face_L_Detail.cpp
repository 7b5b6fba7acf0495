/*
 * Runs the choice of how to sign in and leads each completed way to one end, the FunLogin event.
 * Each way in that has a view opens it in a slot of its own, listens for its events and closes it
 * before the next step starts. An account, QQ or Weibo sign-in goes through the profile form or
 * straight to the event, depending on User_LoginHasFirst; registration and the guest account lead
 * to the form. The two network requests made here put up the busy overlay, and their callbacks
 * take it down even if the screen has gone meanwhile.
 */
#include "Face/Login/Face_L_Detail.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Text.h"
#include "Face/Login/Face_L_Introduction.h"
#include "Face/Login/Face_L_Login.h"
#include "Face/Login/Face_L_OtherLogin.h"
#include "Face/Login/Face_L_Register.h"
#include "Face/Login/Face_L_RegisterOver.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_Login.h"
#include "Net/Login/Net_L_Stroll.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

namespace {
// FunShow hooks these by index, so the order matters: register, account login, guest.
const char *const kChooser[3] = {"mc_ChooseBtn.mc_RegisterBtn", "mc_ChooseBtn.mc_LoginBtn",
                                 "mc_ChooseBtn.mc_StrollBtn"};
} // namespace

Face_L_Detail::Face_L_Detail() = default;

Face_L_Detail::~Face_L_Detail() = default;

void Face_L_Detail::FunShow()
{
    sprite_Login = ClipLibrary::create(QStringLiteral("l_Detail"));
    addChild(sprite_Login);
    FunTakeBackKey();
    FunChangeScreen();
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ChooseBtn.mc_RegisterBtn.txt_Name")),
                        QStringLiteral("注册"));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ChooseBtn.mc_LoginBtn.txt_Name")),
                        QStringLiteral("直接登陆"));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ChooseBtn.mc_StrollBtn.txt_Name")),
                        QStringLiteral("随便逛逛"));

    // The stored sign-in type reopens its own view: 2 and 3 stand for kinds 1 and 2, the same
    // offset FunOtherLoginForced uses when it saves kind + 1. The introduction comes up only for
    // other types and while App_Introduction is 0.
    switch (Var_Basic::User_Local_LoginType) {
    case 1: FunShowLogin(); break;
    case 2: FunShowOtherLogin(1); break;
    case 3: FunShowOtherLogin(2); break;
    default:
        if (Var_Basic::App_Introduction == 0)
            FunShowIntroduction();
    }

    Basic_Button::FunHook(sprite_Login->part(QString::fromLatin1(kChooser[0])),
                          Basic_Guard::FunWhile(this, [this] { FunShowRegister(); }));
    Basic_Button::FunHook(sprite_Login->part(QString::fromLatin1(kChooser[1])),
                          Basic_Guard::FunWhile(this, [this] { FunShowLogin(); }));
    Basic_Button::FunHook(sprite_Login->part(QString::fromLatin1(kChooser[2])),
                          Basic_Guard::FunWhile(this, [this] { StrollBtn(); }));
    for (int kind = 1; kind <= 2; ++kind)
        if (Clip *btn = sprite_Login->part(kind == 1 ? QStringLiteral("mc_OtherBtn.btn_QQLogin")
                                                     : QStringLiteral("mc_OtherBtn.btn_WeiBoLogin"))) {
            btn->setChildrenTakePointer(false);
            // The kind is captured by value because the loop variable is gone by the time of a
            // click.
            btn->onClick(Basic_Guard::FunWhile(this, [this, kind] { FunShowOtherLogin(kind); }));
        }
}

void Face_L_Detail::FunChangeScreen()
{
    if (!sprite_Login)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    Basic_Layout::FunCoverScreen(sprite_Login->part(QStringLiteral("mc_Back")));
    if (Clip *choose = sprite_Login->part(QStringLiteral("mc_ChooseBtn")))
        choose->setPos(w / 2, h - 45);
    // Places scale with the height against 640: at 1280 the logo stands at 210 and the other
    // buttons at 780, while the chooser keeps 45 from the bottom.
    if (Clip *logo = sprite_Login->part(QStringLiteral("mc_Logo")))
        logo->setPos(w / 2, 105 * h / 640);
    if (Clip *other = sprite_Login->part(QStringLiteral("mc_OtherBtn")))
        other->setPos(w / 2, 390 * h / 640);
}

// --- sub-views ---------------------------------------------------------------------
// Each closes itself on its "FunExit"; closing gives the back key back to this screen.

void Face_L_Detail::FunShowLogin()
{
    // A second tap while the view is open does nothing, so no second view is made. The other
    // openers keep the same rule.
    if (slot_LoginFace.FunIsOpen())
        return;
    slot_LoginFace.FunOpen(new Face_L_Login())->FunShow();
    slot_LoginFace.FunListen(Basic_Events::FunExit, [this] { slot_LoginFace.FunClose(); });
    slot_LoginFace.FunListen(Basic_Events::FunLoginSuccess, [this] {
        // Closed first, so neither the profile form nor the FunLogin event meets an open login
        // view.
        slot_LoginFace.FunClose();
        FunSignedIn();
    });
}

void Face_L_Detail::FunShowRegister()
{
    if (slot_Register.FunIsOpen())
        return;
    slot_Register.FunOpen(new Face_L_Register())->FunShow();
    slot_Register.FunListen(Basic_Events::FunExit, [this] { slot_Register.FunClose(); });
    slot_Register.FunListen(Basic_Events::FunRegisterSuccess, [this] {
        slot_Register.FunClose();
        FunShowRegisterOver();
    });
}

void Face_L_Detail::FunShowRegisterOver()
{
    if (slot_RegisterOver.FunIsOpen())
        return;
    slot_RegisterOver.FunOpen(new Face_L_RegisterOver())->FunShow();
    // Leaving the form by its exit only closes it; FunLogin is sent only when the form is
    // finished.
    slot_RegisterOver.FunListen(Basic_Events::FunExit, [this] { slot_RegisterOver.FunClose(); });
    slot_RegisterOver.FunListen(Basic_Events::FunRegisterOverFinish, [this] {
        slot_RegisterOver.FunClose();
        dispatch(Basic_Events::FunLogin);
    });
}

void Face_L_Detail::FunShowOtherLogin(int kind)
{
    if (slot_OtherLogin.FunIsOpen())
        return;
    // Kept because FunOtherLoginForced runs later, when the view that was given the kind is
    // closed.
    int_Show_Type = kind;
    slot_OtherLogin.FunOpen(new Face_L_OtherLogin())->FunShow(kind);
    slot_OtherLogin.FunListen(Basic_Events::FunExit, [this] { slot_OtherLogin.FunClose(); });
    slot_OtherLogin.FunListen(Basic_Events::FunLoginOtherSuccess, [this] {
        slot_OtherLogin.FunClose();
        FunSignedIn();
    });
    // The view closes, then fun_ShowOtherLogin, if set, gets a callback that carries the sign-in
    // on. If it is not set, the user is back at the choice.
    slot_OtherLogin.FunListen(Basic_Events::FunOtherLoginTips, [this] {
        slot_OtherLogin.FunClose();
        if (Net_L_Login::fun_ShowOtherLogin)
            Net_L_Login::fun_ShowOtherLogin(Basic_Guard::FunWhile(this, [this] { FunOtherLoginForced(); }));
    });
}

void Face_L_Detail::FunShowIntroduction()
{
    if (slot_Introduction.FunIsOpen())
        return;
    slot_Introduction.FunOpen(new Face_L_Introduction())->FunShow();
    slot_Introduction.FunListen(Basic_Events::FunExit, [this] { FunRemoveIntroduction(); });
}

// Reached by the pages' exit event. The flag is set before the save runs, and at 1 it keeps
// FunShow from opening the pages again.
void Face_L_Detail::FunRemoveIntroduction()
{
    slot_Introduction.FunClose();
    Var_Basic::App_Introduction = 1;
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
}

// --- ways in -----------------------------------------------------------------------

void Face_L_Detail::FunSignedIn()
{
    // With 1 the profile form comes first and its finish sends FunLogin.
    if (Var_Basic::User_LoginHasFirst == 1)
        FunShowRegisterOver();
    else
        dispatch(Basic_Events::FunLogin);
}

void Face_L_Detail::StrollBtn()
{
    // The busy overlay covers the screen while the guest is registered; a second tap
    // that still gets through starts nothing. A reply with success -1 ends the wait
    // without a callback (the overlay goes), and a new tap may try again.
    if (net_Stroll && Basic_Loading::FunIsShown())
        return;
    Basic_Loading::FunShow(QStringLiteral("注册账号中..."));
    const auto registered = Basic_Guard::FunWhile(this, [this] {
        net_Stroll.reset();
        Local_Files::FunTrySave([] { Local_UserMessage::FunSaveSignIn(1); });
        FunShowRegisterOver();
    });
    // Dropping the request lets the next tap start a new one.
    const auto failed = Basic_Guard::FunWhile(this, [this] { net_Stroll.reset(); });
    // The overlay goes whatever became of the screen meanwhile.
    net_Stroll = Net_L_Stroll::FunStart(
        [registered] {
            Basic_Loading::FunRemove();
            registered();
        },
        [failed] {
            Basic_Loading::FunRemove();
            failed();
        });
}

void Face_L_Detail::FunOtherLoginForced()
{
    // Kind 1 is saved as 2 and kind 2 as 3; the guest account in StrollBtn uses 1.
    Local_Files::FunTrySave([kind = int_Show_Type + 1] { Local_UserMessage::FunSaveSignIn(kind); });
    // A first sign-in skips the information request: the profile form takes over and leads to
    // FunLogin.
    if (Var_Basic::User_LoginHasFirst == 1) {
        FunShowRegisterOver();
        return;
    }
    Basic_Loading::FunShow(QStringLiteral("获取用户基本信息..."));
    const auto signedIn = Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunLogin); });
    // On failure only the overlay goes; no event is sent, so the choice screen stays.
    net_Information = Net_L_GetInformation::FunStart(
        [signedIn] {
            Basic_Loading::FunRemove();
            signedIn();
        },
        [] { Basic_Loading::FunRemove(); });
}

// --- exit dialog -------------------------------------------------------------------

void Face_L_Detail::FunExit() { exit_Tips.FunShow(); }

// The dialog and the sub-views are closed before the test for the clip, so they go even if the
// screen was not drawn or its clip is already gone.
void Face_L_Detail::FunRemove()
{
    FunMarkRemoved();
    exit_Tips.FunRemove();
    for (Basic_SubView *slot :
         {&slot_LoginFace, &slot_Register, &slot_RegisterOver, &slot_OtherLogin, &slot_Introduction})
        slot->FunClose();
    if (!sprite_Login)
        return;
    for (const char *name : kChooser)
        Basic_Button::FunUnhook(sprite_Login->part(QString::fromLatin1(name)));
    for (const char *name : {"mc_OtherBtn.btn_QQLogin", "mc_OtherBtn.btn_WeiBoLogin"})
        if (Clip *btn = sprite_Login->part(QString::fromLatin1(name)))
            btn->offAllPointers();
    removeChild(sprite_Login);
    sprite_Login->deleteLater();
    sprite_Login = nullptr;
}
