#include "Basic/Basic_Button.h"

#include "Platform/Clip.h"

#include <QPointer>

void Basic_Button::FunHook(Clip *button, std::function<void()> onClick)
{
    if (!button)
        return;
    button->setChildrenTakePointer(false);
    QPointer<Clip> b(button);
    button->onPointer(Pointer::Over, [b](const PointerEvent &) {
        if (b)
            b->gotoFrame(2);
    });
    button->onPointer(Pointer::Down, [b](const PointerEvent &) {
        if (b)
            b->gotoFrame(2);
    });
    button->onPointer(Pointer::Out, [b](const PointerEvent &) {
        if (b)
            b->gotoFrame(1);
    });
    button->onPointer(Pointer::Click, [b, fn = std::move(onClick)](const PointerEvent &) {
        if (b)
            b->gotoFrame(1);
        if (fn)
            fn();
    });
}

void Basic_Button::FunUnhook(Clip *button)
{
    if (!button)
        return;
    button->offAllPointers();
    button->gotoFrame(1);
}
