// The browse view's attempt in the answer editor with the verdict and its report, the delete
// of the shown problem, and the explanation replay.
#include "Face/Face_BrowseExam.h"

#include "Ass/Ass_AnswerText.h"
#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_ExplainScript.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_Answer.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_Files.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_UpExamSituation.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_VoiceClips.h"
#include "Platform/Clip.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
// Used unscaled, unlike kPanelHeight, which is multiplied by num_Face_ZoomRate where it is taken
// off the screen height.
constexpr double kTop = 60;
constexpr double kPanelHeight = 100;
} // namespace

// ---------------------------------------------------------------- the attempt

Data_Answer *Face_BrowseExam::FunAttempt() const { return dynamic_cast<Data_Answer *>(sprite_DoExam.data()); }

// Opens the editor ahead of time and keeps it hidden; ShowDoExamBtn merely makes it visible. A
// creator set in fun_CreateDoExam takes precedence over the built-in Face_A_AddAnswer. Either way
// the editor lives in slot_DoExam, and sprite_DoExam is a second handle to it.
void Face_BrowseExam::FunShowDoExam()
{
    int_HasShow_UserAnswer = 0;
    // Just the problem's own fields are copied. The answer fields keep their defaults, so the
    // editor is not handed the stored solution.
    Data_Exam blank;
    blank.HiddenAnswer = str_Exam_HiddenAnswer;
    blank.PictureAddress = str_Exam_PictureAddress;
    blank.ProblemText = str_Exam_ProblemText;
    blank.Subject = int_Exam_Subject;
    blank.VCode = str_Exam_VCode;
    blank.PictureWidth = num_Exam_PictureWidth;
    Basic_View *editor = nullptr;
    if (fun_CreateDoExam) {
        editor = fun_CreateDoExam(slot_DoExam, blank);
    } else {
        auto *own = slot_DoExam.FunOpen(new Face_A_AddAnswer());
        own->FunShow(0, 1, blank, 0, {});
        editor = own;
    }
    if (!editor)
        return;
    sprite_DoExam = editor;
    editor->setVisible(false);
    // Leaving and finishing both hide the editor without closing it, so the pupil can open it
    // again with the attempt still inside. FunNext additionally reads the attempt out.
    slot_DoExam.FunListen(Basic_Events::FunExit, [this] { FunExitDoExam(); });
    slot_DoExam.FunListen(Basic_Events::FunNext, [this] { FunFinishDoExam(); });
}

// The end of the attempt, as opposed to FunRemoveDoExamFace, which hides the editor and keeps it.
// The handle is cleared along with the slot so that FunAttempt finds nothing afterwards.
void Face_BrowseExam::FunRemoveDoExam()
{
    FunRemoveUserAnswer();
    slot_DoExam.FunClose();
    sprite_DoExam = nullptr;
}

void Face_BrowseExam::ShowDoExamBtn()
{
    if (!sprite_DoExam)
        return;
    sprite_DoExam->setVisible(true);
    FunHidePanel();
    // While the editor is up, the back key closes the editor and not the view; FunBackKeyToView
    // takes the key back. The handler sits in a global that can outlive this view, hence the guard
    // around it.
    Var_Basic::Android_FaceBack = Basic_Guard::FunWhile(this, [this] { FunRemoveDoExamFace(); });
}

void Face_BrowseExam::FunRemoveDoExamFace()
{
    if (sprite_DoExam)
        sprite_DoExam->setVisible(false);
    FunBackKeyToView();
}

void Face_BrowseExam::FunExitDoExam() { FunRemoveDoExamFace(); }

// Gives an empty string when there is no editor, or when the editor made by fun_CreateDoExam is
// not a Data_Answer and the cast in FunAttempt yields null.
QString Face_BrowseExam::FunAssAnswerFormula() const
{
    const Data_Answer *a = FunAttempt();
    return a ? Ass_AnswerText::FunAssAnswerFormula(*a) : QString();
}

