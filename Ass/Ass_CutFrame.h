#pragma once
// The crop view's geometry: the picture fitted into the picture area in its quarter turn,
// the crop frame over it with four corner and four side handles, the ranges each handle may
// be dragged in, and the cut rectangle in pixels of the turned picture. All lengths are
// design units unless they are called pixels. Pure numbers: the view places its drawn
// parts from them.
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

class Ass_CutFrame {
public:
    // Parts that can be dragged: the body, corners 1 (top-left) to 4 (bottom-left, clockwise),
    // sides 1 (top), 2 (right), 3 (bottom), 4 (left).
    enum Part { Body = 0, Corner1, Corner2, Corner3, Corner4, Side1, Side2, Side3, Side4 };

    // picture area (set by the view's layout)
    double num_Cut_EmptyWidth = 0, num_Cut_EmptyHeight = 0, num_Cut_MaxWidth = 0, num_Cut_MaxHeight = 0;
    static constexpr double num_Cut_MinWidth = 50, num_Cut_MinHeight = 20;
    // the shown picture's box after its turn, and the source size in pixels unturned
    double num_Picture_X = 0, num_Picture_Y = 0, num_Picture_Width = 0, num_Picture_Height = 0;
    double num_Picture_OriginalWidth = 0, num_Picture_OriginalHeight = 0;
    int int_Picture_Rotation = 0; // 0, 90, 180, 270 clockwise
    // the frame and the bounds of its top-left corner for a move
    double num_Cut_X = 0, num_Cut_Y = 0, num_Cut_Width = 0, num_Cut_Height = 0;
    double num_Cut_MinX = 0, num_Cut_MaxX = 0, num_Cut_MinY = 0, num_Cut_MaxY = 0;

    void FunSetArea(double left, double top, double width, double height);
    void FunSetSource(double pixelWidth, double pixelHeight); // a new piece: rotation 0
    void FunFit();                                            // the turned picture into the area, small ones enlarged
    void FunStartFrame();                                     // full width, at most 200 high, across the middle
    void FunAssMoveRectangle();
    void FunRefit()
    {
        FunFit();
        FunStartFrame();
        FunAssMoveRectangle();
    }
    void FunTurnRight(); // +90, then refit
    void FunTurnLeft();  // -90, then refit

    // Where the picture copy stands in its holder for the turn, in pixels: (0,0), (H,0),
    // (W,H) or (0,W); and the turned picture's pixel size.
    QPointF FunCopyPlace() const;
    QSizeF FunTurnedPixels() const;

    // The drawn parts for the frame now.
    struct Parts {
        QRectF body;            // also the frame mask
        QPointF corner[4];      // corners 1..4
        QPointF side[4];        // sides 1..4
        QSizeF cornerHit;       // each corner's hit area
        QSizeF sideHitAcross;   // top and bottom sides: length x thickness
        QSizeF sideHitDown;     // left and right sides: thickness x length
        double cornerMark = 27; // the corner marks' side
    };
    Parts FunParts() const;

    // Dragging: the range of the dragged part's own position, fixed when the drag starts;
    // then each new position of the part gives the frame.
    void FunDragStart(Part part);
    QRectF FunDragRange() const; // left/top the least, width/height the room (0 when none)
    QPointF FunPartPosition(Part part) const;
    void FunDragTo(QPointF partPosition);
    void FunDragEnd() { FunAssMoveRectangle(); }

    // The cut: pixels per design unit, and the rectangle in pixels of the turned picture.
    double FunPixelsPerUnit() const;
    QRect FunCutRect() const;

private:
    Part part_Drag = Body;
    double num_L = 0, num_T = 0, num_R = 0, num_B = 0; // frame edges at the drag's start
    QRectF rect_Range;
};
