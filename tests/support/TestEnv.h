#pragma once
// Shared set-up of the suites: a fresh storage folder per test, the install folder of the
// build, the secret store in memory (unless a suite tests the real one), the app state reset.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class StandIn;

class TestEnv {
public:
    // Call from initTestCase.
    static void initApp();
    // Call from init: new storage folder, state back to a first start (and watchWarnings).
    static void freshStorage();
    // The test fails on any Qt warning but the offscreen platform's and the web engine's own
    // noise (a test that expects a warning says so with QTest::ignoreMessage). Called by
    // freshStorage and the GUI test base's starts; a suite whose init calls neither calls this.
    static void watchWarnings();
    // What the screen checks let be on purpose (path endings, each with its reason in
    // TestEnv.cpp): texts cut off by design, and tap areas covered by design.
    static const QStringList &deliberateClips();
    static const QStringList &deliberateCovers();
    static QString storage();
    // Points the app's request address at the stand-in.
    static void useServer(const StandIn &server);
    // A case's start against the stand-in: new storage, the app pointed at the stand-in, and no
    // script or request left from the last case.
    static void freshCase(StandIn &server);
    // Forgets the last test's scripts and requests and loads the default script (every
    // fragment in tools/script/), or only the named fragments.
    static bool useDefaultScript(StandIn &server);
    static bool useScriptParts(StandIn &server, const QStringList &parts);
    static void resetState();
    // The app's state as a new process of it starts, but for the protected store, which
    // keeps its passwords as the system's keyring does between two runs.
    static void newProcess();
    // Waits until every request in flight has been answered, but those a stand-in holds or
    // stalls on purpose (and extra more waiting elsewhere), and every off-thread decode, and
    // what they set off has run: callbacks, the requests they send, deleted views, zero timers. The check that
    // something did not happen comes after this, never after a sleep. False when that took
    // longer than a few seconds.
    static bool settle(int extra = 0);
    // Writes UserLister.xml for pupil 57 ("xiaoming", third grade, first term) signed in
    // with the given kind and profile flag.
    static void storeSignIn(int kind = 1, int hasFirst = 0);
    static QByteArray readFile(const QString &relative);
    static void writeFile(const QString &relative, const QByteArray &bytes);
    static bool fileExists(const QString &relative);

private:
    static inline std::unique_ptr<QTemporaryDir> dir;
};
