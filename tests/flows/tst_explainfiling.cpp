// The recorder in the filing flow: an explanation recorded with the real microphone from
// the tests' sound server (a tone played into it) is saved with its voice clip and goes up
// with the voice upload; the road through the real answer editor's explain key to the real
// recorder and the upload; and the road from the explain key (the editor's stand-in sends
// it) on a machine without a microphone: the message, a silent explanation, the filing saved.
#include "AppStart.h"
#include "EditorTest.h"
#include "FilingHost.h"
#include "GuiTest.h"
#include "SoundProbe.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Analysis/Face_A_ExplainExam.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Platform/Clock.h"
#include "Platform/InputField.h"
#include "Platform/Picture.h"
#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Show/Show_Analysis.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <zlib.h>

namespace {
// Origin of the tests' time. A script time is the distance from it, as long as recording starts at
// 0 ms.
const QDateTime kT0(QDate(2024, 3, 1), QTime(9, 0));
// Sets the clock to an offset from kT0, not a step forward: after at(400), at(700) is 300 ms
// later, not 700.
void at(qint64 ms) { Platform::Clock::setFixed(kT0.addMSecs(ms)); }

// Finds a filing in the book by its problem code. An unknown code gives an empty exam, so a
// missing filing shows up as a failed comparison instead of an index out of range.
const Data_Exam &inBook(const QString &code)
{
    static Data_Exam none;
    const int i = Ass_ExamList::FunIndex(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code);
    return i < 0 ? none : Var_Main::All_Exam_Data.at(i);
}

} // namespace

// Each test files or opens a problem through FilingHost, drives the recorder by taps at set clock
// times, then compares the book, the storage and the requests the server logged. The server is
// started once for the whole run; storage, stage, user and host are set up before each test.
// Script times come from the fixed clock, while sound and uploads run in real time and are waited
// for with the QTRY macros.
class TestExplainFiling : public QObject {
    Q_OBJECT
    StandIn server;

    // Taps the middle of a named part of a view. The centre is mapped to the scene, so the offsets
    // and scales of the clips around it count. A path that names no Clip is looked up again as a
    // plain graphics item.
    bool tapIn(Clip *view, const QString &path)
    {
        Clip *c = view ? view->part(path) : nullptr;
        if (!c)
            if (QGraphicsItem *i = view ? view->item(path) : nullptr)
                return GuiTest::tapAt(i->mapToScene(i->boundingRect().center()));
        // Gives false for a null view, an unknown path or a hidden clip, so a button that is not
        // on show fails the QVERIFY around the call.
        return c && c->isVisible() && GuiTest::tapAt(c->mapToScene(c->boundingRect().center()));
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
        GuiTest::startStage(QSize(720, 1280));
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("s1");
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        FilingHost::FunInstall(true, false);
        FilingHost::FunCatalogue();
        // The factory is a static that outlives a test, so it is filled in just when empty.
        if (!Show_Analysis::fun_CreateExplainExam)
            Show_Analysis::fun_CreateExplainExam = []() -> Face_A_ExplainExamBase * {
                return new Face_A_ExplainExam();
            };
    }
    void cleanup()
    {
        FilingHost::FunUninstall();
        // Qt Test runs cleanup after a failed test too, so a fixed time does not leak into the
        // next one.
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::resetDisplay();
    }

