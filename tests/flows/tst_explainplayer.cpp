// The explanation player on the screen stack through the tests' host: the fit, the time
// text and the bar, the turns, the clips one after another (local samples into the real
// sound server, a loaded MP3 through the media player, a clip that did not load), pause and
// resume, replays with and without answer steps, and an end time of 0.
#include "ExplainHost.h"
#include "GuiTest.h"
#include "SoundProbe.h"
#include "TestEnv.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Basic/Basic_Local.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
const QDateTime kT0(QDate(2024, 3, 1), QTime(9, 0));
void at(qint64 ms) { Platform::Clock::setFixed(kT0.addMSecs(ms)); }

Data_Exam exam(const QString &video, const QString &sound = {},
               const QString &formula = QStringLiteral("0,s:1,-1,|1,s:2,-1,"))
{
    Data_Exam e;
    e.VCode = QStringLiteral("20240301090000123");
    e.ProblemText = QStringLiteral("计算 1 + 1");
    e.AnswerFormula = formula;
    e.AnswerVideo = video;
    e.AnswerSound = sound;
    return e;
}

QString timeText(Face_PlayVideo *p)
{
    return GuiTest::fieldIn(p->sprite_Video, QStringLiteral("mc_PlayControl.txt_Time"))->text();
}
Clip *part(Face_PlayVideo *p, const QString &path) { return p->sprite_Video->part(path); }

void tick(qint64 ms)
{
    at(ms);
    Stage::instance()->tickNow();
}
} // namespace

class TestExplainPlayer : public QObject {
    Q_OBJECT
    ExplainHost *host = nullptr;

