// The analysis screen's frame: showing and removing it, the layout in both directions, the
// problem and the scrolling, the bottom row, the custom-unit field with its keyboard lift,
// the back key and the network tips.
#include "Face/Analysis/Face_A_Analysis1.h"

#include "Ass/Ass_AnalysisLayout.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
// The order matters: FunShowFaceLayout pairs these names by index with its list of labels, so
// index 2, btn_Yes, gets "确 定". A button added or moved here needs the same change there.
const QStringList kBottomRow = {"btn_Up", "btn_Next", "btn_Yes", "btn_Over", "btn_NextExam", "btn_AddAnswer"};
const char *const kUnitField = "mc_Show.mc_Subject.mc_UnitCustom.txt_Name";
} // namespace

Face_A_Analysis1::Face_A_Analysis1() = default;

Face_A_Analysis1::~Face_A_Analysis1() = default;

// Gives null before FunShow and again after FunRemove, as well as for a part that is not found, so
// callers test the result before use.
Clip *Face_A_Analysis1::FunPart(const QString &path) const
{
    return sprite_Detail ? sprite_Detail->part(path) : nullptr;
}

// The record's fields and the step are set before the layout, because the layout places the bottom
// row by int_Now_Step. The picture comes last, since a record without one builds the problem and
// the step's panel at once.
void Face_A_Analysis1::FunShow(int analysisType, const Data_Exam &exam, int index, int count)
{
    sprite_Detail = ClipLibrary::create(QStringLiteral("analysis_Detail1"));
    addChild(sprite_Detail);
    int_AnalysisType = analysisType;
    int_Now_AnalysisExam = index;
    int_AnalysisExam_Num = count;
    FunAssStart(exam);
    FunShowFaceLayout();
    FunHookButtons();
    FunLoaderPicture();
}

void Face_A_Analysis1::FunAssStart(const Data_Exam &exam)
{
    str_Exam_VCode = exam.VCode;
    str_Exam_PictureAddress = exam.PictureAddress;
    str_Exam_HiddenAnswer = exam.HiddenAnswer;
    str_Exam_ProblemText = exam.ProblemText;
    int_Exam_Subject = exam.Subject;
    int_Exam_Version = exam.Version;
    int_Exam_UnitId = exam.UnitId;
    str_Exam_UnitName = exam.UnitName;
    str_Exam_WrongReason = exam.WrongReason;
    str_Exam_Knowlege = exam.Knowlege;
    int_Now_Step = 1;
    num_Face_RateZoom = 1;
    // While this is 0, FunChangeScreen leaves the problem alone. The layout pass in FunShow
    // therefore only sizes the frame and does not build a problem before its picture has arrived.
    int_HasShowProblem = 0;
    int_ShowOtherSubject = 0;
    str_NowChooseVersion.clear();
    FunTakeBackKey();
}

