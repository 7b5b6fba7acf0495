/*
 * Builds the wrong-question book's groups, geometry and group list, and fits them again when the
 * screen turns. FunShow creates the clip, FunAssStart derives the groups from the records in
 * Var_Main, and FunShowStart then draws: layout first, because the lists read the zoom and mask
 * heights it stores. Row heights are counted in unscaled units and multiplied by num_Face_ZoomRate
 * where the clip itself is zoomed. A turn keeps the rows and redoes positions, heights and scroll
 * windows.
 */
#include "Face/Face_WrongBook.h"

#include "Ass/Ass_Version.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Face/Face_BookPanel.h"
#include "Face/Face_WrongBookPrint.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QHash>
#include <QSet>

namespace {
constexpr double kRowHeight = 65;
constexpr double kTitleHeight = 40;
constexpr double kPortraitTop = 120;
constexpr double kLandscapeTop = 60;
constexpr double kSeeOtherSeconds = 0.4;

// Where a book's lists start: under the drop-down button in portrait, under the top bar in
// landscape.
double listTop() { return Var_Basic::Screen_Direction == 0 ? kPortraitTop : kLandscapeTop; }

void showText(TextField *field, const QString &text)
{
    if (field)
        Basic_Text::FunShow(field, text);
}

void showPart(Clip *c, bool on)
{
    if (c)
        c->setVisible(on);
}
} // namespace

// The cards start without a list or a button; FunShow hands them over once the book's clip exists.
Face_WrongBook::Face_WrongBook() : obj_Cards(nullptr, nullptr) {}

Face_WrongBook::~Face_WrongBook() = default;

// The wrong-book positions of the latest group's problems, in the order of the latest ids:
// for each id the first record with it, when that record is of the subject. Ids are texts
// compared by value; an id listed twice counts once. One pass over the list with the few
// latest ids at hand, ended once each has its record.
QList<int> Face_WrongBook::FunLatestRecords(int subject)
{
    // Latest ids 7, 9, 7 and records with ids 9, 7, 9 give ids [7, 9]. The scan finds 9 at
    // position 0 and 7 at position 1, stops there, and the result is [1, 0] if both are of the
    // subject.
    QList<int> ids;
    QHash<int, int> firstAt; // id -> its first record, -1 while none is found
    const int m = std::min(Var_Main::Recently_Exam_Num, static_cast<int>(Var_Main::Recently_Exam_Id.size()));
    for (int k = 0; k < m; ++k) {
        const int id = Basic_Value::FunInt(Var_Main::Recently_Exam_Id.at(k));
        if (!firstAt.contains(id)) {
            firstAt.insert(id, -1);
            ids.append(id);
        }
    }
    const int n = std::min(Var_Main::All_Exam_Num, static_cast<int>(Var_Main::All_Exam_Data.size()));
    qsizetype missing = firstAt.size();
    for (int i = 0; i < n && missing > 0; ++i) {
        const int id = Var_Main::All_Exam_Data.at(i).Id;
        if (id <= 0)
            continue;
        const auto at = firstAt.find(id);
        // A value of 0 or more means the id already has its first record, so a repeat neither
        // moves it nor lowers the count of missing ids a second time.
        if (at != firstAt.end() && *at < 0) {
            *at = i;
            --missing;
        }
    }
    QList<int> out;
    for (int id : std::as_const(ids)) {
        const int at = firstAt.value(id, -1);
        if (at >= 0 && Var_Main::All_Exam_Data.at(at).Subject == subject)
            out.append(at);
    }
    return out;
}

Clip *Face_WrongBook::FunPart(const QString &path) const
{
    // Answers null without the book's clip, as after FunRemove, so callers test the part they get.
    return sprite_WrongBook ? sprite_WrongBook->part(path) : nullptr;
}

TextField *Face_WrongBook::FunField(const QString &path) const
{
    return sprite_WrongBook ? sprite_WrongBook->field(path) : nullptr;
}

bool Face_WrongBook::FunUnanalysedShown() const { return Var_Main::WrongBook_ShowType == 0; }

bool Face_WrongBook::FunLatestShown() const
{
    // The id is read before the index is checked, which value() permits: an index outside the list
    // gives 0 and not the -1 of the latest group.
    return Var_Main::WrongBook_ShowType == 1 && arr_Unit_Id.value(Var_Main::WrongBook_NowShowUnit, 0) == -1 &&
           Var_Main::WrongBook_NowShowUnit >= 0 && Var_Main::WrongBook_NowShowUnit < int_Unit_Num;
}

