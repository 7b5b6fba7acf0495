// The explanation recorder: the pen on the writing layer, take back and clear, the scroll
// slider, and the voice segments with the level lamp.
#include "Face/Analysis/Face_A_ExplainExam.h"

#include "Basic/Basic_Guard.h"
#include "Basic/Basic_MicRecord.h"
#include "Basic/Basic_Value.h"
#include "Platform/Clock.h"
#include "Platform/Drag.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <cmath>

namespace {
const QString kLayer = QStringLiteral("mc_Show.mc_HandWriting");
const QString kLamp = QStringLiteral("mc_DrawControl.mc_Recording");
constexpr qint64 kSegmentMs = 60000; // a new segment after a minute
// On screen the strokes are lighter than the script says (and than a replay draws them).
constexpr double kScriptAlpha = 0.8, kLineAlpha = 0.5, kTapAlpha = 0.3;

// Truncates toward zero: 12.9 becomes "12" and -3.7 becomes "-3", so points a little left of or
// above the layer's origin move toward it.
QString whole(double v) { return QString::number(static_cast<int>(std::trunc(v))); }
} // namespace

// Closes an open chooser on every press, even one that can't start a stroke. Drawing needs
// int_HasStartVideo at 1 and no stroke already under way, so a second press can't hook the stage
// twice.
void Face_A_ExplainExam::HandWritingBtn(QPointF scenePos)
{
    int_NowOpen_Choose = 0;
    FunShowDrawBtn();
    Clip *layer = FunPart(kLayer);
    Stage *stage = Stage::instance();
    if (int_HasStartVideo != 1 || boo_Drawing || !layer || !stage)
        return;
    boo_Drawing = true;
    const QPointF p = layer->mapFromScene(scenePos);
    point_PenDown = p;
    const int size = arr_PanSize.value(int_NowPan_Choose, 5);
    const QColor colour(static_cast<QRgb>(arr_Color.value(int_NowPanColor_Choose)));
    // The alpha goes into the step as the text 0.8, apart from kScriptAlpha; a change to one has
    // to be made in the other as well.
    FunAddStep(QStringLiteral("dstart"), {whole(p.x()), whole(p.y()), QString::number(size), QStringLiteral("0.8"),
                                          arr_Color_Text.value(int_NowPanColor_Choose)});
    // The line joins arr_Draw_Movie at pen down because HandWritingMouseMove finds it through
    // lastStroke(). int_Draw_Num does not count it until pen up.
    arr_Draw_Movie.append(layer->addStroke(p, size, colour, kLineAlpha));
    // This dot is kept outside arr_Draw_Movie, so deleteLast and deleteAll don't reach it; the
    // first move or the pen up has to delete it.
    sprite_Point = layer->addStroke(p, size, colour, kScriptAlpha);
    // 1 means the pen has not moved yet. The first move sets it to 0, and a pen up that still
    // finds 1 treats the stroke as a tap.
    int_Pan_HasMove = 1;
    // The pen is followed over the whole screen, buttons and panel included.
    int_MoveHook =
        stage->onPointerMove(Basic_Guard::FunWhile(this, [this](QPointF pos) { HandWritingMouseMove(pos); }));
    int_UpHook = stage->onPointerUp(Basic_Guard::FunWhile(this, [this](QPointF) { HandWritingMouseUp(); }));
}

void Face_A_ExplainExam::HandWritingMouseMove(QPointF scenePos)
{
    Clip *layer = FunPart(kLayer);
    Stroke *line = arr_Draw_Movie.lastStroke();
    if (!boo_Drawing || !layer || !line)
        return;
    const QPointF p = layer->mapFromScene(scenePos);
    if (std::exchange(int_Pan_HasMove, 0) == 1 && sprite_Point)
        layer->deleteChild(std::exchange(sprite_Point, nullptr));
    // Drawn on at once, not at the next frame.
    line->lineTo(p);
    // The step holds truncated coordinates while the line on screen uses the exact point: (10.7,
    // 20.2) is recorded as 10 and 20.
    FunAddStep(QStringLiteral("don"), {whole(p.x()), whole(p.y())});
}

