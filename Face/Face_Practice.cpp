// The practice session's view: opening, the problem and its pictures, the problem display
// with its drag, the layout after turns, the two panels, moving on and the reports.
#include "Face/Face_Practice.h"

#include "Ass/Ass_ExplainScript.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Xml.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Face_PlayVideo.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_Files.h"
#include "Net/Net_UpExamSituation.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
// Height of the bar across the top: mc_TopBack is drawn this high, mc_Show starts just under it,
// and the drag is given the same offset.
constexpr double kTop = 60;
constexpr double kFinishHeight = 100; // the panels' drawn heights
constexpr double kStartHeight = 110;
// About 0.762. A panel back drawn 840 wide comes out 640 wide after scaling, and the finish
// panel's 100 units come out about 76 high.
constexpr double kPortraitScale = 640.0 / 840.0;
constexpr double kSlideSeconds = 0.25;

// Every button that FunPanelButtons can name. FunShowFinishChoose hides them all before showing
// its choice, so a button missing here would stay visible from an earlier form.
const char *const kPanelButtons[] = {"btn_Video",    "btn_Again", "btn_Next",    "btn_Master",
                                     "btn_UnMaster", "btn_Over",  "btn_NextExam"};

// Type 1 searches the expand list, any other type the main list; the first record with the code
// wins. The pointer leads into the global list, so it holds only until that list changes;
// FunAssExamData copies out what it needs at once.
const Data_Exam *FunFindRecord(int type, const QString &code)
{
    const QList<Data_Exam> &list = type == 1 ? Var_Main::Expand_Exam_Data : Var_Main::All_Exam_Data;
    // The stored count and the real list size are kept apart, so the smaller one bounds the loop.
    const int count = std::min<int>(type == 1 ? Var_Main::Expand_Exam_Num : Var_Main::All_Exam_Num, list.size());
    for (int i = 0; i < count; ++i)
        if (list.at(i).VCode == code)
            return &list.at(i);
    return nullptr;
}
} // namespace

Face_Practice::Face_Practice() = default;
Face_Practice::~Face_Practice() = default;

// Gives null before FunShow and after FunRemove as well as for a part that does not exist, so
// callers test the result.
Clip *Face_Practice::FunPart(const char *path) const
{
    return sprite_Practice ? sprite_Practice->part(QLatin1String(path)) : nullptr;
}

// ---------------------------------------------------------------- opening and leaving

void Face_Practice::FunShow(int entryType, int count, const QStringList &codes, const QList<int> &types)
{
    sprite_Practice = Platform::ClipLibrary::create(QStringLiteral("face_Practice"));
    addChild(sprite_Practice);
    int_NowShow_Exam = 0;
    num_Face_ZoomRate = 1;
    int_Enter_Type = entryType;
    // The shortest of the three bounds wins, and a negative count becomes 0: count 5 with 4 codes
    // and 3 types gives 3 problems. With 0, FunShowNowExam goes straight to FunExit.
    int_Exam_Num = std::max(0, std::min<int>(count, std::min(codes.size(), types.size())));
    arr_Practice_ExamVCode = codes.mid(0, int_Exam_Num);
    arr_Practice_ExamType = types.mid(0, int_Exam_Num);
    FunTakeBackKey();
    // Hidden before FunChangeScreen, because FunPanelLayout reads visibility to place a panel: a
    // hidden one is parked at the bottom edge, ready to slide up.
    for (const char *panel : {"mc_StartChoose", "mc_FinishChoose"})
        if (Clip *c = FunPart(panel))
            c->setVisible(false);
    FunChangeScreen();
    FunHookButtons();
    FunShowNowExam();
}

// Each hooked clip is remembered in arr_Buttons so that FunRemove can unhook it. btn_Next,
// btn_Over and btn_NextExam share one handler, since FunNextExam itself decides between the next
// problem and leaving.
void Face_Practice::FunHookButtons()
{
    const auto hook = [this](const char *path, void (Face_Practice::*fn)()) {
        if (Clip *c = FunPart(path)) {
            Basic_Button::FunHook(c, Basic_Guard::FunWhile(this, [this, fn] { (this->*fn)(); }));
            arr_Buttons.append(c);
        }
    };
    hook("btn_Exit", &Face_Practice::FunExit);
    hook("mc_FinishChoose.btn_Video", &Face_Practice::VideoBtn);
    hook("mc_FinishChoose.btn_Again", &Face_Practice::AgainBtn);
    hook("mc_FinishChoose.btn_Next", &Face_Practice::NextBtn);
    hook("mc_FinishChoose.btn_Over", &Face_Practice::NextBtn);
    hook("mc_FinishChoose.btn_NextExam", &Face_Practice::NextBtn);
    hook("mc_FinishChoose.btn_Master", &Face_Practice::MasterBtn);
    hook("mc_FinishChoose.btn_UnMaster", &Face_Practice::UnMasterBtn);
}

