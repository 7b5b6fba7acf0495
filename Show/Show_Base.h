#pragma once
// What every controller shares. It lives under the application until FunRemove; it takes the
// previous screen away once (FunRemovePrevious, the callback the previous screen handed
// over); it shows its own view in its screen slot (FunShowView) and listens to that view's
// events there (FunListen), and every listener goes with the view in FunRemoveView. A later
// Show_* class derives from it:
//
//     Show_Set::Show_Set(std::function<void()> removePrevious) : Show_Base(std::move(removePrevious))
//     {
//         FunRemovePrevious();
//         FunShowView(new Face_Set())->FunShow();
//         FunListen(Basic_Events::FunExit, [this] { Show_Routes::Main(FunRemoveCallback()); });
//     }
#include "Basic/Basic_SubView.h"

#include <QObject>
#include <functional>

class Show_Base : public QObject {
    Q_OBJECT
public:
    // Takes the screen away for good: the view and its listeners, then the controller itself
    // (later, so it may be called from inside one of its own handlers).
    virtual void FunRemove();
    // What the next screen calls to take this one away; harmless once this one has gone.
    std::function<void()> FunRemoveCallback();

protected:
    explicit Show_Base(std::function<void()> removePrevious);
    void FunRemovePrevious(); // once

    template <class View>
    View *FunShowView(View *view)
    {
        return slot_View.FunOpen(view);
    }
    template <class View = Basic_View>
    View *FunView() const
    {
        return slot_View.FunView<View>();
    }
    void FunListen(const QString &event, std::function<void()> handler)
    {
        slot_View.FunListen(event, std::move(handler));
    }
    void FunRemoveView() { slot_View.FunClose(); }
    bool FunViewShown() const { return slot_View.FunIsOpen(); }

private:
    // A screen has nobody to give the back key back to: its view takes it, the next takes it on.
    Basic_SubView slot_View{Basic_SubView::Back::Keep};
    std::function<void()> fun_RemovePrevious;
};
