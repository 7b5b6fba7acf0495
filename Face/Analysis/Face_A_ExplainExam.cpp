// The explanation recorder: showing, layout, the content, the buttons and removal. The pen,
// the slider and the voice segments are in Face_A_ExplainExam_Pen.cpp.
#include "Face/Analysis/Face_A_ExplainExam.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_MicRecord.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Value.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Clock.h"
#include "Platform/Drag.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
// Height of the top bar and also the y of mc_Show when the content is not scrolled: FunLayout
// takes it off the screen height, and FunReset and AnswerBtn put the content back to it.
constexpr double kTopBar = 60;

// These three helpers accept null because FunPart returns null for a part that is not there, so a
// layout can lack a part without each caller testing for it.
void sizeTo(Clip *c, double w, double h)
{
    if (!c)
        return;
    c->setWidth(w);
    c->setHeight(h);
}

void frameOf(Clip *c, int frame)
{
    if (c)
        c->gotoFrame(frame);
}

void shown(Clip *c, bool on)
{
    if (c)
        c->setVisible(on);
}
} // namespace

Face_A_ExplainExam::Face_A_ExplainExam() = default;

// FunRemove makes the same call; here it covers a recorder deleted without FunRemove.
Face_A_ExplainExam::~Face_A_ExplainExam() { FunStopFollowing(); }

// Takes a dotted path below the root clip, such as mc_Show.mc_HandWriting. The result is null
// before FunShow and after FunRemove, so check it or hand it to a helper that does.
Clip *Face_A_ExplainExam::FunPart(const QString &path) const
{
    return sprite_ExplainExam ? sprite_ExplainExam->part(path) : nullptr;
}

QByteArray Face_A_ExplainExam::FunSoundBytes(int segment) const
{
    if (segment < 0 || segment >= static_cast<int>(arr_Sound.size()))
        return {};
    return arr_Sound[segment]->bytearray_Sound;
}

qint64 Face_A_ExplainExam::FunAssNowTime() const
{
    // While the no-microphone message is up, the held time stands in for the wall clock. With a
    // start at 1000 and the message opened at 1500, the result stays 500 however long the message
    // is left open.
    if (int_HasStartVideo == 1)
        return (num_ClockHeld_At >= 0 ? num_ClockHeld_At : Platform::Clock::nowMs()) - date_StartTime;
    return int_HasStartVideo == 2 ? num_Video_OverTime : 0;
}

// Writes one step as name:time,arg,arg and a closing bar. Revealing step 3 after 2500 ms appends
// "sanswer:2500,3|". The time is read here, so call this at the moment of the action and after any
// change of recording state.
void Face_A_ExplainExam::FunAddStep(const QString &name, const QStringList &args)
{
    str_Video += name + QLatin1Char(':') + QString::number(FunAssNowTime());
    for (const QString &a : args)
        str_Video += QLatin1Char(',') + a;
    str_Video += QLatin1Char('|');
}

void Face_A_ExplainExam::FunShow(const Data_Exam &exam, int pictureNum, const QList<QImage> &pictures)
{
    sprite_ExplainExam = ClipLibrary::create(QStringLiteral("analysis_ExplainExam"));
    addChild(sprite_ExplainExam);
    FunTakeBackKey();
    int_HasShowProblem = 0;
    str_Exam_PictureAddress = exam.PictureAddress;
    str_Exam_HiddenAnswer = exam.HiddenAnswer;
    str_Exam_ProblemText = exam.ProblemText;
    str_Exam_AnswerAnalysis = exam.AnswerAnalysis;
    str_Exam_AnswerDraw = exam.AnswerDraw;
    str_Exam_AnswerFormula = exam.AnswerFormula;
    // The list is brought to exactly this length: surplus pictures are cut and absent ones become
    // null images, so 3 with two pictures given yields a null third. The clamp matters because
    // QList::mid with a length of -1 would return the whole list.
    int_AnswerPicture_Num = std::max(0, pictureNum);
    arr_AnswerPicture = pictures.mid(0, int_AnswerPicture_Num);
    while (arr_AnswerPicture.size() < int_AnswerPicture_Num)
        arr_AnswerPicture.append(QImage());
    int_NowPan_Choose = 0;
    int_NowPanColor_Choose = 0;
    int_NowOpen_Choose = 0;
    // Must come before FunLoaderPicture. Without a picture address that call builds the content at
    // once and writes the first "sanswer" step, which a later reset would wipe from str_Video.
    FunReset();
    // Sets num_NowMask_Height, which FunShowAnswer compares against, so it too precedes the
    // content. int_HasShowProblem is still 0 here, so no content is rebuilt.
    FunLayout();
    frameOf(FunPart(QStringLiteral("mc_FinishBtn")), 2);
    frameOf(FunPart(QStringLiteral("mc_GiveUpBtn")), 1);
    FunShowDrawBtn();
    FunLoaderPicture();
    FunHook();
}

