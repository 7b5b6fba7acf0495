/*
 * Moves the drawn hint's frames into this clip and plays them once; the end reports the event, and
 * FunStop or the destructor ends the playing early.
 */
#include "Face/Clip_ClickProblemTips.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_FramePlay.h"
#include "Platform/ClipLibrary.h"

Clip_ClickProblemTips::Clip_ClickProblemTips()
{
    Clip *drawn = ClipLibrary::create(QStringLiteral("Clip_ClickProblemTips"));
    // The drawing's frames are this clip's own.
    setTotalFrames(drawn->totalFrames());
    adoptChildren(drawn);
    // Deleted only after its children have moved here, since it would otherwise take them with it.
    delete drawn;
    setChildrenTakePointer(false);
    setTakesPointer(false);
    Basic_FramePlay::FunPlay(this, 1, kLastFrame, [this] {
        dispatch(Basic_Events::FunPlayOver);
        gotoFrame(1);
    });
}

Clip_ClickProblemTips::~Clip_ClickProblemTips() { Basic_FramePlay::FunStop(this); }

void Clip_ClickProblemTips::FunStop()
{
    Basic_FramePlay::FunStop(this);
    gotoFrame(1);
}

bool Clip_ClickProblemTips::FunPlaying() const { return Basic_FramePlay::FunPlaying(this); }