QList<QString> &Face_WrongBook::FunTabSelection()
{
    return int_ListShow_Type == 1 ? arr_Print_ExamVCode : arr_Practice_ExamVCode;
}

QList<QString> &Face_WrongBook::FunCurrentSelection()
{
    // The print tab wins over the shown group; on the other tabs the unanalysed group has its own
    // selection. The reference is to the member itself, so a change through it needs FunSyncCounts
    // afterwards.
    if (int_ListShow_Type == 1)
        return arr_Print_ExamVCode;
    return FunUnanalysedShown() ? arr_Analysis_ExamVCode : arr_Practice_ExamVCode;
}

void Face_WrongBook::FunSyncCounts()
{
    // The counts are copies of the list sizes and go stale when a selection changes without this
    // call.
    int_Analysis_ExamNum = static_cast<int>(arr_Analysis_ExamVCode.size());
    int_Practice_ExamNum = static_cast<int>(arr_Practice_ExamVCode.size());
    int_Print_ExamNum = static_cast<int>(arr_Print_ExamVCode.size());
}

QStringList Face_WrongBook::FunCodes(const QList<QString> &selection, int count) const
{
    // A count beyond the end yields the whole list. A negative one is raised to 0 first, since
    // mid() would take it as "up to the end".
    return QStringList(selection.mid(0, std::max(0, count)));
}

// ---------------------------------------------------------------- show and remove

void Face_WrongBook::FunShow()
{
    sprite_WrongBook = ClipLibrary::create(QStringLiteral("face_WrongBook"));
    addChild(sprite_WrongBook);
    // The list and the three callbacks are set before FunShowStart, which shows the first cards.
    obj_Cards.FunSetList(FunPart(QStringLiteral("mc_ExamList")), FunPart(QStringLiteral("mc_ExamList.mc_MoreBtn")));
    obj_Cards.fun_Body = [this](int i) { ExamBtn(i); };
    obj_Cards.fun_Tick = [this](int i) { ChooseBtn(i); };
    obj_Cards.fun_Placed = [this](double height) { FunPlaceCards(height); };
    FunAssStart();
    FunShowStart();
    FunHookControls();
}

void Face_WrongBook::FunAssStart()
{
    FunTakeBackKey();
    num_Face_ZoomRate = 1;
    int_HasShow_Face = 0;
    int_ListShow_Type = 0;
    int_HasShow_HistoryList = 0;
    // The groups come before any drawing: the layout and the rows read int_Unit_Num and
    // int_AnalysisExam_Num.
    FunAssScreeningData();
}

void Face_WrongBook::FunShowStart()
{
    // First, because the lists below use the zoom and mask heights that the layout stores.
    FunShowFaceLayout();
    FunShowScreeningList();
    FunShowExamList(0);
    FunShowTypeBtn();
    FunShowPrint();
}

void Face_WrongBook::FunRemove()
{
    if (FunRemoved())
        return;
    // Marked before anything is taken down, so a second call, even one made during the removal,
    // ends at the test above.
    FunMarkRemoved();
    FunUnhookControls();
    FunRemoveBrowseExam();
    FunRemoveDeleteTips();
    FunRemoveScreeningList();
    FunRemoveExamList();
    obj_Cards.FunDrop();
    if (int_HasShow_HistoryList == 1)
        FunRemoveHistoryList();
    FunRemovePrint();
    move_Print.FunRemove();
    move_Exam.FunRemove();
    move_Screening.FunRemove();
    if (sprite_WrongBook) {
        // These two parts can be in the middle of a slide; the tweens stop while the clips still
        // exist.
        for (Clip *c : {sprite_WrongBook->part(QStringLiteral("mc_Screening")),
                        sprite_WrongBook->part(QStringLiteral("mc_SeeOther"))})
            if (c)
                Platform::Tween::stop(c);
        removeChild(sprite_WrongBook);
        // Deletion waits for the event loop, so a handler of a control inside the clip can still
        // return. The null pointer makes FunPart and FunField answer null from here on.
        sprite_WrongBook->deleteLater();
        sprite_WrongBook = nullptr;
    }
    int_HasShow_Face = 1;
}

void Face_WrongBook::FunExit() { dispatch(Basic_Events::FunExit); }

