/*
 * Converts a model answer between its in-memory rows and drawings and the two stored texts.
 * Writing joins boxes and strokes with separators after replacing those characters in free text.
 * Reading goes formula first, because that text fixes how many drawings exist, and the drawing
 * text then fills those slots. The limits are checked while reading, so a text from elsewhere
 * cannot make the rows or strokes grow without end.
 */
#include "Ass/Ass_AnswerText.h"

#include "Basic/Basic_Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

const unsigned Ass_AnswerText::arr_Quote_Color[24] = {0xFF00CC, 0x0000FF, 0x33CC00, 0xE1E100, 0x9933FF, 0x00CCFF,
                                                      0x00FF80, 0x993300, 0xCC66FF, 0x0080C0, 0x339900, 0xCC9900,
                                                      0x9966FF, 0x0033FF, 0x66FF00, 0x663300, 0x400040, 0x0099FF,
                                                      0x004000, 0xCC3300, 0x400080, 0x004080, 0x336600, 0xFF8000};

namespace {
bool fitsInt(const QString &text)
{
    // Tested as a double before anything converts to int. The fraction is cut first, so
    // 2147483647.9 still fits while 2147483648 does not.
    const double v = Basic_Value::FunNumber(text); // 0 for a text that is no number
    return std::isfinite(v) && std::trunc(v) >= std::numeric_limits<int>::min() &&
           std::trunc(v) <= std::numeric_limits<int>::max();
}

// A drawing text within the bounds: strokes, points, places and pen sizes.
bool drawReadable(const QString &draw)
{
    // Both counters run over the whole text, not per drawing; empty strokes count towards neither.
    int strokes = 0;
    qsizetype points = 0;
    for (const QString &stroke : draw.split(QLatin1Char('#'))) {
        if (stroke.isEmpty())
            continue;
        if (++strokes > Ass_AnswerText::kMaxStrokes)
            return false;
        const QStringList fields = stroke.split(QLatin1Char('|'));
        const QStringList xy = fields.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
        points += xy.size() / 2;
        if (points > Ass_AnswerText::kMaxPoints)
            return false;
        // The opacity gets the wide place limits, not 0..1; Ass_AnswerDrew clamps it when drawing.
        if (!Ass_AnswerText::FunFits(fields.value(1), 0, Ass_AnswerText::kMaxPen) ||
            !Ass_AnswerText::FunFits(fields.value(2), -Ass_AnswerText::kMaxPlace, Ass_AnswerText::kMaxPlace))
            return false;
        for (const QString &v : xy)
            if (!Ass_AnswerText::FunFits(v, -Ass_AnswerText::kMaxPlace, Ass_AnswerText::kMaxPlace))
                return false;
    }
    return true;
}

// Units and explanations hold what the pupil typed after their type; other values are
// numbers and indices.
QString writtenName(const QString &name)
{
    const QString type = Ass_AnswerText::FunBoxType(name);
    if (type != QLatin1String("u") && type != QLatin1String("e"))
        return name;
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return name;
    // The first colon is kept as the separator and just the value is rewritten: "u:a:b" becomes
    // "u:a：b", which FunBoxValue reads back whole.
    return name.left(colon + 1) + Ass_AnswerText::FunFreeText(name.mid(colon + 1));
}
} // namespace

QString Ass_AnswerText::FunFreeText(const QString &text)
{
    // Works on a copy. The readers do not turn the full-width forms back, so they stay in the
    // answer after loading.
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case ',': c = QChar(0xFF0C); break;
        case '|': c = QChar(0xFF5C); break;
        case ':': c = QChar(0xFF1A); break;
        case '#': c = QChar(0xFF03); break;
        default: break;
        }
    }
    return out;
}

QString Ass_AnswerText::FunBoxType(const QString &name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.left(colon);
}

QString Ass_AnswerText::FunBoxValue(const QString &name)
{
    const int first = name.indexOf(QLatin1Char(':'));
    // A name without a colon has an empty value. With two colons, as in "d:3:x", the value is "3".
    if (first < 0)
        return QString();
    const int second = name.indexOf(QLatin1Char(':'), first + 1);
    return second < 0 ? name.mid(first + 1) : name.mid(first + 1, second - first - 1);
}

int Ass_AnswerText::FunQuoteValue(const QString &quote) { return Basic_Value::FunInt(quote); }

bool Ass_AnswerText::FunFits(const QString &number, double low, double high)
{
    const double v = Basic_Value::FunNumber(number);
    // NaN fails both comparisons as well, so it does not pass either.
    return v >= low && v <= high; // false for an infinite one
}

unsigned Ass_AnswerText::FunQuoteColor(const QString &quote)
{
    const int q = FunQuoteValue(quote);
    // The second step keeps negative ids inside the table: -1 gives 23, and 25 gives 1.
    return arr_Quote_Color[((q % 24) + 24) % 24];
}