QString Face_BrowseExam::FunAssAnswerDraw() const
{
    const Data_Answer *a = FunAttempt();
    return a ? Ass_AnswerText::FunAssAnswerDraw(*a) : QString();
}

// Takes the attempt out of the hidden editor into obj_Answer_Data, lays it out beside the right
// answer, then asks for the verdict. The data must be filled first: the redraw shows it, and
// FunUpExamSituation later sends it.
void Face_BrowseExam::FunFinishDoExam()
{
    if (sprite_DoExam)
        sprite_DoExam->setVisible(false);
    FunBackKeyToView();
    // Makes room for the verdict panel, with an overlap of 20. A screen height of 960 at zoom rate
    // 1 gives 960 - 60 - 100 + 20 = 820.
    num_Mask_Height = Var_Basic::Screen_ShowHeight - kTop - kPanelHeight * num_Face_ZoomRate + 20;
    const Data_Answer *a = FunAttempt();
    obj_Answer_Data.answerdraw = FunAssAnswerDraw();
    obj_Answer_Data.answerformula = FunAssAnswerFormula();
    obj_Answer_Data.answeranalysis.clear();
    obj_Answer_Data.answerpicture = a ? a->arr_AnswerPicture : QList<QImage>();
    obj_Answer_Data.answerpicturenum = a ? a->int_AnswerPicture_Num : 0;
    FunShowUserAnswerAgian();
    FunShowAnswerOver();
}

// Builds the attempt's picture on the sheet and stores its data in obj_Answer_Data. It overwrites
// movie_UserAnswer without removing an earlier one, so a caller must have removed that first, as
// FunShowUserAnswerAgian does. Without the sheet or the problem it returns before changing
// anything.
void Face_BrowseExam::FunShowUserAnswer(const QString &draw, const QString &formula, const QString &analysis,
                                        const QList<QImage> &pictures, int pictureNum)
{
    Clip *show = FunPart(QStringLiteral("mc_Show"));
    if (!show || !movie_Problem)
        return;
    int_HasShow_UserAnswer = 1;
    obj_Answer_Data.maxwidth = FunAnswerLimit();
    obj_Answer_Data.screenwidth = Var_Basic::Screen_ShowWidth;
    obj_Answer_Data.answerdraw = draw;
    obj_Answer_Data.answerformula = formula;
    obj_Answer_Data.answeranalysis = analysis;
    obj_Answer_Data.answerpicture = pictures;
    obj_Answer_Data.answerpicturenum = pictureNum;
    movie_UserAnswer = new Face_A_Answer();
    movie_UserAnswer->FunShow(obj_Answer_Data);
    movie_UserAnswer->setTakesPointer(false);
    show->addChild(movie_UserAnswer);
    Clip *label = FunPart(QStringLiteral("mc_Show.mc_UserAnswer"));
    const double ph = movie_Problem->num_Problem_Height, pth = movie_Problem->num_ProblemText_Height;
    const double pw = movie_Problem->FunPictureWidth();
    const double shift = FunReasonShift();
    // Type 1 puts the attempt under the whole problem, other types to the right of the picture and
    // under the text. The label stands 30 above the answer: with a problem height of 300 and no
    // shift, the label is at 310 and the answer at 340.
    if (int_Show_Type == 1) {
        movie_UserAnswer->setPos(20, ph + 40 + shift);
        if (label)
            label->setPos(20, ph + 10 + shift);
    } else {
        movie_UserAnswer->setPos(pw + 20, pth + 40 + shift);
        if (label)
            label->setPos(pw + 20, pth + 10 + shift);
    }
}

// Besides taking the picture off, this resets the shown flag. obj_Answer_Data keeps the attempt,
// so it can still be reported.
void Face_BrowseExam::FunRemoveUserAnswer()
{
    if (movie_UserAnswer) {
        movie_UserAnswer->FunRemove();
        if (Clip *show = FunPart(QStringLiteral("mc_Show")))
            show->deleteChild(movie_UserAnswer);
    }
    movie_UserAnswer = nullptr;
    int_HasShow_UserAnswer = 0;
}

