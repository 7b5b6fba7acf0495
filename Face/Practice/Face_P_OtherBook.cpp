/*
 * Shows the problems of one group of the practice subject as cards, page by page or the whole
 * group at once, with the group list beside them in landscape and as a drop-down in portrait. A
 * tap on a group, mode button or card changes the group, mode or page, and FunShowExamList then
 * reads the problems again and hands the cards getters over the range FunFirst() to FunEnd(). Card
 * heights come back through FunPlaceCards, which scales them and renews the drag. The browse view
 * opens over the book in a slot, and its events lead back to the list or on to filing. The layout
 * must run before the lists, which use its zoom and mask heights.
 */
#include "Face/Practice/Face_P_OtherBook.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Random.h"
#include "Basic/Basic_Text.h"
#include "Face/Face_BookCards.h"
#include "Face/Face_BookPanel.h"
#include "Face/Face_BrowseExam.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
constexpr double kRow = 65;
constexpr double kTitle = 40;
// In landscape the column and the card list together take 320 + 786 = 1106 of the 1136 design
// units, so a change to one width must leave room for the other.
constexpr double kColumn = 320; // the group column in landscape, design units
constexpr double kPortraitWidth = 786;
constexpr double kLandscapeWidth = 1136;
constexpr double kBarHeight = 90; // the browse bar as drawn
constexpr double kSlide = 0.15;
constexpr double kMarkX = 580; // the practice mark on a card
constexpr double kMarkAbove = 22;
} // namespace

// Constructor and destructor are defined here, where Face_BookCards is a complete type, because
// deleting it through cards_Exam needs that.
Face_P_OtherBook::Face_P_OtherBook() = default;
Face_P_OtherBook::~Face_P_OtherBook() = default;

// Null before FunShow and after FunRemove as well as for an unknown part, so callers test the
// result before they use it.
Clip *Face_P_OtherBook::FunPart(const QString &path) const
{
    return sprite_OtherBook ? sprite_OtherBook->part(path) : nullptr;
}

void Face_P_OtherBook::FunText(const QString &path, const QString &text)
{
    if (sprite_OtherBook)
        if (TextField *f = sprite_OtherBook->field(path))
            Basic_Text::FunShow(f, text);
}

// ---------------------------------------------------------------- building and removal

void Face_P_OtherBook::FunShow()
{
    sprite_OtherBook = Platform::ClipLibrary::create(QStringLiteral("practice_OtherBook"));
    addChild(sprite_OtherBook);
    // Starts on the first group and first page in page mode: int_ShowExam_Type 2 is one page, 1 is
    // the whole group.
    FunTakeBackKey();
    int_HasShow_Face = 0;
    int_Now_ShowUnit = 0;
    int_NowShow_Page = 0;
    int_ShowExam_Type = 2;
    // The groups are loaded before anything is drawn, since the rows and the visibility of the
    // browse bar depend on int_Unit_Num.
    FunAssScreeningData();

    cards_Exam = std::make_unique<Face_BookCards>(FunPart(QStringLiteral("mc_ExamList")), nullptr);
    // The whole card opens the browse view: this book ticks nothing.
    const auto body = Basic_Guard::FunWhile(this, [this](int i) { ExamBtn(FunFirst() + i); });
    // Card numbers count from the top of the shown range, so ExamBtn gets FunFirst() + i, a
    // position in arr_Exam. With a range starting at 20, card 3 opens problem 23.
    cards_Exam->fun_Body = body;
    cards_Exam->fun_Tick = body;
    cards_Exam->fun_Placed = Basic_Guard::FunWhile(this, [this](double height) { FunPlaceCards(height); });
    cards_Exam->fun_Dress = Basic_Guard::FunWhile(this, [this](int i, Clip *card) { FunDressCard(i, card); });

    FunText(QStringLiteral("mc_PatBtn.txt_Name"), QStringLiteral("拍"));
    FunText(QStringLiteral("mc_PictureBtn.txt_Name"), QStringLiteral("图"));
    FunText(QStringLiteral("mc_Choose.txt_Tips"), QStringLiteral("（最多显示20题）"));
    FunText(QStringLiteral("mc_Choose.mc_AllBtn.txt_Name"), QStringLiteral("所 有"));
    FunText(QStringLiteral("mc_Choose.mc_NextBtn.txt_Name"), QStringLiteral("换一批"));
    FunText(QStringLiteral("mc_Choose.mc_OrderBtn.txt_Name"), QStringLiteral("顺序浏览"));
    FunText(QStringLiteral("mc_Choose.mc_RandomBtn.txt_Name"), QStringLiteral("随机浏览"));
    FunText(QStringLiteral("mc_Screening.mc_Title.txt_Name"), QStringLiteral("按单元分类"));
    // Sets the zoom, the mask heights and the folded state that the two list builders below read.
    FunShowFaceLayout();
    FunShowScreeningList();
    FunShowExamList();
    FunHookButtons();
}

