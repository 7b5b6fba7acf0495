#pragma once
// The keyboard lift that every view with text fields uses: while the soft keyboard covers
// the field being edited, the root of all views moves up (its y is in pixels) so that the
// field stays 150 units clear of the keyboard; the root goes back to 0 when the keyboard
// hides or the field loses the focus. A view keeps one of these while it shows fields and
// tells it the screen y (design units) of the field being edited.
#include "Platform/Display.h"

#include <QStringList>
#include <functional>
#include <optional>

class Basic_Keyboard {
public:
    // fieldY: the screen y of the field being edited, none while no field is. The room below
    // it counts from that y plus the margin (a field's own 40 units; 0 for a view that gives
    // the bottom edge of what must stay in sight).
    explicit Basic_Keyboard(std::function<std::optional<double>()> fieldY, double margin = 40);
    ~Basic_Keyboard(); // unhooks and puts the root back

    // A field took the focus: lift at once if the keyboard is already up.
    void FunFieldFocus();

    // The root's y for a field at this screen y with the keyboard's top edge at this pixel.
    static double FunAssLift(double fieldScreenY, double keyboardTopPx, double margin = 40);
    // Root back to 0.
    static void FunReset();
    // The screen y of whichever of these input fields of a clip has the focus: the field's y
    // plus the clip's and the view's, as the lift rule counts it.
    static std::optional<double> FunFocusedY(const Clip *view, const Clip *clip, const QStringList &fields);

private:
    void FunApply();
    std::function<std::optional<double>()> fun_FieldY;
    double num_Margin = 40;
    int int_Hook = 0;
};
