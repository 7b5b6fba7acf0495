// The wrong-question book's controls: the action bar and its looks, the tabs, the group
// rows, the two tap areas of every card, "更 多", "全选" and the portrait drop-down.
#include "Face/Face_WrongBook.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Face/Face_BookPanel.h"
#include "Face/Face_WrongBookPrint.h"
#include "Platform/Clip.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
// The y of the group list when it is open in portrait. FunRemoveScreeningFace takes the height of
// mc_Back from it to get the closed position.
constexpr double kPortraitTop = 120;
constexpr double kSlideSeconds = 0.15;
// The bar's whole set of action buttons. It is walked to hide them, to set their looks and to drop
// their listeners, so a new button must be added here as well as hooked in FunHookControls.
const char *const kActions[] = {"mc_SeeBtn",      "mc_PrintBtn",    "mc_DeleteBtn",
                                "mc_PracticeBtn", "mc_AnalysisBtn", "mc_AnalysisAllBtn"};

// The button keeps its own y, and a bar without that part is left as it is. The x values passed in
// follow the scale: full-size buttons stand 160 apart (-17, 143, 303), and at 0.8 the step is 160
// * 0.8 = 128 (-66, 62, 190, 318), which makes room for a fourth.
void place(Clip *bar, const char *name, double x, double scale)
{
    if (Clip *b = bar->part(QLatin1String(name))) {
        b->setVisible(true);
        b->setPos(x, b->y());
        b->setScaleXY(scale, scale);
    }
}
} // namespace

// Frames 1, 2 and 3 are the resting, pressed and disabled looks. Each listener asks
// int_ChooseBtnShowType at the moment of the event, so FunShowChooseBtnFace can turn the whole bar
// on or off without hooking anything again.
void Face_WrongBook::FunHookAction(const QString &path, void (Face_WrongBook::*handler)())
{
    Clip *button = FunPart(path);
    if (!button)
        return;
    button->setChildrenTakePointer(false);
    // The listeners keep a QPointer, which turns null once the clip is deleted, so a late event
    // finds nothing to draw on.
    QPointer<Clip> b(button);
    const auto press = [this, b](int look) {
        if (b && int_ChooseBtnShowType == 0)
            b->gotoFrame(look);
    };
    button->onPointer(Pointer::Over, [press](const PointerEvent &) { press(2); });
    button->onPointer(Pointer::Down, [press](const PointerEvent &) { press(2); });
    button->onPointer(Pointer::Out, [press](const PointerEvent &) { press(1); });
    button->onPointer(Pointer::Click, [this, b, handler](const PointerEvent &) {
        if (!b || int_ChooseBtnShowType != 0)
            return;
        // The resting look comes before the handler. The other way round it would overwrite a look
        // the handler sets, and would touch the button after the handler may have changed the
        // book.
        b->gotoFrame(1);
        (this->*handler)();
    });
}