// Clips that get a handler are noted in arr_Hooked, from which FunRemove unhooks them. A part that
// is absent is not noted.
void Face_P_OtherBook::FunHookButtons()
{
    const auto keep = [this](Clip *c) {
        if (c)
            arr_Hooked.append(c);
        return c;
    };
    const auto button = [this, keep](const QString &path, std::function<void()> fn) {
        Basic_Button::FunHook(keep(FunPart(path)), Basic_Guard::FunWhile(this, std::move(fn)));
    };
    // The list-mode buttons keep the look that says which mode is on.
    const auto plain = [this, keep](const QString &path, std::function<void()> fn) {
        if (Clip *c = keep(FunPart(path))) {
            // The children stay out of pointer handling so that the click belongs to the button
            // clip itself.
            c->setChildrenTakePointer(false);
            c->onPointer(Pointer::Click,
                         Basic_Guard::FunWhile(this, [fn = std::move(fn)](const PointerEvent &) { fn(); }));
        }
    };
    plain(QStringLiteral("btn_Exit"), [this] { FunExit(); });
    plain(QStringLiteral("mc_ShowScreeningBtn"), [this] { ShowScreeningBtn(); });
    plain(QStringLiteral("mc_Choose.mc_AllBtn"), [this] { AllBtn(); });
    plain(QStringLiteral("mc_Choose.mc_NextBtn"), [this] { NextBtn(); });
    button(QStringLiteral("mc_PatBtn"), [this] { PatBtn(); });
    button(QStringLiteral("mc_PictureBtn"), [this] { PictureBtn(); });
    button(QStringLiteral("mc_Choose.mc_OrderBtn"), [this] { OrderBtn(); });
    button(QStringLiteral("mc_Choose.mc_RandomBtn"), [this] { RandomBtn(); });
    // A tap on the list closes the drop-down and still reaches the card under it.
    for (const char *path : {"mc_ExamList", "mc_ExamListBack"})
        if (Clip *c = keep(FunPart(QLatin1String(path))))
            c->onPointer(Pointer::Click,
                         Basic_Guard::FunWhile(this, [this](const PointerEvent &) { RemoveScreeningBtn(); }));
}

// Takes the book down from the outside in; a second call returns at once. The parts are looked up
// through sprite_OtherBook, so it is deleted and cleared last, after the handlers, rows, cards and
// drags that hang on its parts.
void Face_P_OtherBook::FunRemove()
{
    if (FunRemoved())
        return;
    // Marked first, so that FunShowBrowseExam refuses to open a view from a callback that arrives
    // during or after the removal.
    FunMarkRemoved();
    int_HasShow_Face = 1;
    slot_BrowseExam.FunClose();
    Basic_Button::FunUnhookAll(arr_Hooked);
    FunRemoveScreeningList();
    FunRemoveExamList();
    if (cards_Exam)
        cards_Exam->FunDrop();
    // A slide of the group list may still be running, and its clip is about to be deleted.
    if (Clip *c = FunPart(QStringLiteral("mc_Screening")))
        Platform::Tween::stop(c);
    cards_Exam.reset();
    if (sprite_OtherBook)
        deleteChild(sprite_OtherBook);
    sprite_OtherBook = nullptr;
}

// ---------------------------------------------------------------- groups and problems

void Face_P_OtherBook::FunAssScreeningData()
{
    arr_Unit = Ass_OtherBook::FunGroups(Var_Main::PracticeBook_Subject, int_Now_Version);
    int_Unit_Num = static_cast<int>(arr_Unit.size());
}

// Loads the current group's problems in full; the page is cut out later through FunFirst() and
// FunEnd(), so a page change needs no other list.
void Face_P_OtherBook::FunAssShowExamData()
{
    arr_Exam = Ass_OtherBook::FunProblems(FunNowGroup(), Var_Main::PracticeBook_Subject, int_Now_Version);
    int_Exam_Num = static_cast<int>(arr_Exam.size());
}

