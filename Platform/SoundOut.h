#pragma once
// Sound out on the one app thread.
// - SoundChannel: one playback, either of samples the app generates on request (stereo
//   frames, at most 8192 a request) or of a loaded sound (compressed bytes, from a position).
//   Its gain is a factor 0..1 times the app's volume (Stage::volume), followed as it changes.
//   A channel ends by itself once (fun_End, always from the event loop): when the sound has
//   played out, and at once when it could not open. stop() ends it without fun_End.
// - SoundOut: what makes the channels. Its real backend plays on the default output over Qt
//   Multimedia, in the media module (SoundOutModule.cpp); TestSoundOut plays nothing and keeps
//   each sound's time on the clock, for tests that need only a sound's length, position and end.
// The microphone is Platform/Microphone.h.
#include "Platform/Backend.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class SoundChannel : public QObject {
    Q_OBJECT
public:
    static constexpr int kRate = 44100;
    static constexpr int kMaxFrames = 8192;
    // Fills out with up to maxFrames stereo frames (left, right, left, ...) and returns how many
    // it wrote; fewer than asked only at the end, 0 once the samples have run out.
    using Feed = std::function<int(float *out, int maxFrames)>;

    // Through the sound out in use (SoundOut::current()).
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

class SoundOut {
public:
    virtual ~SoundOut() = default;
    virtual std::unique_ptr<SoundChannel> playGenerated(SoundChannel::Feed feed, double gain) = 0;
    virtual std::unique_ptr<SoundChannel> playLoaded(const QByteArray &bytes, qint64 startMs, double gain) = 0;
    virtual bool outputAvailable() = 0;

    static SoundOut &current() { return Backend<SoundOut>::current(); }
    static void setForTests(std::unique_ptr<SoundOut> backend) { Backend<SoundOut>::setForTests(std::move(backend)); }
    static std::unique_ptr<SoundOut> makeReal();
};

// The tests' sound out: a generated sound is asked for its samples as a device asks (a request
// ahead of what has played) and lasts as long as the samples it gave; a loaded sound is decoded
// by the real backend and then played as generated samples here. Nothing reaches a sound device.
//
//   Platform::TestSoundOut::install();    // in initTestCase: every sound from now on
class TestSoundOut final : public SoundOut {
public:
    // Installs a new one as the sound out in use and returns it (owned by the backend slot).
    static TestSoundOut *install() { return Backend<SoundOut>::install<TestSoundOut>(); }

    std::unique_ptr<SoundChannel> playGenerated(SoundChannel::Feed feed, double gain) override;
    std::unique_ptr<SoundChannel> playLoaded(const QByteArray &bytes, qint64 startMs, double gain) override;
    bool outputAvailable() override { return true; }
};

// A channel that plays nothing and keeps the sound's time on the clock: the test sound out's,
// and the real one's for a loaded sound when there is no output device. With a feed it asks
// for samples as a device does and lasts as long as they do; without, it lasts durationMs.
class ClockChannel final : public SoundChannel {
public:
    ClockChannel(SoundChannel::Feed feed, double gain);
    explicit ClockChannel(qint64 durationMs);

    qint64 position() const override;
    void pause() override;
    void resume() override;
    void stop() override;

protected:
    void applyVolume() override {}

private:
    void tick();
    qint64 fedMs() const;

    SoundChannel::Feed feed_;
    std::vector<float> frames_;
    qint64 fedFrames_ = 0;
    qint64 durationMs_ = -1; // known from the start (no feed), else -1
    bool ranOut_ = false;
    qint64 heldMs_ = 0;
    bool running_ = false;
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace Platform