// Runs once; later calls return at the first test. Hooks, the stage tap and the tweens are
// released while their clips still exist, and only then is sprite_Practice deleted. After that
// FunPart gives null, so a late call that looks for a part finds none.
void Face_Practice::FunRemove()
{
    if (FunRemoved())
        return;
    FunMarkRemoved();
    boo_Left = true;
    for (const QPointer<Clip> &c : std::as_const(arr_Buttons))
        if (c)
            Basic_Button::FunUnhook(c);
    arr_Buttons.clear();
    FunStopClipWait();
    if (int_StartTap_Hook && Platform::Stage::instance())
        Platform::Stage::instance()->offPointer(int_StartTap_Hook);
    int_StartTap_Hook = 0;
    FunClearNowExam();
    for (const char *panel : {"mc_StartChoose", "mc_FinishChoose"})
        if (Clip *c = FunPart(panel))
            Platform::Tween::stop(c);
    if (sprite_Practice)
        deleteChild(sprite_Practice);
    sprite_Practice = nullptr;
    arr_AnswerSound.clear();
    arr_AnswerPicture.clear();
    bitmap_Exam_Picture = QImage();
    obj_Answer_Data = {};
}

// ---------------------------------------------------------------- one problem

void Face_Practice::FunShowNowExam()
{
    // A code without a record is passed over; nothing left to show leaves the session.
    while (int_NowShow_Exam < int_Exam_Num && !FunAssExamData())
        ++int_NowShow_Exam;
    // Reached with an empty session or when none of the remaining codes has a record.
    if (int_NowShow_Exam >= int_Exam_Num) {
        FunExit();
        return;
    }
    // Loads capture this number and compare it when they answer. If the user moves on while a
    // picture is loading, the number has changed and the late picture is ignored.
    ++int_Turn;
    // Must be reset before the loading starts: with no pictures to fetch, FunLoaderPicture runs
    // through to FunShowExam inside this call, and that reads the flag to decide whether to show
    // an attempt.
    int_HasDo_Exam = 0;
    FunLoaderPicture();
    FunLoaderAnswerSound();
    FunShowDoExam();
    if (int_Enter_Type == 2)
        FunShowStartChoose();
    if (Clip *n = FunPart("txt_NowNum"))
        n->setVisible(false);
}

// Copies the current problem's record into the str_Exam_ and int_Exam_ fields that the display and
// the report use. Without a record it returns false and leaves them as they were. The index must
// be below int_Exam_Num, which the loop in FunShowNowExam tests first.
bool Face_Practice::FunAssExamData()
{
    const Data_Exam *e =
        FunFindRecord(arr_Practice_ExamType.at(int_NowShow_Exam), arr_Practice_ExamVCode.at(int_NowShow_Exam));
    if (!e)
        return false;
    int_Exam_Id = e->Id;
    str_Exam_VCode = e->VCode;
    str_Exam_HiddenAnswer = e->HiddenAnswer;
    str_Exam_PictureAddress = e->PictureAddress;
    str_Exam_ProblemText = e->ProblemText;
    int_Exam_Subject = e->Subject;
    str_Exam_AnswerDraw = e->AnswerDraw;
    str_Exam_AnswerSound = e->AnswerSound;
    str_Exam_AnswerPicture = e->AnswerPicture;
    str_Exam_AnswerVideo = e->AnswerVideo;
    str_Exam_AnswerFormula = e->AnswerFormula;
    str_Exam_AnswerAnalysis = e->AnswerAnalysis;
    // The previous problem's pictures go here, so they cannot appear with the new text if a load
    // fails or the address is empty.
    bitmap_Exam_Picture = QImage();
    arr_AnswerPicture.clear();
    int_AnswerPicture_Num = 0;
    return true;
}

