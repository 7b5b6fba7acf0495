/*
 * Replays a recorded explanation: pen strokes, scrolling and the stepwise reveal of the answer,
 * with voice clips beside them. FunShow reads the script, turns the screen to the recorded
 * direction, builds the problem and answer, and starts. From then on a frame hook drives
 * FunShowNowStep, which takes the time from the clock, redraws the strokes up to it and starts the
 * clips that are due. Pausing removes the hook and holds the clip; starting again shifts the start
 * time so playback goes on where it stopped. FunRemove must run at the end, as it releases the
 * direction lock and turns the screen back.
 */
#include "Face/Face_PlayVideo.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QtEndian>
#include <algorithm>

namespace {
constexpr double kTopBar = 60;
// The control bar stays full for this long from the start of the script, then shrinks to the thin
// track.
constexpr qint64 kFullBarMs = 5000;
constexpr double kVolumeFactor = 10; // every clip plays at factor 10, which is full volume

QString twoDigits(qint64 v) { return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v); }
// Minutes are not split into hours: 75 seconds read 01:15, 3725 seconds read 62:05.
QString clock(qint64 seconds) { return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60); }

void sizeTo(Clip *c, double w, double h)
{
    if (!c)
        return;
    c->setWidth(w);
    c->setHeight(h);
}
} // namespace

Face_PlayVideo::Face_PlayVideo() = default;

Face_PlayVideo::~Face_PlayVideo()
{
    // The frame callback holds a bare pointer to this player, so it must not outlive it.
    if (int_FrameId && Stage::instance())
        Stage::instance()->offFrame(int_FrameId);
}

Clip *Face_PlayVideo::part(const char *path) const
{
    return sprite_Video ? sprite_Video->part(QLatin1String(path)) : nullptr;
}

Clip *Face_PlayVideo::content() const { return part("mc_Show.mc_Show"); }