// ---------------------------------------------------------------- groups

void Face_WrongBook::FunAssScreeningData()
{
    arr_Unit_Id.clear();
    arr_Unit_Name.clear();
    arr_Unit_ExamNum.clear();
    arr_Unit_ExamChoose.clear();
    int_Unit_Num = 0;
    const int subject = Var_Main::WrongBook_Subject;
    // Takes the edition from the subject's entry. A subject that is not in the list leaves
    // WrongBook_Version as it was.
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i)
        if (Basic_Value::FunInt(Var_Main::Subject_Id.at(i)) == subject) {
            Var_Main::WrongBook_Version = Ass_Version::FunChoiceEdition(Var_Main::Subject_Version.value(i));
            break;
        }
    const int edition = Var_Main::WrongBook_Version;

    // The book's units in the order of their newest problem.
    QList<int> ids;
    QList<QString> names;
    QList<int> counts;
    // Maps a unit id to its index in ids, names and counts, which grow together. Records of units
    // 5, 3, 5 give ids [5, 3] and counts [2, 1], and a unit keeps the name found in its first
    // record.
    QHash<int, int> at;
    const int n = std::min(Var_Main::All_Exam_Num, static_cast<int>(Var_Main::All_Exam_Data.size()));
    for (int i = 0; i < n; ++i) {
        const Data_Exam &e = Var_Main::All_Exam_Data.at(i);
        if (e.Subject != subject || e.Version != edition)
            continue;
        const auto found = at.constFind(e.UnitId);
        if (found != at.constEnd()) {
            ++counts[*found];
            continue;
        }
        at.insert(e.UnitId, static_cast<int>(ids.size()));
        ids.append(e.UnitId);
        names.append(e.UnitName);
        counts.append(1);
    }

    // Book order: the examples group when the newest problem is of unit 0, then the units of
    // every catalogue book of the subject and edition.
    if (!ids.isEmpty() && ids.first() == 0) {
        arr_Unit_Id.append(0);
        arr_Unit_Name.append(QStringLiteral("例题"));
        arr_Unit_ExamNum.append(1);
    }
    // A unit listed in several catalogue books gets one row, at its first place.
    QSet<int> placed;
    for (int b = 0; b < Var_Main::Book_Num && b < Var_Main::Book_Subject.size(); ++b) {
        if (Basic_Value::FunInt(Var_Main::Book_Subject.at(b)) != subject ||
            Ass_Version::FunChoiceEdition(Var_Main::Book_Version.value(b)) != edition ||
            b >= Var_Main::Book_UnitData.size())
            continue;
        const Data_Unit &units = Var_Main::Book_UnitData.at(b);
        for (int u = 0; u < units.Unit_Num && u < units.Unit_Id.size(); ++u) {
            const int id = Basic_Value::FunInt(units.Unit_Id.at(u));
            const auto found = at.constFind(id);
            // Unit 0 is left out because the examples group above stands for it, and a unit
            // without problems gets no row.
            if (id == 0 || found == at.constEnd() || placed.contains(id))
                continue;
            placed.insert(id);
            arr_Unit_Id.append(id);
            arr_Unit_Name.append(names.at(*found));
            arr_Unit_ExamNum.append(counts.at(*found));
        }
    }

    int_RecentlyExamNum = static_cast<int>(FunLatestRecords(subject).size());
    if (int_RecentlyExamNum > 0) {
        // The id -1 marks the latest group. Putting it in front moves the other groups up by one,
        // [0, 12] becoming [-1, 0, 12], so an index into the groups counts this row too. It has to
        // happen before int_Unit_Num is taken.
        arr_Unit_Id.prepend(-1);
        arr_Unit_Name.prepend(QStringLiteral("已分析"));
        arr_Unit_ExamNum.prepend(int_RecentlyExamNum);
    }
    int_Unit_Num = static_cast<int>(arr_Unit_Id.size());
    arr_Unit_ExamChoose = QList<int>(int_Unit_Num, 0);

    // Unanalysed problems are counted by subject alone; the edition plays no part here.
    int_AnalysisExam_Num = 0;
    for (int i = 0; i < Var_Main::AnalysisList_Exam_Num && i < Var_Main::AnalysisList_Exam_Data.size(); ++i)
        if (Var_Main::AnalysisList_Exam_Data.at(i).Subject == subject)
            ++int_AnalysisExam_Num;

    // The remembered group may come from a book with other groups, so it is matched against the
    // counts, and both must be final by now.
    Face_BookPanel::FunKeepGroup(Var_Main::WrongBook_ShowType, Var_Main::WrongBook_NowShowUnit, int_Unit_Num,
                                 int_AnalysisExam_Num);
}

