/*
 * Turns a stored explanation text into steps, clip times and a canvas, and rebuilds the strokes
 * visible at a play time from those steps. FunRead checks each part as it parses and then plays
 * the finished steps through an Ass_ExplainReplay, because the number of strokes shown at once is
 * known only after undo and clear steps have run. Anything out of bounds comes back as the empty
 * script. The replay only moves forward through the steps, so an earlier time starts it again from
 * its reset state. FunAssScript writes the layout that FunRead splits.
 */
#include "Ass/Ass_ExplainScript.h"

#include "Ass/Ass_AnswerText.h"
#include "Basic/Basic_Value.h"
#include "Var/Var_Basic.h"

#include <algorithm>
#include <limits>

namespace {
// The whole number a text starts with (after "over:" and the like); 0 when it has none.
qint64 leadingWhole(const QString &text)
{
    // "5200|x" gives 5200. A lone "-" or a number too large for 64 bits fails the conversion and
    // gives 0.
    int end = 0;
    if (end < text.size() && text.at(end) == QLatin1Char('-'))
        ++end;
    // isDigit also accepts the digits of other scripts, so the test below 128 keeps the run to
    // ASCII digits.
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 v = text.left(end).toLongLong(&ok);
    return ok ? v : 0;
}

// Takes "0x" hex or a decimal number and keeps the low 24 bits: "0x1FF0000" gives 0xFF0000. Hex
// that cannot be read gives 0, black.
unsigned colourOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        const unsigned v = t.mid(2).toUInt(&ok, 16);
        return ok ? (v & 0xFFFFFFu) : 0;
    }
    return static_cast<unsigned>(Basic_Value::FunInt(t)) & 0xFFFFFFu;
}

// A time as the recorder writes it: empty (0), or whole milliseconds from 0 up to a day.
bool timeFits(const QString &text)
{
    if (text.isEmpty())
        return true;
    // A day is 86400000, eight digits, so nine characters are enough, and the length test keeps
    // the conversion from overflowing.
    return Basic_Value::FunIsDigits(text) && text.size() <= 9 && text.toLongLong() <= Ass_ExplainScript::kMaxTimeMs;
}

// The arguments of a step that are drawn: places (and a stroke's pen and opacity) in range.
bool argsFit(const QString &name, const QStringList &args)
{
    // value(i) hands an absent argument to FunFits as an empty string instead of reading past the
    // list.
    const auto place = [&args](int i) {
        return Ass_AnswerText::FunFits(args.value(i), -Ass_AnswerText::kMaxPlace, Ass_AnswerText::kMaxPlace);
    };
    if (name == QLatin1String("dstart") || name == QLatin1String("drawstart"))
        return place(0) && place(1) && Ass_AnswerText::FunFits(args.value(2), 0, Ass_AnswerText::kMaxPen) && place(3);
    if (name == QLatin1String("don"))
        return place(0) && place(1);
    if (name == QLatin1String("move"))
        return place(0);
    // Other steps pass unchecked here; the range of a "sanswer" step is tested when it is applied.
    return true;
}

// The fallback serves only a missing or blank argument; other text goes to the number reader.
double numberOr(const QStringList &args, int i, double fallback)
{
    return i < args.size() && !args.at(i).trimmed().isEmpty() ? Basic_Value::FunNumber(args.at(i)) : fallback;
}
} // namespace

