/*
 * Runs a book of problems with two tabs, practice and explanation, each filtered by the unit
 * picked in a side list. The tab, the unit index and the gathered example problems live in
 * Var_Main, while the code lists kept here run parallel to the cards on screen. A change of tab or
 * unit removes both lists, sets those globals, and then calls FunShowScreeningList and FunShowExam
 * in that order. Card sets report each new stacking to FunPlaceBlocks, which sums the heights and
 * renews the drag. Starting work means filling fields with the chosen codes and dispatching an
 * event that carries only its name.
 */
#include "Face/Practice/Face_P_MathBook.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Data/Data_Exam.h"
#include "Face/Face_BookCards.h"
#include "Face/Face_BookPanel.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
// Steps down the unit list before scaling: 65 for each row and 40 for the heading that stands
// between the first row and the others.
constexpr double kRow = 65;
constexpr double kTitle = 40;
constexpr double kColumn = 320; // the unit column in landscape, design units
// Screen widths at which the zoom factor is 1. Turned, the unit column of 320 and the content of
// 786 take 1106 of the 1136.
constexpr double kPortraitWidth = 786;
constexpr double kLandscapeWidth = 1136;
constexpr double kBarHeight = 90; // the choice bar as drawn
constexpr double kFold = 0.15, kSlide = 0.25;

const QString kRule =
    QStringLiteral("登记的错题第二天起系统安排练习三天次，错误原因是“粗心大意”等非知识点类错误不在练习范围。");
const QString kTip = QStringLiteral("错题将在这里进行三天次的连续练习（粗心大意等非知识点类型错题除外）");

// Keeps the order of the list it is given. A card's index can therefore also be used in the code
// and pass lists that are filled in the same loop as the problems.
QList<Face_BookCards::Entry> FunEntries(const QList<const Data_Exam *> &exams)
{
    QList<Face_BookCards::Entry> out;
    for (const Data_Exam *e : exams)
        out.append({e->VCode, e->ProblemText, e->PictureAddress, QString()});
    return out;
}
} // namespace

Face_P_MathBook::Face_P_MathBook() = default;
Face_P_MathBook::~Face_P_MathBook() = default;

// Null before FunShow and after FunRemove, and null results are tested by the callers, so the
// layout and text methods can run when a part is not there.
Clip *Face_P_MathBook::FunPart(const QString &path) const
{
    return sprite_RecommendBook ? sprite_RecommendBook->part(path) : nullptr;
}

void Face_P_MathBook::FunText(const QString &path, const QString &text)
{
    if (sprite_RecommendBook)
        if (TextField *f = sprite_RecommendBook->field(path))
            Basic_Text::FunShow(f, text);
}

// Any stored value other than 1 counts as the practice tab, so the rest of the class has just two
// cases to handle.
int Face_P_MathBook::FunShowType() const { return Var_Main::Recommend_ShowType == 1 ? 1 : 0; }

int Face_P_MathBook::FunNowUnitId() const
{
    // An index outside the list gives an id one below the today unit, so a stale index is neither
    // an access error nor mistaken for today.
    return arr_Unit.value(Var_Main::RecommendBook_NowUnit, Ass_MathBook::Unit{Ass_MathBook::kTodayUnit - 1, {}, 0}).id;
}

// ---------------------------------------------------------------- building and removal

