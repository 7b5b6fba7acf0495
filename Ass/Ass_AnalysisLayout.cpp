/*
 * Works out positions and sizes from counts and panel measures alone; no function here keeps state
 * or touches a clip, so they can be called in any order. The choosers move a cursor from the left
 * margin, wrap when the next button would not fit, and report the y where the content ends. The
 * group grid and the reason panel derive their block size first, then the resting places and the
 * points from which the parts fly in.
 */
#include "Ass/Ass_AnalysisLayout.h"

#include <algorithm>
#include <cmath>

QMap<QString, double> Ass_AnalysisLayout::FunReasonButtons(double W, bool batch, bool moreFollow)
{
    // Batch is tested first, so moreFollow has no effect there. Buttons step 120 leftwards from W
    // - 90: at W 960, btn_Over is at 870 and btn_Up at 750.
    if (batch)
        return {{QStringLiteral("btn_Over"), W - 90}, {QStringLiteral("btn_Up"), W - 210}};
    if (moreFollow)
        return {{QStringLiteral("btn_AddAnswer"), W - 90},
                {QStringLiteral("btn_NextExam"), W - 210},
                {QStringLiteral("btn_Over"), W - 330},
                {QStringLiteral("btn_Up"), W - 450}};
    return {{QStringLiteral("btn_AddAnswer"), W - 90},
            {QStringLiteral("btn_Over"), W - 210},
            {QStringLiteral("btn_Up"), W - 330}};
}

double Ass_AnalysisLayout::FunRatio(double W, int direction)
{
    if (direction == 0)
        return W / 750;
    return W < 960 ? W / 960 : 1;
}

QList<QPointF> Ass_AnalysisLayout::FunSubjectPlaces(int count, int own)
{
    QList<QPointF> places;
    // Counts just the subjects other than own, so own leaves no gap in the list: count 3 with own
    // 1 gives (29, 110), (20, 20), (29, 190), still in catalogue order.
    int other = 0;
    for (int i = 0; i < count; ++i) {
        if (own < 0)
            places << QPointF(20, 20 + 80 * i); // no subject yet: every one listed, unchosen
        else if (i == own)
            places << QPointF(20, 20);
        else
            places << QPointF(29, 110 + 80 * other++);
    }
    return places;
}

double Ass_AnalysisLayout::FunSubjectsHeight(int count, int own, bool listed, double panelTop)
{
    if (own < 0)
        return std::max(500.0, 20 + 80.0 * count + panelTop);
    // The filing's subject has the top slot, so one fewer is listed below it. Eight subjects with
    // panelTop 60 need 110 + 560 + 60 = 730.
    if (listed)
        return std::max(500.0, 110 + 80.0 * std::max(0, count - 1) + panelTop);
    return std::max(500.0, 130 + panelTop);
}

int Ass_AnalysisLayout::FunNameSize(double widthAt23, double fieldWidth)
{
    if (widthAt23 <= fieldWidth || widthAt23 <= 0)
        return 23;
    // Rounded down so the scaled name does not outgrow the field: width 46 in a field of 40 gives
    // 20. At the floor of 18 a very long name can still be wider.
    return std::max(18, static_cast<int>(23 * fieldWidth / widthAt23));
}

Ass_AnalysisLayout::Editions Ass_AnalysisLayout::FunEditionPlaces(int editions, int volumes, bool volumesInUse,
                                                                  double P)
{
    Editions e;
    double x = 130, y = 20;
    const double row = volumesInUse ? 80 : 220;
    for (int i = 0; i < editions; ++i) {
        e.arr_Edition << QPointF(x, y);
        x += 170;
        // Wraps unless a whole pitch of 170 still fits. With P 700 the places are x 130, 300 and
        // 470, and the fourth edition starts a new row.
        if (x + 170 > P) {
            x = 130;
            y += row;
        }
    }
    // A full row has already moved y on, so a step is due just for a part-filled one; without the
    // test a full last row would leave a blank row.
    if (x != 130)
        y += row;
    if (volumesInUse) {
        x = 130;
        for (int i = 0; i < volumes; ++i) {
            e.arr_Volume << QPointF(x, y);
            x += 170;
            if (x + 170 > P) {
                x = 130;
                y += 220;
            }
        }
        if (x != 130)
            y += 220;
    }
    e.pos_Hint = QPointF(135, y);
    y += 30;
    e.pos_Note = QPointF(130, y + 20);
    e.num_End = y + 50;
    return e;
}

