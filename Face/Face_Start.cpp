/*
 * Takes the program from reset globals to a visible stage and then runs the ready callback. The
 * constructor does all of it in one synchronous chain through init: stage, screen units, view
 * stack, loading overlay, stage hooks. The steps pass their results through Var_Basic and the
 * Stage singleton, so they can't be reordered. After that the object works through the hooks it
 * left on the stage: deactivation mutes the sound, activation restores it, and the back key and
 * resize hooks use global state alone.
 */
#include "Face/Face_Start.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Config.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

Face_Start::Face_Start(int appType, int netId, std::function<void()> ready) : fun_ShowStart(std::move(ready))
{
    Var_Basic::Reset(appType, netId);
    Basic_SavePicture::Reset();
    // Captures nothing, so the callback stays usable after this object is gone.
    Var_Basic::Screen_SetDirection = [](int d) { FunSetDirection(d); };
    init();
}

void Face_Start::FunSetDirection(int direction)
{
    if ((direction == 0 || direction == 1) && Stage::instance())
        Stage::instance()->setOrientation(direction);
}

bool Face_Start::FunOrientationAllowed(int orientation)
{
    // The lock is asked before the screen type. Locked with Screen_Direction 1, orientations 1 and
    // 3 pass while 0 and 2 are refused, whatever SetScreen_Type says.
    const bool toLandscape = orientation == 1 || orientation == 3;
    if (Var_Basic::Screen_DirectionLock == 1)
        return toLandscape == (Var_Basic::Screen_Direction == 1);
    if (Var_Basic::SetScreen_Type == 0)
        return !toLandscape;
    if (Var_Basic::SetScreen_Type == 1)
        return toLandscape;
    return true;
}

void Face_Start::init()
{
    FunShowStage();
    FunShowParents();
    FunShowLoading();
    FunRegisterKey();
    // Runs last, so the callback finds the stage shown and the hooks set.
    if (fun_ShowStart)
        fun_ShowStart();
}

void Face_Start::FunShowStage()
{
    const bool desktop = Platform::Config::desktopBuild();
    const QSize pixels = desktop ? QSize(568, 320) : Platform::Config::deviceScreen();
    Stage::create(pixels, desktop);
}

void Face_Start::FunShowParents()
{
    const QSize px = Stage::instance()->screenPixels();
    Var_Basic::Screen_Width = px.width();
    Var_Basic::Screen_Height = px.height();
    // The shorter side becomes 640 design units and the longer one keeps the proportion: 750 x
    // 1334 pixels give 640 x about 1138. A square screen counts as landscape.
    if (px.width() < px.height()) {
        Var_Basic::Screen_Direction = 0;
        Var_Basic::Screen_ShowWidth = 640;
        Var_Basic::Screen_ShowHeight = px.height() * 640.0 / px.width();
    } else {
        Var_Basic::Screen_Direction = 1;
        Var_Basic::Screen_ShowWidth = px.width() * 640.0 / px.height();
        Var_Basic::Screen_ShowHeight = 640;
    }
    Basic_Parents::FunCreate();
    Basic_Parents::fun_TurnBtn = [] {
        // Height goes in as the width, which is the turn. Both are read when the button runs, not
        // here.
        Basic_Parents::FunChangeScreen(Var_Basic::Screen_Height, Var_Basic::Screen_Width);
    };
}

void Face_Start::FunShowLoading() { Basic_Loading::FunCreate(); }

void Face_Start::FunDeactivate()
{
    // A second deactivation keeps the volume of the first, so activation restores it.
    if (boo_Sound_Muted)
        return;
    // Must be read before the stage is silenced, or activation would restore 0.
    num_Last_Volume = Stage::volume();
    Stage::setVolume(0);
    boo_Sound_Muted = true;
}

void Face_Start::FunActivate()
{
    // Without an earlier mute there is no saved volume, and the initial 1 would overwrite the
    // current one.
    if (!boo_Sound_Muted)
        return;
    Stage::setVolume(num_Last_Volume);
    boo_Sound_Muted = false;
}

namespace {
const Face_Start *g_hooked = nullptr; // whose hooks the stage holds
}

Face_Start::~Face_Start()
{
    // A newer Face_Start may have put its own hooks on the stage, and those must stay. The two
    // hooks cleared below capture this object; the others capture nothing and can remain.
    if (g_hooked != this)
        return;
    g_hooked = nullptr;
    if (Stage *stage = Stage::instance()) {
        stage->fun_Activate = nullptr;
        stage->fun_Deactivate = nullptr;
    }
}

void Face_Start::FunRegisterKey()
{
    Stage *stage = Stage::instance();
    if (Var_Basic::App_Type == 1)
        stage->fun_BackKey = [] {
            // Looked up at each press, so the handler set at that moment runs.
            if (Var_Basic::Android_FaceBack)
                Var_Basic::Android_FaceBack();
        };
    stage->fun_Resize = [](QSize s) {
        if (Platform::Config::desktopBuild())
            return;
        const bool wider = s.width() > s.height();
        const bool narrower = s.width() < s.height();
        // Acts when the new shape contradicts the current direction: 1334 x 750 in direction 0
        // does, 750 x 1200 does not, and a square never does.
        if ((Var_Basic::Screen_Direction == 0 && wider) || (Var_Basic::Screen_Direction == 1 && narrower))
            Basic_Parents::FunChangeScreen(s.width(), s.height());
    };
    stage->fun_Deactivate = [this] { FunDeactivate(); };
    stage->fun_Activate = [this] { FunActivate(); };
    g_hooked = this;
    stage->fun_OrientationFilter = [](int o) { return FunOrientationAllowed(o); };
    stage->show();
}
