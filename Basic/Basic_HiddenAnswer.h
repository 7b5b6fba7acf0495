#pragma once
// The hidden-answer text: the white smear strokes and white boxes that hide a pupil's
// written answer, kept as a short text beside the untouched picture (element "imgdeal").
//
//   text    = strokes | strokes "#" boxes | "#" boxes | ""
//   strokes = stroke ("|" stroke)*      stroke = pen size "*" reference width "*" x1,y1,x2,y2,...
//   boxes   = box ("|" box)*            box    = picture width "*" x "*" y "*" w "*" h
//
// Each stroke carries the width of the layer it was painted on, each box the width of the
// picture as shown then; drawing scales both to the width the picture is shown at now.
// Numbers are written in their shortest decimal form (12.5, 560). Texts from the server are
// read by the same rules; a record whose reference width is not a positive finite number
// is skipped rather than divided by.
#include "Platform/Display.h"

#include <QList>
#include <QString>

class Basic_HiddenAnswer {
public:
    // The strokes of one text, as the smear layer keeps them (entries `gestures...`).
    struct Gestures {
        double showwidth = 0; // the width the picture is shown at now
        int gesturesnum = 0;
        QList<QList<double>> gesturesall; // per stroke: x1, y1, x2, y2, ...
        QList<double> gesturesmaxwidth;   // per stroke: its reference width
        QList<double> gesturessize;       // per stroke: its pen size
    };
    // The boxes of one text.
    struct CoverBoxes {
        double showwidth = 0;
        int int_CoverBox_Num = 0;
        QList<double> arr_CoverBox_PictureWidth;
        QList<double> arr_CoverBox_X;
        QList<double> arr_CoverBox_Y;
        QList<double> arr_CoverBox_Width;
        QList<double> arr_CoverBox_Height;
    };

    // Reading: the strokes part (before the first "#") and the boxes part (between the first
    // "#" and the next one). showwidth is left 0 for the caller to set.
    static Gestures FunReadGestures(const QString &text);
    static CoverBoxes FunReadCoverBoxes(const QString &text);

    // Writing: strokes in painting order, boxes in creation order; only the first
    // gesturesnum strokes and int_CoverBox_Num boxes count.
    static QString FunAssText(const Gestures &strokes, const CoverBoxes &boxes);

    // Drawing: a new layer (the caller places and owns it) with one child per record, in
    // text order: white round-ended lines for strokes, white filled rectangles for boxes.
    static Clip *FunAssWriteMovie(const Gestures &strokes);
    static Clip *FunAssCoverBoxMovie(const CoverBoxes &boxes);

    // The stroke rule shared with the smear layer: the points scaled by s = showWidth /
    // referenceWidth, drawn size x s thick onto the layer. False (nothing drawn) when the
    // reference width is not a positive finite number.
    static bool FunDrawStroke(Clip *layer, const QList<double> &coordinates, double size, double referenceWidth,
                              double showWidth);
};
