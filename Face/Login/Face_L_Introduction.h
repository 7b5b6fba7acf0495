#pragma once
// The introduction pages of the first start: a strip of two pages that the pupil swipes
// to the left. Page 0 holds three short paragraphs on the use of a wrong-question book;
// settling on the empty page 1, or the back key, ends the introduction with "FunExit".
#include "Basic/Basic_View.h"

#include <QtGlobal>

class Face_L_Introduction : public Basic_View {
    Q_OBJECT
public:
    Face_L_Introduction();
    ~Face_L_Introduction() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // The finger on the strip, in design units of the root (the pointer hooks call these).
    void FunDown(double fingerX);
    void FunMove(double fingerX);
    void FunUp(double fingerX);
    // One display frame of a running snap.
    void FunFrame();

    static const QStringList &FunTexts();

    Clip *sprite_Introduction = nullptr;
    int int_Now_Page = 0;
    int int_Introduction_PageNum = 2;
    qint64 int_Time1 = 0;
    double num_X1 = 0;
    qint64 int_Time2 = 0;
    double num_X2 = 0;
    double num_X_Off_Set = 0;
    double num_Speed = 0;
    int int_ReturnLocation = 0;
    int int_ReturnMove_Direction = 0;
    double num_ReturnLocation_Place = 0;

private:
    void FunPlaceHint(const Clip *show, bool portrait, double below);
    void FunSettle();
    void FunStopSnap();
    void FunStopFollow();
    double FunFingerX(QPointF scenePos) const;
    int int_MoveHook = 0;
    int int_UpHook = 0;
    int int_FrameHook = 0;
    bool boo_Follow = false;
    bool boo_Ended = false;
};
