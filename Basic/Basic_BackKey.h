#pragma once
// A scoped hand-over of the back key: FunTake gives the back key to a handler and keeps what
// it did before; FunGiveBack (or the end of the hand-over's owner) puts that back, once.
// A dialog or sub-view that takes the back key while it is open holds one of these.
#include <functional>

class Basic_BackKey {
public:
    Basic_BackKey() = default;
    Basic_BackKey(const Basic_BackKey &) = delete;
    Basic_BackKey &operator=(const Basic_BackKey &) = delete;
    ~Basic_BackKey() { FunGiveBack(); }

    // Keeps what the back key does now; handler, when given, takes it from now on.
    void FunTake(std::function<void()> handler = {});
    void FunGiveBack();
    bool FunHeld() const { return boo_Held; }

private:
    std::function<void()> fun_Before;
    bool boo_Held = false;
};
