/*
 * Shows a visited pupil's problems one at a time, with paging, a reveal of the answer and a player
 * for the explanation. FunShow takes a list of problem codes and builds the view; FunShowNowExam
 * then copies the current record and starts two loads side by side, the pictures and the voice
 * clips. The picture chain ends in FunShowExamProblem, which draws problem, wrong reason and
 * answer in that order, while the clips matter only once the explanation is asked for. Late
 * results are told apart by int_Generation for pictures and int_SoundGeneration for clips. The
 * drawn problem and the player exclude each other: opening the player removes the drawing, and
 * closing it draws again from the pictures still held.
 */
#include "Face/Example/Face_E_SeeExam.h"

#include "Ass/Ass_ExplainScript.h"
#include "Ass/Ass_UnitName.h"
#include "Ass/Ass_Version.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Face/Clip_ClickProblemTips.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_VoiceClips.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

namespace {
constexpr double kTop = 60;          // the top bar; the content starts under it
constexpr double kPanelWide = 840;   // the finish panel and the bottom panel as drawn
constexpr double kPanelHeight = 120; // the finish panel's height as drawn
// FunRemove walks these names to unhook the finish panel's buttons, so a button hooked there needs
// its name in this list.
const char *const kPanelButtons[] = {"mc_NextBtn", "mc_OverBtn",   "mc_AgainBtn",
                                     "mc_SkipBtn", "mc_MasterBtn", "mc_UnMasterBtn"};

// Gives FunWrongReasonText the visited pupil's books. The three lists go by address, so they are
// read in place and must outlive the returned value.
Ass_BookList visitBooks()
{
    return {Var_Example::Book_Num, &Var_Example::Book_Subject, &Var_Example::Book_Version, &Var_Example::Book_UnitData};
}

// Detaches a clip and clears the caller's pointer through the reference. A member of a derived
// clip type cannot bind to Clip *&, so such callers pass a local copy and clear the member
// themselves.
void takeAway(Clip *&child)
{
    if (!child)
        return;
    if (Clip *parent = child->parentClip())
        parent->removeChild(child);
    // Deletion is deferred because the clip may be the one whose handler is running, as when
    // ProblemBtn replaces the problem that was tapped.
    child->deleteLater();
    child = nullptr;
}
} // namespace

Face_E_SeeExam::Face_E_SeeExam()
{
    // No second tap came in time, so the next tap counts as a first one again.
    timer_ClickWaiting.fun_Done = [this] { int_ProblemClick_Num = 0; };
    timer_ClipWait.fun_Done = [this] {
        // Time is up: the player opens with the clips that are in, the rest as none.
        ++int_SoundGeneration;
        // Setting the loaded count to the total is what lets FunJugeShowVideo pass its test. The
        // generation is raised before it so that a clip arriving later cannot change the set the
        // player was given.
        int_AnswerSound_NowLoader = int_AnswerSound_Num;
        FunJugeShowVideo();
    };
}

Face_E_SeeExam::~Face_E_SeeExam() = default;

// Looks a clip up by its dotted path. It gives null before FunShow and after FunRemove, so callers
// test the result instead of the view's state.
Clip *Face_E_SeeExam::FunPart(const QString &path) const
{
    return sprite_SeeExam ? sprite_SeeExam->part(path) : nullptr;
}

// Turns a stored reason such as "12-7" into text: 12 picks the group name and 7 adds "-" and the
// sub-reason's name. With "12-7,9" the part after the dash is not plain digits, so the group name
// stands alone. No matching book, unit or group gives an empty string, which later hides the whole
// row.
QString Face_E_SeeExam::FunWrongReasonText(const Data_Exam &exam, const Ass_BookList &books)
{
    if (exam.WrongReason.isEmpty())
        return QString();
    const int dash = exam.WrongReason.indexOf(QLatin1Char('-'));
    // Without a dash indexOf gives -1 and the whole string is read as the group id.
    const int group = Basic_Value::FunInt(dash < 0 ? exam.WrongReason : exam.WrongReason.left(dash));
    const QString reasonPart = dash < 0 ? QString() : exam.WrongReason.mid(dash + 1);
    // A reason is named only when exactly one reason id is stored ("12-7", not "12-7,9").
    const bool oneReason = Basic_Value::FunIsDigits(reasonPart);
    const int reason = Basic_Value::FunInt(reasonPart);
    QString text;
    // The search does not stop at the first hit. Subject, edition and unit must all match before a
    // book's reasons are looked at.
    for (int b = 0; b < books.FunCount(); ++b) {
        if (Basic_Value::FunInt(books.arr_Subject->at(b)) != exam.Subject ||
            Ass_Version::FunChoiceEdition(books.arr_Version->at(b)) != exam.Version)
            continue;
        const Data_Unit &u = books.arr_UnitData->at(b);
        // The stored count and the list's real length may differ; taking the smaller keeps at(i)
        // inside the list.
        for (int i = 0; i < std::min(u.Unit_Num, static_cast<int>(u.Unit_Id.size())); ++i) {
            if (Basic_Value::FunInt(u.Unit_Id.at(i)) != exam.UnitId)
                continue;
            // value(i) gives an empty list when the index is out of range, so a unit without
            // reason data makes the loop below run zero times.
            const QList<QString> ids = u.Unit_WrongReason_Id.value(i), names = u.Unit_WrongReason_Name.value(i);
            for (int g = 0; g < std::min({u.Unit_WrongReason_Num.value(i), static_cast<int>(ids.size()),
                                          static_cast<int>(names.size())});
                 ++g) {
                if (Basic_Value::FunInt(ids.at(g)) != group)
                    continue;
                text = names.at(g); // a later matching group replaces the text
                if (!oneReason)
                    continue;
                // Both levels use value() for the same reason: a group without sub-reasons leaves
                // the group name as it is.
                const QList<QString> subIds = u.Unit_WrongReason_SubId.value(i).value(g);
                const QList<QString> subNames = u.Unit_WrongReason_SubName.value(i).value(g);
                for (int r = 0; r < std::min(static_cast<int>(subIds.size()), static_cast<int>(subNames.size())); ++r)
                    if (Basic_Value::FunInt(subIds.at(r)) == reason)
                        text += QLatin1Char('-') + subNames.at(r);
            }
        }
    }
    return text;
}