// ---------------------------------------------------------------- layout

void Face_WrongBook::FunLayout()
{
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    int_Screen_Direction = Var_Basic::Screen_Direction;
    const bool portrait = int_Screen_Direction == 0;
    // The list is 786 units wide and fills the width in portrait: a width of 640 gives a zoom of
    // about 0.814. In landscape the group list stands on its left, so at a width of 1136 the zoom
    // is 1 and the list starts at x = 320.
    const double zoom = portrait ? W / 786 : W / 1136;
    num_Face_ZoomRate = zoom;
    const double top = listTop();
    const double listX = portrait ? 0 : 320 * zoom;

    Clip *list = FunPart(QStringLiteral("mc_ExamList"));
    Clip *history = FunPart(QStringLiteral("mc_HistoryList"));
    Clip *listBack = FunPart(QStringLiteral("mc_ExamListBack"));
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    Clip *bar = FunPart(QStringLiteral("mc_ChooseFinish"));
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    Clip *seeOther = FunPart(QStringLiteral("mc_SeeOther"));
    for (Clip *c : {list, history, listBack})
        if (c)
            c->setPos(listX, top);
    if (screening)
        screening->setPos(0, top);
    if (Clip *tabs = FunPart(QStringLiteral("mc_ChooseBtn")))
        tabs->setPos(portrait ? 100 : 320 * zoom, 0);
    for (Clip *c : {list, history, bar, tips, seeOther})
        if (c)
            c->setScaleXY(zoom, zoom);
    // Not among the zoomed clips above: its width already contains the zoom, so its scale is held
    // at 1.
    if (listBack) {
        listBack->setScaleXY(1, 1);
        listBack->setWidth(786 * zoom);
        listBack->setHeight(H - top);
    }
    if (screening) {
        screening->setOpacity(1);
        // The portrait drop-down is not zoomed, the landscape column is. The height calculations
        // for the group list make the same distinction and have to change together with this line.
        screening->setScaleXY(portrait ? 1 : zoom, portrait ? 1 : zoom);
        if (Clip *back = screening->part(QStringLiteral("mc_Back")))
            back->setOpacity(portrait ? 0.2 : 0);
        // In landscape the column is always on view. In portrait its visibility is left alone
        // here, since it depends on whether the drop-down is open.
        if (!portrait)
            screening->setVisible(true);
    }
    if (sprite_WrongBook)
        sprite_WrongBook->setPartVisible(QStringLiteral("txt_Subject"), !portrait);
    if (Clip *drop = FunPart(QStringLiteral("mc_ShowScreeningBtn"))) {
        drop->setVisible(portrait);
        drop->gotoFrame(1);
        showText(drop->field(QStringLiteral("txt_Name")), QStringLiteral("显示单元列表"));
    }
    if (seeOther) {
        // Widths inside the panel are in its own units, as the panel is already zoomed. The button
        // goes to the middle, 393 of 786 or 160 of 320.
        if (Clip *back = seeOther->part(QStringLiteral("mc_Back")))
            back->setWidth(portrait ? 786 : 320);
        if (Clip *btn = seeOther->part(QStringLiteral("mc_SeeOtherBtn")))
            btn->setPos(portrait ? 393 : 160, btn->y());
        seeOther->setPos(0, seeOther->y());
    }
    // Without the bar its height is 0 and the lists reach down to the lower edge.
    const double barHeight = bar ? 90 * zoom : 0;
    // In portrait the group list ends above the action bar; in landscape it stands beside the bar
    // and may use the full height. For 640 x 1136 in portrait the bar takes about 73, which leaves
    // 1136 - 120 - 73 = 943.
    num_ScreeningMask_Height = portrait ? H - top - barHeight : H - top;
    num_ExamMask_Height = H - top - barHeight;
    num_PrintMask_Height = H - top;
    const double backWidth = 786 * zoom;
    if (bar)
        bar->setPos(listX + backWidth / 2, H - barHeight);
    // Starts below the lower edge of the screen, out of view.
    if (tips)
        tips->setPos(listX + backWidth / 2, H + 60 * zoom);
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *topBack = FunPart(QStringLiteral("mc_TopBack")))
        topBack->setWidth(W);
    if (Clip *pat = FunPart(QStringLiteral("mc_PatBtn")))
        pat->setPos(W - 140, 0);
    if (Clip *pic = FunPart(QStringLiteral("mc_PictureBtn")))
        pic->setPos(W - 70, 0);
    if (Clip *patTips = FunPart(QStringLiteral("mc_PatTips")))
        patTips->setPos(W - 70, 0);
}

