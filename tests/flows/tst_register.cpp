// The registration form and the profile form, driven through the views against the
// stand-in: the name limit and check, the field checks of "下一步", the registration, the
// profile request and what each leaves stored.
#include "AppStart.h"
#include "BuildSettings.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Xml.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
const QString kCheck = QStringLiteral("user.LGN_UnameCk");
const QString kReg = QStringLiteral("user.LGN_Reg");
const QString kTrack = QStringLiteral("user.LGN_CKANDROID");
const QString kInfo = QStringLiteral("user.UINFO_UpdUinfo");

// Looked up again on each call instead of being kept, because every test starts its own app and
// cleanup stops it.
Clip *form() { return GuiTest::clip(QStringLiteral("l_Register")); }
InputField *input(const QString &name) { return inputField(form(), name); }
QString tips() { return GuiTest::fieldIn(form(), QStringLiteral("txt_Tips"))->text(); }
QString hint(const QString &name) { return form()->field(name)->text(); }
Clip *mark(const QString &name) { return form()->part(name); }
// The pupil types into a field and leaves it.
void fill(const QString &name, const QString &text)
{
    // QVERIFY returns only from the function it stands in, so when the focus never comes fill ends
    // early and the calling test runs on, already marked as failed.
    InputField *f = input(name);
    f->raiseKeyboard();
    QVERIFY(GuiTest::waitFor([f] { return f->hasInputFocus(); }));
    // typeText replaces the whole content instead of appending: in nameLimit "ab" followed by 15
    // letters leaves 15 units, not 17.
    f->typeText(text);
    // Losing the focus is what makes the form take the value; for a name that isn't empty it also
    // sends the check request.
    f->dropFocus();
}
QString nameOf(const StandInRequest &r)
{
    // Reads the name back from the request, so it works for the check and for the registration
    // alike: both carry a username element.
    return Basic_Xml::FunText(Basic_Xml::FunParse(r.text, true), QStringLiteral("username"));
}
} // namespace

// QtTest runs the private slots in the order they are declared, with init and cleanup around each
// test and each data row. A slot ending in _data fills the table for the test of the same name;
// openForm and releaseHeld stand outside the slots, so they don't run as tests.
class TestRegister : public QObject {
    Q_OBJECT
    StandIn server;

    void openForm()
    {
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_RegisterBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Register")));
        // The name field has the focus and the keyboard when the form opens.
        QVERIFY(GuiTest::waitFor([] { return input(QStringLiteral("txt_UserName"))->hasInputFocus(); }));
    }
    void releaseHeld()
    {
        // Goes by index over all held requests, including those a test has released itself. It
        // relies on an index staying put after a release, as lateCheckReplyIsIgnored does too.
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        // Lets the app work through the replies just released before cleanup goes on.
        QVERIFY(TestEnv::settle());
    }

private slots:
    void initTestCase()
    {
        // Once for the whole suite: the application set-up and the server's start. What has to be
        // new for each test belongs in init.
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        // Tests read the stored account back and compare absolute request counts, so no account or
        // request of an earlier test may reach the next one.
        TestEnv::freshStorage();
        QVERIFY(AppStart::serve(server));
    }
    void cleanup()
    {
        // The held replies go out while the app still runs, so stopApp comes last. The keyboard
        // reset covers a test that failed between simulating a keyboard and removing it.
        releaseHeld();
        Platform::SoftKeyboard::reset();
        GuiTest::stopApp();
    }

    void formShowsItsTexts()
    {
        openForm();
        QCOMPARE(GuiTest::fieldIn(form(), QStringLiteral("txt_Name0"))->text(), QStringLiteral("学习账号："));
        // The name hint is blank because openForm left the focus in that field; the two password
        // fields don't have it and show their hints. Leaving the name empty brings its hint up, as
        // leavingTheNameEmptySendsNothing checks.
        QCOMPARE(hint(QStringLiteral("txt_UserNameTips")), QString());
        QCOMPARE(hint(QStringLiteral("txt_PasswordTips1")), QStringLiteral("请设置用户密码"));
        QCOMPARE(hint(QStringLiteral("txt_PasswordTips2")), QStringLiteral("请校对用户密码"));
        QVERIFY(input(QStringLiteral("txt_Password1"))->password());
        QVERIFY(input(QStringLiteral("txt_Password2"))->password());
        QVERIFY(!input(QStringLiteral("txt_UserName"))->password());
        // No mark may show before its field has been left for the first time.
        for (const char *m : {"mc_UserNamrStatus", "mc_PasswordStatus1", "mc_PasswordStatus2"})
            QVERIFY(!mark(QString::fromLatin1(m))->isVisible());
        GuiTest::screenshot(QStringLiteral("register-portrait"));
    }

