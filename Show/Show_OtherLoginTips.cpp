#include "Show/Show_OtherLoginTips.h"

#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Net/Login/Net_L_CompelLogin.h"
#include "Platform/Stage.h"

#include <QCoreApplication>

const QString &Show_OtherLoginTips::FunText()
{
    static const QString text =
        QStringLiteral("您的账号之前在其他设备上使用，为保证数据完整，请退出本程序到原设备上同步上传数据后再登录（进入“"
                       "设置”-“数据同步”）。如原程序已删除可直接登录。");
    return text;
}

QPointer<Show_OtherLoginTips> Show_OtherLoginTips::FunCreate(std::function<void()> next)
{
    return new Show_OtherLoginTips(std::move(next));
}

Show_OtherLoginTips::Show_OtherLoginTips(std::function<void()> next)
    : QObject(QCoreApplication::instance()), fun_Next(std::move(next))
{
    slot_Tips.FunOpenTips(
        FunText(), {QStringLiteral("不同步，直接登录"), QStringLiteral("退出，去同步数据")},
        [this](int chosen) { FunBtn(chosen); }, [] {}); // the pupil must choose one of the two buttons
}

void Show_OtherLoginTips::FunBtn(int chosen)
{
    if (chosen == 1) {
        // Leaving saves nothing: the interrupted sign-in has not stored anything yet.
        slot_Tips.FunClose();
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
    const auto signedIn = Basic_Guard::FunWhile(this, [this] {
        boo_Busy = false;
        slot_Tips.FunClose();
        auto next = std::exchange(fun_Next, nullptr);
        deleteLater();
        // Login_NeedUpData is set by the forced login itself.
        if (next)
            next();
    });
    const auto failed = Basic_Guard::FunWhile(this, [this] { boo_Busy = false; });
    // The overlay goes whatever became of the prompt meanwhile.
    net_Compel = Net_L_CompelLogin::FunStart(
        [signedIn] {
            Basic_Loading::FunRemove();
            signedIn();
        },
        [failed] {
            Basic_Loading::FunRemove();
            failed();
        });
}