Ass_ExplainScript Ass_ExplainScript::FunRead(const QString &text)
{
    Ass_ExplainScript s;
    // A part that is not there reads as empty, so a text without any "#" is all steps.
    const QString steps = text.section(QLatin1Char('#'), 0, 0);
    const QString sound = text.section(QLatin1Char('#'), 1, 1);
    const QString size = text.section(QLatin1Char('#'), 2, 2);

    const int over = steps.indexOf(QLatin1String("|over:"));
    if (over >= 0)
        s.int_End_Time = leadingWhole(steps.mid(over + 6));
    else if (steps.startsWith(QLatin1String("over:"))) // the end step alone ("dover:" is no end)
        s.int_End_Time = leadingWhole(steps.mid(5));

    // What a script beyond the bounds reads as.
    const auto unreadable = [] { return FunRead(QString()); };
    // Splitting an empty text would give one empty part, and the script would then count as having
    // an explanation. The empty text also passes every check below, so the call made by unreadable
    // ends after one level.
    if (!steps.isEmpty()) {
        // n separators make n + 1 steps, so 200000 separators are already one step too many.
        // Counting them first refuses an oversized text before it is split.
        if (steps.count(QLatin1Char('|')) >= kMaxSteps)
            return unreadable();
        for (const QString &part : steps.split(QLatin1Char('|'))) {
            Ass_ExplainStep step;
            const int colon = part.indexOf(QLatin1Char(':'));
            step.str_Name = colon < 0 ? part : part.left(colon);
            if (colon >= 0) {
                QStringList rest = part.mid(colon + 1).split(QLatin1Char(','));
                // The split gives at least one entry, so taking the first is valid even for
                // "dover:", whose empty time reads as 0. For "don:100,20,30" the time is 100 and
                // the arguments left are 20 and 30.
                const QString time = rest.takeFirst().trimmed();
                if (!timeFits(time) || !argsFit(step.str_Name, rest))
                    return unreadable();
                step.int_Time = leadingWhole(time);
                step.arr_Arg = rest;
            }
            s.arr_Step << step;
        }
    }

    const int soundColon = sound.indexOf(QLatin1Char(':'));
    s.arr_Sound_StartTime = (soundColon < 0 ? QString() : sound.mid(soundColon + 1)).split(QLatin1Char(','));
    for (const QString &start : std::as_const(s.arr_Sound_StartTime))
        if (!timeFits(start.trimmed()))
            return unreadable();

    const int sizeColon = size.indexOf(QLatin1Char(':'));
    const double value = sizeColon < 0 ? 0 : Basic_Value::FunNumber(size.mid(sizeColon + 1));
    // The negated comparison also refuses a NaN, which "value > kMaxCanvas" would let through.
    if (!(value <= kMaxCanvas))
        return unreadable();
    // The whole replay once: never more strokes on the screen at a time than a player draws.
    Ass_ExplainReplay replay(s);
    // Accepted times end at one day, so this limit is past every step and the whole script is
    // applied, whatever order its times are in.
    replay.FunPlayTo(std::numeric_limits<qint64>::max());
    if (replay.int_Most_Shown > kMaxStrokes)
        return unreadable();
    // "width:1136" gives 1136 x 640. Any other name before the colon is taken as a height, so
    // "height:960" gives 640 x 960.
    if (value > 0) {
        s.boo_Landscape = size.left(sizeColon) == QLatin1String("width");
        s.num_Canvas_Width = s.boo_Landscape ? value : 640;
        s.num_Canvas_Height = s.boo_Landscape ? 640 : value;
    } else {
        // Not written by any recorder: the canvas of the screen as it is now.
        s.boo_Landscape = Var_Basic::Screen_Direction == 1;
        s.num_Canvas_Width = s.boo_Landscape ? Var_Basic::Screen_ShowWidth : 640;
        s.num_Canvas_Height = s.boo_Landscape ? 640 : Var_Basic::Screen_ShowHeight;
    }
    return s;
}

QString Ass_ExplainScript::FunAssScript(const QString &steps, const QStringList &startTimes)
{
    const QString tail = Var_Basic::Screen_Direction == 0
                             ? QStringLiteral("#height:") + Basic_Value::FunText(Var_Basic::Screen_ShowHeight)
                             : QStringLiteral("#width:") + Basic_Value::FunText(Var_Basic::Screen_ShowWidth);
    // Without clips nothing follows "#sound:", which FunRead turns back into a single empty start
    // time.
    return steps + QStringLiteral("#sound:") + startTimes.join(QLatin1Char(',')) + tail;
}

Ass_ExplainReplay::Ass_ExplainReplay(Ass_ExplainScript script, int lastAnswerStep)
    : obj_Script(std::move(script)), int_Last_AnswerStep(lastAnswerStep)
{
}

void Ass_ExplainReplay::FunReset()
{
    arr_Stroke.clear();
    obj_Open = Ass_ExplainStroke();
    int_Stroke_Num = 0;
    boo_Open = false;
    int_Group = 0;
    num_Move_Y = 60;
    int_Answer_Step = -1;
    boo_Over = false;
    int_Next_Step = 0;
    int_Play_Time = 0;
    int_Most_Shown = 0;
}

