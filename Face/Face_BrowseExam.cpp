/*
 * Shows the problems of a browse list one at a time, each with its wrong reason, its reference
 * answer and the buttons to move on, edit or practise. FunShow builds the screen once;
 * FunShowNowExam then copies the current entry's record into the view's fields, loads the problem
 * picture, then the answer pictures one after another, and FunShowExamProblem lays everything out.
 * int_Generation ties these loads to their entry: it goes up whenever the entry changes or goes,
 * and a completion holding an older number does nothing. Moving to another entry means
 * FunRemoveNowAllExam first, then the new index, then FunShowNowExam. A changed screen or layout
 * rebuilds the problem and answer clips from the content already loaded.
 */
#include "Face/Face_BrowseExam.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_ExplainScript.h"
#include "Ass/Ass_Version.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Face/Clip_ClickProblemTips.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Face/Face_PlayVideo.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Timer.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
constexpr double kTop = 60;
constexpr double kPanelHeight = 100; // the finish panel as drawn
constexpr double kPanelSeconds = 0.25;
constexpr int kDoubleTapMs = 100;

const QString kTips = QStringLiteral("这里可以浏览错题，定期浏览并练习错题可以有效弥补知识短板。\n"
                                     "点击右上角的功能键可以进行在线练习、浏览答案。\n"
                                     "分析时做过讲解的题目还可以听讲解。");

const char *const kFinishButtons[] = {"mc_NextBtn", "mc_OverBtn",   "mc_AgainBtn",
                                      "mc_SkipBtn", "mc_MasterBtn", "mc_UnMasterBtn"};

// The record of an entry: the first with its code in the list its type names.
const Data_Exam *record(int listType, const QString &code)
{
    // Type 1 looks in the analysis list, any other type in the list of all problems.
    const QList<Data_Exam> &list = listType == 1 ? Var_Main::AnalysisList_Exam_Data : Var_Main::All_Exam_Data;
    const int num = listType == 1 ? Var_Main::AnalysisList_Exam_Num : Var_Main::All_Exam_Num;
    const int at = Ass_ExamList::FunIndex(list, num, code);
    // The pointer leads into the global list itself, so it holds only until that list changes;
    // FunAssNowExamData copies what it needs at once.
    return at >= 0 ? &list.at(at) : nullptr;
}

void removeClip(Clip *holder, Clip *c)
{
    if (holder && c)
        holder->deleteChild(c);
}
} // namespace

Face_BrowseExam::Face_BrowseExam() = default;

Face_BrowseExam::~Face_BrowseExam() = default;

// Null before FunShow and after FunRemove as well as for a part that does not exist, so callers
// test the result before using it.
Clip *Face_BrowseExam::FunPart(const QString &path) const
{
    return sprite_BrowseExam ? sprite_BrowseExam->part(path) : nullptr;
}

TextField *Face_BrowseExam::FunField(const QString &path) const
{
    return sprite_BrowseExam ? sprite_BrowseExam->field(path) : nullptr;
}

void Face_BrowseExam::FunSetText(const QString &path, const QString &text)
{
    if (TextField *f = FunField(path))
        Basic_Text::FunShow(f, text);
}

void Face_BrowseExam::FunBackKeyToView() { FunTakeBackKey(); }

// ---------------------------------------------------------------- show, remove, layout

