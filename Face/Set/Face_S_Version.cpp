/*
 * Runs a settings pane in two steps: step 0 chooses grade and term, step 1 chooses editions and
 * books for each subject. int_Now_StepNum and boo_Saved together decide what FunShowParts makes
 * visible. Step 1 works on copies of the catalogue in Var_Main; taps change only the copies, and a
 * successful reply to FunSendVersion writes them back, matched by subject id. Most changes in step
 * 1 go through FunShowSubject, which throws away the buttons and builds them again, then has
 * FunShowVersion do the same for the chosen subject's editions and books. FunLayoutPane has to run
 * before either, as they use the pane size it stores.
 */
#include "Face/Set/Face_S_Version.h"

#include "Basic/Basic_Events.h"
#include "Ass/Ass_Grade.h"
#include "Ass/Ass_Version.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_CoverButton.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Local/Local_BookData.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Set/Net_S_Information.h"
#include "Net/Set/Net_S_Version.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
// Distances in the pane's own units. The first two place the options within a grade or term row,
// kGradeRowPitch separates the lines, and the rest set the flow of the subject and edition
// buttons.
constexpr double kOptionPitch = 135;
constexpr double kFirstColumn = 160;
constexpr double kGradeRowPitch = 62;
constexpr double kSubjectPitchX = 110;
constexpr double kSubjectPitchY = 95;
constexpr double kVersionPitchX = 178;

// Grades count from 0: 0 to 5 are in the first row, 6 to 8 in the second, the rest in the third.
// Option clips carry the overall number, so grade 7 is at "mc_ChangeGrade.mc_Grade2.mc_Grade7".
QString gradeRow(int grade)
{
    return grade < 6   ? QStringLiteral("mc_ChangeGrade.mc_Grade1")
           : grade < 9 ? QStringLiteral("mc_ChangeGrade.mc_Grade2")
                       : QStringLiteral("mc_ChangeGrade.mc_Grade3");
}

// Ids are compared as the numbers read from them, not as text.
bool sameId(const QString &a, const QString &b) { return Basic_Value::FunInt(a) == Basic_Value::FunInt(b); }

// A choice of none: "0", or an empty text.
bool isNone(const QString &choice) { return choice.isEmpty() || Ass_Version::FunIsNone(choice); }
} // namespace

Face_S_Version::Face_S_Version() = default;

Face_S_Version::~Face_S_Version() = default;

// Null when no pane is shown or the path leads nowhere, which is why callers test the result
// before using it.
Clip *Face_S_Version::FunPart(const QString &path) const
{
    return sprite_Version ? sprite_Version->part(path) : nullptr;
}

// Finds the subject's present place in Var_Main, which may differ from its place in the step 1
// copies. The loop is bounded by both the count and the list size, so at(j) stays in range; -1
// means the subject is not there.
int Face_S_Version::FunCatalogueIndex(const QString &subjectId) const
{
    for (int j = 0; j < Var_Main::Subject_Num && j < Var_Main::Subject_Id.size(); ++j)
        if (sameId(Var_Main::Subject_Id.at(j), subjectId))
            return j;
    return -1;
}

// --- showing and layout ----------------------------------------------------------