void Face_A_ExplainExam::FunHook()
{
    // Each hooked clip is also put into arr_Hooked, the list FunRemove walks to take the handlers
    // off again. A clip hooked without being listed would keep its handler after removal.
    const auto button = [this](const QString &path, void (Face_A_ExplainExam::*act)()) {
        if (Clip *b = FunPart(path)) {
            b->setChildrenTakePointer(false);
            b->onClick(Basic_Guard::FunWhile(this, [this, act] { (this->*act)(); }));
            arr_Hooked << b;
        }
    };
    button(QStringLiteral("mc_StartBtn"), &Face_A_ExplainExam::StartBtn);
    button(QStringLiteral("mc_OverBtn"), &Face_A_ExplainExam::OverBtn);
    button(QStringLiteral("mc_ReplayBtn"), &Face_A_ExplainExam::ReplayBtn);
    button(QStringLiteral("mc_FinishBtn"), &Face_A_ExplainExam::FinishBtn);
    button(QStringLiteral("mc_GiveUpBtn"), &Face_A_ExplainExam::GiveUpBtn);
    button(QStringLiteral("mc_AnswerBtn"), &Face_A_ExplainExam::AnswerBtn);
    button(QStringLiteral("mc_DrawControl.mc_RevokeBtn"), &Face_A_ExplainExam::RevokeBtn);
    for (const QString &path : {QStringLiteral("btn_Exit"), QStringLiteral("mc_DrawControl.btn_Clean")})
        if (Clip *b = FunPart(path)) {
            const bool exit = path == QLatin1String("btn_Exit");
            Basic_Button::FunHook(b, Basic_Guard::FunWhile(this, [this, exit] { exit ? FunExit() : CleanBtn(); }));
            arr_Hooked << b;
        }
    if (Clip *layer = FunPart(QStringLiteral("mc_Show.mc_HandWriting"))) {
        layer->onPointer(Pointer::Down,
                         Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { HandWritingBtn(e.scenePos); }));
        arr_Hooked << layer;
    }
    if (Clip *slider = FunPart(QStringLiteral("mc_Slider"))) {
        slider->setChildrenTakePointer(false);
        slider->onPointer(Pointer::Down,
                          Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { SliderDown(e.scenePos); }));
        arr_Hooked << slider;
    }
    // The pickers: their buttons open one and close the other; an entry chooses and closes.
    const auto toggle = [this](int which) {
        // Pressing the button of the open picker gives 0 and closes it. Pressing the other one
        // replaces the value, so 1 becomes 3 and the pens give way to the colours.
        int_NowOpen_Choose = int_NowOpen_Choose == which ? 0 : which;
        FunShowDrawBtn();
    };
    for (const bool pens : {true, false}) {
        if (Clip *b = FunPart(pens ? QStringLiteral("mc_DrawControl.mc_PanBtn")
                                   : QStringLiteral("mc_DrawControl.mc_ColorBtn"))) {
            b->setChildrenTakePointer(false);
            // toggle is captured by value because the local lambda is gone once FunHook returns,
            // while the click handler lives on.
            b->onClick(Basic_Guard::FunWhile(this, [toggle, pens] { toggle(pens ? 1 : 3); }));
            arr_Hooked << b;
        }
        const int count = static_cast<int>(pens ? arr_PanSize.size() : arr_Color.size());
        for (int i = 0; i < count; ++i) {
            Clip *e = FunPart(QStringLiteral("mc_DrawControl.") +
                              (pens ? QStringLiteral("mc_PanChoose") : QStringLiteral("mc_ColorChoose")) +
                              QString::number(i));
            if (!e)
                continue;
            e->setChildrenTakePointer(false);
            // Frames count from 1 and entries from 0, so entry 0 shows frame 1.
            frameOf(e->part(QStringLiteral("mc_Icon")), i + 1);
            // The index i stays within arr_PanSize or arr_Color, as the loop takes its count from
            // them. Pen entry 2 stores 2, and arr_PanSize[2] is 12.
            e->onClick(Basic_Guard::FunWhile(this, [this, pens, i] {
                (pens ? int_NowPan_Choose : int_NowPanColor_Choose) = i;
                int_NowOpen_Choose = 0;
                FunShowDrawBtn();
            }));
            arr_Hooked << e;
        }
    }
}

