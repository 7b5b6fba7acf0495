/*
 * Sends a name to be checked and keeps the last result that counted. FunCheck notes the name and
 * sets status 3, the reply arrives in FunOver, and that stores the result before it calls
 * fun_Changed.
 */
#include "Face/Login/Face_L_NameCheck.h"

#include "Net/Login/Net_L_JugeUserName.h"
#include "Net/Login/Net_L_Login.h"

std::shared_ptr<Face_L_NameCheck> Face_L_NameCheck::FunCreate()
{
    // The constructor is private, which rules out std::make_shared; FunCheck needs a shared owner
    // for shared_from_this.
    return std::shared_ptr<Face_L_NameCheck>(new Face_L_NameCheck());
}

void Face_L_NameCheck::FunCheck(const QString &name)
{
    str_User_Name = name;
    int_Status = 3;
    // A reply after the form has gone touches nothing.
    const std::weak_ptr<Face_L_NameCheck> weak = shared_from_this();
    Net_L_JugeUserName::FunStart(
        name,
        [weak, name] {
            if (auto self = weak.lock())
                self->FunOver(name, true);
        },
        [weak, name] {
            if (auto self = weak.lock())
                self->FunOver(name, false);
        });
}

void Face_L_NameCheck::FunClear()
{
    str_User_Name.clear();
    boo_User_Name = false;
    int_Status = 0;
}

void Face_L_NameCheck::FunOver(const QString &name, bool accepted)
{
    // If "anna" is sent and then "ben", the reply for "anna" is dropped here; after FunClear the
    // status 0 drops both.
    if (int_Status == 0 || name != str_User_Name)
        return;
    boo_User_Name = accepted;
    int_Status = accepted ? 1 : 2;
    str_Tips = accepted ? QString() : Net_L_Login::FunFailureText();
    if (fun_Changed)
        fun_Changed();
}
