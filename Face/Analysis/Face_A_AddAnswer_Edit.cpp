// The answer editor's model edits: adding and changing a box, deleting one, the queries
// beside them, and the automatic calculation of a row with its linked copies.
#include "Face/Analysis/Face_A_AddAnswer.h"

#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_Calculation.h"
#include "Basic/Basic_Value.h"

#include <algorithm>

namespace {
// The quote id of a box without a link. FunQuoteAt returns it for a position outside the lists,
// and it is written over a box's quote when its link is dropped.
const QString kNone = QStringLiteral("-1");

// Both ids have to be linked before their values are compared, so two boxes without a link never
// count as copies of one another.
bool sameQuote(const QString &a, const QString &b)
{
    return Ass_AnswerText::FunIsLinked(a) && Ass_AnswerText::FunIsLinked(b) &&
           Ass_AnswerText::FunQuoteValue(a) == Ass_AnswerText::FunQuoteValue(b);
}
} // namespace

// --- small helpers over the lists

QString Face_A_AddAnswer::FunBoxKind(const QString &name) { return Ass_AnswerText::FunBoxType(name); }

bool Face_A_AddAnswer::FunStandalone(const QString &name)
{
    const QString k = FunBoxKind(name);
    return k == QLatin1String("e") || k == QLatin1String("p") || k == QLatin1String("d");
}

// value() gives an empty string for a row or box out of range, so callers may pass -1.
// FunDeleteBox does so when the row has just lost its last box.
QString Face_A_AddAnswer::FunNameAt(int row, int box) const { return arr_Row_BoxName.value(row).value(box); }

QString Face_A_AddAnswer::FunQuoteAt(int row, int box) const
{
    return row >= 0 && row < arr_Row_BoxQuote.size() && box >= 0 && box < arr_Row_BoxQuote.at(row).size()
               ? arr_Row_BoxQuote.at(row).at(box)
               : kNone;
}

QString Face_A_AddAnswer::FunValue(int row, int box) const { return Ass_AnswerText::FunBoxValue(FunNameAt(row, box)); }

// Matches the whole name "f:5" and returns the first hit. -1 stands for a row out of range as well
// as for a row without "=", so callers test e >= 0 before they compare positions.
int Face_A_AddAnswer::FunFirstEqual(int row) const
{
    if (row < 0 || row >= arr_Row_BoxName.size())
        return -1;
    return static_cast<int>(arr_Row_BoxName.at(row).indexOf(QStringLiteral("f:5")));
}

bool Face_A_AddAnswer::FunIsResult(int row, int box) const
{
    const int e = FunFirstEqual(row);
    return e >= 0 && box > e && FunBoxKind(FunNameAt(row, box)) == QLatin1String("s");
}

// The name, quote and remark lists run in parallel and arr_Row_BoxNum holds their common length,
// so the four have to change together. An index equal to the count appends; the row itself is not
// checked.
void Face_A_AddAnswer::FunInsertBox(int row, int index, const QString &name, const QString &quote,
                                    const QString &remark)
{
    index = std::clamp(index, 0, arr_Row_BoxNum.at(row));
    arr_Row_BoxName[row].insert(index, name);
    arr_Row_BoxQuote[row].insert(index, quote);
    arr_Row_BoxRemarks[row].insert(index, remark);
    ++arr_Row_BoxNum[row];
}

// The counterpart of FunInsertBox. Neither row nor index is checked here, so the caller has to
// make sure that the box exists.
void Face_A_AddAnswer::FunTakeBox(int row, int index)
{
    arr_Row_BoxName[row].removeAt(index);
    arr_Row_BoxQuote[row].removeAt(index);
    arr_Row_BoxRemarks[row].removeAt(index);
    --arr_Row_BoxNum[row];
}

void Face_A_AddAnswer::FunInsertRow(int at)
{
    at = std::clamp(at, 0, int_Row_Num);
    arr_Row_BoxNum.insert(at, 0);
    arr_Row_BoxName.insert(at, QStringList());
    arr_Row_BoxQuote.insert(at, QStringList());
    arr_Row_BoxRemarks.insert(at, QStringList());
    ++int_Row_Num;
}