// Returns to the ready state with an empty script and no voice segments. The shown content and
// int_NowShowAnswer_Step are left alone, which is why ReplayBtn writes the current step again. The
// callers here run it when no recording is in progress.
void Face_A_ExplainExam::FunReset()
{
    arr_Sound.clear();
    int_SoundNum = 0;
    arr_Sound_StartTime.clear();
    str_Video.clear();
    int_HasStartVideo = 0;
    int_HasStart_Sound = 0;
    int_Draw_Num = 0;
    arr_Draw_Movie.clear(); // what is drawn stays on screen; record again takes it off first
    if (Clip *c = FunPart(QStringLiteral("mc_Show")))
        c->setY(kTopBar);
    if (Clip *s = FunPart(QStringLiteral("mc_Slider")))
        s->setY(100);
    shown(FunPart(QStringLiteral("mc_OverBtn")), false);
    shown(FunPart(QStringLiteral("mc_StartBtn")), true);
    frameOf(FunPart(QStringLiteral("mc_ReplayBtn")), 2);
    FunPanelShown(false);
    frameOf(FunPart(QStringLiteral("mc_DrawControl.mc_RevokeBtn")), 2);
}

void Face_A_ExplainExam::FunLayout()
{
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    // The height left for content under the top bar: 708 on a screen 768 high.
    num_NowMask_Height = H - kTopBar;
    sizeTo(FunPart(QStringLiteral("mc_Back")), W, H);
    sizeTo(FunPart(QStringLiteral("mc_TopBack")), W, kTopBar);
    if (Clip *t = FunPart(QStringLiteral("mc_Title")))
        t->setX(W / 2);
    // Once content is shown, this height follows the revealed answer and is set by FunShowAnswer,
    // so only the width changes here. Before that, the writing layer just fills the visible area.
    if (Clip *back = FunPart(QStringLiteral("mc_Show.mc_HandWriting.mc_Back")))
        sizeTo(back, W, int_HasShowProblem ? back->height() : num_NowMask_Height);
    // Distances up from the bottom edge: on a height of 768, mc_AnswerBtn stands at 688 and
    // mc_FinishBtn at 368. Start and stop share one place because one is hidden whenever the other
    // is shown.
    const std::pair<const char *, double> column[] = {{"mc_FinishBtn", 400}, {"mc_GiveUpBtn", 320},
                                                      {"mc_StartBtn", 240},  {"mc_OverBtn", 240},
                                                      {"mc_ReplayBtn", 160}, {"mc_AnswerBtn", 80}};
    for (const auto &[name, above] : column)
        if (Clip *b = FunPart(QLatin1String(name)))
            b->setPos(W - 80, H - above);
    if (Clip *panel = FunPart(QStringLiteral("mc_DrawControl")))
        panel->setX(W - panel->width());
    if (int_HasShowProblem) {
        // Built again for the new width: the whole answer, and its step in the script.
        FunRemoveExamContent();
        // The problem goes first: FunShowExamAnswer takes its position and width from
        // movie_Picture and does nothing without it.
        FunShowExamProblem();
        FunShowExamAnswer();
    }
}

void Face_A_ExplainExam::FunChangeScreen()
{
    if (sprite_ExplainExam)
        FunLayout();
}

// Builds the content at once when there is no picture, otherwise when the picture arrives. If
// loading fails, int_HasShowProblem stays 0, so AnswerBtn does nothing and FunLayout has nothing
// to rebuild.
void Face_A_ExplainExam::FunLoaderPicture()
{
    if (str_Exam_PictureAddress.isEmpty()) {
        FunShowExamProblem();
        FunShowExamAnswer();
        return;
    }
    // Remembers that this recorder put up the loading notice, so that FunRemove can take it down
    // if the recorder goes before the loader answers.
    boo_PictureLoading = true;
    Basic_Loading::FunShow(QStringLiteral("加载图片..."));
    Basic_Loader::FunLoaderPicture(Var_Main::Address_Picture, str_Exam_PictureAddress,
                                   Basic_Guard::FunWhile(this,
                                                         [this](const QImage &picture) {
                                                             boo_PictureLoading = false;
                                                             Basic_Loading::FunRemove();
                                                             // Kept in the member because FunLayout rebuilds the
                                                             // problem from it for a new width without loading
                                                             // again.
                                                             bitmap_Picture = picture;
                                                             FunShowExamProblem();
                                                             FunShowExamAnswer();
                                                         }),
                                   Basic_Guard::FunWhile(this, [this] {
                                       // Recording still works over an empty content.
                                       boo_PictureLoading = false;
                                       Basic_Loading::FunRemove();
                                   }));
}