void Face_A_Analysis1::FunShowFaceLayout()
{
    for (const char *p :
         {"mc_AddCustom", "mc_Show.mc_Subject", "mc_Show.mc_WrongReason", "mc_Show.mc_Subject.mc_UnitCustom"})
        sprite_Detail->setPartVisible(QString::fromLatin1(p), false);
    // With the whole row hidden, the first FunChangeScreen takes the taller window, H - 60.
    for (const QString &b : kBottomRow)
        sprite_Detail->setPartVisible(b, false);
    if (InputField *f = inputField(sprite_Detail, QString::fromLatin1(kUnitField)))
        f->setText(QString());
    Basic_Text::FunShow(sprite_Detail->field(QStringLiteral("mc_HandlePictureBtn.txt_Name")),
                        QStringLiteral("处理图片"));
    // Only a single problem (type 0) can have its picture cut again; a batch has no one picture to
    // work on.
    sprite_Detail->setPartVisible(QStringLiteral("mc_HandlePictureBtn"), int_AnalysisType == 0);
    const QStringList labels = {"上一步", "下一步", "确 定", "完 成", "下一题", "添加答案"};
    for (int i = 0; i < kBottomRow.size(); ++i)
        Basic_Text::FunShow(sprite_Detail->field(kBottomRow.at(i) + QStringLiteral(".txt_Name")), labels.at(i));
    Basic_Text::FunShow(sprite_Detail->field(QStringLiteral("mc_AddCustom.btn_Yes.txt_Name")), QStringLiteral("确 定"));
    Basic_Text::FunShow(sprite_Detail->field(QStringLiteral("mc_AddCustom.btn_No.txt_Name")), QStringLiteral("取 消"));
    Basic_Text::FunShow(
        sprite_Detail->field(QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2.mc_Add.btn_Yes.txt_Name")),
        QStringLiteral("确 定"));
    FunChangeScreen();
}

// Runs once from the layout and again when the screen's size or direction changes. It places the
// fixed frame first and then rebuilds what depends on the width. Before FunShow and after
// FunRemove it does nothing.
void Face_A_Analysis1::FunChangeScreen()
{
    if (!sprite_Detail)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    const bool room =
        sprite_Detail->partVisible(QStringLiteral("btn_Next")) || sprite_Detail->partVisible(QStringLiteral("btn_Yes"));
    // The scrolling window starts under the 60 units of the title bar and gives up 80 more when
    // the bottom row needs room. With H = 960 it is 820 with btn_Next or btn_Yes visible, and 900
    // without.
    num_Mask_Height = room ? H - 140 : H - 60;
    const double r = Ass_AnalysisLayout::FunRatio(W, Var_Basic::Screen_Direction);
    if (Clip *show = FunPart(QStringLiteral("mc_Show")))
        show->setY(60);
    if (Clip *back = FunPart(QStringLiteral("mc_Show.mc_Back"))) {
        back->setWidth(W);
        back->setHeight(num_Mask_Height);
    }
    if (Clip *title = FunPart(QStringLiteral("mc_Title")))
        title->setX(W / 2);
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *top = FunPart(QStringLiteral("mc_TopBack")))
        top->setWidth(W);
    if (Clip *back = FunPart(QStringLiteral("mc_Show.mc_WrongReason.mc_Back"))) {
        back->setWidth(W / r);
        back->setHeight((H - 60) / r);
    }
    if (TextField *tips = sprite_Detail->field(QStringLiteral("mc_Show.mc_ShowProblem.txt_Tips")))
        tips->setX((W - tips->fieldWidth()) / 2);
    FunPlaceBottomRow();
    if (Clip *cut = FunPart(QStringLiteral("mc_HandlePictureBtn")))
        cut->setPos(W - 137, 0);
    if (Clip *dialog = FunPart(QStringLiteral("mc_AddCustom"))) {
        dialog->setX(W / 2);
        if (Clip *back = dialog->part(QStringLiteral("mc_Back"))) {
            // The dialog's origin sits at the middle of the screen, so its back starts half a
            // width to the left. With W = 640 the dialog is at 320 and the back at -320, which is
            // screen x 0.
            back->setPos(-W / 2, 0);
            back->setWidth(W);
            back->setHeight(H);
        }
    }
    // The problem and the step's panel are laid out for one width, so both are removed and built
    // again; the choices live in fields and survive. While the picture is still loading the flag
    // is 0, and the load's own callback builds with the new size.
    if (int_HasShowProblem == 1) {
        FunRemoveExamProblem();
        FunShowExamProblem();
    }
    // This has to follow the rebuild and FunPlaceBottomRow: the button's place depends on where
    // the unit block now stands, and it replaces the place the row gave it.
    if (sprite_Detail->partVisible(QStringLiteral("mc_Show.mc_Subject.mc_UnitCustom")))
        FunPlaceUnitNext();
}

void Face_A_Analysis1::FunPlaceBottomRow()
{
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    for (const QString &b : kBottomRow)
        if (Clip *btn = FunPart(b))
            btn->setY(H - 45);
    // In the subject step btn_Next and btn_Yes share one place: with W = 640 both stand at x 550
    // and btn_Up at 430.
    if (int_Now_Step == 1) {
        for (const char *b : {"btn_Next", "btn_Yes"})
            if (Clip *btn = FunPart(QString::fromLatin1(b)))
                btn->setX(W - 90);
        if (Clip *up = FunPart(QStringLiteral("btn_Up")))
            up->setX(W - 210);
        return;
    }
    // The index counts from 0, so the last argument tells whether another problem follows: of 5
    // problems, index 3 gives 4 < 5, true, and index 4 gives 5 < 5, false.
    const QMap<QString, double> places =
        Ass_AnalysisLayout::FunReasonButtons(W, int_AnalysisType == 1, int_Now_AnalysisExam + 1 < int_AnalysisExam_Num);
    for (auto it = places.begin(); it != places.end(); ++it)
        if (Clip *btn = FunPart(it.key()))
            btn->setX(it.value());
}

