#pragma once
// A clip whose removal the lifetime guard sees: its FunRemove begins with FunMarkRemoved(),
// and from then on the callbacks guarded on it (Basic_Guard) do nothing, also while the clip
// waits to be deleted. Every view is one (Basic_View); so is a piece a view builds and
// removes itself (the problem view, the answer viewer).
#include "Platform/Clip.h"

class Basic_Removable : public Clip {
    Q_OBJECT
public:
    using Clip::Clip;
    bool FunRemoved() const { return boo_Removed; }

protected:
    void FunMarkRemoved() { boo_Removed = true; }

private:
    bool boo_Removed = false;
};
