#pragma once
// The process's heap: after a burst of work that freed much (the session's list files read
// and parsed side by side, each worker in its own heap), the free pages left between what
// stays can be given back to the system, so the next burst does not come on top of them.
namespace Platform {

class Memory {
public:
    // Gives the heap's free pages back (glibc's malloc_trim; elsewhere nothing). Takes a few
    // milliseconds and the heap's locks: called on the thread pool.
    static void giveBack();
    // The same on the thread pool, at once.
    static void giveBackLater();
};

} // namespace Platform
