// The analysis screen's reason step: the unit's reason groups as a grid that flies in, the
// reason panel of the chosen group, the custom reason and the custom-name dialog.
#include "Face/Analysis/Face_A_Analysis1.h"

#include "Ass/Ass_AnalysisLayout.h"
#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_Unit.h"
#include "Local/Local_BookData.h"
#include "Net/Net_AddWrongReason.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
constexpr double kMove = 0.35;

// The unit of the filing in the first book of its subject and edition: book and unit index.
std::pair<int, int> findUnit(int subject, int edition, int unitId)
{
    // Three results are possible: {-1, -1} without a book, {b, -1} for a book that lacks the unit,
    // and {b, i} when it is found. Callers test the second number, because it is 0 or more only if
    // the book index is valid too.
    const int b = Ass_Catalogue::FunFindBook(subject, edition);
    if (b < 0)
        return {-1, -1};
    const Data_Unit &u = Var_Main::Book_UnitData.at(b);
    // The search ends at the smaller of the stated count and the list's length: a count of 6 with
    // 4 ids looks at 4. The ids are text and are compared as numbers.
    for (int i = 0; i < u.Unit_Num && i < u.Unit_Id.size(); ++i)
        if (Basic_Value::FunInt(u.Unit_Id.at(i)) == unitId)
            return {b, i};
    return {b, -1};
}
} // namespace

// Rebuilds arr_WrongReason from the catalogue for the filing's unit; without a book or unit it
// ends empty with a count of 0. Every tick starts at 0, so a caller that wants to keep a choice
// must read it back from str_Exam_WrongReason afterwards.
void Face_A_Analysis1::FunAssWrongReasonData()
{
    int_Show_SubNum = 0;
    arr_WrongReason.clear();
    const auto [b, u] = findUnit(int_Exam_Subject, int_Exam_Version, int_Exam_UnitId);
    if (u >= 0) {
        const Data_Unit &unit = Var_Main::Book_UnitData.at(b);
        // A group is built if the count, the id list and the name list all cover it: 4 announced
        // with 4 ids and 3 names gives 3 groups. value(u) yields 0 or an empty list for a missing
        // entry, so the loop with at(u) does not run then.
        const int groups =
            std::min({unit.Unit_WrongReason_Num.value(u), static_cast<int>(unit.Unit_WrongReason_Id.value(u).size()),
                      static_cast<int>(unit.Unit_WrongReason_Name.value(u).size())});
        for (int g = 0; g < groups; ++g) {
            Ass_ReasonGroup group;
            group.str_Id = unit.Unit_WrongReason_Id.at(u).at(g);
            group.str_Name = unit.Unit_WrongReason_Name.at(u).at(g);
            const QList<QString> ids = unit.Unit_WrongReason_SubId.value(u).value(g);
            const QList<QString> names = unit.Unit_WrongReason_SubName.value(u).value(g);
            // The same rule inside a group: ids, names and ticks are cut to n, so one index fits
            // the three lists. A group with n = 0 stays in and is offered the name field in step
            // 2.
            const int n = std::min({unit.Unit_WrongReason_SubNum.value(u).value(g), static_cast<int>(ids.size()),
                                    static_cast<int>(names.size())});
            group.arr_SubId = ids.mid(0, n);
            group.arr_SubName = names.mid(0, n);
            group.arr_SubChoose = QList<int>(n, 0);
            arr_WrongReason << group;
        }
    }
    int_WrongReason_Num = static_cast<int>(arr_WrongReason.size());
}

