// The sign-in flow and its choice screen: what opens first by the stored sign-in, the
// introduction pages seen once, the guest road to the main screen, the exit dialog.
#include "AppStart.h"
#include "BuildSettings.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/WebView.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
const QString kReg = QStringLiteral("user.LGN_Reg");
const QString kTrack = QStringLiteral("user.LGN_CKANDROID");
} // namespace

class TestSignIn : public QObject {
    Q_OBJECT
    StandIn server;

    // Saves a sign-in record for the next startApp to find. Id, name and password are written even
    // for loginType 0, so "nobody" here means the type alone, not a blank record. The id 57 also
    // serves as a marker that later checks can recognise.
    void store(int loginType, int introduction)
    {
        // Reset and defaults come first because the fields are statics that outlive a test. The
        // assignments then override them, and FunSave has to be last or the record would miss what
        // was set after it.
        Var_Basic::Reset(1, 13);
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Local_Password = QStringLiteral("pw");
        Var_Basic::User_Local_OpenId = QStringLiteral("oid");
        Var_Basic::User_Local_LoginType = loginType;
        Var_Basic::User_Local_LoginHasFirst = 1;
        Var_Basic::App_Introduction = introduction;
        Local_UserMessage::FunSave();
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        QVERIFY(AppStart::serve(server));
    }
    void cleanup()
    {
        // A test that fails between hold and release leaves a reply waiting. Letting the held ones
        // go first gives settle() a chance to finish, and the app is stopped only after the
        // traffic has come to rest.
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        QVERIFY(TestEnv::settle());
        GuiTest::stopApp();
    }

