#pragma once
// Plays a drawn clip's frames once, one a display frame, from a frame up to a last one, then
// calls done (the clip stays at the last frame unless done moves it). A new play of the same
// clip replaces the running one without its done; FunStop ends it without done. The play
// ends with the clip. Tests step it with Stage::tickNow().
#include "Platform/Display.h"

#include <functional>

class Basic_FramePlay {
public:
    static void FunPlay(Clip *clip, int from, int last, std::function<void()> done = {});
    static void FunStop(Clip *clip);
    static bool FunPlaying(const Clip *clip);
};
