#pragma once
// Where the crop view's subject buttons stand: one row of up to six (two rows from seven,
// the first the larger half) across the top in portrait, one row at the top right in
// landscape, shrunk to the room left of 350 units. Buttons are 65 x 55 at a pitch of 85.
#include <QList>
#include <QPointF>
#include <QSizeF>

class Ass_SubjectLayout {
public:
    struct Result {
        QList<QPointF> arr_Button; // each button's top-left inside the chooser
        double num_Scale = 1;      // the buttons' scale (landscape only)
        QSizeF size_Band;          // the chooser's band
        QPointF point_Chooser;     // the chooser's place on the screen
        QPointF point_Hint;        // the hint inside the chooser
    };
    // direction 0 portrait, 1 landscape; W the screen width in design units.
    static Result FunLayout(int subjects, int direction, double screenWidth);
    // The name's font size: 18, or smaller so that a name wider than its field fits.
    static int FunFontSize(double widthAt18, double fieldWidth);

    static constexpr double num_Top = 60; // the chooser stands under the top bar
};
