// The tween: a straight move at an even speed on the frame tick, measured on the app clock;
// and the WAV writer's bytes.
#include "GuiTest.h"
#include "TestEnv.h"

#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Platform/Wav.h"

#include <QtEndian>
#include <QtTest>

namespace {
// Drives tweens by hand: the app clock is fixed at a start time, at() moves it on and runs one
// stage tick, and the clip's position is then compared with the straight line between start and
// target. Each test gets a new clip at (-140, 100), which the expected positions build on. The WAV
// test needs neither clock nor clip and reads the header back field by field.
const QDateTime kT0 = QDateTime(QDate(2026, 1, 5), QTime(9, 30));
// Counts from kT0, not from the last call. The clock has to be set before the tick, which places
// the clip by the time it finds.
void at(int ms)
{
    Platform::Clock::setFixed(kT0.addMSecs(ms));
    Stage::instance()->tickNow();
}
// The little-endian 32-bit number at that place; 0 past the end (a short or empty body).
quint32 le32(const QByteArray &b, int at)
{
    return at >= 0 && at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}
// Has no bound check, so the size must be verified first; in wavHeaderAndSamples a failed size
// QCOMPARE leaves the test before this is reached.
quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
} // namespace

class TestTween : public QObject {
    Q_OBJECT
    std::unique_ptr<Clip> clip;

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        GuiTest::startStage(QSize(720, 1280));
        // With the frame timer off, ticks come from at(), so positions do not depend on how fast
        // the test runs.
        Stage::instance()->setFrameTimerRunning(false);
    }
    void init()
    {
        TestEnv::watchWarnings();
        Platform::Clock::setFixed(kT0);
        clip = std::make_unique<Clip>();
        clip->setPos(-140, 100);
    }
    void cleanup()
    {
        // Also runs after a failed check, so no clip or fixed clock is carried into the next test.
        clip.reset();
        Platform::Clock::setFixed(std::nullopt);
    }

    void movesEvenlyAndCompletesOnce()
    {
        int done = 0;
        Tween::move(clip.get(), 160, 300, 0.35, [&] { ++done; });
        QVERIFY(Tween::moving(clip.get()));
        at(0);
        QCOMPARE(clip->pos(), QPointF(-140, 100));
        // 175 of 350 ms is half: x = -140 + 300 / 2 = 10, y = 100 + 200 / 2 = 200.
        at(175); // half way
        QCOMPARE(clip->pos(), QPointF(10, 200));
        QCOMPARE(done, 0);
        at(350);
        QCOMPARE(clip->pos(), QPointF(160, 300));
        QCOMPARE(done, 1);
        QVERIFY(!Tween::moving(clip.get()));
        at(800);
        QCOMPARE(done, 1);
        QTRY_COMPARE(Tween::runningCount(), 0);
    }

    void aNewMoveReplacesTheRunningOne()
    {
        int first = 0, second = 0;
        Tween::move(clip.get(), 0, 100, 0.4, [&] { ++first; });
        at(200); // half way: x -70
        // Starts from (-70, 100) at 200 ms, so 275 is half of its 150 ms and y is 50. The first
        // move would have ended at 600, yet its completion must not run by 1000.
        Tween::move(clip.get(), -70, 0, 0.15, [&] { ++second; });
        at(275);
        QCOMPARE(clip->pos(), QPointF(-70, 50));
        at(1000);
        QCOMPARE(clip->pos(), QPointF(-70, 0));
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
    }

    void stoppedOrGoneEndsWithoutCompletion()
    {
        int done = 0;
        Tween::move(clip.get(), 100, 100, 0.25, [&] { ++done; });
        at(100);
        Tween::stop(clip.get());
        const QPointF stopped = clip->pos();
        at(500);
        QCOMPARE(clip->pos(), stopped);
        Tween::move(clip.get(), 0, 0, 0.25, [&] { ++done; });
        clip.reset(); // the clip goes with its move
        at(1000);
        QCOMPARE(done, 0);
        QTRY_COMPARE(Tween::runningCount(), 0);
    }

    void wavHeaderAndSamples_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("no samples") << 0;
        QTest::newRow("three") << 3;
        QTest::newRow("a second") << 44100;
    }
    void wavHeaderAndSamples()
    {
        QFETCH(int, n);
        std::vector<short> s(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            s[static_cast<size_t>(i)] = static_cast<short>((i % 3 == 0) ? 16383 : (i % 3 == 1 ? -32767 : 0));
        const QByteArray w = Platform::Wav::mono16(s, 44100);
        QCOMPARE(w.size(), 44 + 2 * n);
        QCOMPARE(w.left(4), QByteArray("RIFF"));
        // The RIFF size leaves out the first 8 bytes of the file: 44 + 2n - 8, so 42 for three
        // samples.
        QCOMPARE(le32(w, 4), quint32(36 + 2 * n));
        QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(le32(w, 16), 16u);
        QCOMPARE(le16(w, 20), quint16(1));
        QCOMPARE(le16(w, 22), quint16(1));
        QCOMPARE(le32(w, 24), 44100u);
        QCOMPARE(le32(w, 28), 88200u);
        QCOMPARE(le16(w, 32), quint16(2));
        QCOMPARE(le16(w, 34), quint16(16));
        QCOMPARE(w.mid(36, 4), QByteArray("data"));
        QCOMPARE(le32(w, 40), quint32(2 * n));
        // The cast brings the sign back: 0x8001 is read as 32769 and becomes -32767.
        for (int i = 0; i < n; ++i)
            QCOMPARE(qint16(le16(w, 44 + 2 * i)), s[static_cast<size_t>(i)]);
    }
};

QTEST_MAIN(TestTween)
#include "tst_tween.moc"
