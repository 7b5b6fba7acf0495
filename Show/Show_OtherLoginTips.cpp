#include "Show/Show_OtherLoginTips.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Net/Login/Net_L_CompelLogin.h"
#include "Net/Login/Net_L_Login.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <QCoreApplication>

const QString &Show_OtherLoginTips::FunText()
{
    static const QString text = QStringLiteral(
        "您的账号之前在其他设备上使用，为保证数据完整，请退出本程序到原设备上同步上传数据后再登录（进入“设置”-“数据同步”）。如原程序已删除可直接登录。");
    return text;
}

void Show_OtherLoginTips::FunInstall()
{
    Net_L_Login::fun_ShowOtherLogin = [](std::function<void()> next) { FunCreate(std::move(next)); };
}

QPointer<Show_OtherLoginTips> Show_OtherLoginTips::FunCreate(std::function<void()> next)
{
    return new Show_OtherLoginTips(std::move(next));
}

Show_OtherLoginTips::Show_OtherLoginTips(std::function<void()> next)
    : QObject(QCoreApplication::instance()), fun_Next(std::move(next))
{
    fun_BackBefore = Var_Basic::Android_FaceBack;
    sprite_Tips = new Basic_Tips();
    int_Face_Num = Basic_Parents::FunShow(sprite_Tips);
    sprite_Tips->FunShow(FunText(), {QStringLiteral("不同步，直接登录"), QStringLiteral("退出，去同步数据")});
    QPointer<Show_OtherLoginTips> self(this);
    sprite_Tips->listen(Basic_Events::FunBtn, [self] {
        if (self)
            self->FunBtn();
    });
    // The pupil must choose one of the two buttons.
    sprite_Tips->listen(Basic_Events::FunExit, [] {});
}

void Show_OtherLoginTips::FunBtn()
{
    if (!sprite_Tips)
        return;
    if (sprite_Tips->int_Choose_Btn == 1) {
        // Leaving saves nothing: the interrupted sign-in has not stored anything yet.
        FunClose();
        if (Stage::instance())
            Stage::instance()->quit();
        deleteLater();
        return;
    }
    // The busy overlay covers the prompt while the forced login runs; after a reply with
    // success -1 (overlay gone, no callback) a new tap sends again. The continuation is
    // taken out on the first success, so it can never run twice.
    boo_Busy = true;
    Basic_Loading::FunShow(QStringLiteral("用户登陆中..."));
    QPointer<Show_OtherLoginTips> self(this);
    net_Compel = Net_L_CompelLogin::FunStart(
        [self] {
            Basic_Loading::FunRemove();
            if (!self)
                return;
            self->boo_Busy = false;
            self->FunClose();
            auto next = std::exchange(self->fun_Next, nullptr);
            self->deleteLater();
            // Login_NeedUpData is set by the forced login itself.
            if (next)
                next();
        },
        [self] {
            Basic_Loading::FunRemove();
            if (self)
                self->boo_Busy = false;
        });
}

void Show_OtherLoginTips::FunClose()
{
    if (!sprite_Tips)
        return;
    sprite_Tips->unlisten(Basic_Events::FunBtn);
    sprite_Tips->unlisten(Basic_Events::FunExit);
    sprite_Tips->FunRemove();
    Basic_Parents::FunRemove(int_Face_Num);
    int_Face_Num = -1;
    sprite_Tips = nullptr;
    Var_Basic::Android_FaceBack = fun_BackBefore;
}
