#pragma once
// The seam between the app and its media module. Qt Multimedia, with the sound server's and
// the camera pipeline's libraries and libsndfile's codecs behind it, lives in a module of its
// own that the app loads when sound or the camera is first used: a start that plays nothing
// never maps them. The module holds the backends behind Platform/Microphone.h and Platform/SoundOut.h, the camera
// screen (Platform/CameraScreen.h) and the WAV writer (Platform/Wav.h), and uses the app's own Platform classes (the
// app exports them) for the rest.
#include "Platform/Microphone.h"
#include "Platform/SoundOut.h"

#include <QImage>
#include <functional>

#include <QByteArray>
#include <memory>
#include <vector>

namespace Platform {

// What the module gives, one entry each.
struct MediaEntries {
    std::unique_ptr<Microphone> (*microphone)();
    bool (*inputAvailable)();
    std::unique_ptr<SoundChannel> (*playGenerated)(SoundChannel::Feed feed, double gain);
    std::unique_ptr<SoundChannel> (*playLoaded)(const QByteArray &bytes, qint64 startMs, double gain);
    bool (*outputAvailable)();
    bool (*cameraListed)();
    void (*cameraOpen)(std::function<void(const QImage &)> taken, std::function<void()> cancelled,
                       std::function<void()> failed);
    void (*cameraCloseAsCancelled)();
    void (*keepCameraFramesOwned)();
    QByteArray (*mono16)(const std::vector<short> &samples, int sampleRate);
};

// The module's one entry point, looked up by this name.
using MediaEntriesGet = const MediaEntries *(*)();
inline constexpr const char *kMediaEntries = "cuotiben_media_entries";

class MediaModule {
public:
    // The module's entries, the module loaded at the first call. A build without it cannot
    // play, record or photograph anything: it stops with a message.
    static const MediaEntries &entries();
    static bool loaded();
};

// The module's side: its definitions behind the entries.
namespace MediaImpl {
std::unique_ptr<Microphone> microphone();
bool inputAvailable();
std::unique_ptr<SoundChannel> playGenerated(SoundChannel::Feed feed, double gain);
std::unique_ptr<SoundChannel> playLoaded(const QByteArray &bytes, qint64 startMs, double gain);
bool outputAvailable();
bool cameraListed();
void cameraOpen(std::function<void(const QImage &)> taken, std::function<void()> cancelled,
                std::function<void()> failed);
void cameraCloseAsCancelled();
void keepCameraFramesOwned();
QByteArray mono16(const std::vector<short> &samples, int sampleRate);
} // namespace MediaImpl

} // namespace Platform
