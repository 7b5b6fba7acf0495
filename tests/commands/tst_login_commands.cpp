// The sign-in commands against the in-process stand-in: exact request texts, reply
// handling and the state they leave, the guest road, the other-device continuation, the
// name check's race, the QQ / Weibo exchange and its result address, and the stored
// credentials in the protected store.
#include "CommandSuite.h"
#include "BuildSettings.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Xml.h"
#include "Face/Login/Face_L_NameCheck.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_AndroidTrack.h"
#include "Net/Login/Net_L_CompelLogin.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Login/Net_L_Login.h"
#include "Net/Login/Net_L_LoginOther.h"
#include "Net/Login/Net_L_OtherLogin.h"
#include "Net/Login/Net_L_JugeUserName.h"
#include "Net/Login/Net_L_Register.h"
#include "Net/Login/Net_L_SetInformation.h"
#include "Net/Login/Net_L_Stroll.h"
#include "Platform/Config.h"
#include "Platform/SecretStore.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
// Each name serves as the key for scripting the server's replies and, in the texts below, as the
// root element of the request.
const QString kGuid = QStringLiteral("user.LGN_Guid");
const QString kReg = QStringLiteral("user.LGN_Reg");
const QString kTrack = QStringLiteral("user.LGN_CKANDROID");
const QString kCheck = QStringLiteral("user.LGN_UnameCk");
const QString kGetSession = QStringLiteral("user.LGN_GetSession");
const QString kSessionCk = QStringLiteral("user.LGN_SessionCk");
const QString kInfo = QStringLiteral("user.LGN_GetUInfo");
// Repeats the Equipment_Id that init() sets. The two must be changed together, or the request
// texts no longer match.
const QString kMac = QStringLiteral("<mackey>20261226103045123</mackey>");

// Reads the name out of a recorded name check, so that a test can tell two checks apart whichever
// order they arrived in.
QString nameOf(const StandInRequest &r)
{
    return Basic_Xml::FunText(Basic_Xml::FunParse(r.text, true), QStringLiteral("username"));
}
} // namespace

