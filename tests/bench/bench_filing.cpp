// Filing: the voice clip upload body of a 60-second clip (16-bit samples, WAV, zlib), each
// beside plain work on the same bytes; and a batch of 20 problems filed into a wrong book of
// 5,000, where each problem rewrites its list files, beside 20 saves of the book each after a
// record was put at its front.
#include "BenchBook.h"
#include "bench_registry.h"
#include "bench_report.h"

#include "FilingHost.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_Parents.h"
#include "Face/Analysis/Face_A_Analysis1.h"
#include "Local/Local_AllListData.h"
#include "Net/Net_AnalysisExam.h"
#include "Platform/Codec.h"
#include "Platform/Wav.h"
#include "Show/Show_Analysis.h"
#include "Var/Var_Main.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <cstring>

namespace {
// A minute of something like speech: a few tones under an envelope, with noise.
QByteArray minuteOfVoice()
{
    // Four bytes a sample, as big-endian floats. The fixed seed gives the same bytes on every run,
    // which keeps the zlib times and the body size comparable.
    const int n = Ass_VoiceClip::kSampleRate * 60;
    QByteArray b(n * 4, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (int i = 0; i < n; ++i) {
        // The envelope swings between 0 and 1 three times a second. The tones reach at most 0.6
        // and the noise 0.025, so the samples stay inside -1 to 1 and nothing clips.
        const double t = double(i) / Ass_VoiceClip::kSampleRate;
        const double env = 0.5 + 0.5 * std::sin(2 * M_PI * 3 * t);
        const float f =
            static_cast<float>(env * (0.4 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 660 * t)) +
                               0.05 * (rng.generateDouble() - 0.5));
        // The float's bits are copied into an integer first, so that the byte order is turned on
        // plain bits and not on a float value.
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        qToBigEndian(bits, b.data() + 4 * i);
    }
    return b;
}
} // namespace

class BenchFiling : public QObject {
    Q_OBJECT

private slots:
    void voiceBodyOfAMinute()
    {
        const QByteArray clip = minuteOfVoice();
        std::vector<short> samples;
        QByteArray wav, body;
        // The results are handed on from step to step: these samples feed the WAV below, and that
        // WAV feeds the zlib run, so the order of the measurements matters.
        const auto convert = BenchReport::time(5, [&] { samples = Ass_VoiceClip::FunSamples16(clip); });
        // Only a yardstick for one pass over the clip, not a conversion. It takes the first byte
        // of each sample and writes to every second place: bytes 0, 4 and 8 go to 0, 2 and 4. The
        // places between stay unset and are not read.
        const auto swap = BenchReport::time(5, [&] {
            QByteArray out(clip.size() / 2, Qt::Uninitialized);
            for (qsizetype i = 0; i + 3 < clip.size(); i += 4)
                out[i / 2] = clip[i];
        });
        BenchReport::line(QStringLiteral("60 s clip to 16-bit samples"), convert.median, QStringLiteral("ms"),
                          QStringLiteral("one plain pass over its bytes"), swap.median, 4);
        const auto write =
            BenchReport::time(5, [&] { wav = Platform::Wav::mono16(samples, Ass_VoiceClip::kSampleRate); });
        const auto copy = BenchReport::time(5, [&] {
            QByteArray out(static_cast<qsizetype>(samples.size() * 2), Qt::Uninitialized);
            std::memcpy(out.data(), samples.data(), samples.size() * 2);
        });
        BenchReport::line(QStringLiteral("its WAV file through libsndfile"), write.median, QStringLiteral("ms"),
                          QStringLiteral("a plain copy of the samples"), copy.median);
        const auto zip = BenchReport::time(3, [&] { body = Platform::Codec::zlibCompress(wav); });
        // Starts from the raw clip again and overwrites the body of the zlib run, so the size
        // printed below is that of the real upload body.
        const auto whole = BenchReport::time(3, [&] { body = Net_AnalysisExam::FunVoiceBody(clip); });
        BenchReport::line(QStringLiteral("the whole upload body (samples, WAV, zlib)"), whole.median,
                          QStringLiteral("ms"), QStringLiteral("zlib of the WAV alone"), zip.median, 1.3);
        BenchReport::plain(QStringLiteral("upload body of the 60 s clip"), body.size() / 1024.0, QStringLiteral("KiB"),
                           QStringLiteral("WAV %1 KiB").arg(wav.size() / 1024));
        // A plain PCM header of 44 bytes and two bytes for each mono sample. A lost sample or an
        // additional header chunk would fail here.
        QCOMPARE(wav.size(), 44 + 2 * Ass_VoiceClip::kSampleRate * 60);
    }

