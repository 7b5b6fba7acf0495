// The practice plan fetch against the in-process stand-in: the request, the reply read into
// the plan (today's due list, the plan units, their examples and the counts), and the fetch
// state that keeps a session to one request: a fetch that waits for a running one on the
// frame tick, the plan already there, failures of every kind (a refusal, an unreadable
// reply, success -1, no reply within the time limit) and a reply for a session left since.
#include "CommandSuite.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Net/Net_PracticeMathBook.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {
// The one command this suite scripts, holds and counts; its name is also the tag around the
// request text and the argument from which standInReply frames the reply.
const QString kCmd = QStringLiteral("user.CT_G4Examples");

// Builds the fields of one example. The id also names the picture, so 901 gives ex/901.jpg. The
// extra fields are appended after the substitution, so a percent sign in them is not taken for a
// placeholder here.
QString example(int id, const QString &code, int pass, const QString &extra = {})
{
    return QStringLiteral("<id>%1</id><verify>%2</verify><imgdir>ex/%1.jpg</imgdir><pass>%3</pass>")
               .arg(id)
               .arg(code)
               .arg(pass) +
           extra;
}

// Two due entries and two units. Unit 7 carries its examples as topic elements, unit 9 has an
// empty addids and one explained example as an item element; the expected counts {2, 0} and {0, 1}
// come from this split.
const QString kPlan =
    QStringLiteral("<ctimg>http://img.example/ct/</ctimg><ctmp3>http://mp3.example/ct/</ctmp3>"
                   "<td><topicid>501</topicid><pass>0</pass></td><td><topicid>77</topicid><pass>1</pass></td>"
                   "<dy><dyid>7</dyid><dyname>加法</dyname><addids>501,503</addids>"
                   "<topic>%1</topic><topic>%2</topic></dy>"
                   "<dy><dyid>9</dyid><dyname>讲解单元</dyname><addids></addids><item>%3</item></dy>");

// Fills the three slots in one arg call, which replaces them in a single pass, so text inside an
// example is not substituted again. Example 903 carries a width of 333, yet replyIsReadIntoThePlan
// expects PictureWidth 0.0: that element does not feed that field.
QString plan()
{
    return kPlan.arg(
        example(901, QStringLiteral("e901"), 1), example(902, QStringLiteral("e902"), 0),
        example(
            903, QStringLiteral("e903"), 0,
            QStringLiteral("<imgpath>ans/a.jpg,</imgpath><mp3path>v/1.mp3</mp3path><handwrite>0|5|1|1,1|0</handwrite>"
                           "<imgdeal>m</imgdeal><video>sanswer:0,1|over:900#sound:100#width:1136</video>"
                           "<dcrbtxt>1 + 1 = ?</dcrbtxt><formula>0,s:2,-1,</formula><width>333</width>")));
}
} // namespace

// The fetch keeps its state and its result in static members of Var_Net and Var_Main, so the cases
// share them and init has to put them back. Within a case the ok and fail counters add up over
// several fetches, which is why later checks expect 2 or 3.
class TestPracticePlan : public QObject, public CommandSuite {
    Q_OBJECT

    std::shared_ptr<Net_PracticeMathBook> fetch() { return Net_PracticeMathBook::FunStart(onOk(), onFail()); }
    // Scripts the reply and must run before the fetch that is to receive it. The success value
    // defaults to 1; the failure rows pass 0, -1 and 7.
    void answer(const QString &inner, int success = 1) { server.reply(kCmd, standInReply(kCmd, inner, success)); }
    static Platform::Stage *stage() { return Platform::Stage::instance(); }
    // Frames stepped by hand until the condition holds (at most a few seconds of events).
    bool tickUntil(const std::function<bool()> &cond)
    {
        // qWaitFor runs the event loop between two checks, so network replies arrive while the
        // frames advance. The frame is stepped before the condition is read, so even a condition
        // that already holds costs one frame.
        return QTest::qWaitFor(
            [&] {
                stage()->tickNow();
                return cond();
            },
            5000);
    }

private slots:
    void initTestCase() { QVERIFY(startServer()); }
    void init()
    {
        freshTest(QStringLiteral("s1"));
        GuiTest::startStage(QSize(720, 1280));
        // With the timer off, a waiting fetch moves on only when a test steps a frame, which lets
        // the tests look at the state between two frames.
        stage()->setFrameTimerRunning(false);
        Var_Net::Reset();
        // Undoes the 150 ms that the stall row sets; the limit is static and would otherwise carry
        // over into the next case.
        Net_PracticeMathBook::int_TimeLimit_Ms = 30000;
        // Starts from an empty plan, so a unit count of 0 after a dropped reply shows that nothing
        // was filled in.
        Net_PracticeMathBook::FunStore({});
    }
    void cleanup() { GuiTest::stopApp(); }

