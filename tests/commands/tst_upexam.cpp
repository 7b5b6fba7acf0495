// The upload of a new problem (picture, then user.CT_UplTopic4Undeal) against the stand-in,
// and the server-side delete it sends for a problem deleted meanwhile.
#include "CommandSuite.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Basic/Basic_Xml.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_UpExam.h"
#include "Local/Local_UpExamJournal.h"
#include "Platform/Storage.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// The command name is also the root element of the request and of its reply, as the full texts
// compared below show.
const QString kCmd = QStringLiteral("user.CT_UplTopic4Undeal");
const QString kDel = QStringLiteral("user.CT_DelTopic");
const QString kScript = QStringLiteral("ct_uploadimgpyp.php");
const QString kCode = QStringLiteral("20260105093012417");
// Built from kCode, so it has to stay below it: constants in one file are initialised in order of
// definition. It must also match the address newProblem makes from the same code.
const QString kLocal = QStringLiteral("CachePicture/") + kCode + QStringLiteral(".jpg");
const QString kServerPath = QStringLiteral("upload/2026/01/p501.jpg");
// The length is given because the text holds a zero byte; without it the array would end after 9
// bytes. 4 + 5 + 2 + 3 + 6 + 2 makes 22. The '+' and '=' would show a body that had been treated
// as form data on the way.
const QByteArray kBytes = QByteArray("\xFF\xD8\xFF\xE0 jpeg\x00\x01+/= body \xFF\xD9", 22);

QString pictureReply(const QString &inner) { return standInReply(QStringLiteral("upload"), inner); }
QString okPicture(const QString &path = kServerPath)
{
    // The path goes into the XML unescaped, so a test path must hold no markup characters.
    return pictureReply(QStringLiteral("<imgid>88</imgid><imgpath>") + path + QStringLiteral("</imgpath>"));
}

Data_Exam newProblem(const QString &code)
{
    // Id is not set here: it stays 0 until the server's answer supplies one, which is what the
    // failure cases check.
    Data_Exam e;
    e.VCode = code;
    e.PictureAddress = QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg");
    e.PictureWidth = 640;
    e.Subject = 2;
    // Holds '&', '<' and '>' so that the command text proves the escaping: the tail "&<30>" must
    // travel as "&amp;&lt;30&gt;".
    e.HiddenAnswer = QStringLiteral("1|10,20&<30>");
    return e;
}

void putFirst(QList<Data_Exam> &list, int &num, const Data_Exam &e)
{
    // List and count are separate globals and have to change together. Prepending puts the record
    // at index 0, where the checks look for it.
    list.prepend(e);
    num = static_cast<int>(list.size());
}
} // namespace

class TestUpExam : public QObject, public CommandSuite {
    Q_OBJECT
    QStringList analysisStarts;

    std::shared_ptr<Net_UpExam> start(const QString &code = kCode)
    {
        // The cases drop the returned pointer, so a running attempt has to stay alive without its
        // caller until one of the two callbacks has run.
        return Net_UpExam::FunStart(code, onOk(), onFail());
    }

    // A problem just saved by the capture flow: picture file, queue record, unanalysed record.
    void queueProblem(const QString &code = kCode, const QByteArray &bytes = kBytes)
    {
        const Data_Exam e = newProblem(code);
        TestEnv::writeFile(e.PictureAddress, bytes);
        // The queue grows at its end while the unanalysed list grows at its front, so after
        // several calls the two hold the same codes in opposite order.
        Var_Main::UnUp_Exam_Data.append(e);
        Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
        putFirst(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, e);
        // Both lists are written out because the cases reload them with FunGet or compare the file
        // bytes; records kept only in memory would be lost at the first reload.
        Local_UnUpData::FunSave();
        Local_AnalysisListData::FunSave();
    }

    QList<StandInRequest> uploads() const { return posts(kScript); }

private slots:
    void initTestCase() { QVERIFY(startServer()); }

