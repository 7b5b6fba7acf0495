/*
 * Subscribes one settings view to three app events and turns each into a route. FunCreate builds
 * the controller and shows it; the grade index taken in the constructor is what FunExit later
 * compares with. boo_Leaving is shared by exit and logout, so the first of them to start shuts out
 * the other, while the visit neither reads nor sets it.
 */
#include "Show/Show_Set.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Face/Face_Set.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Set/Net_S_Information.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Net.h"

namespace {
// Grade id 3 with term 2 gives 3 * 2 + 2 - 1 = 7, one less than Var_Basic::FunGradeIndex. Compare
// it only with another gradeNow result, never with a folder's index.
int gradeNow() { return Var_Basic::User_Grade_Id * 2 + Var_Basic::User_Grace_Semester - 1; }
} // namespace

QPointer<Show_Set> Show_Set::FunCreate(std::function<void()> removePrevious)
{
    auto *set = new Show_Set(std::move(removePrevious));
    set->FunShow();
    return set;
}

Show_Set::Show_Set(std::function<void()> removePrevious) : Show_Base(std::move(removePrevious))
{
    int_Now_Grade = gradeNow();
}

Face_Set *Show_Set::sprite_Set() const { return FunView<Face_Set>(); }

void Show_Set::FunShow()
{
    FunRemovePrevious();
    FunShowView(new Face_Set())->FunShow();
    FunListen(Basic_Events::FunExit, [this] { FunExit(); });
    FunListen(Basic_Events::FunExitUser, [this] { FunExitUser(); });
    FunListen(Basic_Events::FunShowExample, [this] { FunShowExample(); });
}

void Show_Set::FunExit()
{
    if (boo_Leaving)
        return;
    // The grade decides where to go, and a grade change still on its way may yet be put back:
    // leaving waits for its end.
    if (Net_S_Information::FunInFlight() > 0) {
        // Set during the wait too, so a second exit or a logout does nothing meanwhile. The
        // callback clears it before calling FunExit again, which would otherwise return at its
        // first check; that call also looks at the requests in flight afresh.
        boo_Leaving = true;
        Basic_Loading::FunShow(QStringLiteral("设置基本信息中..."));
        Net_S_Information::FunWhenDone([guarded = Basic_Guard::FunWhile(this, [this] {
                                            boo_Leaving = false;
                                            FunExit();
                                        })] {
            Basic_Loading::FunRemove();
            guarded();
        });
        return;
    }
    boo_Leaving = true;
    // Compares values, not edits: a grade changed and then put back counts as unchanged.
    if (gradeNow() == int_Now_Grade) {
        Show_Routes::Main(FunRemoveCallback());
        return;
    }
    Var_Net::Reset();
    Show_Routes::Start(FunRemoveCallback());
}

void Show_Set::FunExitUser()
{
    if (boo_Leaving)
        return;
    boo_Leaving = true;
    // Session and stored user are emptied before the save, so that what FunSave writes is already
    // the signed-out state.
    Var_Basic::User_Id = 0;
    Var_Basic::User_Name.clear();
    Var_Basic::User_Session.clear();
    Var_Basic::User_Password.clear();
    Var_Basic::User_Local_Id = 0;
    Var_Basic::User_Local_Name.clear();
    Var_Basic::User_Local_Password.clear();
    Var_Basic::User_Local_OpenId.clear();
    Var_Basic::User_Local_LoginType = 0;
    // The empty password and open id remove their entries from the protected store.
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
    Show_Routes::Login(FunRemoveCallback());
}

void Show_Set::FunShowExample()
{
    Var_Example::Page_Now = 0;
    Face_Set *view = sprite_Set();
    if (!view)
        return;
    // The settings screen stays below the visit; its exit is the back action afterwards.
    Show_Routes::Example(
        0, [] {}, Basic_Guard::FunWhile(view, [view] { view->FunExit(); }), view);
}
