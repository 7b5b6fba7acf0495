#include "Face/Login/Face_L_Detail.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Tips.h"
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
const char *const kChooser[3] = {"mc_ChooseBtn.mc_RegisterBtn", "mc_ChooseBtn.mc_LoginBtn", "mc_ChooseBtn.mc_StrollBtn"};

// Takes a sub-view off: its events, its clips, its slot.
template <class View>
void closeView(QPointer<View> &view, int &slot, const QStringList &events)
{
    if (view) {
        for (const QString &e : events)
            view->unlisten(e);
        view->FunRemove();
    }
    Basic_Parents::FunRemove(slot);
    slot = -1;
    view = nullptr;
}
} // namespace

Face_L_Detail::Face_L_Detail() = default;

Face_L_Detail::~Face_L_Detail() = default;

void Face_L_Detail::FunTakeBack()
{
    QPointer<Face_L_Detail> self(this);
    Var_Basic::Android_FaceBack = [self] {
        if (self)
            self->FunExit();
    };
}

void Face_L_Detail::FunShow()
{
    sprite_Login = ClipLibrary::create(QStringLiteral("l_Detail"));
    addChild(sprite_Login);
    FunTakeBack();
    FunChangeScreen();
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ChooseBtn.mc_RegisterBtn.txt_Name")), QStringLiteral("注册"));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ChooseBtn.mc_LoginBtn.txt_Name")), QStringLiteral("直接登陆"));
    Basic_Text::FunShow(sprite_Login->field(QStringLiteral("mc_ChooseBtn.mc_StrollBtn.txt_Name")), QStringLiteral("随便逛逛"));

    switch (Var_Basic::User_Local_LoginType) {
    case 1:
        FunShowLogin();
        break;
    case 2:
        FunShowOtherLogin(1);
        break;
    case 3:
        FunShowOtherLogin(2);
        break;
    default:
        if (Var_Basic::App_Introduction == 0)
            FunShowIntroduction();
    }

    QPointer<Face_L_Detail> self(this);
    Basic_Button::FunHook(sprite_Login->part(QString::fromLatin1(kChooser[0])), [self] {
        if (self)
            self->FunShowRegister();
    });
    Basic_Button::FunHook(sprite_Login->part(QString::fromLatin1(kChooser[1])), [self] {
        if (self)
            self->FunShowLogin();
    });
    Basic_Button::FunHook(sprite_Login->part(QString::fromLatin1(kChooser[2])), [self] {
        if (self)
            self->StrollBtn();
    });
    for (int kind = 1; kind <= 2; ++kind)
        if (Clip *btn = sprite_Login->part(kind == 1 ? QStringLiteral("mc_OtherBtn.btn_QQLogin") : QStringLiteral("mc_OtherBtn.btn_WeiBoLogin"))) {
            btn->setChildrenTakePointer(false);
            btn->onClick([self, kind] {
                if (self)
                    self->FunShowOtherLogin(kind);
            });
        }
}

void Face_L_Detail::FunChangeScreen()
{
    if (!sprite_Login)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    if (Clip *back = sprite_Login->part(QStringLiteral("mc_Back"))) {
        back->setScaleXY(1, 1);
        back->setWidth(w);
        back->setHeight(h);
    }
    if (Clip *choose = sprite_Login->part(QStringLiteral("mc_ChooseBtn")))
        choose->setPos(w / 2, h - 45);
    if (Clip *logo = sprite_Login->part(QStringLiteral("mc_Logo")))
        logo->setPos(w / 2, 105 * h / 640);
    if (Clip *other = sprite_Login->part(QStringLiteral("mc_OtherBtn")))
        other->setPos(w / 2, 390 * h / 640);
}

// --- sub-views ---------------------------------------------------------------------

void Face_L_Detail::FunShowLogin()
{
    if (sprite_LoginFace)
        return;
    sprite_LoginFace = new Face_L_Login();
    int_LoginFace_Num = Basic_Parents::FunShow(sprite_LoginFace);
    sprite_LoginFace->FunShow();
    QPointer<Face_L_Detail> self(this);
    sprite_LoginFace->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunRemoveLogin();
    });
    sprite_LoginFace->listen(Basic_Events::FunLoginSuccess, [self] {
        if (!self)
            return;
        self->FunRemoveLogin();
        self->FunSignedIn();
    });
}

void Face_L_Detail::FunRemoveLogin()
{
    closeView(sprite_LoginFace, int_LoginFace_Num, {Basic_Events::FunExit, Basic_Events::FunLoginSuccess});
    FunTakeBack();
}

void Face_L_Detail::FunShowRegister()
{
    if (sprite_Register)
        return;
    sprite_Register = new Face_L_Register();
    int_RegisterFace_Num = Basic_Parents::FunShow(sprite_Register);
    sprite_Register->FunShow();
    QPointer<Face_L_Detail> self(this);
    sprite_Register->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunRemoveRegister();
    });
    sprite_Register->listen(Basic_Events::FunRegisterSuccess, [self] {
        if (!self)
            return;
        self->FunRemoveRegister();
        self->FunShowRegisterOver();
    });
}

