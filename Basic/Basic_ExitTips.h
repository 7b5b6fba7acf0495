#pragma once
// The exit dialog of the main screen and the sign-in screen: "确定关闭软件吗？" with
// "确 定" (ends the app) and "取 消"; the back key closes it too. Closing gives the back key
// back to whoever had it when the dialog opened.
#include "Basic/Basic_SubView.h"

class Basic_ExitTips {
public:
    void FunShow(); // once: a second call while it is shown does nothing
    void FunRemove() { slot_Tips.FunClose(); }
    bool FunIsShown() const { return slot_Tips.FunIsOpen(); }

private:
    Basic_SubView slot_Tips;
};
