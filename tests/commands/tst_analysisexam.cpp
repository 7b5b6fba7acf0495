// The analysis upload against the in-process stand-in: answer pictures and voice clips as
// raw uploads, the filing command in its element order, what success moves and keeps, and
// every way an attempt fails; the voice body; the practice plan addition.
#include "CommandSuite.h"
#include "StandIn.h"
#include "FilingHost.h"
#include "TestEnv.h"

#include "Local/Local_AllListData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Net/Net_AnalysisExam.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <limits>
#include <zlib.h>

namespace {
const QString kCmd = QStringLiteral("user.CT_EOneUndealTopic");
const QString kPictureScript = QStringLiteral("ct_uploadimg4explain.php");
const QString kVoiceScript = QStringLiteral("ct_uploadwma2mp3.php");
// Names the answer files, keys the attempt in FunStart and is the VCode of each filing built here,
// so queue, record and files all refer to one exam.
const QString kCode = QStringLiteral("20261226101530123");

// Builds the local path of answer file i. The index follows the code with no separator, so own(2,
// ".jpg") ends in 202612261015301232.jpg.
QString own(int i, const char *ext)
{
    return QStringLiteral("CacheSoundAnswer/") + kCode + QString::number(i) + QLatin1String(ext);
}

// Unpacks a zlib stream into a fixed 8 MiB buffer. Bad data or a larger result gives an empty
// array, which the voice script then reports as a bad WAV of 0 bytes.
QByteArray inflate(const QByteArray &z)
{
    QByteArray out(8 << 20, Qt::Uninitialized);
    // Goes in as the capacity of the buffer and comes back from uncompress as the real length,
    // which the resize below uses to cut off the uninitialised tail.
    uLongf n = static_cast<uLongf>(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &n, reinterpret_cast<const Bytef *>(z.constData()),
                   static_cast<uLong>(z.size())) != Z_OK)
        return QByteArray();
    out.resize(static_cast<qsizetype>(n));
    return out;
}

// The little-endian 32-bit number at that place; 0 past the end (a short or empty body).
quint32 le32(const QByteArray &b, int at)
{
    return at >= 0 && at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}

// The base filing that the tests alter. The expected command text and the plan rows repeat its
// values, for example 501 and unit 101, so a change here has to be made there too.
Data_Exam filing(const QString &pictures = QString(), const QString &sounds = QString())
{
    Data_Exam e;
    e.Id = 501;
    e.VCode = kCode;
    e.Subject = 1;
    e.Version = 12;
    e.UnitId = 101;
    e.UnitName = QStringLiteral("第一单元 识字");
    e.WrongReason = QStringLiteral("2-21,22");
    e.AnswerFormula = QStringLiteral("0,s:3,-1,|0,f:5,-1,");
    e.AnswerDraw = QStringLiteral("0|5|1|1,1|3355443");
    e.AnswerVideo = QStringLiteral("sanswer:0,1|over:900#sound:0#height:1024");
    e.AnswerPicture = pictures;
    e.AnswerSound = sounds;
    return e;
}

void queue(const Data_Exam &e)
{
    // The count is a separate variable beside the list, so both are set before saving. Saving
    // matters because failures() compares the queue file itself.
    Var_Main::AnalysisUnUp_Exam_Data.append(e);
    Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(Var_Main::AnalysisUnUp_Exam_Data.size());
    Local_UnUpAnalysisData::FunSave();
}

void inBook(const Data_Exam &e)
{
    // Prepended so that the record sits at index 0, where the tests look for it.
    Var_Main::All_Exam_Data.prepend(e);
    Var_Main::All_Exam_Num = static_cast<int>(Var_Main::All_Exam_Data.size());
    Local_AllListData::FunSave();
}

