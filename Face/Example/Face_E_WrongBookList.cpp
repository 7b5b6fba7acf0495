// The visited book's lower half: the cards of the shown group, the ticks and the choose bar,
// group changes, "更 多", the portrait group panel, the visited-problem view and leaving.
#include "Face/Example/Face_E_WrongBook.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Face/Example/Face_E_SeeExam.h"
#include "Face/Face_BookPanel.h"
#include "Platform/Clip.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

namespace {
// Both slide times are in seconds, while the wait below goes to the timer's start in milliseconds.
constexpr double kPanelSeconds = 0.15;
constexpr double kBarSeconds = 0.25;
constexpr int kBarWaitMs = 100;
} // namespace

// Hands out the live list, so callers edit the selection in place and must call FunSyncCounts
// afterwards. ShowType 0 gives the analysis list, other values the practice list; a reference
// taken before ShowType changes still points at the old one.
QList<QString> &Face_E_WrongBook::FunCurrentSelection()
{
    return Var_Example::WrongBook_ShowType == 0 ? arr_AnalysisExam_VCode : arr_PracticeExam_VCode;
}

void Face_E_WrongBook::FunSyncCounts()
{
    int_AnalysisExam_Num = static_cast<int>(arr_AnalysisExam_VCode.size());
    int_PracticeExam_Num = static_cast<int>(arr_PracticeExam_VCode.size());
}

// Reads the clip, not boo_BarShown. While the bar slides out, boo_BarShown is already false but
// the clip stays visible until the tween ends, so this still answers true.
bool Face_E_WrongBook::FunChooseBarShown() const
{
    const Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish"));
    return bar && bar->isVisible();
}

