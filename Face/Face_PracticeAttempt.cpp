// The practice session's attempt in the answer editor and its display beside the reference
// answer, the voice clips of the explanation and the explanation player.
#include "Face/Face_Practice.h"

#include "Ass/Ass_AnswerText.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_VoiceClips.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <algorithm>

// ---------------------------------------------------------------- the attempt

QString Face_Practice::FunAttemptFormula(const Face_A_AddAnswer &editor)
{
    return Ass_AnswerText::FunAssAnswerFormula(editor);
}

QString Face_Practice::FunAttemptDraw(const Face_A_AddAnswer &editor)
{
    return Ass_AnswerText::FunAssAnswerDraw(editor);
}

void Face_Practice::FunShowDoExam()
{
    Clip *holder = FunPart("mc_Practice");
    if (!holder)
        return;
    // The flag is cleared for the new attempt; FunShowUserAnswer sets it again once the finished
    // attempt stands in the display.
    int_HasShow_UserAnswer = 0;
    // Only the problem: the editor starts empty.
    Data_Exam record;
    record.HiddenAnswer = str_Exam_HiddenAnswer;
    record.PictureAddress = str_Exam_PictureAddress;
    record.ProblemText = str_Exam_ProblemText;
    record.Subject = int_Exam_Subject;
    auto *editor = new Face_A_AddAnswer();
    sprite_DoExam = editor;
    holder->addChild(editor);
    editor->FunShow(arr_Practice_ExamType.value(int_NowShow_Exam), 2, record, 0, {});
    editor->listen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    editor->listen(Basic_Events::FunNext, Basic_Guard::FunWhile(this, [this] { FunFinishDoExam(); }));
}

void Face_Practice::FunRemoveDoExam()
{
    if (!sprite_DoExam)
        return;
    // The member is cleared before the editor is taken apart, so code running meanwhile finds no
    // editor, and the listeners go first so that no exit or next event comes back from FunRemove.
    // deleteLater keeps the object alive until the event loop runs again, which allows a call from
    // one of the editor's own handlers.
    Face_A_AddAnswer *editor = sprite_DoExam;
    sprite_DoExam = nullptr;
    editor->unlistenAll();
    editor->FunRemove();
    editor->detach();
    editor->deleteLater();
}

void Face_Practice::FunFinishDoExam()
{
    // int_HasDo_Exam lets the attempt finish once; a second next event returns here. The editor is
    // hidden and not removed, because its fields are read below and FunCloseVideo still lays it
    // out after the explanation.
    if (!sprite_DoExam || int_HasDo_Exam)
        return;
    sprite_DoExam->setVisible(false);
    int_HasDo_Exam = 1;
    boo_FinishShown = true;
    // The attempt as the report sends it; the picture list is the editor's own.
    obj_Answer_Data.answerdraw = FunAttemptDraw(*sprite_DoExam);
    obj_Answer_Data.answerformula = FunAttemptFormula(*sprite_DoExam);
    obj_Answer_Data.answeranalysis.clear();
    obj_Answer_Data.answerpicture = sprite_DoExam->arr_AnswerPicture;
    obj_Answer_Data.answerpicturenum = sprite_DoExam->int_AnswerPicture_Num;
    // Without a display yet (its pictures still loading) the attempt follows it.
    if (!int_HasShow_Exam)
        return;
    FunShowUserAnswer();
    FunShowFinishChoose(0);
}

