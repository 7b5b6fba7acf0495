// Explanations: the replay frame of a one-minute script (about 3,600 pen points in 30
// strokes, with reveal and scroll steps) at 10, 30 and 60 seconds, one 8192-frame feed request
// of a voice clip, and a minute of microphone deliveries appended to a segment.
#include "bench_registry.h"
#include "bench_report.h"

#include "GuiTest.h"
#include "TestEnv.h"
#include "Basic/Basic_MicRecord.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_PlayVideo.h"
#include "Platform/Clock.h"
#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"
#include "Platform/Stage.h"

#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <cstring>

namespace {
const QDateTime kT0(QDate(2024, 3, 1), QTime(9, 0));
void at(qint64 ms) { Platform::Clock::setFixed(kT0.addMSecs(ms)); }

// 30 strokes of 120 moves each over a minute, the answer revealed a step at a time and the
// content scrolled every fifth stroke.
QString minuteScript()
{
    QStringList steps{QStringLiteral("sanswer:0,0")};
    const double every = 60000.0 / (30 * 122 + 10);
    int n = 0;
    const auto t = [&] { return QString::number(qint64(++n * every)); };
    for (int s = 0; s < 30; ++s) {
        if (s % 5 == 0)
            steps << QStringLiteral("move:%1,%2").arg(t()).arg(60 - s * 4);
        if (s % 10 == 0)
            steps << QStringLiteral("sanswer:%1,%2").arg(t()).arg(s / 10 + 1);
        const int y = 100 + (s % 10) * 40;
        steps << QStringLiteral("dstart:%1,100,%2,5,0.8,0x333333").arg(t()).arg(y);
        for (int i = 1; i <= 120; ++i)
            steps << QStringLiteral("don:%1,%2,%3").arg(t()).arg(100 + i * 6).arg(y + int(10 * std::sin(i / 8.0)));
        steps << QStringLiteral("dover:") + t();
    }
    steps << QStringLiteral("over:60000");
    return steps.join(QLatin1Char('|')) + QStringLiteral("#sound:#width:1138");
}
} // namespace

class BenchExplain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void cleanupTestCase()
    {
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::resetDisplay();
    }

    void replayFrame()
    {
        at(0);
        GuiTest::startStage(QSize(1138, 640));
        Stage::instance()->setFrameTimerRunning(false);
        const QString script = minuteScript();
        auto *player = new Face_PlayVideo();
        const int slot = Basic_Parents::FunShow(player);
        Face_PlayVideo::Params p;
        p.examproblemtext = QStringLiteral("计算 12 + 30");
        p.examanswerformula = QStringLiteral("0,s:1,-1,|1,s:2,-1,|2,s:3,-1,");
        p.answervideo = script;
        player->FunShow(p);
        BenchReport::plain(QStringLiteral("steps of the one-minute script"), player->int_Total_VideoStep,
                           QStringLiteral("steps"));
        for (const qint64 ms : {10000, 30000, 59990}) {
            at(ms);
            const auto tick = BenchReport::time(9, [] {
                Stage::instance()->tickNow();
                QCoreApplication::processEvents(); // the shapes of the last tick go
            });
            QVERIFY(player->int_HasStart_Play);
            BenchReport::line(QStringLiteral("one replay frame at %1 s (%2 strokes drawn)")
                                  .arg(ms / 1000.0, 0, 'f', 0)
                                  .arg(player->int_Draw_Num),
                              tick.median, QStringLiteral("ms"), QStringLiteral("one display frame"), Stage::kFrameMs);
        }
        player->FunRemove();
        Basic_Parents::FunRemove(slot);
        player->deleteLater();
    }

    void feedRequest()
    {
        // A 61-second clip, fed from its middle.
        QByteArray clip(61 * 44100 * 4, Qt::Uninitialized);
        for (qsizetype i = 0; i < clip.size() / 4; ++i)
            qToBigEndian(float(0.5 * std::sin(i * 0.0712)), clip.data() + 4 * i);
        std::vector<float> out(2 * Platform::SoundChannel::kMaxFrames);
        qsizetype from = clip.size() / 2;
        const auto t = BenchReport::time(21, [&] {
            qsizetype at = from;
            QCOMPARE(Face_PlayVideo::FunFeed(clip, at, out.data(), Platform::SoundChannel::kMaxFrames), 8192);
        });
        BenchReport::line(QStringLiteral("one feed request of 8192 frames"), t.median * 1000, QStringLiteral("us"),
                          QStringLiteral("the time those frames play"), 8192 * 1e6 / 44100);
    }

    void minuteOfDeliveries()
    {
        Platform::TestMicrophone::Install mics;
        // Blocks of 4410 samples, ten a second, as the sound server hands them over.
        const std::vector<float> block(4410, 0.25f);
        int levels = 0;
        const auto record = BenchReport::time(3, [&] {
            Basic_MicRecord rec;
            rec.listen(Basic_MicRecord::micLevel, [&](const QString &) { ++levels; });
            QVERIFY(rec.recordStart(2, 10000));
            for (int i = 0; i < 600; ++i)
                mics.last()->deliver(block);
            rec.recordStop();
            QCOMPARE(rec.bytearray_Sound.size(), qsizetype(600) * 4410 * 4);
        });
        // The reference: the same floats copied into one buffer as they are.
        const auto copy = BenchReport::time(3, [&] {
            QByteArray plain;
            for (int i = 0; i < 600; ++i)
                plain.append(reinterpret_cast<const char *>(block.data()), qsizetype(block.size() * 4));
            QCOMPARE(plain.size(), qsizetype(600) * 4410 * 4);
        });
        BenchReport::line(QStringLiteral("60 s of deliveries appended (big-endian, with levels)"), record.median,
                          QStringLiteral("ms"), QStringLiteral("the same floats copied"), copy.median);
        QVERIFY(levels >= 600);
    }
};

BENCH_SUITE(BenchExplain)
#include "bench_explain.moc"