// Draws the reason step from the stored choice. Mode 0 lets the parts fly in, and another value
// puts them straight in place, as the redraws after a custom reason do. It may run while the step
// is showing, since it takes the old buttons away first.
void Face_A_Analysis1::FunShowChooseWrongReason(int mode)
{
    Clip *step = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
    if (!step)
        return;
    FunRemoveChooseWrongReason();
    int_Now_Step = 2;
    FunAssWrongReasonData();
    // The groups were just rebuilt without ticks, so the choice has to come back from
    // str_Exam_WrongReason. Whatever was not written into that string before this call is lost in
    // the redraw. A result below 0 stands for no chosen group.
    int_NowChoose_WrongReason = Ass_WrongReason::FunRead(str_Exam_WrongReason, arr_WrongReason);
    if (Clip *show = FunPart(QStringLiteral("mc_Show")))
        show->setY(60);

    const bool batch = int_AnalysisType == 1;
    // The index starts at 0: with 3 filings, index 1 still has a next one (2 < 3), index 2 has
    // none.
    const bool more = int_Now_AnalysisExam + 1 < int_AnalysisExam_Num;
    sprite_Detail->setPartVisible(QStringLiteral("btn_Up"), true);
    sprite_Detail->setPartVisible(QStringLiteral("btn_Over"), true);
    sprite_Detail->setPartVisible(QStringLiteral("btn_Next"), false);
    sprite_Detail->setPartVisible(QStringLiteral("btn_Yes"), false);
    sprite_Detail->setPartVisible(QStringLiteral("btn_AddAnswer"), !batch && boo_CanAddAnswer);
    sprite_Detail->setPartVisible(QStringLiteral("btn_NextExam"), !batch && more);
    FunPlaceBottomRow();

    const double W = Var_Basic::Screen_ShowWidth;
    if (Clip *title = step->part(QStringLiteral("mc_Title")))
        title->setPos(W / 2 - 160, batch ? 132 : 72);
    if (Clip *one = step->part(QStringLiteral("mc_Wrong1"))) {
        one->setPos(W / 2 - 70, batch ? 90 : 30);
        Basic_Button::FunHook(one, Basic_Guard::FunWhile(this, [this] { WrongBtn(); }));
    }
    step->setPos(0, 0);
    step->setVisible(true);
    // Step 1 has to run before step 2, because it sets num_Centre_X and num_Centre_Y, from which
    // step 2 works out the panel's place.
    FunShowWrongReasonStep1(mode);
    if (int_NowChoose_WrongReason >= 0)
        FunShowWrongReasonStep2(mode);

    // The reason step does not scroll.
    num_Mask_Height = Var_Basic::Screen_ShowHeight - 60;
    // Equal heights leave nothing to scroll. The 60 taken off is the distance mc_Show was moved
    // down above: a screen height of 1000 gives 940.
    num_Show_Height = num_Mask_Height;
    FunShowDetailMove();
}

void Face_A_Analysis1::FunRemoveGroupButtons()
{
    Clip *step = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
    for (Clip *b : arr_WrongReason_Movie) {
        // The move is stopped before its clip is deleted, so that no running move keeps a dead
        // target when a redraw interrupts the flight.
        Platform::Tween::stop(b);
        Basic_Button::FunUnhook(b);
        if (step)
            step->deleteChild(b);
    }
    arr_WrongReason_Movie.clear();
    arr_WrongReason_Show.clear();
}

void Face_A_Analysis1::FunRemoveReasonButtons()
{
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2"));
    for (Clip *b : arr_Show_SubMovie) {
        Basic_Button::FunUnhook(b);
        if (panel)
            panel->deleteChild(b);
    }
    arr_Show_SubMovie.clear();
    // FunShowWrongReasonStep2 sets this count again, and has to do so after calling this method.
    int_Show_SubNum = 0;
    if (panel) {
        // The panel belongs to the screen and is kept. Its move is stopped and its fixed buttons
        // are released, while the reason buttons above were created at run time and are deleted.
        Platform::Tween::stop(panel);
        Basic_Button::FunUnhook(panel->part(QStringLiteral("mc_AddCustomBtn")));
        Basic_Button::FunUnhook(panel->part(QStringLiteral("mc_Add.btn_Yes")));
    }
}

