#pragma once
// What the tests' sound server played: a probe records the null sink's monitor through the
// real microphone while a test plays, and measures it (level, pitch, length). Also makes the
// sounds the tests play: tones as samples, WAV and MP3 bytes.
#include <QByteArray>
#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace Platform {
class Microphone;
class SoundChannel;
} // namespace Platform

class SoundProbe {
public:
    SoundProbe();
    ~SoundProbe();
    bool start(); // false when the sound server gives no microphone
    void stop();
    std::vector<float> samples;

    // Root mean square of a run of samples.
    static double rms(std::span<const float> s);
    // The loudest RMS over windows of 0.1 s, and the seconds of 10 ms windows above a level.
    double peakRms() const;
    double loudSeconds(double level = 0.05) const;
    // True once something loud was heard and the last seconds were quiet again: the sound
    // that was played has come through the server's latency whole.
    bool heardAndQuiet(double seconds = 0.3, double level = 0.05) const;
    // Seconds from the probe's start to the first loud window; -1 when none.
    double firstLoud(double level = 0.05) const;
    // The strongest frequency of the loud part, by scanning 100..4000 Hz in 1 Hz steps.
    double dominantHz() const;

    // A sine tone as mono floats.
    static std::vector<float> tone(double seconds, double hz, double amplitude);
    // Mono floats as the voice clip form (big-endian 32-bit floats), and back.
    static QByteArray bigEndian(std::span<const float> s);
    static std::vector<float> fromBigEndian(const QByteArray &clip);
    // Plays mono samples into the sound server (each written left and right); ends counts
    // the channel's end.
    static std::unique_ptr<Platform::SoundChannel> play(std::vector<float> samples, int &ends);
    // A 16-bit mono WAV of the samples; an MP3 of it made by lame (empty when lame fails).
    static QByteArray wav(std::span<const float> s);
    static QByteArray mp3(std::span<const float> s);

    // Whether the tests' sound server is there (scripts/with-sound.sh).
    static bool serverRunning();

private:
    std::unique_ptr<Platform::Microphone> mic;
};
