#pragma once
// The exit dialog of the main screen and the sign-in screen: "确定关闭软件吗？" with
// "确 定" (ends the app) and "取 消"; the back key closes it too. Closing gives the back key
// to the handler its owner names.
#include "Basic/Basic_Tips.h"

#include <QPointer>
#include <functional>

class Basic_ExitTips {
public:
    ~Basic_ExitTips() { FunRemove(); }
    void FunShow(std::function<void()> backAfter);
    void FunRemove(); // closes it if shown; the back key goes to the owner's handler
    bool FunIsShown() const { return sprite_ExitTips; }

    QPointer<Basic_Tips> sprite_ExitTips;
    int int_ExitTipsFace_Num = -1;

private:
    std::function<void()> fun_Back;
};