    void replyIsReadIntoThePlan()
    {
        answer(plan());
        // Any value but 0 will do: the check after the fetch shows that the creation itself goes
        // back to the first unit, before a reply is in.
        Var_Main::RecommendBook_NowUnit = 3;
        auto f = fetch();
        QCOMPARE(Var_Main::RecommendBook_NowUnit, 0);
        // 1 is the running state, set before FunStart returns; 2 means the plan is there and 0
        // that a fetch may be sent.
        QCOMPARE(Var_Net::Net_Recommend_Success, 1);
        QTRY_COMPARE(ok, 1);
        QCOMPARE(fail, 0);
        QCOMPARE(server.commands(kCmd).size(), 1);
        QCOMPARE(server.commands(kCmd).at(0).text,
                 QStringLiteral("<user.CT_G4Examples><uid>s1</uid></user.CT_G4Examples>"));
        QCOMPARE(Var_Net::Net_Recommend_Success, 2);
        QVERIFY(!f->xml_Return.isNull());

        QCOMPARE(Var_Main::Address_ExpandPicture, QStringLiteral("http://img.example/ct/"));
        QCOMPARE(Var_Main::Address_ExpandSound, QStringLiteral("http://mp3.example/ct/"));
        QCOMPARE(Var_Main::TodayWrong_Exam_Num, 2);
        QCOMPARE(Var_Main::TodayWrong_Exam_Id, (QList<QString>{"501", "77"}));
        QCOMPARE(Var_Main::TodayWrong_Exam_Pass, (QList<int>{0, 1}));
        QCOMPARE(Var_Main::Recommend_Unit_Num, 2);
        QCOMPARE(Var_Main::Recommend_Unit_Id, (QList<QString>{"7", "9"}));
        QCOMPARE(Var_Main::Recommend_Unit_Name, (QList<QString>{"加法", "讲解单元"}));
        QCOMPARE(Var_Main::Recommend_Unit_UserExamId, (QList<QString>{"501,503", ""}));
        // Counts the topic elements and not the ids in addids. Both give 2 for the first unit, but
        // the smaller plan further down has addids 1 and no topic, and its count is 0.
        QCOMPARE(Var_Main::Recommend_Unit_ExamNum, (QList<int>{2, 0}));
        QCOMPARE(Var_Main::Recommend_Unit_ExplainNum, (QList<int>{0, 1}));
        QCOMPARE(Var_Main::Recommend_Unit_ExplainAllNum, 1);
        const Data_Exam &a = Var_Main::Recommend_Unit_ExamData.at(0).at(0);
        QCOMPARE(a.Id, 901);
        QCOMPARE(a.VCode, QStringLiteral("e901"));
        QCOMPARE(a.PictureAddress, QStringLiteral("ex/901.jpg"));
        QCOMPARE(a.DoPass, 1);
        // The reply has no subject field, so the value 2 is supplied while the example is read.
        QCOMPARE(a.Subject, 2);
        QCOMPARE(Var_Main::Recommend_Unit_ExamData.at(0).at(1).DoPass, 0);
        // The outer index is the unit, and a unit without explained examples still keeps its empty
        // place: the only one belongs to the second unit and sits at 1, not at 0.
        const Data_Exam &x = Var_Main::Recommend_Unit_ExplainData.at(1).at(0);
        QCOMPARE(x.Id, 903);
        QCOMPARE(x.AnswerPicture, QStringLiteral("ans/a.jpg,"));
        QCOMPARE(x.AnswerSound, QStringLiteral("v/1.mp3"));
        QCOMPARE(x.AnswerDraw, QStringLiteral("0|5|1|1,1|0"));
        QCOMPARE(x.HiddenAnswer, QStringLiteral("m"));
        QCOMPARE(x.AnswerVideo, QStringLiteral("sanswer:0,1|over:900#sound:100#width:1136"));
        QCOMPARE(x.ProblemText, QStringLiteral("1 + 1 = ?"));
        QCOMPARE(x.AnswerFormula, QStringLiteral("0,s:2,-1,"));
        // What the reply does not carry keeps the value of a new record.
        QCOMPARE(x.PictureWidth, 0.0);
        QCOMPARE(x.UnitId, 0);
        QCOMPARE(x.Version, 0);
        QCOMPARE(x.HasPractice, 1);

        // A later session's smaller plan: only its own entries count.
        Var_Net::Reset();
        // The state was reset just above because at 2 the fetch would report success without a
        // request and this reply would go unread.
        answer(QStringLiteral(
            "<ctimg>i/</ctimg><ctmp3>m/</ctmp3><dy><dyid>4</dyid><dyname>u</dyname><addids>1</addids></dy>"));
        fetch();
        QTRY_COMPARE(ok, 2);
        QCOMPARE(Var_Main::TodayWrong_Exam_Num, 0);
        QCOMPARE(Var_Main::Recommend_Unit_Num, 1);
        QCOMPARE(Var_Main::Recommend_Unit_ExamNum.value(0), 0);
        QCOMPARE(Var_Main::Recommend_Unit_ExplainAllNum, 0);

        Var_Net::Reset();
        // An empty body with success 1 is still a fetched plan: ok rises to 3 and the three counts
        // drop to 0.
        answer(QString());
        fetch();
        QTRY_COMPARE(ok, 3);
        QCOMPARE(Var_Main::TodayWrong_Exam_Num + Var_Main::Recommend_Unit_Num + Var_Main::Recommend_Unit_ExplainAllNum,
                 0);
    }