// Keeps at least one row below the current one: with int_Now_Row 3 the loop runs until int_Row_Num
// is 5. The call names Data_Answer because this class's own FunAddRow(int) hides the base one.
void Face_A_AddAnswer::FunEnsureRowAfter()
{
    while (int_Row_Num < int_Now_Row + 2)
        Data_Answer::FunAddRow();
}

int Face_A_AddAnswer::FunFirstEmptyRowBelow(int row)
{
    for (int r = row + 1; r < int_Row_Num; ++r)
        if (arr_Row_BoxNum.at(r) == 0)
            return r;
    Data_Answer::FunAddRow(); // the last row is always empty; this only mends a damaged state
    return int_Row_Num - 1;
}

// Pass a copy of the quote, not a reference into arr_Row_BoxQuote: the loop overwrites those
// strings, and a changed "from" would no longer match the remaining boxes.
void Face_A_AddAnswer::FunSetQuoteAll(const QString &from, const QString &to)
{
    for (int r = 0; r < int_Row_Num; ++r)
        for (QString &q : arr_Row_BoxQuote[r])
            if (sameQuote(q, from))
                q = to;
}

// --- queries

bool Face_A_AddAnswer::FunJugeEqualLeft(int row, int box) const
{
    // The "=" itself does not count as left of itself. A box of -1 does count when the row has an
    // "=", which FunDeleteBox relies on after taking box 0.
    const int e = FunFirstEqual(row);
    return e >= 0 && box < e;
}

// Counts over all rows, the asking box included, so a pair gives 2. A quote that is not linked
// gives 0.
int Face_A_AddAnswer::FunAssQuoteNum(const QString &quote) const
{
    int n = 0;
    for (int r = 0; r < int_Row_Num; ++r)
        for (const QString &q : arr_Row_BoxQuote.at(r))
            n += sameQuote(q, quote) ? 1 : 0;
    return n;
}

// Tells whether a linked group hangs on a calculated result, or only joins numbers with no result
// among them. FunChangeBox treats the two cases differently.
bool Face_A_AddAnswer::FunJugeAnswerQuote(const QString &quote) const
{
    for (int r = 0; r < int_Row_Num; ++r)
        for (int j = 0; j < arr_Row_BoxNum.at(r); ++j)
            if (sameQuote(arr_Row_BoxQuote.at(r).at(j), quote) && FunIsResult(r, j))
                return true;
    return false;
}

// --- the two edits

void Face_A_AddAnswer::FunAddBox(int row, int box, const QString &name, const QString &quote, const QString &remark)
{
    // The visuals come down before the lists change and are built again at the end, once
    // calculation and row count are settled. FunChangeBox and FunDeleteBox keep the same order.
    FunRemoveRowBox();
    row = std::clamp(row, 0, int_Row_Num - 1);
    if (arr_Row_BoxNum.at(row) == 1 && FunStandalone(arr_Row_BoxName.at(row).at(0))) {
        // A text, picture or drawing stands alone: the new box goes on below it.
        int_Now_Row = FunFirstEmptyRowBelow(row);
        int_Now_Box = 0;
    } else {
        int_Now_Row = row;
        int_Now_Box = std::clamp(box, 0, arr_Row_BoxNum.at(row));
    }
    FunInsertBox(int_Now_Row, int_Now_Box, name, quote, remark);
    // Only a box in front of the first "=" can alter the result. A newly added "=" is not left of
    // itself, so adding it starts no calculation here.
    if (int_AutomaticCalculation == 1 && FunJugeEqualLeft(int_Now_Row, int_Now_Box)) {
        // Fresh zeros begin a new pass. The nested calls share these flags and must not reset
        // them, or rows linked in a circle would call each other without end.
        arr_Row_Calculation = QList<int>(int_Row_Num, 0);
        FunStartAutomaticCalculation(int_Now_Row);
    }
    FunEnsureRowAfter();
    int_Box_Over = FunBoxKind(name) == QLatin1String("s") ? 0 : 1;
    FunShowRowBox();
}

