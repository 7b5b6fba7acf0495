// The tests' sound out, run as on a machine without a sound server: a sound still takes its
// time on the clock (generated samples asked for as a device asks, a loaded MP3 decoded), its
// position follows, it ends once, a pause holds it and a stop ends it without its end.
#include "TestEnv.h"
#include "SoundProbe.h"
#include "Platform/SoundOut.h"

#include <QElapsedTimer>
#include <QtTest>

using Platform::SoundChannel;

namespace {
struct Played {
    std::unique_ptr<SoundChannel> channel;
    int ends = 0;
    qint64 endMs = -1;
    qint64 endPosition = -1;
    QElapsedTimer clock = {};
    void hook()
    {
        clock.start();
        channel->fun_End = [this] {
            ++ends;
            endMs = clock.elapsed();
            endPosition = channel->position();
        };
    }
};

// A generated sound of `frames` frames that counts its requests.
SoundChannel::Feed feed(int frames, std::vector<int> &requests)
{
    return [frames, &requests, at = 0](float *out, int max) mutable {
        requests.push_back(max);
        const int n = std::min(max, frames - at);
        std::fill(out, out + 2 * n, 0.25f);
        at += n;
        return n;
    };
}
} // namespace

class TestTestSoundOut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!SoundProbe::serverRunning() || qEnvironmentVariable("PULSE_SERVER").contains("nonexistent"),
                 "runs as without a sound server");
        Platform::TestSoundOut::install();
    }
    void init() { TestEnv::watchWarnings(); }

    void lastsAsLongAsItsSamples_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("requests");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("part of a request") << 3000 << 1;
        QTest::newRow("just over two requests") << 2 * SoundChannel::kMaxFrames + 100 << 3;
    }
    void lastsAsLongAsItsSamples()
    {
        QFETCH(int, frames);
        QFETCH(int, requests);
        QVERIFY(SoundChannel::outputAvailable());
        std::vector<int> asked;
        Played p{SoundChannel::playGenerated(feed(frames, asked), 1.0)};
        QVERIFY(asked.empty()); // never inside the call that makes it
        p.hook();
        const qint64 lengthMs = qint64(frames) * 1000 / SoundChannel::kRate;
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        QVERIFY2(p.endMs >= lengthMs - 2, qPrintable(QString::number(p.endMs)));
        QCOMPARE(p.endPosition, lengthMs);
        QCOMPARE(int(asked.size()), requests);
        for (int n : asked)
            QCOMPARE(n, SoundChannel::kMaxFrames);
        QVERIFY(p.channel->ended());
    }

    void aLoadedSoundIsDecodedAndTakesItsTime()
    {
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(0.3, 800, 0.3));
        QVERIFY(!mp3.isEmpty());
        Played p{SoundChannel::playLoaded(mp3, 0, 1.0)};
        p.hook();
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        // The encoder pads a little at either end.
        QVERIFY2(p.endPosition >= 300 && p.endPosition <= 380, qPrintable(QString::number(p.endPosition)));
        QVERIFY(p.endMs >= 290);
        Played bad{SoundChannel::playLoaded(QByteArray(5000, 'x'), 0, 1.0)};
        bad.hook();
        QTRY_COMPARE(bad.ends, 1); // what cannot be read ends at once
    }

    void pauseHoldsAndStopEndsWithoutItsEnd()
    {
        std::vector<int> asked;
        Played p{SoundChannel::playGenerated(feed(SoundChannel::kRate / 2, asked), 1.0)}; // 500 ms
        p.hook();
        QTRY_VERIFY(p.channel->position() >= 100);
        p.channel->pause();
        const qint64 held = p.channel->position();
        QElapsedTimer paused;
        paused.start();
        QTRY_VERIFY(paused.elapsed() >= 600); // longer than the rest of the sound
        QCOMPARE(p.ends, 0);
        QCOMPARE(p.channel->position(), held);
        p.channel->resume();
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        QVERIFY(p.endMs >= 500 + 600 - 5);
        QCOMPARE(p.endPosition, 500);

        Played stopped{SoundChannel::playGenerated(feed(SoundChannel::kRate / 5, asked), 1.0)}; // 200 ms
        stopped.hook();
        QTRY_VERIFY(stopped.channel->position() >= 50);
        stopped.channel->stop();
        QElapsedTimer after;
        after.start();
        QTRY_VERIFY(after.elapsed() >= 300);
        QCOMPARE(stopped.ends, 0);
        QVERIFY(stopped.channel->ended());
    }
};

QTEST_GUILESS_MAIN(TestTestSoundOut)
#include "tst_testsoundout.moc"
