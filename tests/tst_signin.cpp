// The sign-in flow driven through its views against the stand-in.
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include <QtTest>

// Walks a first start from the introduction to the main screen, taking a screenshot at each stop.
// No sign-in is stored, so the app opens on l_Introduction; back, the stroll button and the finish
// button then lead on in that order, and each step relies on the one before.
class TestSignIn : public QObject {
    Q_OBJECT
    StandIn server;

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        TestEnv::useServer(server);
        server.clearScripts();
        server.requests.clear();
    }
    void cleanup() { GuiTest::stopApp(); }

    void smoke()
    {
        QString error;
        QVERIFY2(StandInScript::load(server, QFINDTESTDATA("../tools/default-script.xml"), &error), qPrintable(error));
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Introduction")));
        GuiTest::screenshot(QStringLiteral("intro-portrait"));
        GuiTest::back();
        // Waits until the introduction has gone, so that the next screenshot does not catch it
        // still on screen.
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Introduction")); }));
        GuiTest::screenshot(QStringLiteral("detail-portrait"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        GuiTest::screenshot(QStringLiteral("profile-portrait"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        GuiTest::screenshot(QStringLiteral("main-after"));
    }
};

QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
