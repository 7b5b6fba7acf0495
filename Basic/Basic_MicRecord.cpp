/*
 * Turns microphone deliveries into one growing byte buffer and tells listeners about each.
 * recordStart hands OnDelivery to the microphone; a delivery accepted there is stored first and
 * announced afterwards through dispatch, so a handler finds its samples already in
 * bytearray_Sound. A set microphone pointer marks a running recording, and recordStart,
 * soundLength and OnDelivery all test it.
 */
#include "Basic/Basic_MicRecord.h"

#include "Platform/Clock.h"
#include "Platform/Microphone.h"

#include <QtEndian>
#include <cmath>

Basic_MicRecord::Basic_MicRecord() = default;

Basic_MicRecord::~Basic_MicRecord()
{
    *alive = false;
    if (microphone)
        microphone->stop();
}

bool Basic_MicRecord::recordStart(int minSeconds, int timeoutSeconds)
{
    if (microphone)
        return false;
    auto mic = Platform::Microphone::create();
    // The samples come as floats at 44100 Hz, mono, at the device's own level; silence
    // detection is off, so every delivery counts as sound.
    if (!mic->start([this](std::span<const float> s) { OnDelivery(s); }))
        return false;
    // Set only once start has succeeded: a failed start leaves the earlier samples and length as
    // they were, and a delivery arriving before this line is dropped by OnDelivery.
    microphone = std::move(mic);
    bytearray_Sound.clear();
    int_soundLen = 0;
    int_RecordTimes = Platform::Clock::nowMs();
    int_nminTime = minSeconds;
    int_nTimeout = timeoutSeconds;
    return true;
}

qint64 Basic_MicRecord::soundLength()
{
    if (int_soundLen == 0 && microphone)
        int_soundLen = Platform::Clock::nowMs() - int_RecordTimes;
    return int_soundLen;
}

bool Basic_MicRecord::recordStop()
{
    // Must come before the two steps below, because soundLength measures only while the microphone
    // is set, and from int_RecordTimes.
    soundLength();
    int_RecordTimes = 0;
    if (microphone) {
        microphone->stop();
        microphone.reset();
    }
    return true;
}

int Basic_MicRecord::FunAssLevel(std::span<const float> samples)
{
    if (samples.empty())
        return 0;
    // Squaring keeps negative samples from cancelling positive ones: 0.5 and -0.5 give an RMS of
    // 0.5, so level 50.
    double sum = 0;
    for (float v : samples)
        sum += double(v) * v;
    const double rms = std::sqrt(sum / samples.size());
    return int(std::min<double>(100, std::lround(100 * rms)));
}

void Basic_MicRecord::OnDelivery(std::span<const float> samples)
{
    if (!microphone)
        return;
    const qsizetype at = bytearray_Sound.size();
    bytearray_Sound.resize(at + qsizetype(samples.size()) * 4);
    char *out = bytearray_Sound.data() + at;
    for (float v : samples) {
        qToBigEndian(v, out);
        out += 4;
    }
    // A "complete" handler may stop or destroy this recorder. The weak pointer is a local, so it
    // can be tested after that without touching a member, and it has to be tested before
    // microphone.
    const std::weak_ptr<bool> still = alive;
    if (Platform::Clock::nowMs() - int_RecordTimes > qint64(int_nTimeout) * 1000) {
        // Fixes the length here unless an earlier call did; later deliveries still add samples but
        // no longer change it.
        soundLength();
        dispatch(complete, QString());
        if (still.expired() || !microphone)
            return;
    }
    dispatch(micLevel, QString::number(FunAssLevel(samples)));
}

int Basic_MicRecord::listen(const QString &event, std::function<void(const QString &)> handler)
{
    const int id = int_NextId++;
    handlers[event].add(id, std::move(handler));
    eventOfId[id] = event;
    return id;
}

void Basic_MicRecord::unlisten(const QString &event)
{
    if (auto h = handlers.find(event); h != handlers.end())
        h->second.clear(); // kept: a dispatch of this event may be walking it
    std::erase_if(eventOfId, [&](const auto &e) { return e.second == event; });
}

void Basic_MicRecord::unlistenId(int id)
{
    const auto it = eventOfId.find(id);
    if (it == eventOfId.end())
        return;
    if (auto h = handlers.find(it->second); h != handlers.end())
        h->second.remove(id);
    eventOfId.erase(it);
}

void Basic_MicRecord::dispatch(const QString &event, const QString &data)
{
    const auto it = handlers.find(event);
    if (it == handlers.end())
        return;
    // A handler may unlisten, or drop this recorder: the walk stops once it has gone.
    const std::weak_ptr<bool> still = alive;
    it->second.call([&] { return !still.expired(); }, data);
}