QString Face_Practice::FunPictureBase() const
{
    return arr_Practice_ExamType.value(int_NowShow_Exam) == 1 ? Var_Main::Address_ExpandPicture
                                                              : Var_Main::Address_Picture;
}

// First link of a chain: the problem picture, then the answer pictures one after another, then
// FunShowExam. Each step starts the next from its callback, and a failure continues with a null
// image, so the display is reached even when pictures are lost.
void Face_Practice::FunLoaderPicture()
{
    if (str_Exam_PictureAddress.isEmpty()) {
        FunLoaderAnswerPicture(0);
        return;
    }
    const int turn = int_Turn;
    const auto cache =
        arr_Practice_ExamType.value(int_NowShow_Exam) == 1 ? Basic_Loader::Cache::Keyed : Basic_Loader::Cache::Plain;
    // A picture that fails leaves the display without it: text only, layout type 1.
    const auto next = Basic_Guard::FunWhile(this, [this, turn](const QImage &picture) {
        if (turn != int_Turn)
            return;
        bitmap_Exam_Picture = picture;
        FunLoaderAnswerPicture(0);
    });
    // Shown no wider than the screen: read at its size, not whole.
    Basic_Loader::FunLoaderPicture(
        FunPictureBase(), str_Exam_PictureAddress, next, [next] { next(QImage()); }, cache,
        Basic_Loader::FunScreenBound());
}

// Loads one entry of the comma-separated list and calls itself with the next index; past the last
// entry it builds the display.
void Face_Practice::FunLoaderAnswerPicture(int index)
{
    // Splitting an empty string would give one empty entry, so that case is handled apart and
    // counts as no pictures.
    const QStringList entries =
        str_Exam_AnswerPicture.isEmpty() ? QStringList() : str_Exam_AnswerPicture.split(QLatin1Char(','));
    if (index == 0) {
        int_AnswerPicture_Num = static_cast<int>(entries.size());
        // Sized in advance so that each picture lands at its own index. A failed or empty entry
        // keeps its place as a null image: "a,,b" gives three places with the middle one null.
        arr_AnswerPicture = QList<QImage>(int_AnswerPicture_Num);
    }
    if (index >= entries.size()) {
        FunShowExam();
        return;
    }
    const int turn = int_Turn;
    const auto next = Basic_Guard::FunWhile(this, [this, turn, index](const QImage &picture) {
        if (turn != int_Turn)
            return;
        arr_AnswerPicture[index] = picture;
        FunLoaderAnswerPicture(index + 1);
    });
    // An empty entry needs no request; the same callback stores a null image and goes on.
    if (entries.at(index).isEmpty()) {
        next(QImage());
        return;
    }
    const auto cache =
        arr_Practice_ExamType.value(int_NowShow_Exam) == 1 ? Basic_Loader::Cache::Keyed : Basic_Loader::Cache::Plain;
    Basic_Loader::FunLoaderPicture(
        FunPictureBase(), entries.at(index), next, [next] { next(QImage()); }, cache, Basic_Loader::FunScreenBound());
}

// ---------------------------------------------------------------- the problem display

double Face_Practice::FunPictureWidth() const
{
    return movie_Problem && movie_Problem->movie_Picture ? movie_Problem->FunPictureWidth() : 0;
}

// The width left for the answer, with 20 free on both sides. It reads int_Show_Type and the
// problem's picture width, so movie_Problem must be shown first. In landscape with W 960, type 1
// gives 440; another type with a picture 300 wide gives 620.
double Face_Practice::FunAnswerWidth() const
{
    const double W = Var_Basic::Screen_ShowWidth;
    if (Var_Basic::Screen_Direction == 0)
        return W - 40;
    return int_Show_Type == 1 ? W / 2 - 40 : W - FunPictureWidth() - 40;
}

