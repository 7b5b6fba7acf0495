#pragma once
// Checks of what the stage shows now, for test runs: texts a reader cannot read whole, and
// tap areas a pupil cannot reach at their centre. Each finding is one line naming the part.
#include <QStringList>

namespace Platform {

class ScreenCheck {
public:
    // Whether one of the entries names this part: its path, or the path of one of the clips
    // above it, in full or its end ("face_X.mc_Tips" names every part of that tip).
    static bool names(const QStringList &entries, const QString &path);
    // Shown fields whose text does not fit their box, or that a mask or the screen's edge cuts
    // across a direction in which nothing scrolls there. Fields wholly outside what a mask
    // shows (scrolled away) and the parts `deliberate` names are let be.
    static QStringList clippedTexts(const QStringList &deliberate = {});
    // Shown tap areas (clips that hear the pointer) whose centre, hit-tested as a press would
    // be, goes to another control. A layer that covers the whole screen (a dialog, the busy
    // overlay, a tip's shade, a screen laid over another) takes the taps on purpose, and a
    // backdrop whose centre lies under a much smaller control drawn on it is not covered.
    // `deliberate` names covered parts or covering ones that are so by design.
    static QStringList coveredControls(const QStringList &deliberate = {});
};

} // namespace Platform