// ---------------------------------------------------------------- the group list

void Face_P_OtherBook::FunShowScreeningList()
{
    FunRemoveScreeningList();
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    if (!list)
        return;
    Clip *title = list->part(QStringLiteral("mc_Title"));
    if (title)
        title->setVisible(false);
    FunText(QStringLiteral("mc_ShowScreeningBtn.txt_NowShow"), QString());
    double y = 0;
    bool titled = false;
    for (int i = 0; i < int_Unit_Num; ++i) {
        const Ass_OtherBook::Group &g = arr_Unit.at(i);
        // The heading goes once, before the first group whose id is neither -1 nor 0. With two
        // such special groups first, their rows stand at 0 and 65, the heading at 130, the next
        // row at 170, and the total is 235.
        if (title && !titled && g.id != -1 && g.id != 0) {
            titled = true;
            title->setVisible(true);
            title->setPos(0, y);
            y += kTitle;
        }
        Clip *row = Platform::ClipLibrary::create(QStringLiteral("wrongbook_Screening"));
        row->setName(QStringLiteral("mc_Unit") + QString::number(i));
        row->setPos(0, y);
        y += kRow;
        // Frame 2 marks the chosen group; its name also goes on the drop-down button, so the
        // choice can be read while the list is folded.
        row->gotoFrame(i == int_Now_ShowUnit ? 2 : 1);
        if (i == int_Now_ShowUnit)
            FunText(QStringLiteral("mc_ShowScreeningBtn.txt_NowShow"),
                    QStringLiteral("（") + g.name + QStringLiteral("）"));
        if (TextField *f = row->field(QStringLiteral("txt_Name")))
            Basic_Text::FunShow(f, g.name);
        if (TextField *f = row->field(QStringLiteral("txt_Num")))
            Basic_Text::FunShow(f, QString::number(g.examNum));
        row->setPartVisible(QStringLiteral("mc_Tips"), false);
        if (g.kind == Ass_OtherBook::Kind::All) {
            row->setPartVisible(QStringLiteral("txt_Num"), false);
            row->setPartVisible(QStringLiteral("mc_Point"), false);
        }
        list->addChild(row);
        Basic_Button::FunHook(row, Basic_Guard::FunWhile(this, [this, i] { UnitBtn(i); }));
        arr_Unit_Movie.append(row);
    }
    // Without groups there is nothing to browse, so the bar goes too.
    if (Clip *bar = FunPart(QStringLiteral("mc_Choose")))
        bar->setVisible(int_Unit_Num > 0);
    num_ScreeningRows_Height = y;
    FunLayoutScreening();
}

void Face_P_OtherBook::FunLayoutScreening()
{
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    Clip *back = FunPart(QStringLiteral("mc_Screening.mc_Back"));
    const double rows = num_ScreeningRows_Height;
    if (int_Screen_Direction == 0) {
        // The portrait list is not zoomed, so row heights count as screen heights here. The
        // background fills at least the mask, so a short list still shades the area below it.
        num_ScreeningShow_Height = std::max(num_ScreeningMask_Height, rows);
        if (back) {
            back->setWidth(Var_Basic::Screen_ShowWidth);
            back->setHeight(num_ScreeningShow_Height);
        }
        // Folded away just above the list area until the button opens it.
        if (list && int_HasShowScreening == 1)
            list->setPos(0, 120 - num_ScreeningShow_Height);
    } else {
        if (back) {
            back->setWidth(kColumn);
            // The background is a child of the zoomed list, so the mask height is divided by the
            // zoom first. At zoom 1.5 a 900 high mask needs 600 units; rows of 235 count as 352.5
            // on screen.
            back->setHeight(std::max(rows, num_ScreeningMask_Height / num_Face_ZoomRate));
        }
        num_ScreeningShow_Height = rows * num_Face_ZoomRate;
    }
    FunShowScreeningMove();
}

void Face_P_OtherBook::FunRemoveScreeningList()
{
    // Drops the row clips and their drag; clearing arr_Unit_Movie keeps the next build from
    // appending to dead rows.
    Clip *list = FunPart(QStringLiteral("mc_Screening"));
    Basic_Button::FunDropAll(list, arr_Unit_Movie);
    arr_Unit_Movie.clear();
    move_Screening.FunRemove();
}

