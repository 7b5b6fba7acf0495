// The practice-result report against the in-process stand-in: the counts on the device, the
// attempt pictures, the command in its element order, daytimes, the callbacks; and a report
// of a problem without server id, held until its problem upload gives it one.
#include "StandIn.h"
#include "TestEnv.h"

#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpExam.h"
#include "Net/Net_UpExamSituation.h"
#include "Platform/Picture.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
const QString kCmd = QStringLiteral("user.CT_U4Process");
const QString kPictureScript = QStringLiteral("ct_uploadimg4explain.php");

// Every record starts with the same counts, so one counted report is plain to see: DoNum goes from
// 3 to 4, WrongNum from 1 to 2 if the problem was not mastered, and DayRightNum leaves 0 only
// through a reply.
Data_Exam record(int id, const QString &code)
{
    Data_Exam e;
    e.Id = id;
    e.VCode = code;
    e.DoNum = 3;
    e.WrongNum = 1;
    e.DayRightNum = 0;
    return e;
}

// The size of 40 by 30 matters: attemptPictures() decodes an uploaded body and compares its size
// with it.
QImage picture(const QColor &c)
{
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(c);
    return i;
}
} // namespace

class TestSituation : public QObject {
    Q_OBJECT
    StandIn server;
    // over and fail count the two callbacks and are compared as a sum, so a report that calls both
    // is caught. seq numbers the picture uploads, which makes the order of the paths in a command
    // checkable.
    int over = 0, fail = 0, seq = 0;

