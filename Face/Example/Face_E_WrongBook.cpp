// The visited book: its groups in book order, the shown group, the group panel and the
// layout in both orientations.
#include "Face/Example/Face_E_WrongBook.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Loader.h"
#include "Face/Face_BookPanel.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

#include <QSet>

namespace {
// Row and title heights are in the panel's own units. In landscape the whole panel is scaled, so
// on-screen heights are these times num_Face_ZoomRate; in portrait the panel keeps scale 1.
constexpr double kRowHeight = 65;
constexpr double kTitleHeight = 40;

// A field the clip lacks is passed over, so callers can hand in the result of a lookup untested.
void showText(TextField *field, const QString &text)
{
    if (field)
        Basic_Text::FunShow(field, text);
}

// The stored number and the list are separate variables, so the smaller one bounds the loops: a
// number of 5 with 3 records gives 3, and at(i) stays in range. The two functions below do the
// same for their lists.
int analysedCount() { return std::min(Var_Example::All_Exam_Num, static_cast<int>(Var_Example::All_Exam_Data.size())); }
int unanalysedCount()
{
    return std::min(Var_Example::AnalysisList_Exam_Num, static_cast<int>(Var_Example::AnalysisList_Exam_Data.size()));
}
int latestCount()
{
    return std::min(Var_Example::Recently_Exam_Num, static_cast<int>(Var_Example::Recently_Exam_Id.size()));
}
} // namespace

Face_E_WrongBook::Face_E_WrongBook() : obj_Cards(nullptr, nullptr)
{
    // Another pupil's pictures live in the visit's own area of the picture cache.
    obj_Cards.obj_Cache = Basic_Loader::Cache::Keyed;
    // The callback holds a bare this and works on the book's clips, which is why FunRemove stops
    // the timer before it takes the clips down.
    timer_ChooseFinish.fun_Done = [this] { FunShowChooseFinish(); };
}

Face_E_WrongBook::~Face_E_WrongBook() = default;

// Null before FunShow and after FunRemove, as well as for a part that isn't found, so callers test
// the result.
Clip *Face_E_WrongBook::FunPart(const QString &path) const
{
    return sprite_WrongBook ? sprite_WrongBook->part(path) : nullptr;
}

TextField *Face_E_WrongBook::FunField(const QString &path) const
{
    return sprite_WrongBook ? sprite_WrongBook->field(path) : nullptr;
}

double Face_E_WrongBook::FunListTop() const { return Var_Basic::Screen_Direction == 0 ? 120 : 60; }

// With WrongBook_ShowType other than 1 no entry counts as shown, whatever WrongBook_NowUnit holds.
// A true result also proves that k is a valid index into the group lists.
bool Face_E_WrongBook::FunUnitShown(int k) const
{
    return Var_Example::WrongBook_ShowType == 1 && k >= 0 && k < int_Unit_Num && k == Var_Example::WrongBook_NowUnit;
}

bool Face_E_WrongBook::FunLatestShown() const
{
    // The range test has to stand first: it keeps at() from being reached with a stale or negative
    // WrongBook_NowUnit. The id -1 is the one FunAssScreeningData gives to the latest group.
    return FunUnitShown(Var_Example::WrongBook_NowUnit) && arr_Unit_Id.at(Var_Example::WrongBook_NowUnit) == -1;
}

// ---------------------------------------------------------------- show and remove

void Face_E_WrongBook::FunShow()
{
    // The clip comes first because FunPart finds nothing without it. The card callbacks are set
    // next, then FunAssStart forms the groups, and FunShowStart draws from them.
    sprite_WrongBook = ClipLibrary::create(QStringLiteral("example_WrongBook"));
    addChild(sprite_WrongBook);
    obj_Cards.str_PictureBase = Var_Example::Address_Picture;
    obj_Cards.FunSetList(FunPart(QStringLiteral("mc_ExamList")), FunPart(QStringLiteral("mc_ExamList.mc_MoreBtn")));
    obj_Cards.fun_Body = [this](int i) { ExamBtn(i); };
    obj_Cards.fun_Tick = [this](int i) { ChooseBtn(i); };
    obj_Cards.fun_Placed = [this](double height) { FunPlaceCards(height); };
    FunAssStart();
    FunShowStart();
    FunHookControls();
}

