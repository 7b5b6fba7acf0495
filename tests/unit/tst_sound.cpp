// Sound in and out against the tests' own sound server (scripts/with-sound.sh): generated
// samples and loaded MP3s really play into the null sink, and the microphone records back
// what was played. Gain, the app's volume, pause, stop and sounds that cannot play.
#include "TestEnv.h"
#include "SoundProbe.h"
#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"
#include "Platform/Stage.h"

#include <QElapsedTimer>
#include <QtTest>

using Platform::SoundChannel;

namespace {
// Plays mono samples as a generated sound, both channels alike, and counts the requests.
struct Feeder {
    std::vector<float> mono = {};
    size_t at = 0;
    std::vector<int> requests = {}; // frames written per request
    SoundChannel::Feed feed()
    {
        return [this](float *out, int max) {
            const int n = int(std::min<size_t>(max, mono.size() - at));
            for (int i = 0; i < n; ++i)
                out[2 * i] = out[2 * i + 1] = mono[at + i];
            at += n;
            requests.push_back(n);
            return n;
        };
    }
};

struct Played {
    std::unique_ptr<SoundChannel> channel;
    int ends = 0;
    QElapsedTimer clock = {};
    qint64 endMs = -1;
    void hook()
    {
        clock.start();
        channel->fun_End = [this] {
            ++ends;
            endMs = clock.elapsed();
        };
    }
};
} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(SoundProbe::serverRunning(), "run the suite through scripts/with-sound.sh");
        QVERIFY(SoundChannel::outputAvailable());
        QVERIFY(Platform::Microphone::deviceAvailable());
    }
    void init() { TestEnv::watchWarnings(); }
    void cleanup() { Stage::setVolume(1.0); }

    void generatedTone_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("appVolume");
        QTest::addColumn<double>("expectRms");
        QTest::newRow("1 kHz at 0.5") << 1000.0 << 0.6 << 1.0 << 1.0 << 0.354;
        QTest::newRow("440 Hz, gain 0.5") << 440.0 << 0.5 << 0.5 << 1.0 << 0.177;
        QTest::newRow("app volume 0.5") << 1000.0 << 0.5 << 1.0 << 0.5 << 0.177;
        QTest::newRow("silence") << 1000.0 << 0.3 << 1.0 << 0.0 << 0.0;
    }
    void generatedTone()
    {
        QFETCH(double, hz);
        QFETCH(double, seconds);
        QFETCH(double, gain);
        QFETCH(double, appVolume);
        QFETCH(double, expectRms);
        Stage::setVolume(appVolume);
        SoundProbe probe;
        QVERIFY(probe.start());
        Feeder f{SoundProbe::tone(seconds, hz, 0.5)};
        Played p{SoundChannel::playGenerated(f.feed(), gain)};
        p.hook();
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        // Every request but the last is whole; the last is short (the tone is no multiple).
        QVERIFY(f.requests.size() >= 2);
        for (size_t i = 0; i + 1 < f.requests.size(); ++i)
            QCOMPARE(f.requests[i], SoundChannel::kMaxFrames);
        QVERIFY(f.requests.back() < SoundChannel::kMaxFrames);
        QCOMPARE(f.at, f.mono.size());
        // The end comes once the sound has played, the server's buffered tail too.
        QVERIFY2(p.endMs > seconds * 1000 - 100, qPrintable(QString::number(p.endMs)));
        if (expectRms > 0)
            QTRY_VERIFY_WITH_TIMEOUT(probe.heardAndQuiet(0.3, expectRms / 3), 5000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(probe.samples.size() > size_t((seconds + 0.3) * 44100), 5000);
        probe.stop();
        if (expectRms == 0) {
            QVERIFY2(probe.peakRms() < 0.001, qPrintable(QString::number(probe.peakRms())));
            return;
        }
        QVERIFY2(qAbs(probe.peakRms() - expectRms) < expectRms * 0.05, qPrintable(QString::number(probe.peakRms())));
        QVERIFY2(qAbs(probe.dominantHz() - hz) <= 3, qPrintable(QString::number(probe.dominantHz())));
        const double loud = probe.loudSeconds(expectRms / 3);
        QVERIFY2(qAbs(loud - seconds) <= 0.06, qPrintable(QString::number(loud)));
        QCOMPARE(p.ends, 1);
    }

    // A playing sound follows the app's volume: the mute at deactivation silences it.
    void muteFollows()
    {
        SoundProbe probe;
        QVERIFY(probe.start());
        Feeder f{SoundProbe::tone(1.2, 1000, 0.5)};
        Played p{SoundChannel::playGenerated(f.feed(), 1.0)};
        p.hook();
        QTRY_VERIFY_WITH_TIMEOUT(probe.loudSeconds() >= 0.3, 3000);
        Stage::setVolume(0);
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(probe.heardAndQuiet(), 5000);
        probe.stop();
        const double loud = probe.loudSeconds();
        QVERIFY2(loud >= 0.3 && loud < 0.9, qPrintable(QString::number(loud)));
    }

    // Pausing holds the position and the end; resuming plays the rest, nothing lost or twice.
    void pauseAndResume_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("generated") << false;
        QTest::newRow("loaded MP3") << true;
    }
    void pauseAndResume()
    {
        QFETCH(bool, loaded);
        const auto tone = SoundProbe::tone(1.0, 1000, 0.5);
        Feeder f{tone};
        const QByteArray mp3 = loaded ? SoundProbe::mp3(tone) : QByteArray();
        QVERIFY(!loaded || !mp3.isEmpty());
        SoundProbe probe;
        QVERIFY(probe.start());
        Played p{loaded ? SoundChannel::playLoaded(mp3, 0, 1.0) : SoundChannel::playGenerated(f.feed(), 1.0)};
        p.hook();
        QTRY_VERIFY_WITH_TIMEOUT(p.channel->position() >= 300, 3000);
        p.channel->pause();
        const qint64 held = p.channel->position();
        QElapsedTimer pause;
        pause.start();
        QTRY_VERIFY(pause.elapsed() >= 900); // longer than the rest of the tone
        QCOMPARE(p.ends, 0);
        QVERIFY2(qAbs(p.channel->position() - held) <= 30, qPrintable(QString::number(p.channel->position() - held)));
        p.channel->resume();
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(probe.heardAndQuiet(), 5000);
        probe.stop();
        const double loud = probe.loudSeconds(0.1);
        QVERIFY2(qAbs(loud - 1.0) <= 0.06, qPrintable(QString::number(loud)));
    }

    // A loaded sound from a position plays only the rest.
    void loadedFromPosition_data()
    {
        QTest::addColumn<int>("startMs");
        QTest::addColumn<double>("expectSeconds");
        QTest::newRow("from the start") << 0 << 1.0;
        QTest::newRow("from 600 ms") << 600 << 0.4;
    }
    void loadedFromPosition()
    {
        QFETCH(int, startMs);
        QFETCH(double, expectSeconds);
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(1.0, 1000, 0.5));
        QVERIFY(!mp3.isEmpty());
        SoundProbe probe;
        QVERIFY(probe.start());
        Played p{SoundChannel::playLoaded(mp3, startMs, 1.0)};
        p.hook();
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(probe.heardAndQuiet(), 5000);
        probe.stop();
        QVERIFY2(qAbs(probe.dominantHz() - 1000) <= 3, qPrintable(QString::number(probe.dominantHz())));
        const double loud = probe.loudSeconds(0.1);
        QVERIFY2(qAbs(loud - expectSeconds) <= 0.06, qPrintable(QString::number(loud)));
    }

    // What cannot play ends at once, by itself, once; a stopped sound never ends.
    void endsAndStops_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no bytes") << 0;
        QTest::newRow("bytes that are no sound") << 1;
        QTest::newRow("feed with nothing") << 2;
    }
    void endsAndStops()
    {
        QFETCH(int, kind);
        Feeder none;
        Played p{kind == 2 ? SoundChannel::playGenerated(none.feed(), 1.0)
                           : SoundChannel::playLoaded(kind == 0 ? QByteArray() : QByteArray(5000, 'x'), 0, 1.0)};
        p.hook();
        QTRY_COMPARE_WITH_TIMEOUT(p.ends, 1, 5000);
        QVERIFY(p.channel->ended());
        QCoreApplication::processEvents(); // a second end would come from the event loop
        QCOMPARE(p.ends, 1);
    }
    // A loaded sound stopped while it is still being decoded, as a player closed at once: at
    // some moment of the first milliseconds the decoder has asked for the bytes and the read
    // waits in the event queue; what the stop leaves queued must not reach the stopped decoder
    // (Qt would warn). The race is with GStreamer's thread, so the stops are spread over the
    // first 20 ms, a few at each moment, and every queued event runs after each stop.
    void stopWhileDecoding_data()
    {
        QTest::addColumn<bool>("wav");
        QTest::newRow("MP3") << false;
        QTest::newRow("WAV") << true;
    }
    void stopWhileDecoding()
    {
        QFETCH(bool, wav);
        const auto tone = SoundProbe::tone(1.0, 440, 0.5);
        const QByteArray bytes = wav ? SoundProbe::wav(tone) : SoundProbe::mp3(tone);
        QVERIFY(!bytes.isEmpty());
        for (int ms = 0; ms <= 20; ++ms) {
            for (int round = 0; round < 3; ++round) {
                Played l{SoundChannel::playLoaded(bytes, 0, 1.0)};
                l.hook();
                QElapsedTimer since;
                since.start();
                while (since.elapsed() < ms)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
                l.channel->stop();
                l.channel.reset();
                QCoreApplication::sendPostedEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
                QCOMPARE(l.ends, 0);
            }
        }
    }
    void stopGivesNoEnd()
    {
        const QByteArray mp3 = SoundProbe::mp3(SoundProbe::tone(1.0, 1000, 0.5));
        Feeder f{SoundProbe::tone(1.0, 1000, 0.5)};
        Played g{SoundChannel::playGenerated(f.feed(), 1.0)};
        Played l{SoundChannel::playLoaded(mp3, 0, 1.0)};
        g.hook();
        l.hook();
        QTRY_VERIFY(g.channel->position() > 0 && l.channel->position() > 0);
        g.channel->stop();
        l.channel->stop();
        QElapsedTimer wait;
        wait.start();
        QTRY_VERIFY(wait.elapsed() >= 1200);
        QCOMPARE(g.ends + l.ends, 0);
        g.channel.reset();
        l.channel.reset();
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