    void aFetchedPlanCostsNoRequest()
    {
        Var_Net::Net_Recommend_Success = 2;
        Var_Main::RecommendBook_NowUnit = 2;
        fetch();
        // The success callback runs inside FunStart here, so a caller must be ready for it before
        // it holds the returned pointer.
        QCOMPARE(ok, 1); // before the creation returned
        QCOMPARE(Var_Main::RecommendBook_NowUnit, 0);
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }

    void aSecondFetchWaitsForTheRunningOne()
    {
        answer(plan());
        server.hold(kCmd);
        int prefetched = 0;
        Net_PracticeMathBook::FunStart([&] { ++prefetched; }, {}); // the session fetch's
        // The second fetch is created only when the first request has arrived, so it is sure to
        // find one running.
        QTRY_COMPARE(server.heldCount(), 1);
        fetch(); // the book's, while the first runs
        // While the first reply is held, the waiting fetch may look at the state on each frame but
        // must not end.
        for (int i = 0; i < 5; ++i)
            stage()->tickNow();
        QCOMPARE(ok + fail, 0);
        server.release(0);
        QTRY_COMPARE(prefetched, 1);
        QCOMPARE(ok, 0); // it sees the plan on its next frame
        stage()->tickNow();
        QCOMPARE(ok, 1);
        QCOMPARE(Var_Main::Recommend_Unit_Num, 2);
        QTest::qWait(50);
        QCOMPARE(server.commands(kCmd).size(), 1);
    }