    // The first sub-view by the stored sign-in kind.
    void firstSubView_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("introduction");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nobody, first start") << 0 << 0 << "l_Introduction";
        QTest::newRow("nobody, after a logout") << 0 << 1 << "";
        QTest::newRow("account") << 1 << 1 << "l_Login";
        QTest::newRow("QQ") << 2 << 1 << "l_OtherLogin";
        QTest::newRow("Weibo") << 3 << 1 << "l_OtherLogin";
    }
    void firstSubView()
    {
        QFETCH(int, loginType);
        QFETCH(int, introduction);
        QFETCH(QString, shown);
        store(loginType, introduction);
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        // Every one of the five views is checked, not just the expected one: for the "account" row
        // l_Login must show and the other four must be hidden, so two views open at once would
        // fail.
        for (const char *v : {"l_Introduction", "l_Login", "l_OtherLogin", "l_Register", "l_RegisterOver"})
            QCOMPARE(GuiTest::shown(QString::fromLatin1(v)), shown == QLatin1String(v));
        // Kinds 2 and 3 sign in through a web page. The view count is checked first, so value(0)
        // has a view to return; the address is polled because it may be set after the view
        // appears. Kind 2 expects qq_login.php, kind 3 wb_login.php.
        if (loginType >= 2) {
            QCOMPARE(Platform::WebView::shownViews().size(), 1);
            QVERIFY(GuiTest::waitFor([&] {
                return Platform::WebView::shownViews().value(0)->location().contains(
                    loginType == 2 ? QStringLiteral("/zpkra_v2/auth/qq_login.php?v=12")
                                   : QStringLiteral("/zpkra_v2/auth/wb_login.php?v=12"));
            }));
        }
        QCOMPARE(Var_Basic::Tips_HasShow_StartFace, 0);
        QCOMPARE(Var_Net::Net_Detail_Success, 0);
    }

    // Seen once: ended by the back key or the swipe, the pages never show again.
    void introductionIsMarkedSeen()
    {
        // There is no store() here: the untouched fresh storage is what brings the introduction
        // up.
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Introduction")));
        GuiTest::screenshot(QStringLiteral("signin-introduction"));
        GuiTest::back();
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Introduction")); }));
        // The flag must already be on disk at this point, since the second startApp below keeps
        // the storage and has only the file to learn it from.
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("<appintroduction>1</appintroduction>"));
        GuiTest::screenshot(QStringLiteral("signin-choice"));
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        // Without settling first, the negative check could pass merely because the page had not
        // opened yet.
        QVERIFY(TestEnv::settle());
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Introduction")));
    }

    // Goes through the three ways out of the dialog: the back key and mc_Btn1 both leave the app
    // running, mc_Btn0 asks to quit. The quitting branch comes last, as the earlier ones assert
    // that no quit was requested.
    void exitDialog()
    {
        store(0, 1);
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), QStringLiteral("确定关闭软件吗？"));
        GuiTest::back();
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("t_Tips")); }));
        QVERIFY(!Stage::instance()->quitRequested());
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(!Stage::instance()->quitRequested());
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(Stage::instance()->quitRequested());
    }

    // The whole first start of a guest: introduction, "随便逛逛", the profile form, the main
    // screen with its session fetch against the stand-in's default script.
    void guestRoadToTheMainScreen()
    {
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Introduction")));
        // A leftward swipe: it starts at the view's centre and ends near the left edge, at x = 20.
        GuiTest::drag(GuiTest::centre(QStringLiteral("l_Introduction")), QPointF(20, 640), 6, 20);
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Introduction")); }));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        QCOMPARE(
            server.commands(kReg).value(0).text,
            QStringLiteral("<user.LGN_Reg><username></username><password></password><email></email><autoreg>1</autoreg>"
                           "<mackey>%1</mackey><flag>1</flag></user.LGN_Reg>")
                .arg(Var_Basic::Equipment_Id));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kTrack).size() == 1; }));
        // Reloads the statics from storage, so the comparisons below test what was saved and not
        // what registration left in memory. Type 1 is the kind stored for an account, which
        // firstSubView shows opening l_Login on a later start.
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
        QCOMPARE(Var_Basic::User_Local_Password, QString::fromLatin1(BuildSettings::GuestPassword));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Grade1.mc_Grade2"))); // the option, not the junior row
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Semester1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Detail")));
        // The main screen may be built again as the session's lists arrive: whichever shows.
        QTRY_COMPARE(GuiTest::field(QStringLiteral("f_Main.txt_Grade"))->text(), QStringLiteral("三年级上"));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(QStringLiteral("user.CT_GTids")).size() == 1; }));
        QCOMPARE(Var_Main::Subject_Num, 3);
        QVERIFY(server.commands(QStringLiteral("user.CT_GHP")).value(0).text.contains(Var_Basic::User_Session));
        // The folder follows the chosen term: 三年级上 is stored under Grade5, and tst_standinroad.cpp
        // finds 三年级下 under number 6.
        QVERIFY(TestEnv::fileExists(QStringLiteral("Cache/%1/Grade5/Book.xml").arg(Var_Basic::User_Id)));
        // Once the session's lists are in, the shelf holds a book for each subject they
        // brought, as a later start shows it.
        QTRY_VERIFY(AppStart::listsIn());
        for (const char *subject : {"语文", "数学", "英语"})
            QTRY_VERIFY2(!AppStart::book(QString::fromUtf8(subject)).isEmpty(), subject);
        GuiTest::screenshot(QStringLiteral("signin-shelf"));
        // The back key now belongs to the main screen.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        GuiTest::screenshot(QStringLiteral("signin-main"));
    }

    // A guest registration runs once; a failed one leaves the choice screen as it was.
    void guestRegistrationRunsOnce()
    {
        store(0, 1);
        // The refusal comes first and a success is queued behind it. If the second tap got a
        // request through, it would be answered with uid 70 and sign the guest in, so the mistake
        // could not go unnoticed.
        server.replySequence(
            kReg, {standInReply(kReg, QStringLiteral("<msg>busy</msg>"), 0),
                   standInReply(kReg, QStringLiteral("<uid>70</uid><ssid>s70</ssid><username>g70</username>"))});
        server.hold(kReg);
        // Taken before the app starts, this is the index the next held reply will get: with 0 held
        // before, the test waits for a count of 1 and releases index 0.
        const int held = server.heldCount();
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("注册账号中..."));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn"))); // on the overlay
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kReg).size(), 1);
        server.release(held);
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(TestEnv::settle());
        QVERIFY(!GuiTest::shown(QStringLiteral("l_RegisterOver")));
        QVERIFY(server.commands(kTrack).isEmpty());
        // Read back from storage: the id is still the 57 that store() wrote, so the refused
        // registration saved no new user.
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, 57);
        // The choice screen stays usable: a second try signs the guest in.
        server.forget(kReg);
        server.reply(kReg, standInReply(kReg, QStringLiteral("<uid>70</uid><ssid>s70</ssid><username>g70</username>")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        QCOMPARE(Var_Basic::User_Local_Id, 70);
    }

    void layouts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("desktop") << QSize();
        QTest::newRow("tablet") << QSize(1024, 768);
        QTest::newRow("phone") << QSize(720, 1280);
    }
    void layouts()
    {
        QFETCH(QSize, screen);
        store(0, 1);
        GuiTest::startApp(screen);
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        // Read after startApp, so the expected positions follow each row's screen instead of fixed
        // numbers.
        const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
        QCOMPARE(GuiTest::clip(QStringLiteral("l_Detail.mc_ChooseBtn"))->pos(), QPointF(w / 2, h - 45));
        // Logo and lower button scale with the height from a base of 640, while mc_ChooseBtn keeps
        // a fixed 45 from the bottom. For a shown height of 960 that gives 157.5, 585 and 915.
        QCOMPARE(GuiTest::clip(QStringLiteral("l_Detail.mc_Logo"))->pos(), QPointF(w / 2, 105 * h / 640));
        QCOMPARE(GuiTest::clip(QStringLiteral("l_Detail.mc_OtherBtn"))->pos(), QPointF(w / 2, 390 * h / 640));
        // The row's name goes into each screenshot name, which keeps the three layouts from
        // overwriting one another.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        GuiTest::screenshot(QStringLiteral("choice-") + tag);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_RegisterBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Register")));
        GuiTest::screenshot(QStringLiteral("register-") + tag);
        // Closes the registration view, so that mc_LoginBtn on the choice screen can be tapped
        // next.
        GuiTest::back();
        QVERIFY(GuiTest::tap(QStringLiteral("mc_LoginBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Login")));
        GuiTest::screenshot(QStringLiteral("login-") + tag);
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file, and it must stay below the class.
QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