// Leaves arr_WrongReason and str_Exam_WrongReason alone, so a later FunShowChooseWrongReason can
// restore the choice.
void Face_A_Analysis1::FunRemoveChooseWrongReason()
{
    FunRemoveGroupButtons();
    FunRemoveReasonButtons();
    if (Clip *step = FunPart(QStringLiteral("mc_Show.mc_WrongReason"))) {
        Basic_Button::FunUnhook(step->part(QStringLiteral("mc_Wrong1")));
        step->setVisible(false);
    }
}

// Puts a name into a button at size 18, or smaller if it would take more than three lines, and
// centres it by its height. Group buttons, reason buttons and mc_Wrong1 share it; a missing button
// or label is passed over.
void Face_A_Analysis1::FunShowReasonLabel(Clip *button, const QString &name)
{
    TextField *label = button ? button->field(QStringLiteral("txt_Name")) : nullptr;
    if (!label)
        return;
    const double w = label->fieldWidth();
    int size = 18;
    label->setWordWrap(true);
    label->setLeading(2);
    if (Basic_Text::FunLineCount(name, size, w) > 3)
        size = std::max(1, static_cast<int>(18 * (3 * w - 50) / std::max(1.0, Basic_Text::FunAssTextWidth(name, 18))));
    // Measured with the final size and the label's leading of 2, or the centring below would be
    // off. A text 45 high gets y = (85 - 45) / 2 = 20.
    const double h = Basic_Text::FunAssTextHeight(name, size, w, 2);
    label->setFontSize(size);
    label->setFieldHeight(h);
    label->setY((85 - h) / 2);
    Basic_Text::FunShow(label, name);
}

// Creates one button per group, then shows either the open grid or, with a group chosen, that
// group in mc_Wrong1. The caller must have loaded arr_WrongReason, checked that the step clip
// exists and removed earlier buttons, because new ones are appended.
void Face_A_Analysis1::FunShowWrongReasonStep1(int mode)
{
    Clip *step = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
    Clip *one = step->part(QStringLiteral("mc_Wrong1"));
    const auto grid = Ass_AnalysisLayout::FunGroupGrid(int_WrongReason_Num, Var_Basic::Screen_ShowWidth,
                                                       Var_Basic::Screen_ShowHeight, int_AnalysisType == 1);
    num_Centre_X = grid.pos_Centre.x();
    num_Centre_Y = grid.pos_Centre.y();
    // Kept for WrongBtn, which sends the buttons back to these places.
    arr_WrongReason_Show = grid.arr_Place;
    for (int i = 0; i < int_WrongReason_Num; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("analysis_Btn1"));
        btn->setName(QStringLiteral("mc_WrongReasonBtn") + QString::number(i));
        step->addChild(btn);
        btn->gotoFrame(1);
        FunShowReasonLabel(btn, arr_WrongReason.at(i).str_Name);
        Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] { WrongReasonBtn(i); }));
        arr_WrongReason_Movie << btn;
    }
    const bool chosen = int_NowChoose_WrongReason >= 0;
    step->setPartVisible(QStringLiteral("mc_Title"), !chosen);
    if (!chosen) {
        for (int i = 0; i < int_WrongReason_Num; ++i) {
            Clip *btn = arr_WrongReason_Movie.at(i);
            if (mode == 0) {
                btn->setPos(grid.arr_Start.at(i));
                Platform::Tween::move(btn, grid.arr_Place.at(i).x(), grid.arr_Place.at(i).y(), kMove);
            } else {
                btn->setPos(grid.arr_Place.at(i));
            }
        }
        step->setPartVisible(QStringLiteral("mc_Wrong1"), false);
        step->setPartVisible(QStringLiteral("mc_Wrong2"), false);
        return;
    }
    // The buttons exist even when a group is chosen. Hidden and stacked at mc_Wrong1, they are
    // what WrongBtn sends out from there once the choice is undone.
    for (Clip *btn : arr_WrongReason_Movie) {
        btn->setVisible(false);
        if (one)
            btn->setPos(one->pos());
    }
    int_Show_SubNum = static_cast<int>(arr_WrongReason.at(int_NowChoose_WrongReason).arr_SubId.size());
    if (one) {
        one->setVisible(true);
        FunShowReasonLabel(one, arr_WrongReason.at(int_NowChoose_WrongReason).str_Name);
    }
}

