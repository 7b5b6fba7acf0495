#pragma once
// The seam between the app and its protected-store module. QtKeychain and the libraries of
// the system's secret service it brings (some megabytes mapped, a few milliseconds to load)
// live in a module of their own that the app loads when the store is first used, after the
// first frame: the start never waits for them. The module uses Qt alone, never the app's code.
#include <QString>
#include <functional>

namespace Platform {

class SecretJobs {
public:
    // How a job ended.
    enum Outcome { Done = 0, NotFound = 1, Unusable = 2, Failed = 3 };
    virtual ~SecretJobs() = default;
    virtual void read(const QString &service, const QString &key,
                      std::function<void(int outcome, const QString &text)> done) = 0;
    virtual void write(const QString &service, const QString &key, const QString &value,
                       std::function<void(int outcome)> done) = 0;
    virtual void remove(const QString &service, const QString &key, std::function<void(int outcome)> done) = 0;
};

// The module's one entry point, looked up by this name.
using SecretJobsCreate = SecretJobs *(*)();
inline constexpr const char *kSecretJobsCreate = "cuotiben_secrets_create";

} // namespace Platform