void Face_WrongBook::FunShowFaceLayout()
{
    FunLayout();
    // Here 1 means that the drop-down is folded: FunChangeScreen sets the same value when it hides
    // the group list.
    if (Var_Basic::Screen_Direction == 0)
        int_HasShowScreening = 1;
    // The hint looks at this subject, the panel below at the problems of all subjects. A pupil
    // whose problems are all in another subject gets the hint without the panel.
    showPart(FunPart(QStringLiteral("mc_PatTips")), int_Unit_Num == 0 && int_AnalysisExam_Num == 0);
    const bool noProblem = Var_Main::All_Exam_Num + Var_Main::AnalysisList_Exam_Num == 0;
    if (noProblem)
        FunShowSeeOther(true);
    else
        showPart(FunPart(QStringLiteral("mc_SeeOther")), false);
    FunShowText();
}

void Face_WrongBook::FunShowSeeOther(bool slide)
{
    Clip *panel = FunPart(QStringLiteral("mc_SeeOther"));
    if (!panel)
        return;
    const double H = Var_Basic::Screen_ShowHeight;
    // The panel's height on screen: 150 units at a zoom of 0.8 make 120.
    const double h = 150 * num_Face_ZoomRate;
    panel->setVisible(true);
    if (!slide) {
        // A slide still running would carry the panel on to the place computed for the former
        // screen.
        Platform::Tween::stop(panel);
        panel->setPos(0, H - h);
        return;
    }
    panel->setPos(0, H);
    Platform::Tween::move(panel, 0, H - h, kSeeOtherSeconds);
}

void Face_WrongBook::FunChangeScreen()
{
    if (!sprite_WrongBook)
        return;
    // The scroll windows were set up with the old positions and heights, so they go before the
    // layout changes and are made anew at the end.
    FunRemoveExamMove();
    FunRemoveScreeningMove();
    if (int_HasShow_HistoryList == 1)
        FunRemoveHistoryMove();
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    if (screening)
        Platform::Tween::stop(screening);
    FunLayout();
    const bool portrait = Var_Basic::Screen_Direction == 0;
    // The cards report an unscaled height, so the new zoom is applied to it and never to a value
    // that was scaled before.
    num_ExamShow_Height = obj_Cards.FunHeight() * num_Face_ZoomRate;
    // Each history row counts 120 units after a margin of 20: five rows at a zoom of 0.5 give 620
    // * 0.5 = 310.
    if (int_HasShow_HistoryList == 1)
        num_PrintShow_Height = (20 + 120.0 * arr_HistoryList_Movie.size()) * num_Face_ZoomRate;
    // Starts from the unscaled height kept by FunShowScreeningList, because
    // num_ScreeningShow_Height may already contain the old zoom. Rows of 500 stay 500 in portrait
    // and become 400 in landscape at a zoom of 0.8.
    const double rows = num_ScreeningContent_Height;
    if (screening) {
        Clip *back = screening->part(QStringLiteral("mc_Back"));
        if (portrait) {
            // Turning to portrait folds the group list, even if it was open before an earlier
            // turn.
            int_HasShowScreening = 1;
            screening->setVisible(false);
            screening->setPos(0, kPortraitTop);
            num_ScreeningShow_Height = rows;
            // At least as high as the window, so a short list still has its back down to the end.
            if (back)
                back->setHeight(std::max(rows, num_ScreeningMask_Height));
        } else {
            if (back)
                back->setHeight(std::max(rows, 1.0));
            num_ScreeningShow_Height = rows * num_Face_ZoomRate;
        }
    }
    // A panel that is hidden stays hidden; a visible one is placed at once, without the slide.
    if (Clip *panel = FunPart(QStringLiteral("mc_SeeOther")); panel && panel->isVisible())
        FunShowSeeOther(false);
    FunShowExamMove();
    FunShowScreeningMove();
    if (int_HasShow_HistoryList == 1)
        FunShowHistoryMove();
    // A guarded pointer, null once the panel has been deleted.
    if (sprite_Print)
        sprite_Print->FunChangeScreen();
}

