#include "Platform/SecretStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace Platform {

namespace {
const QString kService = QStringLiteral("cuotiben");
QHash<QString, QString> g_values;
bool g_available = true;
bool g_memoryOnly = false;
int g_pending = 0;
QList<std::function<void()>> g_idleWaiters;
int g_loading = 0;
QSet<QString> g_setMeanwhile;
QList<std::function<void()>> g_loadWaiters;

void loadEnded()
{
    if (--g_loading > 0)
        return;
    g_loading = 0;
    g_setMeanwhile.clear();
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

bool unusable(QKeychain::Error e)
{
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented || e == QKeychain::AccessDenied ||
           e == QKeychain::AccessDeniedByUser || e == QKeychain::OtherError;
}
} // namespace

void SecretStore::load(const QStringList &keys, std::function<void()> done)
{
    if (g_memoryOnly || !g_available || keys.isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done)]() {
            if (done)
                done();
        });
        return;
    }
    ++g_loading;
    auto remaining = std::make_shared<int>(static_cast<int>(keys.size()));
    for (const QString &key : keys) {
        auto *job = new QKeychain::ReadPasswordJob(kService);
        job->setAutoDelete(true);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [key, remaining, done](QKeychain::Job *j) {
            auto *rj = static_cast<QKeychain::ReadPasswordJob *>(j);
            if (rj->error() == QKeychain::NoError && !g_setMeanwhile.contains(key))
                g_values.insert(key, rj->textData());
            else if (rj->error() != QKeychain::EntryNotFound && unusable(rj->error()))
                g_available = false;
            if (--*remaining == 0) {
                if (done)
                    done();
                loadEnded();
            }
        });
        job->start();
    }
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
    if (g_loading > 0)
        g_setMeanwhile.insert(key);
    if (value.isEmpty())
        g_values.remove(key);
    else
        g_values.insert(key, value);
    if (g_memoryOnly || !g_available)
        return;
    QKeychain::Job *job;
    if (value.isEmpty()) {
        auto *dj = new QKeychain::DeletePasswordJob(kService);
        dj->setKey(key);
        job = dj;
    } else {
        auto *wj = new QKeychain::WritePasswordJob(kService);
        wj->setKey(key);
        wj->setTextData(value);
        job = wj;
    }
    job->setAutoDelete(true);
    ++g_pending;
    QObject::connect(job, &QKeychain::Job::finished, [](QKeychain::Job *j) {
        if (j->error() != QKeychain::NoError && j->error() != QKeychain::EntryNotFound && unusable(j->error()))
            g_available = false;
        finishOne();
    });
    job->start();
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

void SecretStore::clearMemory() { g_values.clear(); }

} // namespace Platform
