// The media module's entry point (libcuotiben_media.so, see MediaModule.h).
#include "Platform/MediaModule.h"

namespace {
using namespace Platform::MediaImpl;
const Platform::MediaEntries kEntries = {
    &microphone, &inputAvailable,         &playGenerated,         &playLoaded, &outputAvailable, &cameraListed,
    &cameraOpen, &cameraCloseAsCancelled, &keepCameraFramesOwned, &mono16,
};
} // namespace

extern "C" Q_DECL_EXPORT const Platform::MediaEntries *cuotiben_media_entries() { return &kEntries; }
