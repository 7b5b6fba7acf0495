#pragma once
// Where the app keeps its files: the private storage folder (read and write) and the
// read-only install folder, plus the few file operations everything else builds on.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace Platform {

class Storage {
public:
    static void setRoots(const QString &storageDir, const QString &installDir);
    static QString storageRoot();
    static QString installRoot();
    static QString inStorage(const QString &relative);
    static QString inInstall(const QString &relative);
    // True when the relative path, with every symbolic link on its way resolved, still lies
    // inside the storage folder (the parts that do not exist yet are taken as they stand).
    static bool resolvesInStorage(const QString &relative);
};

class Files {
public:
    static bool exists(const QString &absolute);
    static bool isFile(const QString &absolute);
    static std::optional<QByteArray> read(const QString &absolute);
    // Hands use the file's bytes as mapped from the disk, no copy of them on the heap; the
    // bytes are valid during the call only. False when there is no such file to read.
    static bool readMapped(const QString &absolute, const std::function<void(const QByteArray &bytes)> &use);
    // The file's size in bytes, -1 when there is no such file.
    static qint64 size(const QString &absolute);
    // Writes a temporary file beside the target and renames it over the target, creating
    // missing folders, so a crash mid-write leaves the old file whole.
    static bool writeAtomic(const QString &absolute, const QByteArray &data, QString *error = nullptr);
    static bool remove(const QString &absolute);
    // Writes the bytes to the file (created or emptied first) and flushes them to the disk,
    // creating missing folders. Not atomic: for a temporary that a journal names only once
    // it is whole.
    static bool writeSynced(const QString &absolute, const QByteArray &data, QString *error = nullptr);
    // Renames over the target in one step: a reader sees the old file or the new one.
    static bool rename(const QString &from, const QString &to);
    // Flushes the entries of a folder (its renames and removals) to the disk.
    static bool syncFolder(const QString &absoluteFolder);
    // Renames a damaged file so that it is kept but no longer read; returns the new name.
    // With content, the copy kept aside holds that content instead (the file's own bytes
    // with its secrets blanked); the file itself goes once the copy is written.
    static QString moveAside(const QString &absolute);
    static QString moveAside(const QString &absolute, const QByteArray &content);

    // What interrupted and damaged writes leave behind, under a folder: temporary files of
    // atomic writes ("<name>.xml.Ab12Cd" and the like) last changed before `before`, and kept-
    // aside copies ("<name>.unreadable-<time>") beyond the newest keepAside of each file.
    // Returns how many files it removed. Touches no shared state, so it may run off the app
    // thread.
    static int removeLeftovers(const QString &root, const QDateTime &before, int keepAside);

    // Test hook: the next write (of a file whose path ends with the given text, when one is
    // given) stops after this many bytes as if the process died. -1 ends either hook.
    static void simulateCrashOnNextWrite(qint64 afterBytes, const QString &pathEnding = QString());
    // Test hook: after this many more changes of files (writes, renames, removals) the
    // process is taken as dead: the next change stops half-way (a write keeps half its bytes
    // in a temporary, never in place) and no later one happens, until it is set to -1.
    static void simulateCrashAfterSteps(int steps);
};

} // namespace Platform