    void init()
    {
        // The session text holds an '&', so each command that carries it also tests escaping: it
        // must appear as "s&amp;1".
        freshTest(QStringLiteral("s&1"));
        analysisStarts.clear();
        // Notes the code of each analysis upload that gets started. The lambda holds this suite's
        // pointer, which is why cleanup takes it out again.
        Net_AnalysisUpStart::fun_Watch = [this](const QString &code) { analysisStarts << code; };
        // Static, so a code left over from an earlier case would still be there when this one
        // starts an attempt for it.
        Net_UpExam::set_Uploading.clear();
        // With 10 ms between tries, the retries of the delete command fit well inside the time a
        // QTRY check waits.
        Net_DeleteExam::int_Retry_Ms = 10;
        // 501, the id the server will give, is already in the middle. Filing must therefore move
        // it, giving 501, 7, 3, and not add a second one; an unfiled upload must leave the order
        // alone.
        Var_Main::Recently_Exam_Id = {QStringLiteral("7"), QStringLiteral("501"), QStringLiteral("3")};
        Var_Main::Recently_Exam_Num = 3;
        Var_Main::TodayWrong_Exam_Id.clear();
        Var_Main::TodayWrong_Exam_Pass.clear();
        Var_Main::TodayWrong_Exam_Num = 0;
        server.upload(kScript, [](const StandInRequest &) { return okPicture(); });
        // The success answer for the command carries both id and date; cases that script their own
        // answer replace it.
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<id>501</id><createdt>2026-01-05 09:31</createdt>")));
        server.reply(kDel, standInReply(kDel));
    }

    void cleanup() { Net_AnalysisUpStart::fun_Watch = nullptr; }