void Face_E_WrongBook::FunHookControls()
{
    // A path that finds no clip is skipped, so a missing part leaves its action unhooked and the
    // others working.
    const auto tap = [this](const char *path, std::function<void()> fn) {
        if (Clip *c = FunPart(QLatin1String(path)))
            Basic_Button::FunHook(c, Basic_Guard::FunWhile(this, std::move(fn)));
    };
    tap("btn_Exit", [this] { ExitBtn(); });
    tap("mc_NextBtn", [this] { NextBtn(); });
    tap("mc_ExitBtn", [this] { ExitAllBtn(); });
    tap("mc_ShowScreeningBtn", [this] { ShowScreeningBtn(); });
    tap("mc_ExamList.mc_MoreBtn", [this] { MoreBtnBtn(); });
    tap("mc_ChooseFinish.mc_ChooseAll", [this] { ChooseAllBtn(); });
    tap("mc_ChooseFinish.mc_SeeBtn", [this] { SeeExamBtn(); });
    // A press anywhere on the list closes the open portrait panel (and a card still acts).
    for (const char *name : {"mc_ExamList", "mc_ExamListBack"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->onPointer(Pointer::Down,
                         Basic_Guard::FunWhile(this, [this](const PointerEvent &) { RemoveScreeningBtn(); }));
}

// These names must match the ones hooked in FunHookControls, the seven buttons and the two list
// clips; a control added there needs its name here too.
void Face_E_WrongBook::FunUnhookControls()
{
    for (const char *name :
         {"btn_Exit", "mc_NextBtn", "mc_ExitBtn", "mc_ShowScreeningBtn", "mc_ExamList.mc_MoreBtn",
          "mc_ChooseFinish.mc_ChooseAll", "mc_ChooseFinish.mc_SeeBtn", "mc_ExamList", "mc_ExamListBack"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->offAllPointers();
}

// ---------------------------------------------------------------- cards

void Face_E_WrongBook::FunShowExamList(int mode)
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    // Mode 0 starts a group afresh, with its data gathered again and the list back at its top.
    // MoreBtnBtn passes 1, so the records it has just appended stay and the list is not sent to
    // the top.
    if (mode == 0) {
        FunAssShowExamData();
        if (list)
            list->setPos(list->x(), FunListTop());
    }
    // "更 多" shows only in the latest group and while some are left: 10 shown of 25 gives the
    // button, 25 of 25 does not.
    const bool more =
        Var_Example::WrongBook_ShowType == 1 && FunLatestShown() && int_ShowExam_Num < int_RecentlyExamNum;
    obj_Cards.FunShow(more);
    FunShowChooseBtn();
}

// The height comes unscaled and is multiplied by the zoom to compare with the mask height, which
// is in screen units: 1000 at a zoom of 0.5 becomes 500.
void Face_E_WrongBook::FunPlaceCards(double height)
{
    // The same drag over the new height: one under way goes on as the cards grow.
    num_ExamShow_Height = height * num_Face_ZoomRate;
    FunShowExamMove();
}

// Only the clips and the drag go. The records and the heights the cards have measured stay, which
// lets MoreBtnBtn append to them and draw again.
void Face_E_WrongBook::FunRemoveExamList()
{
    obj_Cards.FunRemove();
    FunRemoveExamMove();
}

// The drag works from the mask and content heights passed here, so a change to either must be
// followed by another call.
void Face_E_WrongBook::FunShowExamMove()
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    Face_BookPanel::FunMoveList(this, list, QPointF(list ? list->x() : 0, FunListTop()), num_ExamMask_Height,
                                num_ExamShow_Height, move_Exam);
}

void Face_E_WrongBook::FunRemoveExamMove() { move_Exam.FunRemove(); }

// ---------------------------------------------------------------- ticks and the choose bar

void Face_E_WrongBook::FunShowChooseBtn()
{
    const QList<QString> &selection = FunCurrentSelection();
    // The ticks are derived from the selection on each refresh. The count covers the shown group
    // only: with 3 ticked here and 2 in another unit, ticked is 3 while the bar's text says 5.
    const int ticked = Face_BookPanel::FunTickShown(selection, arr_ShowExam_VCode, int_ShowExam_Num,
                                                    arr_ShowExam_Choose, obj_Cards, boo_JugeChooseAll);
    // A group without cards leaves the bar, its text and the unit's flag as they were.
    if (int_ShowExam_Num > 0) {
        // Unticking before the bar is up does not stop the wait here; FunShowChooseFinish tests
        // the selection again and returns if it is empty.
        if (selection.isEmpty() && boo_BarShown)
            FunRemoveChooseFinish();
        else if (!selection.isEmpty() && !boo_BarShown)
            timer_ChooseFinish.start(kBarWaitMs);
        const int k = Var_Example::WrongBook_NowUnit;
        if (Var_Example::WrongBook_ShowType == 0) {
            int_UnAnalysis_ChooseNum = ticked;
            FunSetMark(movie_UnAnalysisBtn, false);
        } else if (FunUnitShown(k)) {
            arr_Unit_ExamChoose[k] = ticked > 0 ? 1 : 0;
            FunSetMark(arr_Unit_Movie.value(k), ticked > 0);
        }
        if (Clip *all = FunPart(QStringLiteral("mc_ChooseFinish.mc_ChooseAll")))
            all->gotoFrame(boo_JugeChooseAll ? 2 : 1);
        if (TextField *tips = FunField(QStringLiteral("mc_ChooseFinish.txt_Tips")))
            Basic_Text::FunShow(tips,
                                QStringLiteral("已选 ") + QString::number(selection.size()) + QStringLiteral(" 题"));
    }
    // The latest group never shows a mark; while it is shown no other row does either.
    const bool latest = FunLatestShown();
    // This pass must come last, as it overrides the mark set above. The row with id -1 loses only
    // its mark and keeps its flag; the other rows lose both while the latest group is shown.
    for (int k = 0; k < int_Unit_Num; ++k) {
        if (arr_Unit_Id.at(k) == -1) {
            FunSetMark(arr_Unit_Movie.value(k), false);
        } else if (latest) {
            arr_Unit_ExamChoose[k] = 0;
            FunSetMark(arr_Unit_Movie.value(k), false);
        }
    }
}

void Face_E_WrongBook::FunShowChooseFinish()
{
    Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish"));
    if (int_HasShow_Face != 0 || !bar || FunCurrentSelection().isEmpty() || boo_BarShown)
        return;
    // The drag is taken down before the mask height changes and set up again after it. With a
    // screen of 1000, a list top of 200 and a bar of 100, the visible list shrinks from 800 to
    // 700, so the last card can be drawn clear of the bar.
    FunRemoveExamMove();
    boo_BarShown = true;
    num_ExamMask_Height = num_ScreenHeight - FunListTop() - FunBarHeight();
    const Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    // The bar starts just under the bottom edge and slides up by its own height.
    bar->setPos((list ? list->x() : 0) + 786 * num_Face_ZoomRate / 2, num_ScreenHeight);
    bar->setVisible(true);
    Platform::Tween::move(bar, bar->x(), num_ScreenHeight - FunBarHeight(), kBarSeconds);
    FunShowExamMove();
}

void Face_E_WrongBook::FunRemoveChooseFinish()
{
    Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish"));
    // Stopped before the early return, so a bar still waiting to appear is called off as well.
    timer_ChooseFinish.stop();
    if (!bar || !boo_BarShown)
        return;
    FunRemoveExamMove();
    boo_BarShown = false;
    num_ExamMask_Height = num_ScreenHeight - FunListTop();
    QPointer<Clip> b(bar);
    Platform::Tween::move(bar, bar->x(), num_ScreenHeight, kBarSeconds, Basic_Guard::FunWhile(this, [this, b] {
                              // A new tick can bring the bar back during the slide, and hiding it
                              // then would take away a bar in use. The clip may also be gone by
                              // the time the tween ends, hence the QPointer.
                              if (b && !boo_BarShown)
                                  b->setVisible(false);
                          }));
    FunShowExamMove();
}

void Face_E_WrongBook::ChooseBtn(int i)
{
    if (i < 0 || i >= int_ShowExam_Num)
        return;
    QList<QString> &selection = FunCurrentSelection();
    const QString code = arr_ShowExam_VCode.at(i);
    if (arr_ShowExam_Choose.at(i) == 0) {
        // A code stands in the selection once at most, in the order of ticking, which is also the
        // order SeeExamBtn browses. The card's own tick is left to FunShowChooseBtn.
        if (!selection.contains(code))
            selection.append(code);
    } else {
        selection.removeAll(code);
    }
    FunSyncCounts();
    FunShowChooseBtn();
}

void Face_E_WrongBook::ChooseAllBtn()
{
    // boo_JugeChooseAll is as the last refresh left it, the same value that chose the button's
    // frame.
    Face_BookPanel::FunChooseAll(FunCurrentSelection(), arr_ShowExam_VCode, boo_JugeChooseAll);
    FunSyncCounts();
    FunShowChooseBtn();
}

// Changes data only: the bar, ticks and marks on the screen follow at the next FunShowChooseBtn.
void Face_E_WrongBook::FunEmptyShowData()
{
    arr_AnalysisExam_VCode.clear();
    arr_PracticeExam_VCode.clear();
    FunSyncCounts();
    int_UnAnalysis_ChooseNum = 0;
    for (int &mark : arr_Unit_ExamChoose)
        mark = 0;
}

// ---------------------------------------------------------------- group changes

void Face_E_WrongBook::FunSwitchGroup(int showType, int unit, bool emptyAll, bool emptyGroup)
{
    // The old cards and rows come down first, then the ticks and the group change, then the new
    // ones are drawn. The rows come before the cards, because FunShowExamList ends by setting the
    // rows' marks.
    FunRemoveExamList();
    FunRemoveScreeningList();
    if (emptyAll)
        FunEmptyShowData();
    // Drops the practice ticks alone, where emptyAll drops both lists.
    if (emptyGroup) {
        arr_PracticeExam_VCode.clear();
        FunSyncCounts();
        for (int &mark : arr_Unit_ExamChoose)
            mark = 0;
    }
    Var_Example::WrongBook_ShowType = showType;
    // The un-analysed group has no unit, so NowUnit keeps the last one shown.
    if (showType == 1)
        Var_Example::WrongBook_NowUnit = unit;
    FunShowScreeningList();
    FunShowExamList(0);
    // The panel stays where it is; in landscape it is open beside the list anyway.
    if (Clip *screening = FunPart(QStringLiteral("mc_Screening")); screening && int_ShowScreeningType == 0)
        if (int_HasShowScreening == 1)
            screening->setPos(0, FunListTop() - num_ScreeningShow_Height);
}

void Face_E_WrongBook::UnAnalysisBtn()
{
    // A tap on the group already shown must not reach FunSwitchGroup, which would empty its ticks.
    if (Var_Example::WrongBook_ShowType == 0)
        return;
    FunSwitchGroup(0, Var_Example::WrongBook_NowUnit, true, false);
}

void Face_E_WrongBook::UnitBtn(int r)
{
    if (r < 0 || r >= int_Unit_Num || FunUnitShown(r))
        return;
    if (Var_Example::WrongBook_ShowType == 0) {
        FunSwitchGroup(1, r, true, false);
        return;
    }
    // Ticks gather across unit groups; to or from the latest group they start again.
    FunSwitchGroup(1, r, false, arr_Unit_Id.at(r) == -1 || FunLatestShown());
}

void Face_E_WrongBook::MoreBtnBtn()
{
    // With the cards down, FunAppendCards only grows its lists, and the one drawing is left to
    // FunShowExamList.
    FunRemoveExamList();
    Var_Example::Recently_ShowNum += 10;
    // Going from 10 to 20 makes from 10, so positions 10 to 19 are added. If only 14 problems
    // match, 4 are added.
    const int from = Var_Example::Recently_ShowNum - 10;
    // Each latest id with a problem of the book's subject takes the next position.
    const QList<const Data_Exam *> all = FunAnalysed();
    const QList<int> latest = FunLatestIds();
    const int subject = Var_Example::WrongBook_Subject;
    const QHash<int, int> first =
        FunFirstOf(latest, all, [subject](const Data_Exam &e) { return e.Subject == subject; });
    // Counts matching ids only; an id without a problem of this subject uses up no position.
    // Positions below from are counted but not added, being on the list already.
    int position = 0;
    for (int k = 0; k < latest.size() && position < Var_Example::Recently_ShowNum; ++k) {
        const int at = first.value(latest.at(k), -1);
        if (at < 0)
            continue;
        if (position >= from)
            FunShowRecord(*all.at(at));
        ++position;
    }
    // The count must follow the appended records, since ChooseBtn and ExamBtn check their index
    // against it.
    int_ShowExam_Num = static_cast<int>(arr_ShowExam_VCode.size());
    obj_Cards.FunAppendCards();
    FunShowExamList(1);
}

// ---------------------------------------------------------------- the portrait panel

void Face_E_WrongBook::ShowScreeningBtn()
{
    // Here 0 means open and 1 means closed; with another value the tap does nothing.
    if (int_HasShowScreening == 0)
        FunRemoveScreeningFace();
    else if (int_HasShowScreening == 1)
        FunShowScreeningFace();
}

void Face_E_WrongBook::RemoveScreeningBtn()
{
    if (int_ShowScreeningType == 0 && int_HasShowScreening == 0)
        FunRemoveScreeningFace();
}

void Face_E_WrongBook::FunShowScreeningFace()
{
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    if (!screening)
        return;
    // The state is handed to FunSlide; neither this method nor FunRemoveScreeningFace sets it
    // directly.
    Face_BookPanel::FunSlide(this, screening, 120, true, int_HasShowScreening, kPanelSeconds);
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn"))) {
        toggle->gotoFrame(2);
        Basic_Text::FunShow(toggle->field(QStringLiteral("txt_Name")), QStringLiteral("隐藏单元列表"));
    }
}

void Face_E_WrongBook::FunRemoveScreeningFace()
{
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    if (!screening)
        return;
    // Closed, the panel's lower edge rests at 120: a height of 400 puts its top at -280.
    Face_BookPanel::FunSlide(this, screening, 120 - num_ScreeningShow_Height, false, int_HasShowScreening,
                             kPanelSeconds);
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn"))) {
        toggle->gotoFrame(1);
        Basic_Text::FunShow(toggle->field(QStringLiteral("txt_Name")), QStringLiteral("显示单元列表"));
    }
}