void Face_A_Analysis1::FunLoaderPicture()
{
    if (str_Exam_PictureAddress.isEmpty()) {
        FunShowExamProblem();
        return;
    }
    Basic_Loading::FunShow(QStringLiteral("加载图片..."));
    // Tells FunRemove that this screen still has a loading notice to take down, and keeps
    // HandlePictureBtn from opening the crop view meanwhile.
    boo_PictureLoading = true;
    // Each load keeps its own number, and FunRemove raises the counter too. If load 1 ends after
    // the counter has reached 2, its callback returns without touching the notice, the flag or the
    // picture.
    const int generation = ++int_Load_Generation;
    // Only the newest load shows its picture.
    const auto shown = [this, generation](const QImage &picture) {
        if (int_Load_Generation != generation)
            return;
        Basic_Loading::FunRemove();
        boo_PictureLoading = false;
        bitmap_Picture = picture;
        FunShowExamProblem();
    };
    Basic_Loader::FunLoaderPicture(Var_Main::Address_Picture, str_Exam_PictureAddress,
                                   Basic_Guard::FunWhile(this, shown),
                                   // No picture to be had: the problem is filed with its text only.
                                   Basic_Guard::FunWhile(this, [shown] { shown(QImage()); }));
}

// Builds the problem, works out the area left for the step's panel, sets up the scrolling and then
// shows the panel. A problem shown earlier must first go through FunRemoveExamProblem, because
// movie_Picture is simply replaced here.
void Face_A_Analysis1::FunShowExamProblem()
{
    if (!sprite_Detail)
        return;
    const double W = Var_Basic::Screen_ShowWidth;
    Clip *host = FunPart(QStringLiteral("mc_Show.mc_ShowProblem"));
    movie_Picture = new Basic_ProblemFace();
    movie_Picture->FunShow(bitmap_Picture, str_Exam_HiddenAnswer, str_Exam_ProblemText, W);
    movie_Picture->setTakesPointer(false);
    if (host)
        host->addChild(movie_Picture);
    int_HasShowProblem = 1;
    num_Show_Height = 500;
    // A batch is always laid out as type 1, with the panel below, whatever shape the first picture
    // has.
    int_Show_Type = int_AnalysisType == 0 ? movie_Picture->int_Show_Type : 1;
    TextField *tips = sprite_Detail->field(QStringLiteral("mc_Show.mc_ShowProblem.txt_Tips"));
    if (int_AnalysisType == 0) {
        movie_Picture->setVisible(true);
        if (tips)
            tips->setVisible(false);
    } else {
        // The hidden problem still reserves 100 units, where the batch tips stand. It must be set
        // before num_FaceShow_Y is read from it below.
        movie_Picture->num_Problem_Height = 100;
        movie_Picture->setVisible(false);
        if (tips) {
            tips->setVisible(true);
            Basic_Text::FunShow(tips, QStringLiteral("您已经选择了 ") + QString::number(int_AnalysisExam_Num) +
                                          QStringLiteral(" 题进行批量归类"));
        }
    }
    // Type 2 puts the panel beside the picture, under the problem's text: a picture 300 wide on a
    // 960 screen gives X = 300 and a width of 660. Otherwise the panel takes the full width under
    // the problem.
    if (int_Show_Type == 2) {
        num_FaceShow_X = movie_Picture->FunPictureWidth();
        num_FaceShow_Y = movie_Picture->num_ProblemText_Height;
        num_FaceShow_Width = W - num_FaceShow_X;
    } else {
        num_FaceShow_X = 0;
        num_FaceShow_Y = movie_Picture->num_Problem_Height;
        num_FaceShow_Width = W;
    }
    FunShowDetailMove();
    // The reason step is rebuilt with mode 1, in place, so a turned screen or a new cut does not
    // replay the arrival moves that NextBtn asks for with mode 0.
    if (int_Now_Step == 1)
        FunShowChooseSubject();
    else
        FunShowChooseWrongReason(1);
}

// Takes down the problem, the current step's panel and the scrolling, but keeps int_Now_Step, so a
// following FunShowExamProblem comes back to the same step.
void Face_A_Analysis1::FunRemoveExamProblem()
{
    // Also asked for when nothing, or only part, was built.
    int_HasShowProblem = 0;
    if (movie_Picture) {
        movie_Picture->FunRemove();
        movie_Picture->detach();
        // Deletion waits for the event loop, so a call still running inside the problem's view can
        // finish.
        movie_Picture->deleteLater();
        movie_Picture = nullptr;
    }
    if (int_Now_Step == 1)
        FunRemoveChooseSubject();
    else
        FunRemoveChooseWrongReason();
    FunRemoveDetailMove();
}