void Face_WrongBook::FunShowText()
{
    // A path the clip does not have yields a null field, which showText passes over, so one
    // missing label does not affect the others.
    showText(FunField(QStringLiteral("mc_PatBtn.txt_Name")), QStringLiteral("拍"));
    showText(FunField(QStringLiteral("mc_PictureBtn.txt_Name")), QStringLiteral("图"));
    showText(FunField(QStringLiteral("mc_PatTips.txt_Name")), QStringLiteral("点击这里添加您的错题"));
    showText(FunField(QStringLiteral("mc_ExamList.mc_MoreBtn.txt_Name")), QStringLiteral("更 多"));
    showText(FunField(QStringLiteral("mc_Screening.mc_Title.txt_Name")), QStringLiteral("按单元分类"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_SeeBtn.txt_Name")), QStringLiteral("浏 览"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_ChooseAll.txt_Name")), QStringLiteral("全选"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_PrintBtn.txt_Name")), QStringLiteral("打 印"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_DeleteBtn.txt_Name")), QStringLiteral("删 除"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_PracticeBtn.txt_Name")), QStringLiteral("练 习"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_AnalysisBtn.txt_Name")), QStringLiteral("分 析"));
    showText(FunField(QStringLiteral("mc_ChooseFinish.mc_AnalysisAllBtn.txt_Name")), QStringLiteral("批量归类"));
    showText(FunField(QStringLiteral("mc_SeeOther.mc_SeeOtherBtn.txt_Name")), QStringLiteral("看看别人的"));
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i)
        if (Basic_Value::FunInt(Var_Main::Subject_Id.at(i)) == Var_Main::WrongBook_Subject) {
            const QString name = Var_Main::Subject_Name.value(i);
            // Both labels get the name, whichever is visible now, so a turn needs no new text.
            showText(FunField(QStringLiteral("txt_Subject")), name);
            showText(FunField(QStringLiteral("mc_ShowScreeningBtn.txt_Subject")), name);
            break;
        }
}

// ---------------------------------------------------------------- group list