void Face_P_OtherBook::FunShowScreeningMove()
{
    move_Screening.FunRemove();
    if (Clip *list = FunPart(QStringLiteral("mc_Screening")))
        move_Screening.FunShowList(list, sprite_OtherBook, QPointF(0, FunTop()), num_ScreeningMask_Height,
                                   num_ScreeningShow_Height);
}

// ---------------------------------------------------------------- the problem list

void Face_P_OtherBook::FunShowExamList()
{
    // The problems are read before the bar and the cards, which both depend on their number. The
    // list goes back to its top, so a new group or page starts with its first card.
    FunAssShowExamData();
    if (Clip *list = FunPart(QStringLiteral("mc_ExamList")))
        list->setY(FunTop());
    FunShowChooseBtn();
    if (!cards_Exam)
        return;
    // The shown range of the group's problems, read where a card needs them ("所 有" may be
    // tens of thousands); no dates in this book.
    const auto field = [this](QString Ass_OtherBook::Problem::*member) {
        return [this, member](int i) -> const QString & {
            // The getters return references, so a position outside the range needs an empty string
            // that outlives the call.
            static const QString none;
            const int at = FunFirst() + i;
            return at >= 0 && at < FunEnd() ? arr_Exam.at(at).*member : none;
        };
    };
    static const QString noDate;
    cards_Exam->FunSetCards({[this] { return FunEnd() - FunFirst(); }, field(&Ass_OtherBook::Problem::code),
                             field(&Ass_OtherBook::Problem::text), field(&Ass_OtherBook::Problem::picture),
                             [](int) -> const QString & { return noDate; }});
    cards_Exam->FunShow(false);
    FunPlaceCards(cards_Exam->FunHeight());
}

// Called before the group, page or mode changes: the getters read the current range, so cards left
// standing would meanwhile refer to other problems.
void Face_P_OtherBook::FunRemoveExamList()
{
    if (cards_Exam)
        cards_Exam->FunRemove();
    move_Exam.FunRemove();
}

void Face_P_OtherBook::FunShowChooseBtn()
{
    Clip *bar = FunPart(QStringLiteral("mc_Choose"));
    if (!bar)
        return;
    // A group that exactly fills a page already gets the page controls. Below that the two browse
    // buttons move 150 to the left and stay 200 apart: 0 and 200 become -150 and 50.
    const bool pages = int_Exam_Num >= Ass_OtherBook::kPage;
    for (const char *name : {"txt_Tips", "mc_AllBtn", "mc_NextBtn"})
        bar->setPartVisible(QLatin1String(name), pages);
    if (Clip *random = bar->part(QStringLiteral("mc_RandomBtn")))
        random->setX(pages ? 0 : -150);
    if (Clip *order = bar->part(QStringLiteral("mc_OrderBtn")))
        order->setX(pages ? 200 : 50);
    if (Clip *all = bar->part(QStringLiteral("mc_AllBtn")))
        all->gotoFrame(int_ShowExam_Type == 1 ? 2 : 1);
    // The mode frames follow int_ShowExam_Type, which outlasts a change of group.
    if (Clip *next = bar->part(QStringLiteral("mc_NextBtn")))
        next->gotoFrame(int_ShowExam_Type == 2 ? 2 : 1);
}

// A card on its clip: no tick and no date in this book, and the practice mark on the card's
// bottom edge (made once a clip, set for each card it shows).
void Face_P_OtherBook::FunDressCard(int i, Clip *card)
{
    card->setPartVisible(QStringLiteral("mc_ChooseBtn.mc_Hook"), false);
    card->setPartVisible(QStringLiteral("txt_Data"), false);
    Clip *mark = card->part(QStringLiteral("mc_PassNum"));
    // Clips are dressed again for other cards, so the mark is looked up by name first; otherwise
    // marks would pile up on one clip.
    if (!mark) {
        mark = Platform::ClipLibrary::create(QStringLiteral("practice_PassNum"));
        mark->setName(QStringLiteral("mc_PassNum"));
        // Taps on the mark must reach the card, which opens the browse view.
        mark->setTakesPointer(false);
        card->addChild(mark);
    }
    // Frames count from 1, so a rightNum of 0 shows frame 1 and 3 shows frame 4.
    if (FunFirst() + i < arr_Exam.size())
        mark->gotoFrame(arr_Exam.at(FunFirst() + i).rightNum + 1);
    mark->setPos(kMarkX, cards_Exam->FunBackHeight(i) - kMarkAbove);
}

