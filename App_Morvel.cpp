#include "App_Morvel.h"

#include "Var/Var_Basic.h"

App_Morvel::App_Morvel()
{
    Var_Basic::AndroidTrack_Type = 16;
    Var_Basic::Reset(1, 13);
}