void Face_A_ExplainExam::FunShowExamProblem()
{
    Clip *holder = FunPart(QStringLiteral("mc_Show.mc_ShowProblem"));
    if (!holder)
        return;
    movie_Picture = new Basic_ProblemFace();
    movie_Picture->FunShow(bitmap_Picture, str_Exam_HiddenAnswer, str_Exam_ProblemText, Var_Basic::Screen_ShowWidth);
    movie_Picture->setTakesPointer(false);
    holder->addChild(movie_Picture);
    int_HasShowProblem = 1;
    int_Show_Type = movie_Picture->int_Show_Type;
}

void Face_A_ExplainExam::FunShowExamAnswer()
{
    Clip *area = FunPart(QStringLiteral("mc_Show.mc_ShowAnswer"));
    Clip *inner = FunPart(QStringLiteral("mc_Show.mc_ShowAnswer.mc_Show"));
    if (!area || !inner || !movie_Picture)
        return;
    const double W = Var_Basic::Screen_ShowWidth;
    // Type 1 puts the answer below the whole problem; other types put it to the right of the
    // picture, below the problem text. With W 1024 and a picture 400 wide, the answer is 584 wide
    // and its area starts at x 400.
    if (int_Show_Type == 1) {
        num_Answer_Width = W - 120;
        area->setPos(0, movie_Picture->num_Problem_Height + 20);
    } else {
        const double pw = movie_Picture->FunPictureWidth();
        num_Answer_Width = W - pw - 40;
        area->setPos(pw, movie_Picture->num_ProblemText_Height + 20);
    }
    movie_Answer = new Face_A_Answer();
    Face_A_Answer::Params a;
    a.maxwidth = num_Answer_Width;
    a.screenwidth = W;
    a.answerdraw = str_Exam_AnswerDraw;
    a.answerformula = str_Exam_AnswerFormula;
    a.answeranalysis = str_Exam_AnswerAnalysis;
    a.answerpicture = arr_AnswerPicture;
    a.answerpicturenum = int_AnswerPicture_Num;
    movie_Answer->FunShow(a);
    movie_Answer->setX(20);
    movie_Answer->setTakesPointer(false);
    inner->addChild(movie_Answer);
    // The content opens with the whole answer revealed. Step 0 is the hidden state and counts as a
    // step, so four steps give 3 here; the clamp covers an answer with none.
    int_NowShowAnswer_Step = std::max(0, movie_Answer->int_AnswerStep_Num - 1);
    // Before the start the clock reads 0, so the usual first step is "sanswer:0,3|" for an answer
    // of four steps.
    FunAddStep(QStringLiteral("sanswer"), {QString::number(int_NowShowAnswer_Step)});
    FunShowAnswer(int_NowShowAnswer_Step);
}

void Face_A_ExplainExam::FunRemoveExamContent()
{
    // Cleared together with the two pointers, so AnswerBtn ignores presses until the content is
    // built again. Each member is emptied before its object is taken down, so nothing reached
    // during that can use a half-removed one.
    int_HasShowProblem = 0;
    if (Basic_ProblemFace *p = std::exchange(movie_Picture, nullptr)) {
        p->FunRemove();
        p->detach();
        p->deleteLater();
    }
    if (Face_A_Answer *a = std::exchange(movie_Answer, nullptr)) {
        a->FunRemove();
        a->detach();
        a->deleteLater();
    }
}

