// The login dialog of the choice screen, the other-device prompt and the keyboard lift,
// driven through the views against the stand-in.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Show/Show_OtherLoginTips.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
const QString kGuid = QStringLiteral("user.LGN_Guid");
const QString kInfo = QStringLiteral("user.LGN_GetUInfo");
const QString kForce = QStringLiteral("user.LGN_Force");

// Null when the path names nothing or something other than an input field. The tests use the
// result directly, so the dialog has to be up first.
InputField *input(const QString &path) { return dynamic_cast<InputField *>(GuiTest::find(path)); }
QString tips() { return GuiTest::field(QStringLiteral("l_Login.txt_Tips"))->text(); }
// Builds the accepted sign-in reply. The uid fills both places of %1, so 60 gives uid 60 and ssid
// ss60; first and syn then decide which way the flow goes on.
QString signIn(int uid, int first, const QString &syn)
{
    return standInReply(kGuid, QStringLiteral("<uid>%1</uid><ssid>ss%1</ssid><firstlogin>%2</firstlogin><syn>%3</syn>")
                                   .arg(uid)
                                   .arg(first)
                                   .arg(syn));
}
} // namespace

class TestLoginForm : public QObject {
    Q_OBJECT
    StandIn server;

    // A stored account sign-in whose profile is still open, so the flow opens the dialog.
    void storeAccount(int loginType = 1)
    {
        // The account values are set after the reset and the defaults, which would otherwise
        // overwrite them, and the save comes last, so the app started later reads them from
        // storage.
        Var_Basic::Reset(1, 13);
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Local_Password = QStringLiteral("pw&1");
        Var_Basic::User_Local_LoginType = loginType;
        Var_Basic::User_Local_LoginHasFirst = 1;
        Var_Basic::App_Introduction = 1;
        Local_UserMessage::FunSave();
    }
    void startAtDialog(const QSize &screen = QSize(720, 1280))
    {
        GuiTest::startApp(screen);
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Login")));
    }
    QString guidText(const QString &name, const QString &password) const
    {
        // The values go in as they are, so a caller passes them already escaped for XML. All three
        // are filled in one pass, so a percent sign in a name or password is not taken for a place
        // marker.
        return QStringLiteral("<user.LGN_Guid><username>%1</username><password>%2</password><mackey>%3</"
                              "mackey><flag>1</flag></user.LGN_Guid>")
            .arg(name, password, Var_Basic::Equipment_Id);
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
        // The account is written after the storage has been emptied. A test that needs other
        // answers than the ones set here overrides them before it taps the button.
        storeAccount();
    }
    void cleanup()
    {
        // Held replies are answered here, so that none of them reaches the next test.
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        QVERIFY(TestEnv::settle());
        // dialogLiftsItsField simulates a raised keyboard near its end, a state that would
        // otherwise carry over to the next test.
        Platform::SoftKeyboard::reset();
        GuiTest::stopApp();
    }

    void filledFromStoredUserAndMasked()
    {
        startAtDialog();
        QCOMPARE(input(QStringLiteral("l_Login.txt_UserName"))->text(), QStringLiteral("xiaoming"));
        QCOMPARE(input(QStringLiteral("l_Login.txt_Password"))->text(), QStringLiteral("pw&1"));
        QVERIFY(input(QStringLiteral("l_Login.txt_Password"))->password());
        QVERIFY(!input(QStringLiteral("l_Login.txt_UserName"))->password());
        QCOMPARE(GuiTest::texts(QStringLiteral("l_Login")).mid(1, 2),
                 (QStringList{QStringLiteral("账号："), QStringLiteral("密码：")}));
        GuiTest::screenshot(QStringLiteral("login-portrait"));
        // Closing leaves the bare choice screen, which holds the back key again.
        GuiTest::back();
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Login")); }));
        QVERIFY(GuiTest::shown(QStringLiteral("l_Detail")));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
    }

