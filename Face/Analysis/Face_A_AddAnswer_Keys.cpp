// The answer editor's keyboard input: numbers typed into the chosen box, operators with the
// carry-down of a result, the "=" key and its immediate result, symbols, units, texts, the
// delete key, pictures and drawings from the keyboard's panels, and the back key around them.
#include "Face/Analysis/Face_A_AddAnswer.h"

#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_Calculation.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Value.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Var/Var_Basic.h"

namespace {
const QString kNone = QStringLiteral("-1");
} // namespace

void Face_A_AddAnswer::FunKeyboardNumber(const QString &key)
{
    if (int_HasShowProblem != 1)
        return;
    if (int_Box_Over == 1) {
        const QString text = key == QLatin1String(".") ? QStringLiteral("0.") : key;
        const QString name = QStringLiteral("s:") + text;
        if (int_Now_Box < 0) {
            FunAddBox(int_Now_Row, arr_Row_BoxNum.at(int_Now_Row), name, kNone, QString());
        } else if (FunBoxKind(FunNameAt(int_Now_Row, int_Now_Box)) == QLatin1String("s")) {
            // After a finished number the next one starts the first empty row below.
            FunAddBox(FunFirstEmptyRowBelow(int_Now_Row), 0, name, kNone, QString());
        } else {
            FunAddBox(int_Now_Row, int_Now_Box + 1, name, kNone, QString());
        }
        return;
    }
    if (int_Now_Box < 0)
        return;
    QString d = FunValue(int_Now_Row, int_Now_Box);
    bool percent = false, minus = false;
    if (d.contains(QLatin1Char('%'))) {
        percent = true;
        d.chop(1);
    }
    if (d.contains(QLatin1Char('-'))) {
        minus = true;
        d.remove(0, 1);
    }
    if (key == QLatin1String("-"))
        minus = !minus;
    else if (key == QLatin1String("%"))
        percent = !percent;
    else if (key == QLatin1String("."))
        d = d.contains(QLatin1Char('.')) ? d : (d.isEmpty() ? QStringLiteral("0.") : d + QLatin1Char('.'));
    else
        d += key;
    // Digits are normalised as a number (007 is 7; 22 digits or more take exponent form)
    // unless they hold a point.
    const QString n = d.contains(QLatin1Char('.')) ? d : Basic_Value::FunText(Basic_Value::FunNumber(d));
    const QString value = (minus ? QStringLiteral("-") : QString()) + n + (percent ? QStringLiteral("%") : QString());
    FunChangeBox(QStringLiteral("s:") + value, int_Now_Row, int_Now_Box);
}

void Face_A_AddAnswer::FunKeyboardOperator(const QString &code)
{
    if (int_HasShowProblem != 1)
        return;
    const QString name = QStringLiteral("f:") + code;
    if (int_Now_Box < 0) {
        FunAddBox(int_Now_Row, arr_Row_BoxNum.at(int_Now_Row), name, kNone, QString());
        return;
    }
    const QString chosen = FunNameAt(int_Now_Row, int_Now_Box);
    const QString kind = FunBoxKind(chosen);
    const int chosenCode = Basic_Value::FunInt(Ass_AnswerText::FunBoxValue(chosen));
    if (kind == QLatin1String("f") && chosenCode >= 1 && chosenCode <= 4) {
        FunChangeBox(name, int_Now_Row, int_Now_Box);
        return;
    }
    if (kind == QLatin1String("s") && int_Box_Over == 1) {
        // The finished number is carried down, linked, to start the next empty row.
        QString &q = arr_Row_BoxQuote[int_Now_Row][int_Now_Box];
        if (!Ass_AnswerText::FunIsLinked(q))
            q = QString::number(int_Now_Quote++);
        const QString quote = q;
        const QString remark = arr_Row_BoxRemarks.at(int_Now_Row).at(int_Now_Box);
        FunAddBox(FunFirstEmptyRowBelow(int_Now_Row), 0, chosen, quote, remark);
        FunAddBox(int_Now_Row, int_Now_Box + 1, name, kNone, QString());
        return;
    }
    FunAddBox(int_Now_Row, int_Now_Box + 1, name, kNone, QString());
}

void Face_A_AddAnswer::FunKeyboardEqual()
{
    if (int_HasShowProblem != 1)
        return;
    const int at = int_Now_Box < 0 ? arr_Row_BoxNum.at(int_Now_Row) : int_Now_Box + 1;
    FunAddBox(int_Now_Row, at, QStringLiteral("f:5"), kNone, QString());
    const int row = int_Now_Row, e = int_Now_Box;
    if (int_AutomaticCalculation != 1 || e != arr_Row_BoxNum.at(row) - 1 || e == 0)
        return;
    // The boxes before the new "=" as for a recalculation; an earlier "=" makes it illegal.
    if (FunFirstEqual(row) != e)
        return;
    const QString result = FunRowResult(row);
    if (result == Ass_Calculation::str_UnLegal)
        return;
    FunAddBox(row, e + 1, QStringLiteral("s:") + result, kNone, QString());
    int_Box_Over = 1; // the result is chosen and closed: the next digit starts a new number
}