// Rebuilds the attempt from obj_Answer_Data, then moves the right answer next to it or below it
// and sets the scroll range to fit both.
void Face_BrowseExam::FunShowUserAnswerAgian()
{
    // A copy, because FunShowUserAnswer writes the fields of obj_Answer_Data from the references
    // it is given.
    const Face_A_Answer::Params attempt = obj_Answer_Data;
    if (movie_UserAnswer) {
        movie_UserAnswer->FunRemove();
        if (Clip *show = FunPart(QStringLiteral("mc_Show")))
            show->deleteChild(movie_UserAnswer);
        movie_UserAnswer = nullptr;
    }
    FunShowUserAnswer(attempt.answerdraw, attempt.answerformula, QString(), attempt.answerpicture,
                      attempt.answerpicturenum);
    // FunShowUserAnswer can return without building anything, in which case movie_UserAnswer is
    // still null and there is no height to lay out against.
    if (!movie_UserAnswer || !movie_Answer || !movie_Problem)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    const double ph = movie_Problem->num_Problem_Height;
    Clip *label = FunPart(QStringLiteral("mc_Show.mc_RightAnswer"));
    const double below = movie_UserAnswer->y() + movie_UserAnswer->num_Answer_ShowHeight;
    // In landscape with a type 1 problem the two answers stand side by side, the right one
    // starting in the second half: a width of 1280 puts it at x 660. Otherwise they are stacked:
    // an attempt ending at 700 puts the label at 710 and the right answer at 740.
    if (Var_Basic::Screen_Direction == 1 && int_Show_Type == 1) {
        const double shift = FunReasonShift();
        movie_Answer->setPos(W / 2 + 20, ph + 40 + shift);
        if (label)
            label->setPos(W / 2 + 20, ph + 10 + shift);
    } else {
        const double x = int_Show_Type == 1 ? 20 : movie_Problem->FunPictureWidth() + 20;
        movie_Answer->setPos(x, below + 40);
        if (label)
            label->setPos(x, below + 10);
    }
    movie_Answer->setVisible(true);
    if (label)
        label->setVisible(true);
    if (Clip *own = FunPart(QStringLiteral("mc_Show.mc_UserAnswer")))
        own->setVisible(true);
    // Side by side, either answer may be the longer one, so the content ends at the lower of the
    // two bottoms.
    const double content = std::max(below, movie_Answer->y() + movie_Answer->num_Answer_ShowHeight);
    if (Clip *btn = FunPart(QStringLiteral("mc_ShowAnswerBtn")))
        btn->gotoFrame(1);
    FunSetText(QStringLiteral("mc_ShowAnswerBtn.txt_Name"), QStringLiteral("答案"));
    int_HasShow_Answer = 1;
    // The second height is never less than the space under the top bar. With a screen of 960 and
    // content of 500 it is 900; with content of 1400 it is 1400.
    FunSetScroll(content, std::max(H - kTop, content));
}

void Face_BrowseExam::FunShowAnswerOver()
{
    // Remembered beyond this panel: FunExitVideo and FunVideoFinish read it to bring the verdict
    // buttons back after an explanation.
    int_HasDo_Exam = 1;
    FunRaisePanel({{QStringLiteral("mc_SkipBtn"), -255},
                   {QStringLiteral("mc_UnMasterBtn"), -75},
                   {QStringLiteral("mc_MasterBtn"), 105}});
}

void Face_BrowseExam::MasterBtn() { FunUpExamSituationAndGo(1); }

void Face_BrowseExam::UnMasterBtn() { FunUpExamSituationAndGo(0); }

