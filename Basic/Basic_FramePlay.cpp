/*
 * Drives each playing clip with a frame hook of its own on the Stage, and keeps the hook numbers
 * in one shared table keyed by the clip's address. FunPlay calls FunStop first, so a clip has at
 * most one entry there, and a clip counts as playing while its entry exists.
 */
#include "Basic/Basic_FramePlay.h"

#include "Platform/Clip.h"
#include "Platform/Stage.h"

#include <QHash>
#include <QPointer>

namespace {
QHash<const Clip *, int> &plays()
{
    static QHash<const Clip *, int> hooks;
    return hooks;
}
} // namespace

void Basic_FramePlay::FunStop(Clip *clip)
{
    // take() gives 0 for a clip that is not in the table, so stopping an idle clip does nothing.
    const int hook = plays().take(clip);
    if (hook && Stage::instance())
        Stage::instance()->offFrame(hook);
}

bool Basic_FramePlay::FunPlaying(const Clip *clip) { return plays().contains(clip); }

void Basic_FramePlay::FunPlay(Clip *clip, int from, int last, std::function<void()> done)
{
    if (!clip)
        return;
    FunStop(clip);
    clip->gotoFrame(from);
    Stage *stage = Stage::instance();
    // With no frames to step through, done runs before FunPlay returns and no entry is made.
    if (!stage || from >= last) {
        if (done)
            done();
        return;
    }
    // Once the clip is gone c is null, but its table entry remains; the bare address is kept to
    // find that entry and is not dereferenced.
    QPointer<Clip> c(clip);
    const Clip *key = clip;
    const int hook = stage->onFrame([c, key, last, done = std::move(done)] {
        if (!c) {
            FunStop(const_cast<Clip *>(key));
            return;
        }
        // From 1 to 3 the clip shows frame 1 at once, then 2, then 3, where 3 < 3 fails and the
        // play ends.
        const int next = c->currentFrame() + 1;
        c->gotoFrame(next);
        if (next < last)
            return;
        FunStop(c.data());
        if (done)
            done();
    });
    plays().insert(clip, hook);
}