    void aWaitingFetchSendsWhenTheRunningOneFails()
    {
        server.replySequence(kCmd,
                             {standInReply(kCmd, QStringLiteral("<msg>忙</msg>"), 0), standInReply(kCmd, plan())});
        // Holds both replies of the sequence, so the test can look at the state between the
        // refusal and the second request.
        server.hold(kCmd);
        int prefetchFailed = 0;
        Net_PracticeMathBook::FunStart({}, [&] { ++prefetchFailed; });
        QTRY_COMPARE(server.heldCount(), 1);
        fetch();
        server.release(0);
        QTRY_COMPARE(prefetchFailed, 1);
        // The failure puts the state back to 0, which is what lets the waiting fetch send its own
        // request on a later frame.
        QCOMPARE(Var_Net::Net_Recommend_Success, 0);
        // A released reply keeps its place in the held count, so the second request makes it 2 and
        // is released as index 1.
        QVERIFY(tickUntil([&] { return server.heldCount() == 2; }));
        QCOMPARE(Var_Net::Net_Recommend_Success, 1);
        server.release(1);
        QTRY_COMPARE(ok, 1);
        QCOMPARE(fail, 0);
        QCOMPARE(Var_Net::Net_Recommend_Success, 2);
        QCOMPARE(server.commands(kCmd).size(), 2);
    }