// QObject has to stay the first base class, as moc requires. The other base brings the server, the
// ok and fail counters and the callbacks that count them up.
class TestLoginCommands : public QObject, public CommandSuite {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startServer()); }
    // The commands read their input from global state, so this is set anew before every test.
    // Session, name, password and openid contain characters that XML must escape, which makes a
    // missing escape show in the compared texts.
    void init()
    {
        freshTest(QStringLiteral("s<1>"));
        // loginSyn installs a prompt that refers to its own local variables. Cleared here, it
        // cannot be called by a later test after those are gone.
        Net_L_Login::fun_ShowOtherLogin = nullptr;
        Var_Basic::Equipment_Id = QStringLiteral("20261226103045123");
        Var_Basic::AndroidTrack_Type = 16;
        Var_Basic::User_Name = QStringLiteral("小明<&>");
        Var_Basic::User_Password = QStringLiteral("p&1");
        Var_Basic::User_LoginHasFirst = 0;
        Var_Basic::Login_NeedUpData = 0;
        // Comes before the openid is set, because it puts the stored-user fields back to their
        // defaults.
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_OpenId = QStringLiteral("oid&x");
    }

    // Every command's request text, element order and escaping.
    void requestTexts_data()
    {
        // "which" picks the case in requestTexts(), so the numbers here and in that switch belong
        // together. The texts are compared whole, so the order of the elements counts too.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("appType");
        QTest::addColumn<int>("storedKind");
        QTest::addColumn<QString>("text");
        // The common start of the name and password logins, up to the point where the flag
        // follows.
        const QString guid =
            QStringLiteral("<user.LGN_Guid><username>小明&lt;&amp;&gt;</username><password>p&amp;1</password>") + kMac;
        const QString openid = QStringLiteral("<user.LGN_OpenidCk><openid>oid&amp;x</openid>") + kMac;
        // Mode 0 signs in with name and password even though the stored kind is 2. The stored kind
        // matters only for mode 1, the re-login.
        QTest::newRow("login mode 0") << 0 << 1 << 2 << guid + QStringLiteral("<flag>1</flag></user.LGN_Guid>");
        QTest::newRow("re-login, stored kind 0")
            << 1 << 1 << 0 << guid + QStringLiteral("<flag>1</flag></user.LGN_Guid>");
        QTest::newRow("re-login, stored kind 1")
            << 1 << 3 << 1 << guid + QStringLiteral("<flag>3</flag></user.LGN_Guid>");
        // Stored kinds 2 and 3 sign in again with the openid under another command, while kinds 0
        // and 1 send name and password.
        QTest::newRow("re-login, stored kind 2")
            << 1 << 1 << 2 << openid + QStringLiteral("<flag>1</flag></user.LGN_OpenidCk>");
        // For app type 4 the flag element is left out altogether, not sent empty.
        QTest::newRow("re-login, stored kind 3, no flag for kind 4")
            << 1 << 4 << 3 << openid + QStringLiteral("</user.LGN_OpenidCk>");
        // The uid element carries the session text here, not the numeric id. The forced login
        // further down is the one that sends the number.
        QTest::newRow("user information")
            << 2 << 1 << 1 << QStringLiteral("<user.LGN_GetUInfo><uid>s&lt;1&gt;</uid></user.LGN_GetUInfo>");
        // A guest sends empty name, password and email with autoreg 1. The device element comes
        // after autoreg here but straight after the password in an account registration, so the
        // two texts cannot share one template as they stand.
        QTest::newRow("guest registration")
            << 3 << 2 << 1
            << QStringLiteral(
                   "<user.LGN_Reg><username></username><password></password><email></email><autoreg>1</autoreg>") +
                   kMac + QStringLiteral("<flag>2</flag></user.LGN_Reg>");
        QTest::newRow("account registration")
            << 4 << 1 << 1
            << QStringLiteral("<user.LGN_Reg><username>新&lt;名</username><password>a&amp;b</password>") + kMac +
                   QStringLiteral("<email></email><autoreg>0</autoreg><flag>1</flag></user.LGN_Reg>");
        QTest::newRow("name check") << 5 << 1 << 1
                                    << QStringLiteral(
                                           "<user.LGN_UnameCk><username>新&lt;名</username></user.LGN_UnameCk>");
        QTest::newRow("forced login names the numeric id")
            << 6 << 1 << 1
            << QStringLiteral("<user.LGN_Force><uid>57</uid>") + kMac + QStringLiteral("</user.LGN_Force>");
        QTest::newRow("QQ code")
            << 7 << 1 << 0
            << QStringLiteral("<user.LGN_GetSession><code>c&amp;1</code><type>1</type></user.LGN_GetSession>");
        // Phone and birthday, which requestTexts() does not set, are still sent as empty elements,
        // and an age of 0 goes out as 0.
        QTest::newRow("profile") << 8 << 1 << 1
                                 << QStringLiteral(
                                        "<user.UINFO_UpdUinfo><uid>s&lt;1&gt;</uid><nianji>7</nianji><updown>2</updown>"
                                        "<nickname>&lt;b&gt;&amp;</nickname><age>0</age><tel></tel><email>e@x</email>"
                                        "<birthday></birthday><sex>1</sex></user.UINFO_UpdUinfo>");
        // The flag is AndroidTrack_Type as set in init(), not the app type that the logins send
        // under the same element name.
        QTest::newRow("channel report")
            << 9 << 1 << 1
            << QStringLiteral("<user.LGN_CKANDROID><uid>s&lt;1&gt;</uid><flag>16</flag></user.LGN_CKANDROID>");
    }
    void requestTexts()
    {
        QFETCH(int, which);
        QFETCH(int, appType);
        QFETCH(int, storedKind);
        QFETCH(QString, text);
        // All of this has to be in place before FunStart, which builds the request text from these
        // globals during the call.
        Var_Basic::App_Type = appType;
        Var_Basic::User_Local_LoginType = storedKind;
        Var_Basic::User_Grade_Id = 7;
        Var_Basic::User_Grace_Semester = 2;
        Var_Basic::User_NickName = QStringLiteral("<b>&");
        Var_Basic::User_Age = 0;
        Var_Basic::User_Email = QStringLiteral("e@x");
        Var_Basic::User_Sex = 1;
        QString built;
        switch (which) {
        // Here and in the cases below the callbacks are empty and the returned handle is not kept,
        // yet the request must still go out. A command may not rely on its caller holding on to
        // it.
        case 0: built = Net_L_Login::FunStart(0, {}, {})->str_UpData; break;
        case 1: built = Net_L_Login::FunStart(1, {}, {})->str_UpData; break;
        case 2: built = Net_L_GetInformation::FunStart({}, {})->str_UpData; break;
        case 3: built = Net_L_Stroll::FunStart({}, {})->str_UpData; break;
        case 4:
            built = Net_L_Register::FunStart(QStringLiteral("新<名"), QStringLiteral("a&b"), {}, {})->str_UpData;
            break;
        case 5: built = Net_L_JugeUserName::FunStart(QStringLiteral("新<名"), {}, {})->str_UpData; break;
        case 6: built = Net_L_CompelLogin::FunStart({}, {})->str_UpData; break;
        // This command sends two requests in turn, so its text has a field name of its own. Only
        // the first request is built at this point.
        case 7: built = Net_L_LoginOther::FunStart(1, QStringLiteral("c&1"), {}, {})->str_GetSession_UpData; break;
        case 8: built = Net_L_SetInformation::FunStart({}, {})->str_UpData; break;
        case 9: built = Net_L_AndroidTrack::FunStart()->str_UpData; break;
        }
        // The text is compared twice, as the command built it and as the server received it, so a
        // change made on the way, in encoding for instance, would show as well.
        QCOMPARE(built, text);
        QTRY_COMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.at(0).text, text);
    }

    // syn decides between the success callback (with the full-sync flag) and the prompt.
    void loginSyn_data()
    {
        // The 5 in the last row is not a value from the reply. It is what loginSyn() puts there
        // beforehand, so it means that the flag was left alone.
        QTest::addColumn<QString>("syn");
        QTest::addColumn<int>("needUpData");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("syn 1: full sync") << QStringLiteral("<syn>1</syn>") << 1 << false;
        QTest::newRow("syn 2: no full sync") << QStringLiteral("<syn>2</syn>") << 0 << false;
        QTest::newRow("no syn") << QString() << 0 << false;
        QTest::newRow("syn 0: other device") << QStringLiteral("<syn>0</syn>") << 5 << true;
    }
    void loginSyn()
    {
        QFETCH(QString, syn);
        QFETCH(int, needUpData);
        QFETCH(bool, prompt);
        Var_Basic::Login_NeedUpData = 5; // left alone unless the reply sets it
        std::function<void()> continuation;
        int prompts = 0;
        // The hook receives the caller's success callback as its argument. It is kept here, not
        // run, as a dialog would do until the user decides.
        Net_L_Login::fun_ShowOtherLogin = [&](std::function<void()> next) {
            ++prompts;
            continuation = std::move(next);
        };
        server.reply(
            kGuid,
            standInReply(kGuid, QStringLiteral("<uid>91</uid><ssid>new-s</ssid><firstlogin>1</firstlogin>") + syn));
        Net_L_Login::FunStart(0, onOk(), onFail());
        // Success and prompt exclude each other, so their sum reaches 1 in either case. Which of
        // them it was is checked further down.
        QTRY_COMPARE(ok + prompts, 1);
        // Id and session are taken from the reply even when the prompt comes up, because the
        // forced login needs the new id.
        QCOMPARE(Var_Basic::User_Id, 91);
        QCOMPARE(Var_Basic::User_Session, QStringLiteral("new-s"));
        QCOMPARE(Var_Basic::User_LoginHasFirst, 1);
        QCOMPARE(Var_Basic::Login_NeedUpData, needUpData);
        QCOMPARE(prompts, prompt ? 1 : 0);
        QCOMPARE(ok, prompt ? 0 : 1);
        if (!prompt)
            return;

        // The prompt's forced login: names the id the reply just set, then the caller's
        // success runs as the continuation, with the full sync asked for.
        server.replySequence(QStringLiteral("user.LGN_Force"),
                             {standInReply(QStringLiteral("user.LGN_Force"), QString(), 0),
                              standInReply(QStringLiteral("user.LGN_Force"))});
        int forcedFail = 0;
        // This first attempt is refused by the script. The continuation must not run then, and the
        // full-sync flag keeps its 5. It is passed as a copy, so the second attempt can use it
        // again.
        Net_L_CompelLogin::FunStart(continuation, [&] { ++forcedFail; });
        QTRY_COMPARE(forcedFail, 1);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Basic::Login_NeedUpData, 5);
        Net_L_CompelLogin::FunStart(continuation, [&] { ++forcedFail; });
        // ok rises here because the continuation is the onOk() handed to the very first FunStart.
        // The flag goes from 5 to 1, so a forced login asks for the full sync by itself.
        QTRY_COMPARE(ok, 1);
        QCOMPARE(forcedFail, 1);
        QCOMPARE(Var_Basic::Login_NeedUpData, 1);
        const auto forced = server.commands(QStringLiteral("user.LGN_Force"));
        QCOMPARE(forced.size(), 2);
        // 91 came with the login reply. The id from before the login would mean that the request
        // had been built from old state.
        QVERIFY(forced.at(1).text.contains(QStringLiteral("<uid>91</uid>")));
    }

    // The login dialog's words for each failure kind; the reply stays readable after a refusal.
    void loginFailures_data()
    {
        // mode chooses how the server misbehaves, while kind is the Net_Failure_Type expected from
        // it. Only a refusal shows the server's own words; the other two have fixed texts.
        QTest::addColumn<int>("mode"); // 0 refused, 1 unreadable, 2 connection
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("words");
        QTest::newRow("refused") << 0 << 1 << QStringLiteral("密码错误<b>");
        QTest::newRow("unreadable") << 1 << 2 << QStringLiteral("数据解析失败");
        QTest::newRow("connection") << 2 << 3 << QStringLiteral("服务器连接失败");
    }
    void loginFailures()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(QString, words);
        // A message from an earlier failure is planted here. If the failure text picked it up, the
        // comparison of the words would fail.
        Var_Basic::Net_Failure_Message = QStringLiteral("left over");
        if (mode == 0)
            server.reply(kGuid, standInReply(kGuid, QStringLiteral("<msg>密码错误&lt;b&gt;</msg>"), 0));
        else if (mode == 1)
            server.replyRaw(kGuid, "garbage");
        else
            server.drop(kGuid);
        // The handle is kept this time because the reply is read from it after the failure.
        auto login = Net_L_Login::FunStart(0, onOk(), onFail());
        QTRY_COMPARE(fail, 1);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Basic::Net_Failure_Type, kind);
        QCOMPARE(Net_L_Login::FunFailureText(), words);
        // After a refusal the message can still be read from the reply, already unescaped. In the
        // other two modes there is no reply to read, and the lookup gives an empty string.
        QCOMPARE(Basic_Xml::FunText(login->xml_Return, QStringLiteral("msg")), mode == 0 ? words : QString());
        QCOMPARE(Var_Basic::User_Session, QStringLiteral("s<1>"));
    }

    void userInformationFillsSessionAndStoredUser()
    {
        server.reply(kInfo,
                     standInReply(kInfo, QStringLiteral("<nickname>小&lt;红</nickname><sex>1</sex><age>9</age>"
                                                        "<tel>123</tel><email>a@b</email><birthday>2016-1-2</birthday>"
                                                        "<nianji>3</nianji><updown>1</updown><passupd>0</passupd>"
                                                        "<todaytime>15</todaytime>")));
        // Starts at 1 so that the 0 expected below can only come from the reply, which carries
        // passupd 0.
        Var_Basic::User_Name_CanChange = 1;
        Net_L_GetInformation::FunStart(onOk(), onFail());
        QTRY_COMPARE(ok, 1);
        QCOMPARE(Var_Basic::User_NickName, QStringLiteral("小<红"));
        QCOMPARE(Var_Basic::User_Sex, 1);
        QCOMPARE(Var_Basic::User_Age, 9);
        QCOMPARE(Var_Basic::User_Phone, QStringLiteral("123"));
        QCOMPARE(Var_Basic::User_Email, QStringLiteral("a@b"));
        QCOMPARE(Var_Basic::User_Birthday, QStringLiteral("2016-1-2"));
        QCOMPARE(Var_Basic::User_Grade_Id, 3);
        QCOMPARE(Var_Basic::User_Grace_Semester, 1);
        QCOMPARE(Var_Basic::User_Name_CanChange, 0);
        QCOMPARE(Var_Basic::User_StudyTime, 15);
        // Wipes the stored-user fields in memory first, so the values checked next must have been
        // read back from the file.
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_NickName, QStringLiteral("小<红"));
        QCOMPARE(Var_Basic::User_Local_Sex, 1);
        QCOMPARE(Var_Basic::User_Local_GradeId, 3);
        QCOMPARE(Var_Basic::User_Local_GraceSemester, 1);

        // A failure writes nothing.
        QVERIFY(QFile::remove(TestEnv::storage() + QStringLiteral("/UserLister.xml")));
        server.reply(kInfo, standInReply(kInfo, QString(), 0));
        Net_L_GetInformation::FunStart(onOk(), onFail());
        QTRY_COMPARE(fail, 1);
        // Still the 1 from the first half: the counters run on through the whole test.
        QCOMPARE(ok, 1);
        // The file was deleted before this second request, so even a rewrite with the same content
        // would be noticed by its return.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("UserLister.xml")));
    }

    // Numbers that name the pupil's folder are range-checked where they are read: out of
    // range the reply is unreadable, and nothing of it is taken or stored.
    void numbersOutOfRange_data()
    {
        // The rows go to three commands. Each unaccepted row has a number that is missing,
        // malformed or outside what the command takes.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("accepted");
        const QString info = QStringLiteral("<nickname>n</nickname><nianji>%1</nianji><updown>%2</updown>");
        // This row and the next show values at the ends that must pass: grades 11 and 0, terms 2
        // and 1. A narrower check would turn real replies away.
        QTest::newRow("grade 11, term 2") << kInfo << info.arg(11).arg(2) << true;
        QTest::newRow("grade 0, term 1") << kInfo << info.arg(0).arg(1) << true;
        QTest::newRow("grade 57") << kInfo << info.arg(57).arg(1) << false;
        QTest::newRow("grade -1") << kInfo << info.arg(-1).arg(1) << false;
        QTest::newRow("grade 2.5") << kInfo << info.arg(QStringLiteral("2.5")).arg(1) << false;
        // Does not fit into a 32-bit int, so the conversion itself has to fail.
        QTest::newRow("grade huge") << kInfo << info.arg(QStringLiteral("99999999999")).arg(1) << false;
        QTest::newRow("term 197") << kInfo << info.arg(2).arg(197) << false;
        QTest::newRow("term 0") << kInfo << info.arg(2).arg(0) << false;
        // A missing term is not replaced by a default. The whole reply is turned down, valid grade
        // included.
        QTest::newRow("no term") << kInfo << QStringLiteral("<nianji>2</nianji>") << false;
        const QString login = QStringLiteral("<uid>%1</uid><ssid>new-s</ssid><firstlogin>0</firstlogin><syn>2</syn>");
        QTest::newRow("id 91") << kGuid << login.arg(91) << true;
        // Converts to an int without trouble, so only the check for a usable id can stop it.
        QTest::newRow("id smallest int") << kGuid << login.arg(QStringLiteral("-2147483648")) << false;
        QTest::newRow("id 0") << kGuid << login.arg(0) << false;
        QTest::newRow("id not a number") << kGuid << login.arg(QStringLiteral("x")) << false;
        // This is 4294967296 + 57. Cut down to 32 bits it would become 57, the id already in use,
        // and pass unnoticed, so the number must be checked before it is narrowed.
        QTest::newRow("id too big") << kGuid << login.arg(QStringLiteral("4294967353")) << false;
        QTest::newRow("guest id -5") << kReg << QStringLiteral("<uid>-5</uid><ssid>g</ssid>") << false;
    }
    void numbersOutOfRange()
    {
        QFETCH(QString, command);
        QFETCH(QString, inner);
        QFETCH(bool, accepted);
        // Writes the stored user first, so there is a file whose bytes can be compared after the
        // refused reply.
        Local_UserMessage::FunSave();
        const QByteArray stored = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        server.reply(command, standInReply(command, inner));
        if (command == kInfo)
            Net_L_GetInformation::FunStart(onOk(), onFail());
        else if (command == kGuid)
            Net_L_Login::FunStart(0, onOk(), onFail());
        else
            Net_L_Stroll::FunStart(onOk(), onFail());
        QTRY_COMPARE(ok + fail, 1);
        QCOMPARE(ok, accepted ? 1 : 0);
        // The remaining checks are about what a refused reply leaves behind, so accepted rows end
        // here.
        if (accepted)
            return;
        // Kind 2, unreadable, although the server marked its reply as a success: a bad number is
        // treated like broken XML, not like a refusal.
        QCOMPARE(Var_Basic::Net_Failure_Type, 2);
        // The login rows also carry a perfectly good new session. It must be dropped along with
        // the bad id, so the numbers are checked before anything is assigned.
        QCOMPARE(Var_Basic::User_Id, 57);
        QCOMPARE(Var_Basic::User_Session, QStringLiteral("s<1>"));
        QCOMPARE(Var_Basic::User_Grade_Id, 0);
        QCOMPARE(TestEnv::readFile(QStringLiteral("UserLister.xml")), stored);
    }

    // The guest road: the stored user after the sign-in save, and the channel report sent
    // once, only after the success callback, never after a failure or outside Android.
    void guestRoad()
    {
        server.reply(kReg, standInReply(kReg, QStringLiteral("<uid>88</uid><ssid>g-s</ssid><username>游客123</username>"
                                                             "<firstlogin>0</firstlogin>")));
        server.reply(kTrack, standInReply(kTrack));
        // Starts at 0, and the callback changes it to 16. The flag in the report below tells which
        // of the two was read, and so when the report was built.
        Var_Basic::AndroidTrack_Type = 0;
        Net_L_Stroll::FunStart(
            [this] {
                // Set here to show that the report is built only after this has returned.
                Var_Basic::AndroidTrack_Type = 16;
                Local_UserMessage::FunSaveSignIn(1);
                ++ok;
            },
            onFail());
        QTRY_COMPARE(ok, 1);
        QCOMPARE(Var_Basic::User_Id, 88);
        QCOMPARE(Var_Basic::User_Session, QStringLiteral("g-s"));
        QCOMPARE(Var_Basic::User_Name, QStringLiteral("游客123"));
        // The reply brings no password for a guest. The command fills in the fixed one from the
        // build settings.
        QCOMPARE(Var_Basic::User_Password, QString::fromLatin1(BuildSettings::GuestPassword));
        QCOMPARE(Var_Basic::User_Name_CanChange, 1);
        // Is 1 although the reply says firstlogin 0. Both kinds of registration set it themselves,
        // while a login takes it from the reply.
        QCOMPARE(Var_Basic::User_LoginHasFirst, 1);

        const QByteArray file = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        // The password element stays in the file but empty. The value comes back further down when
        // the stored user is read again, so it must be kept outside this file.
        QVERIFY(file.contains("<password></password>"));
        QVERIFY(!file.contains(BuildSettings::GuestPassword));
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, 88);
        QCOMPARE(Var_Basic::User_Local_Name, QStringLiteral("游客123"));
        QCOMPARE(Var_Basic::User_Local_Password, QString::fromLatin1(BuildSettings::GuestPassword));
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);

        // The report goes out after the callback has returned, so it may not have arrived yet when
        // ok is counted. Its uid is the guest's new session, not the one from before.
        QTRY_COMPARE(server.commands(kTrack).size(), 1);
        QCOMPARE(server.commands(kTrack).at(0).text,
                 QStringLiteral("<user.LGN_CKANDROID><uid>g-s</uid><flag>16</flag></user.LGN_CKANDROID>"));

        // A failed registration and a registration outside Android send no report.
        server.reply(kReg, standInReply(kReg, QString(), 0));
        Net_L_Stroll::FunStart(onOk(), onFail());
        QTRY_COMPARE(fail, 1);
        // An id without session or name is still accepted as a registration, as the second success
        // shows.
        server.reply(kReg, standInReply(kReg, QStringLiteral("<uid>89</uid>")));
        Var_Basic::App_Type = 2;
        Net_L_Stroll::FunStart(onOk(), onFail());
        QTRY_COMPARE(ok, 2);
        // Lets a late report arrive before the count is taken. The one report found is still that
        // of the first registration.
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kTrack).size(), 1);
    }

    void registrationSetsTheNewAccount()
    {
        server.reply(kReg,
                     standInReply(kReg, QStringLiteral("<uid>120</uid><ssid>r-s</ssid><firstlogin>0</firstlogin>")));
        server.reply(kTrack, standInReply(kTrack));
        Var_Basic::User_Name_CanChange = 1; // a guest from earlier in this run
        // The server does not send the name back. Name and password come from these arguments and
        // enter the global state only once the reply has succeeded.
        Net_L_Register::FunStart(QStringLiteral("pupil"), QStringLiteral("Secret"), onOk(), onFail());
        QTRY_COMPARE(ok, 1);
        QCOMPARE(Var_Basic::User_Id, 120);
        QCOMPARE(Var_Basic::User_Session, QStringLiteral("r-s"));
        QCOMPARE(Var_Basic::User_Name, QStringLiteral("pupil"));
        QCOMPARE(Var_Basic::User_Password, QStringLiteral("Secret"));
        QCOMPARE(Var_Basic::User_LoginHasFirst, 1);
        // An account registered by the user has a settled name, so the right to change it left
        // over from the guest is taken back.
        QCOMPARE(Var_Basic::User_Name_CanChange, 0);
        QTRY_COMPARE(server.commands(kTrack).size(), 1);
        QVERIFY(server.commands(kTrack).at(0).text.contains(QStringLiteral("<uid>r-s</uid>")));

        // An empty reply counts as unreadable. The name must remain "pupil", and no second channel
        // report may follow.
        server.replyRaw(kReg, "");
        Net_L_Register::FunStart(QStringLiteral("other"), QStringLiteral("x"), onOk(), onFail());
        QTRY_COMPARE(fail, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 2);
        QCOMPARE(Var_Basic::User_Name, QStringLiteral("pupil"));
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kTrack).size(), 1);
    }

    // A check's reply counts only for the name it was sent for, whatever the arrival order.
    void nameCheckRace_data()
    {
        QTest::addColumn<bool>("olderFirst");
        QTest::newRow("older reply arrives first") << true;
        QTest::newRow("older reply arrives last") << false;
    }
    void nameCheckRace()
    {
        QFETCH(bool, olderFirst);
        // "taken" exists on the server, "free" does not.
        server.reply(kCheck, [](const StandInRequest &r) {
            // The verdict depends on the name in the request, so the two replies differ and a
            // mix-up shows in the status. A success reply means that the name is still free.
            return nameOf(r) == QLatin1String("free")
                       ? standInReply(kCheck)
                       : standInReply(kCheck, QStringLiteral("<msg>用户已存在</msg>"), 0);
        });
        // Replies are now kept back until the test releases them by index, which lets it choose
        // the order of arrival.
        server.hold(kCheck);
        const int base = server.heldCount(); // the stand-in keeps earlier tests' held replies
        auto check = Face_L_NameCheck::FunCreate();
        int changes = 0;
        check->fun_Changed = [&] { ++changes; };
        check->FunCheck(QStringLiteral("taken"));
        // Waits for the first check to reach the server before the second is sent, so that both
        // are really under way together.
        QTRY_COMPARE(server.heldCount(), base + 1);
        check->FunCheck(QStringLiteral("free"));
        // 3 stands for a check under way and is set inside FunCheck. Seen in these tests are also
        // 0 for an emptied field, 1 for a free name and 2 for a refused one.
        QCOMPARE(check->int_Status, 3);
        QTRY_COMPARE(server.heldCount(), base + 2);
        // Held replies keep the order in which their requests arrived.
        const int older = base + (nameOf(server.commands(kCheck).at(0)) == QLatin1String("taken") ? 0 : 1);
        // The two replies sit at base and base + 1, so their indexes add up to 2 * base + 1. With
        // base 4 and the older at 5, the newer is 8 + 1 - 5 = 4.
        const int newer = 2 * base + 1 - older;

        server.release(olderFirst ? older : newer);
        // The outdated reply arrives while the newer one is still out. It must be dropped
        // silently: no change is reported, and the check stays under way.
        if (olderFirst) {
            QVERIFY(TestEnv::settle());
            QCOMPARE(changes, 0);
            QCOMPARE(check->int_Status, 3);
            QVERIFY(!check->boo_User_Name);
            server.release(newer);
        }
        QTRY_COMPARE(changes, 1);
        // Now the outdated reply comes last. It says "taken" and would overwrite the good result
        // if it were matched by arrival and not by name.
        if (!olderFirst) {
            server.release(older);
            QVERIFY(TestEnv::settle());
        }
        QCOMPARE(changes, 1);
        QCOMPARE(check->int_Status, 1);
        QVERIFY(check->boo_User_Name);
        // A free name leaves no hint text, so the form has nothing to show.
        QCOMPARE(check->str_Tips, QString());
    }

    void nameCheckOutcomes()
    {
        auto check = Face_L_NameCheck::FunCreate();
        int changes = 0;
        check->fun_Changed = [&] { ++changes; };

        server.reply(kCheck, standInReply(kCheck, QStringLiteral("<msg>用户已存在</msg>"), 0));
        // For a refused name the hint is the server's own message. When the connection drops, as
        // in the next step, it is the fixed connection text.
        check->FunCheck(QStringLiteral("a"));
        QTRY_COMPARE(changes, 1);
        QCOMPARE(check->int_Status, 2);
        QVERIFY(!check->boo_User_Name);
        QCOMPARE(check->str_Tips, QStringLiteral("用户已存在"));

        server.drop(kCheck);
        check->FunCheck(QStringLiteral("a"));
        QTRY_COMPARE(changes, 2);
        QCOMPARE(check->str_Tips, QStringLiteral("服务器连接失败"));

        // Emptied field: a reply still under way no longer counts.
        server.clearScripts();
        // Clearing the scripts has lifted the drop from the step before, so this reply can be
        // delivered once it is released.
        server.reply(kCheck, standInReply(kCheck));
        server.hold(kCheck);
        const int base = server.heldCount();
        check->FunCheck(QStringLiteral("b"));
        QTRY_COMPARE(server.heldCount(), base + 1);
        // Puts the status to 0 and makes the reply under way outdated. The release that follows
        // therefore must neither report a change nor mark the name as free.
        check->FunClear();
        server.release(base);
        QVERIFY(TestEnv::settle());
        QCOMPARE(changes, 2);
        QCOMPARE(check->int_Status, 0);
        QVERIFY(!check->boo_User_Name);

        // A reply after the form has dropped its checker touches nothing.
        check->FunCheck(QStringLiteral("c"));
        // A released reply keeps its place in the count, so this one is number base + 2 and has
        // the index base + 1.
        QTRY_COMPARE(server.heldCount(), base + 2);
        // Gives up the checker while its request is still running. The reply must notice that its
        // owner is gone and not call into it; changes staying at 2 confirms that.
        check.reset();
        server.release(base + 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(changes, 2);
    }

    // The QQ / Weibo exchange: two commands in turn; the openid is kept only with a
    // finished sign-in.
    void otherLoginExchange_data()
    {
        // Only syn 1 goes on. A reply without syn leads to the prompt here, whereas the plain
        // login in loginSyn takes it as a success.
        QTest::addColumn<int>("failAt"); // 0 none, 1 first command, 2 second
        QTest::addColumn<QString>("syn");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("syn 1 goes on") << 0 << QStringLiteral("<syn>1</syn>") << true;
        QTest::newRow("syn 0 asks for the prompt") << 0 << QStringLiteral("<syn>0</syn>") << false;
        QTest::newRow("no syn asks for the prompt") << 0 << QString() << false;
        QTest::newRow("first command refused") << 1 << QString() << false;
        QTest::newRow("second command refused") << 2 << QString() << false;
    }
    void otherLoginExchange()
    {
        QFETCH(int, failAt);
        QFETCH(QString, syn);
        QFETCH(bool, goOn);
        // Both replies are scripted in every row. failAt merely changes the result mark of one of
        // them, so the second command finds an answer if it is sent at all.
        server.reply(kGetSession,
                     standInReply(kGetSession, QStringLiteral("<session>S&amp;1</session><openid>OPEN-2</openid>"),
                                  failAt == 1 ? 0 : 1));
        server.reply(kSessionCk, standInReply(kSessionCk,
                                              QStringLiteral("<uid>300</uid><username>qq用户</username><ssid>q-s</ssid>"
                                                             "<firstlogin>1</firstlogin>") +
                                                  syn,
                                              failAt == 2 ? 0 : 1));
        auto other = Net_L_LoginOther::FunStart(2, QStringLiteral("CODE"), onOk(), onFail());
        QTRY_COMPARE(ok + fail, 1);
        // The success callback also runs when the prompt is due. It means that the exchange has
        // finished, and the caller still has to ask FunGoOn before moving on.
        QCOMPARE(ok, failAt == 0 ? 1 : 0);
        // The second command needs the session from the first reply, so it must not be sent when
        // the first was refused.
        QCOMPARE(server.commands(kSessionCk).size(), failAt == 1 ? 0 : 1);
        // The session from the first reply is unescaped on reading and escaped again when it goes
        // into this request. Skipping either step would change the text.
        if (failAt != 1)
            QCOMPARE(server.commands(kSessionCk).at(0).text,
                     QStringLiteral("<user.LGN_SessionCk><ssid>S&amp;1</ssid>") + kMac +
                         QStringLiteral("<flag>1</flag></user.LGN_SessionCk>"));
        QCOMPARE(server.commands(kGetSession).at(0).text,
                 QStringLiteral("<user.LGN_GetSession><code>CODE</code><type>2</type></user.LGN_GetSession>"));
        // The openid arrives with the first reply but is kept only after the second has succeeded.
        // With failAt 2 the old one must still be there, so it has to be held back until then.
        QCOMPARE(Var_Basic::User_Local_OpenId, failAt == 0 ? QStringLiteral("OPEN-2") : QStringLiteral("oid&x"));
        QCOMPARE(Var_Basic::User_Id, failAt == 0 ? 300 : 57);
        if (failAt == 0) {
            QCOMPARE(Var_Basic::User_Name, QStringLiteral("qq用户"));
            QCOMPARE(Var_Basic::User_Session, QStringLiteral("q-s"));
            QCOMPARE(Var_Basic::User_LoginHasFirst, 1);
            // Stays 0 for syn 1 too. Unlike the plain login, the exchange does not ask for the
            // full sync itself.
            QCOMPARE(Var_Basic::Login_NeedUpData, 0);
        }
        // Asked on the kept handle after the callback. It is false after a failure as well, so it
        // cannot serve to tell a failure from a due prompt.
        QCOMPARE(other->FunGoOn(), goOn);
    }

    void resultAddress_data()
    {
        QTest::addColumn<QString>("location"); // "@" stands for the web server's origin
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("code");
        QTest::newRow("result page") << "@/zpkra_v2/wap/ok.php?code=AB12" << true << "AB12";
        // The code is whatever follows the first "=". Later parameters and further equals signs
        // stay in it and are not split off.
        QTest::newRow("further parameters stay in the code")
            << "@/zpkra_v2/wap/ok.php?code=AB&state=x=1" << true << "AB&state=x=1";
        // With nothing to split at, the location is handed over whole, which is why the expected
        // code is filled in with the origin too.
        QTest::newRow("no = gives the whole location") << "@/zpkra_v2/wap/done" << true << "@/zpkra_v2/wap/done";
        // Scheme and host are compared without regard to case. The name of the parameter does not
        // matter either: c works as well as code.
        QTest::newRow("host in another case") << "@UPPER/zpkra_v2/wap/?c=9" << true << "9";
        QTest::newRow("sign-in page itself") << "@/zpkra_v2/auth/qq_login.php?v=12" << false << "";
        QTest::newRow("result path without its slash") << "@/zpkra_v2/wap?c=1" << false << "";
        // As plain text this starts with the result path, but it leads out of it again. Comparing
        // the beginning of the string would wrongly take it.
        QTest::newRow("leaves the result path") << "@/zpkra_v2/wap/../auth/x.php?c=1" << false << "";
        // The result address appears here only within the query of another host, so searching the
        // location for it would not do.
        QTest::newRow("result address only inside") << "https://evil.example/?r=@/zpkra_v2/wap/?c=1" << false << "";
        QTest::newRow("other host named like ours") << "http://127.0.0.1.evil.example/zpkra_v2/wap/?c=1" << false << "";
        QTest::newRow("user part before another host")
            << "http://127.0.0.1@evil.example/zpkra_v2/wap/?c=1" << false << "";
        QTest::newRow("other port") << "http://127.0.0.1:1/zpkra_v2/wap/?c=1" << false << "";
        QTest::newRow("other scheme") << "https://127.0.0.1:@PORT/zpkra_v2/wap/?c=1" << false << "";
    }
    void resultAddress()
    {
        QFETCH(QString, location);
        QFETCH(bool, taken);
        QFETCH(QString, code);
        const QString origin = Platform::Config::webOrigin();
        const QString port = QString::number(server.port());
        // The longer marks are replaced first. Starting with the single @ would break them up and
        // leave UPPER or PORT behind the origin.
        auto fill = [&](QString s) {
            s.replace(QStringLiteral("@UPPER"), QStringLiteral("HTTP://127.0.0.1:") + port);
            s.replace(QStringLiteral("@PORT"), port);
            return s.replace(QStringLiteral("@"), origin);
        };
        location = fill(location);
        // A recognisable value is planted in the output. When the location is not taken,
        // FunTakeCode must leave it alone, not empty it.
        QString got = QStringLiteral("untouched");
        QCOMPARE(Net_L_OtherLogin::FunTakeCode(location, &got), taken);
        QCOMPARE(got, taken ? fill(code) : QStringLiteral("untouched"));
    }

    // The numbers are the same types that Net_L_LoginOther::FunStart takes: 1 for QQ and 2 for
    // Weibo. The result address ends in a slash, which resultAddress() relies on.
    void signInPages()
    {
        const QString origin = Platform::Config::webOrigin();
        QCOMPARE(Net_L_OtherLogin::FunPageAddress(1), origin + QStringLiteral("/zpkra_v2/auth/qq_login.php?v=12"));
        QCOMPARE(Net_L_OtherLogin::FunPageAddress(2), origin + QStringLiteral("/zpkra_v2/auth/wb_login.php?v=12"));
        QCOMPARE(Net_L_OtherLogin::FunResultAddress(), origin + QStringLiteral("/zpkra_v2/wap/"));
    }

    // The openid is a credential like the password: an older file's clear texts are read
    // once and moved into the protected store at the next save.
    void credentialsMoveIntoTheStore()
    {
        TestEnv::writeFile(
            QStringLiteral("UserLister.xml"),
            "<root><id>5</id><nickname>n</nickname><sex>2</sex><name>old</name><gradeid>1</gradeid>"
            "<gracesemester>1</gracesemester><password>pw-old</password><openid>OPEN-old</openid>"
            "<logintype>2</logintype><loginhasfirst>0</loginhasfirst><appintroduction>1</appintroduction></root>");
        // Reading still accepts credentials in clear text from the file, so a user with an older
        // file stays signed in.
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_OpenId, QStringLiteral("OPEN-old"));
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("pw-old"));
        // This save does the move: the values go to the protected store, and their elements stay
        // in the file, emptied.
        Local_UserMessage::FunSave();
        const QByteArray file = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        QVERIFY(file.contains("<password></password><openid></openid>"));
        QVERIFY(!file.contains("OPEN-old") && !file.contains("pw-old"));
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunOpenIdKey()), QStringLiteral("OPEN-old"));
        // Clears the fields in memory. As the file no longer holds the openid, the value found
        // after the next read must come from the store.
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_OpenId, QStringLiteral("OPEN-old"));
        QCOMPARE(Var_Basic::User_Local_LoginType, 2);
    }

    // The sign-in save keeps only the credential of the kind signed in.
    void signInSave_data()
    {
        // These kinds count the account as 1, so QQ is 2 and Weibo is 3. That is one more than the
        // type numbers used for the sign-in pages and the code exchange.
        QTest::addColumn<int>("kind");
        QTest::newRow("account") << 1;
        QTest::newRow("QQ") << 2;
        QTest::newRow("Weibo") << 3;
    }
    void signInSave()
    {
        QFETCH(int, kind);
        Var_Basic::User_Id = 300;
        Var_Basic::User_Name = QStringLiteral("who");
        Var_Basic::User_Password = QStringLiteral("pw");
        Var_Basic::User_LoginHasFirst = 1;
        // Password and openid are both set for every kind, so the save has to choose between them.
        // The openid already sits in its stored-user field, while the other values come from the
        // signed-in user.
        Var_Basic::User_Local_OpenId = QStringLiteral("OPEN");
        Local_UserMessage::FunSaveSignIn(kind);
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, 300);
        QCOMPARE(Var_Basic::User_Local_Name, QStringLiteral("who"));
        QCOMPARE(Var_Basic::User_Local_LoginType, kind);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
        // The credential of the other kind comes back empty, not as an old value: a password
        // sign-in clears the openid, and an openid sign-in clears the password.
        QCOMPARE(Var_Basic::User_Local_Password, kind == 1 ? QStringLiteral("pw") : QString());
        QCOMPARE(Var_Basic::User_Local_OpenId, kind == 1 ? QString() : QStringLiteral("OPEN"));
    }
};

// The include below has to stay after the class: Q_OBJECT is used in a .cpp here, and without
// moc's part the test would not link.
QTEST_MAIN(TestLoginCommands)
#include "tst_login_commands.moc"