// Reveals the answer up to a step and fits the slider and the writing layer to the result. It
// writes nothing to the script: callers add the "sanswer" step themselves.
void Face_A_ExplainExam::FunShowAnswer(int step)
{
    if (!movie_Answer || step < 0 || step >= movie_Answer->arr_AnswerStep_Height.size())
        return;
    Clip *area = FunPart(QStringLiteral("mc_Show.mc_ShowAnswer"));
    if (!area)
        return;
    // Nothing at step 0 (the answer hidden), and at any step nothing of the remark over the
    // next row, which stands into this step's height.
    const double h = movie_Answer->FunRevealHeight(step);
    // The extra 40 is the inset of 20 on the left and as much on the right. Beside a picture this
    // reaches the screen edge: 400 + 584 + 40 = 1024.
    const double w = num_Answer_Width + 40;
    // The two clips are given at least 0.01 even when h is 0 at step 0; the mask rectangle below
    // takes the true 0 and hides the answer.
    sizeTo(area->part(QStringLiteral("mc_Mask")), w, std::max(h, 0.01));
    sizeTo(area->part(QStringLiteral("mc_Back")), w, std::max(h, 0.01));
    if (Clip *inner = area->part(QStringLiteral("mc_Show")))
        inner->setMask(QRectF(0, 0, w, h));
    // Bottom of the revealed content, measured inside mc_Show. An area at y 320 with 500 revealed
    // gives 820, more than a visible height of 708, so the slider appears and the writing layer
    // grows to 820 to cover what can be scrolled to.
    num_NowShow_Height = area->y() + h;
    const bool taller = num_NowShow_Height > num_NowMask_Height;
    shown(FunPart(QStringLiteral("mc_Slider")), taller);
    sizeTo(FunPart(QStringLiteral("mc_Show.mc_HandWriting.mc_Back")), Var_Basic::Screen_ShowWidth,
           taller ? num_NowShow_Height : num_NowMask_Height);
    frameOf(FunPart(QStringLiteral("mc_AnswerBtn")), movie_Answer->int_AnswerStep_Num > 1 ? 1 : 2);
}

void Face_A_ExplainExam::FunPanelShown(bool on) { shown(FunPart(QStringLiteral("mc_DrawControl")), on); }

// Derives both pickers from int_NowOpen_Choose, so call it after each change of that value. At 0
// both are closed.
void Face_A_ExplainExam::FunShowDrawBtn()
{
    frameOf(FunPart(QStringLiteral("mc_DrawControl.mc_PanBtn")), int_NowOpen_Choose == 1 ? 2 : 1);
    frameOf(FunPart(QStringLiteral("mc_DrawControl.mc_ColorBtn")), int_NowOpen_Choose == 3 ? 2 : 1);
    for (int i = 0; i < arr_PanSize.size(); ++i)
        shown(FunPart(QStringLiteral("mc_DrawControl.mc_PanChoose") + QString::number(i)), int_NowOpen_Choose == 1);
    for (int i = 0; i < arr_Color.size(); ++i)
        shown(FunPart(QStringLiteral("mc_DrawControl.mc_ColorChoose") + QString::number(i)), int_NowOpen_Choose == 3);
}

// --- buttons

void Face_A_ExplainExam::FunButtonsRecording()
{
    shown(FunPart(QStringLiteral("mc_OverBtn")), true);
    frameOf(FunPart(QStringLiteral("mc_OverBtn")), 1);
    shown(FunPart(QStringLiteral("mc_StartBtn")), false);
    for (const char *name : {"mc_ReplayBtn", "mc_FinishBtn", "mc_GiveUpBtn"})
        frameOf(FunPart(QLatin1String(name)), 2);
    FunPanelShown(true);
}

void Face_A_ExplainExam::FunStartRecording()
{
    // State and start time are set before the voice starts, because FunAssNowTime needs both to
    // give the time since this start.
    int_HasStartVideo = 1;
    date_StartTime = Platform::Clock::nowMs();
    Var_Basic::Screen_DirectionLock = 1;
    FunStartRecordingSound();
    FunButtonsRecording();
}

void Face_A_ExplainExam::StartBtn()
{
    if (int_HasStartVideo == 0)
        FunStartRecording();
}

void Face_A_ExplainExam::OverBtn()
{
    if (int_HasStartVideo != 1)
        return;
    FunStopRecordingSound();
    // Read while the state is still 1. Once it is 2, FunAssNowTime returns num_Video_OverTime
    // itself, which would be the value of an earlier recording.
    num_Video_OverTime = FunAssNowTime();
    int_HasStartVideo = 2;
    frameOf(FunPart(QStringLiteral("mc_OverBtn")), 2);
    for (const char *name : {"mc_ReplayBtn", "mc_FinishBtn", "mc_GiveUpBtn"})
        frameOf(FunPart(QLatin1String(name)), 1);
    FunPanelShown(false);
}

void Face_A_ExplainExam::ReplayBtn()
{
    if (int_HasStartVideo != 2)
        return;
    // Before FunReset, which empties arr_Draw_Movie and with it the record of the strokes on the
    // writing layer.
    FunRemoveStrokes();
    FunReset();
    FunStartRecording();
    // The new script begins with what the pupil sees, so that its replay shows it too.
    if (movie_Answer)
        FunAddStep(QStringLiteral("sanswer"), {QString::number(int_NowShowAnswer_Step)});
}

