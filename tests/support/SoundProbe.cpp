/*
 * Records from the real microphone and measures what was heard, and makes test sounds as samples,
 * bytes or files. start empties the buffer and each delivery appends to it; stop releases the
 * device but keeps the samples, so measuring can follow. The measures cut the buffer into short
 * windows and compare their root mean square with a level.
 */
#include "SoundProbe.h"

#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {
constexpr int kRate = 44100;
// Level and pitch over 0.1 s; what is loud and when over 10 ms, so that a sound cut short
// by a tenth of a second or less shows in its length.
constexpr int kWindow = kRate / 10;
// 441 samples, against 4410 in kWindow.
constexpr int kLoudWindow = kRate / 100;

// A window is the run of samples from i to i + size, or the rest.
std::span<const float> window(const std::vector<float> &s, size_t i, size_t size = kWindow)
{
    // i must not be beyond the end, or the unsigned subtraction wraps. The last window may be
    // shorter than size.
    return std::span<const float>(s.data() + i, std::min<size_t>(size, s.size() - i));
}
} // namespace

SoundProbe::SoundProbe() = default;
// The delivery given to the microphone captures this, so it has to be stopped before the samples
// go.
SoundProbe::~SoundProbe() { stop(); }

bool SoundProbe::start()
{
    samples.clear();
    // Always the device itself: a suite's scripted microphone must not stand in here.
    mic = Platform::Microphone::makeReal();
    return mic->start([this](std::span<const float> s) { samples.insert(samples.end(), s.begin(), s.end()); });
}

void SoundProbe::stop()
{
    if (mic)
        mic->stop();
    mic.reset();
}

// A full sine of amplitude 0.5 gives about 0.354, so levels passed to the other measures lie below
// the amplitude.
double SoundProbe::rms(std::span<const float> s)
{
    if (s.empty())
        return 0;
    double sum = 0;
    for (float v : s)
        sum += double(v) * v;
    return std::sqrt(sum / s.size());
}

double SoundProbe::peakRms() const
{
    double peak = 0;
    for (size_t i = 0; i < samples.size(); i += kWindow)
        peak = std::max(peak, rms(window(samples, i)));
    return peak;
}

double SoundProbe::loudSeconds(double level) const
{
    double seconds = 0;
    for (size_t i = 0; i < samples.size(); i += kLoudWindow) {
        const auto w = window(samples, i, kLoudWindow);
        // Adds the window's real length, so a short last one is not counted as 10 ms. 1000 loud
        // samples make windows of 441, 441 and 118, together about 0.023 s.
        if (rms(w) > level)
            seconds += double(w.size()) / kRate;
    }
    return seconds;
}

// True when something was loud at some time and the last seconds were quiet throughout. A
// recording shorter than that tail gives false.
bool SoundProbe::heardAndQuiet(double seconds, double level) const
{
    const size_t tail = size_t(seconds * kRate);
    if (samples.size() < tail || firstLoud(level) < 0)
        return false;
    // These windows start at the tail's first sample, so sound from before the tail does not count
    // against it.
    for (size_t i = samples.size() - tail; i < samples.size(); i += kLoudWindow)
        if (rms(window(samples, i, kLoudWindow)) > level)
            return false;
    return true;
}

double SoundProbe::firstLoud(double level) const
{
    for (size_t i = 0; i < samples.size(); i += kLoudWindow)
        if (rms(window(samples, i, kLoudWindow)) > level)
            return double(i) / kRate;
    // No time can be negative, so -1 stands for never loud; 0 means loud from the first window.
    return -1;
}

