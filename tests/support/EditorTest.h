#pragma once
// Test helpers for the answer editor: show one on the screen stack as its hosts do, type on
// its real keys, and read its rows back as short texts.
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include "Platform/Display.h"
class Data_Exam;
class Face_A_AddAnswer;

class EditorTest {
public:
    // A record of the given subject whose answer is the given texts; no picture unless a
    // path is given.
    static Data_Exam FunExam(int subject, const QString &formula = QString(), const QString &draw = QString(),
                             const QString &picture = QString());
    // The editor on a screen-stack slot of its own, shown with that record.
    static Face_A_AddAnswer *FunShow(const Data_Exam &exam, int enterType = 0, int pictureNum = 0,
                                     const QList<QImage> &pictures = {});

    // Taps the keys in order: "3", "+", "4", "=" and the names "x", "/", "-" (minus),
    // "sign", ".", "%", "(", ")", "del", "unit", "text", "more", or a key part's name.
    static void FunKeys(Face_A_AddAnswer *editor, const QStringList &keys);
    // A text box typed as the pupil does: the "text" key, the text in its panel, "确定".
    // False when the panel did not show.
    static bool FunTypeText(Face_A_AddAnswer *editor, const QString &text);

    // A formula text written as rows of boxes, rows split by " / ", quote ids in brackets,
    // remarks in braces: "s:3 f:1 s:4 f:5 s:7[2]{和} / s:7[2]".
    static QString FunFormula(const QString &rows);
    // The editor's rows in that form, without the empty rows at the end.
    static QString FunFilled(const Face_A_AddAnswer *editor);

    // A pen stroke through the stage, from design point to design point.
    static void FunStroke(const QList<QPointF> &points);
    // The device turns (either way is allowed); true once the screen has taken it.
    static bool FunTurn(bool landscape);

    // Row r as its box names, quote ids in brackets after linked boxes and remarks in
    // braces: "s:3 f:1 s:4 f:5 s:7[0]{单价}". Empty rows are "".
    static QStringList FunRows(const Face_A_AddAnswer *editor);
    // The chosen box as "row,box" ("1,-1" when none is chosen in row 1) and the open state.
    static QString FunChosen(const Face_A_AddAnswer *editor);

    // The scene centre of a box's visual, and a drag of it to a design-unit offset.
    static QPointF FunBoxCentre(const Face_A_AddAnswer *editor, int row, int box);
    static void FunDragBox(Face_A_AddAnswer *editor, int row, int box, QPointF toScene);
    static void FunPressRelease(QPointF scene);
    // The scene point at x (rows-area units) in the middle of row r, and just inside the
    // slot of box j of row r (a drop there targets index j).
    static QPointF FunRowPoint(const Face_A_AddAnswer *editor, int row, double x);
    static QPointF FunSlotPoint(const Face_A_AddAnswer *editor, int row, int box);
    // A row's end: a drop there lands after its last box.
    static QPointF FunRowEnd(const Face_A_AddAnswer *editor, int row);
};
