#pragma once
// The protected store for small secrets (the system's secret service through QtKeychain).
// Entries are read once at start-up into memory; writes go to the store in the background.
// When no store can be reached, values live in memory for the run and are never written
// anywhere else.
#include <QString>
#include <QStringList>
#include <functional>

namespace Platform {

class SecretStore {
public:
    // Reads the given entries, then calls done on the app thread. The app goes on meanwhile:
    // a value set before the store answers wins over the stored one.
    static void load(const QStringList &keys, std::function<void()> done);
    // Runs done once the entries asked for by load are in (at once when none are awaited).
    static void whenLoaded(std::function<void()> done);
    static bool loading();
    static QString value(const QString &key);
    // An empty value removes the entry.
    static void setValue(const QString &key, const QString &value);
    // False once the store answered that it cannot be used.
    static bool available();
    // Calls done once every write started so far has ended (tests and orderly shutdown).
    static void whenIdle(std::function<void()> done);

    // Tests: keep everything in memory and never touch the system's store.
    static void useMemoryOnly(bool on);
    static void clearMemory();
};

} // namespace Platform