// --- opening and layout ---------------------------------------------------------------------

void Face_E_SeeExam::FunShow(int kind, int start, const QStringList &codes)
{
    // The clip has to exist before the calls below, since the layout and drawing methods use
    // sprite_SeeExam without a null test.
    sprite_SeeExam = ClipLibrary::create(QStringLiteral("example_SeeExam"));
    addChild(sprite_SeeExam);
    // The tap hint plays as it is made; a portrait layout stops and hides it at once.
    auto *hint = new Clip_ClickProblemTips();
    hint->setName(QStringLiteral("mc_ClickProblemTips"));
    sprite_SeeExam->addChild(hint);
    // The player and the panels over it lie above the hint, which only the problem has under it.
    for (const char *name : {"mc_ShowVideo", "mc_ExplainTips", "mc_FinishChoose"})
        if (Clip *over = FunPart(QString::fromLatin1(name)))
            sprite_SeeExam->raiseChild(over);
    int_HasShowVideo = 0;
    num_Face_ZoomRate = 1;
    int_HasShowProblem = 0;
    int_HasShow_Answer = 0;
    int_ProblemClick_Num = 0;
    int_FaceShow_Type = kind;
    arr_Exam_VCode = codes;
    int_Exam_Num = static_cast<int>(codes.size());
    // Keeps the start index inside the list: start 7 with 5 codes becomes 4. With no codes the
    // upper bound would be -1, so max() makes it 0 and the index stays 0.
    int_Exam_Now = std::clamp(start, 0, std::max(0, int_Exam_Num - 1));
    FunTakeBackKey();
    // The layout comes before the first problem because drawing reads num_ScreenWidth and
    // num_Mask_Height, which FunChangeScreen sets. int_HasShowProblem is still 0 here, so that
    // call draws no problem.
    FunShowFaceLayout();
    FunShowNowExam();

    Basic_Button::FunHook(FunPart(QStringLiteral("btn_Exit")), Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_UpExamBtn")),
                          Basic_Guard::FunWhile(this, [this] { UpExamBtn(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_NextExamBtn")),
                          Basic_Guard::FunWhile(this, [this] { NextExamBtn(); }));
    // The two top buttons share one wiring loop through member function pointers. The init capture
    // "tap = tap" is needed because a structured binding cannot portably be captured by its name
    // alone.
    for (const auto &[name, tap] : {std::pair{"mc_ShowAnswerBtn", &Face_E_SeeExam::ShowAnswerBtn},
                                    std::pair{"mc_ShowExplainBtn", &Face_E_SeeExam::ShowExplainBtn}})
        if (Clip *btn = FunPart(QString::fromLatin1(name))) {
            btn->setChildrenTakePointer(false);
            btn->onClick(Basic_Guard::FunWhile(this, [this, tap = tap] { (this->*tap)(); }));
        }
    // "下一题" and "结 束" share one handler; FunFinishNext decides from the index whether to page on
    // or leave.
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_NextBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunFinishNext(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_OverBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunFinishNext(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_AgainBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunFinishAgain(); }));
    if (Clip *tips = FunPart(QStringLiteral("mc_ClickProblemTips")))
        tips->listen(Basic_Events::FunPlayOver, Basic_Guard::FunWhile(this, [tips] {
                         // Once played, the hint is hidden and put back on its first frame.
                         tips->setVisible(false);
                         tips->gotoFrame(1);
                     }));
}

// Sets the starting state of the panels and the fixed captions. Both panels are hidden before
// FunChangeScreen runs, because it places them and sizes the scroll window by whether they are
// visible.
void Face_E_SeeExam::FunShowFaceLayout()
{
    FunHideFinish();
    if (Clip *bottom = FunPart(QStringLiteral("mc_ExplainTips")))
        bottom->setVisible(false);
    sprite_SeeExam->setPartVisible(QStringLiteral("mc_Show.txt_WrongReason"), false);
    FunChangeScreen();
    const std::pair<const char *, const char *> labels[] = {{"mc_ShowAnswerBtn.txt_Name", "答案"},
                                                            {"mc_ShowExplainBtn.txt_Name", "讲解"},
                                                            {"mc_Show.mc_RightAnswer.txt_Name", "参考答案"},
                                                            {"mc_Show.mc_WrongReason.txt_Name", "错误原因"},
                                                            {"mc_FinishChoose.mc_NextBtn.txt_Name", "下一题"},
                                                            {"mc_FinishChoose.mc_OverBtn.txt_Name", "结 束"},
                                                            {"mc_FinishChoose.mc_AgainBtn.txt_Name", "重 听"}};
    for (const auto &[field, text] : labels)
        Basic_Text::FunShow(sprite_SeeExam->field(QString::fromLatin1(field)), QString::fromUtf8(text));
}

// Fits the view to the current screen size and redraws what is open. It also runs once from
// FunShowFaceLayout, so it has to work before a problem is drawn.
void Face_E_SeeExam::FunChangeScreen()
{
    if (!sprite_SeeExam)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    Clip *finish = FunPart(QStringLiteral("mc_FinishChoose"));
    Clip *bottom = FunPart(QStringLiteral("mc_ExplainTips"));
    Clip *tips = FunPart(QStringLiteral("mc_ClickProblemTips"));
    for (Clip *panel : {finish, bottom})
        if (panel)
            panel->setScaleXY(1, 1);
    const double wide = Var_Basic::Screen_Direction == 0 ? kPanelWide : W;
    // In direction 0 the panels keep their drawn width of 840 and are scaled by 640 / 840, about
    // 0.76, which makes them 640 wide. Otherwise the back is stretched to the screen width at
    // scale 1.
    num_Face_ZoomRate = Var_Basic::Screen_Direction == 0 ? 640 / kPanelWide : 1;
    for (Clip *panel : {finish, bottom}) {
        if (!panel)
            continue;
        if (Clip *back = panel->part(QStringLiteral("mc_Back"))) {
            back->setWidth(wide);
            back->setX(-wide / 2); // the panel's x is its centre
        }
        panel->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
        panel->setX(W / 2);
    }
    // Direction 0 does without the hint: it is stopped as well as hidden, so it does not play on
    // unseen.
    if (Var_Basic::Screen_Direction == 0 && tips) {
        tips->setVisible(false);
        if (auto *hint = qobject_cast<Clip_ClickProblemTips *>(tips))
            hint->FunStop();
    }
    const double panelH = kPanelHeight * num_Face_ZoomRate;
    const bool finishShown = finish && finish->isVisible();
    // Height of the window the problem scrolls in. With H = 960 it is 960 - 60 + 20 = 920; with
    // the finish panel up at scale 0.76, about 91 high, it is roughly 829.
    num_Mask_Height = finishShown ? H - kTop - panelH + 20 : H - kTop + 20;
    // A hidden panel is parked at H, just below the screen, which is where FunVideoFinish starts
    // its slide.
    if (finish)
        finish->setY(finishShown ? H - panelH : H);
    if (bottom)
        bottom->setY(bottom->isVisible() ? H - kPanelHeight * num_Face_ZoomRate : H);
    if (Clip *c = FunPart(QStringLiteral("mc_ShowAnswerBtn")))
        c->setPos(W - 100, 0);
    if (Clip *c = FunPart(QStringLiteral("mc_ShowExplainBtn")))
        c->setPos(W - 200, 0);
    if (Clip *c = FunPart(QStringLiteral("mc_NextExamBtn")))
        c->setPos(W - 60, H - 60);
    if (Clip *c = FunPart(QStringLiteral("mc_UpExamBtn")))
        c->setPos(0, H - 60);
    if (tips)
        tips->setPos(W / 2, H / 2);
    Basic_Layout::FunCoverScreen(FunPart(QStringLiteral("mc_Back")));
    // The scale W / 100 makes a bar 100 wide reach across the screen.
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setScaleXY(W / 100, 1);
    // Centres the counter between x = 75 and the explain button at W - 200. For W = 640 and a
    // field 100 wide that is 75 + (365 - 100) / 2 = 207.5.
    if (TextField *counter = sprite_SeeExam->field(QStringLiteral("txt_NowNum")))
        counter->setX(75 + (W - 275 - counter->fieldWidth()) / 2);
    // A drawn problem is rebuilt because its parts are laid out from the width. The layout mode is
    // passed on and int_HasShow_Answer is left alone, so an answer already revealed stays
    // revealed. While pictures are still loading this is skipped, and the later draw picks up the
    // new size.
    if (int_HasShowProblem) {
        FunRemoveNowExam();
        FunShowExamProblem(int_ProblemShowType);
    }
    // With the player open no problem is drawn, since FunShowVideo removed it, so the new size
    // goes to the player instead.
    if (int_HasShowVideo && sprite_Video)
        sprite_Video->FunChangeScreen();
}

// --- which problem, its pictures and its drawing ------------------------------------------------

void Face_E_SeeExam::FunAssNowExamData()
{
    // Kind 1 reads the list of unanalysed problems; any other kind reads the full list.
    const bool unanalysed = int_FaceShow_Type == 1;
    const QList<Data_Exam> &list = unanalysed ? Var_Example::AnalysisList_Exam_Data : Var_Example::All_Exam_Data;
    const int count = std::min(unanalysed ? Var_Example::AnalysisList_Exam_Num : Var_Example::All_Exam_Num,
                               static_cast<int>(list.size()));
    const QString code = arr_Exam_VCode.value(int_Exam_Now);
    obj_Exam = Data_Exam(); // a code that names no record gives an empty copy
    for (int i = 0; i < count; ++i)
        if (list.at(i).VCode == code) {
            // The first record with the code wins. It is copied, so drawing and loading do not
            // depend on the shared list staying unchanged.
            obj_Exam = list.at(i);
            break;
        }
    str_Exam_WrongReasonText = FunWrongReasonText(obj_Exam, visitBooks());
}

// Switches the view to the problem at int_Exam_Now. The callers have already taken down the
// earlier drawing or player; this resets the data, updates the controls and starts the loads.
void Face_E_SeeExam::FunShowNowExam()
{
    // Picture callbacks compare this number with the one they captured, so a picture of the
    // problem just left is dropped. It must rise before the loads below, which capture the new
    // value.
    ++int_Generation;
    FunAssNowExamData();
    // Nothing of the previous problem stays to act on until this one is drawn.
    bitmap_Exam_Picture = QImage();
    arr_Exam_AnswerPicture.clear();
    arr_Exam_AnswerPicture_Address.clear();
    int_Exam_AnswerPicture_Num = 0;
    sprite_SeeExam->setPartVisible(QStringLiteral("mc_Show.mc_WrongReason"), false);
    sprite_SeeExam->setPartVisible(QStringLiteral("mc_Show.txt_WrongReason"), false);
    // With no problem drawn yet this turns both top buttons inactive; FunShowExamAnswer calls it
    // again once there is something to act on.
    FunShowButtons();
    // Index 0 hides the back arrow and the last index hides the forward one, so a single problem
    // shows neither.
    if (Clip *up = FunPart(QStringLiteral("mc_UpExamBtn")))
        up->setVisible(int_Exam_Now > 0);
    if (Clip *next = FunPart(QStringLiteral("mc_NextExamBtn")))
        next->setVisible(int_Exam_Now < int_Exam_Num - 1);
    sprite_SeeExam->setPartVisible(QStringLiteral("mc_Show.mc_UserAnswer"), false);
    sprite_SeeExam->setPartVisible(QStringLiteral("mc_Show.mc_RightAnswer"), false);
    FunTakeBackKey();
    Basic_Text::FunShow(sprite_SeeExam->field(QStringLiteral("txt_NowNum")),
                        QString::number(int_Exam_Now + 1) + QLatin1Char('/') + QString::number(int_Exam_Num));
    FunLoaderPicture();
    // Drawing does not wait for the clips; ShowExplainBtn does the waiting if they are not in by
    // then.
    FunLoaderAnswerSound();
}

void Face_E_SeeExam::FunShowLoading(const QString &text)
{
    // Remembers that this view put the notice up, so that FunRemoveLoading leaves alone a notice
    // it did not raise.
    boo_Loading = true;
    Basic_Loading::FunShow(text);
}

void Face_E_SeeExam::FunRemoveLoading()
{
    if (!boo_Loading)
        return;
    boo_Loading = false;
    Basic_Loading::FunRemove();
}

// First step of the picture chain: the problem's own picture, then the answer pictures, then the
// drawing. If this picture fails the chain ends here, int_HasShowProblem stays 0 and the answer
// and explanation buttons stay inactive.
void Face_E_SeeExam::FunLoaderPicture()
{
    const int generation = int_Generation;
    // A problem without a picture address is not a failure: it goes on with an empty image and its
    // text.
    if (obj_Exam.PictureAddress.isEmpty()) {
        FunLoaderAnswerPicture(0, generation);
        return;
    }
    FunShowLoading(QStringLiteral("加载图片..."));
    Basic_Loader::FunLoaderPicture(Var_Example::Address_Picture, obj_Exam.PictureAddress,
                                   Basic_Guard::FunWhile(this,
                                                         [this, generation](const QImage &picture) {
                                                             if (int_Generation != generation)
                                                                 return;
                                                             FunRemoveLoading();
                                                             bitmap_Exam_Picture = picture;
                                                             FunLoaderAnswerPicture(0, generation);
                                                         }),
                                   Basic_Guard::FunWhile(this,
                                                         [this, generation] {
                                                             // The problem is not drawn: the pupil can page on or
                                                             // leave.
                                                             if (int_Generation == generation)
                                                                 FunRemoveLoading();
                                                         }),
                                   // Shown no wider than the screen: read at its size, not whole.
                                   Basic_Loader::Cache::Keyed, Basic_Loader::FunScreenBound());
}

// Loads the answer pictures one after another, each callback calling this again with the next
// index. Entry 0 is the first call and sets up the lists; running past the last entry draws the
// problem.
void Face_E_SeeExam::FunLoaderAnswerPicture(int entry, int generation)
{
    if (entry == 0) {
        arr_Exam_AnswerPicture_Address =
            obj_Exam.AnswerPicture.isEmpty() ? QStringList() : obj_Exam.AnswerPicture.split(QLatin1Char(','));
        int_Exam_AnswerPicture_Num = static_cast<int>(arr_Exam_AnswerPicture_Address.size());
        arr_Exam_AnswerPicture = QList<QImage>(int_Exam_AnswerPicture_Num);
        if (int_Exam_AnswerPicture_Num > 0)
            FunShowLoading(QStringLiteral("加载答案图片..."));
    }
    // Skipped entries keep their slot: "a,,b" gives three slots, loads 0 and 2 and leaves slot 1
    // an empty image, so pictures stay matched to their positions.
    while (entry < int_Exam_AnswerPicture_Num && arr_Exam_AnswerPicture_Address.at(entry).isEmpty())
        ++entry; // an empty entry has no picture
    if (entry >= int_Exam_AnswerPicture_Num) {
        FunRemoveLoading();
        // A newly loaded problem starts in layout mode 0, whatever mode the one before it had.
        FunShowExamProblem(0);
        return;
    }
    const auto next = Basic_Guard::FunWhile(this, [this, generation, entry](const QImage &picture) {
        // This test has to precede the write below: paging clears the list, and the index of an
        // old load might no longer exist in it.
        if (int_Generation != generation)
            return;
        arr_Exam_AnswerPicture[entry] = picture; // a failed load stays none
        FunLoaderAnswerPicture(entry + 1, generation);
    });
    // The failure handler calls the same function with an empty image, so a missing answer picture
    // does not hold up the problem.
    Basic_Loader::FunLoaderPicture(
        Var_Example::Address_Picture, arr_Exam_AnswerPicture_Address.at(entry), next, [next] { next(QImage()); },
        Basic_Loader::Cache::Keyed, Basic_Loader::FunScreenBound());
}

// Draws the problem from the data already held and makes it scrollable. It creates new clips
// without freeing old ones, so FunRemoveNowExam must have run if something was drawn. The mode is
// kept for redraws after a screen change or the player.
void Face_E_SeeExam::FunShowExamProblem(int mode)
{
    Clip *content = FunPart(QStringLiteral("mc_Show"));
    if (!content)
        return;
    int_ProblemShowType = mode;
    const double W = num_ScreenWidth;
    // The full-width layout draws a turned screen's problem as in portrait.
    const int direction = mode == 1 && Var_Basic::Screen_Direction == 1 ? 0 : -1;
    movie_Problem = new Basic_ProblemFace();
    movie_Problem->setName(QStringLiteral("movie_Problem"));
    movie_Problem->FunShow(bitmap_Exam_Picture, obj_Exam.HiddenAnswer, obj_Exam.ProblemText, W, direction);
    content->addChild(movie_Problem);
    // The children let the pointer through, so a tap anywhere on the problem reaches the one
    // handler set below.
    movie_Problem->setChildrenTakePointer(false);
    movie_Problem->onClick(Basic_Guard::FunWhile(this, [this] { ProblemBtn(); }));
    // Set before FunShowExamAnswer, whose call of FunShowButtons needs it to make the buttons
    // active.
    int_HasShowProblem = 1;
    num_Show_Height = movie_Problem->num_Problem_Height;
    int_Show_Type = movie_Problem->int_Show_Type;
    // The order matters from here: the answer is placed below the reason's text field, and the
    // scroller set up last needs the final num_Show_Height.
    FunShowWrongReason();
    if (Clip *back = content->part(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(num_ScreenHeight - kTop);
    }
    FunShowExamAnswer();
    FunShowExamMove();
}

// Places the label and text of the wrong reason under the problem, or hides both when there is no
// text.
void Face_E_SeeExam::FunShowWrongReason()
{
    Clip *label = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
    TextField *text = sprite_SeeExam->field(QStringLiteral("mc_Show.txt_WrongReason"));
    const bool shown = !str_Exam_WrongReasonText.isEmpty();
    if (label)
        label->setVisible(shown);
    if (text)
        text->setVisible(shown);
    if (!shown || !label || !text)
        return;
    const double W = num_ScreenWidth;
    const double pictureW = movie_Problem->FunPictureWidth();
    // Show type 2 has the picture on the left and text on the right, so the row starts beside the
    // picture and below the problem text instead of below the whole problem.
    const bool side = int_Show_Type == 2;
    const double x = side ? pictureW + 20 : 20;
    const double y = side ? movie_Problem->num_ProblemText_Height : movie_Problem->num_Problem_Height;
    label->setPos(x, y + 10);
    // Leaves 20 before the label, 120 for it and 20 at the right edge. Beside a picture 400 wide
    // on a screen of 960, the text starts at 540, is 400 wide and ends at 940.
    const double width = side ? W - pictureW - 160 : W - 160;
    Basic_Text::FunShow(text, str_Exam_WrongReasonText);
    text->setPos(x + 120, y + 20);
    text->setFieldSize(width, Basic_Text::FunAssTextHeight(str_Exam_WrongReasonText, 16, width, 2) + 3);
    // The larger value is kept because a tall picture may reach further down than the reason
    // beside it.
    num_Show_Height = std::max(num_Show_Height, text->y() + text->fieldHeight());
}

// Builds the answer under the problem even while it is still hidden, because its step count
// decides whether the answer button is active.
void Face_E_SeeExam::FunShowExamAnswer()
{
    Clip *content = FunPart(QStringLiteral("mc_Show"));
    if (!content || !movie_Problem)
        return;
    const double W = num_ScreenWidth;
    const bool side = int_Show_Type == 2;
    const double pictureW = movie_Problem->FunPictureWidth();
    Face_A_Answer::Params p;
    // Space for the answer: on a screen 640 wide in direction 0 it is 600. On one 960 wide it is
    // 520 beside a picture of 400, otherwise half the screen less 40, which is 440.
    p.maxwidth = Var_Basic::Screen_Direction == 0 ? W - 40 : side ? W - pictureW - 40 : W / 2 - 40;
    p.screenwidth = W;
    p.answerdraw = obj_Exam.AnswerDraw;
    p.answerformula = obj_Exam.AnswerFormula;
    p.answeranalysis = obj_Exam.AnswerAnalysis;
    p.answerpicture = arr_Exam_AnswerPicture;
    p.answerpicturenum = int_Exam_AnswerPicture_Num;
    movie_Answer = new Face_A_Answer();
    movie_Answer->setName(QStringLiteral("movie_Answer"));
    movie_Answer->FunShow(p);
    content->addChild(movie_Answer);
    movie_Answer->setTakesPointer(false);
    movie_Answer->setVisible(int_HasShow_Answer == 1);
    double x = side ? pictureW + 20 : 20;
    double y = side ? movie_Problem->num_ProblemText_Height : movie_Problem->num_Problem_Height;
    // Moves the answer below the reason. With a problem 300 high and a reason field 25 high, y
    // becomes 360, so the label stands at 370 and the answer at 400.
    if (!str_Exam_WrongReasonText.isEmpty())
        if (TextField *reason = sprite_SeeExam->field(QStringLiteral("mc_Show.txt_WrongReason")))
            y += reason->fieldHeight() + 35;
    movie_Answer->setPos(x, y + 40);
    Clip *label = FunPart(QStringLiteral("mc_Show.mc_RightAnswer"));
    if (label) {
        label->setPos(x, y + 10);
        label->setVisible(int_HasShow_Answer == 1);
    }
    // A hidden answer adds nothing to the scroll height. Once revealed, the content runs to the
    // answer's lower edge and the back grows with it, but not below the visible area.
    if (int_HasShow_Answer == 1) {
        num_Show_Height = movie_Answer->y() + movie_Answer->num_Answer_ShowHeight;
        if (Clip *back = content->part(QStringLiteral("mc_Back")))
            back->setHeight(std::max(num_ScreenHeight - kTop, num_Show_Height));
    }
    FunShowButtons();
}

void Face_E_SeeExam::FunShowButtons()
{
    // Inactive (frame 2) until the shown problem is drawn with something to reveal or replay.
    const bool answer =
        movie_Answer && int_HasShowProblem && int_HasShow_Answer == 0 && movie_Answer->int_AnswerStep_Num > 1;
    const bool explain = int_HasShowProblem && Ass_ExplainScript::FunHasExplain(obj_Exam.AnswerVideo);
    if (Clip *a = FunPart(QStringLiteral("mc_ShowAnswerBtn")))
        a->gotoFrame(answer ? 1 : 2);
    if (Clip *e = FunPart(QStringLiteral("mc_ShowExplainBtn")))
        e->gotoFrame(explain ? 1 : 2);
    Basic_Text::FunShow(sprite_SeeExam->field(QStringLiteral("mc_ShowAnswerBtn.txt_Name")), QStringLiteral("答案"));
    Basic_Text::FunShow(sprite_SeeExam->field(QStringLiteral("mc_ShowExplainBtn.txt_Name")), QStringLiteral("讲解"));
}

// Replaces the scroller, since its window and content heights are handed over when it is set up.
// It must be called again after either height changes.
void Face_E_SeeExam::FunShowExamMove()
{
    FunRemoveExamMove();
    move_Exam.FunShowList(FunPart(QStringLiteral("mc_Show")), sprite_SeeExam, QPointF(0, kTop), num_Mask_Height,
                          num_Show_Height);
}

void Face_E_SeeExam::FunRemoveExamMove() { move_Exam.FunRemove(); }

// --- paging and the double tap ---------------------------------------------------------------

void Face_E_SeeExam::UpExamBtn()
{
    if (int_Exam_Now <= 0)
        return;
    // The old problem or player goes before the index moves, and FunShowNowExam follows to load
    // the new one.
    FunRemoveNowAllExam();
    --int_Exam_Now;
    FunShowNowExam();
}

// Also reached from the finish panel while the player is open, which is why the removal below has
// to handle both states.
void Face_E_SeeExam::NextExamBtn()
{
    if (int_Exam_Now >= int_Exam_Num - 1)
        return;
    FunRemoveNowAllExam();
    ++int_Exam_Now;
    FunShowNowExam();
}

void Face_E_SeeExam::FunRemoveNowAllExam()
{
    // With the player open the drawn problem is already gone. The back key must be taken again
    // because the player took it over.
    if (int_HasShowVideo) {
        FunCloseVideo();
        FunTakeBackKey();
    } else {
        FunRemoveNowExam();
    }
}

// Takes down the problem, the answer and the scroller. Null tests make it harmless when nothing is
// drawn, and the loaded pictures stay so that the problem can be drawn again without loading.
void Face_E_SeeExam::FunRemoveNowExam()
{
    int_HasShowProblem = 0;
    if (movie_Problem) {
        movie_Problem->offAllPointers();
        movie_Problem->FunRemove();
        // takeAway clears this local, not the member, so the member is set to null separately.
        Clip *problem = movie_Problem;
        takeAway(problem);
        movie_Problem = nullptr;
    }
    if (movie_Answer) {
        movie_Answer->FunRemove();
        Clip *answer = movie_Answer;
        takeAway(answer);
        movie_Answer = nullptr;
    }
    FunRemoveExamMove();
}

// Recognises a double tap: the first tap starts the timer and a second one before it runs out
// switches between layout modes 0 and 1.
void Face_E_SeeExam::ProblemBtn()
{
    if (int_ProblemClick_Num == 0) {
        int_ProblemClick_Num = 1;
        timer_ClickWaiting.start(100);
        return;
    }
    timer_ClickWaiting.stop();
    // This removes the very clip whose tap is being handled, which works because takeAway defers
    // the deletion.
    FunRemoveNowExam();
    FunShowExamProblem(int_ProblemShowType == 0 ? 1 : 0);
    int_ProblemClick_Num = 0;
}

// --- the answer ------------------------------------------------------------------------------

void Face_E_SeeExam::ShowAnswerBtn()
{
    // An inactive button still has its click handler, so the conditions of FunShowButtons are
    // checked again here. A second press after the reveal does nothing.
    if (!movie_Answer || !int_HasShowProblem || int_HasShow_Answer == 1 || movie_Answer->int_AnswerStep_Num <= 1)
        return;
    FunRemoveExamMove();
    // The flag outlives the drawing, so redraws after a layout switch or the player show the
    // answer at once.
    int_HasShow_Answer = 1;
    movie_Answer->setVisible(true);
    if (Clip *label = FunPart(QStringLiteral("mc_Show.mc_RightAnswer")))
        label->setVisible(true);
    num_Show_Height = movie_Answer->y() + movie_Answer->num_Answer_ShowHeight;
    if (Clip *back = FunPart(QStringLiteral("mc_Show.mc_Back")))
        back->setHeight(std::max(num_ScreenHeight, num_Show_Height));
    FunShowButtons();
    // The scroller removed above is set up again here with the height that includes the answer.
    FunShowExamMove();
}

// --- voice clips and the explanation ------------------------------------------------------------

void Face_E_SeeExam::FunLoaderAnswerSound()
{
    // Another pupil's clips always come from the visit's sound base, never from the device;
    // a clip of a problem left since, or given up by the clip wait, counts for nothing.
    ++int_SoundGeneration;
    // The last lambda holds the generation by value, so after paging or a timeout it compares
    // unequal and the old load is disowned.
    Face_VoiceClips::FunLoad(this,
                             {arr_AnswerSound_Address, int_AnswerSound_Num, int_AnswerSound_NowLoader, arr_AnswerSound,
                              arr_AnswerSound_Type},
                             obj_Exam.AnswerSound, false, Var_Example::Address_Sound,
                             [this, generation = int_SoundGeneration] { return generation == int_SoundGeneration; });
}

// Opens the player at once if the clips are in, otherwise waits for them under a loading notice. A
// press during a wait or with the player open is ignored, so there is one wait and one player at a
// time.
void Face_E_SeeExam::ShowExplainBtn()
{
    if (!int_HasShowProblem || int_HasShowVideo || FunClipWaiting() ||
        !Ass_ExplainScript::FunHasExplain(obj_Exam.AnswerVideo))
        return;
    // A problem with no clips passes too, as 0 >= 0.
    if (int_AnswerSound_NowLoader >= int_AnswerSound_Num) {
        FunShowVideo();
        return;
    }
    FunShowLoading(QStringLiteral("加载资源中..."));
    // The loaded count is polled on each frame. The hook's id doubles as the mark that a wait is
    // running, and the timer below puts an upper limit on it.
    int_ClipWait_Hook = Stage::instance()->onFrame(Basic_Guard::FunWhile(this, [this] { FunJugeShowVideo(); }));
    timer_ClipWait.start(int_ClipWait_Ms);
}

// With 3 clips and 2 in, each frame returns here until the third arrives or the timeout sets the
// count to 3.
void Face_E_SeeExam::FunJugeShowVideo()
{
    if (!FunClipWaiting() || int_AnswerSound_NowLoader < int_AnswerSound_Num)
        return;
    // The wait ends first, so the frame hook cannot open a second player and the notice is gone
    // before this one shows.
    FunEndClipWait();
    FunShowVideo();
}

void Face_E_SeeExam::FunEndClipWait()
{
    // An id of 0 means no wait, so FunRemove can call this in any state.
    if (!int_ClipWait_Hook)
        return;
    if (Stage *s = Stage::instance())
        s->offFrame(int_ClipWait_Hook);
    int_ClipWait_Hook = 0;
    timer_ClipWait.stop();
    FunRemoveLoading();
}

// Replaces the drawn problem with the player and hands it the pictures, texts and clips already
// loaded.
void Face_E_SeeExam::FunShowVideo()
{
    FunRemoveNowExam();
    int_HasShowVideo = 1;
    Clip *holder = FunPart(QStringLiteral("mc_ShowVideo"));
    auto *player = new Face_PlayVideo();
    // Flag and pointer are set before the player's FunShow turns the screen, so a FunChangeScreen
    // call arriving then finds the player.
    sprite_Video = player;
    if (holder)
        holder->addChild(player);
    FunHideFinish();
    // The listeners are in place before the player starts, so an early exit or finish is not
    // missed.
    player->listen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] { FunExitVideo(); }));
    player->listen(Basic_Events::FunFinish, Basic_Guard::FunWhile(this, [this] { FunVideoFinish(); }));
    Face_PlayVideo::Params p;
    p.exampicture = bitmap_Exam_Picture;
    p.sexamhiddenanswer = obj_Exam.HiddenAnswer;
    p.examproblemtext = obj_Exam.ProblemText;
    p.examanswerdraw = obj_Exam.AnswerDraw;
    p.examanswerformula = obj_Exam.AnswerFormula;
    p.examansweranalysis = obj_Exam.AnswerAnalysis;
    p.examanswerpicturenum = int_Exam_AnswerPicture_Num;
    p.examanswerpicture = arr_Exam_AnswerPicture;
    p.answervideo = obj_Exam.AnswerVideo;
    p.answersoundnum = int_AnswerSound_Num;
    p.answersound = arr_AnswerSound;
    p.answersoundtype = arr_AnswerSound_Type;
    player->FunShow(p); // turns the screen to the recording, locks it, takes the back key
}

