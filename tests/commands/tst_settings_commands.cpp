// The settings' commands against the in-process stand-in: request texts, the feedback
// fetch and its states, the read report, a question, the password change and the data
// sync with its uploads.
#include "CommandSuite.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Xml.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_AnalysisExam.h"
#include "Net/Net_GetFeedback.h"
#include "Net/Net_UpExam.h"
#include "Net/Set/Net_S_LookFeedback.h"
#include "Net/Set/Net_S_Password.h"
#include "Net/Set/Net_S_SynchroData.h"
#include "Net/Set/Net_S_UpFeedback.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
const QString kGet = QStringLiteral("user.FB_Get");
const QString kSyn = QStringLiteral("user.UINFO_UpdSyn");
const QString kTopic = QStringLiteral("user.CT_UplTopic4Undeal");
const QString kFiling = QStringLiteral("user.CT_EOneUndealTopic");
const QString kPictureScript = QStringLiteral("ct_uploadimgpyp.php");

// One answered and unread entry, one unanswered, one with an empty question.
const QString kList = QStringLiteral(
    "<dt>2026-12-26</dt>"
    "<item><id>31</id><ask>作业怎么上传？</ask><askdt>2026-12-20</askdt><answer>拍照后点上传。</"
    "answer><replydt>2026-12-21</replydt><read>0</read></item>"
    "<item><id>32</id><ask>谢谢</ask><askdt>2026-12-22</askdt><answer></answer><replydt></replydt><read>1</read></item>"
    "<item><id>33</id><ask></ask><askdt></askdt><answer>欢迎使用错题本。</answer><replydt>2026-12-23</replydt><read>1</"
    "read></item>");

QString rootText(const QString &root, const QList<QPair<QString, QString>> &elements)
{
    QString t = QLatin1Char('<') + root + QLatin1Char('>');
    for (const auto &e : elements)
        t += QLatin1Char('<') + e.first + QLatin1Char('>') + e.second + QStringLiteral("</") + e.first +
             QLatin1Char('>');
    return t + QStringLiteral("</") + root + QLatin1Char('>');
}
} // namespace

class TestSettingsCommands : public QObject, public CommandSuite {
    Q_OBJECT
    // A problem saved by the capture flow, queued for upload and in the unanalysed list.
    void queueProblem(const QString &code, bool inList = true)
    {
        Data_Exam e;
        e.VCode = code;
        e.PictureAddress = QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg");
        e.PictureWidth = 640;
        TestEnv::writeFile(e.PictureAddress, QByteArray("jpeg ") + code.toLatin1());
        Var_Main::UnUp_Exam_Data.append(e);
        Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
        if (inList) {
            Var_Main::AnalysisList_Exam_Data.prepend(e);
            Var_Main::AnalysisList_Exam_Num = static_cast<int>(Var_Main::AnalysisList_Exam_Data.size());
        }
        Local_UnUpData::FunSave();
        Local_AnalysisListData::FunSave();
    }
    // A filing waiting in the analysis upload queue, without answer files.
    void queueFiling(const QString &code, int id)
    {
        Data_Exam e;
        e.Id = id;
        e.VCode = code;
        e.Subject = 1;
        e.Version = 12;
        e.UnitId = 101;
        e.WrongReason = QStringLiteral("2-21");
        Var_Main::AnalysisUnUp_Exam_Data.append(e);
        Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(Var_Main::AnalysisUnUp_Exam_Data.size());
        Local_UnUpAnalysisData::FunSave();
    }
    // The picture upload answers with a path named after the uploaded bytes; the problem's
    // command answers with an id, or refuses the codes in `refused`.
    void scriptUploads(const QStringList &refused = {})
    {
        server.upload(kPictureScript, [](const StandInRequest &r) {
            const QString code = QString::fromLatin1(r.body.mid(5));
            return standInReply(QStringLiteral("upload"), QStringLiteral("<imgid>1</imgid><imgpath>upload/") + code +
                                                              QStringLiteral(".jpg</imgpath>"));
        });
        server.reply(kTopic, [refused](const StandInRequest &r) {
            for (const QString &code : refused)
                if (r.text.contains(code))
                    return standInReply(kTopic, QString(), 0);
            return standInReply(kTopic, QStringLiteral("<id>700</id><createdt>2026-12-26</createdt>"));
        });
    }
    QStringList queued() const
    {
        QStringList out;
        for (const Data_Exam &e : Var_Main::UnUp_Exam_Data.mid(0, Var_Main::UnUp_Exam_Num))
            out << e.VCode;
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(startServer()); }
    void init()
    {
        freshTest(QStringLiteral("s<1>"));
        Net_UpExam::set_Uploading.clear();
        Net_AnalysisExam::set_Uploading.clear();
        Platform::HttpClient::setTimeoutMs(5000);
        Net_S_SynchroData::int_Upload_TimeLimit_Ms = 5000;
        Var_Main::Feedback_Num = 0;
        Var_Main::Feedback_UnReadNum = 0;
    }
    void cleanup() { Platform::HttpClient::abortAll(); } // stalled on purpose