void Face_BrowseExam::FunShow(int enterType, const QList<int> &listTypes, int start, const QStringList &codes)
{
    sprite_BrowseExam = ClipLibrary::create(QStringLiteral("face_BrowseExam"));
    addChild(sprite_BrowseExam);
    movie_ClickProblemTips = new Clip_ClickProblemTips();
    movie_ClickProblemTips->setName(QStringLiteral("mc_ClickProblemTips"));
    sprite_BrowseExam->addChild(movie_ClickProblemTips);
    timer_ClickWaiting = new Platform::OneShotTimer(this);
    timer_ClickWaiting->fun_Done = [this] { ClickWaitingComplete(); };

    int_Enter_Type = enterType;
    arr_Exam_VCode = codes;
    // The types run parallel to the codes: surplus ones are cut off here and missing ones become 0
    // below. Three codes with the types {1} give {1, 0, 0}.
    arr_ShowExam_Type = listTypes.mid(0, codes.size());
    while (arr_ShowExam_Type.size() < arr_Exam_VCode.size())
        arr_ShowExam_Type.append(0);
    int_Exam_Num = static_cast<int>(arr_Exam_VCode.size());
    // A start outside the list goes to its nearest end: 5 in a list of 3 gives 2. The inner max
    // keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds in order.
    int_NowShow_Exam = std::clamp(start, 0, std::max(0, int_Exam_Num - 1));
    int_HasShowVideo = 0;
    int_HasShowProblem = 0;
    int_HasShow_Answer = 0;
    int_ProblemClick_Num = 0;
    num_Face_ZoomRate = 1;
    FunBackKeyToView();

    FunSetText(QStringLiteral("mc_Show.mc_WrongReason.txt_Name"), QStringLiteral("错误原因"));
    FunSetText(QStringLiteral("mc_Show.mc_RightAnswer.txt_Name"), QStringLiteral("参考答案"));
    FunSetText(QStringLiteral("mc_Show.mc_UserAnswer.txt_Name"), QStringLiteral("您的答案"));
    FunSetText(QStringLiteral("mc_ShowDoExamBtn.txt_Name"), QStringLiteral("练习"));
    FunSetText(QStringLiteral("mc_DeleteBtn.txt_Name"), QStringLiteral("删 除"));
    FunSetText(QStringLiteral("mc_AnalysisBtn.txt_Name"), QStringLiteral("重新分析"));
    const QList<QPair<const char *, const char *>> labels = {{"mc_NextBtn", "下一题"},  {"mc_OverBtn", "结 束"},
                                                             {"mc_AgainBtn", "重 听"},  {"mc_SkipBtn", "跳 过"},
                                                             {"mc_MasterBtn", "掌 握"}, {"mc_UnMasterBtn", "未掌握"}};
    for (const auto &[name, label] : labels)
        FunSetText(QStringLiteral("mc_FinishChoose.") + QLatin1String(name) + QStringLiteral(".txt_Name"),
                   QString::fromUtf8(label));
    FunSetText(QStringLiteral("mc_TextTips.txt_Name"), kTips);
    for (const char *name : {"mc_Show.mc_WrongReason", "mc_Show.mc_RightAnswer", "mc_Show.mc_UserAnswer"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->setVisible(false);
    sprite_BrowseExam->setPartVisible(QStringLiteral("mc_Show.txt_WrongReason"), false);
    // Hidden before FunLayout, which takes the visible height of the problem from whether the
    // panel is up.
    FunHidePanel();
    FunShowTextTips();
    FunLayout();
    FunHookControls();
    // Comes last because it may dispatch FunExit straight away, when no entry has a record.
    FunShowNowExam();
}

void Face_BrowseExam::FunRemove()
{
    if (FunRemoved())
        return;
    // Marked before the parts go: FunRemoveNowAllExam asks FunRemoved so that a view on its way
    // out does not take the back key again.
    FunMarkRemoved();
    ++int_Generation; // every completion still under way is dropped
    // Has to run while sprite_BrowseExam is still there, since the buttons are found through it.
    FunUnhookControls();
    if (timer_ClickWaiting)
        timer_ClickWaiting->stop();
    try {
        FunRemoveDeleteTips();
        FunRemoveNowAllExam();
    } catch (...) {
        // the view goes whatever its parts say
    }
    if (int_TipsHook)
        offPointerId(int_TipsHook);
    int_TipsHook = 0;
    if (sprite_BrowseExam) {
        if (Clip *panel = FunPart(QStringLiteral("mc_FinishChoose")))
            Platform::Tween::stop(panel);
        removeChild(sprite_BrowseExam);
        // Deleted later rather than here, so that a handler of one of its clips that is still
        // running can return first.
        sprite_BrowseExam->deleteLater();
        sprite_BrowseExam = nullptr;
    }
    movie_ClickProblemTips = nullptr;
    bitmap_Exam_Picture = QImage();
    arr_Exam_AnswerPicture.clear();
    arr_Exam_AnswerPicture_Address.clear();
    arr_AnswerSound.clear();
}

void Face_BrowseExam::FunExit() { dispatch(Basic_Events::FunExit); }

// Places everything that depends on the screen's size and direction and works out num_Mask_Height,
// the visible height FunShowExamMove scrolls within. It can run again at any time; the problem and
// answer clips are not touched here.
void Face_BrowseExam::FunLayout()
{
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    Clip *panel = FunPart(QStringLiteral("mc_FinishChoose"));
    // The panel is 840 wide in portrait and is scaled to 640, so its height of 100 comes to about
    // 76. Held sideways it keeps its size and its background takes the screen's width instead.
    num_Face_ZoomRate = portrait ? 640.0 / 840 : 1;
    if (panel) {
        panel->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
        if (Clip *back = panel->part(QStringLiteral("mc_Back"))) {
            const double w = portrait ? 840 : W;
            back->setWidth(w);
            // The panel stands at the middle of the screen, so its background starts half its own
            // width to the left.
            back->setPos(-w / 2, 0);
        }
        // A slide still under way would carry the panel on to a place worked out for the old
        // screen.
        Platform::Tween::stop(panel);
        const double h = kPanelHeight * num_Face_ZoomRate;
        if (panel->isVisible()) {
            // The visible height ends 20 below the panel's upper edge, or 20 below the screen when
            // the panel is down. For a height of 640 at scale 1 that is 500 with the panel up and
            // 600 without.
            num_Mask_Height = H - kTop - h + 20;
            panel->setPos(W / 2, H - h);
        } else {
            num_Mask_Height = H - kTop + 20;
            panel->setPos(W / 2, H);
        }
    }
    if (portrait && movie_ClickProblemTips) {
        movie_ClickProblemTips->setVisible(false);
        movie_ClickProblemTips->FunStop();
    }
    const auto at = [this](const char *name, double x, double y) {
        if (Clip *c = FunPart(QLatin1String(name)))
            c->setPos(x, y);
    };
    at("mc_ShowDoExamBtn", W - 300, 0);
    at("mc_ShowExplainBtn", W - 200, 0);
    at("mc_ShowAnswerBtn", W - 100, 0);
    at("mc_NextExamBtn", W - 60, H - 60);
    at("mc_UpExamBtn", 0, H - 60);
    at("mc_DeleteBtn", W / 2 - 110, H - 60);
    at("mc_AnalysisBtn", W / 2 + 110, H - 60);
    // The analysis entry has no answer, explain or practice button, so its edit button takes the
    // rightmost place; otherwise it stands left of those three.
    at("mc_EditBtn", FunNowListType() == 1 ? W - 100 : W - 400, 0);
    if (movie_ClickProblemTips)
        movie_ClickProblemTips->setPos(W / 2, H / 2);
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *top = FunPart(QStringLiteral("mc_TopBack")))
        top->setWidth(W);
    // Centres the number between x 75 and W - 400, where the edit button stands: that room is W -
    // 475 wide. A field 100 wide on a screen of 960 gets x 267.5.
    if (TextField *num = FunField(QStringLiteral("txt_NowNum")))
        num->setX(75 + (W - 475 - num->fieldWidth()) / 2);
}

void Face_BrowseExam::FunChangeScreen()
{
    if (!sprite_BrowseExam)
        return;
    // The layout goes first, because the rebuilt problem takes its scroll range from the new
    // num_Mask_Height. A video on show adjusts itself.
    FunLayout();
    if (int_HasShowProblem == 1)
        FunShowInPlace();
    else if (int_HasShowVideo == 1 && sprite_Video)
        sprite_Video->FunChangeScreen();
}

void Face_BrowseExam::FunShowTextTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_TextTips"));
    if (!tips)
        return;
    // Shown while the stored counter is below 5; each showing raises it by one, so the tip stops
    // coming after the fifth.
    boo_TipsShown = Var_Basic::Tips_SeeFace_Num < 5;
    tips->setVisible(boo_TipsShown);
    if (!boo_TipsShown)
        return;
    ++Var_Basic::Tips_SeeFace_Num;
    try {
        Local_SetInformation::FunSave();
    } catch (...) {
        // the counter counts on in memory when storage refuses the write
    }
    // The first press anywhere hides it for this opening. A press on the tip itself is the
    // tip's: it never reaches a button the tip lies over.
    const auto hide = [this](const PointerEvent &) {
        // Looked up again at each press, because the hook stays on until FunRemove and a press can
        // come when the tip is already hidden.
        if (Clip *t = FunPart(QStringLiteral("mc_TextTips")))
            t->setVisible(false);
        boo_TipsShown = false;
    };
    int_TipsHook = onPointer(Pointer::Down, hide);
    tips->onPointer(Pointer::Down, Basic_Guard::FunWhile(this, hide));
}