void Face_P_MathBook::FunShow()
{
    sprite_RecommendBook = Platform::ClipLibrary::create(QStringLiteral("practice_MathBook"));
    addChild(sprite_RecommendBook);
    FunTakeBackKey();
    // The lists further down are laid out once before FunChangeScreen works out the real factor,
    // so they need a neutral one. FunChangeScreen then lays them out again.
    num_Face_ZoomRate = 1;
    int_ShowScreeningType = 0;
    arr_ChooseExplain_VCode.clear();
    int_ChooseExplain_Num = 0;
    Var_Main::Expand_Exam_Data.clear();
    Var_Main::Expand_Exam_Num = 0;
    num_ScreenWidth = Var_Basic::Screen_ShowWidth;
    num_ScreenHeight = Var_Basic::Screen_ShowHeight;
    int_HasTodayReturnDo = 0;

    // The card sets are given containers inside the new clip, so they can be made only after it.
    // The two practice sets each have a holder inside their block, while the explanation cards lie
    // directly on the content list.
    cards_Wrong = std::make_unique<Face_BookCards>(FunPart(QStringLiteral("mc_ExamList.mc_Wrong.mc_Cards")), nullptr,
                                                   QStringLiteral("practice_Exam"));
    cards_Recommend = std::make_unique<Face_BookCards>(FunPart(QStringLiteral("mc_ExamList.mc_Recommend.mc_Cards")),
                                                       nullptr, QStringLiteral("practice_Exam"));
    cards_Explain = std::make_unique<Face_BookCards>(FunPart(QStringLiteral("mc_ExamList")), nullptr);
    for (Face_BookCards *c : {cards_Recommend.get(), cards_Explain.get()}) {
        c->str_PictureBase = Var_Main::Address_ExpandPicture;
        c->obj_Cache = Basic_Loader::Cache::Keyed; // examples keep to their own cache area
    }
    cards_Wrong->fun_Body = Basic_Guard::FunWhile(this, [this](int i) { WrongExamBtn(i); });
    cards_Recommend->fun_Body = Basic_Guard::FunWhile(this, [this](int i) { RecommendExamBtn(i); });
    cards_Explain->fun_Body = Basic_Guard::FunWhile(this, [this](int i) { ExplainExamBtn(i); });
    // Only explanation cards get a tick handler, since several of them can be collected before
    // starting. A tap on a card body starts that single problem on both tabs.
    cards_Explain->fun_Tick = Basic_Guard::FunWhile(this, [this](int i) { ExplainChooseBtn(i); });
    // The reported height is ignored: FunPlaceBlocks asks every set it needs for its current
    // height, so one handler serves all three.
    const auto placed = Basic_Guard::FunWhile(this, [this](double) { FunPlaceBlocks(); });
    // Each card's own marks, on whichever clip shows it: the own problems numbered, the
    // examples with their passed mark, no date on any of them.
    cards_Wrong->fun_Dress = [](int i, Clip *card) {
        if (Clip *badge = card->part(QStringLiteral("mc_Num")))
            badge->gotoFrame(1);
        if (TextField *f = card->field(QStringLiteral("mc_Num.txt_Num")))
            Basic_Text::FunShow(f, QString::number(i + 1));
        card->setPartVisible(QStringLiteral("txt_Data"), false);
    };
    cards_Recommend->fun_Dress = Basic_Guard::FunWhile(this, [this](int i, Clip *card) {
        card->setPartVisible(QStringLiteral("txt_Data"), false);
        if (Clip *badge = card->part(QStringLiteral("mc_Num"))) {
            badge->setVisible(arr_RecommendExam_DoPass.value(i) != 0);
            badge->gotoFrame(2);
        }
    });
    cards_Explain->fun_Dress = [](int, Clip *card) { card->setPartVisible(QStringLiteral("txt_Data"), false); };
    cards_Wrong->fun_Placed = placed;
    cards_Recommend->fun_Placed = placed;
    cards_Explain->fun_Placed = placed;

    // Fills arr_Unit, which the row list and FunNowUnitId both read, so it has to come before
    // either list is shown.
    FunAssScreeningData();
    if (Clip *bar = FunPart(QStringLiteral("mc_ChooseExplain")))
        bar->setVisible(false);
    // With no explanations in any unit the tab would lead to an empty page, so its button is
    // hidden.
    if (Var_Main::Recommend_Unit_ExplainAllNum == 0)
        if (Clip *tab = FunPart(QStringLiteral("mc_ExplainBtn")))
            tab->setVisible(false);
    FunText(QStringLiteral("mc_PatBtn.txt_Name"), QStringLiteral("拍"));
    FunText(QStringLiteral("mc_PictureBtn.txt_Name"), QStringLiteral("图"));
    FunText(QStringLiteral("mc_WrongBtn.txt_Name"), QStringLiteral("练习"));
    FunText(QStringLiteral("mc_ExplainBtn.txt_Name"), QStringLiteral("讲解"));
    FunText(QStringLiteral("mc_Screening.mc_Title.txt_Name"), QStringLiteral("按单元分类"));
    FunText(QStringLiteral("mc_ChooseExplain.mc_ChooseAll.txt_Name"), QStringLiteral("全选"));
    FunText(QStringLiteral("mc_ChooseExplain.mc_StartBtn.txt_Name"), QStringLiteral("开始练习"));
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.txt_Name"), QStringLiteral("错题"));
    FunText(QStringLiteral("mc_ExamList.mc_Recommend.txt_Name"), QStringLiteral("易错题"));
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.mc_HiddenBtn.txt_Name"), QStringLiteral("隐藏"));
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.mc_DetailsBtn.txt_Name"), QStringLiteral("详情"));
    FunText(QStringLiteral("mc_ExamList.mc_Recommend.mc_StartBtn.txt_Name"), QStringLiteral("练 习"));
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.mc_DoRuleBtn.txt_Name"), QStringLiteral("练习规则"));
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips1"), kRule);
    FunText(QStringLiteral("mc_Tips.mc_Show.mc_YesBtn.txt_Name"), QStringLiteral("确 定"));
    FunText(QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn.txt_Name"), QStringLiteral("不再显示"));
    FunText(QStringLiteral("mc_Tips.mc_Show.txt_Name"), kTip);
    if (Clip *tips = FunPart(QStringLiteral("mc_Tips")))
        tips->setVisible(false);
    // Rows come first, because showing explanations marks the current row and showing the own
    // problems relies on the details flag reset there. FunChangeScreen follows, as it measures the
    // finished blocks for the drags and the tip's place.
    FunShowScreeningList();
    FunShowExam();
    FunChangeScreen();
    FunHookButtons();
    // The tip appears while its count is below 10 and it has not been shown yet. Closing it
    // normally adds 1, so a count of 9 becomes 10 and ends it; ticking the box sets 10 straight
    // away.
    if (Var_Basic::Tips_PracticeFace_Num < 10 && Var_Basic::Tips_HasShow_PracticeFace == 0)
        FunShowTips();
}

void Face_P_MathBook::FunHookButtons()
{
    // Every hooked clip is remembered in arr_Hooked so that FunRemove can unhook it. A part that
    // the clip does not have is skipped.
    const auto hook = [this](const QString &path, std::function<void()> fn) {
        if (Clip *c = FunPart(path)) {
            Basic_Button::FunHook(c, Basic_Guard::FunWhile(this, std::move(fn)));
            arr_Hooked.append(c);
        }
    };
    hook(QStringLiteral("btn_Exit"), [this] { FunExit(); });
    hook(QStringLiteral("mc_WrongBtn"), [this] { WrongBtn(); });
    hook(QStringLiteral("mc_ExplainBtn"), [this] { ExplainBtn(); });
    hook(QStringLiteral("mc_PatBtn"), [this] { PatBtn(); });
    hook(QStringLiteral("mc_PictureBtn"), [this] { PictureBtn(); });
    hook(QStringLiteral("mc_ShowScreeningBtn"), [this] { ShowScreeningBtn(); });
    hook(QStringLiteral("mc_ChooseExplain.mc_StartBtn"), [this] { ExplainStartBtn(); });
    hook(QStringLiteral("mc_ChooseExplain.mc_ChooseAll"), [this] { ExplainChooseAllBtn(); });
    hook(QStringLiteral("mc_ExamList.mc_Wrong.mc_HiddenBtn"), [this] { WrongHiddenBtn(); });
    hook(QStringLiteral("mc_ExamList.mc_Wrong.mc_DetailsBtn"), [this] { WrongDetailsBtn(); });
    hook(QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn"), [this] { WrongStartBtn(); });
    hook(QStringLiteral("mc_ExamList.mc_Recommend.mc_StartBtn"), [this] { RecommendStartBtn(); });
    hook(QStringLiteral("mc_Tips.mc_Back"), [this] { ExitTipsBtn(); });
    hook(QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn"), [this] { NoTipsBtn(); });
    hook(QStringLiteral("mc_Tips.mc_Show.mc_YesBtn"), [this] { ExitTipsBtn(); });
    // The rule text answers the press itself; a tap on the list folds the unit list away
    // and still reaches the card under it.
    if (Clip *rule = FunPart(QStringLiteral("mc_ExamList.mc_Wrong.mc_DoRuleBtn"))) {
        rule->setChildrenTakePointer(false);
        rule->onPointer(Pointer::Down, Basic_Guard::FunWhile(this, [this](const PointerEvent &) { DoRuleBtn(); }));
        arr_Hooked.append(rule);
    }
    for (const char *path : {"mc_ExamList", "mc_ExamListBack"})
        if (Clip *c = FunPart(QLatin1String(path))) {
            c->onPointer(Pointer::Click,
                         Basic_Guard::FunWhile(this, [this](const PointerEvent &) { RemoveScreeningBtn(); }));
            arr_Hooked.append(c);
        }
}

// Takes things down from the outside in: handlers first, then rows, cards and tweens, and the clip
// last. The card sets work on containers inside the clip, so they are reset while it still exists.
// A second call ends at the first check.
void Face_P_MathBook::FunRemove()
{
    if (FunRemoved())
        return;
    FunMarkRemoved();
    Basic_Button::FunUnhookAll(arr_Hooked);
    FunRemoveScreeningList();
    FunRemoveExam();
    for (auto *cards : {cards_Wrong.get(), cards_Recommend.get(), cards_Explain.get()})
        if (cards)
            cards->FunDrop();
    // A running slide would go on moving a clip that is about to be deleted.
    for (const char *path : {"mc_Screening", "mc_ChooseExplain"})
        if (Clip *c = FunPart(QLatin1String(path)))
            Platform::Tween::stop(c);
    cards_Wrong.reset();
    cards_Recommend.reset();
    cards_Explain.reset();
    if (sprite_RecommendBook)
        deleteChild(sprite_RecommendBook);
    sprite_RecommendBook = nullptr;
}

// ---------------------------------------------------------------- units

void Face_P_MathBook::FunAssScreeningData()
{
    // Runs on opening and on a change of tab, but not on a change of unit. That is why the tick
    // marks of other units in arr_Unit_ExamChoose outlive a switch between units.
    arr_Unit = FunShowType() == 0 ? Ass_MathBook::FunPracticeUnits(Var_Main::PracticeBook_Subject)
                                  : Ass_MathBook::FunExplainUnits();
    arr_Unit_ExamChoose = QList<int>(arr_Unit.size(), 0);
}

void Face_P_MathBook::FunShowScreeningList()
{
    // Clears any earlier rows first, so calling this twice does not double the list.
    FunRemoveScreeningList();
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    if (!list)
        return;
    const bool practice = FunShowType() == 0;
    if (practice)
        int_WrongExam_HasShowDetails = 0;
    Clip *title = list->part(QStringLiteral("mc_Title"));
    if (title)
        title->setVisible(practice && arr_Unit.size() > 1);
    double y = 0;
    for (int i = 0; i < arr_Unit.size(); ++i) {
        const Ass_MathBook::Unit &u = arr_Unit.at(i);
        // The heading is put in just before the second row. With three units the rows stand at 0,
        // 105 and 170 with the heading at 65, and the list ends at 235.
        if (practice && i == 1 && title && title->isVisible()) {
            title->setPos(0, y);
            y += kTitle;
        }
        Clip *row = Platform::ClipLibrary::create(practice ? QStringLiteral("practice_Screening")
                                                           : QStringLiteral("wrongbook_Screening"));
        row->setName(QStringLiteral("mc_Unit") + QString::number(i));
        row->setPos(0, y);
        y += kRow;
        row->gotoFrame(i == Var_Main::RecommendBook_NowUnit ? 2 : 1);
        if (TextField *f = row->field(QStringLiteral("txt_Name")))
            Basic_Text::FunShow(f, u.name);
        if (!practice) {
            if (TextField *f = row->field(QStringLiteral("txt_Num")))
                Basic_Text::FunShow(f, QString::number(u.examNum));
            // Marks a unit that has ticked explanations, so the user can find them again from
            // another unit.
            row->setPartVisible(QStringLiteral("mc_Tips"), arr_Unit_ExamChoose.value(i) == 1);
        }
        if (i == Var_Main::RecommendBook_NowUnit)
            FunText(QStringLiteral("mc_ShowScreeningBtn.txt_NowShow"),
                    QStringLiteral("（") + u.name + QStringLiteral("）"));
        list->addChild(row);
        // The handler holds the row's index into arr_Unit, so the rows must be built anew whenever
        // arr_Unit is refilled.
        Basic_Button::FunHook(row, Basic_Guard::FunWhile(this, [this, i] { UnitBtn(i); }));
        arr_Unit_Movie.append(row);
    }
    if (Clip *tab = FunPart(QStringLiteral("mc_WrongBtn")))
        tab->gotoFrame(practice ? 2 : 1);
    if (Clip *tab = FunPart(QStringLiteral("mc_ExplainBtn")))
        tab->gotoFrame(practice ? 1 : 2);
    FunText(QStringLiteral("mc_WrongBtn.txt_Name"), QStringLiteral("练习"));
    FunText(QStringLiteral("mc_ExplainBtn.txt_Name"), QStringLiteral("讲解"));
    // Kept unscaled; FunLayoutScreening applies the factor, so turning the screen does not need
    // new rows.
    num_ScreeningRows_Height = y;
    FunLayoutScreening();
}

// The unit list's heights and drag: in portrait at least as high as the space under its
// button, in landscape as high as its rows (drawn at the scale factor).
void Face_P_MathBook::FunLayoutScreening()
{
    const bool portrait = Var_Basic::Screen_Direction == 0;
    const double H = Var_Basic::Screen_ShowHeight;
    const double rows = num_ScreeningRows_Height;
    Clip *unitsBack = FunPart(QStringLiteral("mc_Screening.mc_Back"));
    if (portrait) {
        // The choice bar covers the foot of the list only upright. With a height of 1136, a factor
        // of 1 and the bar showing, 1136 - 120 - 90 leaves 926.
        num_ScreeningMask_Height =
            H - 120 - (FunShowType() == 1 && boo_ChooseBarShown ? kBarHeight * num_Face_ZoomRate : 0);
        num_ScreeningShow_Height = std::max(num_ScreeningMask_Height, rows);
        if (unitsBack) {
            unitsBack->setOpacity(0.2);
            unitsBack->setWidth(Var_Basic::Screen_ShowWidth);
            unitsBack->setHeight(num_ScreeningShow_Height);
        }
    } else {
        num_ScreeningMask_Height = H - 60;
        // Turned, the whole list clip is scaled, so the drag needs the scaled height while the
        // back, being a child, takes the plain one. Rows of 235 at factor 1.2 are 282 on screen.
        num_ScreeningShow_Height = rows * num_Face_ZoomRate;
        if (unitsBack) {
            unitsBack->setOpacity(0);
            unitsBack->setWidth(kColumn);
            unitsBack->setHeight(rows);
        }
    }
    FunShowScreeningMove();
}

void Face_P_MathBook::FunRemoveScreeningList()
{
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    for (Clip *row : std::as_const(arr_Unit_Movie)) {
        Basic_Button::FunUnhook(row);
        if (list)
            list->deleteChild(row);
    }
    // The rows are gone, so their pointers must go too. FunShowExplainChooseBtn checks its index
    // against the size of this list.
    arr_Unit_Movie.clear();
    move_Screening.FunRemove();
}

// ---------------------------------------------------------------- content

void Face_P_MathBook::FunShowExam()
{
    const bool practice = FunShowType() == 0;
    for (const char *block : {"mc_ExamList.mc_Wrong", "mc_ExamList.mc_Recommend"})
        if (Clip *c = FunPart(QLatin1String(block)))
            c->setVisible(practice);
    if (practice) {
        boo_ChooseBarShown = false;
        if (Clip *bar = FunPart(QStringLiteral("mc_ChooseExplain"))) {
            // Practice has no choice bar, so it is put away at once without a slide. A slide still
            // running is stopped first, or it would carry the bar away from the place set here.
            Platform::Tween::stop(bar);
            bar->setVisible(false);
            bar->setY(Var_Basic::Screen_ShowHeight);
        }
        if (Clip *back = FunPart(QStringLiteral("mc_ExamList.mc_Back")))
            back->setHeight(20);
        FunShowRecommendExam(); // gathers the examples first: the own block comes above them
        FunShowWrongExam();
        // Settles the page once the heights of both blocks are known, whatever the card sets
        // reported while they were being filled.
        FunPlaceBlocks();
        return;
    }
    FunShowExplainExam();
}

// Empties the content but keeps the three card sets and their handlers, because the next tab or
// unit fills them again. Only FunRemove destroys them.
void Face_P_MathBook::FunRemoveExam()
{
    for (auto *cards : {cards_Wrong.get(), cards_Recommend.get(), cards_Explain.get()})
        if (cards)
            cards->FunRemove();
    Clip *block = FunPart(QStringLiteral("mc_ExamList.mc_Wrong"));
    for (Clip *item : std::as_const(arr_WrongExam_Movie))
        if (block)
            block->deleteChild(item);
    arr_WrongExam_Movie.clear();
    move_Exam.FunRemove();
}

// Shows the user's own problems of the unit as numbered items with pass marks, and prepares their
// cards below. Relies on FunShowScreeningList having run first, which resets the details flag.
void Face_P_MathBook::FunShowWrongExam()
{
    Clip *block = FunPart(QStringLiteral("mc_ExamList.mc_Wrong"));
    if (!block)
        return;
    const int unit = FunNowUnitId();
    const bool today = unit == Ass_MathBook::kTodayUnit;
    obj_Own = Ass_MathBook::FunOwnProblems(unit, int_HasTodayReturnDo == 1);
    arr_WrongExam_VCode.clear();
    arr_WrongExam_DoPass.clear();
    // These point into Var_Main::All_Exam_Data and are used only within this method, during which
    // that list is not changed.
    QList<const Data_Exam *> exams;
    for (int i : std::as_const(obj_Own.index)) {
        const Data_Exam &e = Var_Main::All_Exam_Data.at(i);
        arr_WrongExam_VCode.append(e.VCode);
        arr_WrongExam_DoPass.append(e.DoPass);
        exams.append(&e);
    }
    const Ass_MathBook::Message message = Ass_MathBook::FunOwnMessage(unit, obj_Own, int_HasTodayReturnDo == 1);
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips"), message.text);
    Clip *start = block->part(QStringLiteral("mc_StartBtn"));
    // An empty label means there is nothing to start, so the button is hidden. Otherwise the same
    // button serves two cases, and WrongStartBtn tells them apart by whether any codes are listed.
    if (start)
        start->setVisible(!message.start.isEmpty());
    FunText(QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn.txt_Name"), message.start);
    block->setVisible(true);
    Clip *back = block->part(QStringLiteral("mc_Back"));
    const int n = static_cast<int>(exams.size());
    block->setPartVisible(QStringLiteral("txt_Tips1"), false);
    if (n > 0) {
        block->setPos(0, 18);
        for (int i = 0; i < n; ++i) {
            Clip *item = Platform::ClipLibrary::create(QStringLiteral("practice_Wrong"));
            item->setName(QStringLiteral("mc_Item") + QString::number(i));
            // Three items to a row. The fifth, with i = 4, is in column 1 of row 1, at x 260 and y
            // 142.
            item->setPos(28 + 232 * (i % 3), 80 + 62 * (i / 3));
            if (TextField *f = item->field(QStringLiteral("txt_Num")))
                Basic_Text::FunShow(f, QString::number(i + 1));
            // Limits the passes to the three marks there are: 2 lights the first two, 5 lights all
            // three, and a negative count lights none.
            const int marks = arr_WrongExam_DoPass.at(i) >= 3 ? 3 : std::max(0, arr_WrongExam_DoPass.at(i));
            for (int m = 0; m < 3; ++m)
                if (Clip *mark = item->part(QStringLiteral("mc_State") + QString::number(m)))
                    mark->gotoFrame(m < marks ? 2 : 1);
            item->setTakesPointer(false);
            block->addChild(item);
            arr_WrongExam_Movie.append(item);
        }
        // Adding 2 before dividing rounds the rows up. Four items make two rows, so head is 204,
        // or 214 for today; with 60 more for the buttons the cards begin at 274, which is also the
        // height of the folded block.
        double head = 80 + 62 * ((n + 2) / 3);
        block->setPartVisible(QStringLiteral("mc_DetailsBtn"), true);
        block->setPartVisible(QStringLiteral("mc_HiddenBtn"), false);
        if (today)
            head += 10;
        block->setPartVisible(QStringLiteral("mc_DoRuleBtn"), today);
        if (back)
            back->setY(0);
        for (const char *name : {"mc_HiddenBtn", "mc_DetailsBtn", "txt_Tips1", "mc_DoRuleBtn"})
            block->setPartY(QLatin1String(name), head);
        head += 60;
        num_WrongShow_Height = head;
        if (Clip *cards = block->part(QStringLiteral("mc_Cards"))) {
            cards->setPos(-4, head);
            cards->setVisible(int_WrongExam_HasShowDetails == 1);
        }
        // The cards are filled even while folded, so FunShowDetails has only to show their
        // container and lay out the page.
        cards_Wrong->FunSetCards(FunEntries(exams));
        cards_Wrong->FunShow(false);
    } else {
        for (const char *name : {"txt_Tips1", "mc_DoRuleBtn", "mc_HiddenBtn", "mc_DetailsBtn"})
            block->setPartVisible(QLatin1String(name), false);
        // Without problems only the message remains, in a fixed height. The block sits 10 lower
        // and its back 10 higher, so the back still begins at 18 as it does in the filled case.
        num_WrongShow_Height = 90;
        block->setPos(0, 28);
        if (back)
            back->setY(-10);
        cards_Wrong->FunSetCards(QList<Face_BookCards::Entry>());
        if (Clip *cards = block->part(QStringLiteral("mc_Cards")))
            cards->setVisible(false);
    }
}

void Face_P_MathBook::FunShowRecommendExam()
{
    Clip *block = FunPart(QStringLiteral("mc_ExamList.mc_Recommend"));
    arr_RecommendExam_VCode.clear();
    arr_RecommendExam_DoPass.clear();
    // The shared list is rebuilt to hold exactly the examples of this unit, in card order. The
    // explanation tab instead adds to it.
    Var_Main::Expand_Exam_Data.clear();
    Var_Main::Expand_Exam_Num = 0;
    const int plan = Ass_MathBook::FunPlanUnit(FunNowUnitId());
    QList<const Data_Exam *> exams;
    for (int i : Ass_MathBook::FunRecommendOrder(plan)) {
        // The plan index is applied only inside the loop, so an empty order never reaches the
        // unit's data.
        const Data_Exam &e = Var_Main::Recommend_Unit_ExamData.at(plan).at(i);
        arr_RecommendExam_VCode.append(e.VCode);
        arr_RecommendExam_DoPass.append(e.DoPass);
        // The pointer goes to the unit's own data and not to Expand_Exam_Data, whose elements may
        // move in memory while it grows.
        exams.append(&e);
        Var_Main::Expand_Exam_Data.append(e);
    }
    // Set before the check for the block, so the shared count matches its list even when there is
    // nothing to draw on.
    Var_Main::Expand_Exam_Num = static_cast<int>(Var_Main::Expand_Exam_Data.size());
    if (!block)
        return;
    const int n = static_cast<int>(exams.size());
    block->setVisible(n > 0);
    if (n == 0) {
        // The block is hidden, but FunPlaceBlocks still counts these 20 as space at the end of the
        // page.
        num_RecommendShow_Height = 20;
        cards_Recommend->FunSetCards(QList<Face_BookCards::Entry>());
        return;
    }
    const QString line = QStringLiteral("共 %1 题。").arg(n);
    FunText(QStringLiteral("mc_ExamList.mc_Recommend.txt_Tips"), line);
    double h = 30;
    if (TextField *f = block->field(QStringLiteral("txt_Tips"))) {
        h = Basic_Text::FunAssTextHeight(line, 22, f->fieldWidth(), 2) + 2;
        f->setFieldHeight(h);
    }
    // Room for the text plus 34, and at least 66. A text height of 30 would give 64 and is raised
    // to 66.
    num_RecommendShow_Height = std::max(h + 34, 66.0);
    if (Clip *cards = block->part(QStringLiteral("mc_Cards")))
        cards->setPos(-4, num_RecommendShow_Height);
    cards_Recommend->FunSetCards(FunEntries(exams));
    cards_Recommend->FunShow(false);
}

// Heights after every stacking of cards: the blocks one under the other, the content list's
// height and its drag.
void Face_P_MathBook::FunPlaceBlocks()
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    if (!list)
        return;
    double content = 0;
    if (FunShowType() == 0) {
        Clip *wrong = list->part(QStringLiteral("mc_Wrong"));
        Clip *recommend = list->part(QStringLiteral("mc_Recommend"));
        // An empty set counts as 0, whatever height it would report itself.
        const double wrongCards = cards_Wrong && cards_Wrong->FunNum() > 0 ? cards_Wrong->FunHeight() : 0;
        // Folded cards keep their height but must not push the examples down, so they are left out
        // unless the details are open.
        const double wrongBack = num_WrongShow_Height + (int_WrongExam_HasShowDetails == 1 ? wrongCards : 0);
        if (Clip *back = wrong ? wrong->part(QStringLiteral("mc_Back")) : nullptr)
            back->setHeight(wrongBack);
        const double recCards = cards_Recommend && cards_Recommend->FunNum() > 0 ? cards_Recommend->FunHeight() : 0;
        const double recBack = num_RecommendShow_Height + recCards;
        if (Clip *back = recommend ? recommend->part(QStringLiteral("mc_Back")) : nullptr)
            back->setHeight(recBack);
        const double wy = wrong ? wrong->y() : 18;
        if (recommend)
            recommend->setPos(0, wy + wrongBack + 18);
        // With the own block at 18 and 274 high, the examples start at 310. If they take 466, the
        // content is 310 + 466 + 18 = 794.
        content = wy + wrongBack + 18 + recBack + 18;
    } else {
        content = cards_Explain ? cards_Explain->FunHeight() : 0;
    }
    // The sums above are in design units, while the drag compares them with screen heights. At
    // factor 1.2 a content of 794 becomes 952.8.
    num_ExamShow_Height = content * num_Face_ZoomRate;
    FunShowExamMove();
}

// Only one of the two buttons is visible at a time. The layout runs afterwards because opening or
// folding the cards moves the examples block below them.
void Face_P_MathBook::FunShowDetails(bool on)
{
    Clip *block = FunPart(QStringLiteral("mc_ExamList.mc_Wrong"));
    if (!block)
        return;
    int_WrongExam_HasShowDetails = on ? 1 : 0;
    block->setPartVisible(QStringLiteral("mc_HiddenBtn"), on);
    block->setPartVisible(QStringLiteral("mc_DetailsBtn"), !on);
    if (Clip *cards = FunPart(QStringLiteral("mc_ExamList.mc_Wrong.mc_Cards")))
        cards->setVisible(on);
    FunPlaceBlocks();
}

// ---------------------------------------------------------------- the explanation tab

void Face_P_MathBook::FunShowExplainExam()
{
    arr_ExplainExam_VCode.clear();
    const int plan = Ass_MathBook::FunPlanUnit(FunNowUnitId());
    QList<const Data_Exam *> exams;
    if (plan >= 0 && plan < Var_Main::Recommend_Unit_ExplainData.size()) {
        const QList<Data_Exam> &list = Var_Main::Recommend_Unit_ExplainData.at(plan);
        // The stored count is capped by the real list length, so a count that is too large cannot
        // run past the end. A missing count reads as 0.
        const int n = std::min<int>(Var_Main::Recommend_Unit_ExplainNum.value(plan), list.size());
        for (int i = 0; i < n; ++i) {
            exams.append(&list.at(i));
            arr_ExplainExam_VCode.append(list.at(i).VCode);
            // Ticks can span several units, so the problems of each visited unit are added and not
            // replaced. ExplainBtn empties the list when the tab is entered.
            Var_Main::Expand_Exam_Data.append(list.at(i)); // a unit shown twice is there twice
        }
    }
    Var_Main::Expand_Exam_Num = static_cast<int>(Var_Main::Expand_Exam_Data.size());
    // The flags start at 0 and are matched to the collected codes by FunShowExplainChooseBtn
    // below, which brings back ticks made earlier in this unit.
    arr_ExplainExam_Choose = QList<int>(exams.size(), 0);
    cards_Explain->FunSetCards(FunEntries(exams));
    cards_Explain->FunShow(false);
    FunShowExplainChooseBtn();
}

// Brings every sign of the selection into line with arr_ChooseExplain_VCode: card ticks, count,
// bar, unit mark and the choose-all box. The tick handlers change only that list and then call
// this.
void Face_P_MathBook::FunShowExplainChooseBtn()
{
    const bool any = Face_BookPanel::FunTickShown(arr_ChooseExplain_VCode, arr_ExplainExam_VCode,
                                                  static_cast<int>(arr_ExplainExam_VCode.size()),
                                                  arr_ExplainExam_Choose, *cards_Explain, boo_JugeChooseAll) > 0;
    int_ChooseExplain_Num = static_cast<int>(arr_ChooseExplain_VCode.size());
    // The bar slides only when the selection becomes empty or stops being so. Going from one tick
    // to two changes the count text alone.
    if (int_ChooseExplain_Num == 0 && boo_ChooseBarShown)
        FunSlideChooseBar(false);
    else if (int_ChooseExplain_Num > 0 && !boo_ChooseBarShown)
        FunSlideChooseBar(true);
    const int now = Var_Main::RecommendBook_NowUnit;
    if (now >= 0 && now < arr_Unit_Movie.size()) {
        arr_Unit_ExamChoose[now] = any ? 1 : 0;
        arr_Unit_Movie.at(now)->setPartVisible(QStringLiteral("mc_Tips"), any);
    }
    if (Clip *all = FunPart(QStringLiteral("mc_ChooseExplain.mc_ChooseAll")))
        all->gotoFrame(boo_JugeChooseAll ? 2 : 1);
    FunText(QStringLiteral("mc_ChooseExplain.txt_Tips"), QStringLiteral("已选 %1 题").arg(int_ChooseExplain_Num));
}

void Face_P_MathBook::ExplainChooseBtn(int index)
{
    // An index outside the list gives an empty code, which ends the call before the selection is
    // touched.
    const QString code = arr_ExplainExam_VCode.value(index);
    if (code.isEmpty())
        return;
    if (arr_ExplainExam_Choose.value(index) == 1)
        arr_ChooseExplain_VCode.removeAll(code);
    else
        arr_ChooseExplain_VCode.append(code);
    FunShowExplainChooseBtn();
}

void Face_P_MathBook::ExplainChooseAllBtn()
{
    Face_BookPanel::FunChooseAll(arr_ChooseExplain_VCode, arr_ExplainExam_VCode, boo_JugeChooseAll);
    FunShowExplainChooseBtn();
}

void Face_P_MathBook::ExplainExamBtn(int index)
{
    const QString code = arr_ExplainExam_VCode.value(index);
    if (code.isEmpty())
        return;
    // A tap on a card replaces the whole selection with that one problem. Both fields are set
    // before the event goes out because the event carries no codes.
    arr_ChooseExplain_VCode = {code};
    int_ChooseExplain_Num = 1;
    dispatch(Basic_Events::FunShowExplain);
}

void Face_P_MathBook::ExplainStartBtn()
{
    if (int_ChooseExplain_Num > 0)
        dispatch(Basic_Events::FunShowExplain);
}

// Slides the choice bar in from the lower edge or back out. Without one of its clips it returns
// before changing the flag, so the heights are not reduced for a bar that is not shown.
void Face_P_MathBook::FunSlideChooseBar(bool in)
{
    Clip *bar = FunPart(QStringLiteral("mc_ChooseExplain"));
    Clip *back = FunPart(QStringLiteral("mc_ExamListBack"));
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    if (!bar || !back || !list)
        return;
    // Set before the layout calls at the end, which subtract the bar's height according to this
    // flag.
    boo_ChooseBarShown = in;
    const double H = Var_Basic::Screen_ShowHeight;
    bar->setX(list->x() + back->width() / 2);
    if (in) {
        bar->setVisible(true);
        bar->setY(H);
        // With a screen height of 1136 and a factor of 1 the bar moves from 1136 up to 1046.
        Platform::Tween::move(bar, bar->x(), H - kBarHeight * num_Face_ZoomRate, kSlide);
    } else {
        // The end of the slide looks at the flag as it is by then. If the bar was called back in
        // the meantime, it stays visible.
        Platform::Tween::move(bar, bar->x(), H, kSlide, Basic_Guard::FunWhile(this, [this] {
                                  if (Clip *b = FunPart(QStringLiteral("mc_ChooseExplain")))
                                      b->setVisible(boo_ChooseBarShown);
                              }));
    }
    FunShowExamMove();
    FunLayoutScreening();
}

// ---------------------------------------------------------------- hand-over

void Face_P_MathBook::FunHandOver(const QStringList &codes, const QList<int> &types)
{
    // All three fields are filled before the dispatch, as the event carries nothing itself. Codes
    // and types run in parallel: 0 for an own problem, 1 for an example.
    int_PracticeExam_Num = static_cast<int>(codes.size());
    arr_PracticeExam_VCode = codes;
    arr_PracticeExam_Type = types;
    dispatch(Basic_Events::FunShowPractice);
}

void Face_P_MathBook::WrongExamBtn(int index)
{
    if (index >= 0 && index < arr_WrongExam_VCode.size())
        FunHandOver({arr_WrongExam_VCode.at(index)}, {0});
}

void Face_P_MathBook::WrongStartBtn()
{
    // Listed problems are handed over in one go. An empty list leads on only in the today unit.
    if (!arr_WrongExam_VCode.isEmpty()) {
        FunHandOver(arr_WrongExam_VCode, QList<int>(arr_WrongExam_VCode.size(), 0));
        return;
    }
    // "今日重练": the today unit lists every due problem again.
    if (FunNowUnitId() != Ass_MathBook::kTodayUnit)
        return;
    FunRemoveExam();
    FunRemoveScreeningList();
    // Set before the rebuild because FunShowWrongExam passes it on when it gathers the problems.
    // It holds until the next FunShow, so returning to the today unit lists them again too.
    int_HasTodayReturnDo = 1;
    FunShowScreeningList();
    FunShowExam();
}

void Face_P_MathBook::RecommendExamBtn(int index)
{
    if (index >= 0 && index < arr_RecommendExam_VCode.size())
        FunHandOver({arr_RecommendExam_VCode.at(index)}, {1});
}

void Face_P_MathBook::RecommendStartBtn()
{
    QStringList codes;
    // Takes only the examples not passed yet. With passes of 0, 1 and 0 the first and third are
    // handed over; when all are passed, the press does nothing.
    for (int i = 0; i < arr_RecommendExam_VCode.size(); ++i)
        if (arr_RecommendExam_DoPass.at(i) == 0)
            codes.append(arr_RecommendExam_VCode.at(i));
    if (!codes.isEmpty())
        FunHandOver(codes, QList<int>(codes.size(), 1));
}

// ---------------------------------------------------------------- tabs and units

void Face_P_MathBook::WrongBtn()
{
    if (FunShowType() == 0)
        return;
    FunRemoveScreeningList();
    FunRemoveExam();
    Var_Main::Recommend_ShowType = 0;
    // Each tab has its own unit list, so an index from the other one would mean a different unit.
    // The list is refilled next, before any rows are built.
    Var_Main::RecommendBook_NowUnit = 0;
    FunAssScreeningData();
    FunShowScreeningList();
    FunShowExam();
}

void Face_P_MathBook::ExplainBtn()
{
    if (FunShowType() == 1)
        return;
    FunRemoveScreeningList();
    FunRemoveExam();
    // Ticks do not survive a change of tab. The codes and the gathered problems are cleared
    // together, since showing explanations only adds to the latter.
    arr_ChooseExplain_VCode.clear();
    int_ChooseExplain_Num = 0;
    Var_Main::Recommend_ShowType = 1;
    Var_Main::RecommendBook_NowUnit = 0;
    Var_Main::Expand_Exam_Num = 0;
    Var_Main::Expand_Exam_Data.clear();
    FunAssScreeningData();
    FunShowScreeningList();
    FunShowExam();
}

void Face_P_MathBook::UnitBtn(int index)
{
    // A press on the current unit is ignored, which keeps its opened details and the drag
    // position.
    if (index == Var_Main::RecommendBook_NowUnit)
        return;
    FunRemoveExam();
    FunRemoveScreeningList();
    // The index changes after the old rows and cards are gone and before the new ones are built,
    // as both builders read it. Ticked codes are left alone, so a selection can be gathered across
    // units.
    Var_Main::RecommendBook_NowUnit = index;
    FunShowScreeningList();
    FunShowExam();
}

void Face_P_MathBook::DoRuleBtn()
{
    if (Clip *block = FunPart(QStringLiteral("mc_ExamList.mc_Wrong")))
        block->setPartVisible(QStringLiteral("txt_Tips1"), !block->partVisible(QStringLiteral("txt_Tips1")));
}

// ---------------------------------------------------------------- the unit list fold

void Face_P_MathBook::ShowScreeningBtn()
{
    // int_HasShowScreening is 0 when the list is open, 1 when folded and 2 while it moves. Presses
    // during a move are dropped, so two slides cannot overlap; turned, the list has its own column
    // and does not fold.
    if (Var_Basic::Screen_Direction != 0 || int_HasShowScreening == 2)
        return;
    if (int_HasShowScreening == 0)
        FunRemoveScreeningFace();
    else
        FunShowScreeningFace();
}

void Face_P_MathBook::RemoveScreeningBtn()
{
    // Only a fully open list is folded, so a tap on the content during a slide or after folding
    // changes nothing here.
    if (Var_Basic::Screen_Direction == 0 && int_HasShowScreening == 0)
        FunRemoveScreeningFace();
}

void Face_P_MathBook::FunShowScreeningFace()
{
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    if (!list)
        return;
    int_HasShowScreening = 2;
    // Folding leaves the list hidden, so it has to be visible again before it slides down.
    list->setVisible(true);
    Platform::Tween::move(list, 0, 120, kFold, Basic_Guard::FunWhile(this, [this] { int_HasShowScreening = 0; }));
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn")))
        toggle->gotoFrame(2);
    FunText(QStringLiteral("mc_ShowScreeningBtn.txt_Name"), QStringLiteral("隐藏单元列表"));
}

void Face_P_MathBook::FunRemoveScreeningFace()
{
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    if (!list)
        return;
    int_HasShowScreening = 2;
    // The target puts the list's lower edge at 120, where its top was. With a shown height of 1016
    // it ends at -896, and it is hidden once it arrives.
    Platform::Tween::move(list, 0, 120 - num_ScreeningShow_Height, kFold, Basic_Guard::FunWhile(this, [this] {
                              int_HasShowScreening = 1;
                              if (Clip *l = FunPart(QStringLiteral("mc_Screening")))
                                  l->setVisible(false);
                          }));
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn")))
        toggle->gotoFrame(1);
    FunText(QStringLiteral("mc_ShowScreeningBtn.txt_Name"), QStringLiteral("显示单元列表"));
}

// ---------------------------------------------------------------- layout

void Face_P_MathBook::FunChangeScreen()
{
    // May be called before the clip is built or after it is gone, and then does nothing.
    if (!sprite_RecommendBook)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    // Everything scaled follows the width alone. Turned at a width of 1420 the factor is 1.25, so
    // the unit column takes 400 and the content 982.5.
    num_Face_ZoomRate = portrait ? W / kPortraitWidth : W / kLandscapeWidth;
    const double f = num_Face_ZoomRate;
    int_ShowScreeningType = portrait ? 0 : 1;
    const double top = portrait ? 120 : 60;
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    Clip *listBack = FunPart(QStringLiteral("mc_ExamListBack"));
    Clip *units = FunPart(QStringLiteral("mc_Screening"));
    Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn"));
    Clip *bar = FunPart(QStringLiteral("mc_ChooseExplain"));
    const double x = portrait ? 0 : kColumn * f;
    if (list) {
        list->setScaleXY(f, f);
        list->setPos(x, top);
    }
    if (listBack) {
        listBack->setPos(x, top);
        listBack->setWidth(kPortraitWidth * f);
        listBack->setHeight(H - top);
    }
    if (Clip *tab = FunPart(QStringLiteral("mc_WrongBtn")))
        tab->setPos(portrait ? 100 : kColumn * f, 0);
    if (Clip *tab = FunPart(QStringLiteral("mc_ExplainBtn")))
        tab->setPos(portrait ? 220 : kColumn * f + 120, 0);
    if (bar) {
        // A slide begun on the old screen would pull the bar to an outdated place. Position and
        // visibility are therefore set directly from the flag.
        Platform::Tween::stop(bar);
        bar->setScaleXY(f, f);
        bar->setPos(x + kPortraitWidth * f / 2, boo_ChooseBarShown ? H - kBarHeight * f : H);
        bar->setVisible(boo_ChooseBarShown);
    }
    if (units) {
        Platform::Tween::stop(units);
        // Upright the list keeps its own size and only its back is widened; turned it is scaled
        // with the content. FunLayoutScreening uses the same split for its heights.
        units->setScaleXY(portrait ? 1 : f, portrait ? 1 : f);
        units->setPos(0, portrait ? 120 : 60);
        units->setVisible(true);
    }
    if (toggle)
        toggle->setVisible(portrait);
    if (Clip *pat = FunPart(QStringLiteral("mc_PatBtn")))
        pat->setPos(W - 140, 0);
    if (Clip *picture = FunPart(QStringLiteral("mc_PictureBtn")))
        picture->setPos(W - 70, 0);
    for (const char *path : {"mc_Back", "mc_Tips.mc_Back"})
        if (Clip *c = FunPart(QLatin1String(path))) {
            c->setWidth(W);
            c->setHeight(H);
        }
    if (Clip *topBack = FunPart(QStringLiteral("mc_TopBack"))) {
        topBack->setWidth(W);
        topBack->setHeight(60);
    }
    if (Clip *panel = FunPart(QStringLiteral("mc_Tips.mc_Show"))) {
        // The tip's panel goes just under the own problems. At top 60, with a back of 274 and a
        // factor of 1.25, that is 60 + 292 * 1.25 = 425.
        const double wrongBack = FunPart(QStringLiteral("mc_ExamList.mc_Wrong.mc_Back"))
                                     ? FunPart(QStringLiteral("mc_ExamList.mc_Wrong.mc_Back"))->height()
                                     : 0;
        panel->setPos(portrait ? 320 : x + kPortraitWidth * f / 2 - 60, top + (18 + wrongBack) * f);
    }
    // Needs the new factor, so it comes after everything above. It also has to come before the
    // folding below, which uses the shown height to know how far to move.
    FunLayoutScreening();
    FunPlaceBlocks(); // the content height at the new factor, and its drag
    // Upright, each layout places the list open and then folds it away. Turned, it simply counts
    // as open.
    if (portrait) {
        int_HasShowScreening = 0;
        FunRemoveScreeningFace();
    } else {
        int_HasShowScreening = 0;
    }
}

void Face_P_MathBook::FunShowScreeningMove()
{
    // The old drag ends first, even if no list is found to start a new one on.
    move_Screening.FunRemove();
    Clip *units = FunPart(QStringLiteral("mc_Screening"));
    if (!units)
        return;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    // The shown height is already at the scale the column is drawn at.
    const double shown = num_ScreeningShow_Height;
    move_Screening.FunShowList(units, sprite_RecommendBook, QPointF(0, portrait ? 120 : 60), num_ScreeningMask_Height,
                               shown);
}

void Face_P_MathBook::FunShowExamMove()
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    if (!list) {
        move_Exam.FunRemove();
        return;
    }
    const bool portrait = Var_Basic::Screen_Direction == 0;
    const double top = portrait ? 120 : 60;
    // The visible height for the content. The bar counts here in both directions, as it lies over
    // this column; upright at 1136 and factor 1 with the bar showing, 926 is left.
    num_ExamMask_Height = Var_Basic::Screen_ShowHeight - top -
                          (FunShowType() == 1 && boo_ChooseBarShown ? kBarHeight * num_Face_ZoomRate : 0);
    // When everything fits, a list dragged up earlier is brought back to its top, because there is
    // no distance left to drag.
    if (num_ExamMask_Height >= num_ExamShow_Height)
        list->setY(top);
    // Kept when it drags the same list from the same place: one under way goes on as cards grow.
    move_Exam.FunKeepList(list, sprite_RecommendBook, QPointF(list->x(), top), num_ExamMask_Height,
                          num_ExamShow_Height);
}

// ---------------------------------------------------------------- the tip and the capture

void Face_P_MathBook::FunShowTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    if (!tips)
        return;
    tips->setVisible(true);
    tips->raise();
    // Doubles as the frame of the tick box: 2 is unticked and 1 means the tip should not come
    // back. NoTipsBtn switches between the two.
    int_HasShowTips = 2;
    if (Clip *yes = FunPart(QStringLiteral("mc_Tips.mc_Show.mc_YesBtn")))
        yes->gotoFrame(1);
    if (Clip *box = FunPart(QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn")))
        box->gotoFrame(2);
}

void Face_P_MathBook::NoTipsBtn()
{
    int_HasShowTips = int_HasShowTips == 1 ? 2 : 1;
    if (Clip *box = FunPart(QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn")))
        box->gotoFrame(int_HasShowTips);
}

void Face_P_MathBook::ExitTipsBtn()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    // The yes button and the back both end here. Once the tip is hidden a further press is
    // ignored, so one showing is not counted twice.
    if (!tips || !tips->isVisible())
        return;
    // Ticked, the count jumps to 10, the value at which FunShow no longer shows the tip. Unticked
    // it rises by one. Both values are set before the save so that it can include them.
    Var_Basic::Tips_PracticeFace_Num = int_HasShowTips == 1 ? 10 : Var_Basic::Tips_PracticeFace_Num + 1;
    Var_Basic::Tips_HasShow_PracticeFace = 1;
    Local_Files::FunTrySave(Local_SetInformation::FunSave);
    tips->setVisible(false);
}

void Face_P_MathBook::FunCapture(int patType)
{
    dispatch(patType == 1 ? Basic_Events::FunShowPat : Basic_Events::FunShowPicture);
}