void Face_WrongBook::FunShowScreeningList()
{
    Clip *screening = FunPart(QStringLiteral("mc_Screening"));
    if (!screening)
        return;
    TextField *nowShow = FunField(QStringLiteral("mc_ShowScreeningBtn.txt_NowShow"));
    double y = 0;
    // Created even when there are no unanalysed problems. It is then hidden and adds nothing to y,
    // so the first group takes its place at the top.
    movie_AnalysisBtn = ClipLibrary::create(QStringLiteral("wrongbook_Screening"));
    movie_AnalysisBtn->setName(QStringLiteral("mc_AnalysisBtn"));
    movie_AnalysisBtn->setPos(0, 0);
    if (int_AnalysisExam_Num > 0) {
        movie_AnalysisBtn->setVisible(true);
        showPart(movie_AnalysisBtn->part(QStringLiteral("mc_Tips")), false);
        showText(movie_AnalysisBtn->field(QStringLiteral("txt_Name")), QStringLiteral("未分析"));
        showText(movie_AnalysisBtn->field(QStringLiteral("txt_Num")), QString::number(int_AnalysisExam_Num));
        if (FunUnanalysedShown()) {
            movie_AnalysisBtn->gotoFrame(2);
            showText(nowShow, QStringLiteral("（未分析）"));
        } else {
            movie_AnalysisBtn->gotoFrame(1);
        }
        y += kRowHeight;
    } else {
        movie_AnalysisBtn->setVisible(false);
    }
    screening->addChild(movie_AnalysisBtn);
    Basic_Button::FunHook(movie_AnalysisBtn, [this] { UnAnalysisBtn(); });
    // A row keeps its look: the hook's pressed look is taken back at once.
    movie_AnalysisBtn->offPointer(Pointer::Over);
    movie_AnalysisBtn->offPointer(Pointer::Down);
    movie_AnalysisBtn->offPointer(Pointer::Out);

    Clip *title = screening->part(QStringLiteral("mc_Title"));
    showPart(title, false);
    bool titled = false;
    arr_Unit_Movie.clear();
    // With unanalysed problems and the groups -1, 0, 12 the rows stand at 0 and 65, the title at
    // 130, the other two rows at 170 and 235, and the content height is 300.
    for (int k = 0; k < int_Unit_Num; ++k) {
        // The title heads the unit groups, so it waits for the first group that is not the latest
        // one. With the latest group alone it stays hidden and takes no room.
        if (!titled && arr_Unit_Id.at(k) != -1) {
            titled = true;
            if (title) {
                title->setVisible(true);
                title->setPos(0, y);
                screening->raiseChild(title);
            }
            y += kTitleHeight;
        }
        Clip *row = ClipLibrary::create(QStringLiteral("wrongbook_Screening"));
        row->setName(QStringLiteral("mc_Unit") + QString::number(k));
        row->setPos(0, y);
        y += kRowHeight;
        if (Var_Main::WrongBook_ShowType == 1 && k == Var_Main::WrongBook_NowShowUnit) {
            row->gotoFrame(2);
            showText(nowShow, QStringLiteral("（") + arr_Unit_Name.at(k) + QStringLiteral("）"));
        } else {
            row->gotoFrame(1);
        }
        showText(row->field(QStringLiteral("txt_Name")), arr_Unit_Name.at(k));
        showText(row->field(QStringLiteral("txt_Num")), QString::number(arr_Unit_ExamNum.at(k)));
        if (arr_Unit_Id.at(k) == -1) {
            showPart(row->part(QStringLiteral("mc_Tips")), false);
            row->setPartVisible(QStringLiteral("txt_Num"), false);
            showPart(row->part(QStringLiteral("mc_Point")), false);
        } else {
            showPart(row->part(QStringLiteral("mc_Tips")), arr_Unit_ExamChoose.value(k) == 1);
        }
        row->setProperty("btnnum", k);
        arr_Unit_Movie.append(row);
        screening->addChild(row);
        // The row keeps its index from this moment, so the rows must be built again whenever
        // FunAssScreeningData changes the groups.
        Basic_Button::FunHook(row, [this, k] { UnitBtn(k); });
        row->offPointer(Pointer::Over);
        row->offPointer(Pointer::Down);
        row->offPointer(Pointer::Out);
    }
    showPart(FunPart(QStringLiteral("mc_ChooseFinish")), !(int_AnalysisExam_Num == 0 && int_Unit_Num == 0));

    const bool portrait = Var_Basic::Screen_Direction == 0;
    // Kept without the zoom so that FunChangeScreen can compute the height for either direction
    // without building the rows again.
    num_ScreeningContent_Height = y;
    num_ScreeningShow_Height = y;
    // In portrait the back is stretched to the window when the rows are shorter. The lower bound
    // of 1 keeps its height above zero when there are no rows.
    if (Clip *back = screening->part(QStringLiteral("mc_Back")))
        back->setHeight(portrait && y < num_ScreeningMask_Height ? num_ScreeningMask_Height : std::max(y, 1.0));
    if (!portrait)
        num_ScreeningShow_Height = y * num_Face_ZoomRate;
    // Folded means moved up by its own height: with 300 units of rows it stands at 120 - 300 =
    // -180, its lower edge where the open list would begin.
    if (portrait && int_HasShowScreening == 1)
        screening->setPos(0, kPortraitTop - num_ScreeningShow_Height);
    // Comes after the heights are settled, since the scroll window is built from them.
    FunShowScreeningMove();
}

void Face_WrongBook::FunRemoveScreeningList()
{
    // The rows and their scroll window go in one call, so no window is left holding rows that are
    // gone.
    Face_BookPanel::FunDropRows(FunPart(QStringLiteral("mc_Screening")), movie_AnalysisBtn, arr_Unit_Movie,
                                move_Screening);
}

void Face_WrongBook::FunShowScreeningMove()
{
    // Mask and content height must be in the same screen units, which is why the content height
    // carries the zoom in landscape.
    Face_BookPanel::FunMoveList(this, FunPart(QStringLiteral("mc_Screening")), QPointF(0, listTop()),
                                num_ScreeningMask_Height, num_ScreeningShow_Height, move_Screening);
}

// Drops the scroll window and leaves the rows, which is what lets FunChangeScreen fit the existing
// list to the new screen.
void Face_WrongBook::FunRemoveScreeningMove() { move_Screening.FunRemove(); }