void Face_A_AddAnswer::FunChangeBox(const QString &name, int row, int box)
{
    if (row < 0 || row >= int_Row_Num || box < 0 || box >= arr_Row_BoxNum.at(row))
        return;
    FunRemoveRowBox();
    // Has to be a copy, since the box's own quote may be overwritten below while q is still used
    // to find the rest of the group.
    const QString q = arr_Row_BoxQuote.at(row).at(box);
    bool changedGroup = false;
    // In this branch the typed name is dropped and the box keeps its old value; the next key then
    // finds it unlinked and changes it.
    if (Ass_AnswerText::FunIsLinked(q) && FunJugeAnswerQuote(q) && !FunIsResult(row, box)) {
        // The first key on a plain copy of a result only unlinks it.
        arr_Row_BoxQuote[row][box] = kNone;
        // With a result and one copy, unlinking the copy leaves a group of one, so the result
        // loses its link too. With two copies, two boxes remain and stay linked.
        if (FunAssQuoteNum(q) == 1)
            FunSetQuoteAll(q, kNone);
    } else {
        arr_Row_BoxName[row][box] = name;
        if (Ass_AnswerText::FunIsLinked(q)) {
            // The whole group takes the new name before any row is calculated, so a row with two
            // copies reads both new values: "2 + 2 =" with both boxes linked and changed to 5 is
            // worked out as 5 + 5.
            for (int r = 0; r < int_Row_Num; ++r)
                for (int j = 0; j < arr_Row_BoxNum.at(r); ++j)
                    if (sameQuote(arr_Row_BoxQuote.at(r).at(j), q))
                        arr_Row_BoxName[r][j] = name;
            changedGroup = true;
        }
    }
    if (int_AutomaticCalculation == 1) {
        arr_Row_Calculation = QList<int>(int_Row_Num, 0);
        if (FunJugeEqualLeft(row, box))
            FunStartAutomaticCalculation(row);
        if (changedGroup)
            for (int r = 0; r < int_Row_Num; ++r) {
                // Skips the edited row and rows that a nested calculation has already reached in
                // this pass.
                if (r == row || arr_Row_Calculation.value(r) == 1)
                    continue;
                for (int j = 0; j < arr_Row_BoxNum.at(r); ++j)
                    if (sameQuote(arr_Row_BoxQuote.at(r).at(j), q) && FunJugeEqualLeft(r, j)) {
                        FunStartAutomaticCalculation(r);
                        // One calculation reads the whole row, so a single linked box in front of
                        // the "=" is enough.
                        break;
                    }
            }
    }
    FunEnsureRowAfter();
    FunShowRowBox();
}

// Mode 0 also clears the picture or drawing behind the box; any other mode leaves that data in
// place. A position outside the rows changes nothing.
void Face_A_AddAnswer::FunDeleteBox(int mode, int row, int box)
{
    if (row < 0 || row >= int_Row_Num || box < 0 || box >= arr_Row_BoxNum.at(row))
        return;
    FunRemoveRowBox();
    const QString name = arr_Row_BoxName.at(row).at(box);
    const QString kind = FunBoxKind(name);
    if (mode == 0) {
        const int slot = Basic_Value::FunInt(Ass_AnswerText::FunBoxValue(name));
        // The slot is emptied, not removed from the list, because other boxes name their picture
        // or drawing by its index and would point to the wrong one if the list closed up.
        if (kind == QLatin1String("p") && slot >= 0 && slot < arr_AnswerPicture.size())
            arr_AnswerPicture[slot] = QImage();
        else if (kind == QLatin1String("d") && slot >= 0 && slot < arr_AnswerDraw.size())
            arr_AnswerDraw[slot] = QString();
    }
    const QString q = arr_Row_BoxQuote.at(row).at(box);
    // Has to run before FunTakeBox, as the count of 2 includes the box about to go.
    if (Ass_AnswerText::FunIsLinked(q) && FunAssQuoteNum(q) == 2)
        FunSetQuoteAll(q, kNone); // the other one of two linked boxes stands alone
    FunTakeBox(row, box);
    if (int_Now_Box >= 0) {
        // The choice moves one box to the left, from 2 to 1 for example. From 0 it stays at 0
        // while the row still has boxes, and becomes -1 when the row is empty.
        --int_Now_Box;
        if (int_Now_Box == -1 && arr_Row_BoxNum.at(row) > 0)
            int_Now_Box = 0;
        const QString chosen = FunNameAt(int_Now_Row, int_Now_Box);
        const QString cq = FunQuoteAt(int_Now_Row, int_Now_Box);
        // 0 only for a number that is not linked to a result. A linked result or its copy, another
        // kind of box and an empty row all give 1.
        int_Box_Over = int_Now_Box >= 0 && FunBoxKind(chosen) == QLatin1String("s") &&
                               (!Ass_AnswerText::FunIsLinked(cq) || !FunJugeAnswerQuote(cq))
                           ? 0
                           : 1;
    } else {
        int_Box_Over = 1;
    }
    // Uses box - 1 because the boxes have already closed up. Deleting the 2 at index 2 of "1 + 2 =
    // 3" moves "=" to index 2: 1 < 2 recalculates, while 2 < 2 would miss it. Deleting the 3 at
    // index 4 gives 3 < 3, so the result is not put straight back.
    if (int_AutomaticCalculation == 1 && FunJugeEqualLeft(row, box - 1)) {
        arr_Row_Calculation = QList<int>(int_Row_Num, 0);
        FunStartAutomaticCalculation(row);
    }
    FunEnsureRowAfter();
    FunShowRowBox();
}

