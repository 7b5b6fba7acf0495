/*
 * Swaps the shared back-key handler in Var_Basic and later restores the previous one.
 */
#include "Basic/Basic_BackKey.h"

#include "Var/Var_Basic.h"

#include <utility>

void Basic_BackKey::FunTake(std::function<void()> handler)
{
    // A repeated take changes the handler but keeps the one saved first.
    if (!boo_Held) {
        fun_Before = Var_Basic::Android_FaceBack;
        boo_Held = true;
    }
    if (handler)
        Var_Basic::Android_FaceBack = std::move(handler);
}

void Basic_BackKey::FunGiveBack()
{
    if (!boo_Held)
        return;
    boo_Held = false;
    Var_Basic::Android_FaceBack = std::exchange(fun_Before, nullptr);
}