// Fills the parallel plan lists, one entry per unit at the same index. ids must be as long as
// units, since nothing here checks it. Two empty lists clear the plan.
void plan(const QStringList &units, const QStringList &ids)
{
    Var_Main::Recommend_Unit_Id = units;
    Var_Main::Recommend_Unit_Name = QStringList(units.size(), QStringLiteral("plan unit"));
    Var_Main::Recommend_Unit_UserExamId = ids;
    Var_Main::Recommend_Unit_ExamNum = QList<int>(units.size(), 2);
    // Two default records per unit, to agree with the count of 2 set above.
    Var_Main::Recommend_Unit_ExamData =
        QList<QList<Data_Exam>>(units.size(), QList<Data_Exam>{Data_Exam(), Data_Exam()});
    Var_Main::Recommend_Unit_ExplainNum = QList<int>(units.size(), 0);
    Var_Main::Recommend_Unit_ExplainData = QList<QList<Data_Exam>>(units.size());
    Var_Main::Recommend_Unit_Num = static_cast<int>(units.size());
}
} // namespace

// Each test prepares the queue, the record book and the server's replies, then calls start() and
// lets oneOutcome() bring the result. After that it checks what was sent, what is in memory and
// what is on disk.
class TestAnalysisExam : public QObject, public CommandSuite {
    Q_OBJECT
    int picSeq = 0, voiceSeq = 0;
    // A handler has to return a reply and can't fail the test itself, so it leaves its finding
    // here and the test compares it with an empty string.
    QString voiceProblem; // what the voice script found wrong with a body

    // The tests drop the returned pointer, so an attempt has to reach its outcome without the
    // caller holding it.
    std::shared_ptr<Net_AnalysisExam> start() { return Net_AnalysisExam::FunStart(kCode, onOk(), onFail()); }
    // Cuts one element out of the raw text of the command at that index, so escaped characters
    // stay escaped. The two markers in angle brackets make a comparison fail readably when the
    // command or the element isn't there.
    QString sentElement(const QString &name, int at = 0) const
    {
        const auto c = server.commands(kCmd);
        if (c.size() <= at)
            return QStringLiteral("<none>");
        const QString t = c.at(at).text;
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const int a = t.indexOf(open);
        const int b = t.indexOf(QStringLiteral("</") + name + QLatin1Char('>'));
        // For <imgpath>ab</imgpath> at the start of the text, a is 0, the opening tag takes 9
        // characters and b is 11, so 2 characters are taken from position 9.
        return a < 0 ? QStringLiteral("<missing>") : t.mid(a + open.size(), b - a - open.size());
    }

private slots:
    void initTestCase() { QVERIFY(startServer()); }
    // Qt Test runs this before each test function and each data row, so state shared through
    // statics doesn't carry over.
    void init()
    {
        // The ampersand in the user id makes the command test cover XML escaping: it has to arrive
        // as s&amp;1.
        freshTest(QStringLiteral("s&1"));
        // Numbering restarts, so the first upload of a test is a1.jpg or v1.mp3 and the expected
        // paths can be written out.
        picSeq = voiceSeq = 0;
        voiceProblem.clear();
        Net_AnalysisExam::set_Uploading.clear();
        // Together with the empty plan this keeps the practice plan out of the tests that aren't
        // about it; practicePlan() sets both again after this.
        Var_Net::Net_Recommend_Success = 0;
        plan({}, {});
        // A default success reply. A test that needs another answer registers its own handler for
        // the same script.
        server.upload(kPictureScript, [this](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<imgpath>upload/answer/a%1.jpg</imgpath>").arg(++picSeq));
        });
        // The voice script inflates its body and checks the WAV header against the length.
        server.upload(kVoiceScript, [this](const StandInRequest &r) {
            const QByteArray wav = inflate(r.body);
            // The length is tested first so that the header fields exist. The size at offset 4
            // leaves out 8 bytes and the one at 40 leaves out the 44-byte header: five 16-bit
            // samples make 54 bytes, with 46 and 10 in those fields.
            if (wav.size() < 44 || wav.left(4) != "RIFF" || wav.mid(8, 4) != "WAVE" ||
                le32(wav, 4) != quint32(wav.size() - 8) || le32(wav, 40) != quint32(wav.size() - 44))
                voiceProblem = QStringLiteral("bad WAV of %1 bytes").arg(wav.size());
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<mp3path>upload/mp3/v%1.mp3</mp3path>").arg(++voiceSeq));
        });
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<flag>0</flag>")));
    }

