#include "Show/Show_Login.h"

#include "Var/Var_Basic.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>

QPointer<Show_Login> Show_Login::FunCreate(std::function<void()> removePrevious)
{
    return new Show_Login(std::move(removePrevious));
}

Show_Login::Show_Login(std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), fun_Remove(std::move(removePrevious))
{
    Var_Net::Reset();
    Var_Basic::Tips_HasShow_StartFace = 0;
    Var_Basic::Tips_HasShow_PracticeFace = 0;
    if (fun_Remove)
        fun_Remove();
}

void Show_Login::FunRemove() { deleteLater(); }