void Face_L_Detail::FunRemoveRegister()
{
    closeView(sprite_Register, int_RegisterFace_Num, {Basic_Events::FunExit, Basic_Events::FunRegisterSuccess});
    FunTakeBack();
}

void Face_L_Detail::FunShowRegisterOver()
{
    if (sprite_RegisterOver)
        return;
    sprite_RegisterOver = new Face_L_RegisterOver();
    int_RegisterOverFace_Num = Basic_Parents::FunShow(sprite_RegisterOver);
    sprite_RegisterOver->FunShow();
    QPointer<Face_L_Detail> self(this);
    sprite_RegisterOver->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunRemoveRegisterOver();
    });
    sprite_RegisterOver->listen(Basic_Events::FunRegisterOverFinish, [self] {
        if (!self)
            return;
        self->FunRemoveRegisterOver();
        self->dispatch(Basic_Events::FunLogin);
    });
}

void Face_L_Detail::FunRemoveRegisterOver()
{
    closeView(sprite_RegisterOver, int_RegisterOverFace_Num,
              {Basic_Events::FunExit, Basic_Events::FunRegisterOverFinish});
    FunTakeBack();
}

void Face_L_Detail::FunShowOtherLogin(int kind)
{
    if (sprite_OtherLogin)
        return;
    int_Show_Type = kind;
    sprite_OtherLogin = new Face_L_OtherLogin();
    int_OtherLoginFace_Num = Basic_Parents::FunShow(sprite_OtherLogin);
    sprite_OtherLogin->FunShow(kind);
    QPointer<Face_L_Detail> self(this);
    sprite_OtherLogin->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunRemoveOtherLogin();
    });
    sprite_OtherLogin->listen(Basic_Events::FunLoginOtherSuccess, [self] {
        if (!self)
            return;
        self->FunRemoveOtherLogin();
        self->FunSignedIn();
    });
    sprite_OtherLogin->listen(Basic_Events::FunOtherLoginTips, [self] {
        if (!self)
            return;
        self->FunRemoveOtherLogin();
        if (Net_L_Login::fun_ShowOtherLogin)
            Net_L_Login::fun_ShowOtherLogin([self] {
                if (self && !self->boo_Removed)
                    self->FunOtherLoginForced();
            });
    });
}

void Face_L_Detail::FunRemoveOtherLogin()
{
    closeView(sprite_OtherLogin, int_OtherLoginFace_Num,
              {Basic_Events::FunExit, Basic_Events::FunLoginOtherSuccess, Basic_Events::FunOtherLoginTips});
    FunTakeBack();
}

void Face_L_Detail::FunShowIntroduction()
{
    if (sprite_Introduction)
        return;
    sprite_Introduction = new Face_L_Introduction();
    int_IntroductionFace_Num = Basic_Parents::FunShow(sprite_Introduction);
    sprite_Introduction->FunShow();
    QPointer<Face_L_Detail> self(this);
    sprite_Introduction->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunRemoveIntroduction();
    });
}

void Face_L_Detail::FunRemoveIntroduction()
{
    closeView(sprite_Introduction, int_IntroductionFace_Num, {Basic_Events::FunExit});
    FunTakeBack();
    Var_Basic::App_Introduction = 1;
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
}

// --- ways in -----------------------------------------------------------------------

void Face_L_Detail::FunSignedIn()
{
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
    QPointer<Face_L_Detail> self(this);
    net_Stroll = Net_L_Stroll::FunStart(
        [self] {
            Basic_Loading::FunRemove();
            if (!self || self->boo_Removed)
                return;
            self->net_Stroll.reset();
            Local_Files::FunTrySave([] { Local_UserMessage::FunSaveSignIn(1); });
            self->FunShowRegisterOver();
        },
        [self] {
            Basic_Loading::FunRemove();
            if (self)
                self->net_Stroll.reset();
        });
}

void Face_L_Detail::FunOtherLoginForced()
{
    Local_Files::FunTrySave([kind = int_Show_Type + 1] { Local_UserMessage::FunSaveSignIn(kind); });
    if (Var_Basic::User_LoginHasFirst == 1) {
        FunShowRegisterOver();
        return;
    }
    Basic_Loading::FunShow(QStringLiteral("获取用户基本信息..."));
    QPointer<Face_L_Detail> self(this);
    net_Information = Net_L_GetInformation::FunStart(
        [self] {
            Basic_Loading::FunRemove();
            if (self && !self->boo_Removed)
                self->dispatch(Basic_Events::FunLogin);
        },
        [] { Basic_Loading::FunRemove(); });
}

// --- exit dialog -------------------------------------------------------------------

void Face_L_Detail::FunExit()
{
    QPointer<Face_L_Detail> self(this);
    exit_Tips.FunShow([self] {
        if (self)
            self->FunExit();
    });
}

void Face_L_Detail::FunRemove()
{
    boo_Removed = true;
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
