/*
 * Works out a settings pane's place and size from the current screen and applies them to a clip.
 */
#include "Face/Set/Face_S_PaneArea.h"

#include "Platform/Clip.h"
#include "Var/Var_Basic.h"

Face_S_PaneArea Face_S_PaneArea::FunNow(bool drawnWide)
{
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    Face_S_PaneArea a;
    if (Var_Basic::Screen_Direction == 0) {
        a.num_Scale = drawnWide ? w / 786 : 1;
        a.num_X = 0;
        a.num_Y = 284;
        a.num_Width = drawnWide ? 786 : w;
        // Dividing by the scale turns screen height into pane units: drawn 786 wide on a 640 by
        // 1136 screen, the scale is about 0.814 and the 852 units left become about 1046.
        a.num_Height = (h - 284) / a.num_Scale;
    } else {
        a.num_Scale = w / 1136;
        a.num_X = 320 * a.num_Scale;
        a.num_Y = 60;
        a.num_Width = 786;
        a.num_Height = 580 / a.num_Scale;
    }
    return a;
}

void Face_S_PaneArea::FunPlace(Clip *pane) const
{
    if (!pane)
        return;
    pane->setScaleXY(num_Scale, num_Scale);
    pane->setPos(num_X, num_Y);
    if (Clip *back = pane->part(QStringLiteral("mc_Back"))) {
        back->setScaleXY(1, 1);
        back->setWidth(num_Width);
        back->setHeight(num_Height);
    }
}