// After every stacking of the cards (a picture arrived, a text was measured): the content
// height and the drag.
void Face_P_OtherBook::FunPlaceCards(double height)
{
    // The cards report their height in design units, while the mask and the drag work in screen
    // units.
    num_ExamShow_Height = height * num_Face_ZoomRate;
    FunShowExamMove();
}

void Face_P_OtherBook::FunShowExamMove()
{
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    if (!list) {
        move_Exam.FunRemove();
        return;
    }
    // The list stays where it was dragged to, as far as the new content height allows (the
    // finger's own drag is left alone).
    const double range = std::min(0.0, num_ExamMask_Height - num_ExamShow_Height);
    if (!move_Exam.FunIsDragging())
        list->setY(std::clamp(list->y(), FunTop() + range, FunTop()));
    move_Exam.FunKeepList(list, sprite_OtherBook, QPointF(list->x(), FunTop()), num_ExamMask_Height,
                          num_ExamShow_Height);
}

// ---------------------------------------------------------------- taps

void Face_P_OtherBook::UnitBtn(int index)
{
    FunRemoveExamList();
    int_NowShow_Page = 0;
    int_Now_ShowUnit = index;
    FunShowScreeningList();
    FunShowExamList();
}

void Face_P_OtherBook::AllBtn()
{
    if (int_ShowExam_Type == 1)
        return;
    FunRemoveExamList();
    int_ShowExam_Type = 1;
    FunShowExamList();
}

// In page mode it steps on and wraps round: with a last page of 2 the order is 0, 1, 2, 0. From
// whole-group mode it leaves the page number alone.
void Face_P_OtherBook::NextBtn()
{
    FunRemoveExamList();
    if (int_ShowExam_Type == 1)
        int_ShowExam_Type = 2; // back to the page shown before "所 有"
    else
        int_NowShow_Page = int_NowShow_Page < Ass_OtherBook::FunLastPage(int_Exam_Num) ? int_NowShow_Page + 1 : 0;
    FunShowExamList();
}

void Face_P_OtherBook::ExamBtn(int position)
{
    // The position counts in arr_Exam, not on the page. For a range of 20 to 40 and position 23,
    // the view gets problems 20 to 39 and starts at index 3, so the neighbours can be paged to as
    // well.
    const int first = FunFirst(), end = FunEnd();
    if (position < first || position >= end)
        return;
    QList<int> order;
    for (int i = first; i < end; ++i)
        order.append(i);
    FunBrowseFrom(order, position - first);
}

void Face_P_OtherBook::OrderBtn()
{
    QList<int> order;
    for (int i = FunFirst(); i < FunEnd(); ++i)
        order.append(i);
    FunBrowseFrom(order, 0);
}

void Face_P_OtherBook::RandomBtn()
{
    const int first = FunFirst();
    QList<int> order;
    // The random numbers are offsets within the shown range, so a random browse stays on the
    // current page in page mode.
    for (int k : Basic_Random::FunAssRandom(FunEnd() - first))
        order.append(first + k);
    FunBrowseFrom(order, 0);
}

void Face_P_OtherBook::FunBrowseFrom(const QList<int> &order, int start)
{
    // An empty group or range ends here, so the browse buttons do nothing then.
    if (order.isEmpty())
        return;
    // Codes and types are built in the same order, so one index fits both.
    QStringList codes;
    QList<int> types;
    for (int i : order) {
        codes.append(arr_Exam.at(i).code);
        types.append(arr_Exam.at(i).type);
    }
    FunShowBrowseExam(types, start, codes);
}

// ---------------------------------------------------------------- the drop-down (portrait)

void Face_P_OtherBook::ShowScreeningBtn()
{
    if (int_Screen_Direction != 0 || int_HasShowScreening == 2)
        return;
    if (int_HasShowScreening == 0)
        FunRemoveScreeningFace();
    else
        FunShowScreeningFace();
}

void Face_P_OtherBook::RemoveScreeningBtn()
{
    if (int_Screen_Direction == 0 && int_HasShowScreening == 0)
        FunRemoveScreeningFace();
}

void Face_P_OtherBook::FunShowScreeningFace()
{
    Face_BookPanel::FunSlide(this, FunPart(QStringLiteral("mc_Screening")), 120, true, int_HasShowScreening, kSlide);
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn")))
        toggle->gotoFrame(2);
    FunText(QStringLiteral("mc_ShowScreeningBtn.txt_Name"), QStringLiteral("隐藏单元列表"));
}