void Face_A_ExplainExam::FinishBtn()
{
    if (int_HasStartVideo != 2)
        return;
    // A finish the host could not save is pressed again: the end step is written once.
    const QString over = QStringLiteral("over:") + QString::number(num_Video_OverTime);
    // The end step has no closing bar, so a script stopped at 61500 ends in "over:61500" and a
    // second press finds it there.
    if (!str_Video.endsWith(over))
        str_Video += over;
    dispatch(Basic_Events::FunNext);
}

// Works before a start and after a stop, but not during a recording. The reset first empties the
// script and the segments, so the host finds nothing recorded at FunNext.
void Face_A_ExplainExam::GiveUpBtn()
{
    if (int_HasStartVideo == 1)
        return;
    FunReset();
    dispatch(Basic_Events::FunNext);
}

// Reveals one step more on each press and, after the last, hides the answer and starts over. As
// the content opens fully revealed, the first press hides it.
void Face_A_ExplainExam::AnswerBtn()
{
    if (!int_HasShowProblem || !movie_Answer)
        return;
    const double H = Var_Basic::Screen_ShowHeight;
    Clip *content = FunPart(QStringLiteral("mc_Show"));
    Clip *slider = FunPart(QStringLiteral("mc_Slider"));
    // The step is raised before FunShowAnswer, which updates num_NowShow_Height; the scroll below
    // depends on that new height. Content that fits the visible area is not moved.
    if (int_NowShowAnswer_Step < movie_Answer->int_AnswerStep_Num - 1) {
        ++int_NowShowAnswer_Step;
        FunAddStep(QStringLiteral("sanswer"), {QString::number(int_NowShowAnswer_Step)});
        FunShowAnswer(int_NowShowAnswer_Step);
        if (num_NowShow_Height > num_NowMask_Height) {
            // The end of the new step at the bottom edge.
            const double y = H - num_NowShow_Height;
            if (content)
                content->setY(y);
            FunAddStep(QStringLiteral("move"), {Basic_Value::FunText(y)});
            // The lower end of the slider's way, 628 on a height of 768; the upper end is 100.
            if (slider)
                slider->setY(100 + (H - 240));
        }
        return;
    }
    int_NowShowAnswer_Step = 0;
    FunAddStep(QStringLiteral("sanswer"), {QStringLiteral("0")});
    FunShowAnswer(0);
    if (slider)
        slider->setY(100);
    if (content)
        content->setY(kTopBar);
    // The return to the top is written as well, since a script with only the "sanswer" step would
    // leave a replay scrolled down.
    FunAddStep(QStringLiteral("move"), {Basic_Value::FunText(kTopBar)});
}

void Face_A_ExplainExam::FunExit()
{
    FunStopRecordingSound();
    dispatch(Basic_Events::FunExit);
}

void Face_A_ExplainExam::FunRemove()
{
    // A second call returns here, so removing twice does no harm to the shared loading notice or
    // the orientation lock.
    if (FunRemoved())
        return;
    FunMarkRemoved();
    FunStopFollowing();
    // Must run while sprite_ExplainExam is still set, because FunPart finds the slider through it.
    // A drag of some other part is left running.
    if (Platform::Drag::active() && Platform::Drag::part() == FunPart(QStringLiteral("mc_Slider")))
        Platform::Drag::stop();
    for (Clip *c : std::as_const(arr_Hooked))
        c->offAllPointers();
    arr_Hooked.clear();
    slot_Tips.FunClose();
    // Takes the notice down only if this recorder still has a load pending, and clears the flag in
    // the same step.
    if (std::exchange(boo_PictureLoading, false))
        Basic_Loading::FunRemove();
    FunRemoveExamContent();
    FunStopRecordingSound();
    if (sprite_ExplainExam) {
        // It may be going from inside one of its own buttons' handlers.
        sprite_ExplainExam->detach();
        sprite_ExplainExam->deleteLater();
        sprite_ExplainExam = nullptr;
    }
    arr_Draw_Movie.clear();
    sprite_Point = nullptr;
    // The recorders go after FunStopRecordingSound above has run. From here FunSoundBytes returns
    // empty arrays, so a host must take the voice segments before it calls FunRemove.
    arr_Sound.clear();
    arr_AnswerPicture.clear();
    bitmap_Picture = QImage();
    Var_Basic::Screen_DirectionLock = 0;
}
