#pragma once
// The other-device prompt: the account was last used on another device. A message dialog
// laid over whatever is shown offers the forced login ("不同步，直接登录"), after which the
// interrupted sign-in goes on through its continuation, or leaving the app to sync there
// first ("退出，去同步数据"). The back key is ignored while it is shown.
#include "Basic/Basic_SubView.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Net_L_CompelLogin;

class Show_OtherLoginTips : public QObject {
    Q_OBJECT
public:
    static QPointer<Show_OtherLoginTips> FunCreate(std::function<void()> next);

    static const QString &FunText();

    std::function<void()> fun_Next;
    bool boo_Busy = false; // the forced login runs

private:
    explicit Show_OtherLoginTips(std::function<void()> next);
    void FunBtn(int chosen);
    Basic_SubView slot_Tips;
    std::shared_ptr<Net_L_CompelLogin> net_Compel;
};