void Face_E_WrongBook::FunAssStart()
{
    // Zoom 1 and type 0 (portrait) are starting values; FunLayout replaces them with those of the
    // real screen. The latest group's limit goes back to 20 for each book opened.
    FunTakeBackKey();
    int_HasShow_Face = 0;
    num_Face_ZoomRate = 1;
    int_ShowScreeningType = 0;
    Var_Example::Recently_ShowNum = 20;
    num_ScreenWidth = Var_Basic::Screen_ShowWidth;
    num_ScreenHeight = Var_Basic::Screen_ShowHeight;
    FunAssScreeningData();
}

void Face_E_WrongBook::FunShowStart()
{
    if (Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish")))
        bar->setVisible(false);
    // Cleared before the lists and the layout are made, since both take the bar's height off the
    // visible area while this is true.
    boo_BarShown = false;
    // The panel is built with the starting zoom, so the heights it works out here are provisional;
    // FunShowFaceLayout at the end computes them again for the real orientation and rebuilds the
    // scrolling.
    FunShowScreeningList();
    FunShowExamList(0);
    FunShowFaceLayout();
}

void Face_E_WrongBook::FunRemove()
{
    if (FunRemoved())
        return;
    // Marked before anything is taken down, so that a second call, even one made while the parts
    // below are closing, returns at the test above.
    FunMarkRemoved();
    int_HasShow_Face = 1;
    timer_ChooseFinish.stop();
    slot_SeeExam.FunClose();
    slot_ExitTips.FunClose();
    FunUnhookControls();
    FunRemoveExamList();
    obj_Cards.FunDrop();
    // Has to run while sprite_WrongBook is still set: it looks up the panel through FunPart, which
    // returns null once the clip is gone.
    FunRemoveScreeningList();
    if (sprite_WrongBook) {
        // These two clips can be in the middle of a slide. Their tweens are stopped before the
        // clip that holds them is given up, so that none goes on moving a deleted clip.
        for (const char *name : {"mc_Screening", "mc_ChooseFinish"})
            if (Clip *c = sprite_WrongBook->part(QLatin1String(name)))
                Platform::Tween::stop(c);
        removeChild(sprite_WrongBook);
        // Deletion is put off to the event loop, so a tap handler of one of these clips can still
        // be on the call stack when the view is removed. The pointer is cleared at once, which
        // makes FunPart and FunField return null from here on.
        sprite_WrongBook->deleteLater();
        sprite_WrongBook = nullptr;
    }
    arr_Unit_Id.clear();
    arr_Unit_Name.clear();
    arr_Unit_ExamNum.clear();
    arr_Unit_ExamChoose.clear();
    int_Unit_Num = 0;
    arr_ShowExam_Id.clear();
    arr_ShowExam_VCode.clear();
    arr_ShowExam_CreateDate.clear();
    arr_ShowExam_ProblemText.clear();
    arr_ShowExam_PictureAddress.clear();
    arr_ShowExam_Choose.clear();
    int_ShowExam_Num = 0;
    arr_AnalysisExam_VCode.clear();
    arr_PracticeExam_VCode.clear();
    // Called after both selections have been emptied, so that the counts follow the cleared lists.
    FunSyncCounts();
}

// Only announces the exit; the view isn't taken down here but when FunRemove is called.
void Face_E_WrongBook::FunExit() { dispatch(Basic_Events::FunExit); }

// ---------------------------------------------------------------- groups

int Face_E_WrongBook::FunAssNowUnit(int unitId, const QString &unitName) const
{
    // Either match is enough and the earliest entry wins, even if a later one fits the id better.
    // With entries (5, "A") and (7, "B"), asking for 7 and "A" gives 0, not 1. The result is -1
    // when nothing matches.
    for (int k = 0; k < arr_Unit_Id.size(); ++k)
        if (arr_Unit_Id.at(k) == unitId || arr_Unit_Name.at(k) == unitName)
            return k;
    return -1;
}

void Face_E_WrongBook::FunAssScreeningData()
{
    // The four arr_Unit lists are parallel: entry k of each describes the same group, so they are
    // cleared, extended and reordered together.
    arr_Unit_Id.clear();
    arr_Unit_Name.clear();
    arr_Unit_ExamNum.clear();
    arr_Unit_ExamChoose.clear();
    int_AnalysisList_ExamNum = 0;
    const int subject = Var_Example::WrongBook_Subject;
    // Merged by unit id or by unit name, in list order.
    for (int i = 0; i < analysedCount(); ++i) {
        const Data_Exam &e = Var_Example::All_Exam_Data.at(i);
        if (e.Subject != subject)
            continue;
        // Problems of units 5, 7, 5 give the entries 5 and 7 with the counts 2 and 1. A merged
        // entry keeps the id and name of its first problem.
        const int k = FunAssNowUnit(e.UnitId, e.UnitName);
        if (k >= 0) {
            ++arr_Unit_ExamNum[k];
            continue;
        }
        arr_Unit_Id.append(e.UnitId);
        arr_Unit_Name.append(e.UnitName);
        arr_Unit_ExamNum.append(1);
        arr_Unit_ExamChoose.append(0);
    }
    for (int i = 0; i < unanalysedCount(); ++i) {
        // Subject 0 counts in every book, whichever subject is shown. FunAssShowExamData filters
        // the same way, so the number on the row agrees with the cards; change both together.
        const int s = Var_Example::AnalysisList_Exam_Data.at(i).Subject;
        if (s == 0 || s == subject)
            ++int_AnalysisList_ExamNum;
    }
    // Must come before the latest group is added: sorting drops entries that no book unit matches,
    // and the entry with id -1 stands for no unit.
    FunUnitDataSorting();
    int_RecentlyExamNum = FunAssRecentlyExamNum();
    if (int_RecentlyExamNum > 0) {
        arr_Unit_Id.prepend(-1);
        arr_Unit_Name.prepend(QStringLiteral("最新录入"));
        arr_Unit_ExamNum.prepend(int_RecentlyExamNum);
        arr_Unit_ExamChoose.prepend(0);
    }
    // Taken after sorting and prepending, as both can change the number of entries. It includes
    // the latest group and is the bound FunKeepGroup gets for the carried-over index.
    int_Unit_Num = static_cast<int>(arr_Unit_Id.size());

    // The shown group, carried over from the last visited book, corrected against this one.
    Face_BookPanel::FunKeepGroup(Var_Example::WrongBook_ShowType, Var_Example::WrongBook_NowUnit, int_Unit_Num,
                                 int_AnalysisList_ExamNum);
}

void Face_E_WrongBook::FunUnitDataSorting()
{
    // Every unit of every book of the subject, whatever its edition, takes the first entry it
    // matches by id or by name: an entry matched twice is listed twice, one matched by no
    // unit is dropped.
    QList<int> ids, counts, marks;
    QList<QString> names;
    for (int b = 0; b < Var_Example::Book_Num && b < Var_Example::Book_Subject.size(); ++b) {
        // Books of other subjects are skipped, and so is a book whose position has no unit data,
        // before at(b) is used on that list.
        if (Basic_Value::FunInt(Var_Example::Book_Subject.at(b)) != Var_Example::WrongBook_Subject ||
            b >= Var_Example::Book_UnitData.size())
            continue;
        const Data_Unit &units = Var_Example::Book_UnitData.at(b);
        for (int u = 0; u < units.Unit_Num && u < units.Unit_Id.size(); ++u) {
            const int k = FunAssNowUnit(Basic_Value::FunInt(units.Unit_Id.at(u)), units.Unit_Name.value(u));
            if (k < 0)
                continue;
            ids.append(arr_Unit_Id.at(k));
            names.append(arr_Unit_Name.at(k));
            counts.append(arr_Unit_ExamNum.at(k));
            marks.append(arr_Unit_ExamChoose.at(k));
        }
    }
    arr_Unit_Id = ids;
    arr_Unit_Name = names;
    arr_Unit_ExamNum = counts;
    arr_Unit_ExamChoose = marks;
}

// For each of these ids the first of the problems (in their order) with it that `takes`, -1
// where none does: one pass over the problems, however many there are.
QHash<int, int> Face_E_WrongBook::FunFirstOf(const QList<int> &ids, const QList<const Data_Exam *> &exams,
                                             const std::function<bool(const Data_Exam &)> &takes)
{
    // Repeated ids collapse into one key, so missing counts distinct ids. For the ids 9, 4, 9 and
    // problems with the ids 4, 7, 9, 4 it starts at 2, and the search stops after the third
    // problem with 4 at index 0 and 9 at index 2.
    QHash<int, int> first;
    for (int id : ids)
        first.insert(id, -1);
    qsizetype missing = first.size();
    for (int i = 0; i < exams.size() && missing > 0; ++i) {
        const auto at = first.find(exams.at(i)->Id);
        // The test for a negative value keeps the first hit. A problem that `takes` refuses leaves
        // the id open, so a later problem with the same id can still fill it.
        if (at != first.end() && *at < 0 && (!takes || takes(*exams.at(i)))) {
            *at = i;
            --missing;
        }
    }
    return first;
}

QList<const Data_Exam *> Face_E_WrongBook::FunAnalysed()
{
    // The pointers lead into Var_Example::All_Exam_Data itself, so they hold only while that list
    // isn't changed. They are meant for use within one call and aren't stored.
    QList<const Data_Exam *> out;
    out.reserve(analysedCount());
    for (int i = 0; i < analysedCount(); ++i)
        out.append(&Var_Example::All_Exam_Data.at(i));
    return out;
}

QList<int> Face_E_WrongBook::FunLatestIds()
{
    // Order and repeats are kept, because the latest group is shown in this order and an id listed
    // twice counts twice.
    QList<int> latest;
    for (int k = 0; k < latestCount(); ++k)
        latest.append(Basic_Value::FunInt(Var_Example::Recently_Exam_Id.at(k)));
    return latest;
}

int Face_E_WrongBook::FunAssRecentlyExamNum() const
{
    // An id listed twice counts twice; each counts by the first problem with it.
    const QList<const Data_Exam *> all = FunAnalysed();
    const QList<int> latest = FunLatestIds();
    const QHash<int, int> first = FunFirstOf(latest, all, {});
    int n = 0;
    for (int id : latest) {
        // With the latest ids 3, 3, 8, where 3 belongs to a problem of this subject and 8 to none,
        // the result is 2.
        const int at = first.value(id, -1);
        if (at >= 0 && all.at(at)->Subject == Var_Example::WrongBook_Subject)
            ++n;
    }
    return n;
}

void Face_E_WrongBook::FunAssShowExamData()
{
    // Read once, before the loops add codes. Tested inside them, it would turn false after the
    // first code and just one problem would be ticked. A selection that already holds something is
    // left as it is.
    const bool preTick = arr_PracticeExam_VCode.isEmpty();
    arr_ShowExam_Id.clear();
    arr_ShowExam_VCode.clear();
    arr_ShowExam_CreateDate.clear();
    arr_ShowExam_ProblemText.clear();
    arr_ShowExam_PictureAddress.clear();
    arr_ShowExam_Choose.clear();
    const int subject = Var_Example::WrongBook_Subject;
    QList<const Data_Exam *> shown;
    const QList<int> latest = FunLatestIds();

    // This branch appends all the group's codes without clearing the selection first, so
    // arr_AnalysisExam_VCode has to be empty on entry; FunShowScreeningList empties it when it
    // draws this group as the shown one.
    if (Var_Example::WrongBook_ShowType == 0) {
        for (int i = 0; i < unanalysedCount(); ++i) {
            const Data_Exam &e = Var_Example::AnalysisList_Exam_Data.at(i);
            if (e.Subject != 0 && e.Subject != subject)
                continue;
            shown.append(&e);
            arr_AnalysisExam_VCode.append(e.VCode);
        }
    } else if (FunLatestShown()) {
        // Each latest id's first problem of the subject.
        const QList<const Data_Exam *> all = FunAnalysed();
        const QHash<int, int> first =
            FunFirstOf(latest, all, [subject](const Data_Exam &e) { return e.Subject == subject; });
        for (int id : std::as_const(latest)) {
            // The limit counts cards, not ids: ids without a problem use up none of it. With a
            // limit of 20 and 25 ids, 3 of them unmatched, the first 20 of the 22 matched ones are
            // shown.
            if (shown.size() >= Var_Example::Recently_ShowNum)
                break;
            const int at = first.value(id, -1);
            if (at < 0)
                continue;
            shown.append(all.at(at));
            if (preTick)
                arr_PracticeExam_VCode.append(all.at(at)->VCode);
        }
    } else if (FunUnitShown(Var_Example::WrongBook_NowUnit)) {
        // The unit's problems of any subject: those not among the latest ids first, newest
        // filed first, then the latest ones in the order of the latest ids.
        const int unit = arr_Unit_Id.at(Var_Example::WrongBook_NowUnit);
        QList<const Data_Exam *> unitExams;
        for (int i = 0; i < analysedCount(); ++i)
            if (Var_Example::All_Exam_Data.at(i).UnitId == unit)
                unitExams.append(&Var_Example::All_Exam_Data.at(i));
        // The latest problems go in first and each other one is then put in front, which turns the
        // filing order round. Unit problems 1, 2, 3, 4 with the latest ids 3, 1 start as 3, 1,
        // become 2, 3, 1 and end as 4, 2, 3, 1.
        QList<const Data_Exam *> ordered;
        const QHash<int, int> first = FunFirstOf(latest, unitExams, {});
        for (int id : std::as_const(latest)) {
            const int at = first.value(id, -1);
            if (at < 0)
                continue;
            ordered.append(unitExams.at(at));
            // In a unit group the initial ticks go to its latest problems alone; the others start
            // without one.
            if (preTick)
                arr_PracticeExam_VCode.append(unitExams.at(at)->VCode);
        }
        const QSet<int> latestSet(latest.cbegin(), latest.cend());
        for (const Data_Exam *e : std::as_const(unitExams))
            if (!latestSet.contains(e->Id))
                ordered.prepend(e);
        shown = ordered;
    }
    Face_BookPanel::FunFillShown(shown, nullptr,
                                 {arr_ShowExam_Id, arr_ShowExam_VCode, arr_ShowExam_CreateDate,
                                  arr_ShowExam_ProblemText, arr_ShowExam_PictureAddress, arr_ShowExam_Choose});
    int_ShowExam_Num = static_cast<int>(shown.size());
    // Follows the filling of the lists, as the cards are made from their contents.
    obj_Cards.FunSetCards(Face_BookCards::FunLists(arr_ShowExam_VCode, arr_ShowExam_ProblemText,
                                                   arr_ShowExam_PictureAddress, arr_ShowExam_CreateDate));
    FunSyncCounts();
}

// ---------------------------------------------------------------- the group panel

void Face_E_WrongBook::FunSetMark(Clip *row, bool on)
{
    if (row)
        if (Clip *mark = row->part(QStringLiteral("mc_Tips")))
            mark->setVisible(on);
}

void Face_E_WrongBook::FunShowScreeningList()
{
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    if (!screening)
        return;
    TextField *nowShow = FunField(QStringLiteral("mc_ShowScreeningBtn.txt_NowShow"));
    // A row keeps its look when pressed: only the tap counts.
    const auto hookRow = [this](Clip *row, std::function<void()> tap) {
        // The pointer handlers are removed after hooking, since hooking is what sets the row up as
        // a button; the tap itself stays.
        Basic_Button::FunHook(row, Basic_Guard::FunWhile(this, std::move(tap)));
        row->offPointer(Pointer::Over);
        row->offPointer(Pointer::Down);
        row->offPointer(Pointer::Out);
    };
    double y = 0;
    // Made even when there are no unanalysed problems. It is then hidden and adds nothing to y, so
    // the group rows start at the top.
    movie_UnAnalysisBtn = ClipLibrary::create(QStringLiteral("wrongbook_Screening"));
    movie_UnAnalysisBtn->setName(QStringLiteral("mc_UnAnalysisBtn"));
    movie_UnAnalysisBtn->setPos(0, 0);
    if (int_AnalysisList_ExamNum > 0) {
        if (Var_Example::WrongBook_ShowType == 0) {
            movie_UnAnalysisBtn->gotoFrame(2);
            showText(nowShow, QStringLiteral("（未分析）"));
            arr_AnalysisExam_VCode.clear(); // the group opens with all its problems ticked
            FunSyncCounts();
        } else {
            movie_UnAnalysisBtn->gotoFrame(1);
        }
        FunSetMark(movie_UnAnalysisBtn, int_UnAnalysis_ChooseNum > 0);
        showText(movie_UnAnalysisBtn->field(QStringLiteral("txt_Name")), QStringLiteral("未分析"));
        showText(movie_UnAnalysisBtn->field(QStringLiteral("txt_Num")), QString::number(int_AnalysisList_ExamNum));
        y += kRowHeight;
    } else {
        movie_UnAnalysisBtn->setVisible(false);
    }
    screening->addChild(movie_UnAnalysisBtn);
    hookRow(movie_UnAnalysisBtn, [this] { UnAnalysisBtn(); });

    Clip *title = screening->part(QStringLiteral("mc_Title"));
    // A single entry needs no heading, so the title shows from two entries on.
    if (title)
        title->setVisible(int_Unit_Num > 1);
    bool titled = false;
    arr_Unit_Movie.clear();
    for (int k = 0; k < int_Unit_Num; ++k) {
        // The title goes in once, before the first entry that isn't the latest group. With an
        // unanalysed row, the latest group and two units, the rows stand at 0 and 65, the title at
        // 130, the units at 170 and 235, and the content ends at 300.
        if (!titled && arr_Unit_Id.at(k) != -1) {
            titled = true;
            if (title) {
                title->setPos(0, y);
                screening->raiseChild(title);
            }
            y += kTitleHeight;
        }
        Clip *row = ClipLibrary::create(QStringLiteral("wrongbook_Screening"));
        row->setName(QStringLiteral("mc_Unit") + QString::number(k));
        row->setPos(0, y);
        y += kRowHeight;
        // Frame 2 is the look of the shown group and frame 1 that of the rest. The shown group's
        // name also goes beside the toggle button that opens the panel in portrait.
        if (FunUnitShown(k)) {
            row->gotoFrame(2);
            showText(nowShow, QStringLiteral("（") + arr_Unit_Name.at(k) + QStringLiteral("）"));
        } else {
            row->gotoFrame(1);
        }
        showText(row->field(QStringLiteral("txt_Name")), arr_Unit_Name.at(k));
        showText(row->field(QStringLiteral("txt_Num")), QString::number(arr_Unit_ExamNum.at(k)));
        // The latest group's row carries a name without a number, so its count and the point are
        // hidden.
        if (arr_Unit_Id.at(k) == -1) {
            row->setPartVisible(QStringLiteral("txt_Num"), false);
            if (Clip *point = row->part(QStringLiteral("mc_Point")))
                point->setVisible(false);
        }
        FunSetMark(row, arr_Unit_ExamChoose.at(k) == 1);
        row->setProperty("btnnum", k);
        arr_Unit_Movie.append(row);
        screening->addChild(row);
        // k is captured by value, so each row's tap keeps its own index into the group lists. The
        // rows therefore have to be rebuilt whenever those lists are.
        hookRow(row, [this, k] { UnitBtn(k); });
    }
    // Kept unscaled so that FunChangeScreen can work out the height for another zoom without
    // rebuilding the rows. Content of 300 at zoom 0.9 takes 270 on a landscape screen and 300 in
    // portrait.
    num_ScreeningContent_Height = y;
    const bool portrait = int_ShowScreeningType == 0;
    num_ScreeningShow_Height = portrait ? y : y * num_Face_ZoomRate;
    // The choose bar takes height from the panel in portrait only; in landscape it lies under the
    // card list, beside the panel.
    num_ScreeningMask_Height = num_ScreenHeight - FunListTop() - (portrait && boo_BarShown ? FunBarHeight() : 0);
    // The backing is a child of the panel and scales with it, so it gets unscaled heights. In
    // portrait it fills at least the visible area; in landscape it is as high as the rows, but
    // never below 1.
    if (Clip *back = screening->part(QStringLiteral("mc_Back")))
        back->setHeight(portrait ? std::max(num_ScreeningMask_Height, y) : std::max(y, 1.0));
    FunShowScreeningMove();
}

void Face_E_WrongBook::FunRemoveScreeningList()
{
    Face_BookPanel::FunDropRows(FunPart(QStringLiteral("mc_Screening")), movie_UnAnalysisBtn, arr_Unit_Movie,
                                move_Screening);
}

void Face_E_WrongBook::FunShowScreeningMove()
{
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    // The panel's current x is passed on, because FunLayout puts it at 0 in portrait and beside
    // the exit tab in landscape.
    Face_BookPanel::FunMoveList(this, screening, QPointF(screening ? screening->x() : 0, FunListTop()),
                                num_ScreeningMask_Height, num_ScreeningShow_Height, move_Screening);
}

void Face_E_WrongBook::FunRemoveScreeningMove() { move_Screening.FunRemove(); }

// ---------------------------------------------------------------- layout

double Face_E_WrongBook::FunBarHeight() const { return 90 * num_Face_ZoomRate; }

void Face_E_WrongBook::FunLayout()
{
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    int_ShowScreeningType = portrait ? 0 : 1;
    // The list would run under "下一个" at the right edge, where a tap meant for a card's tick
    // would take the pupil to the next pupil, and under "退出" at the left edge, over the
    // group rows' names held sideways: it leaves both tabs' strips free.
    const double right = Var_Example::Page_HasNext == 1 ? kNextTabStrip : 0;
    // The width left between the tabs is divided by the design width. In landscape, 1256 wide with
    // a next tab, zoom is (1256 - 120) / 1136 = 1; the list then starts at 380 and ends at 1166,
    // short of the next tab's strip at 1196.
    num_Face_ZoomRate = (W - kExitTabStrip - right) / (portrait ? 786 : 1136);
    const double zoom = num_Face_ZoomRate;
    const double top = FunListTop();
    const double listX = kExitTabStrip + (portrait ? 0 : 320 * zoom);
    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    Clip *listBack = FunPart(QStringLiteral("mc_ExamListBack"));
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish"));
    if (list) {
        list->setPos(listX, top);
        list->setScaleXY(zoom, zoom);
    }
    if (listBack) {
        listBack->setPos(listX, top);
        listBack->setWidth(786 * zoom);
        listBack->setHeight(H - top);
    }
    if (screening) {
        // A slide still running would go on moving the panel after it has been placed, so it is
        // stopped first; the same holds for the bar below.
        Platform::Tween::stop(screening);
        screening->setPos(portrait ? 0 : kExitTabStrip, top);
        screening->setScaleXY(portrait ? 1 : zoom, portrait ? 1 : zoom);
        // In landscape the panel stands beside the list all the time. In portrait it starts hidden
        // and the toggle button, shown only there, is the way to it.
        screening->setVisible(!portrait);
        if (Clip *back = screening->part(QStringLiteral("mc_Back")))
            back->setOpacity(portrait ? 0.2 : 0);
    }
    if (sprite_WrongBook)
        sprite_WrongBook->setPartVisible(QStringLiteral("txt_Subject"), !portrait);
    if (Clip *toggle = FunPart(QStringLiteral("mc_ShowScreeningBtn")))
        toggle->setVisible(portrait);
    const double barHeight = boo_BarShown ? FunBarHeight() : 0;
    // The cards give up the bar's height in both orientations. In portrait with H 1000, zoom 1 and
    // the bar in, 1000 - 120 - 90 leaves 790.
    num_ExamMask_Height = H - top - barHeight;
    num_ScreeningMask_Height = H - top - (portrait ? barHeight : 0);
    if (bar) {
        Platform::Tween::stop(bar);
        bar->setScaleXY(zoom, zoom);
        // The bar is placed at the middle of the card list. While it is out it waits at the bottom
        // edge of the screen, from where it can slide in.
        bar->setPos(listX + 786 * zoom / 2, boo_BarShown ? H - FunBarHeight() : H);
        bar->setVisible(boo_BarShown);
    }
    // The tabs are centred in the area below the top 60: a height of 1000 gives 530.
    const double tabY = 60 + (H - 60) / 2;
    if (Clip *exit = FunPart(QStringLiteral("mc_ExitBtn")))
        exit->setPos(0, tabY);
    if (Clip *next = FunPart(QStringLiteral("mc_NextBtn")))
        next->setPos(W, tabY);
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *topBack = FunPart(QStringLiteral("mc_TopBack")))
        topBack->setWidth(W);
}

