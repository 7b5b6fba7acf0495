#pragma once
// The tap hint of the screens that show one problem (the browse view, the visited-problem
// view): a drawn animation (assets/clips/Clip_ClickProblemTips.xml) that starts playing from
// its first frame as it is made, one frame a display frame, and at its frame 35 dispatches
// "FunPlayOver" and goes back to its first frame, stopped. Its host hides it on "FunPlayOver".
//
//   auto *hint = new Clip_ClickProblemTips();
//   hint->setName(QStringLiteral("mc_ClickProblemTips"));
//   view->addChild(hint);  hint->setPos(W / 2, H / 2);
//   hint->listen(Basic_Events::FunPlayOver, [hint] { hint->setVisible(false); hint->gotoFrame(1); });
#include "Platform/Clip.h"

class Clip_ClickProblemTips : public Clip {
    Q_OBJECT
public:
    static constexpr int kLastFrame = 35;
    Clip_ClickProblemTips();
    ~Clip_ClickProblemTips() override;
    // Back to frame 1, stopped (what the portrait layout does).
    void FunStop();
    bool FunPlaying() const;
};
