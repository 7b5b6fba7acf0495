#include "Platform/Memory.h"

#include <QCoreApplication>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void Memory::giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Memory::giveBackLater()
{
    if (QCoreApplication::instance())
        QThreadPool::globalInstance()->start(&Memory::giveBack);
}

} // namespace Platform