    void uploadsAnUnfiledProblem()
    {
        queueProblem();
        start();
        // Neither callback may have run yet: the outcome comes later, from the event loop.
        QCOMPARE(ok + fail, 0);
        oneOutcome();
        QCOMPARE(ok, 1);

        // The raw upload: the stored bytes as the body, the query values in Base64.
        const auto up = uploads();
        QCOMPARE(up.size(), 1);
        QCOMPARE(up.at(0).path, server.scriptFolder() + QLatin1Char('/') + kScript);
        QCOMPARE(up.at(0).body, kBytes);
        QCOMPARE(up.at(0).decodedQuery.value(QStringLiteral("uid")), QStringLiteral("57"));
        QCOMPARE(up.at(0).decodedQuery.value(QStringLiteral("imgexistflag")), QStringLiteral("1"));
        // Base64 of the two characters "57" is "NTc=". The check above uses the decoded query;
        // this one proves that the encoding was on the wire.
        QCOMPARE(up.at(0).query.queryItemValue(QStringLiteral("uid"), QUrl::FullyDecoded), QStringLiteral("NTc="));
        // No content type of its own: the platform's default for a post.
        QCOMPARE(up.at(0).contentType, QByteArray("application/x-www-form-urlencoded"));

        const auto cmds = server.commands(kCmd);
        QCOMPARE(cmds.size(), 1);
        // The whole text is compared, so element order counts as well. The imgid 88 comes from the
        // picture's reply, which is why the upload has to finish first; width, course and verify
        // come from the queued record. The uid here is the session text, while the raw upload
        // sends the numeric id.
        QCOMPARE(
            cmds.at(0).text,
            QStringLiteral("<user.CT_UplTopic4Undeal><uid>s&amp;1</uid><item><imgid>88</imgid><width>640</width>"
                           "<imgdeal>1|10,20&amp;&lt;30&gt;</imgdeal><dcrbtxt></dcrbtxt><course>2</course><bb>0</bb>"
                           "<dyid>0</dyid><verify>20260105093012417</verify></item></user.CT_UplTopic4Undeal>"));

        // The picture moved: the same bytes under the server path, the old file gone.
        QCOMPARE(TestEnv::readFile(kServerPath), kBytes);
        QVERIFY(!TestEnv::fileExists(kLocal));

        // The queue is empty on disk too; the unanalysed record took id, date and path.
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        // Reloading replaces the list in memory, so a queue emptied only there would come back
        // with one record.
        Local_UnUpData::FunGet();
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 501);
        // Checked before the reload below, because the list file does not store the date.
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).CreateDate, QStringLiteral("2026-01-05 09:31"));
        Local_AnalysisListData::FunGet();
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 1);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 501);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress, kServerPath);

        // Unfiled: the recent ids stay, no analysis upload, no delete.
        QCOMPARE(Var_Main::Recently_Exam_Id, (QList<QString>{"7", "501", "3"}));
        QVERIFY(!TestEnv::fileExists(Var_Main::Local_BookFile_Address));
        QVERIFY(analysisStarts.isEmpty());
        QVERIFY(server.commands(kDel).isEmpty());
    }

    void filedBeforeTheUploadFinished()
    {
        // Filed on the device meanwhile: the record moved to the wrong book and the queue.
        queueProblem();
        // A separate record with the same code: the queue still holds the unfiled one. The upload
        // has to find the filed copies by code and use their state, not that of the queued record.
        Data_Exam filed = newProblem(kCode);
        filed.UnitId = 12;
        filed.WrongReason = QStringLiteral("3-4,5");
        Var_Main::AnalysisList_Exam_Data.clear();
        Var_Main::AnalysisList_Exam_Num = 0;
        putFirst(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, filed);
        // The same problem now sits in two lists, and both copies must receive the id, the path
        // and the date.
        putFirst(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, filed);
        start();
        oneOutcome();
        QCOMPARE(ok, 1);

        for (auto *list : {&Var_Main::All_Exam_Data, &Var_Main::AnalysisUnUp_Exam_Data}) {
            QCOMPARE(list->at(0).Id, 501);
            QCOMPARE(list->at(0).PictureAddress, kServerPath);
            QCOMPARE(list->at(0).CreateDate, QStringLiteral("2026-01-05 09:31"));
            // The reason was entered while the upload was pending; writing the queued record over
            // the filed one would wipe it.
            QCOMPARE(list->at(0).WrongReason, QStringLiteral("3-4,5"));
        }
        // The test never saved these two lists, so finding id 501 after the reload shows that the
        // upload wrote both files.
        Local_AllListData::FunGet();
        Local_UnUpAnalysisData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(0).Id, 501);
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Data.at(0).Id, 501);
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Data.at(0).PictureAddress, kServerPath);

        // The id goes first, once; Book.xml keeps it; the waiting filing is sent.
        QCOMPARE(Var_Main::Recently_Exam_Id, (QList<QString>{"501", "7", "3"}));
        QCOMPARE(Var_Main::Recently_Exam_Num, 3);
        QCOMPARE(Basic_Xml::FunText(
                     Basic_Xml::FunParse(QString::fromUtf8(TestEnv::readFile(Var_Main::Local_BookFile_Address)), true),
                     QStringLiteral("recentlyexamid")),
                 QStringLiteral("501,7,3"));
        QCOMPARE(analysisStarts, QStringList{kCode});
        QVERIFY(server.commands(kDel).isEmpty());
    }

    void failures_data()
    {
        // The kind is matched word by word in failures(). One that starts with "path " carries the
        // imgpath to answer with in the rest of the text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("uploadsSent");
        QTest::addColumn<int>("commandsSent");
        // The two numbers say how far the attempt gets: 0 and 0 fails before anything is sent, 1
        // and 0 stops at the picture, 1 and 1 fails at the command.
        QTest::newRow("code not queued") << "not queued" << 0 << 0;
        QTest::newRow("picture missing") << "no picture" << 0 << 0;
        QTest::newRow("upload: connection error") << "upload 404" << 1 << 0;
        QTest::newRow("upload: success 0") << "upload refused" << 1 << 0;
        QTest::newRow("upload: success -1") << "upload -1" << 1 << 0;
        QTest::newRow("upload: unreadable") << "upload garbage" << 1 << 0;
        // Nothing follows the blank, so the reply says success but names an empty path.
        QTest::newRow("upload: empty imgpath") << "path " << 1 << 0;
        QTest::newRow("upload: imgpath with ..") << "path upload/../../x.jpg" << 1 << 0;
        QTest::newRow("upload: absolute imgpath") << "path /tmp/x.jpg" << 1 << 0;
        // This row and the next name files the app itself keeps. Accepting such a path would
        // overwrite the user file or a list with picture bytes.
        QTest::newRow("upload: imgpath names the user file") << "path UserLister.xml" << 1 << 0;
        QTest::newRow("upload: imgpath names a list file") << "path Cache/57/Grade5/AllListData0.xml" << 1 << 0;
        QTest::newRow("upload: imgpath percent form") << "path %2e%2e/x.jpg" << 1 << 0;
        QTest::newRow("command refused") << "command refused" << 1 << 1;
        QTest::newRow("command unreadable") << "command garbage" << 1 << 1;
        QTest::newRow("command connection lost") << "command drop" << 1 << 1;
        QTest::newRow("command success -1") << "command -1" << 1 << 1;
        QTest::newRow("command success missing") << "command none" << 1 << 1;
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(int, uploadsSent);
        QFETCH(int, commandsSent);
        const QString uploadUrl = server.scriptFolder() + QLatin1Char('/') + kScript;
        if (kind != QLatin1String("not queued"))
            queueProblem();
        if (kind == QLatin1String("no picture"))
            QFile::remove(TestEnv::storage() + QLatin1Char('/') + kLocal);
        if (kind == QLatin1String("upload 404")) {
            // This drops the scripts from init, so the upload finds nothing to answer it. The
            // command's reply is put back, so a command sent by mistake would succeed and show up
            // in the checks.
            server.clearScripts();
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<id>501</id>")));
        }
        if (kind == QLatin1String("upload refused"))
            server.upload(kScript,
                          [](const StandInRequest &) { return standInReply(QStringLiteral("upload"), QString(), 0); });
        if (kind == QLatin1String("upload -1"))
            server.upload(kScript,
                          [](const StandInRequest &) { return standInReply(QStringLiteral("upload"), QString(), -1); });
        if (kind == QLatin1String("upload garbage")) {
            server.clearScripts();
            server.serve(uploadUrl, QByteArray("<html>502</html>"), "text/html");
        }
        if (kind.startsWith(QLatin1String("path "))) {
            // Five characters are cut off: "path /tmp/x.jpg" leaves "/tmp/x.jpg", and "path "
            // alone leaves an empty text.
            const QString path = kind.mid(5);
            server.upload(kScript, [path](const StandInRequest &) { return okPicture(path); });
        }
        if (kind == QLatin1String("command refused"))
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<msg>no</msg>"), 0));
        if (kind == QLatin1String("command garbage"))
            server.replyRaw(kCmd, "garbage");
        if (kind == QLatin1String("command drop"))
            server.drop(kCmd);
        if (kind == QLatin1String("command -1"))
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<id>501</id>"), -1));
        // An id is present but no success value. The id alone must not count as acceptance, or the
        // problem would leave the queue.
        if (kind == QLatin1String("command none"))
            server.reply(kCmd, QStringLiteral("<user.CT_UplTopic4Undeal><id>501</id></user.CT_UplTopic4Undeal>"));
        // Taken after the setup and before the start, so a difference later can only come from the
        // attempt itself.
        const QByteArray queueFile = TestEnv::readFile(Var_Main::Local_UnUpFile_Address);
        const QByteArray listFile = TestEnv::readFile(Var_Main::Local_AnalysisListFile_Address);
        const QByteArray userFile = TestEnv::readFile(QStringLiteral("UserLister.xml"));

        start();
        QCOMPARE(ok + fail, 0); // never from inside FunStart
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(uploads().size(), uploadsSent);
        // A dropped connection may make the network layer send the request once more.
        if (kind == QLatin1String("command drop"))
            QVERIFY(server.commands(kCmd).size() >= 1);
        else
            QCOMPARE(server.commands(kCmd).size(), commandsSent);

        // Nothing changed on the device: the queue, the lists, their files, the picture.
        QCOMPARE(Var_Main::UnUp_Exam_Num, kind == QLatin1String("not queued") ? 0 : 1);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_UnUpFile_Address), queueFile);
        QCOMPARE(TestEnv::readFile(Var_Main::Local_AnalysisListFile_Address), listFile);
        // The "not queued" row has an empty list, where at(0) would be out of range.
        if (Var_Main::AnalysisList_Exam_Num > 0) {
            QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 0);
            QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress, kLocal);
        }
        // Only these two rows have no local picture to compare; in the others a failed attempt
        // must leave its bytes as they were.
        if (kind != QLatin1String("not queued") && kind != QLatin1String("no picture"))
            QCOMPARE(TestEnv::readFile(kLocal), kBytes);
        QVERIFY(!TestEnv::fileExists(kServerPath));
        QVERIFY(server.commands(kDel).isEmpty());
        // An entry left behind after a failure would keep the problem from being tried again.
        QVERIFY(Net_UpExam::set_Uploading.isEmpty());
        QCOMPARE(TestEnv::readFile(QStringLiteral("UserLister.xml")), userFile);
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Cache/57/Grade5/AllListData0.xml")));
    }

    // The server has filed the problem, but its path is another file's, or one that cannot be
    // written: the picture stays where it is and the records keep naming it there.
    void aServerPathThatIsNotFreeKeepsThePictureLocal_data()
    {
        // In each row the server accepts the problem and only the move of the picture is
        // prevented.
        QTest::addColumn<QString>("taken");
        QTest::newRow("a file is there") << "file";
        QTest::newRow("another record names it") << "named";
        QTest::newRow("it cannot be written") << "blocked";
    }
    void aServerPathThatIsNotFreeKeepsThePictureLocal()
    {
        QFETCH(QString, taken);
        queueProblem();
        Data_Exam other = newProblem(QStringLiteral("20260101000000001"));
        other.Id = 400;
        other.PictureAddress = kServerPath;
        putFirst(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, other);
        if (taken == QLatin1String("file"))
            TestEnv::writeFile(kServerPath, "another picture");
        // The other record is taken out again, so that only the file system stands in the way: a
        // plain file named "upload" makes it impossible to create the folders upload/2026/01 below
        // that name.
        if (taken == QLatin1String("blocked")) {
            Var_Main::All_Exam_Data.clear();
            Var_Main::All_Exam_Num = 0;
            TestEnv::writeFile(QStringLiteral("upload"), "a file where the server's folder would go");
        }
        Local_AllListData::FunSave();
        start();
        oneOutcome();
        // Still a success: the server has the problem, so it must leave the queue and take its id,
        // or it would be uploaded twice. Only the picture's address stays the local one.
        QCOMPARE(ok, 1);
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        Local_AnalysisListData::FunGet();
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 501);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress, kLocal);
        QCOMPARE(TestEnv::readFile(kLocal), kBytes);
        if (taken == QLatin1String("file"))
            QCOMPARE(TestEnv::readFile(kServerPath), QByteArray("another picture"));
        if (taken == QLatin1String("named"))
            QVERIFY(!TestEnv::fileExists(kServerPath));
        // The journal must go even though the picture did not move; otherwise the next start would
        // take the job up again.
        QVERIFY(!TestEnv::fileExists(Local_UpExamJournal::FunFile()));
    }

    // A crash between the server's answer and the files that record it: the next start
    // finishes the job from the journal, so the problem is not uploaded a second time.
    void crashAfterTheServersAnswerUploadsOnce()
    {
        queueProblem();
        // The crash hits the write of the queue file. By then the server has answered, so the job
        // can only be completed from what is already on disk.
        Platform::Files::simulateCrashOnNextWrite(5, QStringLiteral("UnUpData.xml"));
        start();
        oneOutcome();
        QCOMPARE(fail, 1); // the crash: nothing after it ran
        QCOMPARE(server.commands(kCmd).size(), 1);

        // The next start reads the files as the crash left them.
        Net_UpExam::set_Uploading.clear();
        // Emptied so that what follows rests on the files alone and not on records that survived
        // in memory.
        Var_Main::UnUp_Exam_Data.clear();
        Var_Main::AnalysisList_Exam_Data.clear();
        Local_UnUpData::FunGet();
        Local_AnalysisListData::FunGet();
        // Has to do the rest without the server: empty the queue, set id and path in the list,
        // move the picture and remove the journal. The checks below take these one by one, the
        // queue both in memory and on disk.
        Net_UpExam::FunFinishJournal();
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        Local_UnUpData::FunGet();
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 501);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress, kServerPath);
        QCOMPARE(TestEnv::readFile(kServerPath), kBytes);
        QVERIFY(!TestEnv::fileExists(kLocal));
        QVERIFY(!TestEnv::fileExists(Local_UpExamJournal::FunFile()));
        ok = fail = 0;
        // The code is no longer queued, so this attempt ends without sending; both counts below
        // stay at the 1 from before the crash.
        start();
        oneOutcome();
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(server.commands(kCmd).size(), 1);
    }

    void journalLeftBeforeAnyFileMoved()
    {
        queueProblem();
        TestEnv::writeFile(Local_UpExamJournal::FunFile(),
                           QStringLiteral("<root><item><verify>%1</verify><id>502</id><createdt>2026-01-06</createdt>"
                                          "<path>%2</path><old>%3</old></item></root>")
                               .arg(kCode, kServerPath, kLocal)
                               .toUtf8());
        Net_UpExam::FunFinishJournal();
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 502);
        QCOMPARE(TestEnv::readFile(kServerPath), kBytes);
        QVERIFY(!TestEnv::fileExists(kLocal));
        QVERIFY(!TestEnv::fileExists(Local_UpExamJournal::FunFile()));
        Local_AnalysisListData::FunGet();
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).CreateDate, QString()); // the file keeps no date
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 502);
    }

    // A problem without a picture goes up as picture -1 of width 0, with no raw upload.
    void problemWithoutAPicture()
    {
        Data_Exam e = newProblem(kCode);
        e.PictureAddress.clear();
        // No picture file is written and the address is empty. That is different from the "picture
        // missing" failure, where an address is set but its file is gone.
        Var_Main::UnUp_Exam_Data = {e};
        Var_Main::UnUp_Exam_Num = 1;
        putFirst(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, e);
        start();
        oneOutcome();
        QCOMPARE(ok, 1);
        QVERIFY(uploads().isEmpty());
        QCOMPARE(server.commands(kCmd).size(), 1);
        // The record still has width 640 and a hidden answer. Both must be dropped when there is
        // no picture, giving width 0 and an empty imgdeal.
        QVERIFY(server.commands(kCmd).at(0).text.contains(
            QStringLiteral("<item><imgid>-1</imgid><width>0</width><imgdeal></imgdeal>")));
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 501);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress, QString());
    }

    // The picture's reply for a session that has been left goes no further.
    void pictureReplyForALeftSession()
    {
        queueProblem();
        server.upload(kScript, [](const StandInRequest &) {
            Var_Basic::User_Session = QStringLiteral("another session");
            return okPicture();
        });
        start();
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(uploads().size(), 1);
        QVERIFY(server.commands(kCmd).isEmpty());
        QCOMPARE(TestEnv::readFile(kLocal), kBytes);
        Var_Basic::User_Session = QStringLiteral("s&1");
    }

    void aFailedAttemptCanBeRetried()
    {
        queueProblem();
        // Answers in turn: the first command is refused and the second accepted.
        server.replySequence(kCmd,
                             {standInReply(kCmd, QString(), 0), standInReply(kCmd, QStringLiteral("<id>501</id>"))});
        start();
        oneOutcome();
        QCOMPARE(fail, 1);
        // oneOutcome looks at the sum of both counters, so the first failure has to be cleared
        // before the second attempt is judged.
        ok = fail = 0;
        start();
        oneOutcome();
        QCOMPARE(ok, 1);
        QCOMPARE(uploads().size(), 2); // the server's first copy is uploaded again
        QCOMPARE(TestEnv::readFile(kServerPath), kBytes);
    }

    void oneAttemptPerProblemAtATime()
    {
        queueProblem();
        server.hold(kCmd);
        // The count before the start is the index the next held reply will get: with 2 held
        // already, the wait is for 3 and release(2) lets this one go.
        const int held = server.heldCount(); // held replies keep their index
        start();
        QTRY_COMPARE(server.heldCount(), held + 1);

        int secondFail = 0;
        Net_UpExam::FunStart(
            kCode, [] { QFAIL("second attempt succeeded"); }, [&] { ++secondFail; });
        // The refusal follows the same rule as other outcomes: not yet delivered when FunStart
        // returns, then exactly one failure from the event loop.
        QCOMPARE(secondFail, 0);
        QTRY_COMPARE(secondFail, 1);
        // The second attempt must be turned away before it sends its picture, not after.
        QCOMPARE(uploads().size(), 1);

        server.release(held);
        oneOutcome();
        QCOMPARE(ok, 1);
        // After its success the code is no longer queued: a third attempt fails at once.
        int thirdFail = 0;
        Net_UpExam::FunStart(
            kCode, [] {}, [&] { ++thirdFail; });
        QTRY_COMPARE(thirdFail, 1);
        QCOMPARE(uploads().size(), 1);
        QVERIFY(server.commands(kDel).isEmpty());
    }

    void deletedMeanwhile_data()
    {
        // Decides what the server's late success means: a problem that is still in some list keeps
        // its new id, while one found in no list has to be deleted on the server too.
        QTest::addColumn<bool>("stillListed");
        QTest::newRow("gone from every list") << false;
        QTest::newRow("left the queue, still listed") << true;
    }
    void deletedMeanwhile()
    {
        QFETCH(bool, stillListed);
        queueProblem();
        server.hold(kCmd);
        const int held = server.heldCount(); // held replies keep their index
        start();
        // The records may only be removed once the command is under way; earlier, the attempt
        // would end as "not queued".
        QTRY_COMPARE(server.heldCount(), held + 1);
        // The book's delete (or anything else) takes the problem out while the command runs.
        Var_Main::UnUp_Exam_Data.clear();
        Var_Main::UnUp_Exam_Num = 0;
        if (!stillListed) {
            Var_Main::AnalysisList_Exam_Data.clear();
            Var_Main::AnalysisList_Exam_Num = 0;
        }
        server.release(held);
        oneOutcome();
        QCOMPARE(ok, 1);
        QCOMPARE(TestEnv::readFile(kServerPath), kBytes); // written all the same
        QVERIFY(!TestEnv::fileExists(kLocal));
        if (stillListed) {
            QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Id, 501);
            // That no delete was sent can only be judged after a pause, since one might still be
            // about to leave.
            QVERIFY(TestEnv::settle());
            QVERIFY(server.commands(kDel).isEmpty());
        } else {
            QCOMPARE(Var_Main::AnalysisList_Exam_Num, 0);
            // Follows the success callback and is sent from the event loop, so it is waited for.
            // Its topicid is the id the server has just given, as no local record is left to name
            // it.
            QTRY_COMPARE(server.commands(kDel).size(), 1);
            QCOMPARE(server.commands(kDel).at(0).text,
                     QStringLiteral("<user.CT_DelTopic><uid>s&amp;1</uid><topicid>501</topicid></user.CT_DelTopic>"));
            QTRY_COMPARE(Platform::HttpClient::inFlight(), 0); // its reply is in before the next case
        }
    }

    void aBatchAlwaysReachesItsEnd()
    {
        // The capture flow's last step chains the uploads through their callbacks.
        const QStringList codes = {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")};
        for (const QString &c : codes)
            queueProblem(c, c.toUtf8());
        // The second problem now fails before its upload, which is why three steps give only two
        // uploads.
        QFile::remove(TestEnv::storage() + QStringLiteral("/CachePicture/1002.jpg"));
        int done = 0;
        // Passed as both callbacks, so a failure moves the chain on just as a success does. done
        // counts finished problems and is the index of the next: 1001 ends, done is 1 and 1002
        // starts; after 1003 it is 3 and nothing more starts. The lambda refers to itself and to
        // done by reference, so both must outlive the chain.
        std::function<void()> next = [&] {
            if (++done < codes.size())
                Net_UpExam::FunStart(codes.at(done), next, next);
        };
        Net_UpExam::FunStart(codes.at(0), next, next);
        QTRY_COMPARE(done, 3);
        QVERIFY(TestEnv::settle());
        // Compared again after the pause: an attempt that called back twice would push the count
        // past 3.
        QCOMPARE(done, 3);
        QCOMPARE(uploads().size(), 2);
    }

    // The delete command: today's due list loses the id only once the server accepted it.
    void deleteCommand_data()
    {
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<int>("sends");
        QTest::addColumn<bool>("dropped");
        const QString refused = standInReply(kDel, QStringLiteral("<msg>busy</msg>"), 0);
        QTest::newRow("accepted") << QStringList{standInReply(kDel)} << 1 << true;
        QTest::newRow("refused, then accepted") << QStringList{refused, refused, standInReply(kDel)} << 3 << true;
        // With the limit set to 3 below, one first try and three retries make 4 sends; the single
        // refusal in the list answers them all.
        QTest::newRow("always refused: bounded") << QStringList{refused} << 4 << false;
        // Only a refusal with 0 is tried again. A -1 ends the command after one send and leaves
        // the due list as it is.
        QTest::newRow("success -1 ends it") << QStringList{standInReply(kDel, QString(), -1)} << 1 << false;
    }
    void deleteCommand()
    {
        QFETCH(QStringList, replies);
        QFETCH(int, sends);
        QFETCH(bool, dropped);
        const int max = Net_DeleteExam::int_Retry_Max;
        Net_DeleteExam::int_Retry_Max = 3;
        server.replySequence(kDel, replies);
        // 501 stands at positions 1 and 3, and the pass list runs parallel to it. Both must lose
        // the same positions: 9, 4, 8 remain with 0, 0, 1, and the count drops from 5 to 3.
        Var_Main::TodayWrong_Exam_Id = {"9", "501", "4", "501", "8"};
        Var_Main::TodayWrong_Exam_Pass = {0, 1, 0, 0, 1};
        Var_Main::TodayWrong_Exam_Num = 5;
        // The first command takes the session text inside this call; the change just below reaches
        // only the retries.
        Net_DeleteExam::FunStart(501);
        // The same pupil signed in again: a retry sends the session text of now.
        Var_Basic::User_Session = QStringLiteral("later session");
        QTRY_COMPARE(server.commands(kDel).size(), sends);
        // The expected number may be reached while one more retry is still due, so the count is
        // taken again after a pause.
        QVERIFY(TestEnv::settle());
        // The limit is static. It is put back ahead of the comparisons below, since a failing one
        // leaves the function at once.
        Net_DeleteExam::int_Retry_Max = max;
        const auto sent = server.commands(kDel);
        QCOMPARE(sent.size(), sends);
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(sent.at(i).text, QStringLiteral("<user.CT_DelTopic><uid>") +
                                          (i == 0 ? QStringLiteral("s&amp;1") : QStringLiteral("later session")) +
                                          QStringLiteral("</uid><topicid>501</topicid></user.CT_DelTopic>"));
        if (dropped) {
            QCOMPARE(Var_Main::TodayWrong_Exam_Id, (QList<QString>{"9", "4", "8"}));
            QCOMPARE(Var_Main::TodayWrong_Exam_Pass, (QList<int>{0, 0, 1}));
            QCOMPARE(Var_Main::TodayWrong_Exam_Num, 3);
        } else {
            // Without acceptance by the server the id stays in today's list.
            QCOMPARE(Var_Main::TodayWrong_Exam_Num, 5);
        }
    }
};

QTEST_MAIN(TestUpExam)
#include "tst_upexam.moc"