    void emptyFieldsSendNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "x"
                                 << "账号不能为空";
        // With both fields empty the name is reported, so it is checked before the password.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "账号不能为空";
        QTest::newRow("no password") << "a"
                                     << ""
                                     << "密码不能为空";
    }
    void emptyFieldsSendNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        startAtDialog();
        // Typing replaces what the dialog filled in from storage, so an empty string really clears
        // the field.
        input(QStringLiteral("l_Login.txt_UserName"))->typeText(name);
        input(QStringLiteral("l_Login.txt_Password"))->typeText(password);
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QCOMPARE(tips(), message);
        // A request sent by mistake needs time to arrive; without this wait the empty list below
        // would prove nothing.
        QVERIFY(TestEnv::settle());
        QVERIFY(server.commands(kGuid).isEmpty());
    }

    // Failures are told by kind; the dialog stays with what was typed.
    void failures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 1 << "密码错误，请重新输入";
        QTest::newRow("unreadable") << 2 << "数据解析失败";
        QTest::newRow("connection") << 3 << "服务器连接失败";
    }
    void failures()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The last argument 0 marks the reply as a refusal, and its msg text is what the dialog
        // shows. The other two kinds deliver no reply that can be read, so the dialog uses
        // messages of its own.
        if (kind == 1)
            server.reply(kGuid, standInReply(kGuid, QStringLiteral("<msg>密码错误，请重新输入</msg>"), 0));
        else if (kind == 2)
            server.replyRaw(kGuid, "not a framed reply");
        else
            server.drop(kGuid);
        startAtDialog();
        input(QStringLiteral("l_Login.txt_Password"))->typeText(QStringLiteral("wrong"));
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QVERIFY(GuiTest::waitFor([&] { return tips() == message; }));
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Login.mc_Isolation")));
        QCOMPARE(input(QStringLiteral("l_Login.txt_Password"))->text(), QStringLiteral("wrong"));
        QCOMPARE(server.commands(kGuid).value(0).text, guidText(QStringLiteral("xiaoming"), QStringLiteral("wrong")));
        // A failed attempt must not replace the known password with the typed one.
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("pw&1"));
    }

    // A first sign-in goes to the profile form without an information fetch; a finished
    // profile fetches it and the session starts.
    void success_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("syn");
        QTest::addColumn<int>("fullSync");
        QTest::newRow("first login") << 1 << "2" << 0;
        // Of the syn values in this table, 1 alone asks for the full sync; 2 and an empty value
        // leave Login_NeedUpData at 0.
        QTest::newRow("profile done, full sync") << 0 << "1" << 1;
        QTest::newRow("profile done") << 0 << "" << 0;
    }
    void success()
    {
        QFETCH(int, first);
        QFETCH(QString, syn);
        QFETCH(int, fullSync);
        server.reply(kGuid, signIn(60, first, syn));
        startAtDialog();
        // The name holds characters that XML reserves, and the stored password pw&1 has one too.
        // The request must carry them escaped, while the save below must give the name back
        // unescaped.
        input(QStringLiteral("l_Login.txt_UserName"))->typeText(QStringLiteral("小红<&>"));
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        if (first == 1) {
            QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
            QVERIFY(server.commands(kInfo).isEmpty());
        } else {
            QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
            QCOMPARE(server.commands(kInfo).size(), 1);
            QVERIFY(!GuiTest::shown(QStringLiteral("l_Detail")));
        }
        QCOMPARE(server.commands(kGuid).value(0).text,
                 guidText(QStringLiteral("小红&lt;&amp;&gt;"), QStringLiteral("pw&amp;1")));
        QCOMPARE(Var_Basic::Login_NeedUpData, fullSync);
        // The sign-in save.
        Var_Basic::User_Local_Id = 0;
        // The id in memory has just been cleared, so the 60 checked below can come from nowhere
        // but the stored user.
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, 60);
        QCOMPARE(Var_Basic::User_Local_Name, QStringLiteral("小红<&>"));
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, first);
    }

    void informationFailureKeepsDialog()
    {
        server.reply(kGuid, signIn(60, 0, QStringLiteral("2")));
        server.reply(kInfo, standInReply(kInfo, QString(), 0));
        startAtDialog();
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QVERIFY(GuiTest::waitFor([] { return tips() == QStringLiteral("获取基本信息失败"); }));
        QVERIFY(GuiTest::shown(QStringLiteral("l_Login")));
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Login.mc_Isolation")));
        QCOMPARE(Var_Basic::User_Local_Id, 60); // saved before the fetch
        // "登 录" signs in again from the start.
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        // Two sign-in commands show that the retry repeats the whole flow and not merely the
        // failed fetch.
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kGuid).size() == 2; }));
    }

    void secondTapWhileRunningDoesNothing()
    {
        server.hold(kGuid);
        // Earlier tests may have left their count behind, so the index of the next held reply is
        // taken from here and not assumed to be 0.
        const int held = server.heldCount();
        startAtDialog();
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        // Once the reply is held, the request has surely reached the server, and the dialog stays
        // in its waiting state for as long as the test needs.
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
        QCOMPARE(tips(), QStringLiteral("用户登陆中..."));
        QVERIFY(GuiTest::shown(QStringLiteral("l_Login.mc_Isolation")));
        // The shield takes the tap; the button under it is not reached.
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kGuid).size(), 1);
        // The back key still closes the dialog, and the late reply is ignored by it.
        GuiTest::back();
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Login")); }));
        // The answer arrives after the dialog has gone, and must lead on to neither the profile
        // form nor the main screen.
        server.release(held);
        QVERIFY(TestEnv::settle());
        QVERIFY(!GuiTest::shown(QStringLiteral("l_RegisterOver")));
        QVERIFY(!GuiTest::shown(QStringLiteral("f_Main")));
    }

    // syn "0": the prompt covers the dialog and ignores the back key; a failed forced login
    // leaves it up, a second one goes on with the sign-in; afterwards the back key serves
    // the dialog again (while the information fetch runs it closes the dialog).
    void otherDevicePrompt()
    {
        server.reply(kGuid, signIn(60, 0, QStringLiteral("0")));
        // The first forced login is refused and the second accepted, so one run covers both
        // outcomes.
        server.replySequence(kForce, {standInReply(kForce, QString(), 0), standInReply(kForce)});
        // Holding the information reply stops the flow between the forced login and the main
        // screen, which leaves time to check the saved id and the back key.
        server.hold(kInfo);
        const int held = server.heldCount();
        startAtDialog();
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), Show_OtherLoginTips::FunText());
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.mc_Btn0.txt_Name"))->text(), QStringLiteral("不同步，直接登录"));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.mc_Btn1.txt_Name"))->text(), QStringLiteral("退出，去同步数据"));
        GuiTest::screenshot(QStringLiteral("prompt-portrait"));
        QCOMPARE(Var_Basic::User_Local_Id, 57); // nothing saved yet
        GuiTest::back();
        QVERIFY(GuiTest::shown(QStringLiteral("t_Tips")));

        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kForce).size() == 1; }));
        // The command is counted before its answer is handled. Waiting for the loading sign to go
        // makes the next check see the prompt after the refusal, not before it.
        QVERIFY(GuiTest::waitFor([] { return !Basic_Loading::FunIsShown(); }));
        QVERIFY(GuiTest::shown(QStringLiteral("t_Tips")));
        QCOMPARE(server.commands(kForce).value(0).text,
                 QStringLiteral("<user.LGN_Force><uid>60</uid><mackey>%1</mackey></user.LGN_Force>")
                     .arg(Var_Basic::Equipment_Id));

        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("t_Tips")); }));
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
        QCOMPARE(tips(), QStringLiteral("获取基本信息..."));
        QCOMPARE(Var_Basic::Login_NeedUpData, 1);
        QCOMPARE(Var_Basic::User_Local_Id, 60);
        GuiTest::back();
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Login")); }));
        QVERIFY(GuiTest::shown(QStringLiteral("l_Detail")));
    }

    void leavingFromThePromptSavesNothing()
    {
        server.reply(kGuid, signIn(60, 0, QStringLiteral("0")));
        startAtDialog();
        // Read once the dialog is up, so anything the start itself writes is already in the copy
        // and a later difference comes from the prompt.
        const QByteArray before = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_LoginBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(Stage::instance()->quitRequested());
        QVERIFY(server.commands(kForce).isEmpty());
        QCOMPARE(TestEnv::readFile(QStringLiteral("UserLister.xml")), before);
    }

    void rotationWidensTheBox()
    {
        // An empty size gives the desktop screen, which starts wide; the turn button then leads to
        // the portrait layout, from a box of 600 down to 520.
        startAtDialog(QSize());
        Clip *box = GuiTest::clip(QStringLiteral("l_Login.mc_Box"));
        QVERIFY(qAbs(box->width() - 600) < 1e-6);
        GuiTest::screenshot(QStringLiteral("login-desktop"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_TurnBtn")));
        QVERIFY(qAbs(box->width() - 520) < 1e-6);
        // 320 is half of the 640 units shown across a portrait screen.
        QCOMPARE(GuiTest::clip(QStringLiteral("l_Login"))->pos(), QPointF(320, Var_Basic::Screen_ShowHeight / 2));
    }

    // The rule every view with text fields uses.
    void keyboardLiftRule_data()
    {
        QTest::addColumn<double>("keyboardTop");
        QTest::addColumn<double>("lift");
        // The field's y is 1137.78 / 2 + 50 = 618.89 shown units, or 522.19 pixels at 540 / 640.
        // The keyboard top at 525 is just below that, yet a lift of 157.5 is expected, so the rule
        // keeps room under the field as well. With the top at 800 there is room enough and nothing
        // moves.
        QTest::newRow("keyboard covers the field") << 525.0 << -157.5;
        QTest::newRow("room enough") << 800.0 << 0.0;
    }
    void keyboardLiftRule()
    {
        QFETCH(double, keyboardTop);
        QFETCH(double, lift);
        // The rule reads these globals, so they are set by hand here, with no app started. The
        // shown height keeps the screen's proportions: 960 * 640 / 540 = 1137.78.
        Var_Basic::Screen_Width = 540;
        Var_Basic::Screen_Height = 960;
        Var_Basic::Screen_ShowWidth = 640;
        Var_Basic::Screen_ShowHeight = 960 * 640.0 / 540;
        QVERIFY(qAbs(Basic_Keyboard::FunAssLift(Var_Basic::Screen_ShowHeight / 2 + 50, keyboardTop) - lift) < 1e-3);
    }

    void dialogLiftsItsField()
    {
        startAtDialog(QSize(540, 960));
        InputField *password = input(QStringLiteral("l_Login.txt_Password"));
        password->raiseKeyboard();
        // The lift belongs to the focused field, so the keyboard is simulated after the focus has
        // arrived.
        QVERIFY(GuiTest::waitFor([&] { return password->hasInputFocus(); }));
        Platform::SoftKeyboard::simulate(QRect(0, 525, 540, 435));
        // The dialog stands at half the shown height, and the field's y counts from there.
        const double fieldY = Var_Basic::Screen_ShowHeight / 2 + password->y();
        const double expected = Basic_Keyboard::FunAssLift(fieldY, 525);
        // Without this the comparison below could pass with no lift at all.
        QVERIFY(expected < 0);
        QCOMPARE(Basic_Parents::parents_Face->y(), expected);
        GuiTest::screenshot(QStringLiteral("login-keyboard"));
        // An empty rectangle means the keyboard is hidden.
        Platform::SoftKeyboard::simulate(QRect());
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
        // Leaving the field puts the screen back too.
        Platform::SoftKeyboard::simulate(QRect(0, 525, 540, 435));
        QVERIFY(Basic_Parents::parents_Face->y() < 0);
        QVERIFY(GuiTest::tap(QStringLiteral("l_Login.mc_Box")));
        QVERIFY(!password->hasInputFocus());
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
    }
};

QTEST_MAIN(TestLoginForm)
#include "tst_loginform.moc"
