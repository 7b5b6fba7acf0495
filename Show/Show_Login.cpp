#include "Show/Show_Login.h"

#include "Basic/Basic_Events.h"
#include "Face/Login/Face_L_Detail.h"
#include "Net/Net_Main.h"
#include "Show/Show_Routes.h"
#include "Show/Show_Start.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Net.h"

QPointer<Show_Login> Show_Login::FunCreate(std::function<void()> removePrevious)
{
    return new Show_Login(std::move(removePrevious));
}

Show_Login::Show_Login(std::function<void()> removePrevious) : Show_Base(std::move(removePrevious))
{
    Var_Net::Reset();
    // A background sign-in of the last session (still retrying, say after a logout) must not
    // sign the old stored user in under this flow.
    Net_Main::FunCancelAuto();
    // Nor may the files of the session being left, still being read, be taken in now.
    Show_Start::FunDropLoad();
    Var_Basic::Login_StartShowType = 0;
    Var_Basic::Tips_HasShow_StartFace = 0;
    Var_Basic::Tips_HasShow_PracticeFace = 0;
    FunRemovePrevious();
    FunShowView(new Face_L_Detail())->FunShow();
    FunListen(Basic_Events::FunLogin, [this] { FunLogin(); });
}

void Show_Login::FunLogin()
{
    // The session start removes the choice screen just before the main view shows.
    Show_Routes::Start(FunRemoveCallback());
}