    // --- request texts ---------------------------------------------------------------------

    void requestTexts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        const QString uid = QStringLiteral("s&lt;1&gt;");
        QTest::newRow("password") << QStringLiteral("user.UINFO_UpdPsw")
                                  << rootText(
                                         QStringLiteral("user.UINFO_UpdPsw"),
                                         {{"uid", uid}, {"password_old", "o&amp;1"}, {"password_new", " n&lt;2 "}});
        QTest::newRow("read report") << QStringLiteral("user.FB_UpdRead")
                                     << rootText(QStringLiteral("user.FB_UpdRead"), {{"uid", uid}});
        QTest::newRow("question as typed")
            << QStringLiteral("user.FB_Ask")
            << rootText(QStringLiteral("user.FB_Ask"), {{"uid", uid}, {"ask", "  为什么&lt;b&gt; "}});
        QTest::newRow("list") << kGet << rootText(kGet, {{"uid", uid}});
        QTest::newRow("sync done") << kSyn << rootText(kSyn, {{"uid", uid}, {"syn", "1"}});
    }
    void requestTexts()
    {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        server.reply(command, standInReply(command));
        if (command == QLatin1String("user.UINFO_UpdPsw"))
            Net_S_Password::FunStart(QStringLiteral("o&1"), QStringLiteral(" n<2 "), onOk(), onFail());
        else if (command == QLatin1String("user.FB_UpdRead"))
            Net_S_LookFeedback::FunStart(onOk(), onFail());
        else if (command == QLatin1String("user.FB_Ask"))
            Net_S_UpFeedback::FunStart(QStringLiteral("  为什么<b> "), onOk(), onFail());
        else if (command == kGet)
            Net_GetFeedback::FunStart();
        else
            Net_S_SynchroData::FunStart(onOk(), onFail());
        QTRY_COMPARE(server.commands(command).size(), 1);
        QCOMPARE(server.commands(command).first().text, expected);
        QCOMPARE(server.commandNames(), QStringList{command});
    }

    // The three plain commands: success and every kind of failure reach one callback; the
    // question's reply gives its id.
    void plainCommandOutcomes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("success");
        QTest::addColumn<int>("expectOk");
        for (const char *c : {"user.UINFO_UpdPsw", "user.FB_UpdRead", "user.FB_Ask"}) {
            QTest::addRow("%s ok", c) << QString::fromLatin1(c) << 1 << 1;
            QTest::addRow("%s refused", c) << QString::fromLatin1(c) << 0 << 0;
        }
    }
    void plainCommandOutcomes()
    {
        QFETCH(QString, command);
        QFETCH(int, success);
        QFETCH(int, expectOk);
        server.reply(command, standInReply(command, QStringLiteral("<id>91</id><msg>不行</msg>"), success));
        std::shared_ptr<Net_S_UpFeedback> ask;
        if (command == QLatin1String("user.UINFO_UpdPsw"))
            Net_S_Password::FunStart(QStringLiteral("a"), QStringLiteral("b"), onOk(), onFail());
        else if (command == QLatin1String("user.FB_UpdRead"))
            Net_S_LookFeedback::FunStart(onOk(), onFail());
        else
            ask = Net_S_UpFeedback::FunStart(QStringLiteral("q"), onOk(), onFail());
        oneOutcome();
        QCOMPARE(ok, expectOk);
        if (ask && ok)
            QCOMPARE(Basic_Xml::FunText(ask->xml_Return, QStringLiteral("id")), QStringLiteral("91"));
    }

    // --- the feedback fetch ---------------------------------------------------------------

    // Sent in state 0 and after a failure (3), never while running or done.
    void feedbackFetchStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("sends");
        QTest::newRow("not fetched") << 0 << true;
        QTest::newRow("running") << 1 << false;
        QTest::newRow("in") << 2 << false;
        QTest::newRow("failed") << 3 << true;
    }
    void feedbackFetchStates()
    {
        QFETCH(int, state);
        QFETCH(bool, sends);
        server.reply(kGet, standInReply(kGet, kList));
        Var_Net::Net_Feedback_Success = state;
        const auto fetch = Net_GetFeedback::FunStart();
        QCOMPARE(fetch != nullptr, sends);
        if (!sends) {
            QVERIFY(TestEnv::settle());
            QCOMPARE(server.commands(kGet).size(), 0);
            QCOMPARE(Var_Net::Net_Feedback_Success, state);
            return;
        }
        QCOMPARE(Var_Net::Net_Feedback_Success, 1);
        QTRY_COMPARE(Var_Net::Net_Feedback_Success, 2);
        QCOMPARE(Var_Main::Feedback_Num, 3);
        QCOMPARE(Var_Main::Feedback_UnReadNum, 1);
        QCOMPARE(Var_Main::Feedback_NowDate, QStringLiteral("2026-12-26"));
        QCOMPARE(Var_Main::Feedback_Id, (QList<QString>{"31", "32", "33"}));
        QCOMPARE(Var_Main::Feedback_Ask.value(2), QString());
        QCOMPARE(Var_Main::Feedback_Answer.value(1), QString());
        QCOMPARE(Var_Main::Feedback_AnswerDate.value(0), QStringLiteral("2026-12-21"));
        QCOMPARE(Var_Main::Feedback_HasRead, (QList<int>{0, 1, 1}));
    }

    // Every way a fetch can fail ends it in state 3: refused, unreadable, no connection, a
    // reply that asks for neither outcome, and no reply within the time limit.
    void feedbackFetchFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("refused") << QStringLiteral("refused");
        QTest::newRow("unreadable") << QStringLiteral("unreadable");
        QTest::newRow("dropped") << QStringLiteral("dropped");
        QTest::newRow("success -1") << QStringLiteral("-1");
        QTest::newRow("no answer") << QStringLiteral("stall");
    }
    void feedbackFetchFailures()
    {
        QFETCH(QString, how);
        Platform::HttpClient::setTimeoutMs(300);
        if (how == QLatin1String("refused"))
            server.reply(kGet, standInReply(kGet, QString(), 0));
        else if (how == QLatin1String("unreadable"))
            server.replyRaw(kGet, "not a reply");
        else if (how == QLatin1String("dropped"))
            server.drop(kGet);
        else if (how == QLatin1String("-1"))
            server.reply(kGet, standInReply(kGet, kList, -1));
        else
            server.stall(kGet);
        Var_Net::Net_Feedback_Success = 0;
        Net_GetFeedback::FunStart();
        QTRY_COMPARE(Var_Net::Net_Feedback_Success, 3);
        QCOMPARE(Var_Main::Feedback_Num, 0);
    }

    // A reply after the time limit, or after the fetch states were reset (a new sign-in or
    // grade), changes nothing; the fetch made after the reset keeps its own outcome.
    void lateFeedbackReplyDropped_data()
    {
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("after the time limit") << true;
        QTest::newRow("after a reset") << false;
    }
    void lateFeedbackReplyDropped()
    {
        QFETCH(bool, timedOut);
        Platform::HttpClient::setTimeoutMs(timedOut ? 200 : 5000);
        server.reply(kGet, standInReply(kGet, kList));
        server.hold(kGet);
        Var_Net::Net_Feedback_Success = 0;
        Net_GetFeedback::FunStart();
        QTRY_COMPARE(server.heldCount(), 1);
        if (timedOut) {
            QTRY_COMPARE(Var_Net::Net_Feedback_Success, 3);
        } else {
            Var_Net::Reset();
            QCOMPARE(Var_Net::Net_Feedback_Success, 0);
        }
        const int before = Var_Net::Net_Feedback_Success;
        server.release(0);
        QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
        QVERIFY(TestEnv::settle());
        QCOMPARE(Var_Net::Net_Feedback_Success, before);
        QCOMPARE(Var_Main::Feedback_Num, 0);
    }

    // --- the data sync ----------------------------------------------------------------------

    // Both queues empty: only the report, whose outcome is the sync's.
    void syncWithEmptyQueues_data()
    {
        QTest::addColumn<int>("success");
        QTest::addColumn<int>("expectOk");
        QTest::newRow("done") << 1 << 1;
        QTest::newRow("refused") << 0 << 0;
        QTest::newRow("neither") << -1 << 0;
    }
    void syncWithEmptyQueues()
    {
        QFETCH(int, success);
        QFETCH(int, expectOk);
        server.reply(kSyn, standInReply(kSyn, QString(), success));
        const auto sync = Net_S_SynchroData::FunStart(onOk(), onFail());
        QCOMPARE(ok + fail, 0); // never during the start
        oneOutcome();
        QCOMPARE(ok, expectOk);
        QCOMPARE(server.commandNames(), QStringList{kSyn});
        QCOMPARE(sync->int_AllUnUpNum, 0);
    }

    // Two queued problems and the queued filing of a problem that has its server id go up at
    // once; the filing of the second problem, which has no id yet, goes up behind that
    // problem's upload and counts too. The report follows the fourth answer and both queues
    // end empty.
    void syncThreeUploads()
    {
        queueProblem(QStringLiteral("20261226080000001"));
        queueProblem(QStringLiteral("20261226080000002"));
        queueFiling(QStringLiteral("20261220093012345"), 501);
        queueFiling(QStringLiteral("20261226080000002"), 0); // waits for its problem
        scriptUploads();
        server.reply(kFiling, standInReply(kFiling, QStringLiteral("<flag>0</flag>")));
        server.reply(kSyn, standInReply(kSyn));
        server.hold(kTopic);
        server.hold(kFiling);
        const auto sync = Net_S_SynchroData::FunStart(onOk(), onFail());
        QCOMPARE(sync->int_AllUnUpNum, 4);
        QTRY_COMPARE(server.heldCount(), 3); // three in flight together
        QCOMPARE(server.commands(kFiling).size(), 1);
        QVERIFY(server.commands(kFiling).first().text.contains(QLatin1String("<id>501</id>")));
        for (int i : {2, 0, 1}) // answers in any order
            server.release(i);
        QTRY_COMPARE(server.heldCount(), 4); // the second problem's filing, behind it
        QTRY_COMPARE(sync->int_UpSuccessNum, 3);
        QVERIFY(TestEnv::settle());
        QCOMPARE(ok + fail, 0);
        QCOMPARE(server.commands(kSyn).size(), 0);
        server.release(3);
        oneOutcome();
        QCOMPARE(ok, 1);
        QCOMPARE(sync->int_UpSuccessNum, 4);
        QCOMPARE(server.commands(kSyn).size(), 1);
        QVERIFY(queued().isEmpty());
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        QVERIFY(!TestEnv::readFile(QStringLiteral("Cache/57/Grade5/UnUpData.xml")).contains("20261226080000002"));
        QVERIFY(
            !TestEnv::readFile(QStringLiteral("Cache/57/Grade5/UnUpAnalysisData.xml")).contains("20261220093012345"));
    }

    // A filing that waits for its problem's upload goes up behind it; the sync counts it and
    // reports only once the server has accepted it too. A refused filing fails the sync, and
    // so does a refused problem, whose filing cannot go (the sync ends without waiting for
    // its time limit).
    void syncWaitsForAFilingBehindItsProblem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("accepted") << QStringLiteral("accepted");
        QTest::newRow("filing refused") << QStringLiteral("filing refused");
        QTest::newRow("problem refused") << QStringLiteral("problem refused");
    }
    void syncWaitsForAFilingBehindItsProblem()
    {
        QFETCH(QString, how);
        const QString code = QStringLiteral("20261226080000002");
        const bool accepted = how == QLatin1String("accepted");
        Net_S_SynchroData::int_Upload_TimeLimit_Ms = 60000;
        queueProblem(code);
        queueFiling(code, 0);
        scriptUploads(how == QLatin1String("problem refused") ? QStringList{code} : QStringList{});
        server.reply(kFiling, standInReply(kFiling, QStringLiteral("<flag>0</flag>"), accepted ? 1 : 0));
        server.reply(kSyn, standInReply(kSyn));
        server.hold(kFiling);
        const auto sync = Net_S_SynchroData::FunStart(onOk(), onFail());
        QCOMPARE(sync->int_AllUnUpNum, 2);
        if (how != QLatin1String("problem refused")) {
            QTRY_COMPARE(server.heldCount(), 1); // the problem is up; its filing goes after it
            QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
            QVERIFY(TestEnv::settle());
            QCOMPARE(ok + fail, 0);
            QCOMPARE(server.commands(kSyn).size(), 0);
            server.release(0);
        }
        oneOutcome();
        QCOMPARE(ok, accepted ? 1 : 0);
        QCOMPARE(server.commands(kSyn).size(), accepted ? 1 : 0);
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, accepted ? 0 : 1);
        QCOMPARE(server.commands(kFiling).size(), how == QLatin1String("problem refused") ? 0 : 1);
    }

    // One failure among three: the sync waits for the other two, skips the report and
    // fails; the two that went up have left the queue.
    void syncOneFailureAmongThree()
    {
        for (const char *c : {"20261226080000001", "20261226080000002", "20261226080000003"})
            queueProblem(QString::fromLatin1(c));
        scriptUploads({QStringLiteral("20261226080000001")});
        server.reply(kSyn, standInReply(kSyn));
        server.hold(kTopic);
        const auto sync = Net_S_SynchroData::FunStart(onOk(), onFail());
        QTRY_COMPARE(server.heldCount(), 3);
        for (int i = 0; i < 3; ++i)
            if (server.commands(kTopic).at(i).text.contains(QLatin1String("20261226080000001")))
                server.release(i);
        QTRY_COMPARE(sync->int_UpFailureNum, 1);
        QCOMPARE(ok + fail, 0);
        for (int i = 0; i < 3; ++i)
            if (!server.commands(kTopic).at(i).text.contains(QLatin1String("20261226080000001")))
                server.release(i);
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(sync->int_UpSuccessNum, 2);
        QCOMPARE(server.commands(kSyn).size(), 0);
        QCOMPARE(queued(), QStringList{"20261226080000001"});
    }

    // An upload that never answers counts as failed once the time limit has passed; its late
    // answer is not counted again.
    void syncUploadWithoutAnswer()
    {
        Net_S_SynchroData::int_Upload_TimeLimit_Ms = 300;
        queueProblem(QStringLiteral("20261226080000001"));
        queueProblem(QStringLiteral("20261226080000002"));
        scriptUploads();
        server.reply(kSyn, standInReply(kSyn));
        server.hold(kTopic);
        const auto sync = Net_S_SynchroData::FunStart(onOk(), onFail());
        QTRY_COMPARE(server.heldCount(), 2);
        server.release(0);
        QTRY_COMPARE(sync->int_UpSuccessNum, 1);
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(sync->int_UpFailureNum, 1);
        server.release(1);
        QTRY_COMPARE(Var_Main::UnUp_Exam_Num, 0); // the late upload still did its own work
        QVERIFY(TestEnv::settle());
        QCOMPARE(sync->int_UpSuccessNum + sync->int_UpFailureNum, 2);
        QCOMPARE(ok + fail, 1);
        QCOMPARE(server.commands(kSyn).size(), 0);
    }

    // A problem that neither list holds (deleted meanwhile) leaves the queue, saved, before
    // anything is sent, and is not uploaded.
    void syncDropsDeletedProblems()
    {
        queueProblem(QStringLiteral("20261226080000001"));
        queueProblem(QStringLiteral("20261226080000009"), false);
        scriptUploads();
        server.reply(kSyn, standInReply(kSyn));
        const auto sync = Net_S_SynchroData::FunStart(onOk(), onFail());
        QCOMPARE(sync->int_AllUnUpNum, 1);
        QVERIFY(!TestEnv::readFile(QStringLiteral("Cache/57/Grade5/UnUpData.xml")).contains("20261226080000009"));
        oneOutcome();
        QCOMPARE(ok, 1);
        QCOMPARE(server.commands(kTopic).size(), 1);
        QVERIFY(server.commands(kTopic).first().text.contains(QLatin1String("20261226080000001")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsCommands)
#include "tst_settings_commands.moc"
