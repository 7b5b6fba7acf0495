/*
 * Holds the geometry of a crop frame over a picture that is fitted into an area and turned in
 * quarter steps. The order is area and source first, then FunFit, then FunStartFrame, since each
 * works on the numbers the one before left. A drag runs from FunDragStart, which freezes the
 * frame's edges and the allowed range, through any number of FunDragTo calls. FunCutRect finally
 * converts the frame from display units to picture pixels.
 */
#include "Ass/Ass_CutFrame.h"

#include <algorithm>
#include <cmath>

// Only records the area; the shown picture keeps its place until it is fitted again.
void Ass_CutFrame::FunSetArea(double left, double top, double width, double height)
{
    num_Cut_EmptyWidth = left;
    num_Cut_EmptyHeight = top;
    num_Cut_MaxWidth = width;
    num_Cut_MaxHeight = height;
}

void Ass_CutFrame::FunSetSource(double pixelWidth, double pixelHeight)
{
    num_Picture_OriginalWidth = pixelWidth;
    num_Picture_OriginalHeight = pixelHeight;
    // A new source starts unturned, so its size is always given as stored, before any turn.
    int_Picture_Rotation = 0;
}

QSizeF Ass_CutFrame::FunTurnedPixels() const
{
    const bool across = int_Picture_Rotation == 90 || int_Picture_Rotation == 270;
    return across ? QSizeF(num_Picture_OriginalHeight, num_Picture_OriginalWidth)
                  : QSizeF(num_Picture_OriginalWidth, num_Picture_OriginalHeight);
}

// The shift that brings the turned picture back to the origin. Turned 90 degrees clockwise about
// (0, 0), a pixel (x, y) lands at (-y, x), so adding the height h puts it back into 0..h.
QPointF Ass_CutFrame::FunCopyPlace() const
{
    const double w = num_Picture_OriginalWidth, h = num_Picture_OriginalHeight;
    switch (int_Picture_Rotation) {
    case 90: return {h, 0};
    case 180: return {w, h};
    case 270: return {0, w};
    default: return {0, 0};
    }
}

void Ass_CutFrame::FunFit()
{
    const QSizeF p = FunTurnedPixels();
    // Without a size the scale would divide by zero; the picture collapses to the area's corner
    // instead.
    if (p.width() <= 0 || p.height() <= 0) {
        num_Picture_X = num_Cut_EmptyWidth;
        num_Picture_Y = num_Cut_EmptyHeight;
        num_Picture_Width = num_Picture_Height = 0;
        return;
    }
    // The smaller ratio lets both sides fit: 1600 x 900 pixels in an 800 x 600 area give min(0.5,
    // 0.667) = 0.5, shown as 800 x 450 with 75 free above and below.
    const double s = std::min(num_Cut_MaxWidth / p.width(), num_Cut_MaxHeight / p.height());
    num_Picture_Width = p.width() * s;
    num_Picture_Height = p.height() * s;
    num_Picture_X = num_Cut_EmptyWidth + (num_Cut_MaxWidth - num_Picture_Width) / 2;
    num_Picture_Y = num_Cut_EmptyHeight + (num_Cut_MaxHeight - num_Picture_Height) / 2;
}

// Starts as a full-width band at most 200 high, centred vertically: on a picture 450 high it
// begins 125 below the top.
void Ass_CutFrame::FunStartFrame()
{
    num_Cut_Width = num_Picture_Width;
    num_Cut_Height = std::min(200.0, num_Picture_Height);
    num_Cut_X = num_Picture_X;
    num_Cut_Y = num_Picture_Y + (num_Picture_Height - num_Cut_Height) / 2;
}

// Limits for the frame's top left corner at its present size; they go stale as soon as the frame
// or the picture changes size.
void Ass_CutFrame::FunAssMoveRectangle()
{
    num_Cut_MinX = num_Picture_X;
    num_Cut_MinY = num_Picture_Y;
    num_Cut_MaxX = num_Picture_X + num_Picture_Width - num_Cut_Width;
    num_Cut_MaxY = num_Picture_Y + num_Picture_Height - num_Cut_Height;
}