void Face_S_Version::FunShow()
{
    sprite_Version = ClipLibrary::create(QStringLiteral("set_Version"));
    addChild(sprite_Version);
    // The taps in step 0 change these two copies only. The session's grade and term stay as they
    // are until NextStepBtn.
    int_User_Grade = Var_Basic::User_Grade_Id;
    // A stored term of 0 is shown as the second term.
    int_User_Semester = Var_Basic::User_Grace_Semester == 0 ? 2 : Var_Basic::User_Grace_Semester;
    // Set before FunChangeScreen, which at step 1 would build the subject buttons as well.
    int_Now_StepNum = 0;
    FunChangeScreen();

    const auto text = [this](const QString &path, const QString &t) {
        Basic_Text::FunShow(sprite_Version->field(path), t);
    };
    text(QStringLiteral("mc_NextStepBtn.txt_Name"), QStringLiteral("下一步"));
    text(QStringLiteral("mc_ChangeBtn.txt_Name"), QStringLiteral("修 改"));
    text(QStringLiteral("mc_UpStepBtn.txt_Name"), QStringLiteral("上一步"));
    text(QStringLiteral("mc_Mask.mc_Show.mc_LiuYanBtn.txt_Name"), QStringLiteral("留 言"));
    text(QStringLiteral("mc_Mask.mc_Show.txt_Name"), QStringLiteral("如有误或遗漏请"));
    text(QStringLiteral("mc_Mask.mc_Show.txt_Tips"), QStringLiteral("高中课本可多选"));
    text(QStringLiteral("mc_ChangeGrade.mc_Grade1.txt_Name"), QStringLiteral("小学："));
    text(QStringLiteral("mc_ChangeGrade.mc_Grade2.txt_Name"), QStringLiteral("初中："));
    text(QStringLiteral("mc_ChangeGrade.mc_Grade3.txt_Name"), QStringLiteral("高中："));
    text(QStringLiteral("mc_ChangeGrade.mc_Semester.txt_Name"), QStringLiteral("学期："));
    text(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester1.txt_Name"), QStringLiteral("上学期"));
    text(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester2.txt_Name"), QStringLiteral("下学期"));
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        text(gradeRow(g) + QStringLiteral(".mc_Grade") + QString::number(g) + QStringLiteral(".txt_Name"),
             Ass_Grade::FunLabel(g));
    FunTips(QString());
    FunShowParts();
    FunShowGradeMarks();

    // The buttons of both steps are hooked once and stay hooked while hidden, so NextStepBtn,
    // UpStepBtn and ChangeBtn each check the step themselves.
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_NextStepBtn")),
                          Basic_Guard::FunWhile(this, [this] { NextStepBtn(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_UpStepBtn")),
                          Basic_Guard::FunWhile(this, [this] { UpStepBtn(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_ChangeBtn")),
                          Basic_Guard::FunWhile(this, [this] { ChangeBtn(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_Mask.mc_Show.mc_LiuYanBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowLiuYan); }));
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        if (Clip *o = FunPart(gradeRow(g) + QStringLiteral(".mc_Grade") + QString::number(g))) {
            o->setChildrenTakePointer(false);
            // Records the choice and redraws the marks; nothing is sent or stored yet. g is
            // captured by value, so each option keeps its own grade.
            o->onClick(Basic_Guard::FunWhile(this, [this, g] {
                int_User_Grade = g;
                FunShowGradeMarks();
            }));
        }
    for (int t = 1; t <= 2; ++t)
        if (Clip *o = FunPart(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester") + QString::number(t))) {
            o->setChildrenTakePointer(false);
            o->onClick(Basic_Guard::FunWhile(this, [this, t] {
                int_User_Semester = t;
                FunShowGradeMarks();
            }));
        }
}

void Face_S_Version::FunChangeScreen()
{
    if (!sprite_Version)
        return;
    // The pane size comes first, since the subject buttons flow within num_PaneWidth. At step 1
    // they are rebuilt from the copies, so a turned screen loses no choice.
    FunLayoutPane();
    if (int_Now_StepNum == 1)
        FunShowSubject(); // the same chosen subject and the same unsaved choices
    FunShowParts();
}

void Face_S_Version::FunLayoutPane()
{
    const bool portrait = Var_Basic::Screen_Direction == 0;
    const Basic_Layout::Pane pane = Basic_Layout::FunPlaceSettingsPane(sprite_Version);
    // Kept in members because FunShowParts, FunShowSubject and FunShowVersion place their parts by
    // them later.
    num_PaneWidth = pane.width;
    num_PaneHeight = pane.height;
    const double pw = num_PaneWidth, ph = num_PaneHeight;
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        // The scale goes back to 1 before the size is set, so a repeated layout starts from the
        // same state.
        back->setScaleXY(1, 1);
        back->setWidth(pw);
        back->setHeight(ph);
    }
    if (Clip *line = FunPart(QStringLiteral("mc_Line"))) {
        line->setScaleXY(1, 1);
        // Leaves a margin of 50 on both sides.
        line->setWidth(pw - 100);
        line->setX(50);
    }

    // Step 0: the grade rows, the primary grades in two rows of three (four and two in
    // landscape), the term below them; the block is centred in the pane.
    const int perLine = portrait ? 3 : 4;
    // Up to the last column's start plus 60 for its option: 160 + 135 * 2 + 60 = 490 in portrait,
    // 625 in landscape. In a portrait pane 800 wide the block starts at (800 - 490) / 2 = 155; in
    // a narrow pane it starts no further left than 20.
    const double blockWidth = kFirstColumn + kOptionPitch * (perLine - 1) + 60;
    if (Clip *block = FunPart(QStringLiteral("mc_ChangeGrade")))
        block->setPos(std::max(20.0, (pw - blockWidth) / 2), 90);
    // The six primary grades fill two lines with either three or four to a line, so the second row
    // starts at 124, the third at 186 and the term at 264.
    const struct {
        const char *row;
        double y;
    } rows[] = {{"mc_Grade1", 0},
                {"mc_Grade2", 2 * kGradeRowPitch},
                {"mc_Grade3", 3 * kGradeRowPitch},
                {"mc_Semester", 4 * kGradeRowPitch + 16}};
    for (const auto &r : rows)
        if (Clip *c = FunPart(QStringLiteral("mc_ChangeGrade.") + QString::fromLatin1(r.row)))
            c->setPos(0, r.y);
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        if (Clip *o = FunPart(gradeRow(g) + QStringLiteral(".mc_Grade") + QString::number(g))) {
            // The position within the grade's own row: grade 7 gives 1, and so does grade 10.
            const int i = g < 6 ? g : g < 9 ? g - 6 : g - 9;
            const int line = g < 6 ? perLine : 3;
            o->setPos(Basic_Layout::FunGridPlace(i, line, QPointF(kFirstColumn, 0), kOptionPitch, kGradeRowPitch));
        }
    for (int t = 1; t <= 2; ++t)
        if (Clip *o = FunPart(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester") + QString::number(t)))
            o->setPos(kFirstColumn + kOptionPitch * (t - 1), 0);

    // Both steps: "下一步" and the save button share a place, "上一步" beside them.
    for (const char *b : {"mc_NextStepBtn", "mc_ChangeBtn"})
        if (Clip *c = FunPart(QString::fromLatin1(b)))
            c->setPos(pw - 90, ph - 45);
    if (Clip *up = FunPart(QStringLiteral("mc_UpStepBtn")))
        up->setPos(pw - 240, ph - 45);
    // The field is 300 wide. At step 0 it ends at pw - 180, left of the single button at pw - 90;
    // at step 1 it ends at pw - 330, left of "上一步" at pw - 240. Its middle is kept at ph - 60.
    if (TextField *tips = sprite_Version->field(QStringLiteral("txt_Tips"))) {
        tips->setFieldWidth(300);
        tips->setPos(pw - (int_Now_StepNum == 0 ? 480 : 630), ph - 60 - tips->fieldHeight() / 2);
    }
}

// Turns the step and the saved flag into one of three pictures: the grade choice, the edition
// lists, or the result after saving. It has to follow any change to int_Now_StepNum or boo_Saved.
// It sets visibility and the place of the message line, and builds nothing.
void Face_S_Version::FunShowParts()
{
    const bool step1 = int_Now_StepNum == 1;
    // After saving, the lists and their buttons are hidden and only the subjects remain, with the
    // result line below them.
    const bool lists = step1 && !boo_Saved;
    const auto show = [this](const QString &path, bool on) { sprite_Version->setPartVisible(path, on); };
    show(QStringLiteral("mc_ChangeGrade"), !step1);
    show(QStringLiteral("mc_NextStepBtn"), !step1);
    show(QStringLiteral("txt_Grade"), step1);
    show(QStringLiteral("mc_Line"), lists);
    show(QStringLiteral("mc_Mask"), lists);
    show(QStringLiteral("mc_ChangeBtn"), lists);
    show(QStringLiteral("mc_UpStepBtn"), lists);
    // Hidden once saved, when txt_Name1 carries the result instead.
    show(QStringLiteral("txt_Tips"), !step1 || lists);
    show(QStringLiteral("txt_Name1"), step1 && boo_Saved);
    // Placed here as well as in FunLayoutPane, because the step can change without a new layout.
    if (TextField *tips = sprite_Version->field(QStringLiteral("txt_Tips")))
        tips->setPos(num_PaneWidth - (step1 ? 630 : 480), num_PaneHeight - 60 - tips->fieldHeight() / 2);
}

void Face_S_Version::FunShowGradeMarks()
{
    // Frame 1 marks the chosen option, frame 2 the others.
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        if (Clip *o = FunPart(gradeRow(g) + QStringLiteral(".mc_Grade") + QString::number(g)))
            o->gotoFrame(g == int_User_Grade ? 1 : 2);
    // Both sides ask whether it is the first term, so a value other than 1 marks the second: with
    // int_User_Semester 2, t = 1 gets frame 2 and t = 2 gets frame 1.
    for (int t = 1; t <= 2; ++t)
        if (Clip *o = FunPart(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester") + QString::number(t)))
            o->gotoFrame((t == 1) == (int_User_Semester == 1) ? 1 : 2);
}

void Face_S_Version::FunTips(const QString &text)
{
    if (sprite_Version)
        Basic_Text::FunShow(sprite_Version->field(QStringLiteral("txt_Tips")), text);
}

// --- step 0 ----------------------------------------------------------------------

void Face_S_Version::NextStepBtn()
{
    if (int_Now_StepNum != 0)
        return;
    // One grade change at a time: step 1 follows its reply.
    if (boo_GradeBusy)
        return;
    // Nothing has changed, so no request is needed and step 1 opens at once.
    if (int_User_Grade == Var_Basic::User_Grade_Id && int_User_Semester == Var_Basic::User_Grace_Semester) {
        FunTips(QString());
        FunEnterStep1();
        return;
    }
    // The session's and the stored values are kept apart, since they may differ and each has to be
    // put back as it was.
    const int oldGrade = Var_Basic::User_Grade_Id, oldSemester = Var_Basic::User_Grace_Semester;
    const int oldLocalGrade = Var_Basic::User_Local_GradeId, oldLocalSemester = Var_Basic::User_Local_GraceSemester;
    // Set before the request starts, as FunStart is handed nothing but the two callbacks.
    Var_Basic::User_Grade_Id = Var_Basic::User_Local_GradeId = int_User_Grade;
    Var_Basic::User_Grace_Semester = Var_Basic::User_Local_GraceSemester = int_User_Semester;
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
    FunTips(QStringLiteral("设置基本信息中..."));
    // Both outcomes must clear this again, or "下一步" would stay without effect.
    boo_GradeBusy = true;
    // Only the pane's share of a failure: the busy flag and the message. It is wrapped apart from
    // the restoring of the grade, which must also happen without the pane. int_User_Grade and
    // int_User_Semester keep the pupil's choice, so another press tries the same change again.
    const auto failed = Basic_Guard::FunWhile(this, [this] {
        boo_GradeBusy = false;
        FunTips(QStringLiteral("设置失败"));
    });
    Net_S_Information::FunStart(
        // The command has replaced the catalogue already.
        Basic_Guard::FunWhile(this,
                              [this] {
                                  boo_GradeBusy = false;
                                  if (int_Now_StepNum == 0)
                                      FunEnterStep1();
                              }),
        [failed, oldGrade, oldSemester, oldLocalGrade, oldLocalSemester] {
            // Also after the pane has gone: the pupil stays in the grade the server knows.
            Var_Basic::User_Grade_Id = oldGrade;
            Var_Basic::User_Grace_Semester = oldSemester;
            Var_Basic::User_Local_GradeId = oldLocalGrade;
            Var_Basic::User_Local_GraceSemester = oldLocalSemester;
            Local_Files::FunTrySave(Local_UserMessage::FunSave);
            failed();
        });
}

// Starts step 1 from a fresh copy of the catalogue, so choices left unsaved by an earlier visit
// are replaced.
void Face_S_Version::FunEnterStep1()
{
    int_Now_StepNum = 1;
    boo_Saved = false;
    FunTips(QString());
    Basic_Text::FunShow(sprite_Version->field(QStringLiteral("txt_Grade")),
                        Ass_Grade::FunTitle(Var_Basic::User_Grade_Id, Var_Basic::User_Grace_Semester));
    // The smaller of the count and the id list's size, so neither can lead past the end.
    const int n = std::min<qsizetype>(Var_Main::Subject_Num, Var_Main::Subject_Id.size());
    int_Subject_Num = n;
    arr_Subject_Id = Var_Main::Subject_Id.mid(0, n);
    arr_Subject_Name.clear();
    arr_Subject_Version.clear();
    arr_Subject_AllVersion.clear();
    arr_Subject_AllVersion_PictureAddress.clear();
    // value(i) gives an empty entry where a catalogue list is shorter than the ids. All the copied
    // lists therefore have n entries and can share one index.
    for (int i = 0; i < n; ++i) {
        arr_Subject_Name.append(Var_Main::Subject_Name.value(i));
        arr_Subject_Version.append(Var_Main::Subject_Version.value(i));
        arr_Subject_AllVersion.append(Var_Main::Subject_AllVersion.value(i));
        arr_Subject_AllVersion_PictureAddress.append(Var_Main::Subject_AllVersion_PictureAddress.value(i));
    }
    // Begins with the first subject that has no choice yet, else with the first one; -1 if there
    // are no subjects. Choices of "3", "0", "5" select index 1.
    int_NowChoose_Subject = n > 0 ? 0 : -1;
    for (int i = 0; i < n; ++i)
        if (isNone(arr_Subject_Version.at(i))) {
            int_NowChoose_Subject = i;
            break;
        }
    // Moves the message line to its step 1 place and refreshes the pane size before the subjects
    // are laid out.
    FunLayoutPane();
    FunShowSubject();
    FunShowParts();
}

void Face_S_Version::UpStepBtn()
{
    if (int_Now_StepNum != 1)
        return;
    // Both sets of buttons go while the pane still exists. The copied choices are left as they
    // are, because FunEnterStep1 fills them anew.
    FunClearVersions();
    FunClearSubjects();
    int_Now_StepNum = 0;
    boo_Saved = false;
    FunTips(QString());
    FunLayoutPane();
    FunShowParts();
}

// --- step 1: subjects ----------------------------------------------------------------

void Face_S_Version::FunClearSubjects()
{
    // This can run inside a click on one of these very buttons, by way of SubjectBtn and
    // FunShowSubject. So the button is silenced and taken out at once, but its deletion waits for
    // the event loop.
    for (Clip *b : std::as_const(arr_Subject_Movie)) {
        b->offAllPointers();
        sprite_Version->removeChild(b);
        b->deleteLater();
    }
    arr_Subject_Movie.clear();
}

// Rebuilds the subject row and, unless the choices were just saved, the editions below it. The
// choices live in arr_Subject_Version and not in the buttons, so a rebuild keeps them.
void Face_S_Version::FunShowSubject()
{
    FunClearVersions();
    FunClearSubjects();
    for (int i = 0; i < int_Subject_Num; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("set_Version_Book"));
        btn->setName(QStringLiteral("set_Version_Book") + QString::number(i));
        sprite_Version->addChild(btn);
        // Has to come before FunShowSubjectButton, which looks the button up in this list by
        // index.
        arr_Subject_Movie.append(btn);
        FunShowSubjectButton(i);
        btn->setChildrenTakePointer(false);
        btn->onClick(Basic_Guard::FunWhile(this, [this, i] { SubjectBtn(i); }));
    }
    // Gives back the number of rows, from which the separator's place follows.
    const int rows = Basic_Layout::FunFlow(arr_Subject_Movie, 50, 70, num_PaneWidth, kSubjectPitchX, kSubjectPitchY);
    // The separator stands under the last row; the result line takes its place.
    num_SeparatorY = 70 + std::max(rows - 1, 0) * kSubjectPitchY + 80;
    if (Clip *line = FunPart(QStringLiteral("mc_Line")))
        line->setY(num_SeparatorY);
    if (TextField *result = sprite_Version->field(QStringLiteral("txt_Name1"))) {
        result->setFieldWidth(num_PaneWidth - 100);
        // Measured again at every rebuild, so a result already showing wraps to the new width
        // after a screen change.
        result->setFieldHeight(Basic_Text::FunAssTextHeight(result->text(), 24, result->fieldWidth(), 0));
        result->setPos(50, num_SeparatorY + 14); // where the separator stood, clear of the row
    }
    // After a save no subject is chosen and the lists are hidden, so there is nothing to build.
    if (!boo_Saved)
        FunShowVersion();
    FunShowParts();
}

void Face_S_Version::FunShowSubjectButton(int index)
{
    Clip *btn = arr_Subject_Movie.value(index);
    if (!btn)
        return;
    // Frame 2 is the chosen subject here, unlike the grade options, where frame 1 is.
    btn->gotoFrame(index == int_NowChoose_Subject ? 2 : 1);
    const QString choice = arr_Subject_Version.value(index);
    Basic_Text::FunShow(btn->field(QStringLiteral("txt_Version")),
                        isNone(choice) ? QString()
                                       : Ass_Version::FunVersionName(Ass_Version::FunChoiceEditionText(choice)));
    TextField *name = btn->field(QStringLiteral("txt_Subject"));
    if (!name)
        return;
    const QString text = arr_Subject_Name.value(index);
    int size = 23;
    const double width = Basic_Text::FunAssTextWidth(text, 23);
    // A name too wide at size 23 is shrunk in proportion, but not below 18. In a field 100 wide, a
    // text of 120 gives 23 * 100 / 120, cut to 19; a text of 200 would give 11 and is held at 18.
    if (width > name->fieldWidth())
        size = std::max(18, static_cast<int>(23 * name->fieldWidth() / width));
    name->setFontSize(size);
    const double h = Basic_Text::FunAssTextHeight(text, size, name->fieldWidth(), 0);
    name->setFieldHeight(h);
    // Centres the name in a band of 60 that starts at y 20: a height of 30 puts it at 35.
    name->setY(20 + (60 - h) / 2);
    Basic_Text::FunShow(name, text);
}

void Face_S_Version::SubjectBtn(int index)
{
    // Tapping the subject already open does nothing. After a save the chosen index is -1, so a tap
    // on any subject opens its lists again.
    if (index == int_NowChoose_Subject)
        return;
    int_NowChoose_Subject = index;
    // Cleared before FunShowSubject, which would otherwise leave out the edition list.
    boo_Saved = false;
    FunShowSubject();
    FunShowChoosing();
}

void Face_S_Version::FunShowChoosing()
{
    boo_Saved = false;
    FunShowParts();
}

// --- step 1: editions and books --------------------------------------------------------

void Face_S_Version::FunClearVersions()
{
    // The scroll is ended first, while the content it was given is still complete.
    scroll_Version.FunRemove();
    for (QList<Clip *> *list : {&arr_Version_Movie, &arr_SeccendVersion_Movie}) {
        for (Clip *b : std::as_const(*list)) {
            b->offAllPointers();
            // These buttons are children of mc_Show, not of sprite_Version, so they are detached
            // from wherever they sit. As with the subjects, one of them may be the button now
            // being tapped.
            b->detach();
            b->deleteLater();
        }
        list->clear();
    }
    // FunAssVersionData only appends, so the counts and lists must be empty before it runs.
    // Emptied ids also make a cover that arrives late fail its id check.
    int_Version_Num = 0;
    int_SeccendVersion_Num = 0;
    arr_Version_Id.clear();
    arr_Version_Name.clear();
    arr_Version_PictureAddrss.clear();
    arr_Version_Picture.clear();
    arr_SeccendVersion_Id.clear();
    arr_SeccendVersion_Name.clear();
    arr_SeccendVersion_PictureAddrss.clear();
    arr_SeccendVersion_Picture.clear();
    int_HasShowSeccendVersion = 0;
}

// Fills the parallel edition and book lists for the chosen subject. It expects them empty, as
// FunClearVersions leaves them; with no subject chosen they stay empty.
void Face_S_Version::FunAssVersionData()
{
    const int s = int_NowChoose_Subject;
    const Ass_Version::List list =
        s >= 0 ? Ass_Version::FunEditionList(arr_Subject_Version.value(s), arr_Subject_AllVersion.value(s),
                                             arr_Subject_AllVersion_PictureAddress.value(s))
               : Ass_Version::List();
    for (const Ass_VersionItem &e : list.arr_Editions) {
        arr_Version_Id.append(e.str_Id);
        arr_Version_Name.append(e.str_Name);
        arr_Version_PictureAddrss.append(e.str_Picture);
        // An empty picture keeps this list as long as the ids, so a cover can later be put in by
        // index.
        arr_Version_Picture.append(QImage());
    }
    int_Version_Num = static_cast<int>(arr_Version_Id.size());
    int_HasShowSeccendVersion = list.boo_HasBooks ? 1 : 0;
    for (const Ass_VersionItem &b : list.arr_Books) {
        arr_SeccendVersion_Id.append(b.str_Id);
        arr_SeccendVersion_Name.append(b.str_Name);
        arr_SeccendVersion_PictureAddrss.append(b.str_Picture);
        arr_SeccendVersion_Picture.append(QImage());
    }
    int_SeccendVersion_Num = static_cast<int>(arr_SeccendVersion_Id.size());
}

// Builds the edition buttons, the book buttons if the subject has books, and the note below them,
// moving y down past each block. Needs cleared lists and the num_SeparatorY that FunShowSubject
// has just worked out.
void Face_S_Version::FunShowVersion()
{
    Clip *mask = FunPart(QStringLiteral("mc_Mask"));
    Clip *show = FunPart(QStringLiteral("mc_Mask.mc_Show"));
    if (!mask || !show)
        return;
    FunAssVersionData();
    const bool portrait = Var_Basic::Screen_Direction == 0;
    const double startX = portrait ? 70 : 56;
    // With books the editions become a low row of tabs and the books get the covers; without books
    // the editions show the covers themselves.
    const bool tabs = int_HasShowSeccendVersion == 1;

    // Places the buttons from (startX, top) and returns the height below them.
    const auto place = [this, startX](const QList<Clip *> &buttons, double top, double rowPitch) {
        // Two rows of 80 starting at 30 end at 30 + 2 * 80 = 190.
        return top + Basic_Layout::FunFlow(buttons, startX, top, num_PaneWidth, kVersionPitchX, rowPitch) * rowPitch;
    };

    for (int i = 0; i < int_Version_Num; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("set_Version_Btn"));
        btn->setName(QStringLiteral("set_Version_Btn") + QString::number(i));
        show->addChild(btn);
        arr_Version_Movie.append(btn);
        Basic_Button::FunUnhook(btn);
        btn->setChildrenTakePointer(false);
        btn->onClick(Basic_Guard::FunWhile(this, [this, i] { VersionBtn(i); }));
    }
    double y = place(arr_Version_Movie, 30, tabs ? 80 : 220);
    for (int i = 0; i < int_Version_Num; ++i)
        FunShowVersionDetail(i);
    // As tabs the editions load no covers.
    if (!tabs)
        for (int i = 0; i < int_Version_Num; ++i)
            FunLoaderPicture(i);

    TextField *booksNote = show->field(QStringLiteral("txt_Tips"));
    if (booksNote)
        booksNote->setVisible(false);
    if (tabs && int_SeccendVersion_Num > 0) {
        if (booksNote) {
            booksNote->setVisible(true);
            // The note takes the 50 left between tabs and books. With one row of tabs y is 110,
            // the books start at 160, and one row of them ends at 380.
            booksNote->setPos((num_PaneWidth - booksNote->fieldWidth()) / 2, y);
        }
        for (int i = 0; i < int_SeccendVersion_Num; ++i) {
            Clip *btn = ClipLibrary::create(QStringLiteral("set_Version_Btn"));
            btn->setName(QStringLiteral("set_Version_Book_Btn") + QString::number(i));
            show->addChild(btn);
            arr_SeccendVersion_Movie.append(btn);
            btn->setChildrenTakePointer(false);
            btn->onClick(Basic_Guard::FunWhile(this, [this, i] { SeccendVersionBtn(i); }));
        }
        y = place(arr_SeccendVersion_Movie, y + 50, 220);
        for (int i = 0; i < int_SeccendVersion_Num; ++i) {
            FunShowSeccendVersionDetail(i);
            FunLoaderSeccendPicture(i);
        }
    }

    // The note and its "留 言" button, centred together, below everything.
    TextField *note = show->field(QStringLiteral("txt_Name"));
    Clip *liuyan = show->part(QStringLiteral("mc_LiuYanBtn"));
    // Note and button are treated as one block 280 wide, the button starting 180 into it. In a
    // pane 800 wide they stand at 260 and 440.
    const double pairLeft = (num_PaneWidth - 280) / 2;
    if (note)
        note->setPos(pairLeft, y);
    if (liuyan)
        liuyan->setPos(pairLeft + 180, y);
    // Leaves 50 for the note and its button, so they can be scrolled fully into view.
    const double contentHeight = y + 50;
    if (Clip *back = show->part(QStringLiteral("mc_Back"))) {
        back->setScaleXY(1, 1);
        back->setWidth(num_PaneWidth);
        back->setHeight(contentHeight);
    }

    const double top = num_SeparatorY;
    // From the separator down to 80 above the pane's lower edge, where the step buttons and the
    // message are. A pane 600 high with the separator at 150 leaves 370; a very low pane leaves 0,
    // not a negative height.
    const double windowHeight = std::max(0.0, num_PaneHeight - top - 80);
    scroll_Version.FunShow(mask, show, QRectF(0, top, num_PaneWidth, windowHeight), contentHeight);
}

void Face_S_Version::FunShowVersionDetail(int index)
{
    const QString choice = arr_Subject_Version.value(int_NowChoose_Subject);
    // An empty choice is ruled out before the ids are compared as numbers.
    const bool marked =
        !isNone(choice) && sameId(Ass_Version::FunChoiceEditionText(choice), arr_Version_Id.value(index));
    // The picture is still empty on the first drawing. FunLoaderPicture calls this again when the
    // cover has come.
    Basic_CoverButton::FunDraw(arr_Version_Movie.value(index), arr_Version_Name.value(index),
                               arr_Version_Picture.value(index), marked, int_HasShowSeccendVersion == 1);
}

void Face_S_Version::FunShowSeccendVersionDetail(int index)
{
    const QString choice = arr_Subject_Version.value(int_NowChoose_Subject);
    // A choice can hold several books, so more than one button may be marked.
    bool marked = false;
    for (const QString &b : Ass_Version::FunChoiceBooks(choice))
        marked = marked || sameId(b, arr_SeccendVersion_Id.value(index));
    Basic_CoverButton::FunDraw(arr_SeccendVersion_Movie.value(index), arr_SeccendVersion_Name.value(index),
                               arr_SeccendVersion_Picture.value(index), marked, false);
}

void Face_S_Version::FunLoaderPicture(int index)
{
    const QString path = arr_Version_PictureAddrss.value(index);
    if (path.isEmpty())
        return; // drawn with its name already
    const QString id = arr_Version_Id.value(index);
    // A cover that arrives after the list was rebuilt counts only for a button that still
    // stands for the same edition.
    Basic_CoverButton::FunLoadCover(Var_Main::Address_LogoPicture, path,
                                    Basic_Guard::FunWhile(this,
                                                          [this, index, id](const QImage &img) {
                                                              // value(index) gives an empty text when the new list
                                                              // is shorter, so an old index does no harm here.
                                                              // Once both tests pass, the index is valid for the
                                                              // picture list too.
                                                              if (arr_Version_Id.value(index) != id ||
                                                                  index >= arr_Version_Movie.size())
                                                                  return;
                                                              arr_Version_Picture[index] = img;
                                                              FunShowVersionDetail(index);
                                                          }),
                                    [] {});
}

// Works as FunLoaderPicture does, on the book lists.
void Face_S_Version::FunLoaderSeccendPicture(int index)
{
    const QString path = arr_SeccendVersion_PictureAddrss.value(index);
    if (path.isEmpty())
        return;
    const QString id = arr_SeccendVersion_Id.value(index);
    Basic_CoverButton::FunLoadCover(Var_Main::Address_LogoPicture, path,
                                    Basic_Guard::FunWhile(this,
                                                          [this, index, id](const QImage &img) {
                                                              // The same id and range test as for the editions,
                                                              // since tapping another edition replaces the books
                                                              // while covers are still on their way.
                                                              if (arr_SeccendVersion_Id.value(index) != id ||
                                                                  index >= arr_SeccendVersion_Movie.size())
                                                                  return;
                                                              arr_SeccendVersion_Picture[index] = img;
                                                              FunShowSeccendVersionDetail(index);
                                                          }),
                                    [] {});
}

void Face_S_Version::VersionBtn(int index)
{
    const int s = int_NowChoose_Subject;
    if (s < 0 || index >= int_Version_Num)
        return;
    // Changes the copy only; the catalogue keeps the old choice until a save succeeds.
    arr_Subject_Version[s] = Ass_Version::FunTapEdition(arr_Subject_Version.at(s), arr_Version_Id.at(index));
    if (int_HasShowSeccendVersion == 1) {
        // This rebuild also removes the tapped button, so nothing after it may rely on the old
        // buttons.
        FunShowSubject(); // the book list follows the new choice
        return;
    }
    // All of them are redrawn, since the tap may have taken the mark from another edition.
    for (int i = 0; i < int_Version_Num; ++i)
        FunShowVersionDetail(i);
    // The subject's button carries the name of the chosen edition and has to follow it.
    FunShowSubjectButton(s);
}

void Face_S_Version::SeccendVersionBtn(int index)
{
    const int s = int_NowChoose_Subject;
    if (s < 0 || index >= int_SeccendVersion_Num)
        return;
    arr_Subject_Version[s] = Ass_Version::FunTapBook(arr_Subject_Version.at(s), arr_SeccendVersion_Id.at(index));
    // Only the marks change; the books on offer stay the same, so no rebuild is needed.
    for (int i = 0; i < int_SeccendVersion_Num; ++i)
        FunShowSeccendVersionDetail(i);
}

// --- saving -------------------------------------------------------------------------

void Face_S_Version::ChangeBtn()
{
    // Does nothing once the choices are saved, until a subject is opened again.
    if (int_Now_StepNum != 1 || boo_Saved)
        return;
    // The findings of an earlier press are cleared, as FunSaveSuccess words its result by them.
    boo_JugeShowTips = false;
    int_NowTips_Subject = -1;
    str_NowTips_SubjectName.clear();
    str_Change_Tips.clear();
    for (int i = 0; i < int_Subject_Num; ++i) {
        // The catalogue may have been refilled since step 1 began: matched by subject id.
        const int j = FunCatalogueIndex(arr_Subject_Id.at(i));
        const QString choice = arr_Subject_Version.at(i);
        if (!isNone(choice)) {
            // The offer now in the catalogue is preferred; the step 1 copy serves when the subject
            // is no longer there.
            const QString offer = j >= 0 ? Var_Main::Subject_AllVersion.value(j) : arr_Subject_AllVersion.value(i);
            if (Ass_Version::FunNeedsBooks(choice, offer) && !boo_JugeShowTips) {
                // Only the first subject without books is remembered, because the dialog names
                // just one.
                boo_JugeShowTips = true;
                int_NowTips_Subject = i;
                str_NowTips_SubjectName = arr_Subject_Name.value(i);
            }
        } else if (j >= 0 && !isNone(Var_Main::Subject_Version.value(j))) {
            // Reached when the catalogue still holds a choice and the copy has none, which means
            // the pupil has taken it away.
            str_Change_Tips = QStringLiteral("您取消了课本，您以后仍可在此添加。");
        }
    }
    // The dialog holds the sending back: its answer decides whether FunSendVersion runs.
    if (boo_JugeShowTips) {
        FunShowSaveTips();
        return;
    }
    FunSendVersion();
}

void Face_S_Version::FunShowSaveTips()
{
    // A second press while the dialog is open must not open another.
    if (slot_SaveAppTips.FunIsOpen())
        return;
    // However it closes, the back key goes back to the settings view; the back key itself
    // closes the dialog and does nothing else.
    slot_SaveAppTips.FunOpenTips(
        QStringLiteral("您《") + str_NowTips_SubjectName +
            QStringLiteral("》没有选择相应的书本\n选择相应的课本使用更便利"),
        {QStringLiteral("去选择"), QStringLiteral("跳 过")},
        [this](int chosen) {
            // Closed before either answer is carried out, so the back key is handed back first.
            FunCloseSaveTips();
            if (chosen == 0) {
                // Opens the subject the dialog named, with nothing sent.
                int_NowChoose_Subject = int_NowTips_Subject;
                FunShowSubject();
                FunShowChoosing();
            } else {
                // Skipping sends the choices as they are. boo_JugeShowTips stays true, so the
                // result line will mention the missing books.
                FunSendVersion();
            }
        },
        [this] { FunCloseSaveTips(); });
}

void Face_S_Version::FunCloseSaveTips()
{
    // Makes the event go out once for each dialog, however many paths lead here.
    if (!slot_SaveAppTips.FunIsOpen())
        return;
    slot_SaveAppTips.FunClose();
    dispatch(Basic_Events::FunAssAndroidFaceBack);
}

void Face_S_Version::FunSendVersion()
{
    FunTips(QStringLiteral("设置版本中..."));
    // What is sent is kept with the request, so its own success writes back exactly that.
    const QList<QString> ids = arr_Subject_Id, choices = arr_Subject_Version;
    // Kept with the request as well, because another press of the save button resets both members
    // while the reply is still due.
    const QString changeTips = str_Change_Tips;
    const bool warned = boo_JugeShowTips;
    Net_S_Version::FunStart(int_Subject_Num, ids, choices,
                            // A reply after the pane has gone leaves the choices as they were.
                            Basic_Guard::FunWhile(this,
                                                  [this, ids, choices, changeTips, warned] {
                                                      // Matched by id again when the reply arrives, as the
                                                      // catalogue's order may have changed since sending.
                                                      // A subject no longer in it is passed over.
                                                      for (int i = 0; i < ids.size(); ++i) {
                                                          const int j = FunCatalogueIndex(ids.at(i));
                                                          if (j >= 0)
                                                              Var_Main::Subject_Version[j] = choices.at(i);
                                                      }
                                                      Local_Files::FunTrySave(Local_BookData::FunSave);
                                                      // Put back before FunSaveSuccess, which reads these
                                                      // members to choose its text.
                                                      str_Change_Tips = changeTips;
                                                      boo_JugeShowTips = warned;
                                                      FunSaveSuccess();
                                                  }),
                            Basic_Guard::FunWhile(this, [this] { FunTips(QStringLiteral("设置失败")); }));
}

void Face_S_Version::FunSaveSuccess()
{
    // The pupil may have gone back to step 0 before the reply. The catalogue has been updated by
    // then, and the display is left alone.
    if (int_Now_StepNum != 1)
        return;
    // Both are set before FunShowSubject, which then draws no subject as chosen and leaves out the
    // edition list.
    int_NowChoose_Subject = -1;
    boo_Saved = true;
    FunTips(QString());
    FunShowSubject();
    QString result;
    // A cancelled book comes first, even if books are also missing elsewhere; then the plain
    // success; the reminder about missing books comes last.
    if (!str_Change_Tips.isEmpty())
        result = str_Change_Tips;
    else if (!boo_JugeShowTips)
        result = QStringLiteral("设置完成。点击科目可以再次设置书本。");
    else
        result = QStringLiteral("设置完成。您没有选择相应的课本，以后仍可在此设置书本。");
    if (TextField *line = sprite_Version->field(QStringLiteral("txt_Name1"))) {
        // FunShowSubject measured the line with its former text, so the height is worked out anew
        // for this result at the width set there.
        line->setFieldHeight(Basic_Text::FunAssTextHeight(result, 24, line->fieldWidth(), 0));
        Basic_Text::FunShow(line, result);
    }
    FunShowParts();
}

// --- removal --------------------------------------------------------------------------

void Face_S_Version::FunRemove()
{
    // The dialog's answers work on the pane, so it is closed while the pane still exists.
    FunCloseSaveTips();
    FunMarkRemoved();
    if (!sprite_Version)
        return;
    // Must run before sprite_Version becomes null, because FunClearSubjects removes its buttons
    // from it.
    FunClearVersions();
    FunClearSubjects();
    for (const char *b : {"mc_NextStepBtn", "mc_UpStepBtn", "mc_ChangeBtn", "mc_Mask.mc_Show.mc_LiuYanBtn"})
        Basic_Button::FunUnhook(FunPart(QString::fromLatin1(b)));
    // Undoes the click handlers FunShow put on the grade options, with the same paths; the term
    // options follow.
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        if (Clip *o = FunPart(gradeRow(g) + QStringLiteral(".mc_Grade") + QString::number(g)))
            o->offAllPointers();
    for (int t = 1; t <= 2; ++t)
        if (Clip *o = FunPart(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester") + QString::number(t)))
            o->offAllPointers();
    removeChild(sprite_Version);
    sprite_Version->deleteLater();
    // From here on FunPart gives null, and FunChangeScreen and a second FunRemove return early.
    sprite_Version = nullptr;
    arr_Subject_Id.clear();
    arr_Subject_Name.clear();
    arr_Subject_Version.clear();
    arr_Subject_AllVersion.clear();
    arr_Subject_AllVersion_PictureAddress.clear();
    int_Subject_Num = 0;
}
