// Sound on a machine without any sound device (the suite runs with a sound server address
// that answers nothing): the microphone counts as none, generated samples end at once, and
// a loaded sound still takes its time and ends when it would have played out.
#include "TestEnv.h"
#include "SoundProbe.h"
#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"

#include <QElapsedTimer>
#include <QtTest>

using Platform::SoundChannel;

class TestNoSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt warns once that it found no sound server: that is this suite's point.
        QVERIFY(!SoundChannel::outputAvailable());
        QVERIFY(!Platform::Microphone::deviceAvailable());
    }
    void init() { TestEnv::watchWarnings(); }

    void noMicrophone()
    {
        auto mic = Platform::Microphone::makeReal();
        int deliveries = 0;
        QVERIFY(!mic->start([&](std::span<const float>) { ++deliveries; }));
        mic->stop();
        QCOMPARE(deliveries, 0);
    }

    void generatedEndsAtOnce()
    {
        int requests = 0, ends = 0;
        auto channel = SoundChannel::playGenerated(
            [&](float *, int max) {
                ++requests;
                return max;
            },
            1.0);
        channel->fun_End = [&] { ++ends; };
        QCOMPARE(ends, 0); // never from inside the call that starts it
        QTRY_COMPARE(ends, 1);
        QCOMPARE(requests, 0);
        QCOMPARE(channel->position(), 0);
    }

    void loadedPlaysToItsEnd()
    {
        int ends = 0;
        qint64 last = 0;
        auto channel = SoundChannel::playLoaded(SoundProbe::wav(SoundProbe::tone(0.4, 1000, 0.5)), 0, 1.0);
        channel->fun_End = [&] { ++ends; };
        QTRY_VERIFY_WITH_TIMEOUT((last = std::max(last, channel->position())) >= 350 || ends, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 5000);
        QVERIFY2(last >= 350, qPrintable(QString::number(last)));
    }
};

QTEST_GUILESS_MAIN(TestNoSound)
#include "tst_nosound.moc"