// Reports the verdict (1 mastered, 0 not) and moves on. With five entries, index 3 is below 4 and
// goes on to 4, while index 4 is the last and leaves the view.
void Face_BrowseExam::FunUpExamSituationAndGo(int pass)
{
    FunHidePanel();
    if (int_NowShow_Exam < int_Exam_Num - 1) {
        // The report is built before FunRemoveNowAllExam and before the index moves, since it
        // reads the shown entry's id, attempt and position. The empty callback lets the next
        // problem appear without waiting for the reply.
        FunUpExamSituation(pass, int_NowShow_Exam, [] {});
        FunRemoveNowAllExam();
        ++int_NowShow_Exam;
        FunShowNowExam();
        return;
    }
    if (int_Enter_Type == 1) {
        // The last entry of a practice: wait for the report, either way, then leave.
        Basic_Loading::FunShow(QStringLiteral("上传数据中"));
        // Guarded because the view may be gone when the reply comes. The loading cover is removed
        // outside the guard, so it goes away even then.
        const auto leave = Basic_Guard::FunWhile(this, [this] { FunExit(); });
        FunUpExamSituation(pass, int_NowShow_Exam, [leave] {
            Basic_Loading::FunRemove();
            leave();
        });
        return;
    }
    FunUpExamSituation(pass, int_NowShow_Exam, [] {});
    FunExit();
}

// Sends one verdict and writes the server's answer into the local records. The callbacks do not
// capture this view, so a reply arriving after it has closed is still recorded. done runs after
// success and after failure alike.
void Face_BrowseExam::FunUpExamSituation(int pass, int position, const std::function<void()> &done)
{
    Net_UpExamSituation::Situation s;
    s.examid = int_Exam_Id;
    s.pass = pass;
    // The attempt itself goes along for entry type 0; other entry types send the verdict without
    // it.
    if (int_Enter_Type == 0) {
        s.answerdraw = obj_Answer_Data.answerdraw;
        s.answerformula = obj_Answer_Data.answerformula;
        s.answerpicturenum = obj_Answer_Data.answerpicturenum;
        s.answerpicture = obj_Answer_Data.answerpicture;
    }
    s.type = arr_ShowExam_Type.value(position, 0);
    s.sys = 0;
    s.vcode = arr_Exam_VCode.value(position); // a problem without server id is matched by it
    const QString code = s.vcode;
    // The callbacks need the request, but FunStart returns it after they are made, so they share
    // this holder. It also keeps the request alive while it runs; each callback empties it, which
    // ends the circle of request, callback and holder.
    auto command = std::make_shared<std::shared_ptr<Net_UpExamSituation>>();
    *command = Net_UpExamSituation::FunStart(
        s,
        [command, code, done] {
            // The verdict lands on the pupil's records whatever is shown meanwhile.
            const std::shared_ptr<Net_UpExamSituation> reply = std::exchange(*command, nullptr);
            // The holder is already empty here, and the local reply keeps the request alive until
            // this callback returns. A missing reply counts as 0.
            const int rst3 = reply ? Basic_Xml::FunInt(reply->xml_Return, QStringLiteral("rst3")) : 0;
            // Bounded by the counter and by the list's real size. The loop does not stop at the
            // first match, so each record with this code gets the result, which is the server's
            // rst3 and not the pass value sent.
            for (int i = 0; i < Var_Main::All_Exam_Num && i < Var_Main::All_Exam_Data.size(); ++i)
                if (Var_Main::All_Exam_Data.at(i).VCode == code)
                    Var_Main::All_Exam_Data[i].DoPass = rst3;
            Local_Files::FunTrySave(Local_AllListData::FunSave);
            if (done)
                done();
        },
        [command, done] {
            *command = nullptr;
            // On failure the local records stay as they were, but done still runs; the last entry
            // of a practice depends on it to lift the loading cover and leave.
            if (done)
                done();
        });
}

// ---------------------------------------------------------------- the delete

void Face_BrowseExam::DeleteBtn() { FunShowDeleteTips(); }

void Face_BrowseExam::FunShowDeleteTips()
{
    slot_DeleteTips.FunOpenTips(QStringLiteral("确定删除本题？"), {QStringLiteral("取 消"), QStringLiteral("确 定")},
                                [this](int chosen) {
                                    // Closed before acting on the choice, since the delete may end
                                    // in FunExit. Button 0 cancels, button 1 confirms.
                                    FunRemoveDeleteTips();
                                    if (chosen == 1)
                                        FunAssDeleteExamData();
                                });
}

