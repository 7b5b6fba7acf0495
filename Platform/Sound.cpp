/*
 * Gives sound channels their shared volume and end handling, passes real devices on to the media
 * module, and supplies a scripted microphone for tests. An Install registers a factory that
 * records each test microphone in made, and the two sides clear their pointers to each other when
 * either goes. A channel follows the app's volume from construction to destruction and reports its
 * end through a queued call.
 */
#include "Platform/Sound.h"

#include "Platform/MediaModule.h"
#include "Platform/Stage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace Platform {

namespace {
TestMicrophone::Install *g_install = nullptr;
} // namespace

std::unique_ptr<Microphone> Microphone::makeReal() { return MediaModule::entries().microphone(); }

bool TestMicrophone::start(Delivery delivery)
{
    if (fun_Delivery || !install || !install->available)
        return false;
    fun_Delivery = std::move(delivery);
    return true;
}

void TestMicrophone::stop() { fun_Delivery = nullptr; }

bool TestMicrophone::deliver(const std::vector<float> &samples)
{
    if (!fun_Delivery)
        return false;
    // Calling a copy lets the receiver call stop(), which clears fun_Delivery, without destroying
    // the function that is running.
    auto d = fun_Delivery;
    d(std::span<const float>(samples.data(), samples.size()));
    return true;
}

TestMicrophone::~TestMicrophone()
{
    // The slot is nulled, not erased, so the order of made and loops over it stay intact.
    if (install)
        std::replace(install->made.begin(), install->made.end(), this, static_cast<TestMicrophone *>(nullptr));
}

TestMicrophone::Install::Install()
{
    g_install = this;
    Microphone::setForTests([] {
        auto mic = std::make_unique<TestMicrophone>();
        mic->install = g_install;
        g_install->made.push_back(mic.get());
        return std::unique_ptr<Platform::Microphone>(std::move(mic));
    });
}

TestMicrophone::Install::~Install()
{
    // Microphones may outlive the Install; without the back pointer their destructors leave made
    // alone and start() returns false.
    for (TestMicrophone *m : made)
        if (m)
            m->install = nullptr;
    Microphone::setForTests(nullptr);
    g_install = nullptr;
}

TestMicrophone *TestMicrophone::Install::last() const
{
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

int TestMicrophone::Install::running() const
{
    return int(std::count_if(made.begin(), made.end(), [](TestMicrophone *m) { return m && m->running(); }));
}

void TestMicrophone::Install::deliverToRunning(const std::vector<float> &samples)
{
    // Only those running now: a delivery may stop one and start a new one.
    std::vector<TestMicrophone *> now;
    for (TestMicrophone *m : made)
        if (m && m->running())
            now.push_back(m);
    // One deleted by an earlier delivery is no longer found in made, so it is not dereferenced;
    // one merely stopped is refused by deliver().
    for (TestMicrophone *m : now)
        if (std::find(made.begin(), made.end(), m) != made.end())
            m->deliver(samples);
}

bool Microphone::deviceAvailable() { return MediaModule::entries().inputAvailable(); }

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

// A gain of 0.5 at an app volume of 0.8 gives 0.4.
double SoundChannel::effectiveVolume() const { return num_Gain * Stage::volume(); }

// boo_Ended makes a later finish() return at once, while boo_Stopped cancels an end already
// queued.
void SoundChannel::markStopped() { boo_Ended = boo_Stopped = true; }

void SoundChannel::finish()
{
    if (boo_Ended)
        return;
    boo_Ended = true;
    // From the event loop, with the app as context: the handler may delete this channel.
    QPointer<SoundChannel> self(this);
    // Queuing also lets a constructor call finish(): the creator still has time to set fun_End.
    QTimer::singleShot(0, QCoreApplication::instance(), [self] {
        if (self && !self->boo_Stopped && self->fun_End) {
            auto end = self->fun_End;
            end();
        }
    });
}

std::unique_ptr<SoundChannel> SoundChannel::playGenerated(Feed feed, double gain)
{
    return MediaModule::entries().playGenerated(std::move(feed), gain);
}

std::unique_ptr<SoundChannel> SoundChannel::playLoaded(const QByteArray &bytes, qint64 startMs, double gain)
{
    return MediaModule::entries().playLoaded(bytes, startMs, gain);
}

bool SoundChannel::outputAvailable() { return MediaModule::entries().outputAvailable(); }

} // namespace Platform
