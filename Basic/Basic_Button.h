#pragma once
// The feel of every drawn button: the pressed frame (2) while the finger is on it, the
// plain frame (1) when it leaves and after a click; the button takes the pointer for all
// its parts.
#include "Platform/Display.h"

#include <functional>

class Basic_Button {
public:
    static void FunHook(Clip *button, std::function<void()> onClick);
    static void FunUnhook(Clip *button);
};
