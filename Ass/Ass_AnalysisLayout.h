#pragma once
// The layout numbers of the analysis screen, in design units: the bottom row, the subject
// list, the edition and volume choosers, the unit chooser, the reason-group grid and the
// reason panel. W and H are the screen's width and height, P a panel's width.
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

class Ass_AnalysisLayout {
public:
    // --- the bottom row (every button at y H - 45): the x of each button the step shows.
    // Names: "btn_Up", "btn_Over", "btn_NextExam", "btn_AddAnswer"; the subject step's
    // "btn_Next" / "btn_Yes" stand at W - 90.
    static QMap<QString, double> FunReasonButtons(double W, bool batch, bool moreFollow);
    // The divisor of the reason step's backdrop: W / 750 in portrait; in landscape W / 960
    // below 960, else 1.
    static double FunRatio(double W, int direction);

    // --- subjects: the filing's at (20, 20), the others at x 29 from y 110 at a pitch of 80.
    // A filing without a catalogue subject lists every subject unchosen from y 20.
    static QList<QPointF> FunSubjectPlaces(int count, int own);
    static double FunSubjectsHeight(int count, int own, bool listed, double panelTop);
    // The name's font size: 23, or smaller to fit the field, never below 18.
    static int FunNameSize(double widthAt23, double fieldWidth);

    // --- editions (buttons 170 apart from x 130, rows of 220, or 80 as tabs when any
    // edition comes in volumes), the volumes of the marked edition below them (rows of 220),
    // the drawn hint and the note.
    struct Editions {
        QList<QPointF> arr_Edition;
        QList<QPointF> arr_Volume;
        QPointF pos_Hint;
        QPointF pos_Note;
        double num_End = 0; // the y below the chooser
    };
    static Editions FunEditionPlaces(int editions, int volumes, bool volumesInUse, double P);

    // --- units: the button width, the places from (130, 20) in rows of 60, and the custom
    // unit button after the last unit.
    struct Units {
        double num_Width = 0;
        QList<QPointF> arr_Unit;
        QPointF pos_Custom;
        double num_End = 0;
    };
    static Units FunUnitPlaces(int units, double P, int showType);

    // --- reason groups: up to two groups in one row, up to six in two, more in three; the
    // block centred on the grid's centre, a short last row moved 80 to the right; each
    // button flies in from outside, from the side of the centre its place lies on.
    struct Grid {
        int int_Rows = 0, int_Columns = 0;
        double num_Width = 0, num_Height = 0;
        QPointF pos_Centre;
        QList<QPointF> arr_Place;
        QList<QPointF> arr_Start;
    };
    static Grid FunGroupGrid(int groups, double W, double H, bool batch);

    // --- the reason panel of the open group: 3 columns in portrait, 4 in landscape, the
    // add button in the slot after the last reason.
    struct Panel {
        int int_Columns = 0, int_Rows = 0;
        QList<QPointF> arr_Reason; // inside the panel, the add button's slot last
        double num_Width = 0, num_Height = 0;
        QPointF pos_Place;
        QPointF pos_Start; // where the arrival move starts
        QPointF pos_Away;  // where un-choosing the group moves it
    };
    static Panel FunReasonPanel(int reasons, int direction, QPointF centre, bool batch);
};