// Records the tapped group at once, gathers the group buttons at mc_Wrong1 and opens the reason
// panel when they have arrived.
void Face_A_Analysis1::WrongReasonBtn(int index)
{
    if (index < 0 || index >= arr_WrongReason.size())
        return;
    int_NowChoose_WrongReason = index;
    Ass_ReasonGroup &group = arr_WrongReason[index];
    // A tap on a group starts without ticked reasons. The string then holds just the group, for
    // instance "12-" for the id 12.
    group.arr_SubChoose = QList<int>(group.arr_SubId.size(), 0);
    str_Exam_WrongReason = group.str_Id + QLatin1Char('-');
    int_Show_SubNum = static_cast<int>(group.arr_SubId.size());
    Clip *step = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
    Clip *one = step ? step->part(QStringLiteral("mc_Wrong1")) : nullptr;
    if (!one)
        return;
    step->setPartVisible(QStringLiteral("mc_Title"), false);
    for (int i = 0; i < arr_WrongReason_Movie.size(); ++i) {
        Clip *btn = arr_WrongReason_Movie.at(i);
        std::function<void()> done;
        // The moves all last kMove, so the end of the first one stands for the rest, and the panel
        // is opened once instead of once per button.
        if (i == 0)
            done = Basic_Guard::FunWhile(this, [this, index] {
                // During the move another group may have been tapped or the choice undone. A late
                // end must not open the panel for a group that is no longer chosen.
                if (int_NowChoose_WrongReason != index)
                    return;
                Clip *st = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
                for (Clip *b : arr_WrongReason_Movie)
                    b->setVisible(false);
                if (Clip *w1 = st->part(QStringLiteral("mc_Wrong1"))) {
                    w1->setVisible(true);
                    FunShowReasonLabel(w1, arr_WrongReason.at(index).str_Name);
                }
                FunShowWrongReasonStep2(0);
            });
        Platform::Tween::move(btn, one->x(), one->y(), kMove, done);
    }
}