void Face_P_OtherBook::FunRemoveScreeningFace()
{
    // The same folded position as in FunLayoutScreening; the two must agree, or the list would
    // jump at the next rebuild. With a height of 700 it ends at -580, its lower edge at 120.
    Face_BookPanel::FunSlide(this, FunPart(QStringLiteral("mc_Screening")), 120 - num_ScreeningShow_Height, false,
                             int_HasShowScreening, kSlide);
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn")))
        toggle->gotoFrame(1);
    FunText(QStringLiteral("mc_ShowScreeningBtn.txt_Name"), QStringLiteral("显示单元列表"));
}

// ---------------------------------------------------------------- layout

void Face_P_OtherBook::FunShowFaceLayout()
{
    if (!sprite_OtherBook)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    int_Screen_Direction = Var_Basic::Screen_Direction == 0 ? 0 : 1;
    const bool portrait = int_Screen_Direction == 0;
    // The zoom fits the design width to the screen: 786 units across in portrait, 1136 in
    // landscape. A 1704 wide landscape screen gives 1.5 and puts the card list at x 480.
    num_Face_ZoomRate = portrait ? W / kPortraitWidth : W / kLandscapeWidth;
    const double f = num_Face_ZoomRate;
    const double top = FunTop();
    const double x = portrait ? 0 : kColumn * f;
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *topBack = FunPart(QStringLiteral("mc_TopBack"))) {
        topBack->setWidth(W);
        topBack->setHeight(60);
    }
    if (Clip *pat = FunPart(QStringLiteral("mc_PatBtn")))
        pat->setPos(W - 140, 0);
    if (Clip *picture = FunPart(QStringLiteral("mc_PictureBtn")))
        picture->setPos(W - 70, 0);
    if (Clip *list = FunPart(QStringLiteral("mc_ExamList"))) {
        list->setScaleXY(f, f);
        list->setPos(x, top);
    }
    Clip *listBack = FunPart(QStringLiteral("mc_ExamListBack"));
    if (listBack) {
        listBack->setPos(x, top);
        listBack->setWidth(kPortraitWidth * f);
        listBack->setHeight(H - top);
    }
    if (Clip *bar = FunPart(QStringLiteral("mc_Choose"))) {
        bar->setScaleXY(f, f);
        bar->setPos(x + kPortraitWidth * f / 2, H - kBarHeight * f);
    }
    // The cards get the space between the top and the browse bar. The landscape group column runs
    // past the bar to the bottom edge, as the bar stands only under the cards.
    num_ExamMask_Height = H - top - kBarHeight * f;
    num_ScreeningMask_Height = portrait ? H - 120 - kBarHeight * f : H - 60;
    if (Clip *units = FunPart(QStringLiteral("mc_Screening"))) {
        // A running slide would go on moving the list after it has been placed here.
        Platform::Tween::stop(units);
        units->setScaleXY(portrait ? 1 : f, portrait ? 1 : f);
        units->setVisible(!portrait);
        units->setPos(0, top);
    }
    if (Clip *unitsBack = FunPart(QStringLiteral("mc_Screening.mc_Back"))) {
        unitsBack->setOpacity(portrait ? 0.2 : 0);
        // The shade under the open drop-down lets a tap through to the list, which closes it.
        unitsBack->setTakesPointer(!portrait);
    }
    // Every layout starts folded. If a stopped slide left the state at 2, ShowScreeningBtn would
    // ignore taps from then on.
    int_HasShowScreening = 1;
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn"))) {
        toggle->setVisible(portrait);
        toggle->gotoFrame(1);
    }
    FunText(QStringLiteral("mc_ShowScreeningBtn.txt_Name"), QStringLiteral("显示单元列表"));
}

// Lays out the same group, page and cards for the new screen without reading data again. The drags
// go first, because they hold the old masks; the layout then supplies the sizes for the rows and
// the cards.
void Face_P_OtherBook::FunChangeScreen()
{
    if (!sprite_OtherBook)
        return;
    move_Screening.FunRemove();
    move_Exam.FunRemove();
    FunShowFaceLayout();
    FunLayoutScreening();
    if (cards_Exam)
        FunPlaceCards(cards_Exam->FunHeight());
    if (Clip *list = FunPart(QStringLiteral("mc_ExamList")))
        list->setY(FunTop());
}