// Can be called again whenever num_Show_Height or num_Mask_Height changes: the old scrolling is
// dropped first, then the content either rests at y 60 or gets a new scroll range.
void Face_A_Analysis1::FunShowDetailMove()
{
    FunRemoveDetailMove();
    Clip *show = FunPart(QStringLiteral("mc_Show"));
    if (!show)
        return;
    if (Clip *back = show->part(QStringLiteral("mc_Back")))
        back->setHeight(std::max(num_Show_Height, num_Mask_Height));
    if (num_Show_Height <= num_Mask_Height) {
        show->setY(60);
        return;
    }
    // The range is negative here. With a window of 820 and content of 1200 it is -380, so mc_Show
    // may go up to y -320; if it stood higher, at -500 say, it is brought back to -320 and no gap
    // shows below the content.
    const double range = num_Mask_Height - num_Show_Height;
    if (show->y() < 60 + range)
        show->setY(60 + range);
    move_Detail.FunShowList(show, this, QPointF(0, 60), num_Mask_Height, num_Show_Height);
}

void Face_A_Analysis1::FunRemoveDetailMove() { move_Detail.FunRemove(); }

void Face_A_Analysis1::FunHookButtons()
{
    // Every handler goes through the FunRemoved test, so a tap delivered after FunRemove has begun
    // does nothing. A path hooked here also belongs in the list in FunUnhookButtons.
    auto hook = [this](const QString &path, void (Face_A_Analysis1::*fn)()) {
        Basic_Button::FunHook(FunPart(path), [this, fn] {
            if (!FunRemoved())
                (this->*fn)();
        });
    };
    hook(QStringLiteral("btn_Exit"), &Face_A_Analysis1::FunExit);
    hook(QStringLiteral("btn_Up"), &Face_A_Analysis1::UpBtn);
    hook(QStringLiteral("btn_Next"), &Face_A_Analysis1::NextBtn);
    hook(QStringLiteral("btn_Yes"), &Face_A_Analysis1::VersionYesBtn);
    hook(QStringLiteral("btn_Over"), &Face_A_Analysis1::OverBtn);
    hook(QStringLiteral("btn_NextExam"), &Face_A_Analysis1::NextExamBtn);
    hook(QStringLiteral("btn_AddAnswer"), &Face_A_Analysis1::AddAnswerBtn);
    hook(QStringLiteral("mc_HandlePictureBtn"), &Face_A_Analysis1::HandlePictureBtn);
    if (InputField *f = inputField(sprite_Detail, QString::fromLatin1(kUnitField))) {
        f->fun_Changed = [this] { FunUnitFieldChanged(); };
        f->fun_FocusIn = [this] {
            // The lift is created after these callbacks are set and dropped in FunUnhookButtons,
            // so it can be null here.
            if (keyboard_Lift)
                keyboard_Lift->FunFieldFocus();
        };
        f->fun_FocusOut = [] { Basic_Keyboard::FunReset(); };
    }
    keyboard_Lift = std::make_unique<Basic_Keyboard>([this] { return FunUnitFieldY(); });
}

void Face_A_Analysis1::FunUnhookButtons()
{
    for (const char *b : {"btn_Exit", "btn_Up", "btn_Next", "btn_Yes", "btn_Over", "btn_NextExam", "btn_AddAnswer",
                          "mc_HandlePictureBtn"})
        Basic_Button::FunUnhook(FunPart(QString::fromLatin1(b)));
    if (InputField *f = sprite_Detail ? inputField(sprite_Detail, QString::fromLatin1(kUnitField)) : nullptr) {
        // The callbacks go before the focus does, so that losing the focus no longer runs the
        // handlers that were set in FunHookButtons.
        f->clearCallbacks();
        f->dropFocus();
    }
    keyboard_Lift.reset(); // puts the root back
}

// Adds the y of the three nested clips to get the unit block's top on the screen, scrolling
// included: 60 + 300 + 200 gives 560, and 460 once mc_Show has scrolled up to -40. A missing clip
// counts as 0.
double Face_A_Analysis1::FunBlockTop() const
{
    const Clip *show = FunPart(QStringLiteral("mc_Show"));
    const Clip *panel = FunPart(QStringLiteral("mc_Show.mc_Subject"));
    const Clip *block = FunPart(QStringLiteral("mc_Show.mc_Subject.mc_UnitCustom"));
    return (show ? show->y() : 0) + (panel ? panel->y() : 0) + (block ? block->y() : 0);
}

// The keyboard lift asks this for the field's place; no value means the field is absent or does
// not have the focus.
std::optional<double> Face_A_Analysis1::FunUnitFieldY() const
{
    InputField *f = sprite_Detail ? inputField(sprite_Detail, QString::fromLatin1(kUnitField)) : nullptr;
    if (!f || !f->hasInputFocus())
        return std::nullopt;
    // This field keeps 80 units of room below it where the shared rule keeps 40.
    return FunBlockTop() + f->y() + 40;
}