// ---------------------------------------------------------------- the visited-problem view

void Face_E_WrongBook::ExamBtn(int i)
{
    if (i < 0 || i >= int_ShowExam_Num)
        return;
    // Browses the whole shown group from the tapped card. The kind is 1 for the un-analysed group
    // and 0 for units, the reverse of ShowType.
    FunShowSeeExam(Var_Example::WrongBook_ShowType == 0 ? 1 : 0, i, QStringList(arr_ShowExam_VCode));
}

void Face_E_WrongBook::SeeExamBtn()
{
    // While the bar slides out after the last untick there is nothing to browse.
    const QList<QString> &selection = FunCurrentSelection();
    if (selection.isEmpty())
        return;
    // Browses just the ticked problems from the first, which may come from several units.
    FunShowSeeExam(Var_Example::WrongBook_ShowType == 0 ? 1 : 0, 0, QStringList(selection));
}

void Face_E_WrongBook::FunShowSeeExam(int kind, int start, const QStringList &codes)
{
    if (codes.isEmpty())
        return;
    auto *see = slot_SeeExam.FunOpen(new Face_E_SeeExam());
    see->FunShow(kind, start, codes);
    slot_SeeExam.FunListen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] { FunRemoveSeeExam(); }));
}

void Face_E_WrongBook::FunRemoveSeeExam()
{
    slot_SeeExam.FunClose();
    // Once this screen is itself removed, it must not claim the back key again.
    if (!FunRemoved())
        FunTakeBackKey();
}