// --- automatic calculation

QString Face_A_AddAnswer::FunRowResult(int row) const
{
    // Each value enters as the calculation reads it (a percent as the exact v / 100, an
    // exponent form as its plain decimal); asTyped keeps the values as they stand.
    QString formula, asTyped;
    // Only boxes before the first "=" are read, so operator code 5 never reaches the switch below.
    // Boxes that are neither number nor operator add nothing to the formula.
    const int e = FunFirstEqual(row);
    for (int j = 0; j < e; ++j) {
        const QString name = FunNameAt(row, j);
        const QString kind = FunBoxKind(name);
        const QString value = Ass_AnswerText::FunBoxValue(name);
        bool legal = true;
        QString part;
        if (kind == QLatin1String("s")) {
            if (j > 0 && FunBoxKind(FunNameAt(row, j - 1)) == QLatin1String("s"))
                legal = false; // two numbers side by side
            formula += Ass_Calculation::FunOperandText(value);
            asTyped += value;
        } else if (kind == QLatin1String("f")) {
            // Codes 6 and 10 both become an opening bracket, 7 and 11 both a closing one, so the
            // calculation sees a single kind of bracket. A code not listed makes the whole row
            // "UnLegal".
            switch (Basic_Value::FunInt(value)) {
            case 1: part = QChar(0xFF0B); break;
            case 2: part = QChar(0xFF0D); break;
            case 3: part = QChar(0x00D7); break;
            case 4: part = QChar(0x00F7); break;
            case 6:
            case 10: part = QChar(0xFF08); break;
            case 7:
            case 11: part = QChar(0xFF09); break;
            default: legal = false;
            }
            formula += part;
            asTyped += part;
        }
        if (!legal)
            return Ass_Calculation::str_UnLegal;
    }
    const QString result = Ass_Calculation::FunCalculation(formula);
    // Nothing was calculated (a lone number): the result is the value as it stands.
    return result == formula ? asTyped : result;
}