    Face_PlayVideo *openPlayer(const Data_Exam &e, bool own = true)
    {
        delete host;
        host = new ExplainHost();
        host->open(e, own, QString(), QStringLiteral("http://127.0.0.1:1/sound/"));
        if (!QTest::qWaitFor([this] { return host->shown(); }, 5000))
            return nullptr;
        return host->player;
    }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        at(0);
        GuiTest::startStage(QSize(1138, 640));
        Stage::instance()->setFrameTimerRunning(false);
    }
    void cleanup()
    {
        delete host;
        host = nullptr;
        Platform::Clock::setFixed(std::nullopt);
    }

    // A landscape recording 1138 wide on the same screen: zoom 0.90625, the canvas about
    // 1031.3 x 580 at x about 53.3, y 5.625.
    void fitsTheCanvas()
    {
        auto *p = openPlayer(exam(QStringLiteral("sanswer:0,3|over:2000#sound:#width:1138")));
        QVERIFY(p);
        QCOMPARE(p->num_FaceZoomRate, 0.90625);
        Clip *canvas = part(p, QStringLiteral("mc_Show"));
        QVERIFY(qAbs(canvas->y() - 5.625) < 1e-9);
        QVERIFY(qAbs(canvas->x() - (1138 - 1138 * 0.90625) / 2) < 1e-9);
        QVERIFY(qAbs(canvas->x() - 53.3) < 0.1);
        QCOMPARE(Var_Basic::Screen_DirectionLock, 1);
        GuiTest::screenshot(QStringLiteral("player-landscape"));
    }

    // 75.4 s of 10 minutes: 01:15/10:00; the bar full below 5 s and while paused.
    void timeTextAndBar()
    {
        auto *p = openPlayer(exam(QStringLiteral("sanswer:0,3|over:600000#sound:#width:1138")));
        QVERIFY(p);
        QCOMPARE(timeText(p), QStringLiteral("00:00/10:00"));
        Clip *barBack = part(p, QStringLiteral("mc_PlayControl.mc_Back"));
        tick(4999);
        QVERIFY(barBack->isVisible());
        tick(75400);
        QCOMPARE(timeText(p), QStringLiteral("01:15/10:00"));
        QVERIFY(!barBack->isVisible());
        QCOMPARE(part(p, QStringLiteral("mc_PlayControl"))->y(), 640.0 - 10);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ShowControlBtn"))); // pause
        QCOMPARE(p->int_HasStart_Play, 0);
        QVERIFY(barBack->isVisible());
        QVERIFY(part(p, QStringLiteral("mc_PlayBtn"))->isVisible());
        QCOMPARE(part(p, QStringLiteral("mc_PlayControl.mc_Tips"))->currentFrame(), 2);
        at(90000); // time passes while paused
        QVERIFY(GuiTest::tap(QStringLiteral("mc_PlayBtn")));
        tick(90100);
        QCOMPARE(p->int_Play_Time, 75500);
    }

    void endTimeZero()
    {
        auto *p = openPlayer(exam(QStringLiteral("over:0#sound:#width:1138")));
        QVERIFY(p);
        QCOMPARE(timeText(p), QStringLiteral("00:00/00:00"));
        tick(10);
        QCOMPARE(host->int_Finish, 1);
        QCOMPARE(timeText(p), QStringLiteral("00:00/00:00"));
        QCOMPARE(part(p, QStringLiteral("mc_PlayControl.mc_ProgressBar.mc_Slider"))->x(), 0.0);
    }

    // A portrait recording on a landscape screen turns it upright; leaving turns it back by
    // the setting, and following the device back as the player found it (a screen that turns
    // only when asked would stay upright for the rest of the run).
    void turns_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("afterRemove");
        QTest::newRow("landscape only") << 1 << 1;
        QTest::newRow("follow the device") << 2 << 1;
    }
    void turns()
    {
        QFETCH(int, setting);
        QFETCH(int, afterRemove);
        Var_Basic::SetScreen_Type = setting;
        QCOMPARE(Var_Basic::Screen_Direction, 1);
        auto *p = openPlayer(exam(QStringLiteral("sanswer:0,3|over:2000#sound:#height:1138")));
        QVERIFY(p);
        QCOMPARE(Var_Basic::Screen_Direction, 0);
        QCOMPARE(p->num_Video_Width, 640.0);
        // Laid out for the recorded portrait canvas even if the screen had not turned.
        QCOMPARE(p->movie_Answer->int_Direction, 0);
        GuiTest::screenshot(QStringLiteral("player-portrait"));
        QVERIFY(!Stage::instance()->simulateDeviceTurn(1)); // locked
        GuiTest::back();
        QCOMPARE(host->int_Exit, 1);
        QCOMPARE(Var_Basic::Screen_DirectionLock, 0);
        QCOMPARE(Var_Basic::Screen_Direction, afterRemove);
        Var_Basic::SetScreen_Type = 0;
    }

    // What the pupil sees at the end of a replay, the whole answer shown: on a phone upright
    // and across and in the desktop window, for a recording made across and one made upright.
    void looks_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("canvas");
        for (const auto &[name, size] :
             {std::pair{"phone-portrait", QSize(720, 1280)}, std::pair{"phone-landscape", QSize(1280, 720)},
              std::pair{"desktop", QSize(568, 320)}}) {
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QStringLiteral("-across"))) << size << "width:1138";
            QTest::newRow(qPrintable(QString::fromLatin1(name) + QStringLiteral("-upright"))) << size << "height:1138";
        }
    }
    void looks()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, canvas);
        GuiTest::startStage(screen);
        Stage::instance()->setFrameTimerRunning(false);
        QImage problem(640, 300, QImage::Format_RGB32);
        problem.fill(QColor(0xE8F4FF));
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        problem.save(&out, "JPG");
        TestEnv::writeFile(QStringLiteral("upload/p1.jpg"), jpeg);
        Data_Exam e = exam(QStringLiteral("sanswer:0,1|dstart:100,160,180,6,0.8,0xF0483E|don:200,260,200|dover:300|"
                                          "sanswer:400,3|sanswer:500,5|over:1000#sound:#") +
                               canvas,
                           QString(),
                           QStringLiteral("0,s:12,-1,|0,f:1,-1,|0,s:30,-1,十位|0,f:5,-1,|0,s:42,-1,|"
                                          "1,e:先算十位再算个位,-1,|2,p:0,-1,|3,d:0,-1,"));
        e.PictureAddress = QStringLiteral("upload/p1.jpg");
        e.AnswerAnalysis = QStringLiteral("两位数加两位数，先把十位相加，再把个位相加。");
        e.AnswerDraw = QStringLiteral("0|6|1|20,60,60,20,100,60,140,20|15745086");
        delete host;
        host = new ExplainHost();
        QImage drawn(300, 120, QImage::Format_RGB32);
        drawn.fill(QColor(0xFFF3D6));
        host->arr_AnswerPicture = {drawn};
        host->open(e, true, QString(), QStringLiteral("http://127.0.0.1:1/sound/"));
        QTRY_VERIFY(host->shown());
        Face_PlayVideo *p = host->player;
        tick(100);
        tick(450);
        GuiTest::screenshot(QStringLiteral("player-playing-") + QTest::currentDataTag());
        const QRectF screenRect = part(p, QStringLiteral("mc_Back"))->sceneBoundingRect();
        Clip *track = part(p, QStringLiteral("mc_PlayControl.mc_ProgressBar.mc_Back"));
        Clip *knob = part(p, QStringLiteral("mc_PlayControl.mc_ProgressBar.mc_Slider"));
        QVERIFY(knob->isVisible());
        QVERIFY(screenRect.contains(knob->sceneBoundingRect()));
        // The answer stays inside the recorded canvas, nothing of it cut off at the side.
        QVERIFY(p->movie_Answer->sceneBoundingRect().right() <=
                part(p, QStringLiteral("mc_Show"))->sceneBoundingRect().right() + 0.5);
        tick(1200);
        QCOMPARE(host->int_Finish, 1);
        GuiTest::screenshot(QStringLiteral("player-end-") + QTest::currentDataTag());
        // The thin bar: the whole track along the lower edge, in sight, and no knob half off it.
        QVERIFY2(
            screenRect.contains(track->sceneBoundingRect()),
            qPrintable(
                QStringLiteral("track %1 on %2").arg(track->sceneBoundingRect().bottom()).arg(screenRect.bottom())));
        QVERIFY(!knob->isVisible());
    }

    // The answer reveals by the script's steps; a replay of a script without any reveals the
    // whole answer from the start.
    void replays_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("firstRun");
        QTest::addColumn<int>("replay");
        QTest::newRow("with sanswer") << "sanswer:0,1|sanswer:500,3|over:1000#sound:#width:1138" << 1 << 1;
        QTest::newRow("without sanswer") << "dstart:100,10,10,5,0.8,0xF8BCBC|dover:200|over:1000#sound:#width:1138" << 0
                                         << 3;
    }
    void replays()
    {
        QFETCH(QString, video);
        QFETCH(int, firstRun);
        QFETCH(int, replay);
        auto *p = openPlayer(exam(video));
        QVERIFY(p);
        Clip *mask = part(p, QStringLiteral("mc_Show.mc_Show.mc_ShowFormula.mc_Mask"));
        // Step 0 shows nothing of the answer (the mask at its least), the others their height
        // - 3, but nothing of what the next step adds (a remark stands into the row before).
        const auto stepHeight = [p](int k) {
            const Face_A_Answer *a = p->movie_Answer;
            const double next = k + 1 < a->arr_AnswerStep_Top.size() ? a->arr_AnswerStep_Top[k + 1] : 1e9;
            return k == 0 ? 0.01 : std::min(a->arr_AnswerStep_Height[k] - 3, next);
        };
        tick(100);
        QVERIFY(qAbs(mask->height() - stepHeight(firstRun)) < 0.01);
        tick(1200);
        QCOMPARE(host->int_Finish, 1);
        QVERIFY(!part(p, QStringLiteral("mc_ShowControlBtn"))->isVisible());
        host->replay();
        QCOMPARE(p->int_Play_Time, 0);
        QCOMPARE(p->int_HasStart_Play, 1);
        tick(1250);
        QVERIFY(qAbs(mask->height() - stepHeight(replay)) < 0.01);
        QCOMPARE(p->arr_Draw_Movie.size(), 0);
    }

    // Clips one after another: a local clip into the real sink, fed in whole requests; a
    // clip that did not load is skipped and the next plays at its own time.
    void clipsInTurn()
    {
        QVERIFY2(SoundProbe::serverRunning(), "run the suite through scripts/with-sound.sh");
        const QByteArray samples = SoundProbe::bigEndian(SoundProbe::tone(0.4, 1000, 0.5));
        TestEnv::writeFile(QStringLiteral("CacheSoundAnswer/202403010900001230.mp3"), samples);
        // Clip 0: a sound that does not load (kind 1, nothing there); clip 1 local at 2 s.
        auto *p = openPlayer(exam(QStringLiteral("sanswer:0,3|over:9000#sound:0,2000#width:1138"),
                                  QStringLiteral("sound/missing.mp3,CacheSoundAnswer/202403010900001230.mp3")));
        QVERIFY(p);
        QCOMPARE(host->arr_Kind, (QList<int>{1, 0}));
        QVERIFY(p->arr_AnswerSound[0].isEmpty());
        SoundProbe probe;
        QVERIFY(probe.start());
        tick(10);
        QCOMPARE(p->int_NowSound_Play, 1); // skipped
        QCOMPARE(p->int_HasPlay_Sound, 0);
        tick(1990);
        QCOMPARE(p->int_HasPlay_Sound, 0); // waits for its start time
        tick(2010);
        QCOMPARE(p->int_HasPlay_Sound, 1);
        QTRY_COMPARE_WITH_TIMEOUT(p->int_NowSound_Play, 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(probe.heardAndQuiet(0.3, 0.1), 5000);
        probe.stop();
        QVERIFY2(qAbs(probe.dominantHz() - 1000) <= 3, qPrintable(QString::number(probe.dominantHz())));
        QVERIFY2(qAbs(probe.loudSeconds(0.1) - 0.4) <= 0.15, qPrintable(QString::number(probe.loudSeconds(0.1))));
    }

    // A loaded MP3 plays through the media player into the sink; a pause holds it, a tap plays on.
    void loadedClipPausesAndResumes()
    {
        auto *p = openPlayer(exam(QStringLiteral("sanswer:0,3|over:9000#sound:0#width:1138")));
        QVERIFY(p);
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(1.0, 1000, 0.5));
        QVERIFY(!mp3.isEmpty());
        // The host's loaded sound, handed over as a kind 1 clip.
        p->arr_AnswerSound = {mp3};
        p->arr_AnswerSound_Type = {1};
        SoundProbe probe;
        QVERIFY(probe.start());
        tick(10);
        QCOMPARE(p->int_HasPlay_Sound, 1);
        QTRY_VERIFY_WITH_TIMEOUT(p->soundChannel_Video->position() >= 300, 5000);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ShowControlBtn")));
        QCOMPARE(p->int_HasPlay_Sound, 2);
        QVERIFY(p->int_Sound_PausePosition >= 300);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_PlayBtn")));
        tick(20);
        QCOMPARE(p->int_HasPlay_Sound, 1);
        QTRY_COMPARE_WITH_TIMEOUT(p->int_NowSound_Play, 1, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(probe.heardAndQuiet(0.3, 0.1), 5000);
        probe.stop();
        QVERIFY2(qAbs(probe.loudSeconds(0.1) - 1.0) <= 0.2, qPrintable(QString::number(probe.loudSeconds(0.1))));
    }

    // The pupil closes the player while its loaded MP3 is still being decoded: nothing of
    // the decoder's work reaches a stopped decoder (every Qt warning fails the test), and no
    // end comes. The closes are spread over the decode's first 20 ms, where it asks for the
    // bytes, as the race with GStreamer's thread needs.
    void closedWhileLoadedClipDecodes()
    {
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(1.0, 1000, 0.5));
        QVERIFY(!mp3.isEmpty());
        for (int ms = 0; ms <= 20; ms += 2) {
            at(0);
            auto *p = openPlayer(exam(QStringLiteral("sanswer:0,3|over:9000#sound:0#width:1138")));
            QVERIFY(p);
            p->arr_AnswerSound = {mp3};
            p->arr_AnswerSound_Type = {1};
            tick(10);
            QCOMPARE(p->int_HasPlay_Sound, 1);
            QElapsedTimer since;
            since.start();
            while (since.elapsed() < ms)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
            QVERIFY(GuiTest::tap(QStringLiteral("btn_Exit")));
            QTRY_VERIFY(!host->shown());
            QVERIFY(TestEnv::settle());
            QCOMPARE(host->int_Exit, 1);
            QCOMPARE(host->int_Finish, 0);
        }
    }

    // 61 s of samples: 328 whole requests of 8192 and one of 3724, then nothing.
    void feedRequests()
    {
        const QByteArray feed(61 * 44100 * 4, '\0');
        qsizetype atByte = 0;
        std::vector<float> out(2 * 8192);
        QList<int> sizes;
        int n = 0;
        while ((n = Face_PlayVideo::FunFeed(feed, atByte, out.data(), 8192)) > 0)
            sizes << n;
        QCOMPARE(sizes.size(), 329);
        QCOMPARE(sizes.count(8192), 328);
        QCOMPARE(sizes.last(), 61 * 44100 - 328 * 8192);
        // Each big-endian sample written twice.
        const QByteArray two = SoundProbe::bigEndian(std::vector<float>{0.5f, -0.25f});
        qsizetype at2 = 0;
        QCOMPARE(Face_PlayVideo::FunFeed(two, at2, out.data(), 8192), 2);
        QCOMPARE((std::vector<float>(out.begin(), out.begin() + 4)), (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f}));
    }
};

QTEST_MAIN(TestExplainPlayer)
#include "tst_explainplayer.moc"
