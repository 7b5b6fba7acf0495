#pragma once
// Shared set-up of the suites: a fresh storage folder per test, the install folder of the
// build, the secret store in memory (unless a suite tests the real one), the app state reset.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class StandIn;

class TestEnv {
public:
    // Call from initTestCase.
    static void initApp();
    // Call from init: new storage folder, state back to a first start.
    static void freshStorage();
    static QString storage();
    // Points the app's request address at the stand-in.
    static void useServer(const StandIn &server);
    // Forgets the last test's scripts and requests and loads tools/default-script.xml.
    static bool useDefaultScript(StandIn &server);
    static void resetState();
    // Writes UserLister.xml for pupil 57 ("xiaoming", third grade, first term) signed in
    // with the given kind and profile flag.
    static void storeSignIn(int kind = 1, int hasFirst = 0);
    static QByteArray readFile(const QString &relative);
    static void writeFile(const QString &relative, const QByteArray &bytes);
    static bool fileExists(const QString &relative);

private:
    static inline std::unique_ptr<QTemporaryDir> dir;
};
