/*
 * Places and sizes clips from the current screen size in Var_Basic. Nothing is remembered between
 * calls, so a view has to call again after the screen turns or changes size.
 */
#include "Basic/Basic_Layout.h"

#include "Platform/Clip.h"
#include "Var/Var_Basic.h"

#include <algorithm>

void Basic_Layout::FunCoverScreen(Clip *part)
{
    if (!part)
        return;
    part->setWidth(Var_Basic::Screen_ShowWidth);
    part->setHeight(Var_Basic::Screen_ShowHeight);
}

void Basic_Layout::FunCoverScreen(Clip *part, QPointF at)
{
    if (!part)
        return;
    part->setPos(at);
    FunCoverScreen(part);
}

// With three a line, index 5 goes to column 2, row 1, both counted from 0. A perLine below 1
// counts as 1, which keeps the division valid.
QPointF Basic_Layout::FunGridPlace(int index, int perLine, QPointF first, double pitchX, double pitchY)
{
    perLine = std::max(1, perLine);
    return first + QPointF(pitchX * (index % perLine), pitchY * (index / perLine));
}

int Basic_Layout::FunFlow(const QList<Clip *> &items, double left, double top, double right, double pitchX,
                          double pitchY)
{
    double x = left, y = top;
    int rows = items.isEmpty() ? 0 : 1;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0) {
            x += pitchX;
            // An item whose cell ends exactly at right still fits: from 0 to 300 with pitch 100
            // there are three a row. The first item is placed without this test, however narrow
            // the space.
            if (x + pitchX > right) {
                x = left;
                y += pitchY;
                ++rows;
            }
        }
        // A null item draws nothing but keeps its place in the row.
        if (items.at(i))
            items.at(i)->setPos(x, y);
    }
    return rows;
}

// Sizes are in the pane's own units, hence the division by the scale. In landscape at width 1420
// the scale is 1.25, the pane starts at x 400 and its height is 464, which shows as 580 on the
// screen.
Basic_Layout::Pane Basic_Layout::FunSettingsPane(bool drawnWide)
{
    Pane p;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    if (Var_Basic::Screen_Direction == 0) {
        p.scale = drawnWide ? w / 786 : 1;
        p.pos = QPointF(0, 284);
        p.width = drawnWide ? 786 : w;
        p.height = (h - 284) / p.scale;
    } else {
        p.scale = w / 1136;
        p.pos = QPointF(320 * p.scale, 60);
        p.width = 786;
        p.height = 580 / p.scale;
    }
    return p;
}

Basic_Layout::Pane Basic_Layout::FunPlaceSettingsPane(Clip *pane, bool drawnWide)
{
    const Pane p = FunSettingsPane(drawnWide);
    if (pane) {
        pane->setScaleXY(p.scale, p.scale);
        pane->setPos(p.pos);
        if (Clip *back = pane->part(QStringLiteral("mc_Back"))) {
            back->setScaleXY(1, 1);
            // The background is inside the pane, so it takes the unscaled size; the pane's own
            // scale does the rest.
            back->setWidth(p.width);
            back->setHeight(p.height);
        }
    }
    return p;
}
