/*
 * Gives clips their button behaviour through pointer handlers and takes it away again, singly or
 * for whole lists.
 */
#include "Basic/Basic_Button.h"

#include "Platform/Clip.h"

#include <utility>

void Basic_Button::FunHook(Clip *button, std::function<void()> onClick)
{
    if (!button)
        return;
    button->setChildrenTakePointer(false);
    // The handlers live on the button: whenever one runs, the button is there.
    const auto frame = [button](int n) { return [button, n](const PointerEvent &) { button->gotoFrame(n); }; };
    button->onPointer(Pointer::Over, frame(2));
    button->onPointer(Pointer::Down, frame(2));
    button->onPointer(Pointer::Out, frame(1));
    // The frame is reset before fn runs, because fn may close the view that holds the button.
    button->onPointer(Pointer::Click, [button, fn = std::move(onClick)](const PointerEvent &) {
        button->gotoFrame(1);
        if (fn)
            fn();
    });
}

void Basic_Button::FunUnhook(Clip *button)
{
    if (!button)
        return;
    // This drops every pointer handler on the clip, including ones FunHook did not set.
    button->offAllPointers();
    button->gotoFrame(1);
}

void Basic_Button::FunDropAll(Clip *holder, const QList<Clip *> &buttons)
{
    for (Clip *button : buttons) {
        if (!button)
            continue;
        button->offAllPointers();
        // Without a holder the buttons only lose their handlers. The caller's list is not changed.
        if (holder)
            holder->deleteChild(button);
    }
}

void Basic_Button::FunUnhookAll(QList<QPointer<Clip>> &hooked)
{
    // A QPointer to a destroyed clip reads as null, which FunUnhook ignores.
    for (const QPointer<Clip> &c : std::as_const(hooked))
        FunUnhook(c);
    hooked.clear();
}