void Ass_CutFrame::FunTurnRight()
{
    int_Picture_Rotation = (int_Picture_Rotation + 90) % 360;
    FunRefit();
}

void Ass_CutFrame::FunTurnLeft()
{
    int_Picture_Rotation -= 90;
    // 0 becomes -90 and wraps to 270, keeping the rotation among the four values the other methods
    // test for.
    if (int_Picture_Rotation < 0)
        int_Picture_Rotation = 270;
    FunRefit();
}

Ass_CutFrame::Parts Ass_CutFrame::FunParts() const
{
    const double x = num_Cut_X, y = num_Cut_Y, w = num_Cut_Width, h = num_Cut_Height;
    Parts p;
    p.body = QRectF(x, y, w, h);
    // Corners run clockwise from the top left, sides clockwise from the top; FunPartPosition and
    // the drag cases rely on this order.
    p.corner[0] = {x, y};
    p.corner[1] = {x + w, y};
    p.corner[2] = {x + w, y + h};
    p.corner[3] = {x, y + h};
    p.side[0] = {x + w / 2, y};
    p.side[1] = {x + w, y + h / 2};
    p.side[2] = {x + w / 2, y + h};
    p.side[3] = {x, y + h / 2};
    p.cornerHit = QSizeF(std::min(100.0, w), std::min(100.0, h));
    // A frame too low (or too narrow) for a side handle gets none: the corners cover its ends.
    p.sideHitAcross = QSizeF(w - std::min(100.0, w), std::max(0.0, std::min(100.0, (h - 50) * 2 / 5)));
    // The thickness grows with the frame: a width of 200 gives (200 - 50) * 2 / 5 = 60, 50 or less
    // gives 0, and 300 or more stays at 100.
    p.sideHitDown = QSizeF(std::max(0.0, std::min(100.0, (w - 50) * 2 / 5)), h - std::min(100.0, h));
    // Below a height of 30 the mark shrinks with the frame: 20 gives 27 - 13.5 = 13.5.
    p.cornerMark = h < 30 ? 27 - 27 * (30 - h) / 20 : 27;
    return p;
}

QPointF Ass_CutFrame::FunPartPosition(Part part) const
{
    const Parts p = FunParts();
    if (part == Body)
        return p.body.topLeft();
    // Indexes by distance from Corner1 or Side1, so the enumerators must stay consecutive and in
    // the arrays' order.
    if (part >= Corner1 && part <= Corner4)
        return p.corner[part - Corner1];
    return p.side[part - Side1];
}

