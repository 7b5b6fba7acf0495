/*
 * Computes the positions from the count and the width alone, and keeps no state. Button and hint
 * points are relative to the chooser, whose own place is given on the screen.
 */
#include "Ass/Ass_SubjectLayout.h"

Ass_SubjectLayout::Result Ass_SubjectLayout::FunLayout(int n, int direction, double W)
{
    Result r;
    n = std::max(0, n);
    if (direction == 0) {
        if (n <= 6) {
            for (int i = 0; i < n; ++i)
                r.arr_Button.append(QPointF(20 + 85 * i, 12.5));
            r.size_Band = QSizeF(20 + 85 * n, 80);
            r.point_Hint = QPointF(r.size_Band.width() / 2, 70);
        } else {
            // Seven subjects give rows of 4 and 3, eight give 4 and 4. Seven make a band 360 wide,
            // which stands at x 140 on the fixed portrait width of 640.
            const int first = (n - 1) / 2 + 1;
            for (int i = 0; i < first; ++i)
                r.arr_Button.append(QPointF(20 + 85 * i, 12.5));
            const double start = n % 2 ? 62.5 : 20; // an odd count sits under the gaps
            for (int i = 0; i < n - first; ++i)
                r.arr_Button.append(QPointF(start + 85 * i, 70));
            r.size_Band = QSizeF(20 + 85 * first, 147.5);
            r.point_Hint = QPointF(r.size_Band.width() / 2, 137.5);
        }
        r.point_Chooser = QPointF((640 - r.size_Band.width()) / 2, num_Top);
        return r;
    }
    const double room = W - 350, need = 20 + 85.0 * n;
    // With 10 subjects and W 785, need is 870 and room 435, so the scale is 0.5 and the pitch
    // 42.5. need is at least 20, so the division has no zero.
    const double f = room > need ? 1 : room / need;
    r.num_Scale = f;
    for (int i = 0; i < n; ++i)
        r.arr_Button.append(QPointF(20 * f + 85 * f * i, (80 - 55 * f) / 2));
    r.size_Band = QSizeF(need * f, 80);
    r.point_Chooser = QPointF(W - r.size_Band.width(), num_Top);
    r.point_Hint = QPointF(r.size_Band.width() / 2, 70);
    return r;
}

int Ass_SubjectLayout::FunFontSize(double widthAt18, double fieldWidth)
{
    // A width of 120 in a field of 65 gives 18 * 60 / 120 = 9. The result is cut down, not rounded
    // up.
    if (widthAt18 > fieldWidth - 5 && widthAt18 > 0)
        return int(18 * (fieldWidth - 5) / widthAt18);
    return 18;
}
