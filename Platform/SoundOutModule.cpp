// The media module's players behind Platform/SoundOut.h: generated samples into the default
// output over Qt Multimedia, and loaded sounds decoded and played as generated samples. Built
// into the media module, loaded when sound is first used (MediaModule.h).
#include "Platform/MediaAudio.h"
#include "Platform/MediaModule.h"
#include "Platform/SoundOut.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Platform {

namespace {
using MediaAudio::dropLater;
using MediaAudio::pickFormat;

// What the sink pulls from: the app's feed, asked for whole requests of 8192 frames and
// handed out in whatever pieces the sink reads.
class FeedDevice final : public QIODevice {
public:
    FeedDevice(SoundChannel::Feed feed, QAudioFormat::SampleFormat kind, QObject *parent)
        : QIODevice(parent), feed_(std::move(feed)), kind_(kind)
    {
    }
    bool isSequential() const override { return true; }
    // The sink never sees an end. Seeing one, it asks the server to drain at its next underrun,
    // and the server's answer calls back into the sink on the sound server's thread even after
    // the sink is stopped and deleted. The channel finds the end itself (ranOut, then its own
    // drain check), so the sink only ever runs dry and goes idle.
    bool atEnd() const override { return false; }
    bool ranOut() const { return ranOut_ && offset_ >= pending_.size(); }
    // Microseconds of sound handed to the sink so far.
    qint64 fedUSecs() const { return fedFrames_ * 1000000 / SoundChannel::kRate; }
    qint64 bytesAvailable() const override
    {
        return pending_.size() - offset_ + (ranOut_ ? 0 : frameBytes() * SoundChannel::kMaxFrames);
    }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (offset_ >= pending_.size() && !ranOut_)
            refill();
        const qint64 n = std::min<qint64>(max, pending_.size() - offset_);
        if (n <= 0)
            return 0;
        std::memcpy(data, pending_.constData() + offset_, n);
        offset_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 frameBytes() const { return kind_ == QAudioFormat::Float ? 8 : 4; }

    void refill()
    {
        frames_.assign(size_t(2) * SoundChannel::kMaxFrames, 0.0f);
        int n = feed_ ? feed_(frames_.data(), SoundChannel::kMaxFrames) : 0;
        n = std::clamp(n, 0, SoundChannel::kMaxFrames);
        if (n < SoundChannel::kMaxFrames)
            ranOut_ = true;
        offset_ = 0;
        fedFrames_ += n;
        pending_.resize(n * frameBytes());
        if (kind_ == QAudioFormat::Float) {
            std::memcpy(pending_.data(), frames_.data(), pending_.size());
        } else {
            auto *out = reinterpret_cast<qint16 *>(pending_.data());
            for (int i = 0; i < 2 * n; ++i)
                out[i] = qint16(std::lround(std::clamp(frames_[i], -1.0f, 1.0f) * 32767.0f));
        }
    }

    SoundChannel::Feed feed_;
    QAudioFormat::SampleFormat kind_;
    std::vector<float> frames_;
    QByteArray pending_;
    qint64 offset_ = 0;
    qint64 fedFrames_ = 0;
    bool ranOut_ = false;
};

class GeneratedChannel final : public SoundChannel {
public:
    GeneratedChannel(Feed feed, double gain) : SoundChannel(gain)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = device.isNull() ? QAudioFormat() : pickFormat(device, 2);
        if (!format.isValid()) {
            finish();
            return;
        }
        sink_ = new QAudioSink(device, format);
        // Several whole requests fit, so the server always has more than it waits for.
        sink_->setBufferSize(qsizetype(4) * kMaxFrames * format.bytesPerFrame());
        applyVolume();
        feed_ = new FeedDevice(std::move(feed), format.sampleFormat(), sink_);
        feed_->open(QIODevice::ReadOnly);
        QObject::connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State s) { onState(s); });
        QObject::connect(&drain_, &QTimer::timeout, this, [this] { checkDrained(); });
        sink_->start(feed_);
        if (sink_ && (sink_->error() == QAudio::OpenError || sink_->state() == QAudio::StoppedState))
            onState(QAudio::StoppedState);
    }
    ~GeneratedChannel() override { dropLater(sink_); }

    qint64 position() const override { return sink_ ? sink_->processedUSecs() / 1000 : 0; }
    void pause() override
    {
        if (sink_)
            sink_->suspend();
        paused_ = true;
    }
    void resume() override
    {
        if (sink_)
            sink_->resume();
        paused_ = false;
    }
    void stop() override
    {
        markStopped();
        drain_.stop();
        dropLater(sink_);
    }

protected:
    void applyVolume() override
    {
        if (sink_)
            sink_->setVolume(effectiveVolume());
    }

private:
    void onState(QAudio::State s)
    {
        if (!sink_)
            return;
        // A stop we did not ask for is a failure.
        if (s == QAudio::StoppedState) {
            end();
            return;
        }
        // Idle after the feed ran out comes while the server still holds the last buffers:
        // stopping the sink then would cut them off. The end is when all that was fed played.
        if (s == QAudio::IdleState && feed_->ranOut() && !drain_.isActive()) {
            drain_.start(10);
            stillFor_.start();
            playedUSecs_ = -1;
            checkDrained();
        }
    }
    void checkDrained()
    {
        if (!sink_)
            return;
        const qint64 played = sink_->processedUSecs();
        if (played != playedUSecs_ || paused_) {
            playedUSecs_ = played;
            stillFor_.restart();
        }
        // A device that stops counting short of the end while not paused plays no more.
        if (played + kEndSlackUSecs >= feed_->fedUSecs() || stillFor_.elapsed() > kStillMs)
            end();
    }
    void end()
    {
        drain_.stop();
        dropLater(sink_);
        finish();
    }

    static constexpr qint64 kEndSlackUSecs = 5000;
    static constexpr int kStillMs = 500;
    QPointer<QAudioSink> sink_;
    FeedDevice *feed_ = nullptr; // owned by the sink
    QTimer drain_;
    QElapsedTimer stillFor_;
    qint64 playedUSecs_ = -1;
    bool paused_ = false;
};