// Builds the problem and the reference answer from the loaded fields. It runs at the end of
// loading and again after a turn, when the widths have changed, so it first removes what an
// earlier run left.
void Face_Practice::FunShowExam()
{
    Clip *show = FunPart("mc_Show");
    if (!show)
        return;
    FunRemoveExam();
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    movie_Problem = new Basic_ProblemFace();
    movie_Problem->FunShow(bitmap_Exam_Picture, str_Exam_HiddenAnswer, str_Exam_ProblemText, W);
    movie_Problem->setTakesPointer(false);
    show->addChild(movie_Problem);
    show->setPos(0, kTop);
    int_HasShow_Exam = 1;
    num_Show_Height = movie_Problem->num_Problem_Height;
    // Stored before FunAnswerWidth and FunPlaceAnswers are called below, since both choose their
    // layout by it.
    int_Show_Type = movie_Problem->int_Show_Type;
    if (Clip *back = show->part(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H - kTop);
    }
    Face_A_Answer::Params p;
    p.maxwidth = FunAnswerWidth();
    p.screenwidth = W;
    p.answerdraw = str_Exam_AnswerDraw;
    p.answerformula = str_Exam_AnswerFormula;
    p.answeranalysis = str_Exam_AnswerAnalysis;
    p.answerpicture = arr_AnswerPicture;
    p.answerpicturenum = int_AnswerPicture_Num;
    movie_Answer = new Face_A_Answer();
    movie_Answer->FunShow(p);
    movie_Answer->setTakesPointer(false);
    show->addChild(movie_Answer);
    FunPlaceAnswers();
    // The answer view has just been added to the same parent, so the two labels are raised again
    // to stay above it.
    for (const char *label : {"mc_UserAnswer", "mc_RightAnswer"})
        if (Clip *c = show->part(QLatin1String(label)))
            show->raiseChild(c);
    FunShowMove();
    // "完成" came while the pictures were still loading: the attempt follows the display.
    if (int_HasDo_Exam && !int_HasShow_UserAnswer && !int_HasShow_Video) {
        FunShowUserAnswer();
        FunShowFinishChoose(0);
    }
}

// Where the reference answer and its label stand while no attempt is shown; hidden until
// the attempt is finished (the editor covers the display until then).
void Face_Practice::FunPlaceAnswers()
{
    Clip *label = FunPart("mc_Show.mc_RightAnswer");
    if (!movie_Problem || !movie_Answer)
        return;
    const double ph = movie_Problem->num_Problem_Height, pth = movie_Problem->num_ProblemText_Height;
    // Type 1 puts the answer under the whole problem; other types put it right of the picture,
    // under the text. With a problem 500 high, type 1 has its label at y 510 and the answer at
    // 540. With a picture 300 wide and text 200 high, the others have x 320, label 210 and answer
    // 240.
    const double x = int_Show_Type == 1 ? 20 : FunPictureWidth() + 20;
    const double y = int_Show_Type == 1 ? ph : pth;
    movie_Answer->setPos(x, y + 40);
    if (label)
        label->setPos(x, y + 10);
    movie_Answer->setVisible(int_HasShow_UserAnswer != 0);
    if (label)
        label->setVisible(int_HasShow_UserAnswer != 0);
}

void Face_Practice::FunRemoveExam()
{
    // The drag works on mc_Show, so it is ended before the contents go. Clearing both pointers at
    // the end makes a second call harmless. int_HasShow_Exam is left alone here; FunClearNowExam
    // resets it.
    FunRemoveMove();
    Clip *show = FunPart("mc_Show");
    if (movie_Problem) {
        movie_Problem->FunRemove();
        if (show)
            show->deleteChild(movie_Problem);
    }
    if (movie_Answer) {
        movie_Answer->FunRemove();
        if (show)
            show->deleteChild(movie_Answer);
    }
    movie_Problem = nullptr;
    movie_Answer = nullptr;
}

// Starts the drag anew from the top, using the present num_Show_Height, so it has to be called
// again whenever the content height or the finish panel changes.
void Face_Practice::FunShowMove()
{
    FunRemoveMove();
    Clip *show = FunPart("mc_Show");
    if (!show)
        return;
    const double H = Var_Basic::Screen_ShowHeight;
    // While the finish panel is up the window is shorter by the panel's scaled height: 100 in
    // landscape, about 76 in portrait.
    num_Mask_Height = H - 40 - (boo_FinishShown ? kFinishHeight * num_Face_ZoomRate : 0);
    show->setPos(0, kTop);
    move_Show.FunShowList(show, sprite_Practice, QPointF(0, kTop), num_Mask_Height, num_Show_Height);
}

void Face_Practice::FunRemoveMove() { move_Show.FunRemove(); }

// ---------------------------------------------------------------- turns

