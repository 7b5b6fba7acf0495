#pragma once
// The two texts a model answer is stored in, and the one writer and reader of each.
//
// Formula text: items "row,name,quote,remark" joined by "|", in row and box order; empty
// rows write nothing. A name is its type ("s" number, "f" symbol code, "u" unit, "e"
// explanation text, "p" picture index, "d" drawing index), ":" and its value. Everything
// from the first "%#*" on is no part of the answer.
// Drawing text: strokes "drawing|pen size|opacity|x1,y1,x2,...|colour" joined by "#", the
// non-empty drawings in index order.
//
// Neither text escapes its separators, so free texts (remarks, unit and explanation values)
// are written with "，" "｜" "：" "＃" in place of "," "|" ":" "#" (FunFreeText, which the
// editor's fields also use as the pupil types). Reading takes a stored text as it stands;
// texts can come from the server, so an item whose row or drawing index is beyond
// kMaxIndex, or whose quote id does not fit an int, is damaged and skipped, and so is an
// item without its name or quote part. A text beyond the bounds of what is drawn (boxes a
// row and in all, strokes, points, places and pen sizes) is unreadable as a whole: it reads
// as the empty text, so no host draws for ever.
#include "Data/Data_Answer.h"

#include <QString>

class Ass_AnswerText {
public:
    static constexpr int kMaxIndex = 500;
    static constexpr int kMaxRowBoxes = 500; // boxes in one row
    static constexpr int kMaxBoxes = 1000;   // boxes in all rows
    static constexpr int kMaxStrokes = 1000; // strokes of all drawings
    static constexpr int kMaxPoints = 50000; // points of all strokes
    static constexpr double kMaxPlace = 1e6; // a drawn place, either way, in design units
    static constexpr double kMaxPen = 1000;  // a pen size
    enum class Reader { Editor, Viewer };

    // The serializer: the editor's rows and drawings as the two texts; nothing is changed.
    static QString FunAssAnswerFormula(const Data_Answer &answer);
    static QString FunAssAnswerDraw(const Data_Answer &answer);

    // The readers, formula first: rows, boxes and the drawing count, then the drawings.
    // An empty formula text gives the viewer no rows and the editor two empty rows; any other
    // ends with one empty row. Returns the editor's next free quote id (the largest quote
    // read, at least -1, plus 1).
    static int FunAssFormulaData(const QString &formula, Data_Answer &answer, Reader reader);
    static void FunAssDrawData(const QString &draw, Data_Answer &answer);

    // Whether a number text of a drawn stroke lies within low..high (a text that is no
    // number reads as 0, as every number of these texts does).
    static bool FunFits(const QString &number, double low, double high);

    // Free text with the four separators replaced by their full-width forms; same length.
    static QString FunFreeText(const QString &text);

    // The parts of a box name: the text before the first ":", and between the first and the
    // second ":".
    static QString FunBoxType(const QString &name);
    static QString FunBoxValue(const QString &name);
    // A quote id as a number: a quote that is no number counts as 0.
    static int FunQuoteValue(const QString &quote);
    static bool FunIsLinked(const QString &quote) { return quote.trimmed() != QLatin1String("-1"); }
    // The colour (0xRRGGBB) a box of this quote id shows in: entry quote mod 24.
    static unsigned FunQuoteColor(const QString &quote);
    static const unsigned arr_Quote_Color[24];
};