Ass_AnalysisLayout::Units Ass_AnalysisLayout::FunUnitPlaces(int units, double P, int showType)
{
    Units u;
    // Show type 2 uses 250 or one wide column: P 700 gives 250, P 600 gives 440. Otherwise the
    // space is shared: P 700 fits two columns of 265. The lower limit of 1 prevents a division by
    // zero in narrow panels.
    if (showType == 2)
        u.num_Width = P - 130 > 540 ? 250 : P - 160;
    else
        u.num_Width = (P - 130) / std::max(1, static_cast<int>((P - 130) / 270)) - 20;
    double x = 130, y = 20;
    for (int i = 0; i < units; ++i) {
        u.arr_Unit << QPointF(x, y);
        x += u.num_Width + 20;
        if (x + 270 > P) {
            x = 130;
            y += 60;
        }
    }
    u.pos_Custom = QPointF(x, y);
    x += u.num_Width + 20;
    // The custom button's row is closed once, by this wrap or by the check after it, so num_End
    // lies 60 below pos_Custom.
    if (x + 270 > P - 20) {
        x = 130;
        y += 60;
    }
    if (x != 130)
        y += 60;
    u.num_End = y;
    return u;
}

Ass_AnalysisLayout::Grid Ass_AnalysisLayout::FunGroupGrid(int n, double W, double H, bool batch)
{
    Grid g;
    if (n <= 0)
        return g;
    if (n < 3) {
        g.int_Rows = 1;
        g.int_Columns = n;
    } else if (n < 7) {
        g.int_Rows = 2;
        g.int_Columns = (n + 1) / 2;
    } else {
        g.int_Rows = 3;
        g.int_Columns = (n + 2) / 3;
    }
    // Buttons are 140 by 85 with gaps of 20: five groups make 2 rows of 3 columns, 460 by 190.
    g.num_Width = g.int_Columns * 140 + (g.int_Columns - 1) * 20;
    g.num_Height = g.int_Rows * 85 + (g.int_Rows - 1) * 20;
    const double cx = W / 2;
    const double cy = batch ? 120 + (H - 180) / 2 - 50 : 60 + (H - 110) / 2 - 50;
    g.pos_Centre = QPointF(cx, cy);
    // Moving by 80, half a pitch, centres a last row that lacks one button. Seven groups leave one
    // button in a row of three, and it moves by the same 80.
    const bool shortLast = n != g.int_Rows * g.int_Columns;
    for (int i = 0; i < n; ++i) {
        const int col = i % g.int_Columns;
        const int row = i / g.int_Columns;
        double x = 160 * col + cx - g.num_Width / 2;
        const double y = 105 * row + cy - g.num_Height / 2;
        if (shortLast && row == g.int_Rows - 1)
            x += 80;
        g.arr_Place << QPointF(x, y);
        // A place exactly on the centre lies on no side, so its button comes from below.
        if (x == cx && y == cy) {
            g.arr_Start << QPointF(cx, 2 * cy);
            continue;
        }
        const double sx = x < cx ? -140 : (x > cx ? 2 * cx : cx);
        const double sy = y < cy ? -145 : (y > cy ? 2 * cy : cy);
        g.arr_Start << QPointF(sx, sy);
    }
    return g;
}

Ass_AnalysisLayout::Panel Ass_AnalysisLayout::FunReasonPanel(int m, int direction, QPointF centre, bool batch)
{
    Panel p;
    p.int_Columns = direction == 1 ? 4 : 3;
    const int c = p.int_Columns;
    // Counts m + 1 slots because of the add button: three reasons in 3 columns need 2 rows.
    p.int_Rows = m / c + 1;
    for (int i = 0; i <= m; ++i)
        p.arr_Reason << QPointF(160 * (i % c), 108 * (i / c));
    if (m == 0)
        p.num_Width = 550;
    else if (m + 1 < c)
        p.num_Width = (m + 1) * 140 + 20 * m;
    else
        p.num_Width = c * 140 + 20 * (c - 1);
    p.num_Height = p.int_Rows * 85 + 20 * (p.int_Rows - 1);
    p.pos_Place = QPointF(centre.x() - p.num_Width / 2, batch ? 200 : 140);
    // In portrait the panel enters from beyond the left edge at its final height; in landscape it
    // rises from below at its final x.
    p.pos_Start = direction == 0 ? QPointF(-p.num_Width, p.pos_Place.y()) : QPointF(p.pos_Place.x(), 2 * centre.y());
    p.pos_Away = direction == 0 ? QPointF(-p.num_Width, m == 0 ? 140 : 200) : QPointF(p.pos_Place.x(), 2 * centre.y());
    return p;
}