// Rebuilds the attempt from obj_Answer_Data, whose texts and pictures FunFinishDoExam filled; the
// widths are taken anew at each call. It needs a built display, since the reference answer and its
// heading are moved here too.
void Face_Practice::FunShowUserAnswer()
{
    Clip *show = FunPart("mc_Show");
    if (!show || !movie_Problem || !movie_Answer)
        return;
    // A repeated call, as after the player closes, replaces the earlier attempt instead of
    // stacking a second one over it.
    FunRemoveUserAnswer();
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    obj_Answer_Data.maxwidth = FunAnswerWidth();
    obj_Answer_Data.screenwidth = W;
    movie_UserAnswer = new Face_A_Answer();
    movie_UserAnswer->FunShow(obj_Answer_Data);
    movie_UserAnswer->setTakesPointer(false);
    show->addChild(movie_UserAnswer);
    int_HasShow_UserAnswer = 1;

    const double ph = movie_Problem->num_Problem_Height, pth = movie_Problem->num_ProblemText_Height;
    const double pw = FunPictureWidth();
    Clip *own = show->part(QStringLiteral("mc_UserAnswer"));
    Clip *right = show->part(QStringLiteral("mc_RightAnswer"));
    // Show type 1 puts the attempt under the whole problem at x 20; other types put it right of
    // the picture and under the problem text. With a problem height of 300 in type 1, the attempt
    // starts at y 340 and its heading at 310.
    const double ux = int_Show_Type == 1 ? 20 : pw + 20;
    const double uy = (int_Show_Type == 1 ? ph : pth) + 40;
    movie_UserAnswer->setPos(ux, uy);
    if (own)
        own->setPos(ux, uy - 30);
    const double below = uy + movie_UserAnswer->num_Answer_ShowHeight;
    // By default the reference answer follows the attempt: an attempt 200 high at y 340 ends at
    // 540, so the reference starts at 580. Landscape with show type 1 uses two columns instead,
    // both starting at the same y.
    double rx = ux, ry = below + 40;
    if (Var_Basic::Screen_Direction == 1 && int_Show_Type == 1) {
        rx = W / 2 + 20; // the right half, beside the attempt
        ry = ph + 40;
    }
    movie_Answer->setPos(rx, ry);
    if (right)
        right->setPos(rx, ry - 30);
    for (Clip *c : {static_cast<Clip *>(movie_Answer), own, right})
        if (c)
            c->setVisible(true);
    if (own)
        show->raiseChild(own);
    if (right)
        show->raiseChild(right);
    // In two columns either side may be the longer, so both bottoms count. With the attempt ending
    // at 540 and a reference 150 high at y 340, the height is max(510, 560) = 560; stacked at y
    // 580 it is max(750, 560) = 750.
    num_Show_Height = std::max(ry + movie_Answer->num_Answer_ShowHeight + 20, below + 20);
    if (Clip *back = show->part(QStringLiteral("mc_Back")))
        back->setHeight(std::max(H - 60, num_Show_Height));
    // Scrolling is set up last, when the content height and the positions are final.
    FunShowMove();
}

void Face_Practice::FunRemoveUserAnswer()
{
    if (movie_UserAnswer) {
        movie_UserAnswer->FunRemove();
        if (Clip *show = FunPart("mc_Show"))
            show->deleteChild(movie_UserAnswer);
    }
    movie_UserAnswer = nullptr;
    int_HasShow_UserAnswer = 0;
}

// ---------------------------------------------------------------- voice clips

// The pupil's own problems may hold clips on the device; a plan example's clips all come
// from the voice base of its kind. A problem no longer shown ends its loading.
void Face_Practice::FunLoaderAnswerSound()
{
    const bool own = arr_Practice_ExamType.value(int_NowShow_Exam) == 0;
    // The turn is captured by value and compared with the current one at each check: loading begun
    // in turn 3 gets false as soon as int_Turn is 4.
    Face_VoiceClips::FunLoad(this,
                             {arr_AnswerSound_Address, int_AnswerSound_Num, int_AnswerSound_NowLoader, arr_AnswerSound,
                              arr_AnswerSound_Type},
                             str_Exam_AnswerSound, own, own ? Var_Main::Address_Sound : Var_Main::Address_ExpandSound,
                             [this, turn = int_Turn] { return turn == int_Turn; });
}

// ---------------------------------------------------------------- the explanation

void Face_Practice::VideoBtn()
{
    FunHideFinishChoose();
    // A problem without clips passes at once, because 0 loaded of 0 counts as ready.
    if (FunClipsReady()) {
        FunShowVideo();
        return;
    }
    // A further tap during the wait keeps the running hook and its start time, so it can't push
    // the time limit back.
    if (int_ClipWait_Frame)
        return;
    Basic_Loading::FunShow(QStringLiteral("加载资源中..."));
    num_ClipWait_Start = Platform::Clock::nowMs();
    if (Platform::Stage *stage = Platform::Stage::instance())
        int_ClipWait_Frame = stage->onFrame(Basic_Guard::FunWhile(this, [this] { FunClipWaitFrame(); }));
}

