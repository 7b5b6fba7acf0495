// The protected-store module (libcuotiben_secrets.so): the store's jobs through QtKeychain.
// Built and loaded apart from the app (see SecretModule.h).
#include "Platform/SecretModule.h"

#include <qt6keychain/keychain.h>

namespace {

int outcomeOf(QKeychain::Error e)
{
    // SecretStore stops using the store for the rest of the run on Unusable, while Failed, which
    // also takes errors not listed here, concerns that one job and leaves the store in use.
    switch (e) {
    case QKeychain::NoError: return Platform::SecretJobs::Done;
    case QKeychain::EntryNotFound: return Platform::SecretJobs::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::OtherError: return Platform::SecretJobs::Unusable;
    default: return Platform::SecretJobs::Failed;
    }
}

class KeychainJobs : public Platform::SecretJobs {
public:
    void read(const QString &service, const QString &key, std::function<void(int, const QString &)> done) override
    {
        auto *job = new QKeychain::ReadPasswordJob(service);
        // The job deletes itself after finished, so the handler may read it but must not keep the
        // pointer.
        job->setAutoDelete(true);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job *j) {
            // The cast holds because this handler is connected to the read job made above and to
            // no other.
            done(outcomeOf(j->error()), static_cast<QKeychain::ReadPasswordJob *>(j)->textData());
        });
        job->start();
    }
    void write(const QString &service, const QString &key, const QString &value, std::function<void(int)> done) override
    {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(value);
        start(job, std::move(done));
    }
    void remove(const QString &service, const QString &key, std::function<void(int)> done) override
    {
        auto *job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        start(job, std::move(done));
    }

private:
    // The common end of write and remove, which report an outcome and no text. The handler is
    // connected before the start so that the end of the job cannot be missed.
    static void start(QKeychain::Job *job, std::function<void(int)> done)
    {
        job->setAutoDelete(true);
        QObject::connect(job, &QKeychain::Job::finished,
                         [done = std::move(done)](QKeychain::Job *j) { done(outcomeOf(j->error())); });
        job->start();
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so it must stay equal to kSecretJobsCreate. The
// caller owns the object.
extern "C" Q_DECL_EXPORT Platform::SecretJobs *cuotiben_secrets_create() { return new KeychainJobs(); }