void Face_BrowseExam::FunPlaceTextTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_TextTips"));
    if (!tips || !movie_Problem)
        return;
    double y = 100 + movie_Problem->num_Problem_Height;
    // Only in show type 1 does the wrong reason stand under the problem and push the tip down;
    // otherwise it stands beside the picture.
    if (int_Show_Type == 1 && !str_Exam_WrongReasonText.isEmpty())
        if (TextField *t = FunField(QStringLiteral("mc_Show.txt_WrongReason")))
            y += t->fieldHeight();
    // Under a tall problem (and always held sideways) that would put it over the bottom line
    // or the finish panel, whose verdict a press on it must not give: it stays above both.
    const double above = num_ScreenHeight - kPanelHeight * num_Face_ZoomRate - 10 - tips->height();
    // For a height of 640, panel scale 1 and a tip 80 high, the lowest place is 450: a problem 300
    // high puts the tip at 400, one 500 high at 450 instead of 600. When even that limit is too
    // high up, the top bar wins and the tip stays at 70.
    y = std::max(kTop + 10, std::min(y, above));
    tips->setPos(num_ScreenWidth / 2, y);
}

// ---------------------------------------------------------------- controls

void Face_BrowseExam::FunHookControls()
{
    const auto click = [this](const char *name, std::function<void()> fn) {
        if (Clip *c = FunPart(QLatin1String(name))) {
            // A press on a button's label or icon then counts as one on the button itself.
            c->setChildrenTakePointer(false);
            c->onClick(std::move(fn));
        }
    };
    click("btn_Exit", [this] { FunExit(); });
    click("mc_UpExamBtn", [this] { UpExamBtn(); });
    click("mc_NextExamBtn", [this] { NextExamBtn(); });
    click("mc_ShowAnswerBtn", [this] { ShowAnswerBtn(); });
    click("mc_ShowDoExamBtn", [this] { ShowDoExamBtn(); });
    click("mc_ShowExplainBtn", [this] { ShowExplainBtn(); });
    click("mc_EditBtn", [this] { EditBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_DeleteBtn")), [this] { DeleteBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_AnalysisBtn")), [this] { dispatch(Basic_Events::FunAnalysis); });
    // Next, over and skip share NextBtn, which decides by the position in the list whether to go
    // on or to leave.
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_NextBtn")), [this] { NextBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_OverBtn")), [this] { NextBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_SkipBtn")), [this] { NextBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_AgainBtn")), [this] { AgainBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_MasterBtn")), [this] { MasterBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_FinishChoose.mc_UnMasterBtn")), [this] { UnMasterBtn(); });
    if (movie_ClickProblemTips)
        movie_ClickProblemTips->listen(Basic_Events::FunPlayOver, [this] {
            movie_ClickProblemTips->setVisible(false);
            movie_ClickProblemTips->gotoFrame(1);
        });
}