// Fills mc_Wrong2 with the reasons of the chosen group. It is also the redraw after each tick,
// which is why it clears its own earlier buttons first.
void Face_A_Analysis1::FunShowWrongReasonStep2(int mode)
{
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2"));
    if (!panel || int_NowChoose_WrongReason < 0)
        return;
    FunRemoveReasonButtons();
    const Ass_ReasonGroup &group = arr_WrongReason.at(int_NowChoose_WrongReason);
    const int m = static_cast<int>(group.arr_SubId.size());
    int_Show_SubNum = m;
    const auto layout = Ass_AnalysisLayout::FunReasonPanel(m, Var_Basic::Screen_Direction,
                                                           QPointF(num_Centre_X, num_Centre_Y), int_AnalysisType == 1);
    for (int i = 0; i < m; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("analysis_Btn1"));
        btn->setName(QStringLiteral("mc_SubBtn") + QString::number(i));
        panel->addChild(btn);
        btn->setPos(layout.arr_Reason.at(i));
        // Frame 2 shows a ticked reason, frame 1 an unticked one.
        btn->gotoFrame(group.arr_SubChoose.value(i) == 1 ? 2 : 1);
        FunShowReasonLabel(btn, group.arr_SubName.at(i));
        Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] { WrongReasonSubBtn(i); }));
        arr_Show_SubMovie << btn;
    }
    Clip *add = panel->part(QStringLiteral("mc_AddCustomBtn"));
    Clip *field = panel->part(QStringLiteral("mc_Add"));
    if (add) {
        // The layout has to supply m + 1 places: with 5 reasons, places 0 to 4 are theirs and
        // place 5 is for the add button.
        add->setPos(layout.arr_Reason.at(m));
        add->gotoFrame(1);
        add->setVisible(m > 0);
        add->raise();
        Basic_Button::FunHook(add, Basic_Guard::FunWhile(this, [this] { AddCustomWrongReasonSub(); }));
    }
    if (field) {
        field->setPos(0, 0);
        // The field and the add button exclude each other: a group with reasons opens the dialog
        // through the button, an empty group offers the field directly.
        field->setVisible(m == 0);
        // Emptied when the panel is opened; a redraw with mode 1 keeps what has been typed.
        if (m == 0 && mode == 0)
            if (InputField *f = inputField(field, QStringLiteral("txt_Name")))
                f->setText(QString());
        Basic_Button::FunHook(field->part(QStringLiteral("btn_Yes")),
                              Basic_Guard::FunWhile(this, [this] { AddYesBtn(); }));
    }
    if (Clip *back = panel->part(QStringLiteral("mc_Back"))) {
        back->setWidth(layout.num_Width + 40);
        back->setHeight(layout.num_Height + 40);
    }
    panel->setVisible(true);
    // Mode 1 skips the flight, so the panel stays still when a reason is ticked.
    if (mode == 0) {
        panel->setPos(layout.pos_Start);
        Platform::Tween::move(panel, layout.pos_Place.x(), layout.pos_Place.y(), kMove);
    } else {
        panel->setPos(layout.pos_Place);
    }
}

// Flips one reason, writes the ticks back into str_Exam_WrongReason and redraws in place. Ticks
// 0,1,0 with a tap on index 0 become 1,1,0, so several reasons can stand together.
void Face_A_Analysis1::WrongReasonSubBtn(int index)
{
    if (int_NowChoose_WrongReason < 0)
        return;
    Ass_ReasonGroup &group = arr_WrongReason[int_NowChoose_WrongReason];
    if (index < 0 || index >= group.arr_SubChoose.size())
        return;
    group.arr_SubChoose[index] = group.arr_SubChoose.at(index) == 1 ? 0 : 1;
    str_Exam_WrongReason = Ass_WrongReason::FunWrite(group);
    FunShowWrongReasonStep2(1);
}

// Undoes the choice of group: the panel slides away, then the group buttons return to the grid.
// The stored choice is cleared right at the tap and does not wait for the slide.
void Face_A_Analysis1::WrongBtn()
{
    const int chosen = int_NowChoose_WrongReason;
    if (chosen < 0)
        return;
    // Read before the choice is cleared, because the layout below depends on the number of reasons
    // in the group being closed.
    const int m = static_cast<int>(arr_WrongReason.at(chosen).arr_SubId.size());
    str_Exam_WrongReason.clear();
    int_NowChoose_WrongReason = -1;
    for (Ass_ReasonGroup &g : arr_WrongReason)
        g.arr_SubChoose = QList<int>(g.arr_SubId.size(), 0);
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2"));
    if (!panel)
        return;
    const auto layout = Ass_AnalysisLayout::FunReasonPanel(m, Var_Basic::Screen_Direction,
                                                           QPointF(num_Centre_X, num_Centre_Y), int_AnalysisType == 1);
    Platform::Tween::move(panel, layout.pos_Away.x(), layout.pos_Away.y(), kMove, Basic_Guard::FunWhile(this, [this] {
                              if (int_NowChoose_WrongReason >= 0)
                                  return; // chosen again meanwhile
                              // The reason buttons are removed after the slide, so the panel does
                              // not leave empty.
                              FunRemoveReasonButtons();
                              Clip *step = FunPart(QStringLiteral("mc_Show.mc_WrongReason"));
                              step->setPartVisible(QStringLiteral("mc_Wrong1"), false);
                              step->setPartVisible(QStringLiteral("mc_Wrong2"), false);
                              step->setPartVisible(QStringLiteral("mc_Title"), true);
                              for (int i = 0; i < arr_WrongReason_Movie.size(); ++i) {
                                  Clip *btn = arr_WrongReason_Movie.at(i);
                                  btn->setVisible(true);
                                  const QPointF to = arr_WrongReason_Show.value(i);
                                  Platform::Tween::move(btn, to.x(), to.y(), kMove);
                              }
                          }));
}