// ---------------------------------------------------------------- leaving

void Face_E_WrongBook::NextBtn() { dispatch(Basic_Events::FunShowNext); }

void Face_E_WrongBook::FunShowExitTips()
{
    // A second request keeps the dialog already open.
    if (slot_ExitTips.FunIsOpen())
        return;
    // "确 定" leaves the visit; "取 消" and the back key only close the dialog.
    slot_ExitTips.FunOpenTips(QStringLiteral("确定退出浏览吗？"), {QStringLiteral("确 定"), QStringLiteral("取 消")},
                              Basic_Guard::FunWhile(this, [this](int chosen) {
                                  // The dialog closes before the event goes out, as a listener may
                                  // take this screen down. The index follows the captions, so 0 is
                                  // "确 定".
                                  FunRemoveExitTips();
                                  if (chosen == 0)
                                      dispatch(Basic_Events::FunExitAll);
                              }));
}

void Face_E_WrongBook::FunRemoveExitTips()
{
    slot_ExitTips.FunClose();
    if (!FunRemoved())
        FunTakeBackKey();
}

// These six lists run in parallel: one index means one problem in all of them, so they must grow
// together. The tick starts at 0 until FunShowChooseBtn sets it, and the caller updates
// int_ShowExam_Num.
void Face_E_WrongBook::FunShowRecord(const Data_Exam &e)
{
    arr_ShowExam_Id.append(e.Id);
    arr_ShowExam_VCode.append(e.VCode);
    arr_ShowExam_CreateDate.append(e.CreateDate);
    arr_ShowExam_ProblemText.append(e.ProblemText);
    arr_ShowExam_PictureAddress.append(e.PictureAddress);
    arr_ShowExam_Choose.append(0);
}