    void batchOfTwentyIntoABookOf5000()
    {
        // The book is written to fresh storage and then read in, so both halves of the comparison
        // start from the same 5,000 records on disk.
        TestEnv::freshStorage();
        BenchBook::writeBook(5000);
        Local_AllListData::FunGet();
        // The plain part of the work: 20 times a record put at the front and the book saved.
        const auto plain = BenchReport::time(1, [] {
            for (int i = 0; i < 20; ++i) {
                // Moves the last record to the front, so the book changes before each save but
                // keeps its 5,000 records; the final count of 5,020 relies on that.
                Var_Main::All_Exam_Data.prepend(Var_Main::All_Exam_Data.takeLast());
                Local_AllListData::FunSave();
            }
        });
        GuiTest::startStage(QSize(720, 1280));
        FilingHost::FunInstall();
        FilingHost::FunCatalogue();
        Show_Analysis::int_UpStart_Ms = 3600 * 1000; // no uploads during the run
        double filedMs = 0;
        QStringList codes;
        QList<Data_Exam> problems;
        for (int i = 0; i < 20; ++i) {
            // The index is padded to five digits, so problem 7 gets the code 202612261000007 and
            // the number 9007; no two of the batch share either.
            Data_Exam e =
                FilingHost::FunProblem(QStringLiteral("2026122610%1").arg(i, 5, 10, QLatin1Char('0')), 9000 + i);
            e.Version = 12;
            e.UnitId = 101;
            problems << e;
            // Taken from the record and not from the text above, so the list names exactly what
            // the record holds.
            codes << e.VCode;
        }
        // The problems are put in place before the screen is opened on their codes.
        FilingHost::FunUnanalysed(problems);
        FilingHost::FunOpen(0, codes, 1);
        Face_A_Analysis1 *screen = nullptr;
        // The opened screen is found among the shown clips by its type. An entry whose clip is
        // gone yields null, which qobject_cast passes on as null, so it is skipped; with several
        // matches the last one counts.
        for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
            if (auto *a = qobject_cast<Face_A_Analysis1 *>(v.data()))
                screen = a;
        QVERIFY(screen);
        QElapsedTimer t;
        t.start();
        // Only this call is timed; opening the screen and preparing the problems stay outside the
        // figure.
        screen->dispatch(QStringLiteral("FunOver")); // as the batch-done tips do
        filedMs = t.nsecsElapsed() / 1e6;
        BenchReport::line(QStringLiteral("a batch of 20 filed into a book of 5,000"), filedMs, QStringLiteral("ms"),
                          QStringLiteral("20 saves of it, a record put first each time"), plain.median, 1.5);
        // The 5,000 of the book and the 20 of the batch, checked straight after the call: the
        // filing was complete when the clock was read.
        QCOMPARE(Var_Main::All_Exam_Num, 5020);
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 20);
        // The delay is static and would outlast this test, so it is set down from the hour again
        // before the host is removed.
        Show_Analysis::int_UpStart_Ms = 100;
        FilingHost::FunUninstall();
        GuiTest::resetDisplay();
    }
};

BENCH_SUITE(BenchFiling)
#include "bench_filing.moc"
