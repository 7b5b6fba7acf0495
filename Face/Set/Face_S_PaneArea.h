#pragma once
// Where a settings pane lies: right of the menu column in landscape (x 320·z, y 60, scaled
// by z = design width / 1136, 580 units high), below the menu grid in portrait (x 0, y 284,
// down to the bottom). In landscape a pane is laid out 786 units wide; in portrait it either
// fills the 640 units at scale 1 or is drawn 786 wide and scaled to the screen's width.
#include "Platform/Display.h"

struct Face_S_PaneArea {
    double num_X = 0, num_Y = 0; // design units
    double num_Scale = 1;
    double num_Width = 640, num_Height = 0; // in the pane's own units

    // From the screen in Var_Basic; drawnWide: the pane is drawn 786 wide in portrait too.
    static Face_S_PaneArea FunNow(bool drawnWide);
    // Places and scales the pane and sizes its background (a part named mc_Back).
    void FunPlace(Clip *pane) const;
};