    // The returned pointer is needed only where a test reads xml_Return afterwards. Other tests
    // drop it at once and still expect their callback, so a running report must not depend on its
    // caller keeping it.
    std::shared_ptr<Net_UpExamSituation> report(const Net_UpExamSituation::Situation &s)
    {
        return Net_UpExamSituation::FunStart(
            s, [this] { ++over; }, [this] { ++fail; });
    }
    // Waits for the first callback, lets everything pending run out, then compares again, so a
    // late second callback fails here too. A failed check returns from this helper only, and the
    // sum does not tell which callback came; callers therefore check over or fail themselves.
    void oneOutcome()
    {
        QTRY_COMPARE(over + fail, 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(over + fail, 1);
    }
    QList<StandInRequest> pictures() const
    {
        QList<StandInRequest> out;
        for (const auto &r : server.requests)
            if (r.path.endsWith(QLatin1Char('/') + kPictureScript))
                out.append(r);
        return out;
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        TestEnv::useServer(server);
    }
    // Runs before each test and each data row. The lists, held reports and upload marks are static
    // and would otherwise carry over from the test before.
    void init()
    {
        TestEnv::freshStorage();
        server.clearScripts();
        server.requests.clear();
        over = fail = 0;
        Net_UpExamSituation::FunDropHeld();
        Net_UpExam::set_Uploading.clear();
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("s1");
        // Parallel lists: index 1 is problem 501 with pass 1 in both. The separate Num fields have
        // to follow the list sizes by hand, here and wherever a test adds a record.
        Var_Main::TodayWrong_Exam_Id = {QStringLiteral("7"), QStringLiteral("501")};
        Var_Main::TodayWrong_Exam_Pass = {0, 1};
        Var_Main::TodayWrong_Exam_Num = 2;
        // Two records share id 501 and differ in code, so a test can tell a match by id from a
        // match by code. The record with id 0 in front catches a search that takes a missing id
        // for a real one.
        Var_Main::All_Exam_Data = {record(0, "900"), record(501, "100"), record(501, "101")};
        Var_Main::All_Exam_Num = 3;
        Var_Main::AnalysisList_Exam_Data = {record(0, "300"), record(502, "200")};
        Var_Main::AnalysisList_Exam_Num = 2;
        // Saved as well as set, so that storage and memory agree before a report changes either.
        Local_AllListData::FunSave();
        Local_AnalysisListData::FunSave();
        seq = 0;
        // Each upload is answered with the next path, t1.jpg, t2.jpg and so on; seq has to be back
        // at 0 before the first one.
        server.upload(kPictureScript, [this](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<imgpath>upload/try/t%1.jpg</imgpath>").arg(++seq));
        });
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<daytimes>2</daytimes><rst3>3</rst3>")));
    }

    void countsAndReport_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("due"); // today's due entry of 501 afterwards
        QTest::addColumn<int>("doNum");
        QTest::addColumn<int>("wrongNum");
        // The due entry takes over pass as it is. Not mastered: due 0, DoNum 3 to 4, WrongNum 1 to
        // 2. Mastered: due 1, DoNum 4, WrongNum stays 1.
        QTest::newRow("not mastered") << 0 << 0 << "101" << 0 << 4 << 2;
        QTest::newRow("mastered") << 1 << 0 << "101" << 1 << 4 << 1;
        QTest::newRow("no code: the first record of the id") << 1 << 0 << "" << 1 << 4 << 1;
    }
    void countsAndReport()
    {
        QFETCH(int, pass);
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(int, due);
        QFETCH(int, doNum);
        QFETCH(int, wrongNum);
        // Starts the due entry at the opposite of the expected value, so the check cannot pass on
        // an entry nobody wrote: with pass 1 it begins at 0 and must become 1.
        Var_Main::TodayWrong_Exam_Pass = {0, 1 - pass};
        Net_UpExamSituation::Situation s;
        s.examid = 501;
        s.pass = pass;
        s.type = type;
        s.answerdraw = QStringLiteral("0|5|1|1,1|0");
        s.answerformula = QStringLiteral("0,s:1,-1,");
        s.vcode = code;
        auto r = report(s);
        // Counted at construction, before anything is sent.
        const int at = code.isEmpty() ? 1 : 2;
        // Index 1 of the due lists is problem 501. In the record list, at is 2 for code "101" and
        // 1 for the empty code, which falls to the first record with the id.
        QCOMPARE(Var_Main::TodayWrong_Exam_Pass.at(1), due);
        QCOMPARE(Var_Main::All_Exam_Data.at(at).DoNum, doNum);
        QCOMPARE(Var_Main::All_Exam_Data.at(at).WrongNum, wrongNum);
        // 3 - at is the other record with id 501 (1 for 2, 2 for 1); it must keep its count
        // although the id matches.
        QCOMPARE(Var_Main::All_Exam_Data.at(3 - at).DoNum, 3);
        // Neither callback may run inside FunStart: the caller has not received the pointer by
        // then.
        QCOMPARE(over + fail, 0);
        oneOutcome();
        QCOMPARE(over, 1);
        QVERIFY(pictures().isEmpty());
        // Compared as a whole string because the order of the elements is part of what is tested.
        // uid carries the session, not User_Id, and imgpath is sent empty when there is no
        // picture.
        QCOMPARE(
            server.commands(kCmd).at(0).text,
            QStringLiteral("<user.CT_U4Process><uid>s1</uid><item><topicid>501</topicid><sys>0</sys><pass>%1</pass>"
                           "<imgpath></imgpath><handwrite>0|5|1|1,1|0</handwrite><formula>0,s:1,-1,</formula>"
                           "<usedtime>0</usedtime></item></user.CT_U4Process>")
                .arg(pass));
        // The 2 is the daytimes of the reply scripted in init(); the count comes from the server
        // and is not worked out on the device.
        QCOMPARE(Var_Main::All_Exam_Data.at(at).DayRightNum, 2);
        QCOMPARE(r->xml_Return.firstChildElement(QStringLiteral("rst3")).text(), QStringLiteral("3"));
        // Reads the list back from storage, so both the count made at the start and the one from
        // the reply must have been saved, not only changed in memory.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(at).DayRightNum, 2);
        QCOMPARE(Var_Main::All_Exam_Data.at(at).DoNum, doNum);
    }