void Face_Practice::FunChangeScreen()
{
    if (!sprite_Practice)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    // Set before the panel layouts, which scale and place by it.
    num_Face_ZoomRate = Var_Basic::Screen_Direction == 0 ? kPortraitScale : 1;
    FunPanelLayout(FunPart("mc_FinishChoose"), kFinishHeight);
    FunPanelLayout(FunPart("mc_StartChoose"), kStartHeight);
    if (Clip *back = FunPart("mc_Back")) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *top = FunPart("mc_TopBack")) {
        top->setWidth(W);
        top->setHeight(kTop);
    }
    // While the explanation is shown, only the player is laid out anew; the problem display is not
    // touched.
    if (int_HasShow_Video) {
        if (sprite_Video)
            sprite_Video->FunChangeScreen();
        return;
    }
    if (int_HasShow_Exam) {
        // The problem and answer are rebuilt for the new width, which discards the old views, so a
        // shown attempt has to be put back afterwards.
        FunShowExam();
        if (int_HasShow_UserAnswer)
            FunShowUserAnswer();
    }
    if (sprite_DoExam)
        sprite_DoExam->FunChangeScreen();
    // FunShowExam has already started a drag, but showing the attempt comes after it; starting
    // again takes the height as it stands now.
    if (int_HasShow_Exam)
        FunShowMove();
}

// The panel's scale set anew (the back drawn 840 wide in portrait and then scaled to 640, as
// wide as the screen in landscape), centred, resting on the bottom edge when shown.
void Face_Practice::FunPanelLayout(Clip *panel, double backHeight)
{
    if (!panel)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    // A slide still running aims at the position for the old screen and would pull the panel away
    // from the one set below.
    Platform::Tween::stop(panel);
    // The back is sized in the panel's own units at scale 1, and the zoom is applied to the whole
    // panel afterwards.
    panel->setScaleXY(1, 1);
    const double backWidth = Var_Basic::Screen_Direction == 0 ? 840 : W;
    if (Clip *back = panel->part(QStringLiteral("mc_Back"))) {
        // The panel's origin is its middle: in portrait the back runs from -420 to 420, which
        // scales to 320 on each side of the screen's centre.
        back->setPos(-backWidth / 2, 0);
        back->setWidth(backWidth);
        back->setHeight(backHeight);
    }
    panel->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
    const bool shown = panel->isVisible();
    // With H 960 in portrait, a shown finish panel stands at about 884; a hidden one waits at 960,
    // just below the screen.
    panel->setPos(W / 2, shown ? H - backHeight * num_Face_ZoomRate : H);
}

// ---------------------------------------------------------------- panels

void Face_Practice::FunShowStartChoose()
{
    Clip *panel = FunPart("mc_StartChoose");
    if (!panel)
        return;
    boo_StartShown = true;
    // A hook left from an earlier call is dropped first, or its id would be overwritten and it
    // could no longer be taken off.
    if (int_StartTap_Hook && Platform::Stage::instance())
        Platform::Stage::instance()->offPointer(int_StartTap_Hook);
    int_StartTap_Hook = 0;
    panel->setVisible(true);
    const double H = Var_Basic::Screen_ShowHeight;
    // The tap is hooked only when the slide has ended, so a tap during the slide does not close
    // the panel.
    Platform::Tween::move(
        panel, panel->x(), H - kStartHeight * num_Face_ZoomRate, kSlideSeconds, Basic_Guard::FunWhile(this, [this] {
            // The next tap anywhere (which acts on what lies under it too).
            if (Platform::Stage *stage = Platform::Stage::instance())
                int_StartTap_Hook =
                    stage->onPointerDown(Basic_Guard::FunWhile(this, [this](QPointF) { FunStartTap(); }));
        }));
}

// Works once for each showing: the hook is taken off first, so further taps while the panel slides
// out do not start this again. boo_StartShown stays true until the slide is over.
void Face_Practice::FunStartTap()
{
    if (int_StartTap_Hook && Platform::Stage::instance())
        Platform::Stage::instance()->offPointer(int_StartTap_Hook);
    int_StartTap_Hook = 0;
    Clip *panel = FunPart("mc_StartChoose");
    if (!panel)
        return;
    Platform::Tween::move(panel, panel->x(), Var_Basic::Screen_ShowHeight, kSlideSeconds,
                          Basic_Guard::FunWhile(this, [this] {
                              boo_StartShown = false;
                              if (Clip *p = FunPart("mc_StartChoose"))
                                  p->setVisible(false);
                          }));
}

