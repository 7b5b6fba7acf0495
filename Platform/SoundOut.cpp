#include "Platform/SoundOut.h"

#include "Platform/MediaModule.h"
#include "Platform/Stage.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace Platform {

namespace {
// The real sound out: the media module's players, the module loaded at the first sound.
class ModuleSoundOut final : public SoundOut {
public:
    std::unique_ptr<SoundChannel> playGenerated(SoundChannel::Feed feed, double gain) override
    {
        return MediaModule::entries().playGenerated(std::move(feed), gain);
    }
    std::unique_ptr<SoundChannel> playLoaded(const QByteArray &bytes, qint64 startMs, double gain) override
    {
        return MediaModule::entries().playLoaded(bytes, startMs, gain);
    }
    bool outputAvailable() override { return MediaModule::entries().outputAvailable(); }
};

// How far ahead of what has played a clock channel asks for samples: one request, as a device
// with a buffer of a few requests asks again once one has played.
constexpr qint64 kAheadMs = qint64(SoundChannel::kMaxFrames) * 1000 / SoundChannel::kRate;
} // namespace

std::unique_ptr<SoundOut> SoundOut::makeReal() { return std::make_unique<ModuleSoundOut>(); }

SoundChannel::SoundChannel(double gain) : num_Gain(std::clamp(gain, 0.0, 1.0))
{
    int_VolumeId = Stage::onVolume([this](double) { applyVolume(); });
}

SoundChannel::~SoundChannel() { Stage::offVolume(int_VolumeId); }

void SoundChannel::setGain(double factor)
{
    num_Gain = std::clamp(factor, 0.0, 1.0);
    applyVolume();
}

double SoundChannel::effectiveVolume() const { return num_Gain * Stage::volume(); }

void SoundChannel::markStopped() { boo_Ended = boo_Stopped = true; }

void SoundChannel::finish()
{
    if (boo_Ended)
        return;
    boo_Ended = true;
    // From the event loop, with the app as context: the handler may delete this channel.
    QPointer<SoundChannel> self(this);
    QTimer::singleShot(0, QCoreApplication::instance(), [self] {
        if (self && !self->boo_Stopped && self->fun_End) {
            auto end = self->fun_End;
            end();
        }
    });
}

std::unique_ptr<SoundChannel> SoundChannel::playGenerated(Feed feed, double gain)
{
    return SoundOut::current().playGenerated(std::move(feed), gain);
}

std::unique_ptr<SoundChannel> SoundChannel::playLoaded(const QByteArray &bytes, qint64 startMs, double gain)
{
    return SoundOut::current().playLoaded(bytes, startMs, gain);
}

bool SoundChannel::outputAvailable() { return SoundOut::current().outputAvailable(); }

std::unique_ptr<SoundChannel> TestSoundOut::playGenerated(SoundChannel::Feed feed, double gain)
{
    return std::make_unique<ClockChannel>(std::move(feed), gain);
}

std::unique_ptr<SoundChannel> TestSoundOut::playLoaded(const QByteArray &bytes, qint64 startMs, double gain)
{
    // Decoded as the app's own sounds are; its samples then play through playGenerated above.
    return MediaModule::entries().playLoaded(bytes, startMs, gain);
}

ClockChannel::ClockChannel(SoundChannel::Feed feed, double gain) : SoundChannel(gain), feed_(std::move(feed))
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    resume();
}

ClockChannel::ClockChannel(qint64 durationMs) : SoundChannel(0), durationMs_(std::max<qint64>(0, durationMs))
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    resume();
}

qint64 ClockChannel::fedMs() const { return fedFrames_ * 1000 / kRate; }

qint64 ClockChannel::position() const
{
    const qint64 end = durationMs_ >= 0 ? durationMs_ : fedMs();
    return std::min(end, heldMs_ + (running_ ? clock_.elapsed() : 0));
}

void ClockChannel::tick()
{
    if (!running_)
        return;
    const qint64 at = heldMs_ + clock_.elapsed();
    while (feed_ && !ranOut_ && fedMs() < at + kAheadMs) {
        frames_.assign(size_t(2) * kMaxFrames, 0.0f);
        const int n = std::clamp(feed_(frames_.data(), kMaxFrames), 0, int(kMaxFrames));
        fedFrames_ += n;
        ranOut_ = n < kMaxFrames;
    }
    if (durationMs_ < 0 && !ranOut_) {
        timer_.start(int(std::max<qint64>(1, fedMs() - kAheadMs - at)));
        return;
    }
    const qint64 end = durationMs_ >= 0 ? durationMs_ : fedMs();
    if (at < end) {
        timer_.start(int(end - at));
        return;
    }
    heldMs_ = end;
    running_ = false;
    finish();
}

void ClockChannel::pause()
{
    if (!running_)
        return;
    heldMs_ = position();
    running_ = false;
    timer_.stop();
}

void ClockChannel::resume()
{
    if (running_ || ended())
        return;
    running_ = true;
    clock_.start();
    // The first request comes from the event loop, as a device's does: never inside the call
    // that makes the channel.
    timer_.start(0);
}

void ClockChannel::stop()
{
    markStopped();
    pause();
}

} // namespace Platform
