#pragma once
// One cover box over the cover view's picture: moved by its body, sized by its corners,
// held on the picture and at least 20 x 20 units. Its numbers are in the picture holder's
// units (the picture as shown now, origin at its top-left); FunChangePictureWidth rescales
// them when the picture is shown at another width.
#include "Basic/Basic_View.h"

class Face_P_HandleBox : public Basic_View {
    Q_OBJECT
public:
    Face_P_HandleBox();
    // handleKind 0 shows the bottom-right grip, 1 the bottom-left one.
    void FunShow(int handleKind, int index);
    void FunAssBoxSize(double x, double y, double width, double height, double minX, double minY, double maxWidth,
                       double maxHeight, double pictureWidth);
    void FunChangePictureWidth(double newWidth);
    void FunRemove() override;

    // A drag of the body (0) or handle 1..4 to a position, as the finger moves it; the release
    // also works out the moving limits again. Used by the pointer and by tests.
    void FunDragStart(int part);
    QRectF FunDragRange() const { return rect_Range; }
    void FunDragTo(QPointF position);
    void FunDragEnd();

    Clip *sprite_Box = nullptr;
    double num_Box_X = 0, num_Box_Y = 0, num_Box_Width = 0, num_Box_Height = 0;
    double num_Box_MinX = 0, num_Box_MinY = 0, num_Box_MaxWidth = 0, num_Box_MaxHeight = 0;
    double num_Box_MaxX = 0, num_Box_MaxY = 0;
    double num_Box_MinWidth = 20, num_Box_MinHeight = 20;
    double num_Picture_Width = 0;
    int int_NowShow = 0;

private:
    void FunShowBox();
    void FunAssLimits();
    void FunHook(Clip *part, int which);
    int int_Drag = -1;
    QRectF rect_Range;
    double num_H3X = 0, num_H3Y = 0, num_H2X = 0; // opposite corners fixed at the press
};