void Face_E_WrongBook::FunChangeScreen()
{
    // A screen change before FunShow or after FunRemove has nothing to lay out.
    if (!sprite_WrongBook)
        return;
    // Both scroll windows are taken off before the clips get new places and scales, and are made
    // again below once the heights for the new zoom are known.
    FunRemoveExamMove();
    FunRemoveScreeningMove();
    FunLayout();
    const bool portrait = int_ShowScreeningType == 0;
    // FunHeight is in card units, so it is multiplied by the zoom that FunLayout has just set;
    // before that call it would still be the old one.
    num_ExamShow_Height = obj_Cards.FunHeight() * num_Face_ZoomRate;
    const double rows = num_ScreeningContent_Height;
    num_ScreeningShow_Height = portrait ? rows : rows * num_Face_ZoomRate;
    if (Clip *back = FunPart(QStringLiteral("mc_Screening.mc_Back")))
        back->setHeight(portrait ? std::max(num_ScreeningMask_Height, rows) : std::max(rows, 1.0));
    FunShowExamMove();
    FunShowScreeningMove();
    if (portrait) {
        // Each portrait layout closes the panel.
        int_HasShowScreening = 0;
        FunRemoveScreeningFace();
    }
}

void Face_E_WrongBook::FunShowFaceLayout()
{
    // The labels don't depend on the orientation, so they are set here and not on each screen
    // change.
    FunChangeScreen();
    FunShowText();
}

