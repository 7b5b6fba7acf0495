/*
 * Turns the hidden-answer text into stroke and box records, the records back into text, and the
 * records into clips to lay over the picture. Each reader cuts out its own part of the text and
 * fills parallel lists, where one index means the same record in every list. Between reading and
 * drawing the caller has to set showwidth: it starts at 0, and every coordinate is scaled by it.
 */
#include "Basic/Basic_HiddenAnswer.h"

#include "Basic/Basic_Value.h"
#include "Platform/Clip.h"

#include <cmath>

namespace {
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Guards a divisor: 0, a negative width, infinity and NaN all count as unusable.
bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

QString strokesPart(const QString &text)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    return hash < 0 ? text : text.left(hash);
}

// Without a "#" there are no boxes. In "s#b#t" the marks are at 1 and 3, so one character is taken
// from index 2, "b"; what follows the second mark is left out.
QString boxesPart(const QString &text)
{
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return QString();
    const int next = text.indexOf(QLatin1Char('#'), hash + 1);
    return next < 0 ? text.mid(hash + 1) : text.mid(hash + 1, next - hash - 1);
}

QString join(const QList<double> &values, QLatin1Char sep)
{
    QString out;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i)
            out += sep;
        out += Basic_Value::FunText(values.at(i));
    }
    return out;
}
} // namespace

// fields.value() gives an empty text for a field that is not there, so a short record still adds
// one entry to each list and the indexes stay in step: "5*560*10,20|6*560" gives two strokes, the
// second without coordinates.
Basic_HiddenAnswer::Gestures Basic_HiddenAnswer::FunReadGestures(const QString &text)
{
    Gestures g;
    const QString part = strokesPart(text);
    if (part.isEmpty())
        return g;
    for (const QString &stroke : part.split(QLatin1Char('|'))) {
        const QStringList fields = stroke.split(QLatin1Char('*'));
        QList<double> coordinates;
        const QString points = fields.value(2);
        if (!points.isEmpty())
            for (const QString &c : points.split(QLatin1Char(',')))
                coordinates.append(Basic_Value::FunNumber(c));
        g.gesturessize.append(Basic_Value::FunNumber(fields.value(0)));
        g.gesturesmaxwidth.append(Basic_Value::FunNumber(fields.value(1)));
        g.gesturesall.append(coordinates);
    }
    g.gesturesnum = static_cast<int>(g.gesturesall.size());
    return g;
}

// As with the strokes, a box with too few fields still adds to all five lists, so that the count
// taken from the first list holds for the others.
Basic_HiddenAnswer::CoverBoxes Basic_HiddenAnswer::FunReadCoverBoxes(const QString &text)
{
    CoverBoxes b;
    const QString part = boxesPart(text);
    if (part.isEmpty())
        return b;
    for (const QString &box : part.split(QLatin1Char('|'))) {
        const QStringList f = box.split(QLatin1Char('*'));
        b.arr_CoverBox_PictureWidth.append(Basic_Value::FunNumber(f.value(0)));
        b.arr_CoverBox_X.append(Basic_Value::FunNumber(f.value(1)));
        b.arr_CoverBox_Y.append(Basic_Value::FunNumber(f.value(2)));
        b.arr_CoverBox_Width.append(Basic_Value::FunNumber(f.value(3)));
        b.arr_CoverBox_Height.append(Basic_Value::FunNumber(f.value(4)));
    }
    b.int_CoverBox_Num = static_cast<int>(b.arr_CoverBox_PictureWidth.size());
    return b;
}

// Each record is written with a closing "|" and the surplus one is cut off afterwards. One stroke
// and no box grows as "5*560*10,20,30,40|", loses the "|", gains "#" and loses it again. Nothing
// at all ends as "". A side list that is too short gives 0 for the missing value.
QString Basic_HiddenAnswer::FunAssText(const Gestures &strokes, const CoverBoxes &boxes)
{
    QString text;
    for (int i = 0; i < strokes.gesturesnum && i < strokes.gesturesall.size(); ++i) {
        text += Basic_Value::FunText(strokes.gesturessize.value(i)) + QLatin1Char('*') +
                Basic_Value::FunText(strokes.gesturesmaxwidth.value(i)) + QLatin1Char('*') +
                join(strokes.gesturesall.at(i), QLatin1Char(',')) + QLatin1Char('|');
    }
    text.chop(1); // the last "|"; an empty text stays empty
    text += QLatin1Char('#');
    for (int i = 0; i < boxes.int_CoverBox_Num && i < boxes.arr_CoverBox_X.size(); ++i) {
        text +=
            join({boxes.arr_CoverBox_PictureWidth.value(i), boxes.arr_CoverBox_X.value(i),
                  boxes.arr_CoverBox_Y.value(i), boxes.arr_CoverBox_Width.value(i), boxes.arr_CoverBox_Height.value(i)},
                 QLatin1Char('*')) +
            QLatin1Char('|');
    }
    text.chop(1); // the last "|", or the "#" when there is no box
    return text;
}

bool Basic_HiddenAnswer::FunDrawStroke(Clip *layer, const QList<double> &coordinates, double size,
                                       double referenceWidth, double showWidth)
{
    if (!layer || !positiveFinite(referenceWidth) || !std::isfinite(showWidth))
        return false;
    // A stroke painted on a layer 560 wide and shown at 280 has s = 0.5: size 12 is drawn 6 thick
    // and the point (100, 40) lands on (50, 20).
    const double s = showWidth / referenceWidth;
    const double thickness = size * s;
    if (!std::isfinite(thickness) || thickness < 0)
        return false;
    QList<QPointF> points;
    const qsizetype n = coordinates.size() / 2; // an odd last coordinate is ignored
    for (qsizetype i = 0; i < n; ++i)
        points.append(QPointF(coordinates.at(2 * i) * s, coordinates.at(2 * i + 1) * s));
    // The empty list still goes to addPolyline and the result is true, so a stroke of one point
    // counts as drawn.
    if (points.size() < 2)
        points.clear(); // a stroke of one point shows no mark
    layer->addPolyline(points, thickness, kWhite);
    return true;
}

Clip *Basic_HiddenAnswer::FunAssWriteMovie(const Gestures &strokes)
{
    auto *layer = new Clip();
    for (int i = 0; i < strokes.gesturesnum && i < strokes.gesturesall.size(); ++i)
        FunDrawStroke(layer, strokes.gesturesall.at(i), strokes.gesturessize.value(i),
                      strokes.gesturesmaxwidth.value(i), strokes.showwidth);
    return layer;
}

Clip *Basic_HiddenAnswer::FunAssCoverBoxMovie(const CoverBoxes &boxes)
{
    auto *layer = new Clip();
    if (!std::isfinite(boxes.showwidth))
        return layer;
    for (int i = 0; i < boxes.int_CoverBox_Num && i < boxes.arr_CoverBox_PictureWidth.size(); ++i) {
        const double width = boxes.arr_CoverBox_PictureWidth.at(i);
        // One unusable record is passed over and the boxes after it are still drawn.
        if (!positiveFinite(width))
            continue;
        const double s = boxes.showwidth / width;
        const QRectF r(boxes.arr_CoverBox_X.value(i) * s, boxes.arr_CoverBox_Y.value(i) * s,
                       boxes.arr_CoverBox_Width.value(i) * s, boxes.arr_CoverBox_Height.value(i) * s);
        if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
            continue;
        // A box stored with a negative width or height is turned round: x 100 with width -40
        // becomes x 60 with width 40.
        layer->addRect(r.normalized(), kWhite);
    }
    return layer;
}
