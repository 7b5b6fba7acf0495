#include "Face/Login/Face_L_OtherLogin.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_LoginOther.h"
#include "Net/Login/Net_L_OtherLogin.h"
#include "Platform/ClipLibrary.h"
#include "Platform/WebView.h"
#include "Var/Var_Basic.h"

#include <QPointer>

Face_L_OtherLogin::Face_L_OtherLogin() = default;

Face_L_OtherLogin::~Face_L_OtherLogin() { FunCloseWeb(); }

QSizeF Face_L_OtherLogin::FunBoxSize() { return QSizeF(Var_Basic::Screen_Direction == 0 ? 520 : 740, 540); }

QRect Face_L_OtherLogin::FunViewport()
{
    const double k = Var_Basic::Screen_ShowHeight > 0 ? Var_Basic::Screen_Height / Var_Basic::Screen_ShowHeight : 1;
    const QSizeF box = FunBoxSize();
    const double w = (box.width() - 20) * k, h = (box.height() - 20) * k;
    return QRect(qRound((Var_Basic::Screen_Width - w) / 2), qRound((Var_Basic::Screen_Height - h) / 2), qRound(w), qRound(h));
}

void Face_L_OtherLogin::FunShow(int kind)
{
    sprite_OtherLogin = ClipLibrary::create(QStringLiteral("l_OtherLogin"));
    addChild(sprite_OtherLogin);
    QPointer<Face_L_OtherLogin> self(this);
    Var_Basic::Android_FaceBack = [self] {
        if (self)
            self->FunExit();
    };
    int_HasShowFace = 0;
    int_Show_Type = kind;
    FunChangeScreen();
    if (Clip *back = sprite_OtherLogin->part(QStringLiteral("mc_Back"))) {
        back->setChildrenTakePointer(false);
        back->onClick([self] {
            if (self)
                self->FunExit();
        });
    }
}

void Face_L_OtherLogin::FunChangeScreen()
{
    if (!sprite_OtherLogin)
        return;
    // A turn starts the sign-in again from its first page, at the new box size.
    if (int_HasShowFace)
        FunCloseWeb();
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    sprite_OtherLogin->setPos(w / 2, h / 2);
    if (Clip *box = sprite_OtherLogin->part(QStringLiteral("mc_Box"))) {
        box->setScaleXY(1, 1);
        box->setWidth(FunBoxSize().width());
        box->setHeight(FunBoxSize().height());
    }
    if (Clip *back = sprite_OtherLogin->part(QStringLiteral("mc_Back"))) {
        back->setScaleXY(1, 1);
        back->setPos(-w / 2, -h / 2);
        back->setWidth(w);
        back->setHeight(h);
    }
    FunOpenPage();
    int_HasShowFace = 1;
}

void Face_L_OtherLogin::FunOpenPage()
{
    FunOtherLogin = std::make_unique<Platform::WebView>();
    QPointer<Face_L_OtherLogin> self(this);
    FunOtherLogin->fun_Location = [self](const QString &location) {
        if (self)
            self->FunLocation(location);
    };
    FunOtherLogin->show(FunViewport());
    FunOtherLogin->load(Net_L_OtherLogin::FunPageAddress(int_Show_Type));
}

void Face_L_OtherLogin::FunCloseWeb()
{
    if (FunOtherLogin) {
        FunOtherLogin->close();
        FunOtherLogin.reset();
    }
}

void Face_L_OtherLogin::FunLocation(const QString &location)
{
    QString code;
    if (!Net_L_OtherLogin::FunTakeCode(location, &code))
        return;
    // The page may report the result address again while the exchange runs: one sign-in.
    // A reply with success -1 ends the exchange without a callback (the overlay goes);
    // a later result page may then start a new one.
    if ((boo_Busy && Basic_Loading::FunIsShown()) || boo_Removed)
        return;
    str_OtherLogin_Code = code;
    FunExchange();
}

void Face_L_OtherLogin::FunExchange()
{
    boo_Busy = true;
    Basic_Loading::FunShow(QStringLiteral("用户登陆中..."));
    QPointer<Face_L_OtherLogin> self(this);
    net_LoginOther = Net_L_LoginOther::FunStart(
        int_Show_Type, str_OtherLogin_Code,
        [self] {
            Basic_Loading::FunRemove();
            if (self && !self->boo_Removed)
                self->FunExchangeOver();
        },
        [self] {
            Basic_Loading::FunRemove();
            if (!self || self->boo_Removed)
                return;
            self->boo_Busy = false;
            self->FunExit();
        });
}

void Face_L_OtherLogin::FunExchangeOver()
{
    if (!net_LoginOther || !net_LoginOther->FunGoOn()) {
        dispatch(Basic_Events::FunOtherLoginTips);
        return;
    }
    Local_Files::FunTrySave([kind = int_Show_Type + 1] { Local_UserMessage::FunSaveSignIn(kind); });
    if (Var_Basic::User_LoginHasFirst == 1) {
        dispatch(Basic_Events::FunLoginOtherSuccess);
        return;
    }
    Basic_Loading::FunShow(QStringLiteral("获取用户基本信息..."));
    QPointer<Face_L_OtherLogin> self(this);
    net_Information = Net_L_GetInformation::FunStart(
        [self] {
            Basic_Loading::FunRemove();
            if (self && !self->boo_Removed)
                self->dispatch(Basic_Events::FunLoginOtherSuccess);
        },
        [self] {
            Basic_Loading::FunRemove();
            // The new user is stored already; the next start signs in automatically.
            if (self && !self->boo_Removed)
                self->FunExit();
        });
}

void Face_L_OtherLogin::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_L_OtherLogin::FunRemove()
{
    boo_Removed = true;
    FunCloseWeb();
    if (!sprite_OtherLogin)
        return;
    if (Clip *back = sprite_OtherLogin->part(QStringLiteral("mc_Back")))
        back->offAllPointers();
    removeChild(sprite_OtherLogin);
    sprite_OtherLogin->deleteLater();
    sprite_OtherLogin = nullptr;
}