// Picks the finish panel's buttons and their x, measured from the panel's middle. Form 0 is used
// once the attempt is shown; form 1 offers btn_Again in place of btn_Video. Entry type 2 has no
// master buttons and ends with btn_Over on the last problem, btn_NextExam before it.
QList<Face_Practice::PanelButton> Face_Practice::FunPanelButtons(int form, int entryType, bool explanation, bool last,
                                                                 double screenWidth, double nextExamWidth)
{
    const QString end = last ? QStringLiteral("btn_Over") : QStringLiteral("btn_NextExam");
    if (entryType == 2) {
        // The end button stands 30 from the right edge: with a panel 840 wide and a button 150
        // wide, x is 420 - 30 - 150 = 240, and its right side is at 390 of 420.
        if (form == 1)
            return {{QStringLiteral("btn_Again"), -75}, {end, screenWidth / 2 - 30 - nextExamWidth}};
        // The same 30 from the left edge: -390 on a panel 840 wide.
        QList<PanelButton> out{{end, 30 - screenWidth / 2}};
        if (explanation)
            out.append({QStringLiteral("btn_Video"), 15});
        return out;
    }
    // Steps of 180, centred for buttons 150 wide: the row runs from -345 to 195 + 150 = 345. The
    // row of three further down runs from -255 to 255 in the same way.
    if (form == 1)
        return {{QStringLiteral("btn_Again"), -345},
                {QStringLiteral("btn_Next"), -165},
                {QStringLiteral("btn_UnMaster"), 15},
                {QStringLiteral("btn_Master"), 195}};
    if (explanation)
        return {{QStringLiteral("btn_Video"), -345},
                {QStringLiteral("btn_Next"), -165},
                {QStringLiteral("btn_UnMaster"), 15},
                {QStringLiteral("btn_Master"), 195}};
    return {
        {QStringLiteral("btn_Next"), -255}, {QStringLiteral("btn_UnMaster"), -75}, {QStringLiteral("btn_Master"), 105}};
}

void Face_Practice::FunShowFinishChoose(int form)
{
    Clip *panel = FunPart("mc_FinishChoose");
    if (!panel)
        return;
    boo_FinishShown = true;
    const bool explanation = Ass_ExplainScript::FunHasExplain(str_Exam_AnswerVideo);
    // With 3 problems, index 2 is the last.
    const bool last = int_NowShow_Exam >= int_Exam_Num - 1;
    Clip *nextExam = panel->part(QStringLiteral("btn_NextExam"));
    // The panel's units: in portrait the screen is 840 of them wide.
    const double panelWidth = Var_Basic::Screen_ShowWidth / num_Face_ZoomRate;
    const QList<PanelButton> shown =
        FunPanelButtons(form, int_Enter_Type, explanation, last, panelWidth, nextExam ? nextExam->width() : 150);
    // Everything is hidden first, so buttons from the form shown before do not remain beside the
    // new ones.
    for (const char *name : kPanelButtons)
        if (Clip *b = panel->part(QLatin1String(name)))
            b->setVisible(false);
    if (Clip *tips = panel->part(QStringLiteral("mc_Tips")))
        tips->setVisible(form == 0 && int_Enter_Type == 2 && explanation);
    for (const PanelButton &b : shown)
        if (Clip *c = panel->part(b.name)) {
            c->setVisible(true);
            c->setPos(b.x, 0);
        }
    // In form 1 the player may still be on screen behind the panel, so its own play controls are
    // hidden.
    if (form == 1 && sprite_Video && sprite_Video->sprite_Video)
        for (const char *name : {"mc_PlayBtn", "mc_PlayControl", "mc_ShowControlBtn"})
            if (Clip *c = sprite_Video->sprite_Video->part(QLatin1String(name)))
                c->setVisible(false);
    // Problem views and the player may have been added since, so the panel is brought to the front
    // before it slides in.
    panel->raise();
    panel->setVisible(true);
    Platform::Tween::move(panel, Var_Basic::Screen_ShowWidth / 2,
                          Var_Basic::Screen_ShowHeight - kFinishHeight * num_Face_ZoomRate, kSlideSeconds);
}

