// The command base against the in-process stand-in: exactly one end for every kind of reply,
// the time limit, and replies that arrive for a session that has been left.
#include "StandIn.h"
#include "TestEnv.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Xml.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_GetInformation.h"
#include "Net/Net_Command.h"
#include "Platform/Http.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// The name a reply is scripted under is also the root element of kText, so the two have to change
// together.
const QString kCmd = QStringLiteral("user.CT_GHP");
const QString kText = QStringLiteral("<user.CT_GHP><uid>s1</uid></user.CT_GHP>");
const QString kInfo = QStringLiteral("user.LGN_GetUInfo");
} // namespace

// Each case scripts the server's reply to one command, starts the command, waits until nothing is
// in flight and then reads which of the three counters moved. The plain command goes through
// send(); the cases that need a reply with visible effects use Net_L_GetInformation, which fills
// User_NickName and writes a file. The session lives in global variables that the cases change on
// purpose, so init() sets them again before each one.
class TestCommand : public QObject {
    Q_OBJECT
    StandIn server;
    // Counters rather than flags, so that an end called twice shows up as 2.
    int ok = 0, fail = 0, neither = 0;

    // Hands over one callback per end, success, failure and neither, and returns the command so
    // that the caller can ask FunEnded() later.
    std::shared_ptr<Net_Command> send()
    {
        return Net_Command::FunStart(
            kText, [this](const QDomElement &) { ++ok; }, [this] { ++fail; }, [this] { ++neither; });
    }
    // Every reply has been handled once nothing is in flight any more.
    static bool settled()
    {
        // Gives false after 5 seconds, so callers wrap it in QVERIFY. A time limit set by a case
        // has to stay well below that.
        return QTest::qWaitFor([] { return Platform::HttpClient::inFlight() == 0; }, 5000);
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    // Qt Test runs this before each data row too, not just before each test function.
    void init()
    {
        TestEnv::freshCase(server);
        ok = fail = neither = 0;
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("s1");
        Var_Basic::User_NickName.clear();
        // Puts back the limit that oneEndForEveryReply() lowers to 300 ms.
        Platform::HttpClient::setTimeoutMs(5000);
    }
    // Runs after a failed check as well. A request still open then would otherwise call back into
    // the counters of the next case.
    void cleanup() { Platform::HttpClient::abortAll(); }

    void oneEndForEveryReply_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("end"); // 0 success, 1 failure, 2 neither
        // The value expected in Net_Failure_Type: 1 for a refusal (success 0), 2 for a reply that
        // cannot be used, 3 when no reply came, 0 when nothing was written.
        QTest::addColumn<int>("kind");
        QTest::newRow("success 1") << "1" << 0 << 0;
        QTest::newRow("success 0") << "0" << 1 << 1;
        QTest::newRow("success -1") << "-1" << 2 << 0;
        QTest::newRow("success 2") << "2" << 1 << 2;
        QTest::newRow("no success") << "none" << 1 << 2;
        QTest::newRow("unreadable") << "unreadable" << 1 << 2;
        QTest::newRow("connection dropped") << "drop" << 1 << 3;
        QTest::newRow("no answer in time") << "stall" << 1 << 3;
    }
    void oneEndForEveryReply()
    {
        QFETCH(QString, how);
        QFETCH(int, end);
        QFETCH(int, kind);
        if (how == QLatin1String("none"))
            server.reply(kCmd, QStringLiteral("<user.CT_GHP><msg>x</msg></user.CT_GHP>"));
        else if (how == QLatin1String("unreadable"))
            server.replyRaw(kCmd, "<html>502</html>");
        else if (how == QLatin1String("drop"))
            server.drop(kCmd);
        else if (how == QLatin1String("stall"))
            server.stall(kCmd);
        else
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<msg>m</msg>"), how.toInt()));
        // Lets the "stall" row run out of time long before settled() gives up.
        Platform::HttpClient::setTimeoutMs(300);
        // Cleared first, so that the 0 expected for success 1 and success -1 means the command
        // left it alone.
        Var_Basic::Net_Failure_Type = 0;
        // The overlay is up before the send, so the check below can tell which end takes it down.
        Basic_Loading::FunShow(QStringLiteral("数据同步中..."));
        const auto command = send();
        QCOMPARE(ok + fail + neither, 0); // never before the send has returned
        QVERIFY(settled());
        // Runs what is still queued once the last request is done, so a late second end would be
        // counted too.
        QCoreApplication::processEvents();
        // Compares all three counters at once: end 1 expects {0, 1, 0}, and a second or repeated
        // end breaks the match.
        QCOMPARE((QList<int>{ok, fail, neither}), (QList<int>{end == 0, end == 1, end == 2}));
        QVERIFY(command->FunEnded());
        QCOMPARE(Var_Basic::Net_Failure_Type, kind);
        QVERIFY(!server.requests.isEmpty()); // the network layer sends again once after a dropped connection
        QCOMPARE(server.requests.at(0).text, kText);
        // success -1 takes the busy overlay away; no other end touches it.
        QCOMPARE(Basic_Loading::FunIsShown(), how != QLatin1String("-1"));
        Basic_Loading::FunRemove();
    }

