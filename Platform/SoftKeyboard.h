#pragma once
// The soft keyboard: raise and hide it, and where it stands, in device pixels (an empty
// rectangle while it is hidden). A desktop has none, so nothing ever covers a field there.
// Tests put a keyboard on the screen with simulate().
#include <QRect>
#include <functional>

namespace Platform {

class SoftKeyboard {
public:
    static void show(); // for the field that has the focus
    static void hide();
    static bool visible();
    static QRect rect();

    // Called whenever the keyboard shows, hides or moves.
    static int onChange(std::function<void()> fn);
    static void off(int id);

    // Tests: a keyboard standing at this rectangle (an empty one hides it). The real
    // keyboard is ignored from then on, until reset().
    static void simulate(const QRect &devicePixels);
    static void reset();
};

} // namespace Platform