void Face_A_AddAnswer::FunKeyboardSymbol(const QString &code)
{
    if (int_HasShowProblem != 1 || code == QLatin1String("17"))
        return; // the fraction key adds no box
    const int at = int_Now_Box < 0 ? arr_Row_BoxNum.at(int_Now_Row) : int_Now_Box + 1;
    FunAddBox(int_Now_Row, at, QStringLiteral("f:") + code, kNone, QString());
}

void Face_A_AddAnswer::FunKeyboardUnit()
{
    if (int_HasShowProblem != 1)
        return;
    const int at = int_Now_Box < 0 ? arr_Row_BoxNum.at(int_Now_Row) : int_Now_Box + 1;
    FunAddBox(int_Now_Row, at, QStringLiteral("u:"), kNone, QString());
}

void Face_A_AddAnswer::FunKeyboardText()
{
    if (int_HasShowProblem == 1)
        FunAddTextExplian(QStringLiteral("e:"));
}

void Face_A_AddAnswer::FunKeyboardDelete()
{
    if (int_HasShowProblem != 1)
        return;
    if (int_Now_Box < 0) {
        if (arr_Row_BoxNum.at(int_Now_Row) > 0) {
            FunDeleteBox(0, int_Now_Row, arr_Row_BoxNum.at(int_Now_Row) - 1);
            return;
        }
        FunRemoveRowBox();
        if (int_Now_Row != 0)
            FunAssDeleteRow();
        FunShowRowBox();
        return;
    }
    const QString name = FunNameAt(int_Now_Row, int_Now_Box);
    if (FunBoxKind(name) != QLatin1String("s")) {
        FunDeleteBox(0, int_Now_Row, int_Now_Box);
        return;
    }
    const QString value = Ass_AnswerText::FunBoxValue(name);
    if (value == QLatin1String("0") || value.isEmpty()) {
        FunDeleteBox(0, int_Now_Row, int_Now_Box);
        return;
    }
    const QString next = value.size() == 1 ? QStringLiteral("0") : value.chopped(1);
    FunChangeBox(QStringLiteral("s:") + next, int_Now_Row, int_Now_Box);
}

void Face_A_AddAnswer::FunKeyboardPicture()
{
    if (!sprite_Keyboard || int_HasShowProblem != 1)
        return;
    while (arr_AnswerPicture.size() <= int_AnswerPicture_Num)
        arr_AnswerPicture.append(QImage());
    arr_AnswerPicture[int_AnswerPicture_Num] = sprite_Keyboard->bitmap_CutFinishPicture;
    FunAddSlotBox(QStringLiteral("p:"), ++int_AnswerPicture_Num - 1);
}

void Face_A_AddAnswer::FunKeyboardDraw()
{
    if (!sprite_Keyboard || int_HasShowProblem != 1)
        return;
    while (arr_AnswerDraw.size() <= int_AnswerDraw_Num)
        arr_AnswerDraw.append(QString());
    arr_AnswerDraw[int_AnswerDraw_Num] = sprite_Keyboard->str_Now_Draw;
    FunAddSlotBox(QStringLiteral("d:"), ++int_AnswerDraw_Num - 1);
}

// A picture or drawing box in a row of its own: the current row when it is empty, else a
// new row right below it.
void Face_A_AddAnswer::FunAddSlotBox(const QString &kind, int slot)
{
    if (arr_Row_BoxNum.at(int_Now_Row) != 0) {
        FunAddRow(0);
        ++int_Now_Row;
    }
    FunAddBox(int_Now_Row, 0, kind + QString::number(slot), kNone, QString());
}

void Face_A_AddAnswer::FunKeyboardShowDraw()
{
    if (Clip *content = FunContent())
        content->setY(60);
    for (const char *part : {"btn_Exit", "mc_Control", "mc_Show.mc_ShowBox", "mc_Show.mc_ShowBack"})
        sprite_AddAnswer->setPartVisible(QLatin1String(part), false);
}

void Face_A_AddAnswer::FunKeyboardRemoveDraw()
{
    for (const char *part : {"btn_Exit", "mc_Control", "mc_Show.mc_ShowBox", "mc_Show.mc_ShowBack"})
        sprite_AddAnswer->setPartVisible(QLatin1String(part), true);
    FunKeyboardAndroid();
}

void Face_A_AddAnswer::FunKeyboardAndroid() { FunTakeBackKey(); }

void Face_A_AddAnswer::FunShowExplain() { dispatch(Basic_Events::FunShowExplain); }