// Closes the player and its finish panel. It neither redraws the problem nor takes the back key;
// callers do what they need of that.
void Face_E_SeeExam::FunCloseVideo()
{
    int_HasShowVideo = 0;
    if (Face_PlayVideo *player = sprite_Video) {
        // Listeners go first, so an event raised while the player shuts down cannot lead back into
        // FunExitVideo.
        player->unlistenAll();
        player->FunRemove();
        Clip *c = player;
        takeAway(c);
    }
    sprite_Video = nullptr;
    FunHideFinish();
}

// Leaving the player returns to the same problem in the layout mode it had, drawn from the
// pictures still held.
void Face_E_SeeExam::FunExitVideo()
{
    FunCloseVideo();
    FunShowExamProblem(int_ProblemShowType);
    FunTakeBackKey();
}

// Slides up the finish panel at the end of the explanation. "重 听" is on the left; at x = 15 stands
// "结 束" for the last problem and "下一题" otherwise.
void Face_E_SeeExam::FunVideoFinish()
{
    Clip *finish = FunPart(QStringLiteral("mc_FinishChoose"));
    if (!finish || !sprite_Video)
        return;
    finish->setVisible(true);
    const bool last = int_Exam_Now == int_Exam_Num - 1;
    if (Clip *over = finish->part(QStringLiteral("mc_OverBtn"))) {
        over->setVisible(last);
        over->setX(15);
    }
    if (Clip *next = finish->part(QStringLiteral("mc_NextBtn"))) {
        next->setVisible(!last);
        next->setX(15);
    }
    if (Clip *again = finish->part(QStringLiteral("mc_AgainBtn"))) {
        again->setVisible(true);
        again->setX(-165);
    }
    for (const char *name : {"mc_SkipBtn", "mc_MasterBtn", "mc_UnMasterBtn"})
        finish->setPartVisible(QString::fromLatin1(name), false);
    // The player's own controls are hidden while the panel is up; FunFinishAgain shows the control
    // button again for a replay.
    for (const char *name : {"mc_PlayBtn", "mc_ShowControlBtn"})
        if (Clip *c =
                sprite_Video->sprite_Video ? sprite_Video->sprite_Video->part(QString::fromLatin1(name)) : nullptr)
            c->setVisible(false);
    // Moves from the parked position to one panel height above the lower edge: with H = 640 and
    // zoom 1, from 640 to 520.
    Platform::Tween::move(finish, finish->x(), num_ScreenHeight - kPanelHeight * num_Face_ZoomRate, 0.25);
}