    // Mode 2 with the real microphone: the tone played while recording is in the saved clip
    // and the voice goes up as WAV before the filing.
    void explanationWithTheVoice()
    {
        QVERIFY2(SoundProbe::serverRunning(), "run the suite through scripts/with-sound.sh");
        Data_Exam f = FilingHost::FunProblem(QStringLiteral("2001"), 601);
        f.Version = 12;
        f.UnitId = 101;
        f.WrongReason = QStringLiteral("2-21");
        f.AnswerFormula = QStringLiteral("0,s:42,-1,");
        // Three sections parted by #: the script, the start times of the sound segments and the
        // canvas size. It starts empty and with a width; after a recording on the upright stage it
        // holds a height.
        f.AnswerVideo = QStringLiteral("#sound:#width:");
        FilingHost::FunFiled({f});
        at(0);
        FilingHost::FunOpen(2, {QStringLiteral("2001")});
        QTRY_VERIFY(GuiTest::view<Face_A_ExplainExam>());
        Face_A_ExplainExam *rec = GuiTest::view<Face_A_ExplainExam>();
        // The answer can come later than the recorder itself, so its arrival is awaited before the
        // start button is tapped.
        QTRY_VERIFY(rec->movie_Answer);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_StartBtn")));
        // The microphone must be recording before the tone is played, or its beginning would be
        // missing from the clip.
        QCOMPARE(rec->int_HasStart_Sound, 1);
        const auto tone = SoundProbe::tone(0.6, 800, 0.5);
        int ends = 0;
        const auto out = SoundProbe::play(tone, ends);
        // This wait takes real time while the fixed clock stays at 0, so the length of the tone
        // has no effect on the script's times.
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 5000);
        SoundProbe heard;
        // The comma expression fetches the growing segment anew at each try and then tests it. The
        // last samples stay in heard for the pitch check further down.
        QTRY_VERIFY_WITH_TIMEOUT(
            (heard.samples = SoundProbe::fromBigEndian(rec->FunSoundBytes(0)), heard.heardAndQuiet(0.3, 0.1)), 5000);
        // The clock moves before the tap, since the tap writes the time it finds: this gives
        // over:2500.
        at(2500);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_OverBtn")));
        // Taken before the finish, to be compared with the saved file byte for byte.
        const QByteArray clip = rec->FunSoundBytes(0);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_FinishBtn")));
        QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
        QVERIFY2(qAbs(heard.dominantHz() - 800) <= 3, qPrintable(QString::number(heard.dominantHz())));
        // 720 x 1280 pixels in portrait: 1137.7777777777778 design units high.
        QCOMPARE(inBook("2001").AnswerVideo, QStringLiteral("sanswer:0,2|over:2500#sound:0#height:1137.7777777777778"));
        QCOMPARE(inBook("2001").AnswerSound, QStringLiteral("CacheSoundAnswer/20010.mp3"));
        // The file holds the recorder's own big-endian samples despite its mp3 ending; the WAV
        // form is made for the upload.
        QCOMPARE(TestEnv::readFile(QStringLiteral("CacheSoundAnswer/20010.mp3")), clip);
        // The upload: the voice as WAV, then the filing.
        const auto voices = [this] {
            // Collects the bodies afresh at each call, so the wait below sees uploads that arrive
            // meanwhile.
            QList<QByteArray> bodies;
            for (const StandInRequest &r : std::as_const(server.requests))
                if (r.path.endsWith(QLatin1String("/ct_uploadwma2mp3.php")))
                    bodies << r.body;
            return bodies;
        };
        QTRY_COMPARE_WITH_TIMEOUT(voices().size(), 1, 10000);
        // 16-bit WAV of the clip's samples, compressed.
        QByteArray wav(44 + clip.size() / 2, Qt::Uninitialized);
        // uncompress takes n as the room in the buffer and writes back the length it filled.
        // Samples shrink from 4 bytes to 2 behind a 44-byte header: 1000 samples are 4000 bytes in
        // the clip and 2044 in the WAV.
        uLongf n = static_cast<uLongf>(wav.size());
        const QByteArray body = voices().first();
        QCOMPARE(uncompress(reinterpret_cast<Bytef *>(wav.data()), &n,
                            reinterpret_cast<const Bytef *>(body.constData()), static_cast<uLong>(body.size())),
                 Z_OK);
        // A shorter result would still return Z_OK, so the length needs its own check.
        QCOMPARE(qsizetype(n), wav.size());
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        // The count of filings not yet uploaded falls to 0 once this one has gone up.
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::AnalysisUnUp_Exam_Num, 0, 10000);
    }

    // The whole road through the real answer editor: the pupil types the answer, the editor's
    // explain key opens the recorder, which records the voice from the real microphone (a
    // tone played into the tests' sound server), a stroke and two answer steps; finished, the
    // filing holds the answer, the script and the clip, and goes up after its voice.
    void throughTheEditorsExplainKey()
    {
        QVERIFY2(SoundProbe::serverRunning(), "run the suite through scripts/with-sound.sh");
        // Set after init has installed the host, so the real editor is the one opened here.
        Show_Analysis::fun_CreateAddAnswer = []() -> Face_A_AddAnswerBase * { return new Face_A_AddAnswer(); };
        Data_Exam e = FilingHost::FunProblem(QStringLiteral("1002"), 502);
        e.Version = 12;
        e.UnitId = 101;
        e.UnitName = QStringLiteral("第一单元 识字");
        FilingHost::FunUnanalysed({e});
        FilingHost::FunOpen(0, {QStringLiteral("1002")});
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_AddAnswer")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_AddAnswer")));
        QTRY_VERIFY(GuiTest::view<Face_A_AddAnswer>() && GuiTest::view<Face_A_AddAnswer>()->sprite_Keyboard);
        Face_A_AddAnswer *editor = GuiTest::view<Face_A_AddAnswer>();
        // The keys must have come to rest before they are typed on.
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QVERIFY(EditorTest::FunTypeText(editor, QStringLiteral("识字")));
        QCOMPARE(EditorTest::FunFilled(editor), QStringLiteral("e:识字"));
        EditorTest::FunKeys(editor, {"explain"});
        QTRY_VERIFY(GuiTest::view<Face_A_ExplainExam>());
        Face_A_ExplainExam *rec = GuiTest::view<Face_A_ExplainExam>();
        QTRY_VERIFY(rec->movie_Answer);
        // The editor has left the screen, so the editor pointer must not be used from here on.
        QVERIFY(!GuiTest::view<Face_A_AddAnswer>());

        at(0);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_StartBtn")));
        QCOMPARE(rec->int_HasStart_Sound, 1);
        int ends = 0;
        const auto out = SoundProbe::play(SoundProbe::tone(0.6, 600, 0.5), ends);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 5000);
        SoundProbe heard;
        QTRY_VERIFY_WITH_TIMEOUT(
            (heard.samples = SoundProbe::fromBigEndian(rec->FunSoundBytes(0)), heard.heardAndQuiet(0.3, 0.1)), 5000);
        // The clock stands still for the whole stroke, so dstart, don and dover all carry 400.
        at(400);
        Clip *layer = rec->sprite_ExplainExam->part(QStringLiteral("mc_Show.mc_HandWriting"));
        // Points are chosen in the writing layer's own coordinates and mapped to the scene for the
        // stage; the script holds them in layer coordinates again, as 100,300 and 140,320.
        Stage::instance()->pointerDown(layer->mapToScene(QPointF(100, 300)));
        Stage::instance()->pointerMove(layer->mapToScene(QPointF(140, 320)));
        Stage::instance()->pointerUp(layer->mapToScene(QPointF(140, 320)));
        // The script opens with step 2, the whole answer. The tap at 700 goes round to step 0 and
        // the one at 1100 to step 1, giving sanswer:700,0 and sanswer:1100,1.
        at(700);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_AnswerBtn"))); // from the whole answer to none
        at(1100);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_AnswerBtn"))); // the first row
        at(2000);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_OverBtn")));
        const QByteArray clip = rec->FunSoundBytes(0);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_FinishBtn")));
        // A new analysis opened in mode 0 ends with "book", whereas a filed one opened in mode 2
        // ends with "over".
        QCOMPARE(FilingHost::arr_Return, QStringList({"book"}));
        QVERIFY2(qAbs(heard.dominantHz() - 600) <= 3, qPrintable(QString::number(heard.dominantHz())));

        // A copy, so the checks below read the filing as it stood at the finish, whatever the
        // upload does to the book.
        const Data_Exam filed = inBook(QStringLiteral("1002"));
        QCOMPARE(filed.AnswerFormula, QStringLiteral("0,e:识字,-1,"));
        QCOMPARE(
            filed.AnswerVideo,
            QStringLiteral("sanswer:0,2|dstart:400,100,300,5,0.8,0x333333|don:400,140,320|dover:400|"
                           "sanswer:700,0|move:700,60|sanswer:1100,1|over:2000#sound:0#height:1137.7777777777778"));
        QCOMPARE(filed.AnswerSound, QStringLiteral("CacheSoundAnswer/10020.mp3"));
        QCOMPARE(TestEnv::readFile(filed.AnswerSound), clip);
        // The voice goes up first (the stand-in logs it), then the filing with its server path.
        QTRY_COMPARE_WITH_TIMEOUT(server.commands(QStringLiteral("user.CT_EOneUndealTopic")).size(), 1, 10000);
        int voices = 0;
        for (const StandInRequest &r : std::as_const(server.requests))
            voices += r.path.endsWith(QLatin1String("/ct_uploadwma2mp3.php"));
        QCOMPARE(voices, 1);
        const QString sent = server.commands(QStringLiteral("user.CT_EOneUndealTopic")).at(0).text;
        // The path is given out by the server in answer to the voice, so a filing that carries it
        // must have been sent after the voice. Its number is left open.
        QVERIFY2(sent.contains(QRegularExpression(QStringLiteral("<mp3path>upload/mp3/v\\d+\\.mp3</mp3path>"))),
                 qPrintable(sent));
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::AnalysisUnUp_Exam_Num, 0, 10000);
    }

    // A finish that storage refused leaves the recorder as it was; pressed again once storage
    // takes the files, it saves the explanation with its end written once.
    void aFinishPressedAgainAfterARefusal()
    {
        // The replacement microphones last as long as this object, so it has to live until the end
        // of the test.
        Platform::TestMicrophone::Install mics;
        mics.available = false;
        Data_Exam f = FilingHost::FunProblem(QStringLiteral("2001"), 601);
        f.Version = 12;
        f.UnitId = 101;
        f.AnswerFormula = QStringLiteral("0,p:0,-1,");
        f.AnswerPicture = QStringLiteral("upload/a/x0.jpg");
        QImage answer(60, 40, QImage::Format_RGB32);
        answer.fill(Qt::green);
        // The formula's p:0 row refers to this picture, so a real JPEG is put in storage before
        // the problem is opened.
        TestEnv::writeFile(f.AnswerPicture, Platform::Picture::encodeJpeg(answer));
        FilingHost::FunFiled({f});
        at(0);
        FilingHost::FunOpen(2, {QStringLiteral("2001")});
        QTRY_VERIFY(GuiTest::view<Face_A_ExplainExam>());
        Face_A_ExplainExam *rec = GuiTest::view<Face_A_ExplainExam>();
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_StartBtn")));
        QTRY_VERIFY(GuiTest::view<Basic_Tips>());
        // The message about the missing microphone has to be closed before the recording can go
        // on.
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn0")));
        at(900);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_OverBtn")));
        // A plain file in the place of the folder makes saving fail, because nothing can be
        // created beneath it. This relies on the fresh storage having no such folder yet.
        TestEnv::writeFile(QStringLiteral("CacheSoundAnswer"), "not a folder");
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_FinishBtn")));
        QTRY_VERIFY(GuiTest::view<Basic_Tips>());
        QVERIFY(GuiTest::view<Basic_Tips>()->str_Tips.startsWith(QStringLiteral("保存失败")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn0")));
        QVERIFY(FilingHost::arr_Return.isEmpty());
        // The same object is still on screen, so the recording it holds is kept for the second
        // try.
        QCOMPARE(GuiTest::view<Face_A_ExplainExam>(), rec);
        QVERIFY(QFile::remove(TestEnv::storage() + QStringLiteral("/CacheSoundAnswer")));
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_FinishBtn")));
        QCOMPARE(FilingHost::arr_Return, QStringList({"over"}));
        const QString video = inBook(QStringLiteral("2001")).AnswerVideo;
        // "dover:" contains "over:" as well, so this count works because no stroke is drawn in
        // this test.
        QCOMPARE(video.count(QStringLiteral("over:")), 1);
        // The canvas height is 1280 / 720 × 640 design units. The sound section is empty, as there
        // was no microphone.
        QVERIFY2(video.endsWith(QStringLiteral("|over:900#sound:#height:1137.7777777777778")), qPrintable(video));
        // The finish also stores the answer picture under the problem's code, apart from the
        // upload path it came from.
        QCOMPARE(inBook(QStringLiteral("2001")).AnswerPicture, QStringLiteral("CacheSoundAnswer/20010.jpg"));
    }

    // From the analysis screen through the editor's explain key, without a microphone: the
    // message, strokes and steps recorded, the filing saved without a clip.
    void throughTheExplainKey()
    {
        Platform::TestMicrophone::Install mics;
        mics.available = false;
        Data_Exam e = FilingHost::FunProblem(QStringLiteral("1001"), 501);
        e.Version = 12;
        e.UnitId = 101;
        e.UnitName = QStringLiteral("第一单元 识字");
        FilingHost::FunUnanalysed({e});
        FilingHost::FunOpen(0, {QStringLiteral("1001")});
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_AddAnswer")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_AddAnswer")));
        QTRY_VERIFY(FilingHost::editor());
        FilingHost::editor()->FunSetRow({"s:8"});
        // Sends the same message as the editor's explain key, carrying the row set above, which is
        // filed as 0,s:8,-1,.
        FilingHost::editor()->FunSend(QStringLiteral("FunShowExplain"));
        QTRY_VERIFY(GuiTest::view<Face_A_ExplainExam>());
        Face_A_ExplainExam *rec = GuiTest::view<Face_A_ExplainExam>();
        GuiTest::screenshot(QStringLiteral("road-recorder"));
        at(0);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_StartBtn")));
        QTRY_VERIFY(GuiTest::view<Basic_Tips>());
        QCOMPARE(GuiTest::view<Basic_Tips>()->str_Tips, QStringLiteral("没有找到麦克风，这次讲解将没有声音。"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn0")));
        // The message must be gone at once, since the next pointer events are meant for the
        // writing layer.
        QVERIFY(!GuiTest::view<Basic_Tips>());
        at(400);
        Clip *layer = rec->sprite_ExplainExam->part(QStringLiteral("mc_Show.mc_HandWriting"));
        Stage::instance()->pointerDown(layer->mapToScene(QPointF(100, 300)));
        Stage::instance()->pointerMove(layer->mapToScene(QPointF(120, 310)));
        Stage::instance()->pointerUp(layer->mapToScene(QPointF(120, 310)));
        at(900);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_OverBtn")));
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_FinishBtn")));
        QCOMPARE(FilingHost::arr_Return, QStringList({"book"}));
        // The segment without samples is dropped with its start time.
        QCOMPARE(inBook("1001").AnswerVideo,
                 QStringLiteral("sanswer:0,2|dstart:400,100,300,5,0.8,0x333333|don:400,120,310|dover:400|over:900"
                                "#sound:#height:1137.7777777777778"));
        QCOMPARE(inBook("1001").AnswerSound, QString());
        QCOMPARE(inBook("1001").AnswerFormula, QStringLiteral("0,s:8,-1,"));
        // Leaving the recorder must release the screen's direction, or later screens could not
        // turn.
        QCOMPARE(Var_Basic::Screen_DirectionLock, 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestExplainFiling)
#include "tst_explainfiling.moc"
