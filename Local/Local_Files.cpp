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
                          const std::function<void()> &save, const std::function<QByteArray(const QByteArray &)> &scrub)
{
    if (Basic_Local::FunJuge(path)) {
        try {
            get();
            return true;
        } catch (...) {
            // When the damaged file cannot be kept aside, the defaults are used for this run
            // only: writing them would destroy the one copy of the pupil's data.
            QString aside;
            if (scrub) {
                try {
                    aside = Basic_Local::FunMoveAside(path, scrub(Basic_Local::FunGetXMLBytes(path)));
                } catch (...) {
                }
            } else {
                aside = Basic_Local::FunMoveAside(path);
            }
            if (aside.isEmpty()) {
                defaults();
                return false;
            }
        }
    }
    defaults();
    FunTrySave(save);
    return false;
}