// Works out one row, writes the result behind its "=" and passes it on to linked copies, calling
// itself for rows that use a copy. The outermost caller zeroes arr_Row_Calculation first.
void Face_A_AddAnswer::FunStartAutomaticCalculation(int row)
{
    if (row < 0 || row >= int_Row_Num)
        return;
    while (arr_Row_Calculation.size() < int_Row_Num)
        arr_Row_Calculation << 0;
    // Set before any nested call, so a circle of links ends: if row 0 feeds row 1 and row 1 feeds
    // row 0, the way back finds row 0 marked and does not start it again.
    arr_Row_Calculation[row] = 1;
    const int e = FunFirstEqual(row);
    if (e < 0)
        return;
    // What this row's boxes up to the "=" are as its pass begins.
    const QStringList names = arr_Row_BoxName.at(row).mid(0, e + 1);
    const QStringList quotes = arr_Row_BoxQuote.at(row).mid(0, e + 1);
    const QStringList remarks = arr_Row_BoxRemarks.at(row).mid(0, e + 1);
    const QString result = FunRowResult(row);
    if (result == Ass_Calculation::str_UnLegal) {
        // The row keeps its boxes up to its first "="; a linked result takes its link away.
        const QString slotQuote = FunQuoteAt(row, e + 1);
        // Read before the boxes are taken, since the slot is gone afterwards. Former copies keep
        // their last value as plain numbers, so the rows using them need no new calculation.
        const bool linkedResult = e + 1 < arr_Row_BoxNum.at(row) &&
                                  FunBoxKind(FunNameAt(row, e + 1)) == QLatin1String("s") &&
                                  Ass_AnswerText::FunIsLinked(slotQuote);
        while (arr_Row_BoxNum.at(row) > e + 1)
            FunTakeBox(row, e + 1);
        if (linkedResult)
            FunSetQuoteAll(slotQuote, kNone);
        return;
    }
    const QString resultName = QStringLiteral("s:") + result;
    QString q = kNone;
    if (e + 1 >= arr_Row_BoxNum.at(row)) {
        // A newly made result has no link, so there are no copies to update.
        FunInsertBox(row, e + 1, resultName, kNone, QString());
    } else if (FunBoxKind(FunNameAt(row, e + 1)) == QLatin1String("s")) {
        // Only the value is replaced; the quote and remark of the old result stay, which keeps its
        // copies attached.
        arr_Row_BoxName[row][e + 1] = resultName;
        q = arr_Row_BoxQuote.at(row).at(e + 1);
    } else {
        // A box of another kind right behind the "=" is overwritten, not pushed along, and its
        // link and remark go with it.
        arr_Row_BoxName[row][e + 1] = resultName;
        arr_Row_BoxQuote[row][e + 1] = kNone;
        arr_Row_BoxRemarks[row][e + 1] = QString();
    }
    if (Ass_AnswerText::FunIsLinked(q)) {
        // The copies, taken once: each takes the value; a copy in front of another row's
        // "=" recalculates that row at once (depth first), each row once a pass.
        QList<QPair<int, int>> copies;
        for (int r = 0; r < int_Row_Num; ++r)
            for (int j = 0; j < arr_Row_BoxNum.at(r); ++j)
                if (sameQuote(arr_Row_BoxQuote.at(r).at(j), q) && !(r == row && j == e + 1))
                    copies << qMakePair(r, j);
        // Positions were noted before the nested calculations, which can cut boxes from other rows
        // or clear quotes, so each one is checked again before it is written.
        for (const auto &[r, j] : copies) {
            if (r >= int_Row_Num || j >= arr_Row_BoxNum.at(r) || !sameQuote(arr_Row_BoxQuote.at(r).at(j), q))
                continue; // a nested pass took it away
            arr_Row_BoxName[r][j] = resultName;
            // A copy behind its row's "=" takes the value but starts nothing, as it is not an
            // operand there.
            if (FunJugeEqualLeft(r, j) && arr_Row_Calculation.value(r) == 0)
                FunStartAutomaticCalculation(r);
        }
    }
    // Last, the row is put together again from what its boxes up to the "=" were when its
    // pass began, and its result slot and what follows as they are now.
    const QStringList tailNames = arr_Row_BoxName.at(row).mid(e + 1);
    const QStringList tailQuotes = arr_Row_BoxQuote.at(row).mid(e + 1);
    const QStringList tailRemarks = arr_Row_BoxRemarks.at(row).mid(e + 1);
    // Undoes what the pass wrote in front of this row's own "=", for instance when its result is
    // linked to one of its own operands or returns through a circle. Index e still fits, because
    // the flag keeps nested calls from cutting this row.
    arr_Row_BoxName[row] = names + tailNames;
    arr_Row_BoxQuote[row] = quotes + tailQuotes;
    arr_Row_BoxRemarks[row] = remarks + tailRemarks;
    arr_Row_BoxNum[row] = static_cast<int>(arr_Row_BoxName.at(row).size());
}