void Face_A_Analysis1::FunUnitFieldChanged()
{
    InputField *f = inputField(sprite_Detail, QString::fromLatin1(kUnitField));
    if (!f)
        return;
    if (f->text().isEmpty()) {
        sprite_Detail->setPartVisible(QStringLiteral("btn_Next"), false);
        f->setText(QString());
        return;
    }
    // Placed before it is shown, so the button does not first appear at its place in the bottom
    // row.
    FunPlaceUnitNext();
    sprite_Detail->setPartVisible(QStringLiteral("btn_Next"), true);
}

// btn_Next lies outside mc_Show, so its place beside the custom unit is worked out in screen
// units. In direction 0, with W = 640 and a block top of 500, it goes to (560, 620); in the other
// direction it stands 550 right of the block's x and 60 below its top.
void Face_A_Analysis1::FunPlaceUnitNext()
{
    Clip *next = FunPart(QStringLiteral("btn_Next"));
    const Clip *block = FunPart(QStringLiteral("mc_Show.mc_Subject.mc_UnitCustom"));
    const Clip *panel = FunPart(QStringLiteral("mc_Show.mc_Subject"));
    if (!next || !block)
        return;
    if (Var_Basic::Screen_Direction == 0)
        next->setPos(Var_Basic::Screen_ShowWidth - 80, FunBlockTop() + 120);
    else
        next->setPos((panel ? panel->x() : 0) + block->x() + 550, FunBlockTop() + 60);
    InputField *f = inputField(sprite_Detail, QString::fromLatin1(kUnitField));
    // With no text typed there is no unit to add, so the button stays hidden even when a screen
    // change places it again.
    next->setVisible(f && !f->text().isEmpty());
}

void Face_A_Analysis1::FunShowNetTips(const QString &text)
{
    slot_NetTips.FunOpenTips(text, {QStringLiteral("确 定")}, [this](int) { slot_NetTips.FunClose(); });
}

// Only sends the event; the screen stays built until FunRemove is called.
void Face_A_Analysis1::FunExit() { dispatch(Basic_Events::FunExit); }

// --- the bottom row

void Face_A_Analysis1::UpBtn()
{
    FunRemoveChooseWrongReason();
    // The step changes after the reason panel is gone and before the row is placed, because
    // FunPlaceBottomRow chooses its layout by the step.
    int_Now_Step = 1;
    FunPlaceBottomRow();
    FunShowChooseSubject();
}

void Face_A_Analysis1::NextBtn()
{
    // With no units listed, btn_Next belongs to the custom-unit field: the typed name is handed to
    // FunAddCustomUnit, and this handler itself does not move to the reason step.
    if (int_Unit_Num == 0) {
        InputField *f = inputField(sprite_Detail, QString::fromLatin1(kUnitField));
        FunAddCustomUnit(f ? f->text() : QString());
        return;
    }
    FunRemoveChooseSubject();
    FunShowChooseWrongReason(0);
}

// A single problem finishes at once. A batch first shows its tips, and FunOver is sent when those
// are closed.
void Face_A_Analysis1::OverBtn()
{
    if (int_AnalysisType == 0)
        dispatch(Basic_Events::FunOver);
    else
        FunShowTips();
}

void Face_A_Analysis1::NextExamBtn() { dispatch(Basic_Events::FunNextExam); }

// Adding an answer is sent as FunNext, while going to the next problem is FunNextExam; the two are
// easy to confuse.
void Face_A_Analysis1::AddAnswerBtn() { dispatch(Basic_Events::FunNext); }

void Face_A_Analysis1::FunRemove()
{
    // Marked first, so that hooked taps are ignored during the rest of the removal.
    FunMarkRemoved();
    // Makes a picture that arrives late count as outdated. Its callback will then not remove the
    // loading notice, which is why that is done just below.
    ++int_Load_Generation;
    if (boo_PictureLoading) {
        boo_PictureLoading = false;
        Basic_Loading::FunRemove();
    }
    slot_NetTips.FunClose();
    slot_SaveAppTips.FunClose();
    slot_Tips.FunClose();
    slot_CutPicture.FunClose();
    slot_HandlePicture.FunClose();
    // A second call, or one before FunShow, ends here, after the dialogs have been closed.
    if (!sprite_Detail)
        return;
    // The buttons, the problem and the scrolling are all reached through sprite_Detail, so they
    // are released while it still exists.
    FunUnhookButtons();
    FunRemoveExamProblem();
    sprite_Detail->detach();
    sprite_Detail->deleteLater();
    // From here FunPart gives null and FunChangeScreen and FunShowExamProblem return at once.
    sprite_Detail = nullptr;
}
