#include "Basic/Basic_View.h"

#include "Basic/Basic_Guard.h"
#include "Var/Var_Basic.h"

void Basic_View::FunTakeBackKey()
{
    Var_Basic::Android_FaceBack = Basic_Guard::FunWhile(this, [this] { FunExit(); });
}