void Face_BrowseExam::FunUnhookControls()
{
    for (const char *name : {"btn_Exit", "mc_UpExamBtn", "mc_NextExamBtn", "mc_ShowAnswerBtn", "mc_ShowDoExamBtn",
                             "mc_ShowExplainBtn", "mc_EditBtn", "mc_DeleteBtn", "mc_AnalysisBtn"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->offAllPointers();
    for (const char *name : kFinishButtons)
        if (Clip *c = FunPart(QStringLiteral("mc_FinishChoose.") + QLatin1String(name)))
            c->offAllPointers();
    if (movie_ClickProblemTips)
        movie_ClickProblemTips->unlisten(Basic_Events::FunPlayOver);
}

// Leaves the panel just below the screen, where FunRaisePanel starts its slide. The stop comes
// first, or a running slide would go on moving it.
void Face_BrowseExam::FunHidePanel()
{
    Clip *panel = FunPart(QStringLiteral("mc_FinishChoose"));
    if (!panel)
        return;
    Platform::Tween::stop(panel);
    panel->setVisible(false);
    panel->setPos(num_ScreenWidth / 2, num_ScreenHeight);
}

// The panel's six buttons are hidden first, so just the ones passed in are seen. Each x is in the
// panel's own unscaled units; the height a button was drawn at is kept.
void Face_BrowseExam::FunRaisePanel(const QList<QPair<QString, double>> &buttons)
{
    Clip *panel = FunPart(QStringLiteral("mc_FinishChoose"));
    if (!panel)
        return;
    panel->setVisible(true);
    for (const char *name : kFinishButtons)
        if (Clip *b = panel->part(QLatin1String(name)))
            b->setVisible(false);
    for (const auto &[name, x] : buttons)
        if (Clip *b = panel->part(name)) {
            b->setVisible(true);
            b->gotoFrame(1);
            b->setPos(x, b->y());
        }
    Platform::Tween::move(panel, num_ScreenWidth / 2, num_ScreenHeight - kPanelHeight * num_Face_ZoomRate,
                          kPanelSeconds);
}

// An analysis entry has nothing to unfold, so the button goes straight to the analysis. Otherwise
// it opens and shuts the delete and analyse-again buttons.
void Face_BrowseExam::EditBtn()
{
    if (FunNowListType() == 1) {
        dispatch(Basic_Events::FunAnalysis);
        return;
    }
    Clip *edit = FunPart(QStringLiteral("mc_EditBtn"));
    Clip *del = FunPart(QStringLiteral("mc_DeleteBtn"));
    Clip *again = FunPart(QStringLiteral("mc_AnalysisBtn"));
    // The delete button's visibility is the state itself, with no flag beside it; FunShowNowExam
    // hides both buttons and sets frame 1, so every entry starts shut.
    const bool open = del && !del->isVisible();
    for (Clip *c : {del, again})
        if (c)
            c->setVisible(open);
    if (edit)
        edit->gotoFrame(open ? 2 : 1);
}

// ---------------------------------------------------------------- one entry

QString Face_BrowseExam::FunWrongReasonText(const Data_Exam &r)
{
    // Turns the stored ids, a reason and an optional sub-reason joined by a hyphen, into names:
    // "12-3" becomes the name of reason 12, a hyphen and the name of its sub-reason 3. The names
    // come from the book with the record's subject and edition, in the unit with its UnitId. The
    // result is empty when nothing matches, and the reason is then not shown.
    QString shown;
    if (r.WrongReason.isEmpty())
        return shown;
    const QStringList parts = r.WrongReason.split(QLatin1Char('-'));
    const auto asInt = [](const QString &t, bool *ok) {
        const int v = t.trimmed().toInt(ok);
        return v;
    };
    bool ok1 = false, ok2 = false;
    const int reason = asInt(parts.value(0), &ok1);
    const int sub = parts.size() > 1 ? asInt(parts.value(1), &ok2) : 0;
    if (!ok1)
        return shown;
    // The stored counts and the real list lengths are both checked here and in the loops below, so
    // a count larger than its list reads nothing beyond the end.
    for (int b = 0; b < Var_Main::Book_Num && b < Var_Main::Book_UnitData.size(); ++b) {
        if (Basic_Value::FunInt(Var_Main::Book_Subject.value(b)) != r.Subject ||
            Ass_Version::FunChoiceEdition(Var_Main::Book_Version.value(b)) != r.Version)
            continue;
        const Data_Unit &units = Var_Main::Book_UnitData.at(b);
        for (int u = 0; u < units.Unit_Num && u < units.Unit_Id.size(); ++u) {
            if (Basic_Value::FunInt(units.Unit_Id.at(u)) != r.UnitId)
                continue;
            for (int g = 0; g < units.Unit_WrongReason_Num.value(u) && g < units.Unit_WrongReason_Id.value(u).size();
                 ++g) {
                bool ok = false;
                // toInt gives 0 for an id it cannot read, which would match reason 0; ok rules
                // that out. It is tested second because the call on the left sets it.
                if (units.Unit_WrongReason_Id.at(u).at(g).trimmed().toInt(&ok) != reason || !ok)
                    continue;
                shown = units.Unit_WrongReason_Name.at(u).value(g);
                // An unreadable or unknown sub-reason leaves the reason's name standing alone.
                if (parts.size() > 1 && ok2) {
                    const QList<QString> ids = units.Unit_WrongReason_SubId.value(u).value(g);
                    const QList<QString> names = units.Unit_WrongReason_SubName.value(u).value(g);
                    for (int s = 0; s < units.Unit_WrongReason_SubNum.value(u).value(g) && s < ids.size(); ++s) {
                        bool oks = false;
                        if (ids.at(s).trimmed().toInt(&oks) == sub && oks)
                            shown += QLatin1Char('-') + names.value(s);
                    }
                }
            }
        }
    }
    return shown;
}

// Copies the current entry's record into the view's own fields, which the later loads and layouts
// read, so they do not depend on the global list staying as it is. False when the entry's code has
// no record.
bool Face_BrowseExam::FunAssNowExamData()
{
    int_HasDo_Exam = 0;
    const Data_Exam *r = record(FunNowListType(), arr_Exam_VCode.value(int_NowShow_Exam));
    if (!r)
        return false;
    str_Exam_VCode = r->VCode;
    int_Exam_Id = r->Id;
    str_Exam_HiddenAnswer = r->HiddenAnswer;
    num_Exam_PictureWidth = r->PictureWidth;
    str_Exam_PictureAddress = r->PictureAddress;
    str_Exam_ProblemText = r->ProblemText;
    int_Exam_Subject = r->Subject;
    int_Exam_Version = r->Version;
    int_Exam_UnitId = r->UnitId;
    str_Exam_UnitName = r->UnitName;
    str_Exam_WrongReason = r->WrongReason;
    str_Exam_Knowlege = r->Knowlege;
    str_Exam_AnswerDraw = r->AnswerDraw;
    str_Exam_AnswerSound = r->AnswerSound;
    str_Exam_AnswerPicture = r->AnswerPicture;
    str_Exam_AnswerVideo = r->AnswerVideo;
    str_Exam_AnswerFormula = r->AnswerFormula;
    str_Exam_AnswerAnalysis = r->AnswerAnalysis;
    str_Exam_WrongReasonText = FunWrongReasonText(*r);
    return true;
}

// Codes and types are removed together to stay parallel, so the index has to be a valid one.
// Removing the middle of three leaves the index on the entry that followed; removing the last
// moves it back by one.
void Face_BrowseExam::FunDropEntry()
{
    arr_Exam_VCode.removeAt(int_NowShow_Exam);
    arr_ShowExam_Type.removeAt(int_NowShow_Exam);
    int_Exam_Num = static_cast<int>(arr_Exam_VCode.size());
    if (int_NowShow_Exam > int_Exam_Num - 1)
        int_NowShow_Exam = std::max(0, int_Exam_Num - 1);
}

void Face_BrowseExam::FunShowNowExam()
{
    // Raised before anything loads, so that a late picture of the previous entry is not taken for
    // this one's.
    ++int_Generation;
    bitmap_Exam_Picture = QImage();
    boo_PictureFailed = false;
    // An entry whose problem is in no list leaves the browse list; the next one shows.
    while (int_Exam_Num > 0 && !FunAssNowExamData())
        FunDropEntry();
    if (int_Exam_Num == 0) {
        FunExit();
        return;
    }
    FunLoaderAnswerSound();
    const bool type0 = FunNowListType() == 0;
    if (Clip *up = FunPart(QStringLiteral("mc_UpExamBtn")))
        up->setVisible(int_Enter_Type == 0 && int_NowShow_Exam > 0);
    if (Clip *next = FunPart(QStringLiteral("mc_NextExamBtn")))
        next->setVisible(int_Enter_Type == 0 && int_NowShow_Exam < int_Exam_Num - 1);
    for (const char *name : {"mc_DeleteBtn", "mc_AnalysisBtn", "mc_Show.mc_UserAnswer", "mc_Show.mc_RightAnswer"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->setVisible(false);
    Clip *edit = FunPart(QStringLiteral("mc_EditBtn"));
    if (edit)
        edit->gotoFrame(1);
    FunSetText(QStringLiteral("mc_EditBtn.txt_Name"), QStringLiteral("编辑"));
    // Runs before the buttons are set, since the practice button shows only when sprite_DoExam
    // exists.
    FunShowDoExam();
    FunBackKeyToView();
    const double W = Var_Basic::Screen_ShowWidth;
    // An analysis entry has just the one action, so its edit button is renamed and the other three
    // are hidden.
    if (!type0) {
        if (edit) {
            edit->setVisible(true);
            edit->setPos(W - 100, 0);
        }
        FunSetText(QStringLiteral("mc_EditBtn.txt_Name"), QStringLiteral("分析"));
        for (const char *name : {"mc_ShowAnswerBtn", "mc_ShowDoExamBtn", "mc_ShowExplainBtn"})
            if (Clip *c = FunPart(QLatin1String(name)))
                c->setVisible(false);
    } else {
        for (const char *name : {"mc_ShowAnswerBtn", "mc_ShowExplainBtn"})
            if (Clip *c = FunPart(QLatin1String(name)))
                c->setVisible(true);
        if (Clip *c = FunPart(QStringLiteral("mc_ShowDoExamBtn")))
            c->setVisible(sprite_DoExam != nullptr);
        if (edit) {
            edit->setPos(W - 400, 0);
            edit->setVisible(int_Enter_Type == 0);
        }
    }
    FunSetText(QStringLiteral("txt_NowNum"),
               QString::number(int_NowShow_Exam + 1) + QLatin1Char('/') + QString::number(int_Exam_Num));
    // Last, because without pictures it goes straight on to FunShowExamProblem in this same call,
    // which needs the entry's fields filled.
    FunLoaderPicture();
}

void Face_BrowseExam::FunOverlay(const QString &text)
{
    Basic_Loading::FunShow(text);
    // The loading overlay is shared by the whole app, so the view notes which generation put it
    // up; -1 means that none of its own is showing.
    int_OverlayOwner = int_Generation;
}

// A completion belonging to an earlier entry must not take down the overlay of the current one.
void Face_BrowseExam::FunOverlayDone(int generation)
{
    if (int_OverlayOwner != generation)
        return;
    int_OverlayOwner = -1;
    Basic_Loading::FunRemove();
}

void Face_BrowseExam::FunLoaderPicture()
{
    const int generation = int_Generation;
    if (str_Exam_PictureAddress.isEmpty()) {
        FunLoaderAnswerPicture(-1);
        return;
    }
    FunOverlay(QStringLiteral("加载图片..."));
    // Two checks are at work: the guard drops the call when the view is gone, the generation when
    // the view has moved on to another entry.
    const auto arrived = Basic_Guard::FunWhile(this, [this, generation](const QImage &picture) {
        if (generation != int_Generation)
            return;
        // Taken down before the answer pictures start, because they put up an overlay with a text
        // of their own.
        FunOverlayDone(generation);
        bitmap_Exam_Picture = picture;
        // A picture that cannot be had leaves the problem without one: the entry is still
        // laid out, so the way on stays open.
        boo_PictureFailed = picture.isNull();
        FunLoaderAnswerPicture(-1);
    });
    // Shown no wider than the screen: read at its size, not whole.
    Basic_Loader::FunLoaderPicture(
        Var_Main::Address_Picture, str_Exam_PictureAddress, arrived, [arrived] { arrived(QImage()); },
        Basic_Loader::Cache::Plain, Basic_Loader::FunScreenBound());
}

// Loads the answer pictures in sequence. Index -1 splits the address list and starts at 0, each
// arrival calls for the next index, and an index past the end shows the problem. For "a,b" the
// calls run -1, 1, 2.
void Face_BrowseExam::FunLoaderAnswerPicture(int index)
{
    const int generation = int_Generation;
    if (index < 0) {
        arr_Exam_AnswerPicture.clear();
        arr_Exam_AnswerPicture_Address =
            str_Exam_AnswerPicture.isEmpty() ? QStringList() : str_Exam_AnswerPicture.split(QLatin1Char(','));
        int_Exam_AnswerPicture_Num = static_cast<int>(arr_Exam_AnswerPicture_Address.size());
        // Sized in advance, so each picture is stored at the index of its address.
        arr_Exam_AnswerPicture = QList<QImage>(int_Exam_AnswerPicture_Num);
        if (int_Exam_AnswerPicture_Num == 0) {
            FunShowExamProblem(0);
            return;
        }
        FunOverlay(QStringLiteral("加载答案图片..."));
        index = 0;
    }
    if (index >= int_Exam_AnswerPicture_Num) {
        FunOverlayDone(generation);
        FunShowExamProblem(0);
        return;
    }
    const QString path = arr_Exam_AnswerPicture_Address.at(index);
    // Failures come here too, with a null image: the slot stays empty, the later pictures keep
    // their numbers and the chain goes on to the end.
    const auto next = Basic_Guard::FunWhile(this, [this, generation, index](const QImage &picture) {
        if (generation != int_Generation)
            return;
        arr_Exam_AnswerPicture[index] = picture;
        FunLoaderAnswerPicture(index + 1);
    });
    // An empty address, as between the commas of "a,,b", counts as a failed picture without asking
    // the loader.
    if (path.isEmpty()) {
        next(QImage());
        return;
    }
    Basic_Loader::FunLoaderPicture(
        Var_Main::Address_Picture, path, next, [next] { next(QImage()); }, Basic_Loader::Cache::Plain,
        Basic_Loader::FunScreenBound());
}

// The width the answer may take, with 40 left for margins. Sideways with the picture beside it,
// the picture's width comes off: 960 with a picture of 500 gives 420. Other sideways layouts get
// half the screen, 440. movie_Problem must exist by then for the picture to count.
double Face_BrowseExam::FunAnswerLimit() const
{
    const double W = Var_Basic::Screen_ShowWidth;
    if (Var_Basic::Screen_Direction == 0)
        return W - 40;
    if (int_Show_Type == 2 && movie_Problem)
        return W - movie_Problem->FunPictureWidth() - 40;
    return W / 2 - 40;
}

// How far the wrong reason pushes the answer down: a reason 45 high gives 80, no reason gives 0.
// The field must already have its final size.
double Face_BrowseExam::FunReasonShift() const
{
    if (str_Exam_WrongReasonText.isEmpty())
        return 0;
    const TextField *t = FunField(QStringLiteral("mc_Show.txt_WrongReason"));
    return (t ? t->fieldHeight() : 0) + 35;
}

// Lays out the loaded entry from top to bottom, in an order the measures need: the problem first,
// for its height and show type, then the wrong reason placed by them, then the answer, which
// stands under the reason, and the scroll range last.
void Face_BrowseExam::FunShowExamProblem(int layout)
{
    Clip *show = FunPart(QStringLiteral("mc_Show"));
    if (!show)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    int_ProblemShowType = layout;
    // Direction 0 is asked for only when the screen is held sideways and a double tap has chosen
    // layout 1; everything else passes -1.
    const int direction = Var_Basic::Screen_Direction == 1 && layout == 1 ? 0 : -1;
    movie_Problem = new Basic_ProblemFace();
    movie_Problem->FunShow(bitmap_Exam_Picture, str_Exam_HiddenAnswer, str_Exam_ProblemText, W, direction);
    show->addChild(movie_Problem);
    movie_Problem->setChildrenTakePointer(false);
    show->setPos(0, kTop);
    int_HasShowProblem = 1;
    num_Show_Height = movie_Problem->num_Problem_Height;
    // Read back from the problem clip, because FunAnswerLimit, FunShowAnswerAt and the tip's place
    // depend on how it was really shown.
    int_Show_Type = movie_Problem->int_Show_Type;
    const double ph = movie_Problem->num_Problem_Height, pth = movie_Problem->num_ProblemText_Height;
    const double pw = movie_Problem->FunPictureWidth();

    Clip *reasonLabel = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
    TextField *reasonText = FunField(QStringLiteral("mc_Show.txt_WrongReason"));
    if (!str_Exam_WrongReasonText.isEmpty() && reasonLabel && reasonText) {
        const bool stacked = int_Show_Type == 1;
        // The 160 is the text's offset of 140 plus 20 on the right. Beside a picture 500 wide on a
        // screen of 960, the text starts at 640, is 300 wide and ends at 940.
        const double width = stacked ? W - 160 : W - pw - 160;
        reasonLabel->setPos(stacked ? 20 : pw + 20, stacked ? ph + 10 : pth + 10);
        reasonText->setPos(stacked ? 140 : pw + 140, stacked ? ph + 20 : pth + 20);
        Basic_Text::FunShow(reasonText, str_Exam_WrongReasonText);
        reasonText->setFieldSize(width, Basic_Text::FunAssTextHeight(str_Exam_WrongReasonText, 16, width, 2) + 3);
        reasonLabel->setVisible(true);
        reasonText->setVisible(true);
    } else {
        if (reasonLabel)
            reasonLabel->setVisible(false);
        if (reasonText)
            reasonText->setVisible(false);
    }
    if (Clip *back = show->part(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H - kTop);
    }
    FunShowExamAnswer();
    if (int_HasShow_Answer == 1 && movie_Answer) {
        if (Clip *label = FunPart(QStringLiteral("mc_Show.mc_RightAnswer")))
            label->setVisible(true);
        // A visible answer reaches lower than the problem, so the scroll range has to end at its
        // bottom.
        num_Show_Height = movie_Answer->y() + movie_Answer->num_Answer_ShowHeight;
    }
    if (int_HasShow_UserAnswer == 1)
        FunShowUserAnswerAgian();
    else
        FunShowExamMove();
    if (Clip *answerBtn = FunPart(QStringLiteral("mc_ShowAnswerBtn"))) {
        answerBtn->gotoFrame(1);
        // One step or none counts as having no answer, so the button offers to add one;
        // ShowAnswerBtn makes the same test when pressed.
        FunSetText(QStringLiteral("mc_ShowAnswerBtn.txt_Name"), movie_Answer && movie_Answer->int_AnswerStep_Num > 1
                                                                    ? QStringLiteral("答案")
                                                                    : QStringLiteral("添答案"));
    }
    if (Clip *explain = FunPart(QStringLiteral("mc_ShowExplainBtn"))) {
        explain->gotoFrame(1);
        const bool has = Ass_ExplainScript::FunHasExplain(str_Exam_AnswerVideo);
        if (Clip *icon = explain->part(QStringLiteral("mc_Sound")))
            icon->setVisible(has);
        FunSetText(QStringLiteral("mc_ShowExplainBtn.txt_Name"),
                   has ? QStringLiteral("讲解") : QStringLiteral("添讲解"));
    }
    FunPlaceTextTips();
    // Hooked at each layout, since every rebuild makes a new problem clip.
    movie_Problem->onClick([this] { ProblemBtn(); });
    if (int_Enter_Type == 1)
        FunShowAnswerOver();
}

// The answer is built even while it stays hidden, because its step count decides what the answer
// button says and does.
void Face_BrowseExam::FunShowExamAnswer()
{
    Clip *show = FunPart(QStringLiteral("mc_Show"));
    if (!show || !movie_Problem)
        return;
    Face_A_Answer::Params p;
    p.maxwidth = FunAnswerLimit();
    p.screenwidth = Var_Basic::Screen_ShowWidth;
    p.answerdraw = str_Exam_AnswerDraw;
    p.answerformula = str_Exam_AnswerFormula;
    p.answeranalysis = str_Exam_AnswerAnalysis;
    p.answerpicture = arr_Exam_AnswerPicture;
    p.answerpicturenum = int_Exam_AnswerPicture_Num;
    movie_Answer = new Face_A_Answer();
    movie_Answer->FunShow(p);
    movie_Answer->setTakesPointer(false);
    show->addChild(movie_Answer);
    movie_Answer->setVisible(int_HasShow_Answer == 1);
    FunShowAnswerAt();
}

// The reference answer where it stands while no attempt is shown.
void Face_BrowseExam::FunShowAnswerAt()
{
    if (!movie_Answer || !movie_Problem)
        return;
    Clip *label = FunPart(QStringLiteral("mc_Show.mc_RightAnswer"));
    const double ph = movie_Problem->num_Problem_Height, pth = movie_Problem->num_ProblemText_Height;
    const double pw = movie_Problem->FunPictureWidth();
    const double shift = FunReasonShift();
    // Show type 1 puts the answer under the problem, any other type to the right of the picture,
    // below the problem's text. The answer starts 30 under its label: with a problem 300 high and
    // a shift of 80, the label is at 390 and the answer at 420.
    if (int_Show_Type == 1) {
        movie_Answer->setPos(20, ph + 40 + shift);
        if (label)
            label->setPos(20, ph + 10 + shift);
    } else {
        movie_Answer->setPos(pw + 20, pth + 40 + shift);
        if (label)
            label->setPos(pw + 20, pth + 10 + shift);
    }
}

// The drag is ended before the heights change and started anew with them, which also brings the
// problem back to the top.
void Face_BrowseExam::FunSetScroll(double contentHeight, double backHeight)
{
    FunRemoveExamMove();
    num_Show_Height = contentHeight;
    if (Clip *back = FunPart(QStringLiteral("mc_Show.mc_Back")))
        back->setHeight(backHeight);
    FunShowExamMove();
}

void Face_BrowseExam::FunShowExamMove()
{
    FunRemoveExamMove();
    Clip *show = FunPart(QStringLiteral("mc_Show"));
    if (!show)
        return;
    show->setPos(0, kTop);
    move_Exam.FunShowList(show, this, QPointF(0, kTop), num_Mask_Height, num_Show_Height);
}

void Face_BrowseExam::FunRemoveExamMove() { move_Exam.FunRemove(); }

// Takes down only the clips and their drag. The loaded pictures and the generation stay, which
// lets FunShowInPlace build the same entry again without loading.
void Face_BrowseExam::FunRemoveNowExam()
{
    int_HasShowProblem = 0;
    Clip *show = FunPart(QStringLiteral("mc_Show"));
    if (movie_Problem) {
        movie_Problem->offAllPointers();
        movie_Problem->FunRemove();
        removeClip(show, movie_Problem);
    }
    movie_Problem = nullptr;
    if (movie_Answer) {
        movie_Answer->FunRemove();
        removeClip(show, movie_Answer);
    }
    movie_Answer = nullptr;
    FunRemoveExamMove();
}

// Clears the current entry, whether its problem or its video is showing, and cuts off what is
// still loading for it.
void Face_BrowseExam::FunRemoveNowAllExam()
{
    ++int_Generation;
    // The loads just cut off return before they reach FunOverlayDone, so their overlay has to be
    // taken down here or it would stay up.
    if (int_OverlayOwner >= 0) {
        int_OverlayOwner = -1;
        Basic_Loading::FunRemove();
    }
    // The stage may be gone already when the app closes, so it is asked for before the frame hook
    // is taken off.
    if (int_ClipWaitHook && Stage::instance())
        Stage::instance()->offFrame(int_ClipWaitHook);
    int_ClipWaitHook = 0;
    if (int_HasShowVideo == 1 || sprite_Video) {
        int_HasShowVideo = 0;
        if (sprite_Video) {
            // Its listeners go first, so that nothing it dispatches while being removed comes back
            // to this view.
            sprite_Video->unlistenAll();
            sprite_Video->FunRemove();
            removeClip(FunPart(QStringLiteral("mc_ShowVideo")), sprite_Video);
        }
        sprite_Video = nullptr;
        if (!FunRemoved())
            FunBackKeyToView();
    } else {
        FunRemoveNowExam();
    }
    FunRemoveDoExam();
}

void Face_BrowseExam::FunShowInPlace()
{
    FunRemoveNowExam();
    // Builds with the layout last used, so a turned screen keeps what a double tap chose.
    FunShowExamProblem(int_ProblemShowType);
}

void Face_BrowseExam::ShowAnswerBtn()
{
    if (!movie_Answer || movie_Answer->int_AnswerStep_Num <= 1) {
        dispatch(Basic_Events::FunShowAddAnswer);
        return;
    }
    Clip *label = FunPart(QStringLiteral("mc_Show.mc_RightAnswer"));
    const double H = Var_Basic::Screen_ShowHeight;
    if (int_HasShow_Answer == 0) {
        movie_Answer->setVisible(true);
        if (label)
            label->setVisible(true);
        int_HasShow_Answer = 1;
        const double content = movie_Answer->y() + movie_Answer->num_Answer_ShowHeight;
        // With the user's attempt on show as well, the longer of the two sets the range: an answer
        // ending at 700 beside content of 900 keeps 900. The background never gets shorter than
        // the screen.
        FunSetScroll(std::max(content, int_HasShow_UserAnswer == 1 ? num_Show_Height : 0.0), std::max(H, content));
    } else {
        movie_Answer->setVisible(false);
        if (label)
            label->setVisible(false);
        int_HasShow_Answer = 0;
        // Hidden again, the range ends 20 below where the answer starts, which still takes in the
        // problem and the reason.
        FunSetScroll(movie_Answer->y() + 20, H - kTop);
    }
}

// The first tap only starts the wait; a second one within kDoubleTapMs switches between layouts 0
// and 1 and builds the problem again.
void Face_BrowseExam::ProblemBtn()
{
    if (int_ProblemClick_Num == 0) {
        int_ProblemClick_Num = 1;
        timer_ClickWaiting->start(kDoubleTapMs);
        return;
    }
    timer_ClickWaiting->stop();
    int_ProblemClick_Num = 0;
    int_ProblemShowType = int_ProblemShowType == 0 ? 1 : 0;
    FunShowInPlace();
}

// The wait ran out, so the next tap counts as a first one again.
void Face_BrowseExam::ClickWaitingComplete() { int_ProblemClick_Num = 0; }

void Face_BrowseExam::UpExamBtn()
{
    if (int_NowShow_Exam <= 0)
        return;
    // The old entry goes while the index still points at it; only then does the index move and the
    // new entry load.
    FunRemoveNowAllExam();
    --int_NowShow_Exam;
    FunShowNowExam();
}

void Face_BrowseExam::NextExamBtn()
{
    // At the last entry nothing happens, unlike NextBtn, which leaves the screen there.
    if (int_NowShow_Exam >= int_Exam_Num - 1)
        return;
    FunRemoveNowAllExam();
    ++int_NowShow_Exam;
    FunShowNowExam();
}

void Face_BrowseExam::NextBtn()
{
    // The panel goes down first, as its verdict buttons belong to the entry being left.
    FunHidePanel();
    if (int_NowShow_Exam < int_Exam_Num - 1) {
        FunRemoveNowAllExam();
        ++int_NowShow_Exam;
        FunShowNowExam();
        return;
    }
    // Reached at the last entry: with three entries, index 2 leaves instead of moving on.
    FunExit();
}