    void callerErrorEndsNothingElse()
    {
        server.reply(kCmd, standInReply(kCmd));
        // The returned command is not kept, so it has to stay alive by itself until its reply is
        // in.
        Net_Command::FunStart(
            kText,
            [this](const QDomElement &) {
                // Counted before the throw, which shows that the callback was reached; the
                // exception must not then turn the success into a failure as well.
                ++ok;
                throw std::runtime_error("boom");
            },
            [this] { ++fail; });
        QVERIFY(settled());
        QCoreApplication::processEvents();
        QCOMPARE(ok, 1);
        QCOMPARE(fail, 0);
    }

    // A reply that arrives after the pupil, the grade or the session text changed ends in
    // neither and writes nothing; what a command's scope leaves out does not count.
    void replyForALeftSession_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("scope");
        QTest::addColumn<bool>("dropped");
        // The scopes travel through the table as int and are turned back into Net_Scope when the
        // command is set up.
        const int grade = int(Net_Scope::Grade), pupil = int(Net_Scope::Pupil), none = int(Net_Scope::None);
        QTest::newRow("nothing changed") << "" << grade << false;
        QTest::newRow("another pupil") << "user" << grade << true;
        QTest::newRow("another grade") << "grade" << grade << true;
        QTest::newRow("another session text") << "session" << grade << true;
        QTest::newRow("pupil scope: another grade") << "grade" << pupil << false;
        QTest::newRow("pupil scope: another session text") << "session" << pupil << false;
        QTest::newRow("pupil scope: another pupil") << "user" << pupil << true;
        QTest::newRow("sign-in: another pupil") << "user" << none << false;
    }
    void replyForALeftSession()
    {
        QFETCH(QString, change);
        QFETCH(int, scope);
        QFETCH(bool, dropped);
        server.reply(kInfo, standInReply(kInfo, QStringLiteral(
                                                    "<nickname>小明</nickname><nianji>4</nianji><updown>1</updown>")));
        // Keeps the reply back until release(0), which leaves time to change the session while the
        // command is waiting.
        server.hold(kInfo);
        auto command = Net_L_GetInformation::FunStart([this] { ++ok; }, [this] { ++fail; });
        // Replaces the command's own scope after the start; this still counts because the reply is
        // held.
        command->obj_Scope = Net_Scope(scope);
        // The change has to come after the request has reached the server, or the command would
        // simply start in the new session.
        QTRY_COMPARE(server.heldCount(), 1);
        if (change == QLatin1String("user"))
            Var_Basic::User_Id = 58;
        else if (change == QLatin1String("grade"))
            Var_Main::Local_BookFile_Address = QStringLiteral("Cache/57/Grade6/Book.xml");
        else if (change == QLatin1String("session"))
            Var_Basic::User_Session = QStringLiteral("s2");
        server.release(0);
        QVERIFY(settled());
        QCoreApplication::processEvents();
        QVERIFY(command->FunEnded());
        QCOMPARE(command->boo_Dropped, dropped);
        QCOMPARE(ok, dropped ? 0 : 1);
        QCOMPARE(fail, 0);
        // File and nickname go together: a dropped reply leaves both untouched, an accepted one
        // writes both.
        QCOMPARE(TestEnv::fileExists(Var_Basic::Local_UserMessage_Address), !dropped);
        QCOMPARE(Var_Basic::User_NickName, dropped ? QString() : QStringLiteral("小明"));
    }

    // An error while a command applies its reply ends it in failure (kind 2), once.
    void errorWhileApplyingIsAFailure()
    {
        // The reply itself is good, so the failure can only come from writing the file.
        server.reply(kInfo,
                     standInReply(kInfo, QStringLiteral("<nickname>x</nickname><nianji>4</nianji><updown>1</updown>")));
        // UserLister.xml cannot be written: a folder stands in its place.
        QDir().mkpath(Platform::Storage::inStorage(Var_Basic::Local_UserMessage_Address));
        Net_L_GetInformation::FunStart([this] { ++ok; }, [this] { ++fail; });
        QVERIFY(settled());
        QCoreApplication::processEvents();
        QCOMPARE(ok, 0);
        QCOMPARE(fail, 1);
        // The same kind as for an unreadable reply, although this one could be read.
        QCOMPARE(Var_Basic::Net_Failure_Type, 2);
    }
};

QTEST_MAIN(TestCommand)
#include "tst_command.moc"
