#pragma once
// The slot of one sub-view or message dialog that a view or controller opens on the screen
// stack: it shows the view above everything, listens to its events by id, and on close drops
// those listeners, removes the view (FunRemove, then off the stack, deleted later, so a view
// may be closed from inside its own event), frees its slot and gives the back key back to
// whoever had it when the view opened. Closing an empty slot does nothing; the slot closes
// what it holds when it goes (unless the whole stage is going, which takes every view).
//
//     Face_L_Login *login = slot_Login.FunOpen(new Face_L_Login());
//     login->FunShow();                                   // the view takes the back key
//     slot_Login.FunListen(Basic_Events::FunExit, [this] { slot_Login.FunClose(); });
#include "Basic/Basic_BackKey.h"
#include "Basic/Basic_View.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class Basic_Tips;

class Basic_SubView {
public:
    // A controller's own screen has nobody to give the back key back to: Keep.
    enum class Back { GiveBack, Keep };
    explicit Basic_SubView(Back back = Back::GiveBack) : obj_Back(back) {}
    Basic_SubView(const Basic_SubView &) = delete;
    Basic_SubView &operator=(const Basic_SubView &) = delete;
    ~Basic_SubView();

    // Shows the view in this slot (closing what the slot held) and returns it.
    template <class View>
    View *FunOpen(View *view)
    {
        FunOpenView(view);
        return view;
    }
    // A message dialog in this slot with one or two buttons: onButton(index) runs for a
    // button, onBack for the back key; without onBack the back key closes the dialog. The
    // dialog stays open until a handler closes the slot.
    Basic_Tips *FunOpenTips(const QString &text, const QStringList &buttons, std::function<void(int chosen)> onButton,
                            std::function<void()> onBack = {});
    // Listens to an event of the view held now, until the slot closes.
    void FunListen(const QString &event, std::function<void()> handler);
    void FunClose();

    bool FunIsOpen() const { return !view_Open.isNull(); }
    template <class View = Basic_View>
    View *FunView() const
    {
        return dynamic_cast<View *>(view_Open.data());
    }
    int FunSlot() const { return int_Face_Num; } // its place on the screen stack, -1 when closed

private:
    void FunOpenView(Basic_View *view);
    QPointer<Basic_View> view_Open;
    int int_Face_Num = -1;
    QList<int> arr_Listen;
    Back obj_Back;
    Basic_BackKey obj_BackKey;
};