void Face_E_SeeExam::FunHideFinish()
{
    Clip *finish = FunPart(QStringLiteral("mc_FinishChoose"));
    if (!finish)
        return;
    // A slide still running would go on changing y after the panel is parked below, so it is
    // stopped first.
    Platform::Tween::stop(finish);
    finish->setVisible(false);
    finish->setY(num_ScreenHeight);
}

void Face_E_SeeExam::FunFinishNext()
{
    FunHideFinish();
    // With 5 problems, index 3 still pages on, while index 4 leaves the view.
    if (int_Exam_Now < int_Exam_Num - 1) {
        NextExamBtn(); // closes the player, the back key back to the view
        return;
    }
    FunExit();
}

// Replays in the same player, so nothing is loaded or drawn anew.
void Face_E_SeeExam::FunFinishAgain()
{
    FunHideFinish();
    Face_PlayVideo *player = sprite_Video;
    if (!player || !player->sprite_Video)
        return;
    player->FunReplay();
    if (Clip *tap = player->sprite_Video->part(QStringLiteral("mc_ShowControlBtn")))
        tap->setVisible(true);
    if (Clip *bar = player->sprite_Video->part(QStringLiteral("mc_PlayControl")))
        bar->setY(num_ScreenHeight - 10);
}

// --- leaving ---------------------------------------------------------------------------------

