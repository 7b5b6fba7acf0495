#pragma once
// Layout rules that several screens share, in design units.
#include "Platform/Display.h"

#include <QList>
#include <QPointF>

class Basic_Layout {
public:
    // Stretches a part over the whole screen; with at, also puts its top-left corner there
    // (in its parent's units, e.g. (-w / 2, -h / 2) in a clip centred on the screen).
    static void FunCoverScreen(Clip *part);
    static void FunCoverScreen(Clip *part, QPointF at);

    // The place of the index-th item of a grid that fills perLine columns a row.
    static QPointF FunGridPlace(int index, int perLine, QPointF first, double pitchX, double pitchY);
    // Lays items left to right from (left, top), starting a new row where the next one would
    // reach past right; returns the number of rows (0 for no items).
    static int FunFlow(const QList<Clip *> &items, double left, double top, double right, double pitchX, double pitchY);

    // The area of a settings pane on the screen, beside the menu in landscape (scaled to the
    // screen's width) and under it in portrait.
    struct Pane {
        QPointF pos;        // the pane's top-left on the screen
        double scale = 1;   // the pane's scale
        double width = 640; // its size in its own units
        double height = 640;
    };
    // drawnWide: a pane drawn 786 units wide in portrait too, scaled to the screen's width
    // there (the feedback and about panes); else it fills the 640 units at scale 1.
    static Pane FunSettingsPane(bool drawnWide = false);
    // Puts a pane clip there, sizes its background (a part mc_Back, when it has one) to the
    // area, and returns the area it got.
    static Pane FunPlaceSettingsPane(Clip *pane, bool drawnWide = false);
};