void Face_A_ExplainExam::HandWritingMouseUp()
{
    // The hooks go before any early return, so no path out of here leaves the stage still calling
    // this object.
    FunStopFollowing();
    Clip *layer = FunPart(kLayer);
    if (!std::exchange(boo_Drawing, false) || !layer || arr_Draw_Movie.isEmpty())
        return;
    if (std::exchange(int_Pan_HasMove, 0) == 1) {
        // A tap: one disc in place of the dot and the line.
        if (sprite_Point)
            layer->deleteChild(std::exchange(sprite_Point, nullptr));
        // The line is taken out before the disc is added, so a tap still leaves one entry in the
        // list and RevokeBtn can take it back with a single deleteLast. A size of 5 passes 2.5 to
        // addDot; the division by 2.0 keeps the half.
        arr_Draw_Movie.deleteLast(layer);
        const int size = arr_PanSize.value(int_NowPan_Choose, 5);
        arr_Draw_Movie.append(layer->addDot(
            point_PenDown, size / 2.0, QColor(static_cast<QRgb>(arr_Color.value(int_NowPanColor_Choose))), kTapAlpha));
    }
    ++int_Draw_Num;
    FunAddStep(QStringLiteral("dover"));
    if (Clip *revoke = FunPart(QStringLiteral("mc_DrawControl.mc_RevokeBtn")))
        revoke->gotoFrame(1);
}

void Face_A_ExplainExam::FunStopFollowing()
{
    // An id of 0 means nothing is hooked, so calling this again, or before any stroke, does
    // nothing.
    if (Stage *stage = Stage::instance()) {
        if (int_MoveHook)
            stage->offPointer(int_MoveHook);
        if (int_UpHook)
            stage->offPointer(int_UpHook);
    }
    int_MoveHook = int_UpHook = 0;
}

void Face_A_ExplainExam::RevokeBtn()
{
    Clip *layer = FunPart(kLayer);
    // During a stroke the last entry is the unfinished line, which int_Draw_Num doesn't count yet;
    // taking it back would put list and count out of step.
    if (boo_Drawing || int_Draw_Num <= 0 || !layer || arr_Draw_Movie.isEmpty())
        return;
    arr_Draw_Movie.deleteLast(layer);
    --int_Draw_Num;
    FunAddStep(QStringLiteral("revoke"));
    if (int_Draw_Num == 0)
        if (Clip *revoke = FunPart(QStringLiteral("mc_DrawControl.mc_RevokeBtn")))
            revoke->gotoFrame(2);
}

void Face_A_ExplainExam::CleanBtn()
{
    if (boo_Drawing)
        return;
    // The step is written even when nothing is drawn. FunRemoveStrokes itself writes none, so
    // calling it directly leaves the recording unchanged.
    FunAddStep(QStringLiteral("clean"));
    FunRemoveStrokes();
}

void Face_A_ExplainExam::FunRemoveStrokes()
{
    arr_Draw_Movie.deleteAll(FunPart(kLayer));
    int_Draw_Num = 0;
    if (Clip *revoke = FunPart(QStringLiteral("mc_DrawControl.mc_RevokeBtn")))
        revoke->gotoFrame(2);
}

// --- the scroll slider

void Face_A_ExplainExam::SliderDown(QPointF scenePos)
{
    Clip *slider = FunPart(QStringLiteral("mc_Slider"));
    if (!slider)
        return;
    const double range = Var_Basic::Screen_ShowHeight - 240;
    // The rectangle has no width, so the slider keeps x at 8 and travels from y 100 down to 100 +
    // range, the same span SliderMove divides by.
    Platform::Drag::start(slider, scenePos, QRectF(8, 100, 0, range),
                          Basic_Guard::FunWhile(this, [this] { SliderMove(); }), {});
}