void Face_E_SeeExam::FunRemove()
{
    if (FunRemoved())
        return;
    FunMarkRemoved();
    // Raising both numbers makes pictures and clips still under way count as outdated when they
    // arrive.
    ++int_Generation;
    ++int_SoundGeneration;
    timer_ClickWaiting.stop();
    FunEndClipWait();
    FunRemoveLoading(); // a picture still loading for this view puts up nothing more
    // If FunShow was not called there is no clip to take apart.
    if (!sprite_SeeExam)
        return;
    for (const char *name : {"btn_Exit", "mc_UpExamBtn", "mc_NextExamBtn", "mc_ShowAnswerBtn", "mc_ShowExplainBtn"})
        Basic_Button::FunUnhook(FunPart(QString::fromLatin1(name)));
    for (const char *name : kPanelButtons)
        Basic_Button::FunUnhook(FunPart(QStringLiteral("mc_FinishChoose.") + QLatin1String(name)));
    if (Clip *tips = FunPart(QStringLiteral("mc_ClickProblemTips")))
        tips->unlistenAll();
    // The player sits inside the main clip, so it is shut down properly before that clip is
    // deleted.
    if (int_HasShowVideo)
        FunCloseVideo();
    FunRemoveNowExam();
    Platform::Tween::stop(FunPart(QStringLiteral("mc_FinishChoose")));
    removeChild(sprite_SeeExam);
    sprite_SeeExam->deleteLater();
    // From here FunPart gives null and FunChangeScreen returns at once, though the clip itself is
    // deleted later.
    sprite_SeeExam = nullptr;
    bitmap_Exam_Picture = QImage();
    arr_Exam_AnswerPicture.clear();
    arr_AnswerSound.clear();
}