void Ass_CutFrame::FunDragStart(Part part)
{
    part_Drag = part;
    // The edges as they are now; FunDragTo builds on these, not on the moving frame, so repeated
    // moves add up no error.
    num_L = num_Cut_X;
    num_T = num_Cut_Y;
    num_R = num_Cut_X + num_Cut_Width;
    num_B = num_Cut_Y + num_Cut_Height;
    const double PL = num_Picture_X, PT = num_Picture_Y;
    const double PR = num_Picture_X + num_Picture_Width, PB = num_Picture_Y + num_Picture_Height;
    const double mw = num_Cut_MinWidth, mh = num_Cut_MinHeight;
    // A range that closes (a picture shown narrower or lower than the minimum frame) is held
    // at the picture's own edge, so the frame never leaves the shown picture.
    const auto lowRange = [](double edge, double hi) { return std::make_pair(edge, std::max(edge, hi)); };
    // The mirror case for right and bottom edges: when lo passes the picture's edge, both ends
    // become that edge. Either way first <= second, which std::clamp requires.
    const auto highRange = [](double lo, double edge) { return std::make_pair(std::min(lo, edge), edge); };
    std::pair<double, double> xr, yr;
    const QPointF at = FunPartPosition(part);
    switch (part) {
    case Body:
        xr = lowRange(PL, PR - num_Cut_Width);
        yr = lowRange(PT, PB - num_Cut_Height);
        break;
    case Corner1:
        // The left edge may go from the picture's edge to the minimum width before the fixed right
        // edge: right at 300 and a minimum of 50 would allow up to 250.
        xr = lowRange(PL, num_R - mw);
        yr = lowRange(PT, num_B - mh);
        break;
    case Corner2:
        xr = highRange(num_L + mw, PR);
        yr = lowRange(PT, num_B - mh);
        break;
    case Corner3:
        xr = highRange(num_L + mw, PR);
        yr = highRange(num_T + mh, PB);
        break;
    case Corner4:
        xr = lowRange(PL, num_R - mw);
        yr = highRange(num_T + mh, PB);
        break;
    case Side1:
        // A side handle moves along one axis; the other is pinned to a single value.
        xr = {at.x(), at.x()};
        yr = lowRange(PT, num_B - mh);
        break;
    case Side2:
        xr = highRange(num_L + mw, PR);
        yr = {at.y(), at.y()};
        break;
    case Side3:
        xr = {at.x(), at.x()};
        yr = highRange(num_T + mh, PB);
        break;
    case Side4:
        xr = lowRange(PL, num_R - mw);
        yr = {at.y(), at.y()};
        break;
    }
    rect_Range = QRectF(xr.first, yr.first, xr.second - xr.first, yr.second - yr.first);
}

QRectF Ass_CutFrame::FunDragRange() const { return rect_Range; }

// Takes the wanted position of the dragged part itself, not a distance moved. Edges that the part
// does not own keep their values from the drag's start.
void Ass_CutFrame::FunDragTo(QPointF pos)
{
    const double px = std::clamp(pos.x(), rect_Range.left(), rect_Range.left() + rect_Range.width());
    const double py = std::clamp(pos.y(), rect_Range.top(), rect_Range.top() + rect_Range.height());
    double L = num_L, T = num_T, R = num_R, B = num_B;
    switch (part_Drag) {
    case Body:
        L = px;
        T = py;
        // The right and bottom edges follow by the starting size, so moving the body never resizes
        // it.
        R = px + (num_R - num_L);
        B = py + (num_B - num_T);
        break;
    case Corner1:
        L = px;
        T = py;
        break;
    case Corner2:
        R = px;
        T = py;
        break;
    case Corner3:
        R = px;
        B = py;
        break;
    case Corner4:
        L = px;
        B = py;
        break;
    case Side1: T = py; break;
    case Side2: R = px; break;
    case Side3: B = py; break;
    case Side4: L = px; break;
    }
    num_Cut_X = L;
    num_Cut_Y = T;
    num_Cut_Width = R - L;
    num_Cut_Height = B - T;
}

double Ass_CutFrame::FunPixelsPerUnit() const
{
    const bool across = int_Picture_Rotation == 90 || int_Picture_Rotation == 270;
    // After a quarter turn the original width lies along the shown height. One factor serves both
    // axes because FunFit scales them equally.
    const double shown = across ? num_Picture_Height : num_Picture_Width;
    return shown > 0 ? num_Picture_OriginalWidth / shown : 0;
}

QRect Ass_CutFrame::FunCutRect() const
{
    const double k = FunPixelsPerUnit();
    // Fractions are dropped; a hair of rounding error must not drop a whole pixel.
    const auto whole = [](double v) { return int(std::floor(v + 1e-6)); };
    // Measured from the shown picture's corner, so the result is in pixels of the turned picture.
    // With 2 pixels per unit, a frame 75 units below the top starts at row 150.
    return QRect(whole((num_Cut_X - num_Picture_X) * k), whole((num_Cut_Y - num_Picture_Y) * k),
                 whole(num_Cut_Width * k), whole(num_Cut_Height * k));
}
