#pragma once
// How the app opens one of its files: a present file is read; a missing one gets its
// defaults and is written; a file that exists but cannot be read is kept aside under a new
// name and then treated as missing, so a damaged file never stops the app from starting.
#include <QString>
#include <functional>

class Local_Files {
public:
    // Returns true when the file was read, false when the defaults were taken. A file that
    // holds secrets names a scrub: it gets the damaged file's bytes, takes what it can of them
    // into safety and returns the bytes to keep aside, with the secrets blanked.
    static bool FunLoad(const QString &path, const std::function<void()> &get, const std::function<void()> &defaults,
                        const std::function<void()> &save,
                        const std::function<QByteArray(const QByteArray &)> &scrub = {});
    // Runs a save, keeping the app going when storage refuses the write.
    static bool FunTrySave(const std::function<void()> &save);
};