QString Ass_AnswerText::FunAssAnswerFormula(const Data_Answer &a)
{
    QStringList items;
    // Limited to the shortest of the lists, so an answer whose counts and lists disagree is
    // written as far as they agree and no index runs out of range.
    const int rows =
        std::min({a.int_Row_Num, static_cast<int>(a.arr_Row_BoxNum.size()), static_cast<int>(a.arr_Row_BoxName.size()),
                  static_cast<int>(a.arr_Row_BoxQuote.size()), static_cast<int>(a.arr_Row_BoxRemarks.size())});
    for (int r = 0; r < rows; ++r) {
        // The row number is written with each box, so a skipped empty row keeps its place on
        // reading. A lone box "s:5" in row 2 with quote -1 and no remark gives "2,s:5,-1,".
        const int boxes = std::min({a.arr_Row_BoxNum.at(r), static_cast<int>(a.arr_Row_BoxName.at(r).size()),
                                    static_cast<int>(a.arr_Row_BoxQuote.at(r).size()),
                                    static_cast<int>(a.arr_Row_BoxRemarks.at(r).size())});
        for (int j = 0; j < boxes; ++j)
            items << QString::number(r) + QLatin1Char(',') + writtenName(a.arr_Row_BoxName.at(r).at(j)) +
                         QLatin1Char(',') + a.arr_Row_BoxQuote.at(r).at(j) + QLatin1Char(',') +
                         FunFreeText(a.arr_Row_BoxRemarks.at(r).at(j));
    }
    return items.join(QLatin1Char('|'));
}

QString Ass_AnswerText::FunAssAnswerDraw(const Data_Answer &a)
{
    QStringList drawings;
    const int n = std::min(a.int_AnswerDraw_Num, static_cast<int>(a.arr_AnswerDraw.size()));
    // Leaving out empty drawings loses no position, as each stroke carries its drawing's index in
    // its first field.
    for (int k = 0; k < n; ++k)
        if (!a.arr_AnswerDraw.at(k).isEmpty())
            drawings << a.arr_AnswerDraw.at(k);
    return drawings.join(QLatin1Char('#'));
}

int Ass_AnswerText::FunAssFormulaData(const QString &formula, Data_Answer &a, Reader reader)
{
    // Clears before reading, so nothing of an earlier answer remains, even for an empty text.
    a.FunClearAnswer();
    QString text = formula;
    const int tail = text.indexOf(QLatin1String("%#*"));
    if (tail >= 0)
        text.truncate(tail);

    int largestQuote = -1;
    int drawings = 0;
    int total = 0;
    bool any = false;
    if (!text.isEmpty()) {
        for (const QString &item : text.split(QLatin1Char('|'))) {
            const QStringList parts = item.split(QLatin1Char(','));
            if (parts.size() < 3 || parts.at(1).isEmpty())
                continue; // what a separator typed into a free text left behind
            const int row = Basic_Value::FunInt(parts.at(0));
            const QString &name = parts.at(1);
            const QString &quote = parts.at(2);
            // Checked before any row is added; otherwise one damaged row number could create a
            // huge number of empty rows.
            if (row < 0 || row > kMaxIndex || !fitsInt(quote))
                continue;
            int drawing = -1;
            // A drawing box raises the drawing count to its index plus one: "d:4" alone makes five
            // slots. A negative index adds none.
            if (FunBoxType(name) == QLatin1String("d")) {
                drawing = Basic_Value::FunInt(FunBoxValue(name));
                if (drawing > kMaxIndex)
                    continue;
            }
            // Rows missing before this one are created empty, so a first item in row 2 also makes
            // rows 0 and 1.
            while (a.int_Row_Num <= row)
                a.FunAddRow();
            // The 501st box of a row or the 1001st in total drops what was read so far. The nested
            // call gets an empty text, skips the loop and so cannot nest again.
            if (a.arr_Row_BoxNum.at(row) >= kMaxRowBoxes || ++total > kMaxBoxes)
                return FunAssFormulaData(QString(), a, reader); // unreadable: the empty answer
            a.arr_Row_BoxName[row].append(name);
            a.arr_Row_BoxQuote[row].append(quote);
            // The remark is the one optional part: three parts give an empty remark, and parts
            // after the fourth are ignored.
            a.arr_Row_BoxRemarks[row].append(parts.size() > 3 ? parts.at(3) : QString());
            ++a.arr_Row_BoxNum[row];
            drawings = std::max(drawings, drawing + 1);
            largestQuote = std::max(largestQuote, FunQuoteValue(quote));
            any = true;
        }
    }
    if (any)
        a.FunAddRow(); // where the editor types next
    else if (reader == Reader::Editor) {
        a.FunAddRow();
        a.FunAddRow();
    }
    // Creates the empty slots that FunAssDrawData sorts strokes into; it takes its count from
    // here, which is why the formula must be read first.
    a.int_AnswerDraw_Num = drawings;
    a.arr_AnswerDraw = QStringList(drawings, QString());
    // The next free id never wraps past the largest int.
    return largestQuote == std::numeric_limits<int>::max() ? largestQuote : largestQuote + 1;
}

void Ass_AnswerText::FunAssDrawData(const QString &draw, Data_Answer &a)
{
    const int d = std::max(0, a.int_AnswerDraw_Num);
    QList<QStringList> strokes(d);
    // An unreadable text is dropped as a whole, yet the answer still gets its d drawings, all
    // empty.
    if (!draw.isEmpty() && d > 0 && drawReadable(draw)) {
        for (const QString &stroke : draw.split(QLatin1Char('#'))) {
            if (stroke.isEmpty())
                continue;
            // Strokes are grouped by their first field in text order. With two drawings, strokes
            // numbered 0, 1, 0 put the first and third into drawing 0. An index outside the slots
            // is skipped.
            const int k = Basic_Value::FunInt(stroke.section(QLatin1Char('|'), 0, 0));
            if (k >= 0 && k < d)
                strokes[k] << stroke;
        }
    }
    // Count and list are rewritten together, so the list ends with exactly d entries.
    a.int_AnswerDraw_Num = d;
    a.arr_AnswerDraw.clear();
    for (const QStringList &s : strokes)
        a.arr_AnswerDraw << s.join(QLatin1Char('#'));
}