// --- custom reasons

void Face_A_Analysis1::AddCustomWrongReasonSub()
{
    Clip *add = FunPart(QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2.mc_AddCustomBtn"));
    if (add) {
        add->gotoFrame(1);
        Basic_Text::FunShow(add->field(QStringLiteral("txt_Name")), QStringLiteral("＋自定义添加"));
    }
    // Type 2 makes AddCustomYesBtn pass the name to the reasons; the unit step passes 1.
    FunShowAddCustom(2);
}

// Handles the field of a group without reasons. It ends in the same method as the dialog, so both
// treat empty and known names alike.
void Face_A_Analysis1::AddYesBtn()
{
    InputField *f = inputField(sprite_Detail, QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2.mc_Add.txt_Name"));
    FunAddCustomWrongReasonSub(f ? f->text() : QString());
}

// Ticks the reason if the group already has one of that name, otherwise has it added. An empty
// name or a missing choice does nothing.
void Face_A_Analysis1::FunAddCustomWrongReasonSub(const QString &name)
{
    if (name.isEmpty() || int_NowChoose_WrongReason < 0)
        return;
    Ass_ReasonGroup &group = arr_WrongReason[int_NowChoose_WrongReason];
    const int same = Ass_WrongReason::FunFindName(group, name);
    if (same >= 0) {
        group.arr_SubChoose[same] = 1; // set, not flipped, and nothing is sent
        // Has to be written before the redraw, which rebuilds the ticks from this string.
        str_Exam_WrongReason = Ass_WrongReason::FunWrite(group);
        FunShowChooseWrongReason(1);
        return;
    }
    FunAddCustomWrongReason(name);
}

// Sends the new reason and, on success, enters it in the catalogue and ticks it on the screen. On
// failure just the overlay goes and the choice stays as it was. A group must be chosen, which
// FunAddCustomWrongReasonSub has checked.
void Face_A_Analysis1::FunAddCustomWrongReason(const QString &name)
{
    // Copies instead of references, because the reply comes later, when arr_WrongReason may have
    // been rebuilt or the filing's fields changed.
    const Ass_ReasonGroup group = arr_WrongReason.at(int_NowChoose_WrongReason);
    const int subject = int_Exam_Subject, edition = int_Exam_Version, unitId = int_Exam_UnitId;
    Basic_Loading::FunShow(QStringLiteral("添加自定义错误原因..."));
    // The reply handler reads xml_Return from the command, but FunStart hands the command back
    // after it has taken the handler. This shared cell joins the two; while it is unfilled, the id
    // below is empty.
    auto cmd = std::make_shared<std::shared_ptr<Net_AddWrongReason>>();
    auto redraw = Basic_Guard::FunWhile(this, [this, group](const QString &id) {
        if (int_NowChoose_WrongReason < 0)
            return;
        // The ticks are collected when the reply arrives, not when the request is sent. With 3 and
        // 5 ticked in group 12 and the new id 9, the string becomes "12-3,5,9".
        QStringList marked;
        const Ass_ReasonGroup &now = arr_WrongReason.at(int_NowChoose_WrongReason);
        for (int r = 0; r < now.arr_SubId.size(); ++r)
            if (now.arr_SubChoose.value(r) == 1)
                marked << now.arr_SubId.at(r);
        marked << id;
        str_Exam_WrongReason = group.str_Id + QLatin1Char('-') + marked.join(QLatin1Char(','));
        FunShowChooseWrongReason(1);
    });
    *cmd = Net_AddWrongReason::FunStart(
        unitId, Basic_Value::FunInt(group.str_Id), name,
        [cmd, redraw, subject, edition, unitId, group, name] {
            Basic_Loading::FunRemove();
            const QString id = *cmd ? Basic_Xml::FunText((*cmd)->xml_Return, QStringLiteral("rsnids")) : QString();
            // The catalogue learns the reason even when the screen has gone meanwhile.
            const auto [b, u] = findUnit(subject, edition, unitId);
            if (u >= 0) {
                Data_Unit &unit = Var_Main::Book_UnitData[b];
                const QList<QString> groups = unit.Unit_WrongReason_Id.value(u);
                for (int g = 0; g < groups.size(); ++g)
                    if (Basic_Value::FunInt(groups.at(g)) == Basic_Value::FunInt(group.str_Id)) {
                        unit.FunAddReason(u, g, id, name);
                        break;
                    }
                // A failed save does not stop the redraw; the reason is already in the catalogue
                // in memory.
                try {
                    Local_BookData::FunSave();
                } catch (...) {
                }
            }
            // Comes after the catalogue entry, because the redraw reloads the groups from there
            // and would otherwise not find the new reason.
            redraw(id);
        },
        [] { Basic_Loading::FunRemove(); });
}

// --- the custom-name dialog

void Face_A_Analysis1::FunShowAddCustom(int type)
{
    Clip *dialog = FunPart(QStringLiteral("mc_AddCustom"));
    if (!dialog)
        return;
    // The name is confirmed later, in AddCustomYesBtn, and this field tells it then whether the
    // name is for a unit (1) or a reason (2).
    int_AddCustom_Type = type;
    dialog->setVisible(true);
    dialog->raise();
    if (InputField *f = inputField(dialog, QStringLiteral("txt_Name"))) {
        f->setText(QString());
        f->raiseKeyboard();
    }
    Basic_Button::FunHook(dialog->part(QStringLiteral("btn_No")),
                          Basic_Guard::FunWhile(this, [this] { AddCustomNoBtn(); }));
    Basic_Button::FunHook(dialog->part(QStringLiteral("btn_Yes")),
                          Basic_Guard::FunWhile(this, [this] { AddCustomYesBtn(); }));
    // Taken at opening and given back in FunRemoveAddCustom, so each way of closing the dialog has
    // to pass through that method.
    back_AddCustom.FunTake(Basic_Guard::FunWhile(this, [this] { FunRemoveAddCustom(); }));
}

// The common end for yes, no and back. FunGiveBack runs even if the dialog clip is not found.
void Face_A_Analysis1::FunRemoveAddCustom()
{
    Clip *dialog = FunPart(QStringLiteral("mc_AddCustom"));
    if (dialog) {
        Basic_Button::FunUnhook(dialog->part(QStringLiteral("btn_No")));
        Basic_Button::FunUnhook(dialog->part(QStringLiteral("btn_Yes")));
        if (InputField *f = inputField(dialog, QStringLiteral("txt_Name")))
            f->dropFocus();
        dialog->setVisible(false);
    }
    back_AddCustom.FunGiveBack();
}

void Face_A_Analysis1::AddCustomYesBtn()
{
    InputField *f = inputField(sprite_Detail, QStringLiteral("mc_AddCustom.txt_Name"));
    const QString name = f ? f->text() : QString();
    if (name.isEmpty())
        return; // the dialog stays open
    // Name and type are read first, then the dialog closes, then the name is used, since its use
    // can redraw the step or raise the loading overlay.
    const int type = int_AddCustom_Type;
    FunRemoveAddCustom();
    if (type == 1)
        FunAddCustomUnit(name);
    else
        FunAddCustomWrongReasonSub(name);
}

void Face_A_Analysis1::AddCustomNoBtn() { FunRemoveAddCustom(); }
