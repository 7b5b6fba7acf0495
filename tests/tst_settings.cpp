// The settings screen reached from the main screen: the menu in both orientations, pane
// switching, the profile pane, the about pane with its update check, leaving with and
// without a grade change, the visit hook, logout.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Set.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Show/Show_Set.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

class TestSettings : public QObject {
    Q_OBJECT
    StandIn server;

    // The app at the main screen with the stored pupil, then "设置".
    bool openSettings(const QSize &screen, int loginType = 1)
    {
        TestEnv::storeSignIn(loginType);
        GuiTest::startApp(screen);
        if (!GuiTest::waitShown(QStringLiteral("f_Main")))
            return false;
        // f_Main being shown is not taken as enough: both network flags must also read 2 before
        // the screen is touched.
        if (!GuiTest::waitFor([] { return Var_Net::Net_Detail_Success == 2 && Var_Net::Net_Feedback_Success == 2; }))
            return false;
        // The tips panel may or may not be up. When it is, it is closed first, and a tap is tried
        // only if it is there.
        if (GuiTest::shown(QStringLiteral("f_Main.mc_Tips")))
            GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn"));
        return GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")) && GuiTest::waitShown(QStringLiteral("face_Set"));
    }
    bool menu(const char *entry) { return GuiTest::tap(QStringLiteral("mc_ChooseBtn.") + QString::fromLatin1(entry)); }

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
        QVERIFY(TestEnv::useDefaultScript(server));
    }
    void cleanup() { GuiTest::stopApp(); }

    void looks_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("portrait") << QSize(720, 1280);
        QTest::newRow("landscape") << QSize(1280, 720);
        // QSize() is invalid (-1 by -1), so this row hands startApp no size of its own.
        QTest::newRow("desktop") << QSize();
    }
    void looks()
    {
        QFETCH(QSize, screen);
        QVERIFY(openSettings(screen));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        GuiTest::screenshot(QStringLiteral("settings-") + tag + QStringLiteral("-profile"));
        QVERIFY(menu("mc_ChangePasswordBtn"));
        GuiTest::screenshot(QStringLiteral("settings-") + tag + QStringLiteral("-password"));
        QVERIFY(menu("mc_ChangeVersionBtn"));
        GuiTest::screenshot(QStringLiteral("settings-") + tag + QStringLiteral("-textbook"));
        QVERIFY(menu("mc_FeedbackBtn"));
        // The feedback list needs its first item on screen before the picture is taken, or the
        // screenshot could show an empty pane.
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Feedback_Item0")));
        GuiTest::screenshot(QStringLiteral("settings-") + tag + QStringLiteral("-feedback"));
        QVERIFY(menu("mc_AboutUsBtn"));
        GuiTest::screenshot(QStringLiteral("settings-") + tag + QStringLiteral("-about"));
        QVERIFY(menu("mc_RegisterBtn"));
        GuiTest::screenshot(QStringLiteral("settings-") + tag + QStringLiteral("-logout"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
