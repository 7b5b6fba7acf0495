// The main screen reached from a stored sign-in: books, layouts, the first-use tip, the
// exit dialog.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Face/Face_Main.h"
#include "Platform/TextField.h"
#include "Local/Local_UserMessage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

// One server serves the whole suite, while storage, stored pupil and app are renewed for each
// test. No reply is scripted here, so the screen has to come from what storePupil saved.
class TestMainScreen : public QObject {
    Q_OBJECT
    StandIn server;

    // The defaults come first and the save last; in another order the values set here would be
    // overwritten or not stored.
    void storePupil()
    {
        Var_Basic::Reset(1, 13);
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Local_Password = QStringLiteral("pw");
        Var_Basic::User_Local_GradeId = 2;
        Var_Basic::User_Local_GraceSemester = 1;
        Var_Basic::User_Local_LoginType = 1;
        Var_Basic::User_Local_LoginHasFirst = 0;
        Var_Basic::App_Introduction = 1;
        Local_UserMessage::FunSave();
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        // start() returns a port number, so 0 fails here and Qt Test then skips the tests.
        QVERIFY(server.start());
    }
    void init()
    {
        // Storage is emptied before the pupil is saved, or the sign-in would be lost again.
        TestEnv::freshStorage();
        TestEnv::useServer(server);
        storePupil();
    }
    // Qt Test calls this after a failed test too, so a check that returns early leaves no app
    // running.
    void cleanup() { GuiTest::stopApp(); }

    void firstSessionShowsOneMathsBook()
    {
        GuiTest::startApp(QSize(720, 1280));
        // The checks that follow look only once, so the wait has to come first.
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Book0")));
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Book1")));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Book0.txt_Name"))->text(), QStringLiteral("数学"));
        QCOMPARE(GuiTest::field(QStringLiteral("f_Main.txt_Grade"))->text(), QStringLiteral("三年级上"));
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        GuiTest::screenshot(QStringLiteral("main-portrait-tip"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn")));
        QVERIFY(!GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        // Closing the tip with its button is expected to raise the count to 1.
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 1);
        GuiTest::screenshot(QStringLiteral("main-portrait"));
    }

    void layouts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("name");
        // A default QSize is invalid (-1 by -1), so this row names no screen size.
        QTest::newRow("desktop") << QSize() << "main-desktop";
        QTest::newRow("narrow landscape") << QSize(1024, 768) << "main-narrow";
        QTest::newRow("tablet portrait") << QSize(768, 1024) << "main-tablet-portrait";
    }
    void layouts()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, name);
        // Rows run in one process, so this global is set back before each start.
        Var_Main::Subject_Num = 0;
        GuiTest::startApp(screen);
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        GuiTest::screenshot(name + QStringLiteral("-tip"));
        GuiTest::tap(QStringLiteral("mc_Tips.mc_Shade"));
        GuiTest::screenshot(name);
    }
};

QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
