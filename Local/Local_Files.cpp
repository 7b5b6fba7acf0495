#include "Local/Local_Files.h"

#include "Basic/Basic_Local.h"

bool Local_Files::FunTrySave(const std::function<void()> &save)
{
    try {
        save();
        return true;
    } catch (...) {
        return false;
    }
}

bool Local_Files::FunLoad(const QString &path, const std::function<void()> &get, const std::function<void()> &defaults,
                          const std::function<void()> &save)
{
    if (Basic_Local::FunJuge(path)) {
        try {
            get();
            return true;
        } catch (...) {
            Basic_Local::FunMoveAside(path);
        }
    }
    defaults();
    FunTrySave(save);
    return false;
}
