#pragma once
// The explanation script (a record's AnswerVideo): three parts joined by "#":
//   steps      "name:time,arg,..." joined by "|", in time order, ending with "over:time"
//   sound      "sound:" and the start times of the voice clips joined by ","
//   canvas     "width:W" (landscape, W x 640) or "height:H" (portrait, 640 x H)
// A script whose steps part is empty holds no explanation ("", "#sound:#width:", or a
// recording given up: "#sound:#height:1137.7777777777778").
//
// Ass_ExplainReplay gives the replay state at a play time: the strokes drawn so far (a
// stroke still being drawn grows point by point), the content's scroll position, the
// answer's reveal step and whether the end was reached. Steps the recorder never writes are
// read soundly: "don" or "dover" without an open stroke is ignored, "dstart" while a stroke
// is open ends that stroke first, and a missing or non-positive canvas size reads as the
// canvas of the screen as it is now. A script beyond the bounds of what is played (steps,
// strokes shown at once, times that are not whole milliseconds up to a day, places, pen
// sizes, the canvas) is unreadable as a whole and reads as the empty script: nothing to
// offer or play.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

struct Ass_ExplainStep {
    QString str_Name;
    qint64 int_Time = 0;
    QStringList arr_Arg;
};

class Ass_ExplainScript {
public:
    static constexpr int kMaxSteps = 200000;
    static constexpr int kMaxStrokes = 1000; // strokes shown at once, a player draws them each frame
    static constexpr qint64 kMaxTimeMs = 24LL * 60 * 60 * 1000;
    static constexpr double kMaxCanvas = 10000;

    static Ass_ExplainScript FunRead(const QString &text);
    // A host offers the explanation exactly when the steps part is not empty and readable.
    static bool FunHasExplain(const QString &text) { return !FunRead(text).arr_Step.isEmpty(); }
    // Whether the answer is revealed step by step in a replay from the beginning.
    static bool FunHasAnswerStep(const QString &text) { return text.contains(QLatin1String("sanswer:")); }
    // The stored script of a recording: the recorder's steps, the clip start times and the
    // canvas of the screen as it is now ("#height:" in portrait, "#width:" in landscape).
    static QString FunAssScript(const QString &steps, const QStringList &startTimes);
    // The script of a filing finished without recording.
    static QString FunNoExplain() { return QStringLiteral("#sound:#width:"); }

    QList<Ass_ExplainStep> arr_Step;
    qint64 int_End_Time = 0;
    QStringList arr_Sound_StartTime; // an empty sound part gives one empty entry
    bool boo_Landscape = false;
    double num_Canvas_Width = 640;
    double num_Canvas_Height = 640;
};

struct Ass_ExplainStroke {
    QList<QPoint> arr_Point;
    double num_Size = 5;
    double num_Alpha = 0.8;
    unsigned int_Color = 0; // 0xRRGGBB
    int int_Group = 0;
};

class Ass_ExplainReplay {
public:
    // lastAnswerStep: the answer viewer's last reveal step; a "sanswer" beyond it, or below
    // 0, changes nothing (-1: no viewer limit).
    explicit Ass_ExplainReplay(Ass_ExplainScript script, int lastAnswerStep = -1);

    // The state at play time ms: every step with a time before ms, applied in order. Going
    // back in time replays from the beginning.
    void FunPlayTo(qint64 ms);
    void FunReset();
    // The strokes to draw, in order: the counted ones, then the open one with its points so far.
    QList<Ass_ExplainStroke> FunStrokes() const;
    const Ass_ExplainScript &FunScript() const { return obj_Script; }

    int int_Stroke_Num = 0; // counted strokes
    bool boo_Open = false;  // a stroke is being drawn
    int int_Group = 0;
    double num_Move_Y = 60;   // content position; 60 at rest
    int int_Answer_Step = -1; // -1 until a "sanswer" step applied
    bool boo_Over = false;
    int int_Next_Step = 0; // index of the first step not applied
    qint64 int_Play_Time = 0;
    int int_Most_Shown = 0; // the most strokes shown at once since the reset

private:
    void FunApply(const Ass_ExplainStep &step);
    void FunCloseStroke();
    Ass_ExplainScript obj_Script;
    int int_Last_AnswerStep = -1;
    QList<Ass_ExplainStroke> arr_Stroke; // counted
    Ass_ExplainStroke obj_Open;
};
