// The camera's frames are the media module's (MediaModule.h): the hook is set there.
#include "Platform/Desktop/CameraFrames.h"
#include "Platform/MediaModule.h"

namespace Platform {

void keepCameraFramesOwned() { MediaModule::entries().keepCameraFramesOwned(); }

} // namespace Platform
