#pragma once
// The screen stack: the root of all views, scaled so that 640 design units span the
// screen's short side. A view is shown by taking a slot (the highest free one, else a new
// one) and drawn above everything shown before it, whatever the slot numbers.
#include "Platform/Display.h"

#include <QList>
#include <QPointer>
#include <functional>

class Basic_Parents {
public:
    static void FunCreate(); // once, after the screen was measured
    static int FunShow(Clip *view);
    static void FunRemove(int slot);
    // Frees the slot and takes the view off without deleting it (the one busy overlay).
    static void FunDetach(int slot);
    static void FunChangeScreen(double pixelWidth, double pixelHeight);
    static Clip *FunSlotView(int slot);

    static inline Clip *parents_Face = nullptr; // y in pixels is the keyboard lift
    static inline QList<QPointer<Clip>> face_ShowSprite;
    static inline int face_ShowNum = 0;
    static inline double num_ZoomRate = 1;
    // The turn button of the desktop build calls this.
    static inline std::function<void()> fun_TurnBtn;

private:
    static void FunLayoutRoot();
    static Clip *FunContainer();
};