    void aFilingWithoutAnswerFiles()
    {
        queue(filing());
        Data_Exam mine = filing();
        mine.DoNum = 4; // practised on the device after the save
        inBook(mine);
        start();
        // Neither callback may run inside FunStart; the outcome has to come later, from the event
        // loop.
        QCOMPARE(ok + fail, 0);
        oneOutcome();
        QCOMPARE(ok, 1);
        QVERIFY(posts(kPictureScript).isEmpty());
        QCOMPARE(server.commands(kCmd).size(), 1);
        // The whole text is compared, so the order, the escaping and the presence of the empty
        // imgpath and mp3path elements are all fixed.
        QCOMPARE(server.commands(kCmd).at(0).text,
                 QStringLiteral(
                     "<user.CT_EOneUndealTopic><uid>s&amp;1</uid><id>501</id><bb>12</bb><course>1</course>"
                     "<dyid>101</dyid><handwrite>0|5|1|1,1|3355443</handwrite><imgpath></imgpath><mp3path></mp3path>"
                     "<rsnids>2-21,22</rsnids><video>sanswer:0,1|over:900#sound:0#height:1024</video>"
                     "<formula>0,s:3,-1,|0,f:5,-1,</formula></user.CT_EOneUndealTopic>"));
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        // Reads the queue back from disk, to show that the emptied queue was saved and not just
        // cleared in memory.
        Local_UnUpAnalysisData::FunGet();
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        // The queued copy doesn't carry this count, so replacing the whole record with it would
        // lose the practice.
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoNum, 4); // practice counters stay
    }

    void picturesAndClipsGoUpAndMove()
    {
        // Picture 1 was deleted in the editor; entry 0 is already a server path of an
        // earlier upload; clip 1 has no samples.
        const QString pictures = QStringLiteral("upload/answer/old.jpg,,") + own(2, ".jpg");
        const QString sounds = own(0, ".mp3") + QLatin1Char(',') + own(1, ".mp3");
        TestEnv::writeFile(own(2, ".jpg"), "jpeg 2");
        // Covers the sample conversion: ordinary values of both signs, one beyond full scale and
        // one that is not a number.
        const QByteArray clip =
            FilingHost::FunClip({0.5f, -0.5f, 1.5f, std::numeric_limits<float>::quiet_NaN(), 0.25f});
        TestEnv::writeFile(own(0, ".mp3"), clip);
        // This file exists, so the attempt doesn't fail as it does for a missing clip, yet there
        // is nothing to send.
        TestEnv::writeFile(own(1, ".mp3"), QByteArray("ab"));
        queue(filing(pictures, sounds));
        inBook(filing(pictures, sounds));
        start();
        oneOutcome();
        QCOMPARE(ok, 1);

        const auto pics = posts(kPictureScript);
        // Three entries but one post: the empty place and the server path are passed over.
        QCOMPARE(pics.size(), 1);
        QCOMPARE(pics.at(0).body, QByteArray("jpeg 2"));
        // The upload query carries a different user id from the command, which sends s&1.
        QCOMPARE(pics.at(0).decodedQuery.value(QStringLiteral("uid")), QStringLiteral("57"));
        QCOMPARE(pics.at(0).decodedQuery.value(QStringLiteral("imgexistflag")), QStringLiteral("1"));
        const auto voice = posts(kVoiceScript);
        QCOMPARE(voice.size(), 1);
        QCOMPARE(voiceProblem, QString());
        QCOMPARE(voice.at(0).decodedQuery.value(QStringLiteral("wma2mp3")), QStringLiteral("1"));
        const QByteArray wav = inflate(voice.at(0).body);
        QCOMPARE(wav.size(), 44 + 2 * 5);
        QCOMPARE(le32(wav, 4), quint32(36 + 2 * 5));
        const qint16 *s = reinterpret_cast<const qint16 *>(wav.constData() + 44);
        // Samples are scaled by 32767 and cut towards zero: 0.5 gives 16383.5 and so 16383, and
        // 0.25 gives 8191. 1.5 is held at 32767 and the NaN becomes 0.
        QCOMPARE(QList<qint16>({s[0], s[1], s[2], s[3], s[4]}), QList<qint16>({16383, -16383, 32767, 0, 8191}));

        // Entries keep their positions: the empty second place stays, and the new path takes the
        // third, where the local file was.
        QCOMPARE(sentElement(QStringLiteral("imgpath")), QStringLiteral("upload/answer/old.jpg,,upload/answer/a1.jpg"));
        // The trailing comma is the place of clip 1, left empty because nothing was uploaded for
        // it.
        QCOMPARE(sentElement(QStringLiteral("mp3path")), QStringLiteral("upload/mp3/v1.mp3,"));
        // The files moved with their bytes; the record takes the server paths.
        QVERIFY(!TestEnv::fileExists(own(2, ".jpg")));
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/answer/a1.jpg")), QByteArray("jpeg 2"));
        QVERIFY(!TestEnv::fileExists(own(0, ".mp3")));
        // The file kept under the server's mp3 name holds the original clip bytes, not the WAV
        // that was sent.
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/mp3/v1.mp3")), clip);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).AnswerPicture,
                 QStringLiteral("upload/answer/old.jpg,,upload/answer/a1.jpg"));
        QCOMPARE(Var_Main::All_Exam_Data.at(0).AnswerSound, QStringLiteral("upload/mp3/v1.mp3,"));
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(0).AnswerSound, QStringLiteral("upload/mp3/v1.mp3,"));
    }

    // The how column selects the setup in failures(), and the two counts tell how far the attempt
    // gets before it stops. A command count of -1 stands for at least one.
    void failures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("picturePosts");
        QTest::addColumn<int>("commands");
        QTest::newRow("not queued") << "not queued" << 0 << 0;
        QTest::newRow("no server id yet") << "no id" << 0 << 0;
        QTest::newRow("a listed picture is missing") << "missing" << 0 << 0;
        // The picture is already posted when the missing clip is noticed, hence one post here and
        // none in the row above.
        QTest::newRow("a listed clip is missing") << "missing clip" << 1 << 0;
        QTest::newRow("picture refused") << "upload refused" << 1 << 0;
        QTest::newRow("picture path with ..") << "upload ../x.jpg" << 1 << 0;
        QTest::newRow("picture path names an app file") << "upload UserLister.xml" << 1 << 0;
        // The trailing space matters: the text after the first 7 characters is the path, here
        // empty.
        QTest::newRow("picture path empty") << "upload " << 1 << 0;
        QTest::newRow("command refused") << "command refused" << 1 << 1;
        QTest::newRow("command asks for neither") << "command -1" << 1 << 1;
        QTest::newRow("command connection") << "command drop" << 1 << -1; // Qt may send again on a dropped connection
    }
    void failures()
    {
        QFETCH(QString, how);
        QFETCH(int, picturePosts);
        QFETCH(int, commands);
        const QString pictures = own(0, ".jpg");
        const QString sounds = own(0, ".mp3");
        if (how != QLatin1String("missing"))
            TestEnv::writeFile(own(0, ".jpg"), "jpeg 0");
        if (how != QLatin1String("missing clip"))
            TestEnv::writeFile(own(0, ".mp3"), FilingHost::FunClip({0.1f}));
        Data_Exam e = filing(pictures, sounds);
        if (how == QLatin1String("no id"))
            e.Id = 0;
        if (how != QLatin1String("not queued"))
            queue(e);
        // Added for each row, even the one that isn't queued, because the checks below read the
        // record at index 0.
        inBook(e);
        // The "upload refused" row matches this prefix too and gets a handler with the path
        // "refused"; the next block replaces it, so the order of the two blocks matters.
        if (how.startsWith(QLatin1String("upload "))) {
            const QString path = how.mid(7);
            server.upload(kPictureScript, [path](const StandInRequest &) {
                return standInReply(QStringLiteral("upload"),
                                    QStringLiteral("<imgpath>") + path + QStringLiteral("</imgpath>"));
            });
        }
        if (how == QLatin1String("upload refused"))
            server.upload(kPictureScript, [](const StandInRequest &) {
                // The path is well formed, so it is the 0 status that has to make the attempt
                // fail.
                return standInReply(QStringLiteral("upload"), QStringLiteral("<imgpath>upload/a.jpg</imgpath>"), 0);
            });
        if (how == QLatin1String("command refused"))
            server.reply(kCmd, standInReply(kCmd, QStringLiteral("<msg>no</msg>"), 0));
        if (how == QLatin1String("command -1"))
            server.reply(kCmd, standInReply(kCmd, QString(), -1));
        if (how == QLatin1String("command drop"))
            server.drop(kCmd);
        // Taken after the setup and before the start, so that any rewrite of the queue file shows
        // up in the byte comparison.
        const QByteArray queueBefore = TestEnv::readFile(Var_Main::Local_UnUpAnalysisFile_Address);
        start();
        QCOMPARE(ok + fail, 0);
        oneOutcome();
        QCOMPARE(fail, 1);
        QCOMPARE(posts(kPictureScript).size(), picturePosts);
        if (commands >= 0)
            QCOMPARE(server.commands(kCmd).size(), commands);
        else
            QVERIFY(!server.commands(kCmd).isEmpty());
        // Nothing changed on the device.
        QCOMPARE(TestEnv::readFile(Var_Main::Local_UnUpAnalysisFile_Address), queueBefore);
        // Holds for the command rows too: a picture may already be on the server, but the record
        // takes its new path when the command succeeds, not before.
        QCOMPARE(Var_Main::All_Exam_Data.at(0).AnswerPicture, pictures);
        QCOMPARE(TestEnv::fileExists(own(0, ".jpg")), how != QLatin1String("missing"));
        // The app file may exist for other reasons, so the check is that the picture's bytes did
        // not land in it.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("UserLister.xml")) ||
                how != QLatin1String("upload UserLister.xml") ||
                TestEnv::readFile(QStringLiteral("UserLister.xml")) != "jpeg 0");
        // The code has to leave this shared set on each failing path.
        QVERIFY(Net_AnalysisExam::set_Uploading.isEmpty());
    }

    void oneAttemptPerCodeAtATime()
    {
        queue(filing());
        // Keeps the first attempt waiting for its reply, so the second start surely falls within
        // it.
        server.hold(kCmd);
        start();
        QTRY_COMPARE(server.heldCount(), 1);
        // Separate counters, so the refusal of the second attempt isn't mixed with the outcome of
        // the first.
        int ok2 = 0, fail2 = 0;
        Net_AnalysisExam::FunStart(
            kCode, [&] { ++ok2; }, [&] { ++fail2; });
        QTRY_COMPARE(fail2, 1);
        QCOMPARE(ok2, 0);
        QCOMPARE(server.commands(kCmd).size(), 1);
        server.release(0);
        oneOutcome();
        QCOMPARE(ok, 1);
    }

    void aNewerFilingIsNeverLost()
    {
        const QString pictures = own(0, ".jpg");
        TestEnv::writeFile(own(0, ".jpg"), "jpeg 0");
        queue(filing(pictures));
        inBook(filing(pictures));
        // Holds the first command after its picture has gone up, which opens the gap in which the
        // newer filing replaces the queued one.
        server.hold(kCmd);
        start();
        QTRY_COMPARE(server.heldCount(), 1);
        // Re-filed meanwhile from the analysis screen: other reasons, the same answer picture.
        Data_Exam newer = filing(pictures);
        newer.WrongReason = QStringLiteral("1-11");
        Var_Main::AnalysisUnUp_Exam_Data = {newer};
        Var_Main::AnalysisUnUp_Exam_Num = 1;
        Local_UnUpAnalysisData::FunSave();
        Var_Main::All_Exam_Data[0] = newer;
        Local_AllListData::FunSave();
        // The hold is replaced by a normal reply before the release, because the next upload
        // starts by itself and its command needs an answer.
        server.forget(kCmd);
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<flag>0</flag>")));
        server.release(0);
        oneOutcome();
        QCOMPARE(ok, 1);
        // The newer filing stays queued, keeps its file and its record, and goes up next.
        QTRY_COMPARE(server.commands(kCmd).size(), 2);
        QCOMPARE(sentElement(QStringLiteral("rsnids"), 1), QStringLiteral("1-11"));
        QTRY_COMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        // The file stayed in place after the first success, so the second attempt sends it again
        // and gets a2.jpg, the path the record ends up with.
        QCOMPARE(posts(kPictureScript).size(), 2);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).WrongReason, QStringLiteral("1-11"));
        QCOMPARE(Var_Main::All_Exam_Data.at(0).AnswerPicture, QStringLiteral("upload/answer/a2.jpg"));
        QVERIFY(!TestEnv::fileExists(own(0, ".jpg")));
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/answer/a2.jpg")), QByteArray("jpeg 0"));
    }

    // This way of starting takes no callbacks, so the test watches the command arrive and the
    // queue empty instead of counting outcomes.
    void startedWhereTheQueueRetryAndTheProblemUploadStartIt()
    {
        queue(filing());
        Net_AnalysisUpStart::FunStart(kCode);
        QTRY_COMPARE(server.commands(kCmd).size(), 1);
        QTRY_COMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
    }

    // The rows pin down the rule: the id is added when loaded is 2 and either the flag is 1 or the
    // subject is 2, and not a second time if the unit already lists it.
    void practicePlan_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("subject");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QStringList>("after");
        // Unit 99 must stay untouched; the filing's unit 101 is the second, so 501 goes after
        // "7,8" with a comma.
        QTest::newRow("flag 0, maths: added")
            << 2 << 0 << 2 << QStringList({"", "7,8"}) << QStringList({"99", "101"}) << QStringList({"", "7,8,501"});
        // An empty id list becomes "501" with no leading comma.
        QTest::newRow("flag 1, another subject: added")
            << 2 << 1 << 1 << QStringList({""}) << QStringList({"101"}) << QStringList({"501"});
        QTest::newRow("flag 0, another subject: no change")
            << 2 << 0 << 1 << QStringList({"7"}) << QStringList({"101"}) << QStringList({"7"});
        QTest::newRow("plan not loaded: no change")
            << 1 << 1 << 2 << QStringList({"7"}) << QStringList({"101"}) << QStringList({"7"});
        QTest::newRow("already in the unit")
            << 2 << 1 << 2 << QStringList({"501,7"}) << QStringList({"101"}) << QStringList({"501,7"});
        QTest::newRow("a unit missing from the plan is appended")
            << 2 << 1 << 2 << QStringList({"7"}) << QStringList({"99"}) << QStringList({"7", "501"});
    }
    void practicePlan()
    {
        QFETCH(int, loaded);
        QFETCH(int, flag);
        QFETCH(int, subject);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, units);
        QFETCH(QStringList, after);
        Var_Net::Net_Recommend_Success = loaded;
        plan(units, ids);
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<flag>%1</flag>").arg(flag)));
        Data_Exam e = filing();
        e.Subject = subject;
        queue(e);
        start();
        oneOutcome();
        // Compares the lists of all units, so a change to the wrong unit fails as well.
        QCOMPARE(Var_Main::Recommend_Unit_UserExamId, after);
        QCOMPARE(Var_Main::Recommend_Unit_Num, static_cast<int>(after.size()));
        // True for the appended unit alone. Its id and name come from the filing, and it starts
        // with zero counts and no exam records although its id list already holds 501.
        if (after.size() > units.size()) {
            QCOMPARE(Var_Main::Recommend_Unit_Id.last(), QStringLiteral("101"));
            QCOMPARE(Var_Main::Recommend_Unit_Name.last(), QStringLiteral("第一单元 识字"));
            QCOMPARE(Var_Main::Recommend_Unit_ExamNum.last(), 0);
            QVERIFY(Var_Main::Recommend_Unit_ExamData.last().isEmpty());
            QCOMPARE(Var_Main::Recommend_Unit_ExplainNum.last(), 0);
        }
    }
};

// Supplies main for this test. The moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestAnalysisExam)
#include "tst_analysisexam.moc"
