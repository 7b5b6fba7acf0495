/*
 * Carries a controller's lifetime from parenting it to the application to its deferred deletion.
 */
#include "Show/Show_Base.h"

#include "Basic/Basic_Guard.h"

#include <QCoreApplication>

Show_Base::Show_Base(std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), fun_RemovePrevious(std::move(removePrevious))
{
}

void Show_Base::FunRemovePrevious()
{
    // Emptied before it is called, so a second or nested call finds nothing to run.
    if (auto remove = std::exchange(fun_RemovePrevious, nullptr))
        remove();
}

std::function<void()> Show_Base::FunRemoveCallback()
{
    return Basic_Guard::FunWhile(this, [this] { FunRemove(); });
}

void Show_Base::FunRemove()
{
    FunRemoveView();
    deleteLater();
}
