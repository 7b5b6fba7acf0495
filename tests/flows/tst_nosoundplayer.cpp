// The explanation player on a machine without any sound device (the suite runs with a
// sound server address that answers nothing): a local clip ends at once and the replay goes
// on silently to its end; a loaded sound the test makes still plays to its end through the
// media player.
#include "ExplainHost.h"
#include "GuiTest.h"
#include "SoundProbe.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Face/Face_PlayVideo.h"
#include "Platform/Clock.h"
#include "Platform/SoundOut.h"
#include "Platform/Stage.h"

#include <QtTest>

namespace {
const QDateTime kT0(QDate(2024, 3, 1), QTime(9, 0));
void tick(qint64 ms)
{
    Platform::Clock::setFixed(kT0.addMSecs(ms));
    Stage::instance()->tickNow();
}
} // namespace

class TestNoSoundPlayer : public QObject {
    Q_OBJECT
    StandIn server;

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        QVERIFY(!Platform::SoundChannel::outputAvailable());
    }
    void init()
    {
        TestEnv::freshStorage();
        Platform::Clock::setFixed(kT0);
        GuiTest::startStage(QSize(1138, 640));
        Stage::instance()->setFrameTimerRunning(false);
    }
    void cleanup()
    {
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::resetDisplay();
    }

    void clipsEndAndTheReplayFinishes()
    {
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(0.3, 1000, 0.5));
        QVERIFY(!mp3.isEmpty());
        server.serve(QStringLiteral("/sound/v1.mp3"), mp3, "audio/mpeg");
        const QString local = QStringLiteral("CacheSoundAnswer/202403010900001230.mp3");
        TestEnv::writeFile(local, SoundProbe::bigEndian(SoundProbe::tone(2.0, 500, 0.5)));
        Data_Exam e;
        e.VCode = QStringLiteral("20240301090000123");
        e.AnswerVideo = QStringLiteral("dstart:100,10,10,5,0.8,0x333333|dover:200|over:3000#sound:0,1000#width:1138");
        e.AnswerSound = local + QStringLiteral(",sound/v1.mp3");
        ExplainHost host;
        host.open(e, true, QString(), server.origin() + QStringLiteral("/"));
        QTRY_VERIFY(host.shown());
        QCOMPARE(host.arr_Kind, QList<int>({0, 1}));
        Face_PlayVideo *p = host.player;
        tick(50);
        QCOMPARE(p->int_HasPlay_Sound, 1);
        // The local clip cannot open: it ends at once, from the event loop.
        QTRY_COMPARE(p->int_NowSound_Play, 1);
        QCOMPARE(p->int_HasPlay_Sound, 0);
        tick(1100);
        QCOMPARE(p->int_HasPlay_Sound, 1);
        // The loaded one plays through the media player to its end.
        QElapsedTimer played;
        played.start();
        QTRY_COMPARE_WITH_TIMEOUT(p->int_NowSound_Play, 2, 5000);
        QVERIFY2(played.elapsed() >= 250, qPrintable(QString::number(played.elapsed())));
        tick(3001);
        QCOMPARE(host.int_Finish, 1);
        QCOMPARE(p->int_Draw_Num, 1);
    }
};

QTEST_MAIN(TestNoSoundPlayer)
#include "tst_nosoundplayer.moc"