// A loaded sound is decoded whole and then played as generated samples. The media player's
// own sink keeps to its clock: on a busy app thread it drops what comes late (the pupil hears
// skips), and its pause and its seeks are off by a buffer. The generated path plays late data
// late, and the sink's suspend holds exactly what was heard.
class LoadedChannel final : public SoundChannel {
public:
    LoadedChannel(const QByteArray &bytes, qint64 startMs, double gain)
        : SoundChannel(gain), startMs_(std::max<qint64>(0, startMs)), skipFrames_(startMs_ * kRate / 1000)
    {
        if (bytes.isEmpty()) {
            finish();
            return;
        }
        decoder_ = new QAudioDecoder;
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        decoder_->setAudioFormat(format);
        source_ = std::make_unique<QBuffer>();
        source_->setData(bytes);
        source_->open(QIODevice::ReadOnly);
        QObject::connect(decoder_, &QAudioDecoder::bufferReady, this, [this] { take(); });
        QObject::connect(decoder_, &QAudioDecoder::finished, this, [this] { decoded(); });
        QObject::connect(decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] { fail(); });
        decoder_->setSourceDevice(source_.get());
        decoder_->start();
    }
    ~LoadedChannel() override { dropDecoder(); }

    qint64 position() const override { return startMs_ + (playing_ ? playing_->position() : 0); }
    void pause() override
    {
        paused_ = true;
        if (playing_)
            playing_->pause();
    }
    void resume() override
    {
        paused_ = false;
        if (playing_)
            playing_->resume();
        else if (!decoder_ && !ended())
            play();
    }
    void stop() override
    {
        markStopped();
        dropDecoder();
        if (playing_)
            playing_->stop();
    }

protected:
    void applyVolume() override
    {
        if (playing_)
            playing_->setGain(gain());
    }

private:
    // Stereo 16-bit frames at kRate, shared with the feed that reads them.
    struct Samples {
        std::vector<qint16> frames;
        size_t at = 0;
    };

    void take()
    {
        while (decoder_ && decoder_->bufferAvailable()) {
            const QAudioBuffer buffer = decoder_->read();
            const QAudioFormat f = buffer.format();
            if (f.sampleRate() != kRate || f.channelCount() < 1 || f.channelCount() > 2) {
                fail();
                return;
            }
            const auto *data = buffer.constData<char>();
            const int channels = f.channelCount();
            for (qsizetype i = 0; i < buffer.frameCount(); ++i) {
                if (skipFrames_ > 0) {
                    --skipFrames_;
                    continue;
                }
                const char *frame = data + i * f.bytesPerFrame();
                for (int c = 0; c < 2; ++c) {
                    const float v =
                        f.normalizedSampleValue(frame + qsizetype(std::min(c, channels - 1)) * f.bytesPerSample());
                    samples_->frames.push_back(qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
                }
            }
        }
    }
    void decoded()
    {
        if (!decoder_)
            return;
        take();
        dropDecoder();
        if (ended())
            return;
        if (samples_->frames.empty())
            finish();
        else if (!paused_)
            play();
    }
    void fail()
    {
        dropDecoder();
        finish();
    }
    // The decoder's source element reads the bytes on the app thread, each read queued from
    // GStreamer's thread when it asks for more. A read still queued when the decoder stops
    // would push into the stopped pipeline (Qt warns "push buffer wrong state"). So the
    // decoder stops first, and then the bytes' device goes: the element lets go of a device
    // that is destroyed, and the queued read finds nothing to push.
    void dropDecoder()
    {
        if (decoder_)
            decoder_->stop();
        source_.reset();
        dropLater(decoder_);
    }
    void play()
    {
        auto samples = samples_;
        if (!outputAvailable()) {
            // Without a sound device the sound still takes its time, on the clock.
            playing_ = std::make_unique<ClockChannel>(qint64(samples->frames.size() / 2) * 1000 / kRate);
            playing_->fun_End = [this] { finish(); };
            return;
        }
        playing_ = playGenerated(
            [samples](float *out, int max) {
                const size_t n = std::min<size_t>(max, (samples->frames.size() - samples->at) / 2);
                const qint16 *in = samples->frames.data() + samples->at;
                for (size_t i = 0; i < 2 * n; ++i)
                    out[i] = in[i] / 32768.0f;
                samples->at += 2 * n;
                return int(n);
            },
            gain());
        playing_->fun_End = [this] { finish(); };
    }

    qint64 startMs_;
    qint64 skipFrames_;
    QPointer<QAudioDecoder> decoder_;
    std::unique_ptr<QBuffer> source_; // read by the decoder until it stops
    std::shared_ptr<Samples> samples_ = std::make_shared<Samples>();
    std::unique_ptr<SoundChannel> playing_;
    bool paused_ = false;
};
} // namespace

namespace MediaImpl {
std::unique_ptr<SoundChannel> playGenerated(SoundChannel::Feed feed, double gain)
{
    return std::make_unique<GeneratedChannel>(std::move(feed), gain);
}
std::unique_ptr<SoundChannel> playLoaded(const QByteArray &bytes, qint64 startMs, double gain)
{
    return std::make_unique<LoadedChannel>(bytes, startMs, gain);
}
bool outputAvailable() { return !QMediaDevices::defaultAudioOutput().isNull(); }
} // namespace MediaImpl

} // namespace Platform
