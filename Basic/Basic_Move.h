#pragma once
// Drag-to-scroll of one list along one axis: the content follows the finger, moves half as
// far past either end, glides on after a flick, springs back, and its items take no taps
// while it is dragged (taps come back 500 ms after it rests). Lists use it through
// Basic_ScrollWindow.
#include "Platform/Display.h"

#include <QPointer>
#include <QTimer>

class Basic_Move {
public:
    struct Options {
        int type = 1;          // 1 horizontal, 2 vertical
        Clip *movie = nullptr; // the content
        Clip *parentmovie = nullptr;
        double startx = 0, starty = 0;
        double range = 0; // 0 nothing moves; negative when the content is longer
    };

    explicit Basic_Move(const Options &options);
    ~Basic_Move();
    void FunShowMove();
    void FunRemoveMove();

    // A new range for the content (see Options); the content is not moved. A range of 0 takes
    // no new drag; one under way ends as usual, springing back to the rest.
    void FunSetRange(double range);
    double FunRange() const { return obj_Options.range; }
    const Options &FunOptions() const { return obj_Options; }
    Clip *FunMovie() const { return movie; } // null once the content is gone

    // Test hooks.
    bool FunIsDragging() const { return boo_Drag; }
    bool FunIsBusy() const { return boo_Drag || boo_Glide || boo_Back || timer_Wait.isActive(); }
    double num_Speed() const { return num_V; }
    void FunFrame(); // one display frame of glide or spring-back

private:
    double FunPos() const;
    void FunSetPos(double p);
    double FunLow() const;
    double FunHigh() const;
    void FunDown(QPointF scenePos);
    void FunMove(QPointF scenePos);
    void FunUp(QPointF scenePos);
    double FunPointer(QPointF scenePos) const;
    void FunBackTest();
    void FunStartWait();
    void FunTaps(bool on);
    void FunStopMotion();
    void FunStopDrag(); // stops following the pointer on the root

    Options obj_Options;
    QPointer<Clip> movie;
    int int_DownHook = 0;
    int int_MoveHook = 0;
    int int_UpHook = 0;
    int int_FrameHook = 0;
    bool boo_Drag = false, boo_Glide = false, boo_Back = false;
    double num_P1 = 0, num_P2 = 0;
    qint64 num_T1 = 0, num_T2 = 0;
    double num_Start = 0;
    double num_Offset = 0;
    double num_V = 0;
    int int_GlideDir = 0;
    int int_BackDir = 0;
    QTimer timer_Wait;
};
