/*
 * Answers reads from a map in memory and passes changes on to the module's jobs. A load fills the
 * map key by key, and g_loading and g_pending hold back the waiters of whenLoaded and whenIdle
 * until they fall to zero. Once a job reports Unusable or the module cannot be loaded, g_available
 * stays false and later changes reach the map alone.
 */
#include "Platform/SecretStore.h"

#include "Platform/SecretModule.h"
#include "Platform/Stage.h"

#include "Platform/Module.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <memory>

namespace Platform {

namespace {
const QString kService = QStringLiteral("cuotiben");
QHash<QString, QString> g_values;
bool g_available = true;
bool g_memoryOnly = false;
int g_pending = 0;
QList<std::function<void()>> g_idleWaiters;
// Counts calls of load still under way, not keys: two loads of three keys each make it 2.
int g_loading = 0;
QSet<QString> g_setMeanwhile;
QList<std::function<void()>> g_loadWaiters;

void loadEnded()
{
    if (--g_loading > 0)
        return;
    g_loading = 0;
    g_setMeanwhile.clear();
    // The list is taken out before it is walked, so a waiter that starts another load and waits
    // for it appends to a fresh list.
    const auto waiters = std::exchange(g_loadWaiters, {});
    for (const auto &w : waiters)
        w();
}

void finishOne()
{
    if (--g_pending > 0)
        return;
    g_pending = 0;
    const auto waiters = std::exchange(g_idleWaiters, {});
    for (const auto &w : waiters)
        w();
}

// The store's jobs, from the module loaded at the first use; null when it cannot be loaded.
SecretJobs *jobs()
{
    // Made once for the run; a null from a failed load is kept as well, so it is not tried again.
    static const std::unique_ptr<SecretJobs> made = []() -> std::unique_ptr<SecretJobs> {
        if (auto create = reinterpret_cast<SecretJobsCreate>(
                Module::entry(QStringLiteral("cuotiben_secrets"), kSecretJobsCreate)))
            return std::unique_ptr<SecretJobs>(create());
        return nullptr;
    }();
    return made.get();
}

void readAll(const QStringList &keys, const std::function<void()> &done)
{
    SecretJobs *store = jobs();
    if (!store) {
        g_available = false;
        if (done)
            done();
        loadEnded();
        return;
    }
    // Shared by the handlers of all the reads: with three keys it goes 3, 2, 1, 0, and the last
    // answer, whatever its outcome, ends the load.
    auto remaining = std::make_shared<int>(static_cast<int>(keys.size()));
    for (const QString &key : keys)
        store->read(kService, key, [key, remaining, done](int outcome, const QString &text) {
            if (outcome == SecretJobs::Done && !g_setMeanwhile.contains(key))
                g_values.insert(key, text);
            else if (outcome == SecretJobs::Unusable)
                g_available = false;
            if (--*remaining == 0) {
                if (done)
                    done();
                loadEnded();
            }
        });
}
} // namespace

void SecretStore::load(const QStringList &keys, std::function<void()> done)
{
    // An empty list has to end here, since readAll ends a load on its last answer and would get
    // none. g_loading is not raised, so whenLoaded does not wait for this call.
    if (g_memoryOnly || !g_available || keys.isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done)]() {
            if (done)
                done();
        });
        return;
    }
    ++g_loading;
    // The store's libraries are loaded once the first frame is drawn: nothing the first frame
    // shows needs them, and what needs the entries waits for them (whenLoaded).
    Stage::afterFirstFrame([keys, done] { readAll(keys, done); });
}

QString SecretStore::value(const QString &key) { return g_values.value(key); }

bool SecretStore::loading() { return g_loading > 0; }

void SecretStore::whenLoaded(std::function<void()> done)
{
    if (g_loading == 0) {
        if (done)
            done();
        return;
    }
    g_loadWaiters.append(std::move(done));
}

void SecretStore::setValue(const QString &key, const QString &value)
{
    // Marked for an empty value too, so that a read answering late does not bring back an entry
    // just removed.
    if (g_loading > 0)
        g_setMeanwhile.insert(key);
    if (value.isEmpty())
        g_values.remove(key);
    else
        g_values.insert(key, value);
    if (g_memoryOnly || !g_available)
        return;
    SecretJobs *store = jobs();
    if (!store) {
        g_available = false;
        return;
    }
    // Counted before the job starts, so that its end always finds it counted.
    ++g_pending;
    const auto ended = [](int outcome) {
        if (outcome == SecretJobs::Unusable)
            g_available = false;
        finishOne();
    };
    if (value.isEmpty())
        store->remove(kService, key, ended);
    else
        store->write(kService, key, value, ended);
}

bool SecretStore::available() { return !g_memoryOnly && g_available; }

void SecretStore::whenIdle(std::function<void()> done)
{
    if (g_pending == 0) {
        if (done)
            done();
        return;
    }
    g_idleWaiters.append(std::move(done));
}

void SecretStore::useMemoryOnly(bool on) { g_memoryOnly = on; }

// Empties the map alone: stored entries, g_available and the two counts stay as they are.
void SecretStore::clearMemory() { g_values.clear(); }

} // namespace Platform
