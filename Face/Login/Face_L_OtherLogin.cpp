/*
 * Runs a sign-in through a web page and trades the code it yields for a session. FunChangeScreen
 * lays out the box and opens the page; each address the web view reports goes to FunLocation,
 * which waits for one that carries a code and then starts FunExchange. FunExchangeOver saves the
 * sign-in, fetches the user information if needed and dispatches the result. The Basic_Loading
 * overlay is shared with the rest of the program, so the network callbacks take it down outside
 * the view's guard.
 */
#include "Face/Login/Face_L_OtherLogin.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Loading.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_LoginOther.h"
#include "Net/Login/Net_L_OtherLogin.h"
#include "Platform/ClipLibrary.h"
#include "Platform/WebView.h"
#include "Var/Var_Basic.h"

Face_L_OtherLogin::Face_L_OtherLogin() = default;

// Covers a view that is destroyed without FunRemove; after FunRemove there is no web view left and
// the call does nothing.
Face_L_OtherLogin::~Face_L_OtherLogin() { FunCloseWeb(); }

QSizeF Face_L_OtherLogin::FunBoxSize() { return QSizeF(Var_Basic::Screen_Direction == 0 ? 520 : 740, 540); }

QRect Face_L_OtherLogin::FunViewport()
{
    // k is the number of device pixels to a design unit. For a portrait screen of 1440 by 2560
    // pixels with a show height of 1280, k is 2: the 520 by 540 box loses 10 units on each side,
    // which gives a page of 1000 by 1040 pixels at (220, 760). A show height of 0 falls back to k
    // = 1 instead of dividing by it.
    const double k = Var_Basic::Screen_ShowHeight > 0 ? Var_Basic::Screen_Height / Var_Basic::Screen_ShowHeight : 1;
    const QSizeF box = FunBoxSize();
    const double w = (box.width() - 20) * k, h = (box.height() - 20) * k;
    return QRect(qRound((Var_Basic::Screen_Width - w) / 2), qRound((Var_Basic::Screen_Height - h) / 2), qRound(w),
                 qRound(h));
}

void Face_L_OtherLogin::FunShow(int kind)
{
    sprite_OtherLogin = ClipLibrary::create(QStringLiteral("l_OtherLogin"));
    addChild(sprite_OtherLogin);
    FunTakeBackKey();
    // Cleared before FunChangeScreen, which reads it to tell a turn from the first layout and sets
    // it to 1 itself. The kind must be stored by then too, because that call already loads the
    // page for it.
    int_HasShowFace = 0;
    int_Show_Type = kind;
    FunChangeScreen();
    if (Clip *back = sprite_OtherLogin->part(QStringLiteral("mc_Back"))) {
        back->setChildrenTakePointer(false);
        back->onClick(Basic_Guard::FunWhile(this, [this] { FunExit(); }));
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
    Basic_Layout::FunCoverScreen(sprite_OtherLogin->part(QStringLiteral("mc_Back")), QPointF(-w / 2, -h / 2));
    FunOpenPage();
    int_HasShowFace = 1;
}

void Face_L_OtherLogin::FunOpenPage()
{
    FunOtherLogin = std::make_unique<Platform::WebView>();
    // The handler is attached before load, so that the first address can already reach it.
    FunOtherLogin->fun_Location =
        Basic_Guard::FunWhile(this, [this](const QString &location) { FunLocation(location); });
    FunOtherLogin->show(FunViewport());
    FunOtherLogin->load(Net_L_OtherLogin::FunPageAddress(int_Show_Type));
}

void Face_L_OtherLogin::FunCloseWeb()
{
    if (FunOtherLogin) {
        FunOtherLogin->close();
        // The null pointer left behind makes repeated calls harmless; FunRemove and the destructor
        // both come through here.
        FunOtherLogin.reset();
    }
}

void Face_L_OtherLogin::FunLocation(const QString &location)
{
    QString code;
    // Addresses without a code, such as the steps of the sign-in page itself, end here.
    if (!Net_L_OtherLogin::FunTakeCode(location, &code))
        return;
    // The page may report the result address again while the exchange runs: one sign-in.
    // A reply with success -1 ends the exchange without a callback (the overlay goes);
    // a later result page may then start a new one.
    if ((boo_Busy && Basic_Loading::FunIsShown()) || FunRemoved())
        return;
    str_OtherLogin_Code = code;
    FunExchange();
}

void Face_L_OtherLogin::FunExchange()
{
    boo_Busy = true;
    Basic_Loading::FunShow(QStringLiteral("用户登陆中..."));
    // Both guarded callbacks are built first, and the lambdas below capture them rather than this.
    // So the overlay can be taken down even when the view has gone, while the guarded part is left
    // to Basic_Guard.
    const auto exchanged = Basic_Guard::FunWhile(this, [this] { FunExchangeOver(); });
    const auto failed = Basic_Guard::FunWhile(this, [this] {
        boo_Busy = false;
        FunExit();
    });
    // The overlay goes whatever became of the view meanwhile.
    net_LoginOther = Net_L_LoginOther::FunStart(
        int_Show_Type, str_OtherLogin_Code,
        [exchanged] {
            Basic_Loading::FunRemove();
            exchanged();
        },
        [failed] {
            Basic_Loading::FunRemove();
            failed();
        });
}

void Face_L_OtherLogin::FunExchangeOver()
{
    // Without leave to go on, the prompt event is all that happens: no sign-in is saved and no
    // information is fetched.
    if (!net_LoginOther || !net_LoginOther->FunGoOn()) {
        dispatch(Basic_Events::FunOtherLoginTips);
        return;
    }
    // The stored kind is one above int_Show_Type, because 1 stands for the sign-in by name and
    // password: type 1 is saved as 2.
    Local_Files::FunTrySave([kind = int_Show_Type + 1] { Local_UserMessage::FunSaveSignIn(kind); });
    if (Var_Basic::User_LoginHasFirst == 1) {
        dispatch(Basic_Events::FunLoginOtherSuccess);
        return;
    }
    Basic_Loading::FunShow(QStringLiteral("获取用户基本信息..."));
    const auto signedIn = Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunLoginOtherSuccess); });
    // The new user is stored already; after a failure the next start signs in automatically.
    const auto failed = Basic_Guard::FunWhile(this, [this] { FunExit(); });
    net_Information = Net_L_GetInformation::FunStart(
        [signedIn] {
            Basic_Loading::FunRemove();
            signedIn();
        },
        [failed] {
            Basic_Loading::FunRemove();
            failed();
        });
}

void Face_L_OtherLogin::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_L_OtherLogin::FunRemove()
{
    FunMarkRemoved();
    // Comes before the test of the clip, so the web view is closed whether or not there is a clip
    // to remove.
    FunCloseWeb();
    if (!sprite_OtherLogin)
        return;
    if (Clip *back = sprite_OtherLogin->part(QStringLiteral("mc_Back")))
        back->offAllPointers();
    removeChild(sprite_OtherLogin);
    sprite_OtherLogin->deleteLater();
    sprite_OtherLogin = nullptr;
}
