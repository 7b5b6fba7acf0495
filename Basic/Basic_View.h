#pragma once
// What every view offers the screen stack and its owner: a re-layout after a turn or a
// resize, a removal that unhooks everything, and the exit the back key calls. A view's
// FunRemove begins with FunMarkRemoved(), so that guarded callbacks (Basic_Guard) of the
// view do nothing from then on.
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Removable.h"

#include <functional>

class Basic_View : public Basic_Removable {
    Q_OBJECT
public:
    using Basic_Removable::Basic_Removable;
    virtual void FunChangeScreen() {}
    virtual void FunRemove() { FunMarkRemoved(); }
    virtual void FunExit() { dispatch(Basic_Events::FunExit); }

    // The back key calls this view's FunExit from now on (while the view lives).
    void FunTakeBackKey();
};