// Closes without a slide. A running tween is stopped first so that it cannot lift the panel again,
// and the panel is parked at the bottom edge, where the next slide begins.
void Face_Practice::FunHideFinishChoose()
{
    boo_FinishShown = false;
    if (Clip *panel = FunPart("mc_FinishChoose")) {
        Platform::Tween::stop(panel);
        panel->setVisible(false);
        panel->setPos(Var_Basic::Screen_ShowWidth / 2, Var_Basic::Screen_ShowHeight);
    }
}

// ---------------------------------------------------------------- moving on and reports

void Face_Practice::NextBtn()
{
    FunHideFinishChoose();
    FunNextExam();
}

void Face_Practice::FunNextExam()
{
    if (int_NowShow_Exam < int_Exam_Num - 1) {
        // Cleared while the index still points at the old problem; FunShowNowExam then starts from
        // the new one and may pass over codes without a record. After the last problem the session
        // is left instead.
        FunClearNowExam();
        ++int_NowShow_Exam;
        FunShowNowExam();
        return;
    }
    FunExit();
}

// Takes down whatever the current problem shows: the player or the problem display, then the
// editor and the attempt. Used both for moving on and from FunRemove.
void Face_Practice::FunClearNowExam()
{
    if (int_HasShow_Video)
        FunRemoveVideo();
    else
        FunRemoveExam();
    int_HasShow_Exam = 0;
    FunRemoveDoExam();
    FunRemoveUserAnswer();
    // What is still loading for this problem is dropped from now on.
    ++int_Turn;
}

// Sends the attempt with the user's verdict and moves on without waiting for the reply. With no
// finished attempt it only closes the panel.
void Face_Practice::FunReport(int pass)
{
    FunHideFinishChoose();
    if (!int_HasDo_Exam)
        return;
    const int kind = arr_Practice_ExamType.value(int_NowShow_Exam);
    Net_UpExamSituation::Situation s;
    s.pass = pass;
    s.examid = int_Exam_Id;
    s.answerdraw = obj_Answer_Data.answerdraw;
    s.answerformula = obj_Answer_Data.answerformula;
    s.answerpicturenum = obj_Answer_Data.answerpicturenum;
    s.answerpicture = obj_Answer_Data.answerpicture;
    s.sys = kind;
    s.type = 0;
    s.vcode = str_Exam_VCode;
    // The callback needs its own copy of the code, as FunNextExam below loads another problem into
    // str_Exam_VCode before the reply comes. The kind is copied for the same reason.
    const QString code = str_Exam_VCode;
    // The reply lands on the records whatever the session does meanwhile, also after it has
    // been left; the command keeps itself until then.
    auto command = std::make_shared<std::weak_ptr<Net_UpExamSituation>>();
    *command = Net_UpExamSituation::FunStart(s, [command, code, kind, pass] {
        // The callback is made before FunStart returns its object, so it reaches the object
        // through this shared holder. The holder is weak: a strong pointer inside the object's own
        // callback would keep both alive for good. If nothing can be locked, rst3 counts as 0.
        const std::shared_ptr<Net_UpExamSituation> reply = command->lock();
        // For kind 0 the reply's rst3 becomes DoPass, on every record with this code, and the list
        // is then saved.
        if (kind == 0) {
            const int rst3 = reply ? Basic_Xml::FunInt(reply->xml_Return, QStringLiteral("rst3")) : 0;
            for (int i = 0; i < Var_Main::All_Exam_Num && i < Var_Main::All_Exam_Data.size(); ++i)
                if (Var_Main::All_Exam_Data.at(i).VCode == code)
                    Var_Main::All_Exam_Data[i].DoPass = rst3;
            Local_Files::FunTrySave(Local_AllListData::FunSave);
            return;
        }
        // Other kinds are marked in the recommended units from the user's own verdict, not from
        // the reply: pass 1 gives 1, anything else 0. The search ends at the first match.
        for (int u = 0; u < Var_Main::Recommend_Unit_Num && u < Var_Main::Recommend_Unit_ExamData.size(); ++u) {
            QList<Data_Exam> &unit = Var_Main::Recommend_Unit_ExamData[u];
            const int n = std::min<int>(Var_Main::Recommend_Unit_ExamNum.value(u), unit.size());
            for (int i = 0; i < n; ++i)
                if (unit.at(i).VCode == code) {
                    unit[i].DoPass = pass == 1 ? 1 : 0;
                    return;
                }
        }
    });
    FunNextExam();
}
