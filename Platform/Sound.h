#pragma once
// Sound in and out on the one app thread, over Qt Multimedia.
// - Microphone: the default input, 44100 Hz mono, samples as floats, one delivery per block
//   the device hands over. No device (or one that will not open) counts as none.
// - SoundChannel: one playback, either of samples the app generates on request (stereo
//   frames, at most 8192 a request) or of a loaded sound (compressed bytes, from a position).
//   Its gain is a factor 0..1 times the app's volume (Stage::volume), followed as it changes.
//   A channel ends by itself once (fun_End, always from the event loop): when the sound has
//   played out, and at once when it could not open. stop() ends it without fun_End.
// Tests replace the microphone by TestMicrophone, which delivers the blocks a test scripts.
#include "Platform/Backend.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

class Microphone {
public:
    static constexpr int kRate = 44100;
    using Delivery = std::function<void(std::span<const float> samples)>;

    virtual ~Microphone() = default;
    // Opens the device and starts delivering; false when there is no microphone.
    virtual bool start(Delivery delivery) = 0;
    // Stops delivering and releases the device; harmless when not started.
    virtual void stop() = 0;

    // A new microphone for one recording: the real one, or the tests' when they set one.
    static std::unique_ptr<Microphone> create() { return BackendFactory<Microphone>::create(); }
    static void setForTests(std::function<std::unique_ptr<Microphone>()> make)
    {
        BackendFactory<Microphone>::setForTests(std::move(make));
    }
    static std::unique_ptr<Microphone> makeReal();
    // Whether the device has a default input now (the real one, not the tests' stand-in).
    static bool deviceAvailable();
};

// The tests' microphone. While installed, every microphone the app makes is one of these:
// the test says whether a device exists and hands each running one the blocks it delivers,
// exactly, one delivery per block.
//
//   TestMicrophone::Install mics;          // the real microphone again when it goes
//   ... the app starts recording ...
//   mics.last()->deliver({0.5f, -1.0f});
class TestMicrophone final : public Microphone {
public:
    struct Install {
        Install();
        ~Install();
        Install(const Install &) = delete;
        Install &operator=(const Install &) = delete;
        bool available = true;              // false: there is no microphone
        std::vector<TestMicrophone *> made; // every one made, oldest first; null once gone
        TestMicrophone *last() const;       // the newest one still there, or null
        int running() const;                // how many record now
        // One delivery to every microphone running now.
        void deliverToRunning(const std::vector<float> &samples);
    };

    ~TestMicrophone() override;
    bool start(Delivery delivery) override;
    void stop() override;
    bool running() const { return static_cast<bool>(fun_Delivery); }
    // One delivery of these samples; false when it is not running.
    bool deliver(const std::vector<float> &samples);

private:
    Delivery fun_Delivery;
    Install *install = nullptr;
};

class SoundChannel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRate = 44100;
    static constexpr int kMaxFrames = 8192;
    // Fills out with up to maxFrames stereo frames (left, right, left, ...) and returns how many
    // it wrote; fewer than asked only at the end, 0 once the samples have run out.
    using Feed = std::function<int(float *out, int maxFrames)>;

    // Generated samples at 44100 Hz.
    static std::unique_ptr<SoundChannel> playGenerated(Feed feed, double gain);
    // A loaded sound (MP3 or any format the media backend reads) from startMs on.
    static std::unique_ptr<SoundChannel> playLoaded(const QByteArray &bytes, qint64 startMs, double gain);
    static bool outputAvailable(); // a default output device exists now

    ~SoundChannel() override;
    virtual qint64 position() const = 0; // ms into the sound
    virtual void pause() = 0;            // holds where it is; no end comes while paused
    virtual void resume() = 0;
    virtual void stop() = 0; // ends it; no fun_End after this
    bool ended() const { return boo_Ended; }
    void setGain(double factor);
    double gain() const { return num_Gain; }
    double effectiveVolume() const; // gain times the app's volume, what the device gets

    std::function<void()> fun_End;

protected:
    explicit SoundChannel(double gain);
    void finish();      // queues the end once
    void markStopped(); // no end after this
    virtual void applyVolume() = 0;

private:
    double num_Gain = 1;
    bool boo_Ended = false;
    bool boo_Stopped = false;
    int int_VolumeId = 0;
};

} // namespace Platform