void Face_A_ExplainExam::SliderMove()
{
    Clip *slider = FunPart(QStringLiteral("mc_Slider"));
    Clip *content = FunPart(QStringLiteral("mc_Show"));
    const double range = Var_Basic::Screen_ShowHeight - 240;
    if (!slider || !content || range <= 0)
        return;
    // Maps the slider's travel to the content's: with a range of 600, content 1000 high and a mask
    // of 600, a slider at y 400 is halfway and gives 60 - 400 * 0.5 = -140. The ends give 60 and
    // -340.
    const double y = 60 - (num_NowShow_Height - num_NowMask_Height) * (slider->y() - 100) / range;
    content->setY(y);
    FunAddStep(QStringLiteral("move"), {Basic_Value::FunText(y)});
}

// --- voice segments

void Face_A_ExplainExam::FunStartRecordingSound()
{
    if (Clip *lamp = FunPart(kLamp))
        lamp->setVisible(true);
    auto rec = std::make_unique<Basic_MicRecord>();
    // The raw pointer stays valid after the move below, since only ownership passes to arr_Sound
    // and the recorder itself stays where it is.
    Basic_MicRecord *r = rec.get();
    arr_Sound.push_back(std::move(rec));
    // One start time is added for each recorder, so both lists share the segment index;
    // OnSoundLevel measures the current segment from the last entry.
    arr_Sound_StartTime << QString::number(FunAssNowTime());
    int_HasStart_Sound = 1;
    int_SoundNum = static_cast<int>(arr_Sound.size());
    int_LevelHook = r->listen(Basic_MicRecord::micLevel,
                              Basic_Guard::FunWhile(this, [this](const QString &level) { OnSoundLevel(level); }));
    // recordStart is tried for each segment, but the message opens just the first time it fails. A
    // segment that failed to start stays in arr_Sound and is counted in int_SoundNum.
    if (!r->recordStart(2, 10000) && !std::exchange(boo_NoMicrophoneTold, true)) {
        // The time the pupil takes to read the message is no part of the recording.
        num_ClockHeld_At = Platform::Clock::nowMs();
        // Moves the start time later by the time the message was open: opened at 5000 and closed
        // at 8000, it adds 3000.
        const auto close = [this] {
            date_StartTime += Platform::Clock::nowMs() - std::exchange(num_ClockHeld_At, -1);
            slot_Tips.FunClose();
        };
        slot_Tips.FunOpenTips(
            kNoMicrophone, {QStringLiteral("确 定")}, [close](int) { close(); }, close);
    }
}

void Face_A_ExplainExam::FunStopRecordingSound()
{
    if (!int_HasStart_Sound || arr_Sound.empty())
        return;
    if (Clip *lamp = FunPart(kLamp))
        lamp->setVisible(false);
    Basic_MicRecord *r = arr_Sound.back().get();
    // Listening ends before the recorder stops, because int_HasStart_Sound is still 1 here and a
    // level report during the stop would be handled as a live one.
    r->unlistenId(std::exchange(int_LevelHook, 0));
    r->recordStop();
    int_HasStart_Sound = 0;
}

void Face_A_ExplainExam::OnSoundLevel(const QString &level)
{
    if (!int_HasStart_Sound)
        return;
    // The segment changes inside the old one's report: it keeps every sample before it.
    if (FunAssNowTime() - arr_Sound_StartTime.constLast().toLongLong() > kSegmentMs) {
        // Stop has to come first: it works on arr_Sound.back() and int_LevelHook, and the start
        // replaces both with the new segment's.
        FunStopRecordingSound();
        FunStartRecordingSound();
        return;
    }
    // Four levels share a frame: 0 to 3 show frame 1, 10 shows frame 3, and from 24 up the lamp
    // stays at frame 7.
    if (Clip *lamp = FunPart(kLamp))
        lamp->gotoFrame(std::min(7, Basic_Value::FunInt(level) / 4 + 1));
}