// Once a display frame: the clips are in, or the time limit has passed (the clips still out
// go to the player as none).
void Face_Practice::FunClipWaitFrame()
{
    // With the limit of 30000 ms and a start at 5000, a frame at 34999 still waits and one at
    // 35000 goes on, whatever number of clips is in.
    if (!FunClipsReady() && Platform::Clock::nowMs() - num_ClipWait_Start < int_ClipWait_Limit_Ms)
        return;
    FunStopClipWait();
    FunShowVideo();
}

void Face_Practice::FunStopClipWait()
{
    // The hook number is the sign of a running wait. Without one the function returns before
    // Basic_Loading::FunRemove, so a loading notice put up by someone else stays.
    if (!int_ClipWait_Frame)
        return;
    if (Platform::Stage *stage = Platform::Stage::instance())
        stage->offFrame(int_ClipWait_Frame);
    int_ClipWait_Frame = 0;
    Basic_Loading::FunRemove();
}

void Face_Practice::FunShowVideo()
{
    Clip *holder = FunPart("mc_ShowVideo");
    if (!holder || int_HasShow_Video)
        return;
    // The problem display is taken down while the player is shown; FunCloseVideo builds it again.
    // The int_HasShow_Video check above keeps a second player from opening.
    FunRemoveExam();
    int_HasShow_Exam = 0;
    int_HasShow_Video = 1;
    auto *player = new Face_PlayVideo();
    sprite_Video = player;
    holder->addChild(player);
    // The listeners are in place before FunShow, so an event sent while the player starts is not
    // lost.
    player->listen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] { FunCloseVideo(); }));
    player->listen(Basic_Events::FunFinish, Basic_Guard::FunWhile(this, [this] { FunFinishVideo(); }));
    Face_PlayVideo::Params p;
    p.exampicture = bitmap_Exam_Picture;
    p.sexamhiddenanswer = str_Exam_HiddenAnswer;
    p.examproblemtext = str_Exam_ProblemText;
    p.examanswerdraw = str_Exam_AnswerDraw;
    p.examanswerformula = str_Exam_AnswerFormula;
    p.examansweranalysis = str_Exam_AnswerAnalysis;
    p.examanswerpicturenum = int_AnswerPicture_Num;
    p.examanswerpicture = arr_AnswerPicture;
    p.answervideo = str_Exam_AnswerVideo;
    p.answersoundnum = int_AnswerSound_Num;
    p.answersound = arr_AnswerSound;
    p.answersoundtype = arr_AnswerSound_Type;
    player->FunShow(p);
}

// The player stays in its holder under the replay form of the panel, which is what lets AgainBtn
// replay it without loading the clips again.
void Face_Practice::FunFinishVideo() { FunShowFinishChoose(1); }

void Face_Practice::AgainBtn()
{
    FunHideFinishChoose();
    if (!sprite_Video)
        return;
    sprite_Video->FunReplay();
    if (Clip *screen = sprite_Video->sprite_Video)
        for (const char *name : {"mc_PlayControl", "mc_ShowControlBtn"})
            if (Clip *c = screen->part(QLatin1String(name)))
                c->setVisible(true);
}

void Face_Practice::FunRemoveVideo()
{
    if (sprite_Video) {
        Face_PlayVideo *player = sprite_Video;
        sprite_Video = nullptr;
        player->unlistenAll();
        player->FunRemove();
        player->detach();
        player->deleteLater();
    }
    int_HasShow_Video = 0;
    // The player's back key returns to the session, unless the session itself is being removed: a
    // removed view must not take the key.
    if (!FunRemoved())
        FunTakeBackKey();
}

// The player closes (its exit or the back key): the display, the attempt and the finish
// panel come back, and the back key leaves the session again.
void Face_Practice::FunCloseVideo()
{
    FunHideFinishChoose();
    FunRemoveVideo();
    if (sprite_DoExam)
        sprite_DoExam->FunChangeScreen();
    boo_FinishShown = true;
    // Read before FunShowExam rebuilds the display, so that the rebuild can't change whether the
    // attempt is put back.
    const bool attempt = int_HasShow_UserAnswer != 0;
    FunShowExam();
    if (attempt)
        FunShowUserAnswer();
    FunShowFinishChoose(0);
}
