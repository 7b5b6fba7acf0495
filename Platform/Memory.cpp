#include "Platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform::Memory {

void giveBackLargeBlocks()
{
#if defined(__GLIBC__)
    // A fixed bound: glibc raises a moving one to every large block freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void giveBackFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Platform::Memory