// ---------------------------------------------------------------- the browse view and filing

void Face_P_OtherBook::FunShowBrowseExam(const QList<int> &types, int start, const QStringList &codes)
{
    // Also covers a late return from filing, after the book has been removed.
    if (codes.isEmpty() || FunRemoved())
        return;
    RemoveScreeningBtn();
    // On the return from filing the arguments are these two members themselves, so the lists are
    // assigned to themselves, which leaves them unchanged.
    arr_BrowseExam_VCode = codes;
    arr_BrowseExam_Type = types;
    sprite_BrowseExam = slot_BrowseExam.FunOpen(new Face_BrowseExam());
    // The listeners stand before FunShow, so an event sent while the view builds itself is not
    // missed.
    slot_BrowseExam.FunListen(Basic_Events::FunExit, [this] { FunExitBrowseExam(); });
    slot_BrowseExam.FunListen(Basic_Events::FunDeleteExam, [this] { FunDeleteExam(); });
    slot_BrowseExam.FunListen(Basic_Events::FunAnalysis, [this] { FunBrowseToFiling(Basic_Events::FunAnalysis); });
    slot_BrowseExam.FunListen(Basic_Events::FunShowExplain,
                              [this] { FunBrowseToFiling(Basic_Events::FunShowExplain); });
    slot_BrowseExam.FunListen(Basic_Events::FunShowAddAnswer,
                              [this] { FunBrowseToFiling(Basic_Events::FunShowAddAnswer); });
    sprite_BrowseExam->FunShow(1, types, start, codes);
}

void Face_P_OtherBook::FunRemoveBrowseExam()
{
    // The back key comes back to the book as the slot closes.
    slot_BrowseExam.FunClose();
    // The pointer is cleared along with the slot, and FunBrowseToFiling takes null to mean that no
    // view is open.
    sprite_BrowseExam = nullptr;
}

void Face_P_OtherBook::FunExitBrowseExam()
{
    FunRemoveBrowseExam();
    // The reports may have changed the counts: the same group, ordered again; the rows keep
    // the counts they were built with.
    FunRemoveExamList();
    FunShowExamList();
}

void Face_P_OtherBook::FunDeleteExam()
{
    // A deletion changes the group counts, so unlike the exit it reloads the groups and rebuilds
    // the rows too. The browse view is not closed here.
    FunRemoveExamList();
    FunRemoveScreeningList();
    FunAssScreeningData();
    FunShowScreeningList();
    FunShowExamList();
}

// Hands the problem on show to filing. Whatever is needed from the browse view is copied out
// before it is closed, and the event goes out last, when the shared values are set.
void Face_P_OtherBook::FunBrowseToFiling(const QString &event)
{
    Face_BrowseExam *browse = sprite_BrowseExam;
    if (!browse)
        return;
    const int at = browse->int_NowShow_Exam;
    arr_Analysis_ExamVCode = {browse->arr_Exam_VCode.value(at)};
    int_Analysis_ExamNum = 1;
    int_Analysis_Type = 0;
    if (event == Basic_Events::FunAnalysis) {
        // Analysis_Type is 0 for a problem of type 1 and 1 for other types; an explanation request
        // gives 2, an added answer 3.
        Var_Main::Analysis_Type = browse->arr_ShowExam_Type.value(at) == 1 ? 0 : 1;
    } else {
        Var_Main::Analysis_Type = event == Basic_Events::FunShowExplain ? 2 : 3;
        // Explanation and added answer come back to the browse view through this callback. It is
        // kept outside the book, hence the guard tied to this.
        Var_Main::Analysis_Over = Basic_Guard::FunWhile(this, [this] { FunAnalysisOver(); });
        int_BrowseExam_Now = at;
        // Back on the same problem of the list as the browse view holds it now.
        arr_BrowseExam_VCode = browse->arr_Exam_VCode;
        arr_BrowseExam_Type = browse->arr_ShowExam_Type;
    }
    FunRemoveBrowseExam();
    dispatch(Basic_Events::FunShowAnalysis);
}

// Opens a new browse view from the saved lists and index, as the earlier one was closed on the way
// to filing.
void Face_P_OtherBook::FunAnalysisOver()
{
    FunShowBrowseExam(arr_BrowseExam_Type, int_BrowseExam_Now, arr_BrowseExam_VCode);
}