void Ass_ExplainReplay::FunPlayTo(qint64 ms)
{
    // Undo and clear steps discard strokes for good, so an earlier state can only be reached by
    // playing from the start.
    if (ms < int_Play_Time)
        FunReset();
    // This must come after the reset, which sets the play time to 0. The comparison below is
    // strict: a step at 100 is applied from 101 on, and at 0 nothing is.
    int_Play_Time = ms;
    // Times never decrease in a recorded script, so the first step not yet due ends the pass.
    while (int_Next_Step < obj_Script.arr_Step.size() && obj_Script.arr_Step.at(int_Next_Step).int_Time < ms) {
        FunApply(obj_Script.arr_Step.at(int_Next_Step++));
        // Taken after every step, so a peak that a later undo or clear removes still counts. The
        // open stroke is on the screen too and adds one.
        int_Most_Shown = std::max(int_Most_Shown, static_cast<int>(arr_Stroke.size()) + (boo_Open ? 1 : 0));
    }
}

QList<Ass_ExplainStroke> Ass_ExplainReplay::FunStrokes() const
{
    QList<Ass_ExplainStroke> out = arr_Stroke;
    if (boo_Open)
        out << obj_Open;
    return out;
}

// Callers test boo_Open first; without an open stroke this would add an empty one to the list.
void Ass_ExplainReplay::FunCloseStroke()
{
    arr_Stroke << obj_Open;
    obj_Open = Ass_ExplainStroke();
    boo_Open = false;
    int_Stroke_Num = static_cast<int>(arr_Stroke.size());
}

void Ass_ExplainReplay::FunApply(const Ass_ExplainStep &step)
{
    const QString &n = step.str_Name;
    const QStringList &a = step.arr_Arg;
    if (n == QLatin1String("dstart") || n == QLatin1String("drawstart")) {
        if (boo_Open)
            FunCloseStroke();
        obj_Open = Ass_ExplainStroke();
        obj_Open.arr_Point << QPoint(Basic_Value::FunInt(a.value(0)), Basic_Value::FunInt(a.value(1)));
        obj_Open.num_Size = numberOr(a, 2, 5);
        obj_Open.num_Alpha = numberOr(a, 3, 0.8);
        obj_Open.int_Color = colourOf(a.value(4));
        // A stroke keeps the group it was started in, even when a "next" step comes before its
        // end.
        obj_Open.int_Group = int_Group;
        boo_Open = true;
    } else if (n == QLatin1String("don")) {
        if (boo_Open)
            obj_Open.arr_Point << QPoint(Basic_Value::FunInt(a.value(0)), Basic_Value::FunInt(a.value(1)));
    } else if (n == QLatin1String("dover")) {
        if (boo_Open)
            FunCloseStroke();
    } else if (n == QLatin1String("revoke")) {
        if (arr_Stroke.isEmpty())
            return;
        // When the current group is later than that of the last counted stroke, the undo only
        // steps back to that group and removes nothing. With strokes in groups 0, 0 and the
        // current group 2, the first undo makes the group 0 and the second removes a stroke. An
        // open stroke is not touched.
        const int last = arr_Stroke.last().int_Group;
        if (int_Group > last)
            int_Group = last;
        else if (last == int_Group) {
            arr_Stroke.removeLast();
            int_Stroke_Num = static_cast<int>(arr_Stroke.size());
        }
    } else if (n == QLatin1String("clean")) {
        // Counts the strokes of the current group and takes that many off the end of the list:
        // with groups 0, 1, 1 and the current group 1, the last two go. A group without strokes
        // removes nothing.
        int inGroup = 0;
        for (const Ass_ExplainStroke &s : arr_Stroke)
            if (s.int_Group == int_Group)
                ++inGroup;
        arr_Stroke.remove(arr_Stroke.size() - inGroup, inGroup);
        int_Stroke_Num = static_cast<int>(arr_Stroke.size());
    } else if (n == QLatin1String("next")) {
        ++int_Group;
    } else if (n == QLatin1String("move")) {
        num_Move_Y = Basic_Value::FunNumber(a.value(0));
    } else if (n == QLatin1String("sanswer")) {
        const int k = Basic_Value::FunInt(a.value(0));
        if (k >= 0 && (int_Last_AnswerStep < 0 || k <= int_Last_AnswerStep))
            int_Answer_Step = k;
    } else if (n == QLatin1String("over")) {
        boo_Over = true;
    }
}
