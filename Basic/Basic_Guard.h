#pragma once
// The lifetime guard for a callback that may outlive the view or controller it belongs to
// (a reply, a loaded picture, a timer, a button of a view that is going): wrapped with
// FunWhile(owner, fn), it runs fn only while the owner lives and, for a view or another
// Basic_Removable, until its FunRemove has begun; after that it does nothing. The callback may then use the
// owner's this freely:
//
//     Net_L_Login::FunStart(0, Basic_Guard::FunWhile(this, [this] { FunLoginSuccess(); }), ...);
//
// FunWatch(owner) is the same test on its own, for a call that may remove the owner (a
// dispatch whose listener closes the view) and for a callback that gives a value or must do
// part of its work either way:
//
//     const auto alive = Basic_Guard::FunWatch(this);
//     dispatch(Basic_Events::FunDraw);
//     if (alive())
//         FunRemoveAnswerDraw();
#include "Basic/Basic_Removable.h"

#include <QPointer>
#include <type_traits>
#include <utility>

class Basic_Guard {
public:
    template <class Owner>
    static bool FunLives(const QPointer<Owner> &owner)
    {
        if (!owner)
            return false;
        if constexpr (std::is_base_of_v<Basic_Removable, Owner>)
            return !owner->FunRemoved();
        return true;
    }

    template <class Owner>
    static auto FunWatch(Owner *owner)
    {
        return [owner = QPointer<Owner>(owner)] { return FunLives(owner); };
    }

    template <class Owner, class Fn>
    static auto FunWhile(Owner *owner, Fn fn)
    {
        return [owner = QPointer<Owner>(owner), fn = std::move(fn)](auto &&...args) {
            if (FunLives(owner))
                fn(std::forward<decltype(args)>(args)...);
        };
    }
};