void Face_BrowseExam::FunRemoveDeleteTips() { slot_DeleteTips.FunClose(); }

// Deletes on the device first, then repairs the lists and the index, tells the owner, and finally
// asks the server. The code and list type are read at the start, while the entry is still in the
// arrays.
void Face_BrowseExam::FunAssDeleteExamData()
{
    str_DeleteExam_VCode = arr_Exam_VCode.value(int_NowShow_Exam);
    const int listType = FunNowListType();
    FunRemoveNowAllExam();
    const QList<int> ids = Net_DeleteExam::FunDeleteOnDevice(listType == 0, {str_DeleteExam_VCode});
    int_DeleteExam_Id = ids.value(0);
    const int id = int_DeleteExam_Id; // held apart: the owner may remove the view on "FunExit"
    // Both arrays are indexed by int_NowShow_Exam and must lose the same position, or the entries
    // behind it would pair a code with another entry's type.
    arr_Exam_VCode.removeAt(int_NowShow_Exam);
    arr_ShowExam_Type.removeAt(int_NowShow_Exam);
    int_Exam_Num = static_cast<int>(arr_Exam_VCode.size());
    // After the removal the same index points at the following entry. Only deleting the last one
    // needs a step back: of four entries, deleting index 3 leaves three and shows index 2, while
    // deleting index 1 stays at 1.
    if (int_Exam_Num > 0 && int_NowShow_Exam > int_Exam_Num - 1)
        int_NowShow_Exam = int_Exam_Num - 1;
    // A listener may remove this view during dispatch, so members are not touched after it without
    // asking alive first.
    const auto alive = Basic_Guard::FunWatch(this);
    if (int_Exam_Num == 0) {
        dispatch(Basic_Events::FunDeleteExam);
        if (alive())
            FunExit();
    } else {
        FunShowNowExam();
        if (alive())
            dispatch(Basic_Events::FunDeleteExam);
    }
    // An id of 0 means the device delete gave no server id, so there is nothing to request. This
    // part uses the local copy alone and works without the view.
    if (id != 0)
        Net_DeleteExam::FunStart(id);
}

// ---------------------------------------------------------------- the explanation

void Face_BrowseExam::FunLoaderAnswerSound()
{
    // The pupil's own problems: their clips on the device are read, the rest come from the
    // voice base; an entry no longer shown keeps its clip count its own.
    Face_VoiceClips::FunLoad(this,
                             {arr_AnswerSound_Address, int_AnswerSound_Num, int_AnswerSound_NowLoader, arr_AnswerSound,
                              arr_AnswerSound_Type},
                             str_Exam_AnswerSound, true, Var_Main::Address_Sound,
                             [this, generation = int_Generation] { return generation == int_Generation; });
}

// Without a script the owner is asked to handle the explanation. With one, the player opens once
// the clip counter has reached the clip count, which is at once when there are no clips (0 >= 0);
// until then a frame hook waits.
void Face_BrowseExam::ShowExplainBtn()
{
    if (!Ass_ExplainScript::FunHasExplain(str_Exam_AnswerVideo)) {
        dispatch(Basic_Events::FunShowExplain);
        return;
    }
    if (int_AnswerSound_NowLoader >= int_AnswerSound_Num) {
        FunShowVideo();
        return;
    }
    // A hook is already waiting, so a second press must not add another one.
    if (int_ClipWaitHook)
        return;
    FunOverlay(QStringLiteral("加载资源中..."));
    if (Stage *stage = Stage::instance())
        int_ClipWaitHook = stage->onFrame(Basic_Guard::FunWhile(this, [this] { FunJugeShowVideo(); }));
}

void Face_BrowseExam::FunJugeShowVideo()
{
    if (int_AnswerSound_NowLoader < int_AnswerSound_Num)
        return;
    // Unhooked before the player opens, otherwise the next frame would open a second player.
    if (int_ClipWaitHook && Stage::instance())
        Stage::instance()->offFrame(int_ClipWaitHook);
    int_ClipWaitHook = 0;
    FunOverlayDone(int_Generation);
    FunShowVideo();
}

