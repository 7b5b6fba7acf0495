#pragma once
// The feel of every drawn button: the pressed frame (2) while the finger is on it, the
// plain frame (1) when it leaves and after a click; the button takes the pointer for all
// its parts.
#include "Platform/Display.h"

#include <QList>
#include <QPointer>
#include <functional>

class Basic_Button {
public:
    static void FunHook(Clip *button, std::function<void()> onClick);
    static void FunUnhook(Clip *button);
    // Buttons made for a list (the rows of a panel) taken away: their taps go, then they do.
    // Null entries are skipped.
    static void FunDropAll(Clip *holder, const QList<Clip *> &buttons);
    // A going view's controls (buttons and plain tap targets) lose every handler; the list is
    // emptied. Controls already gone are skipped.
    static void FunUnhookAll(QList<QPointer<Clip>> &hooked);
};