// A path the current layout does not have is skipped. Whatever is hooked here must also be listed
// in FunUnhookControls, or its listener, which holds this book, stays on the clip.
void Face_WrongBook::FunHookControls()
{
    const auto click = [this](const QString &path, std::function<void()> fn) {
        if (Clip *c = FunPart(path)) {
            c->setChildrenTakePointer(false);
            c->onClick(std::move(fn));
        }
    };
    click(QStringLiteral("btn_Exit"), [this] { ExitBtn(); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PatBtn")), [this] { dispatch(Basic_Events::FunShowPat); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PictureBtn")), [this] { dispatch(Basic_Events::FunShowPicture); });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_SeeOther.mc_SeeOtherBtn")),
                          [this] { dispatch(Basic_Events::FunShowExample); });
    click(QStringLiteral("mc_ChooseBtn.mc_WrongBtn"), [this] { WrongBtn(); });
    click(QStringLiteral("mc_ChooseBtn.mc_PrintBtn"), [this] { PrintBtn(); });
    click(QStringLiteral("mc_ChooseBtn.mc_HistoryBtn"), [this] { HistoryBtn(); });
    click(QStringLiteral("mc_ShowScreeningBtn"), [this] { ShowScreeningBtn(); });
    click(QStringLiteral("mc_ExamList.mc_MoreBtn"), [this] { MoreBtnBtn(); });
    click(QStringLiteral("mc_ChooseFinish.mc_ChooseAll"), [this] { ChooseAllBtn(); });
    // A press on a list closes the open drop-down. Listening for Down rather than Click means that
    // the start of a drag closes it too.
    for (const char *name : {"mc_ExamList", "mc_HistoryList", "mc_ExamListBack"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->onPointer(Pointer::Down, [this](const PointerEvent &) { RemoveScreeningBtn(); });
    FunHookAction(QStringLiteral("mc_ChooseFinish.mc_SeeBtn"), &Face_WrongBook::SeeExamBtn);
    FunHookAction(QStringLiteral("mc_ChooseFinish.mc_PrintBtn"), &Face_WrongBook::PrintExamBtn);
    FunHookAction(QStringLiteral("mc_ChooseFinish.mc_DeleteBtn"), &Face_WrongBook::DeleteExamBtn);
    FunHookAction(QStringLiteral("mc_ChooseFinish.mc_PracticeBtn"), &Face_WrongBook::PracticeExamBtn);
    FunHookAction(QStringLiteral("mc_ChooseFinish.mc_AnalysisBtn"), &Face_WrongBook::AnalysisExamBtn);
    FunHookAction(QStringLiteral("mc_ChooseFinish.mc_AnalysisAllBtn"), &Face_WrongBook::AnalysisAllExamBtn);
}

// The counterpart of FunHookControls. The three lists are included for their Down listener, and
// the action buttons follow separately because their names come from kActions.
void Face_WrongBook::FunUnhookControls()
{
    for (const char *name :
         {"btn_Exit", "mc_PatBtn", "mc_PictureBtn", "mc_SeeOther.mc_SeeOtherBtn", "mc_ChooseBtn.mc_WrongBtn",
          "mc_ChooseBtn.mc_PrintBtn", "mc_ChooseBtn.mc_HistoryBtn", "mc_ShowScreeningBtn", "mc_ExamList.mc_MoreBtn",
          "mc_ChooseFinish.mc_ChooseAll", "mc_ExamList", "mc_HistoryList", "mc_ExamListBack"})
        if (Clip *c = FunPart(QLatin1String(name)))
            c->offAllPointers();
    for (const char *name : kActions)
        if (Clip *c = FunPart(QStringLiteral("mc_ChooseFinish.") + QLatin1String(name)))
            c->offAllPointers();
}

// ---------------------------------------------------------------- action bar and tabs

void Face_WrongBook::FunShowChooseFinishBtn(int n)
{
    // With no cards shown the bar is left exactly as it was, caption and looks included. Otherwise
    // n above 0 means that the shown group has ticked problems.
    Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish"));
    if (!bar || int_ShowExam_Num == 0)
        return;
    // All six are hidden first, so that just the ones placed for the current tab and group remain.
    for (const char *name : kActions)
        if (Clip *b = bar->part(QLatin1String(name)))
            b->setVisible(false);
    int count = 0;
    const bool unanalysed = FunUnanalysedShown();
    // The tab and the group choose both the buttons and the selection that is counted. The counts
    // are read from the int_ fields, not from the lists, so FunSyncCounts must have run after the
    // last change of a selection.
    if (int_ListShow_Type == 0 && unanalysed) {
        place(bar, "mc_DeleteBtn", -66, 0.8);
        place(bar, "mc_SeeBtn", 62, 0.8);
        place(bar, "mc_AnalysisAllBtn", 190, 0.8);
        place(bar, "mc_AnalysisBtn", 318, 0.8);
        count = int_Analysis_ExamNum;
    } else if (int_ListShow_Type == 0) {
        place(bar, "mc_DeleteBtn", -17, 1);
        place(bar, "mc_PracticeBtn", 143, 1);
        place(bar, "mc_SeeBtn", 303, 1);
        count = int_Practice_ExamNum;
    } else {
        place(bar, "mc_PrintBtn", 303, 1);
        count = int_Print_ExamNum;
    }
    // Nothing ticked disables the bar: a count of 0 gives state 1, frame 3 on the buttons, and
    // clicks that FunHookAction ignores.
    FunShowChooseBtnFace(count > 0 ? 0 : 1);
    if (TextField *tips = bar->field(QStringLiteral("txt_Tips")))
        Basic_Text::FunShow(tips, QStringLiteral("已选 ") + QString::number(count) + QStringLiteral(" 题"));
    if (Clip *all = bar->part(QStringLiteral("mc_ChooseAll")))
        all->gotoFrame(boo_JugeChooseAll ? 2 : 1);
    const int k = Var_Main::WrongBook_NowShowUnit;
    // The tick state is kept per group in arr_Unit_ExamChoose, so k has to lie inside the groups
    // now listed. A group with id -1 has its flag set like the others, but its row shows no mark.
    if (!unanalysed && k >= 0 && k < int_Unit_Num) {
        arr_Unit_ExamChoose[k] = n > 0 ? 1 : 0;
        if (Clip *row = arr_Unit_Movie.value(k))
            if (Clip *mark = row->part(QStringLiteral("mc_Tips")))
                mark->setVisible(n > 0 && arr_Unit_Id.at(k) != -1);
    } else if (unanalysed && int_ListShow_Type == 1 && movie_AnalysisBtn) {
        if (Clip *mark = movie_AnalysisBtn->part(QStringLiteral("mc_Tips")))
            mark->setVisible(false);
    }
}

// Any state other than 0 is stored as 1. The field and the frames change together because the
// hooks judge by the field while the user sees the frame.
void Face_WrongBook::FunShowChooseBtnFace(int state)
{
    int_ChooseBtnShowType = state == 0 ? 0 : 1;
    for (const char *name : kActions)
        if (Clip *b = FunPart(QStringLiteral("mc_ChooseFinish.") + QLatin1String(name)))
            b->gotoFrame(state == 0 ? 1 : 3);
}

// Frame 2 marks the current tab. The history button belongs to the print tab and starts unselected
// here, so FunShowHistory has to set its frames after this call.
void Face_WrongBook::FunShowTypeBtn()
{
    Clip *wrong = FunPart(QStringLiteral("mc_ChooseBtn.mc_WrongBtn"));
    Clip *print = FunPart(QStringLiteral("mc_ChooseBtn.mc_PrintBtn"));
    Clip *history = FunPart(QStringLiteral("mc_ChooseBtn.mc_HistoryBtn"));
    if (wrong)
        wrong->gotoFrame(int_ListShow_Type == 0 ? 2 : 1);
    if (print)
        print->gotoFrame(int_ListShow_Type == 1 ? 2 : 1);
    if (history) {
        history->setVisible(int_ListShow_Type == 1);
        history->gotoFrame(1);
    }
    for (auto [c, text] : {std::pair{wrong, "错题"}, std::pair{print, "打印"}, std::pair{history, "历史"}})
        if (c)
            if (TextField *t = c->field(QStringLiteral("txt_Name")))
                Basic_Text::FunShow(t, QString::fromUtf8(text));
}

// Drops the ticks of all three selections and the flags of the groups. Marks already drawn on the
// group rows are not touched, which is why FunCreatePrintFile hides them itself.
void Face_WrongBook::FunEmptyShowData()
{
    arr_Analysis_ExamVCode.clear();
    arr_Practice_ExamVCode.clear();
    arr_Print_ExamVCode.clear();
    FunSyncCounts();
    for (int &c : arr_Unit_ExamChoose)
        c = 0;
}

// The panel is hidden, not closed, so sprite_Print stays usable for the next PrintExamBtn.
void Face_WrongBook::FunHidePrint()
{
    if (sprite_Print)
        sprite_Print->setVisible(false);
}

// ---------------------------------------------------------------- tabs

void Face_WrongBook::FunShowListType(int type)
{
    // A change of tab drops the selections and rebuilds the group rows; a tap on the current tab
    // keeps the ticks. The selections are emptied before FunShowChooseBtn, so that the redraw
    // starts from none ticked.
    if (int_ListShow_Type != type) {
        FunRemoveScreeningList();
        int_ListShow_Type = type;
        FunEmptyShowData();
        FunShowScreeningList();
        FunShowChooseBtn();
        FunShowTypeBtn();
    }
    // Done for the current tab as well, since the print panel or the history may be standing in
    // place of the cards.
    FunHidePrint();
    FunShowList(true);
}

void Face_WrongBook::WrongBtn() { FunShowListType(0); }

void Face_WrongBook::PrintBtn()
{
    FunShowListType(1);
    // FunShowListType leaves the tab looks alone when the print tab is already current, but
    // FunShowHistory has by then swapped these two frames. Coming back from the history needs them
    // set here.
    if (Clip *c = FunPart(QStringLiteral("mc_ChooseBtn.mc_PrintBtn")))
        c->gotoFrame(2);
    if (Clip *c = FunPart(QStringLiteral("mc_ChooseBtn.mc_HistoryBtn")))
        c->gotoFrame(1);
    // The history and the print panel hide the bar. It comes back only when there are cards to act
    // on.
    if (int_ShowExam_Num > 0)
        if (Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish")))
            bar->setVisible(true);
}

void Face_WrongBook::HistoryBtn()
{
    // For int_HasShowScreening, 0 means the drop-down is open and 1 that it is closed.
    if (Var_Basic::Screen_Direction == 0 && int_HasShowScreening == 0)
        FunRemoveScreeningFace();
    FunShowHistory();
}

// ---------------------------------------------------------------- group rows

void Face_WrongBook::UnAnalysisBtn()
{
    const bool historyShown =
        FunPart(QStringLiteral("mc_HistoryList")) && FunPart(QStringLiteral("mc_HistoryList"))->isVisible();
    // Entering this group leads to the wrong-question tab, even from the print tab, and starts
    // with empty selections. The old cards and rows are removed before the tab and group values
    // change.
    if (!FunUnanalysedShown()) {
        FunRemoveExamList();
        FunRemoveScreeningList();
        int_ListShow_Type = 0;
        Var_Main::WrongBook_ShowType = 0;
        FunEmptyShowData();
        FunShowScreeningList();
        FunShowExamList(0);
        FunShowTypeBtn();
    } else if (historyShown) {
        // The row of the group shown, under the print history: back to its cards, as the tab does.
        PrintBtn();
        // PrintBtn has already hidden the panel and shown the list.
        return;
    }
    FunHidePrint();
    FunShowList(true);
}

void Face_WrongBook::UnitBtn(int k)
{
    const bool historyShown =
        FunPart(QStringLiteral("mc_HistoryList")) && FunPart(QStringLiteral("mc_HistoryList"))->isVisible();
    // Asked before WrongBook_ShowType and WrongBook_NowShowUnit change, as is latestNow below,
    // because both answers are about the group being left.
    const bool unanalysed = FunUnanalysedShown();
    if (unanalysed || k != Var_Main::WrongBook_NowShowUnit) {
        FunRemoveExamList();
        FunRemoveScreeningList();
        const bool latestNow = FunLatestShown();
        // Ticks survive a move between ordinary groups, so one print or practice set can be
        // gathered from several. They are dropped when the unanalysed group is left on the
        // wrong-question tab, and when the latest group or one with id -1 is left or entered.
        // Going from group 2 to group 3 keeps them, for example.
        if ((unanalysed && int_ListShow_Type == 0) || latestNow || arr_Unit_Id.value(k) == -1)
            FunEmptyShowData();
        Var_Main::WrongBook_ShowType = 1;
        Var_Main::WrongBook_NowShowUnit = k;
        FunShowScreeningList();
        FunShowExamList(0);
    } else if (historyShown) {
        // The same group tapped under the print history: its cards are still built, so the tab's
        // own way back is enough.
        PrintBtn();
        return;
    }
    FunShowTypeBtn();
    FunHidePrint();
    FunShowList(true);
}

// ---------------------------------------------------------------- cards

void Face_WrongBook::ExamBtn(int i)
{
    if (i < 0 || i >= int_ShowExam_Num)
        return;
    // An unanalysed problem goes straight to filing. The tapped code replaces whatever was ticked,
    // and the counts are synced before the event so that they say 1.
    if (FunUnanalysedShown()) {
        Var_Main::Analysis_Type = 0;
        int_Analysis_Type = 0;
        arr_Analysis_ExamVCode = {arr_ShowExam_VCode.at(i)};
        FunSyncCounts();
        dispatch(Basic_Events::FunShowAnalysis);
        return;
    }
    // The whole shown list is browsed, starting at the tapped card. With 12 cards, a tap on the
    // fifth passes twelve kinds of 0 and start 4.
    FunShowBrowseExam(QList<int>(int_ShowExam_Num, 0), i, QStringList(arr_ShowExam_VCode));
}

void Face_WrongBook::ChooseBtn(int i)
{
    if (i < 0 || i >= int_ShowExam_Num)
        return;
    QList<QString> &selection = FunCurrentSelection();
    const QString code = arr_ShowExam_VCode.at(i);
    // arr_ShowExam_Choose still holds the state from before this tap, so 0 means the tap ticks the
    // card. removeAll also clears a code that was entered twice.
    if (arr_ShowExam_Choose.at(i) == 0)
        selection.append(code);
    else
        selection.removeAll(code);
    // Counts first, then the redraw, because the bar's caption and looks are made from the counts.
    FunSyncCounts();
    FunShowChooseBtn();
}

void Face_WrongBook::ChooseAllBtn()
{
    // Works on the selection of the current tab and group, with just the codes of the cards now
    // shown.
    Face_BookPanel::FunChooseAll(FunCurrentSelection(), arr_ShowExam_VCode, boo_JugeChooseAll);
    FunSyncCounts();
    FunShowChooseBtn();
}

void Face_WrongBook::MoreBtnBtn()
{
    FunRemoveExamList();
    Var_Main::Recently_ShowNum += 10;
    // The next ten of the latest group, unticked.
    const QList<int> latest = FunLatestRecords(Var_Main::WrongBook_Subject);
    // Recently_ShowNum is the total wanted, so the new batch is its last ten, cut at the end of
    // the records. With 34 records, going from 30 to 40 adds indexes 30 to 33; with 30 records the
    // loop does not run.
    const int end = std::min(static_cast<int>(latest.size()), Var_Main::Recently_ShowNum);
    for (int k = std::max(0, Var_Main::Recently_ShowNum - 10); k < end; ++k)
        FunShowRecord(Var_Main::All_Exam_Data.at(latest.at(k)), 0);
    int_ShowExam_Num = static_cast<int>(arr_ShowExam_VCode.size());
    obj_Cards.FunAppendCards();
    FunShowExamList(1);
}

// ---------------------------------------------------------------- the action buttons

void Face_WrongBook::SeeExamBtn()
{
    // Browses the ticked problems. Kind 1 marks them as unanalysed, which makes FunBrowseToFiling
    // file the current one and all after it; with kind 0 it files a single one.
    if (!FunUnanalysedShown())
        FunShowBrowseExam(QList<int>(int_Practice_ExamNum, 0), 0,
                          FunCodes(arr_Practice_ExamVCode, int_Practice_ExamNum));
    else
        FunShowBrowseExam(QList<int>(int_Analysis_ExamNum, 1), 0,
                          FunCodes(arr_Analysis_ExamVCode, int_Analysis_ExamNum));
}

void Face_WrongBook::PracticeExamBtn() { dispatch(Basic_Events::FunShowPractice); }

void Face_WrongBook::AnalysisExamBtn()
{
    // Set afresh each time, since FunBrowseToFiling may have left Analysis_Type at 1, 2 or 3.
    int_Analysis_Type = 0;
    Var_Main::Analysis_Type = 0;
    dispatch(Basic_Events::FunShowAnalysis);
}

void Face_WrongBook::AnalysisAllExamBtn()
{
    // This 1 is the one difference from AnalysisExamBtn; the ticked codes stay as they are.
    int_Analysis_Type = 1;
    Var_Main::Analysis_Type = 0;
    dispatch(Basic_Events::FunShowAnalysis);
}

void Face_WrongBook::DeleteExamBtn() { FunShowDeleteTips(); }

// ---------------------------------------------------------------- drop-down group list

void Face_WrongBook::ShowScreeningBtn()
{
    // A tap while the field holds neither 0 nor 1 is ignored.
    if (int_HasShowScreening == 0)
        FunRemoveScreeningFace();
    else if (int_HasShowScreening == 1)
        FunShowScreeningFace();
}

void Face_WrongBook::RemoveScreeningBtn()
{
    if (Var_Basic::Screen_Direction == 0 && int_HasShowScreening == 0)
        FunRemoveScreeningFace();
}

void Face_WrongBook::FunShowScreeningFace()
{
    Face_BookPanel::FunSlide(this, FunPart(QStringLiteral("mc_Screening")), kPortraitTop, true, int_HasShowScreening,
                             kSlideSeconds);
    if (Clip *drop = FunPart(QStringLiteral("mc_ShowScreeningBtn"))) {
        drop->gotoFrame(2);
        if (TextField *t = drop->field(QStringLiteral("txt_Name")))
            Basic_Text::FunShow(t, QStringLiteral("隐藏单元列表"));
    }
}

void Face_WrongBook::FunRemoveScreeningFace()
{
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    if (!screening)
        return;
    const Clip *back = screening->part(QStringLiteral("mc_Back"));
    // The closed position lies above the open one by the height of mc_Back: a height of 400 gives
    // 120 - 400 = -280. Without that part the target is the open position itself.
    Face_BookPanel::FunSlide(this, screening, kPortraitTop - (back ? back->height() : 0), false, int_HasShowScreening,
                             kSlideSeconds);
    if (Clip *drop = FunPart(QStringLiteral("mc_ShowScreeningBtn"))) {
        drop->gotoFrame(1);
        if (TextField *t = drop->field(QStringLiteral("txt_Name")))
            Basic_Text::FunShow(t, QStringLiteral("显示单元列表"));
    }
}