// Turns mono big-endian 32-bit floats into stereo frames by writing each sample twice. It advances
// at, so the next call goes on from there. With 1000 bytes left and room for 2048 frames it
// returns 250, then 0. One to three bytes left over at the end are not read.
int Face_PlayVideo::FunFeed(const QByteArray &feed, qsizetype &at, float *out, int maxFrames)
{
    const qsizetype left = std::max<qsizetype>(0, (feed.size() - at) / 4);
    const int n = int(std::min<qsizetype>(maxFrames, left));
    const char *in = feed.constData() + at;
    for (qsizetype i = 0; i < n; ++i) {
        const float v = qFromBigEndian<float>(in + 4 * i);
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
    at += qsizetype(n) * 4;
    return n;
}

void Face_PlayVideo::FunShow(const Params &params)
{
    sprite_Video = ClipLibrary::create(QStringLiteral("face_PlayVideo"));
    if (!sprite_Video)
        return;
    addChild(sprite_Video);
    FunAssStart(params);
    FunShowStart();
    Basic_Button::FunHook(part("btn_Exit"), [this] { FunExit(); });
    if (Clip *play = part("mc_PlayBtn")) {
        play->onClick([this] { ShowControlBtn(); });
        play->onPointer(Pointer::Over, [play](const PointerEvent &) { play->gotoFrame(2); });
        play->onPointer(Pointer::Out, [play](const PointerEvent &) { play->gotoFrame(1); });
    }
    if (Clip *tap = part("mc_ShowControlBtn"))
        tap->onClick([this] { ShowControlBtn(); });
}

// Sets the playback state from the parameters and readies the screen. It must run before
// FunShowStart, whose layout divides by the canvas size read here.
void Face_PlayVideo::FunAssStart(const Params &p)
{
    num_FaceZoomRate = 1;
    obj_Exam = p;
    str_AnswerVideo = p.answervideo;
    str_Video_Detail = p.answervideo.section(QLatin1Char('#'), 0, 0);
    int_AnswerSound_Num = p.answersoundnum;
    arr_AnswerSound = p.answersound;
    arr_AnswerSound_Type = p.answersoundtype;
    // The figures are copied out of the script before it is moved into the replay below.
    Ass_ExplainScript script = Ass_ExplainScript::FunRead(str_AnswerVideo);
    int_Total_VideoStep = int(script.arr_Step.size());
    int_Over_Time = script.int_End_Time;
    arr_AnswerSound_Time = script.arr_Sound_StartTime;
    num_Video_Width = script.num_Canvas_Width;
    num_Video_Height = script.num_Canvas_Height;
    int_Video_Direction = script.boo_Landscape ? 1 : 0;
    obj_Replay.emplace(std::move(script));
    int_Play_Time = 0;
    int_HasStart_Play = 0;
    int_NowSound_Play = 0;
    int_HasPlay_Sound = 0;
    // Turn to the recorded orientation and hold it there.
    int_Found_Direction = -1;
    if (Var_Basic::Screen_SetDirection && int_Video_Direction != Var_Basic::Screen_Direction) {
        int_Found_Direction = Var_Basic::Screen_Direction;
        Var_Basic::Screen_SetDirection(int_Video_Direction);
    }
    // Locked after the player's own turn; FunRemove unlocks before turning back.
    Var_Basic::Screen_DirectionLock = 1;
    Var_Basic::Android_FaceBack = Basic_Guard::FunWhile(this, [this] { FunExit(); });
}

// The order counts: the answer is placed by the problem's height, so the problem comes first, and
// playback starts once both stand.
void Face_PlayVideo::FunShowStart()
{
    if (Clip *b = part("mc_PlayBtn"))
        b->setVisible(false);
    if (Clip *c = content())
        c->setY(kTopBar);
    sizeTo(part("mc_Show.mc_Mask"), num_Video_Width, num_Video_Height);
    sizeTo(part("mc_Show.mc_Back"), num_Video_Width, num_Video_Height);
    if (Clip *canvas = part("mc_Show"))
        canvas->setMask(QRectF(0, 0, num_Video_Width, num_Video_Height), Qt::Vertical); // the script scrolls it
    FunChangeScreen();
    FunShowNowTime();
    FunShowExamProblem();
    FunShowExamAnswer();
    FunStartPlay();
}

void Face_PlayVideo::FunShowExamProblem()
{
    Clip *holder = part("mc_Show.mc_Show.mc_ShowPicture");
    if (!holder)
        return;
    // Laid out for the recorded canvas width and direction, not the current screen, so the
    // recorded strokes fall on the right spots. FunChangeScreen then scales the whole canvas.
    movie_Picture = new Basic_ProblemFace();
    movie_Picture->FunShow(obj_Exam.exampicture, obj_Exam.sexamhiddenanswer, obj_Exam.examproblemtext, num_Video_Width,
                           int_Video_Direction);
    movie_Picture->setTakesPointer(false);
    holder->addChild(movie_Picture);
    int_Show_Type = movie_Picture->int_Show_Type;
}

void Face_PlayVideo::FunShowExamAnswer()
{
    Clip *area = part("mc_Show.mc_Show.mc_ShowFormula");
    Clip *inner = part("mc_Show.mc_Show.mc_ShowFormula.mc_Show");
    if (!area || !inner || !movie_Picture)
        return;
    // Type 1 puts the answer under the whole problem: a canvas of 640 leaves it 520. Otherwise it
    // stands right of the picture: a canvas of 1024 with a picture of 300 leaves 684.
    if (int_Show_Type == 1) {
        num_Answer_Width = num_Video_Width - 120;
        area->setPos(0, movie_Picture->num_Problem_Height + 20);
    } else {
        const double pw = movie_Picture->FunPictureWidth();
        num_Answer_Width = num_Video_Width - pw - 40;
        area->setPos(pw, movie_Picture->num_ProblemText_Height + 20);
    }
    sizeTo(area->part(QStringLiteral("mc_Back")), num_Answer_Width + 40, 10);
    sizeTo(area->part(QStringLiteral("mc_Mask")), num_Answer_Width + 40, 10);
    movie_Answer = new Face_A_Answer();
    Face_A_Answer::Params a;
    a.maxwidth = num_Answer_Width;
    a.screenwidth = num_Video_Width;
    a.answerdraw = obj_Exam.examanswerdraw;
    a.answerformula = obj_Exam.examanswerformula;
    a.answeranalysis = obj_Exam.examansweranalysis;
    a.answerpicture = obj_Exam.examanswerpicture;
    a.answerpicturenum = obj_Exam.examanswerpicturenum;
    a.direction = int_Video_Direction;
    movie_Answer->FunShow(a);
    movie_Answer->setX(20);
    inner->addChild(movie_Answer);
    Ass_ExplainScript script = obj_Replay->FunScript(); // a copy: emplace ends the old replay first
    // The number of answer steps is known only now that the answer is built, so the replay is made
    // again with the last step's index.
    obj_Replay.emplace(std::move(script), movie_Answer->int_AnswerStep_Num - 1);
    FunShowAnswer(0); // hidden until the script's first reveal step
}

// Uncovers the answer down to the given step by resizing its mask. A step outside the range leaves
// the present reveal as it is.
void Face_PlayVideo::FunShowAnswer(int step)
{
    if (!movie_Answer || step < 0 || step >= movie_Answer->int_AnswerStep_Num)
        return;
    // Step 0 shows nothing of the answer; no step a sliver of the remark over the next row.
    const double h = movie_Answer->FunRevealHeight(step, 3);
    const double w = num_Answer_Width + 40;
    if (Clip *area = part("mc_Show.mc_Show.mc_ShowFormula")) {
        // The clips keep a height of at least 0.01, while the real mask below takes the exact
        // height, so step 0 still hides everything.
        sizeTo(area->part(QStringLiteral("mc_Mask")), w, std::max(h, 0.01));
        sizeTo(area->part(QStringLiteral("mc_Back")), w, std::max(h, 0.01));
        if (Clip *inner = area->part(QStringLiteral("mc_Show")))
            inner->setMask(QRectF(0, 0, w, h));
    }
}

void Face_PlayVideo::FunChangeScreen()
{
    if (!sprite_Video)
        return;
    const double W = Var_Basic::Screen_ShowWidth;
    const double H = Var_Basic::Screen_ShowHeight;
    Clip *canvas = part("mc_Show");
    // The smaller ratio fits the whole canvas under the top bar. A canvas of 1000 by 600 on a
    // screen of 1280 by 720 gives min(1.28, 1.1) = 1.1.
    num_FaceZoomRate = std::min(W / num_Video_Width, (H - kTopBar) / num_Video_Height);
    if (canvas) {
        canvas->setScaleXY(num_FaceZoomRate, num_FaceZoomRate);
        const double cw = num_Video_Width * num_FaceZoomRate;
        const double ch = num_Video_Height * num_FaceZoomRate;
        canvas->setX((W - cw) / 2);
        const double margin = (H - kTopBar - ch) / 2;
        // With enough free height the canvas is centred: 138 of margin at rate 1 puts it at 198.
        // Otherwise it moves up by the scaled bar height, because the content starts kTopBar down
        // inside it: at rate 1.1 the canvas is at -6 and the content at -6 + 66 = 60.
        canvas->setY(margin > kTopBar * num_FaceZoomRate ? kTopBar + margin : kTopBar - kTopBar * num_FaceZoomRate);
    }
    sizeTo(part("mc_Back"), W, H);
    sizeTo(part("mc_TopBack"), W, kTopBar);
    if (Clip *t = part("mc_Title"))
        t->setX(W / 2);
    if (Clip *b = part("mc_PlayBtn"))
        b->setPos(W / 2, kTopBar + (H - kTopBar) / 2);
    sizeTo(part("mc_ShowControlBtn"), W, H - kTopBar);
    sizeTo(part("mc_PlayControl.mc_Back"), W, 80);
    sizeTo(part("mc_PlayControl.mc_ProgressBar.mc_Back"), W - 40, 6);
    sizeTo(part("mc_PlayControl.mc_ProgressBar.mc_NowProgress"), W - 40, 6);
    if (Clip *tips = part("mc_PlayControl.mc_Tips"))
        tips->setX(W / 2);
    FunShowNowTime();
    Clip *bar = part("mc_PlayControl");
    Clip *barBack = part("mc_PlayControl.mc_Back");
    // Keeps the bar full or thin as it was, judged by its back; the offsets are those of
    // FunBarFull.
    if (bar && barBack)
        bar->setY(barBack->isVisible() ? H - 80 : H - 10);
}

void Face_PlayVideo::FunShowNowTime()
{
    const QString text = clock(int_Play_Time / 1000) + QLatin1Char('/') + clock(int_Over_Time / 1000);
    if (TextField *t = sprite_Video ? sprite_Video->field(QStringLiteral("mc_PlayControl.txt_Time")) : nullptr)
        Basic_Text::FunShow(t, text);
    // An end time of 0 has no progress to show.
    const double track = Var_Basic::Screen_ShowWidth - 40;
    // The knob moves in proportion and is held inside the track. On a screen of 640 the track is
    // 600, so 30 of 120 seconds puts it at 150.
    const double x = int_Over_Time > 0 ? track * std::clamp(double(int_Play_Time) / int_Over_Time, 0.0, 1.0) : 0;
    if (Clip *knob = part("mc_PlayControl.mc_ProgressBar.mc_Slider"))
        knob->setX(x);
    sizeTo(part("mc_PlayControl.mc_ProgressBar.mc_Mask"), std::max(x, 0.01), 6);
    if (Clip *filled = part("mc_PlayControl.mc_ProgressBar.mc_NowProgress"))
        filled->setMask(QRectF(0, -1, x, 8));
}

void Face_PlayVideo::FunBarFull(bool full)
{
    if (Clip *back = part("mc_PlayControl.mc_Back"))
        back->setVisible(full);
    // The thin bar is the track alone along the screen's lower edge; the knob would stand
    // half below it.
    if (Clip *knob = part("mc_PlayControl.mc_ProgressBar.mc_Slider"))
        knob->setVisible(full);
    if (Clip *bar = part("mc_PlayControl"))
        bar->setY(Var_Basic::Screen_ShowHeight - (full ? 80 : 10));
}

// Serves a first start, a resume and a replay; int_Play_Time decides where it begins.
void Face_PlayVideo::FunStartPlay()
{
    if (int_Play_Time == 0 && soundChannel_Video) // a tail from an earlier run
        FunDropSound();
    // Set back by the time already played. Resuming at 12000 ms makes the start lie 12000 ms ago,
    // so the next frame goes on from there and the pause is not counted.
    num_Start_Time = Platform::Clock::nowMs() - int_Play_Time;
    if (Clip *tips = part("mc_PlayControl.mc_Tips"))
        tips->gotoFrame(1);
    int_HasStart_Play = 1;
    // One hook at a time; a second would draw each frame twice.
    if (!int_FrameId && Stage::instance())
        int_FrameId = Stage::instance()->onFrame([this] { FunShowNowStep(); });
}

// Halts the frames and pauses the clip without dropping it, so FunPlaySound can resume it on the
// first frame after a restart.
void Face_PlayVideo::FunStopPlay()
{
    if (int_FrameId && Stage::instance())
        Stage::instance()->offFrame(int_FrameId);
    int_FrameId = 0;
    if (Clip *tips = part("mc_PlayControl.mc_Tips"))
        tips->gotoFrame(2);
    int_HasStart_Play = 0;
    FunStopSound();
}

// Draws one frame. The time comes from the clock and not from counting frames, so a slow device
// draws fewer frames but stays level with the voice.
void Face_PlayVideo::FunShowNowStep()
{
    Clip *c = content();
    if (!c || !obj_Replay)
        return;
    // The strokes of the previous frame go first, since the whole drawing is made again below.
    arr_Draw_Movie.deleteAll(c);
    int_Play_Time = Platform::Clock::nowMs() - num_Start_Time;
    if (Clip *b = part("mc_PlayBtn"))
        b->setVisible(false);
    FunBarFull(int_Play_Time < kFullBarMs);
    FunShowNowTime();

    // The pass from the first step, every stroke built anew.
    obj_Replay->FunReset();
    obj_Replay->FunPlayTo(int_Play_Time);
    const auto strokes = obj_Replay->FunStrokes();
    for (const Ass_ExplainStroke &s : strokes) {
        const QColor colour = QColor::fromRgb(s.int_Color);
        // A single point has no length to draw as a line, so it becomes a dot whose radius is half
        // the stroke size: size 6 gives radius 3.
        if (s.arr_Point.size() == 1) {
            arr_Draw_Movie.append(c->addDot(s.arr_Point.first(), s.num_Size / 2, colour, s.num_Alpha));
        } else {
            QList<QPointF> points;
            for (const QPoint &p : s.arr_Point)
                points << QPointF(p);
            arr_Draw_Movie.append(c->addPolyline(points, s.num_Size, colour, s.num_Alpha));
        }
    }
    int_Draw_Num = obj_Replay->int_Stroke_Num;
    c->setY(obj_Replay->num_Move_Y);
    // A negative step means the script has given no reveal yet, so the answer stays as it is.
    if (obj_Replay->int_Answer_Step >= 0)
        FunShowAnswer(obj_Replay->int_Answer_Step);
    const bool over = obj_Replay->boo_Over;
    if (over) {
        FunStopPlay();
        if (Clip *b = part("mc_PlayBtn"))
            b->setVisible(false);
        FunBarFull(false);
    }
    // Called after the end as well: it resumes the clip FunStopPlay has just paused, so the voice
    // can finish over the still picture.
    FunPlaySound();
    // Sent last, when the stop and the sound are settled, because a listener may replay or remove
    // the player.
    if (over)
        dispatch(Basic_Events::FunFinish);
}

// int_HasPlay_Sound is 0 for no clip, 1 for playing and 2 for paused. A paused clip is resumed;
// otherwise the next one starts when its time has passed and no other is playing, so a clip that
// runs long delays the following one.
void Face_PlayVideo::FunPlaySound()
{
    if (int_HasPlay_Sound == 2 && soundChannel_Video) {
        soundChannel_Video->resume();
        int_HasPlay_Sound = 1;
        return;
    }
    if (int_HasPlay_Sound != 0 || int_NowSound_Play >= arr_AnswerSound_Time.size())
        return;
    if (int_Play_Time <= arr_AnswerSound_Time[int_NowSound_Play].toLongLong())
        return;
    const int i = int_NowSound_Play;
    const int kind = arr_AnswerSound_Type.value(i, -1);
    const QByteArray sound = arr_AnswerSound.value(i);
    const double gain = std::min(kVolumeFactor, 10.0) / 10;
    if (kind == 0) {
        // Kept in a member because the channel goes on reading from it through FunFeed after this
        // method has returned.
        bytearray_Sound = sound;
        int_Sound_FeedAt = 0;
        soundChannel_Video = Platform::SoundChannel::playGenerated(
            [this](float *out, int max) { return FunFeed(bytearray_Sound, int_Sound_FeedAt, out, max); }, gain);
    } else if (kind == 1 && !sound.isEmpty()) {
        soundChannel_Video = Platform::SoundChannel::playLoaded(sound, 0, gain);
    } else {
        // A clip that did not load is skipped: the later ones still play at their times.
        ++int_NowSound_Play;
        return;
    }
    int_HasPlay_Sound = 1;
    soundChannel_Video->fun_End = [this] { SoundPlayComplete(); };
}

// Frees the channel and moves to the next clip, which FunPlaySound starts on a later frame.
void Face_PlayVideo::SoundPlayComplete()
{
    FunDropSound();
    ++int_NowSound_Play;
}

// Acts on a playing clip alone; state 2 keeps the channel for FunPlaySound to resume.
void Face_PlayVideo::FunStopSound()
{
    if (int_HasPlay_Sound != 1 || !soundChannel_Video)
        return;
    int_Sound_PausePosition = soundChannel_Video->position();
    soundChannel_Video->pause();
    int_HasPlay_Sound = 2;
}

void Face_PlayVideo::FunDropSound()
{
    if (soundChannel_Video) {
        // Cleared before the stop, so that ending the clip by hand cannot reach SoundPlayComplete
        // and skip to the next one.
        soundChannel_Video->fun_End = nullptr;
        soundChannel_Video->stop();
        soundChannel_Video.reset();
    }
    int_HasPlay_Sound = 0;
}

// One tap target for three cases: pause while playing, replay when the end time has been reached,
// otherwise resume.
void Face_PlayVideo::ShowControlBtn()
{
    if (int_HasStart_Play) {
        FunStopPlay();
        if (Clip *b = part("mc_PlayBtn"))
            b->setVisible(true);
        FunBarFull(true);
    } else if (int_Play_Time >= int_Over_Time) {
        FunReplay();
    } else {
        FunStartPlay();
    }
}

void Face_PlayVideo::FunReplay()
{
    // With the time at 0, FunStartPlay also drops a clip still sounding from the last run.
    int_Play_Time = 0;
    int_NowSound_Play = 0;
    if (Clip *c = content())
        c->setY(kTopBar);
    // A script without reveal steps would never uncover the answer, so the replay shows all of it
    // by its last step.
    if (!Ass_ExplainScript::FunHasAnswerStep(str_AnswerVideo) && movie_Answer)
        FunShowAnswer(movie_Answer->int_AnswerStep_Num - 1);
    FunStartPlay();
}

void Face_PlayVideo::FunRemove()
{
    if (FunRemoved())
        return;
    FunMarkRemoved();
    Basic_Button::FunUnhook(part("btn_Exit"));
    for (const char *p : {"mc_PlayBtn", "mc_ShowControlBtn"})
        if (Clip *c = part(p))
            c->offAllPointers();
    // Frames are stopped before the sound is dropped, so no frame can start a clip again during
    // the clean-up.
    FunStopPlay();
    FunDropSound();
    // The strokes hang on the content clip, so they go while it can still be found.
    arr_Draw_Movie.deleteAll(content());
    if (movie_Picture)
        movie_Picture->FunRemove();
    if (movie_Answer)
        movie_Answer->FunRemove();
    movie_Picture = nullptr;
    movie_Answer = nullptr;
    removeAllChildren();
    sprite_Video = nullptr;
    Var_Basic::Screen_DirectionLock = 0;
    // A fixed setting wins: type 0 goes back to portrait, type 1 to landscape. This comes after
    // the unlock above.
    if (Var_Basic::Screen_SetDirection) {
        if (Var_Basic::SetScreen_Type == 0 && Var_Basic::Screen_Direction == 1)
            Var_Basic::Screen_SetDirection(0);
        else if (Var_Basic::SetScreen_Type == 1 && Var_Basic::Screen_Direction == 0)
            Var_Basic::Screen_SetDirection(1);
        // Following the device, the screen goes back as the player found it: a device that
        // cannot turn by itself (the desktop window, an emulated phone) would stay turned.
        else if (Var_Basic::SetScreen_Type == 2 && int_Found_Direction >= 0 &&
                 Var_Basic::Screen_Direction != int_Found_Direction)
            Var_Basic::Screen_SetDirection(int_Found_Direction);
    }
    int_Found_Direction = -1;
    obj_Replay.reset();
    arr_AnswerSound.clear();
    arr_AnswerSound_Type.clear();
    bytearray_Sound.clear();
    obj_Exam = Params();
}