    // A type other than 0 sends the count to the AnalysisList records; the records of the other
    // list must all stay at 3.
    void theUnanalysedListWhenTypeIsNotZero()
    {
        Net_UpExamSituation::Situation s;
        s.examid = 502;
        s.type = 1;
        s.vcode = QStringLiteral("200");
        report(s);
        oneOutcome();
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(1).DoNum, 4);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(1).DayRightNum, 2);
        QCOMPARE(Var_Main::All_Exam_Data.at(1).DoNum, 3);
        QCOMPARE(Var_Main::All_Exam_Data.at(2).DoNum, 3);
    }

    void aPlanExampleCountsNothingOnTheDevice()
    {
        // The example's id and code happen to be those of one of the pupil's records and of
        // a due entry: neither is touched, before or after the reply.
        Net_UpExamSituation::Situation s;
        s.examid = 501;
        s.sys = 1;
        s.vcode = QStringLiteral("101");
        auto r = report(s);
        QCOMPARE(Var_Main::TodayWrong_Exam_Pass, (QList<int>{0, 1}));
        QCOMPARE(Var_Main::All_Exam_Data.at(2).DoNum, 3);
        oneOutcome();
        QCOMPARE(over, 1);
        QVERIFY(server.commands(kCmd).at(0).text.contains(
            QStringLiteral("<topicid>501</topicid><sys>1</sys><pass>0</pass>")));
        QCOMPARE(r->xml_Return.firstChildElement(QStringLiteral("rst3")).text(), QStringLiteral("3"));
        // All records are checked, not only the one whose id and code match, since the reply's
        // daytimes could also land on a wrong one.
        for (const Data_Exam &e : Var_Main::All_Exam_Data) {
            QCOMPARE(e.DoNum, 3);
            QCOMPARE(e.WrongNum, 1);
            QCOMPARE(e.DayRightNum, 0);
        }
        QCOMPARE(Var_Main::TodayWrong_Exam_Pass, (QList<int>{0, 1}));

        // An example without an id is not held for a problem upload that never comes.
        s.examid = 0;
        // The counters go back to 0 because oneOutcome() expects a sum of exactly 1 for each
        // report.
        over = fail = 0;
        report(s);
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(Net_UpExamSituation::FunHeldCount(), 0);
    }

    void attemptPictures()
    {
        Net_UpExamSituation::Situation s;
        s.examid = 501;
        s.vcode = QStringLiteral("101");
        // Three pictures are given but the count says 2, so the green one must not be uploaded.
        s.answerpicturenum = 2;
        s.answerpicture = {picture(Qt::red), picture(Qt::blue), picture(Qt::green)};
        report(s);
        oneOutcome();
        QCOMPARE(over, 1);
        const auto p = pictures();
        QCOMPARE(p.size(), 2); // the count decides, not the list
        QCOMPARE(Platform::Picture::decode(p.at(0).body).size(), QSize(40, 30));
        QCOMPARE(p.at(0).decodedQuery.value(QStringLiteral("imgexistflag")), QStringLiteral("1"));
        // The paths stand in upload order, joined by commas without a space.
        QVERIFY(server.commands(kCmd).at(0).text.contains("<imgpath>upload/try/t1.jpg,upload/try/t2.jpg</imgpath>"));
    }

    // A picture added and removed again leaves an empty entry: it keeps its place in the
    // list, is not uploaded, and the verdict is reported all the same.
    void removedPictures_data()
    {
        QTest::addColumn<QList<QImage>>("attempt");
        QTest::addColumn<int>("uploads");
        QTest::addColumn<QString>("imgpath");
        QTest::newRow("the only one removed") << QList<QImage>{QImage()} << 0 << "";
        // The t numbers count real uploads only: three entries with a gap in the middle make two
        // uploads, and the gap shows as the two commas between t1.jpg and t2.jpg.
        QTest::newRow("the middle one removed") << QList<QImage>{picture(Qt::red), QImage(), picture(Qt::blue)} << 2
                                                << "upload/try/t1.jpg,,upload/try/t2.jpg";
        QTest::newRow("the first one removed")
            << QList<QImage>{QImage(), picture(Qt::red)} << 1 << ",upload/try/t1.jpg";
    }
    void removedPictures()
    {
        QFETCH(QList<QImage>, attempt);
        QFETCH(int, uploads);
        QFETCH(QString, imgpath);
        Net_UpExamSituation::Situation s;
        s.examid = 501;
        s.pass = 1;
        s.vcode = QStringLiteral("101");
        // The count includes the empty entries; it is the length of the list, not the number of
        // uploads.
        s.answerpicturenum = static_cast<int>(attempt.size());
        s.answerpicture = attempt;
        report(s);
        oneOutcome();
        QCOMPARE(over, 1);
        QCOMPARE(pictures().size(), uploads);
        QCOMPARE(server.commands(kCmd).size(), 1);
        const QString sent = server.commands(kCmd).at(0).text;
        // The match runs from topicid through the closing imgpath, so the verdict and the exact
        // path list are checked together.
        QVERIFY2(sent.contains(QStringLiteral("<topicid>501</topicid><sys>0</sys><pass>1</pass><imgpath>") + imgpath +
                               QStringLiteral("</imgpath>")),
                 qPrintable(sent));
        QCOMPARE(Var_Main::All_Exam_Data.at(2).DayRightNum, 2);
    }

    void failuresKeepTheCounts_data()
    {
        QTest::addColumn<QString>("how");
        // How many commands reach the server: a refused picture ends the report before its command
        // is sent, hence 0 in the last row.
        QTest::addColumn<int>("commands");
        QTest::newRow("command refused") << "refused" << 1;
        // This reply carries daytimes 2 although its success is -1, and DayRightNum must still be
        // 0 afterwards: only a successful reply may set it.
        QTest::newRow("command asks for neither") << "neither" << 1;
        QTest::newRow("picture refused") << "picture" << 0;
    }
    void failuresKeepTheCounts()
    {
        QFETCH(QString, how);
        QFETCH(int, commands);
        // The scripts set here take the place of those from init() and have to be in place before
        // report() starts.
        if (how == QLatin1String("refused"))
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<msg>no</msg>"), 0));
        if (how == QLatin1String("neither"))
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<daytimes>2</daytimes>"), -1));
        if (how == QLatin1String("picture"))
            server.upload(kPictureScript,
                          [](const StandInRequest &) { return standInReply(QStringLiteral("upload"), {}, 0); });
        Net_UpExamSituation::Situation s;
        s.examid = 501;
        s.vcode = QStringLiteral("101");
        s.answerpicturenum = 1;
        s.answerpicture = {picture(Qt::red)};
        report(s);
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(server.commands(kCmd).size(), commands);
        // The attempt was counted at construction, and a failure does not take it back: DoNum
        // stays 4.
        QCOMPARE(Var_Main::All_Exam_Data.at(2).DoNum, 4);
        QCOMPARE(Var_Main::All_Exam_Data.at(2).DayRightNum, 0);
    }

    void aProblemWithoutServerIdWaitsForIt()
    {
        // A problem just captured: queued for its upload, no id yet.
        Data_Exam e = record(0, QStringLiteral("20261226101530888"));
        // The problem's picture has to exist as a file, since the upload started further down
        // sends it.
        e.PictureAddress = QStringLiteral("CachePicture/20261226101530888.jpg");
        e.PictureWidth = 640;
        TestEnv::writeFile(e.PictureAddress, "jpeg");
        // The same record goes into the upload queue and to the front of the AnalysisList records.
        // The code is what links the two, as both have id 0.
        Var_Main::UnUp_Exam_Data = {e};
        Var_Main::UnUp_Exam_Num = 1;
        Var_Main::AnalysisList_Exam_Data.prepend(e);
        Var_Main::AnalysisList_Exam_Num = 3;
        Local_UnUpData::FunSave();
        Net_UpExamSituation::Situation s;
        // examid is left at its default, which stands for no server id.
        s.type = 1;
        s.vcode = e.VCode;
        report(s);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).DoNum, 4); // counted by code
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(1).DoNum, 3); // not the other record without id
        oneOutcome();
        QCOMPARE(fail, 1); // the caller is released at once
        QCOMPARE(Net_UpExamSituation::FunHeldCount(), 1);
        QVERIFY(TestEnv::settle());
        QVERIFY(server.commands(kCmd).isEmpty()); // never with topicid 0

        // Scripted only now, after the checks that nothing was sent. The picture upload yields an
        // imgid, the command after it the id 777, and that id releases the held report.
        server.upload(QStringLiteral("ct_uploadimgpyp.php"), [](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<imgid>8</imgid><imgpath>upload/p777.jpg</imgpath>"));
        });
        server.reply(QStringLiteral("user.CT_UplTopic4Undeal"),
                     standInReply(QStringLiteral("user.CT_UplTopic4Undeal"),
                                  QStringLiteral("<id>777</id><createdt>2026-12-26</createdt>")));
        Net_UpExam::FunStart(e.VCode, {}, {});
        QTRY_COMPARE(server.commands(kCmd).size(), 1);
        QVERIFY(server.commands(kCmd).at(0).text.contains(QStringLiteral("<topicid>777</topicid>")));
        QTRY_COMPARE(Var_Main::AnalysisList_Exam_Data.at(0).DayRightNum, 2);
        QCOMPARE(Net_UpExamSituation::FunHeldCount(), 0);
        QCOMPARE(over + fail, 1); // no second callback
    }

    // The record at index 0 has id 0, so a search by the missing id would count it by mistake.
    // With no code either, no later upload could be matched to the report, so it is not held.
    void noCodeAndNoIdCountsNothing()
    {
        Net_UpExamSituation::Situation s;
        s.type = 0;
        report(s);
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoNum, 3);
        QCOMPARE(Net_UpExamSituation::FunHeldCount(), 0);
        QVERIFY(TestEnv::settle());
        QVERIFY(server.commands(kCmd).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc file has to be included below
// it; without that the test does not link.
QTEST_MAIN(TestSituation)
#include "tst_situation.moc"