void Face_BrowseExam::FunShowVideo()
{
    Clip *holder = FunPart(QStringLiteral("mc_ShowVideo"));
    if (!holder)
        return;
    // The problem leaves the sheet while the player is up. The exam fields copied below are read
    // after this call, so they must outlast it.
    FunRemoveNowExam();
    int_HasShowVideo = 1;
    Face_PlayVideo::Params p;
    p.exampicture = bitmap_Exam_Picture;
    p.sexamhiddenanswer = str_Exam_HiddenAnswer;
    p.examproblemtext = str_Exam_ProblemText;
    p.examanswerdraw = str_Exam_AnswerDraw;
    p.examanswerformula = str_Exam_AnswerFormula;
    p.examansweranalysis = str_Exam_AnswerAnalysis;
    p.examanswerpicturenum = int_Exam_AnswerPicture_Num;
    p.examanswerpicture = arr_Exam_AnswerPicture;
    p.answervideo = str_Exam_AnswerVideo;
    p.answersoundnum = int_AnswerSound_Num;
    p.answersound = arr_AnswerSound;
    p.answersoundtype = arr_AnswerSound_Type;
    auto *player = new Face_PlayVideo();
    sprite_Video = player;
    holder->addChild(player);
    FunHidePanel();
    // Listeners go on before FunShow, which already starts the playback.
    player->listen(Basic_Events::FunExit, [this] { FunExitVideo(); });
    player->listen(Basic_Events::FunFinish, [this] { FunVideoFinish(); });
    player->FunShow(p);
}

// Brings the view back to the state before the explanation: the problem, the verdict panel if an
// attempt was finished, and the back key, which the player had taken.
void Face_BrowseExam::FunExitVideo()
{
    if (sprite_Video) {
        sprite_Video->unlistenAll();
        // Restores the screen direction and lifts its lock, so it has to come before FunLayout.
        sprite_Video->FunRemove();
        if (Clip *holder = FunPart(QStringLiteral("mc_ShowVideo")))
            holder->deleteChild(sprite_Video);
    }
    sprite_Video = nullptr;
    int_HasShowVideo = 0;
    FunLayout(); // the player turned the screen back
    FunShowExamProblem(int_ProblemShowType);
    if (int_HasDo_Exam == 1)
        FunShowAnswerOver();
    else
        FunHidePanel();
    FunBackKeyToView();
}

void Face_BrowseExam::FunVideoFinish()
{
    // Without an attempt the choice is to replay or go on, with the finish button in place of the
    // next one on the last entry. After an attempt the verdict buttons return beside the replay
    // button.
    if (int_HasDo_Exam == 0) {
        const bool last = int_NowShow_Exam >= int_Exam_Num - 1;
        FunRaisePanel({{QStringLiteral("mc_AgainBtn"), -165},
                       {last ? QStringLiteral("mc_OverBtn") : QStringLiteral("mc_NextBtn"), 15}});
    } else {
        FunRaisePanel({{QStringLiteral("mc_AgainBtn"), -345},
                       {QStringLiteral("mc_SkipBtn"), -165},
                       {QStringLiteral("mc_UnMasterBtn"), 15},
                       {QStringLiteral("mc_MasterBtn"), 195}});
    }
    // Hidden because a tap at the end of the script would replay it through ShowControlBtn and
    // leave this panel standing.
    if (sprite_Video && sprite_Video->sprite_Video)
        for (const char *name : {"mc_PlayBtn", "mc_ShowControlBtn"})
            if (Clip *c = sprite_Video->sprite_Video->part(QLatin1String(name)))
                c->setVisible(false);
}

void Face_BrowseExam::AgainBtn()
{
    FunHidePanel();
    if (!sprite_Video)
        return;
    sprite_Video->FunReplay();
    // The control bar stays where the player lays it out.
    if (sprite_Video->sprite_Video)
        if (Clip *tap = sprite_Video->sprite_Video->part(QStringLiteral("mc_ShowControlBtn")))
            tap->setVisible(true);
}