    // A change that would make the name 16 UTF-16 units or longer is undone whole.
    void nameLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("15 units") << "abcdefghijklmno"
                                  << "abcdefghijklmno";
        // The new text counts as one change against the "ab" already there: 16 units reach the
        // limit, so the field goes back to "ab" and isn't cut to 15.
        QTest::newRow("16 units") << "abcdefghijklmnop"
                                  << "ab";
        // "ab" and seven times "小明" make 2 + 14 = 16 units, one too many, although only nine of
        // them would be needed to see that the text isn't shortened to fit.
        QTest::newRow("paste past the limit") << "ab小明小明小明小明小明小明小明"
                                              << "ab";
        // 13 letters and one character outside the basic plane, which takes a surrogate pair: 13 +
        // 2 = 15 units, so it fits, though a reader counts 14 characters.
        QTest::newRow("15 with an astral character")
            << QString::fromUtf8("abcdefghijklm\U0001F600") << QString::fromUtf8("abcdefghijklm\U0001F600");
    }
    void nameLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        openForm();
        InputField *name = input(QStringLiteral("txt_UserName"));
        // Gives the field a text to fall back to, so that an undone change can be told from an
        // emptied field.
        name->typeText(QStringLiteral("ab"));
        name->typeText(typed);
        QCOMPARE(name->text(), kept);
    }

    void leavingTheNameEmptySendsNothing()
    {
        openForm();
        fill(QStringLiteral("txt_UserName"), QString());
        QCOMPARE(hint(QStringLiteral("txt_UserNameTips")), QStringLiteral("请输入用户名"));
        QVERIFY(!mark(QStringLiteral("mc_UserNamrStatus"))->isVisible());
        // The hint beside the field and the status line are separate: leaving the field sets the
        // first, and only the tap brings the message in the second.
        QVERIFY(GuiTest::tap(QStringLiteral("l_Register.mc_NextBtn")));
        QCOMPARE(tips(), QStringLiteral("用户名不能为空"));
        // Gives a request sent by mistake the time to arrive before the record is checked for
        // being empty.
        QVERIFY(TestEnv::settle());
        QVERIFY(server.commands(kCheck).isEmpty());
    }

    // Each check's outcome: mark frame and status line.
    void nameCheck_data()
    {
        QTest::addColumn<int>("kind"); // 0 accepted, 1 refused, 2 unreadable, 3 connection
        QTest::addColumn<QString>("msg");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("status");
        QTest::newRow("accepted") << 0 << "" << 1 << "";
        QTest::newRow("refused") << 1 << "该用户名已被注册" << 2 << "该用户名已被注册";
        // Without a msg element the refusal still turns the mark to frame 2, but the status line
        // stays empty; no fallback text takes its place.
        QTest::newRow("refused without msg") << 1 << "" << 2 << "";
        QTest::newRow("unreadable") << 2 << "" << 2 << "数据解析失败";
        QTest::newRow("connection") << 3 << "" << 2 << "服务器连接失败";
    }
    void nameCheck()
    {
        QFETCH(int, kind);
        QFETCH(QString, msg);
        QFETCH(int, frame);
        QFETCH(QString, status);
        if (kind == 1)
            server.reply(kCheck,
                         standInReply(kCheck, msg.isEmpty() ? QString() : QStringLiteral("<msg>%1</msg>").arg(msg), 0));
        else if (kind == 2)
            server.replyRaw(kCheck, "garbage");
        else if (kind == 3)
            server.drop(kCheck);
        // Only these two kinds are held, so that the checking frame can be seen before the reply
        // arrives. The unreadable reply and the dropped connection go straight to their outcome.
        if (kind <= 1)
            server.hold(kCheck);
        // Held requests are addressed by index, so the count before the form opens is the index
        // the next held one gets. With 2 held before, this check is number 2 and the count becomes
        // 3.
        const int held = server.heldCount();
        openForm();
        fill(QStringLiteral("txt_UserName"), QStringLiteral("小明<&>"));
        QVERIFY(mark(QStringLiteral("mc_UserNamrStatus"))->isVisible());
        if (kind <= 1) {
            QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
            QCOMPARE(mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame(), 3); // checking
            server.release(held);
        }
        QVERIFY(GuiTest::waitFor([&] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == frame; }));
        QCOMPARE(tips(), status);
        // The name is typed as plain text and must reach the server escaped: "<&>" becomes
        // "&lt;&amp;&gt;".
        QCOMPARE(server.commands(kCheck).value(0).text,
                 QStringLiteral("<user.LGN_UnameCk><username>小明&lt;&amp;&gt;</username></user.LGN_UnameCk>"));
        // Leaving the name unchanged checks it again.
        fill(QStringLiteral("txt_UserName"), QStringLiteral("小明<&>"));
        // A request counts as soon as it arrives, so the second one is seen here even for the
        // kinds whose replies are still held; cleanup releases it.
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kCheck).size() == 2; }));
    }

    // Replies are matched to the name they were sent for: a late reply for an older text
    // never marks the current one.
    void lateCheckReplyIsIgnored()
    {
        // The reply is worked out from each request, refusing "old" and accepting "new", so the
        // mark shows which of the two replies was applied.
        server.reply(kCheck, [](const StandInRequest &r) {
            return standInReply(kCheck, QStringLiteral("<msg>用户已存在</msg>"),
                                nameOf(r) == QStringLiteral("old") ? 0 : 1);
        });
        server.hold(kCheck);
        const int held = server.heldCount();
        openForm();
        fill(QStringLiteral("txt_UserName"), QStringLiteral("old"));
        fill(QStringLiteral("txt_UserName"), QStringLiteral("new"));
        // Both requests must have arrived before either is answered; otherwise there would be no
        // older reply left to come late.
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 2; }));
        // The two checks go out over two connections, so they may arrive in either order.
        const QList<StandInRequest> checks = server.commands(kCheck);
        // Held indexes follow the order of arrival. If "new" arrived last it is at held + 1,
        // otherwise at held.
        const int newAt = held + (nameOf(checks.at(checks.size() - 1)) == QStringLiteral("new") ? 1 : 0);
        server.release(newAt);
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == 1; }));
        // The two indexes add up to 2 * held + 1, so taking newAt away leaves the other one: with
        // held at 3 they are 3 and 4, the sum is 7, and newAt 4 gives 3.
        server.release(2 * held + 1 - newAt);
        QVERIFY(TestEnv::settle());
        // Had the late refusal been applied, the mark would be at frame 2 and the status line
        // would read "用户已存在".
        QCOMPARE(mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame(), 1);
        QCOMPARE(tips(), QString());
    }

    // "下一步" judges the values taken when each field was last left.
    void nextButton_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("nameTaken");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("again");
        QTest::addColumn<bool>("againFirst");
        QTest::addColumn<QString>("message");
        // Each of the first four rows breaks one rule and keeps the ones judged before it, so the
        // message names the check that stopped the tap. Here the passwords match and only the name
        // is refused.
        QTest::newRow("name taken") << "xm" << true << "a"
                                    << "a" << false << "用户已存在";
        QTest::newRow("no password") << "xm" << false << ""
                                     << "a" << false << "用户密码不能为空";
        QTest::newRow("no confirmation") << "xm" << false << "a"
                                         << "" << false << "核对密码不能为空";
        // The comparison of the two passwords is case-sensitive: "Abc" and "abc" don't match.
        QTest::newRow("letter case differs") << "xm" << false << "Abc"
                                             << "abc" << false << "两次密码输入不一致";
        // The only row that gets as far as a registration. Its fields are left in reverse order,
        // so the confirmation is taken while the password is still empty.
        QTest::newRow("confirmation first") << "xm" << false << "abc"
                                            << "abc" << true << "注册账号中...";
    }
    void nextButton()
    {
        QFETCH(QString, name);
        QFETCH(bool, nameTaken);
        QFETCH(QString, password);
        QFETCH(QString, again);
        QFETCH(bool, againFirst);
        QFETCH(QString, message);
        if (nameTaken)
            server.reply(kCheck, standInReply(kCheck, QString(), 0));
        // Keeps the registration unanswered, so that "注册账号中..." is still in the status line when
        // it is compared.
        server.hold(kReg);
        openForm();
        fill(QStringLiteral("txt_UserName"), name);
        // Frame 3 means the check is still running. The tap goes by the check's result, so the
        // test waits for one, whichever it is.
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() != 3; }));
        if (againFirst) {
            fill(QStringLiteral("txt_Password2"), again);
            fill(QStringLiteral("txt_Password1"), password);
        } else {
            fill(QStringLiteral("txt_Password1"), password);
            fill(QStringLiteral("txt_Password2"), again);
        }
        QVERIFY(GuiTest::tap(QStringLiteral("l_Register.mc_NextBtn")));
        QCOMPARE(tips(), message);
        const bool registering = message == QStringLiteral("注册账号中...");
        QVERIFY(GuiTest::waitFor([&] { return server.commands(kReg).size() == (registering ? 1 : 0); },
                                 registering ? 5000 : 100));
        // The confirmation was left before there was a password to match, so its mark has to be
        // judged again once the password is there.
        if (registering)
            QCOMPARE(mark(QStringLiteral("mc_PasswordStatus2"))->currentFrame(), 1);
    }

    void registrationStoresTheAccount()
    {
        openForm();
        // The name and the password contain XML special characters on purpose: they must be
        // escaped in the request below and be stored as typed.
        fill(QStringLiteral("txt_UserName"), QStringLiteral("xm&1"));
        fill(QStringLiteral("txt_Password1"), QStringLiteral("p<1>"));
        fill(QStringLiteral("txt_Password2"), QStringLiteral("p<1>"));
        // The registration depends on an accepted name, so the tap has to wait for frame 1.
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == 1; }));
        QVERIFY(GuiTest::tap(QStringLiteral("l_Register.mc_NextBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Register")));
        QCOMPARE(server.commands(kReg).value(0).text,
                 QStringLiteral(
                     "<user.LGN_Reg><username>xm&amp;1</username><password>p&lt;1&gt;</password><mackey>%1</mackey>"
                     "<email></email><autoreg>0</autoreg><flag>1</flag></user.LGN_Reg>")
                     .arg(Var_Basic::Equipment_Id));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kTrack).size() == 1; }));
        // The tracking request must be the very next command after the registration, with nothing
        // in between.
        QCOMPARE(server.commandNames().indexOf(kTrack), server.commandNames().indexOf(kReg) + 1);
        // The profile form starts from the account name.
        QCOMPARE(inputField(GuiTest::clip(QStringLiteral("l_RegisterOver")), QStringLiteral("mc_NickName.txt_NickName"))
                     ->text(),
                 QStringLiteral("xm&1"));
        // Reads the stored account into the User_Local_ variables, so the comparisons below look
        // at what was saved.
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Name, QStringLiteral("xm&1"));
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("p<1>"));
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        // 1 means that the profile is still to be filled in; a successful profile request turns it
        // to 0, as guestProfileDefaults checks.
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
        QVERIFY(Var_Basic::User_Local_Id > 0);
    }

    // The tap takes the focus from the field first: the name just typed is taken and checked
    // again, while the earlier check's result decides the tap, so the new name is registered.
    void tapRightAfterTypingUsesTheNewName()
    {
        openForm();
        fill(QStringLiteral("txt_UserName"), QStringLiteral("xm"));
        fill(QStringLiteral("txt_Password1"), QStringLiteral("a"));
        fill(QStringLiteral("txt_Password2"), QStringLiteral("a"));
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == 1; }));
        // Holding starts only after "xm" has been accepted. The check of "xm2" then stays
        // unanswered, so the registration below can rest only on the earlier result.
        server.hold(kCheck);
        InputField *name = input(QStringLiteral("txt_UserName"));
        name->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([name] { return name->hasInputFocus(); }));
        name->typeText(QStringLiteral("xm2"));
        // The focus isn't dropped by hand as in fill; taking it from the field is the tap's part
        // here.
        QVERIFY(GuiTest::tap(QStringLiteral("l_Register.mc_NextBtn")));
        QVERIFY(!name->hasInputFocus());
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kReg).size() == 1; }));
        // One check for "xm" and one for "xm2": the tap's loss of focus sent the second.
        QCOMPARE(server.commands(kCheck).size(), 2);
        QCOMPARE(nameOf(server.commands(kReg).value(0)), QStringLiteral("xm2"));
    }

    // The three fields lift the screen over the keyboard by the panel's place and their own.
    void fieldsLiftTheScreen()
    {
        openForm();
        InputField *again = input(QStringLiteral("txt_Password2"));
        again->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([again] { return again->hasInputFocus(); }));
        // The simulated keyboard has its top edge at 700 and reaches down to 700 + 580 = 1280. The
        // top edge is the value that goes into the lift below.
        Platform::SoftKeyboard::simulate(QRect(0, 700, 720, 580));
        // The field's y counts from the middle of the screen, where the panel stands, so half the
        // shown height is added to get its place on the screen.
        const double expected = Basic_Keyboard::FunAssLift(Var_Basic::Screen_ShowHeight / 2 + again->y(), 700);
        // Makes sure that this position needs a lift at all; with an expected 0 the next
        // comparison would also pass on a screen that never moved.
        QVERIFY(expected < 0);
        QCOMPARE(Basic_Parents::parents_Face->y(), expected);
        again->dropFocus();
        // Losing the focus alone brings the screen back, while the simulated keyboard is still up.
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
        Platform::SoftKeyboard::simulate(QRect());
    }

    void registrationFailureStoresNothing()
    {
        server.reply(kReg, standInReply(kReg, QStringLiteral("<msg>服务器忙</msg>"), 0));
        openForm();
        fill(QStringLiteral("txt_UserName"), QStringLiteral("xm"));
        fill(QStringLiteral("txt_Password1"), QStringLiteral("a"));
        fill(QStringLiteral("txt_Password2"), QStringLiteral("a"));
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == 1; }));
        QVERIFY(GuiTest::tap(QStringLiteral("l_Register.mc_NextBtn")));
        // The form shows its own text here; the server's "服务器忙" isn't passed on, unlike the msg of
        // a refused name check.
        QVERIFY(GuiTest::waitFor([] { return tips() == QStringLiteral("注册账号失败"); }));
        // The shield over the form must be gone and the typed name kept, so that the pupil can try
        // again.
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Register.mc_Isolation")));
        QCOMPARE(input(QStringLiteral("txt_UserName"))->text(), QStringLiteral("xm"));
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_LoginType, 0);
        QVERIFY(server.commands(kTrack).isEmpty());
    }

    // A reply after the back key closed the form still stores the account, opening nothing.
    void lateRegistrationReplyStillStores()
    {
        // The reply has to be on its way while the form closes: the test holds it, waits for the
        // request to arrive, goes back, and only then releases it.
        server.hold(kReg);
        const int held = server.heldCount();
        openForm();
        fill(QStringLiteral("txt_UserName"), QStringLiteral("xm"));
        fill(QStringLiteral("txt_Password1"), QStringLiteral("a"));
        fill(QStringLiteral("txt_Password2"), QStringLiteral("a"));
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == 1; }));
        QVERIFY(GuiTest::tap(QStringLiteral("l_Register.mc_NextBtn")));
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
        GuiTest::back();
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_Register")); }));
        server.release(held);
        // No screen shows that the account was stored, so the storage is read again and again
        // until the login type turns to 1.
        QVERIFY(GuiTest::waitFor([] {
            Local_UserMessage::FunGet();
            return Var_Basic::User_Local_LoginType == 1;
        }));
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
        QVERIFY(!GuiTest::shown(QStringLiteral("l_RegisterOver")));
    }

    void rotationKeepsTheFormState()
    {
        // The refusal puts the mark at frame 2, which can't be mistaken for accepted (1) or
        // checking (3) after the turn.
        server.reply(kCheck, standInReply(kCheck, QString(), 0));
        openForm();
        fill(QStringLiteral("txt_UserName"), QStringLiteral("xm"));
        QVERIFY(GuiTest::waitFor([] { return mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame() == 2; }));
        fill(QStringLiteral("txt_Password1"), QStringLiteral("a"));
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        GuiTest::screenshot(QStringLiteral("register-landscape"));
        QCOMPARE(input(QStringLiteral("txt_UserName"))->text(), QStringLiteral("xm"));
        QCOMPARE(input(QStringLiteral("txt_UserName"))->fieldWidth(), 345.0);
        QCOMPARE(mark(QStringLiteral("mc_UserNamrStatus"))->currentFrame(), 2);
        QVERIFY(mark(QStringLiteral("mc_PasswordStatus1"))->isVisible());
        // The width is a computed floating-point value, so it is compared with a small tolerance.
        QVERIFY(qAbs(GuiTest::partIn(form(), QStringLiteral("mc_Box"))->width() - 740) < 1e-6);
    }

    // --- the profile form -----------------------------------------------------------

    // The guest road: "随便逛逛" always ends in the profile form; untouched, it sends the
    // defaults with the server's account name.
    void guestProfileDefaults()
    {
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        // The name comes from the server's guest account, so it is read at run time and used for
        // the expected texts.
        const QString guest = Var_Basic::User_Name;
        QVERIFY(guest.startsWith(QStringLiteral("guest")));
        QCOMPARE(inputField(GuiTest::clip(QStringLiteral("l_RegisterOver")), QStringLiteral("mc_NickName.txt_NickName"))
                     ->text(),
                 guest);
        // In the choice clips frame 1 is chosen and frame 2 is not. The digit in the name is the
        // value sent: Sex2, Semester2 and Grade0 become sex 2, updown 2 and nianji 0 in the
        // request.
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Sex2"))->currentFrame(), 1);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Semester2"))->currentFrame(), 1);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Grade0"))->currentFrame(), 1);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Grade1"))->part(QStringLiteral("mc_Grade3"))->currentFrame(), 2);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QCOMPARE(server.commands(kInfo).value(0).text,
                 QStringLiteral(
                     "<user.UINFO_UpdUinfo><uid>%1</uid><nianji>0</nianji><updown>2</updown><nickname>%2</nickname>"
                     "<age>0</age><tel></tel><email></email><birthday></birthday><sex>2</sex></user.UINFO_UpdUinfo>")
                     .arg(Var_Basic::User_Session, guest));
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Password, QString::fromLatin1(BuildSettings::GuestPassword));
        // The accepted profile closes the first login: the flag is 0 now, where a registration
        // alone leaves 1.
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 0);
        QCOMPARE(Var_Basic::User_Local_GradeId, 0);
        QCOMPARE(Var_Basic::User_Local_GraceSemester, 2);
    }

    void profileChoicesAndTexts()
    {
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        InputField *nick =
            inputField(GuiTest::clip(QStringLiteral("l_RegisterOver")), QStringLiteral("mc_NickName.txt_NickName"));
        nick->typeText(QString());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QCOMPARE(GuiTest::field(QStringLiteral("l_RegisterOver.txt_Tips"))->text(), QStringLiteral("昵称不能为空"));
        QVERIFY(TestEnv::settle());
        // An empty nickname is stopped in the form. The settle before this gives a stray request
        // time to show up.
        QVERIFY(server.commands(kInfo).isEmpty());

        for (const char *o : {"mc_Sex1", "mc_Grade10", "mc_Semester1"})
            QVERIFY(GuiTest::tap(QString::fromLatin1(o)));
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Sex1"))->currentFrame(), 1);
        // Choosing one option has to release the one chosen before it in the same group.
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Sex2"))->currentFrame(), 2);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Grade10"))->currentFrame(), 1);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Grade0"))->currentFrame(), 2);
        nick->typeText(QStringLiteral(" 小<&> "));
        // The first request is refused and the second accepted, so one run covers the failure and
        // the repeat.
        server.replySequence(kInfo, {standInReply(kInfo, QString(), 0), standInReply(kInfo)});
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitFor([] {
            return GuiTest::field(QStringLiteral("l_RegisterOver.txt_Tips"))->text() == QStringLiteral("设置失败");
        }));
        Local_UserMessage::FunGet();
        // A refused profile leaves the first login open, and the shield must be off for the second
        // tap to reach the button.
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
        QVERIFY(!GuiTest::shown(QStringLiteral("l_RegisterOver.mc_Isolation")));
        // A second tap sends again, with the values of that moment.
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QCOMPARE(server.commands(kInfo).size(), 2);
        // The nickname goes out escaped but with its outer spaces; they disappear only when the
        // stored value is read.
        QVERIFY(server.commands(kInfo).value(1).text.contains(
            QStringLiteral("<nianji>10</nianji><updown>1</updown><nickname> 小&lt;&amp;&gt; </nickname>")));
        QVERIFY(server.commands(kInfo).value(1).text.endsWith(QStringLiteral("<sex>1</sex></user.UINFO_UpdUinfo>")));
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_NickName, QStringLiteral("小<&>")); // texts are trimmed when read
        QCOMPARE(Var_Basic::User_Local_Sex, 1);
        QCOMPARE(Var_Basic::User_Local_GradeId, 10);
        QCOMPARE(Var_Basic::User_Local_GraceSemester, 1);
    }

    // Leaving the profile form keeps the guest with the profile still open: the next start
    // opens the login dialog filled in with the guest's name and the initial password.
    void leavingTheProfileKeepsTheFirstLogin()
    {
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        const QString guest = Var_Basic::User_Name;
        QVERIFY(GuiTest::tap(QStringLiteral("l_RegisterOver.mc_ExitBtn")));
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_RegisterOver")); }));
        QVERIFY(GuiTest::shown(QStringLiteral("l_Detail")));
        // Lets pending work finish before the app starts a second time. The storage isn't renewed
        // in between, so the second start finds the guest the first one left.
        QVERIFY(TestEnv::settle());
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Login")));
        QCOMPARE(inputField(GuiTest::clip(QStringLiteral("l_Login")), QStringLiteral("txt_UserName"))->text(), guest);
        QCOMPARE(inputField(GuiTest::clip(QStringLiteral("l_Login")), QStringLiteral("txt_Password"))->text(),
                 QString::fromLatin1(BuildSettings::GuestPassword));
    }

    void profileShieldSurvivesRotation()
    {
        // With the reply held, the form stays in its waiting state for the whole turn, shield and
        // status text included.
        server.hold(kInfo);
        const int held = server.heldCount();
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        GuiTest::screenshot(QStringLiteral("profile-portrait"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitFor([&] { return server.heldCount() == held + 1; }));
        // The pointer is taken before the turn and used after it, so the test also relies on the
        // turn laying out the same field again instead of making a new one.
        TextField *status = GuiTest::field(QStringLiteral("l_RegisterOver.txt_Tips"));
        QCOMPARE(status->align() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        GuiTest::screenshot(QStringLiteral("profile-landscape"));
        QVERIFY(GuiTest::shown(QStringLiteral("l_RegisterOver.mc_Isolation")));
        QCOMPARE(status->text(), QStringLiteral("设置基本信息中..."));
        // The alignment depends on the orientation, centred upright and right-aligned across,
        // while the text must stay the same.
        QCOMPARE(status->align() & Qt::AlignRight, Qt::AlignRight);
        QVERIFY(qAbs(GuiTest::clip(QStringLiteral("l_RegisterOver.mc_Box"))->width() - 740) < 1e-6);
    }
};

// Supplies main, which runs the suite. The .moc include below is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestRegister)
#include "tst_register.moc"
