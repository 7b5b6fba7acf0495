#pragma once
// Frames of the desktop's camera that stay readable for as long as Qt holds them.

namespace Platform {

// Call before the first camera opens: loads the media backend and sees to it that every
// camera source made from then on hands over frames in memory of their own.
void keepCameraFramesOwned();

} // namespace Platform
