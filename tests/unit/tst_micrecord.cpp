// The microphone recorder: a known tone played into the tests' sound server comes back in
// the voice clip form with its level; and, with a scripted microphone where exact blocks
// matter, the bytes of a known block, the refusals, stop, the time-out and the level table.
#include "TestEnv.h"
#include "SoundProbe.h"
#include "Basic/Basic_MicRecord.h"
#include "Platform/Clock.h"
#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"

#include <QtEndian>
#include <QtTest>

namespace {
const QDateTime kStart(QDate(2024, 3, 1), QTime(9, 0));

void at(qint64 ms) { Platform::Clock::setFixed(kStart.addMSecs(ms)); }

// What a recorder sent, in order: "micLevel:NN" and "complete".
struct Events {
    QStringList seen;
    void hook(Basic_MicRecord &r)
    {
        r.listen(Basic_MicRecord::micLevel, [this](const QString &d) { seen << QStringLiteral("micLevel:") + d; });
        r.listen(Basic_MicRecord::complete, [this](const QString &) { seen << QStringLiteral("complete"); });
    }
};
} // namespace

class TestMicRecord : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnv::watchWarnings(); }
    void cleanup() { Platform::Clock::setFixed(std::nullopt); }

    // The real microphone records what the sound server played: the tone's level and pitch,
    // 176,400 bytes a second, a "micLevel" per delivery.
    void recordsAPlayedTone()
    {
        QVERIFY2(SoundProbe::serverRunning(), "run the suite through scripts/with-sound.sh");
        Basic_MicRecord rec;
        Events ev;
        ev.hook(rec);
        QVERIFY(rec.recordStart(2, 10000));
        QVERIFY(!rec.recordStart(2, 10000)); // already recording
        const auto tone = SoundProbe::tone(0.6, 1000, 0.5);
        int ends = 0;
        const auto out = SoundProbe::play(tone, ends);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 5000);
        SoundProbe heard;
        heard.samples = SoundProbe::fromBigEndian(rec.bytearray_Sound);
        QTRY_VERIFY_WITH_TIMEOUT(
            (heard.samples = SoundProbe::fromBigEndian(rec.bytearray_Sound), heard.heardAndQuiet(0.3, 0.1)), 5000);
        const qint64 started = rec.int_RecordTimes;
        QVERIFY(rec.recordStop());
        QCOMPARE(rec.int_RecordTimes, 0);
        QVERIFY(rec.soundLength() > 0);
        QCOMPARE(rec.bytearray_Sound.size() % 4, 0);
        QVERIFY2(qAbs(heard.peakRms() - 0.354) < 0.02, qPrintable(QString::number(heard.peakRms())));
        QVERIFY2(qAbs(heard.dominantHz() - 1000) <= 3, qPrintable(QString::number(heard.dominantHz())));
        QVERIFY2(qAbs(heard.loudSeconds(0.1) - 0.6) <= 0.15, qPrintable(QString::number(heard.loudSeconds(0.1))));
        // About 44,100 samples a second of recording.
        const double seconds = double(heard.samples.size()) / 44100;
        QVERIFY2(qAbs(seconds * 1000 - rec.soundLength()) < 300, qPrintable(QString::number(seconds)));
        QVERIFY(started > 0);
        // One level per delivery; the tone's deliveries say 35.
        QVERIFY(!ev.seen.isEmpty());
        QVERIFY(ev.seen.contains(QStringLiteral("micLevel:35")));
        QVERIFY(!ev.seen.contains(QStringLiteral("complete")));
        const qsizetype kept = rec.bytearray_Sound.size();
        QCoreApplication::processEvents(); // nothing more arrives once stopped
        QCOMPARE(rec.bytearray_Sound.size(), kept);
    }

    // The voice clip form of a known block: big-endian 32-bit floats, in order.
    void knownBlockBytes()
    {
        Platform::TestMicrophone::Install mics;
        Basic_MicRecord rec;
        QVERIFY(rec.recordStart(2, 10000));
        QVERIFY(mics.last()->deliver({0.5f, -1.0f, 0.25f}));
        QVERIFY(mics.last()->deliver({0.0f}));
        QCOMPARE(rec.bytearray_Sound.toHex(), QByteArray("3f000000bf8000003e80000000000000"));
        rec.recordStop();
        QCOMPARE(rec.bytearray_Sound.size(), 16); // kept after stop
        // A new start of the same recorder empties it.
        QVERIFY(rec.recordStart(2, 10000));
        QVERIFY(rec.bytearray_Sound.isEmpty());
        rec.recordStop();
    }

    void refusals()
    {
        Platform::TestMicrophone::Install mics;
        Events ev;
        // No microphone: false, nothing sent, buffer empty.
        mics.available = false;
        Basic_MicRecord none;
        ev.hook(none);
        QVERIFY(!none.recordStart(2, 10000));
        QCOMPARE(none.int_RecordTimes, 0);
        QVERIFY(none.bytearray_Sound.isEmpty());
        QVERIFY(none.recordStop());
        QCOMPARE(none.soundLength(), 0);
        // Already recording: false, the running recording untouched.
        mics.available = true;
        at(1000);
        Basic_MicRecord rec;
        ev.hook(rec);
        QVERIFY(rec.recordStart(2, 10000));
        mics.last()->deliver({0.5f});
        at(3000);
        QVERIFY(!rec.recordStart(5, 20));
        QCOMPARE(rec.int_RecordTimes, kStart.addMSecs(1000).toMSecsSinceEpoch());
        QCOMPARE(rec.int_nTimeout, 10000);
        QCOMPARE(rec.bytearray_Sound.size(), 4);
        QCOMPARE(mics.running(), 1);
        QCOMPARE(ev.seen, QStringList{QStringLiteral("micLevel:50")});
    }

    // Stop before any delivery: empty, the length is start to stop; a second stop changes nothing.
    void stopTwice()
    {
        Platform::TestMicrophone::Install mics;
        at(0);
        Basic_MicRecord rec;
        QVERIFY(rec.recordStart(2, 10000));
        at(1250);
        QVERIFY(rec.recordStop());
        QCOMPARE(mics.running(), 0);
        QVERIFY(rec.bytearray_Sound.isEmpty());
        QCOMPARE(rec.soundLength(), 1250);
        at(4000);
        QVERIFY(rec.recordStop());
        QCOMPARE(rec.soundLength(), 1250);
        QCOMPARE(rec.int_RecordTimes, 0);
    }

    // Time-out 1 s: "complete" with every delivery after it, each followed by "micLevel";
    // the length is fixed by the first one, and the samples go on.
    void completeAfterTimeout()
    {
        Platform::TestMicrophone::Install mics;
        at(0);
        Basic_MicRecord rec;
        Events ev;
        ev.hook(rec);
        QVERIFY(rec.recordStart(2, 1));
        for (qint64 t : {500, 1000, 1200, 1500, 2600}) {
            at(t);
            mics.last()->deliver({0.5f, 0.5f});
        }
        QCOMPARE(ev.seen,
                 (QStringList{QStringLiteral("micLevel:50"), QStringLiteral("micLevel:50"), QStringLiteral("complete"),
                              QStringLiteral("micLevel:50"), QStringLiteral("complete"), QStringLiteral("micLevel:50"),
                              QStringLiteral("complete"), QStringLiteral("micLevel:50")}));
        QCOMPARE(rec.soundLength(), 1200);
        QCOMPARE(rec.bytearray_Sound.size(), 5 * 2 * 4);
        at(3000);
        rec.recordStop();
        QCOMPARE(rec.soundLength(), 1200);
    }

    // A listener may stop the recorder inside a level report (the segment change does).
    void stopInsideAReport()
    {
        Platform::TestMicrophone::Install mics;
        auto rec = std::make_unique<Basic_MicRecord>();
        int reports = 0;
        rec->listen(Basic_MicRecord::micLevel, [&](const QString &) {
            ++reports;
            rec->unlisten(Basic_MicRecord::micLevel);
            rec->recordStop();
        });
        QVERIFY(rec->recordStart(2, 10000));
        QVERIFY(mics.last()->deliver({0.1f}));
        QCOMPARE(reports, 1);
        QCOMPARE(mics.running(), 0);
        QCOMPARE(rec->bytearray_Sound.size(), 4);
    }

    void levelTable_data()
    {
        QTest::addColumn<std::vector<float>>("samples");
        QTest::addColumn<int>("level");
        QTest::newRow("silence") << std::vector<float>(441, 0.0f) << 0;
        QTest::newRow("constant 0.5") << std::vector<float>(441, 0.5f) << 50;
        std::vector<float> square(441);
        for (size_t i = 0; i < square.size(); ++i)
            square[i] = (i / 20) % 2 ? -1.0f : 1.0f;
        QTest::newRow("full-scale square") << square << 100;
        QTest::newRow("beyond full scale") << std::vector<float>(10, 1.5f) << 100;
        QTest::newRow("just under a half step") << std::vector<float>(10, 0.004f) << 0;
        QTest::newRow("no samples") << std::vector<float>() << 0;
    }
    void levelTable()
    {
        QFETCH(std::vector<float>, samples);
        QFETCH(int, level);
        QCOMPARE(Basic_MicRecord::FunAssLevel(samples), level);
    }
};

QTEST_GUILESS_MAIN(TestMicRecord)
#include "tst_micrecord.moc"