void Face_E_WrongBook::FunShowText()
{
    // Has to use the same condition as FunLayout, which keeps a strip free at the right edge for
    // this tab.
    if (Clip *next = FunPart(QStringLiteral("mc_NextBtn")))
        next->setVisible(Var_Example::Page_HasNext == 1);
    const std::pair<const char *, const char *> labels[] = {{"mc_ExitBtn.txt_Name", "退出"},
                                                            {"mc_NextBtn.txt_Name", "下一个"},
                                                            {"mc_ExamList.mc_MoreBtn.txt_Name", "更 多"},
                                                            {"mc_Screening.mc_Title.txt_Name", "按单元分类"},
                                                            {"mc_ChooseFinish.mc_SeeBtn.txt_Name", "浏 览"},
                                                            {"mc_ChooseFinish.mc_ChooseAll.txt_Name", "全选"}};
    for (const auto &[path, label] : labels)
        showText(FunField(QString::fromLatin1(path)), QString::fromUtf8(label));
    // The first subject with the book's id names both labels. If none matches they keep what they
    // show, and if the name list is shorter than the id list, value(i) gives an empty name.
    for (int i = 0; i < Var_Example::Subject_Num && i < Var_Example::Subject_Id.size(); ++i)
        if (Var_Example::Subject_Id.at(i) == Var_Example::WrongBook_Subject) {
            const QString name = Var_Example::Subject_Name.value(i);
            showText(FunField(QStringLiteral("txt_Subject")), name);
            showText(FunField(QStringLiteral("mc_ShowScreeningBtn.txt_Subject")), name);
            break;
        }
}