double SoundProbe::dominantHz() const
{
    // The loudest window, measured with Goertzel's filter at every whole frequency.
    size_t best = 0;
    double bestRms = -1;
    for (size_t i = 0; i < samples.size(); i += kWindow)
        if (const double r = rms(window(samples, i)); r > bestRms)
            bestRms = r, best = i;
    // bestRms is still -1 for an empty recording and 0 for pure silence; neither has a pitch.
    if (bestRms <= 0)
        return 0;
    const auto w = window(samples, best);
    double bestHz = 0, bestPower = -1;
    // Only 100 to 4000 Hz is tried, so a tone outside that range gives some value inside it. A
    // window of 0.1 s separates pitches about 10 Hz apart, so compare the result with a tolerance.
    for (int hz = 100; hz <= 4000; ++hz) {
        const double k = 2 * std::cos(2 * std::numbers::pi * hz / kRate);
        double a = 0, b = 0;
        for (float v : w) {
            const double c = v + k * a - b;
            b = a;
            a = c;
        }
        // The squared strength of this frequency, taken from the filter's last two states. It is
        // only compared with other frequencies over the same window, so it needs no scaling.
        const double power = a * a + b * b - k * a * b;
        if (power > bestPower)
            bestPower = power, bestHz = hz;
    }
    return bestHz;
}

std::vector<float> SoundProbe::tone(double seconds, double hz, double amplitude)
{
    // Rounded, not cut, to whole samples: 0.5 s gives 22050.
    std::vector<float> out(size_t(std::lround(seconds * kRate)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / kRate));
    return out;
}

// Four bytes per sample, with no header. fromBigEndian reads the same layout back.
QByteArray SoundProbe::bigEndian(std::span<const float> s)
{
    QByteArray out(qsizetype(s.size() * 4), Qt::Uninitialized);
    for (size_t i = 0; i < s.size(); ++i)
        qToBigEndian(s[i], out.data() + 4 * i);
    return out;
}

std::vector<float> SoundProbe::fromBigEndian(const QByteArray &clip)
{
    // Whole samples only: 10 bytes give 2 floats and the last 2 bytes are ignored.
    std::vector<float> out(size_t(clip.size() / 4));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromBigEndian<float>(clip.constData() + 4 * i);
    return out;
}

// ends is held by reference and counted up when fun_End is called, so it must outlive the channel.
std::unique_ptr<Platform::SoundChannel> SoundProbe::play(std::vector<float> samples, int &ends)
{
    size_t fed = 0;
    auto out = Platform::SoundChannel::playGenerated(
        [samples = std::move(samples), fed](float *o, int max) mutable {
            const int n = int(std::min<size_t>(max, samples.size() - fed));
            for (int i = 0; i < n; ++i)
                o[2 * i] = o[2 * i + 1] = samples[fed + i];
            fed += n;
            return n;
        },
        1.0);
    out->fun_End = [&ends] { ++ends; };
    return out;
}

QByteArray SoundProbe::wav(std::span<const float> s)
{
    QByteArray out;
    QDataStream d(&out, QIODevice::WriteOnly);
    d.setByteOrder(QDataStream::LittleEndian);
    const quint32 data = quint32(s.size() * 2);
    d.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data.
    // 100 samples make 200 bytes of data and a size of 236.
    d << quint32(36 + data);
    d.writeRawData("WAVEfmt ", 8);
    // The format block: 16 bytes long, PCM, one channel, the sample rate, bytes per second, 2
    // bytes per frame and 16 bits per sample.
    d << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
    d.writeRawData("data", 4);
    d << data;
    for (float v : s)
        d << qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    return out;
}

// Needs the lame program on the search path. A file that cannot be written, a failed or missing
// encoder, or one that takes over 20 seconds gives an empty array.
QByteArray SoundProbe::mp3(std::span<const float> s)
{
    QTemporaryDir dir;
    QFile in(dir.filePath(QStringLiteral("in.wav")));
    if (!in.open(QIODevice::WriteOnly) || in.write(wav(s)) < 0)
        return {};
    // Closing writes out what is still buffered, so the encoder reads the whole file.
    in.close();
    QProcess lame;
    lame.start(QStringLiteral("lame"), {QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("128"),
                                        in.fileName(), dir.filePath(QStringLiteral("out.mp3"))});
    if (!lame.waitForFinished(20000) || lame.exitCode() != 0)
        return {};
    QFile out(dir.filePath(QStringLiteral("out.mp3")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// Looks only at whether the variable is set and not empty; it does not try to connect.
bool SoundProbe::serverRunning() { return !qEnvironmentVariableIsEmpty("PULSE_SERVER"); }
