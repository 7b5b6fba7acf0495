#pragma once
// The modules the app loads at a facility's first use (the web view, the protected store, the
// media): each is found beside the program, one folder up, or in the build's own folder, and
// gives one entry point by name.
#include <QString>

namespace Platform {

class Module {
public:
    // The entry point of the named module (no "lib", no suffix), null when it cannot be
    // loaded or has no such entry; the module stays loaded for the run.
    static void *entry(const QString &name, const char *symbol);
};

} // namespace Platform
