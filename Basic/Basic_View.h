#pragma once
// What every view offers the screen stack and its owner: a re-layout after a turn or a
// resize, a removal that unhooks everything, and the exit the back key calls.
#include "Basic/Basic_Events.h"
#include "Platform/Clip.h"

class Basic_View : public Clip {
    Q_OBJECT
public:
    using Clip::Clip;
    virtual void FunChangeScreen() {}
    virtual void FunRemove() {}
    virtual void FunExit() { dispatch(Basic_Events::FunExit); }
};