    void everyFailureEndsTheFetch_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("refused") << "refused";
        QTest::newRow("success -1") << "neither";
        QTest::newRow("another success value") << "other";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("a list beyond its bound") << "bound";
        // No branch below matches this value, so the command is left without a scripted reply.
        QTest::newRow("no connection") << "unscripted";
        QTest::newRow("no reply within the time limit") << "stall";
    }
    void everyFailureEndsTheFetch()
    {
        QFETCH(QString, how);
        // A plan from before stays whole.
        Var_Main::Recommend_Unit_Num = 1;
        Var_Main::Recommend_Unit_Id = {QStringLiteral("5")};
        Var_Main::Address_ExpandPicture = QStringLiteral("old/");
        if (how == QLatin1String("refused"))
            answer(QStringLiteral("<msg>x</msg>"), 0);
        else if (how == QLatin1String("neither"))
            answer(plan(), -1);
        else if (how == QLatin1String("other"))
            answer(plan(), 7);
        else if (how == QLatin1String("unreadable"))
            server.replyRaw(kCmd, "not a framed reply");
        else if (how == QLatin1String("bound"))
            answer(QStringLiteral("<ctimg>new/</ctimg>") +
                   QStringLiteral("<td><topicid>1</topicid><pass>0</pass></td>").repeated(20001));
        else if (how == QLatin1String("stall")) {
            // QTRY_COMPARE gives up after five seconds by default, so the 30000 ms from init would
            // not run out in time.
            Net_PracticeMathBook::int_TimeLimit_Ms = 150;
            answer(plan());
            server.hold(kCmd);
        }
        fetch();
        QTRY_COMPARE(fail, 1);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Net::Net_Recommend_Success, 0);
        if (how == QLatin1String("stall")) {
            server.release(0); // the late reply is dropped
            QTest::qWait(100);
        }
        QCOMPARE(ok + fail, 1);
        QCOMPARE(Var_Net::Net_Recommend_Success, 0);
        QCOMPARE(Var_Main::Recommend_Unit_Num, 1);
        // In the row with 20001 due entries the reply names new/ ahead of the list. The old base
        // still standing shows that nothing is stored before the whole reply has been accepted.
        QCOMPARE(Var_Main::Address_ExpandPicture, QStringLiteral("old/"));

        // The next creation sends again.
        server.forget(kCmd);
        answer(plan());
        fetch();
        QTRY_COMPARE(ok, 1);
        QCOMPARE(Var_Main::Recommend_Unit_Num, 2);
    }

    // The run command's plan: units the units reply gives, the examples the book lists, and
    // every example picture and the explained example's clip there at the plan's own bases.
    void defaultScriptPlanIsWhole()
    {
        QVERIFY(TestEnv::useDefaultScript(server));
        auto f = fetch();
        QTRY_COMPARE(ok, 1);
        QCOMPARE(Var_Main::TodayWrong_Exam_Id, (QList<QString>{"503", "504"}));
        QCOMPARE(Var_Main::TodayWrong_Exam_Pass, (QList<int>{0, 1}));
        QCOMPARE(Var_Main::Recommend_Unit_Id, (QList<QString>{"301", "302"}));
        QCOMPARE(Var_Main::Recommend_Unit_ExamNum, (QList<int>{2, 0}));
        QCOMPARE(Var_Main::Recommend_Unit_ExplainNum, (QList<int>{0, 1}));
        const Data_Exam &x = Var_Main::Recommend_Unit_ExplainData.at(1).at(0);
        QVERIFY(!x.AnswerFormula.isEmpty() && !x.AnswerVideo.isEmpty() && !x.AnswerSound.isEmpty());

        QStringList urls;
        for (const QList<Data_Exam> &unit : Var_Main::Recommend_Unit_ExamData + Var_Main::Recommend_Unit_ExplainData)
            for (const Data_Exam &e : unit)
                urls << Var_Main::Address_ExpandPicture + e.PictureAddress;
        urls << Var_Main::Address_ExpandSound + x.AnswerSound;
        // Two practice examples and one explained example give three pictures, and the clip makes
        // four. A fixed count keeps the loop below from passing on an empty list.
        QCOMPARE(urls.size(), 4);
        QNetworkAccessManager net;
        for (const QString &url : urls) {
            QVERIFY2(url.startsWith(server.origin()), qPrintable(url));
            // The reply is deleted at the end of each round, before the manager, which is declared
            // outside the loop.
            std::unique_ptr<QNetworkReply> r(net.get(QNetworkRequest(QUrl(url))));
            QTRY_VERIFY(r->isFinished());
            QVERIFY2(r->error() == QNetworkReply::NoError && r->readAll().size() > 100, qPrintable(url));
        }
    }

    void aReplyForASessionLeftIsDropped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("another sign-in") << "sign-in";
        // Has no branch of its own: only Var_Net::Reset runs, so the session text stays s1 and
        // comparing that text alone would let the old reply through.
        QTest::newRow("the re-login's reset, same session text") << "reset";
        QTest::newRow("a grade change") << "grade";
    }
    void aReplyForASessionLeftIsDropped()
    {
        QFETCH(QString, how);
        answer(plan());
        server.hold(kCmd);
        fetch();
        QTRY_COMPARE(server.heldCount(), 1);
        if (how == QLatin1String("sign-in"))
            Var_Basic::User_Session = QStringLiteral("s2");
        if (how == QLatin1String("grade"))
            Var_Main::Local_BookFile_Address = QStringLiteral("Cache/57/Grade6/Book.xml");
        Var_Net::Reset();
        // The new session fetches its own plan meanwhile; it is still running.
        int second = 0;
        // Both callbacks raise the same counter, so it tells only that the fetch ended; the state
        // 2 and the two units checked at the end show that it succeeded.
        Net_PracticeMathBook::FunStart([&] { ++second; }, [&] { ++second; });
        QTRY_COMPARE(server.heldCount(), 2);
        server.release(0);
        // A dropped reply still ends its own fetch, through the failure callback, so its caller is
        // not left waiting.
        QTRY_COMPARE(fail, 1);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Main::Recommend_Unit_Num, 0);   // nothing filled
        QCOMPARE(Var_Net::Net_Recommend_Success, 1); // the new session's fetch still runs
        server.release(1);
        QTRY_COMPARE(second, 1);
        QCOMPARE(Var_Net::Net_Recommend_Success, 2);
        QCOMPARE(Var_Main::Recommend_Unit_Num, 2);
        // The second request carries the session current when it was sent: s2 after the other
        // sign-in, s1 in the other two rows.
        QVERIFY(server.commands(kCmd).at(1).text.contains(Var_Basic::User_Session));
    }
};

QTEST_MAIN(TestPracticePlan)
#include "tst_practiceplan.moc"
