/*
 * Shows the main screen and turns its presses into events for the owner, which opens the other
 * screens. FunShow creates the artwork, builds the shelf and then lays everything out; a later
 * call of FunFillShelf swaps in the books of the loaded lists, rebuilding only when they differ.
 * The chosen subject travels through Var_Main, set just before the event is sent. The first-use
 * tip keeps its count in Var_Basic and is saved when closed. After FunRemove the screen's artwork
 * is gone and late calls return early.
 */
#include "Face/Face_Main.h"

#include "Basic/Basic_Events.h"
#include "Face/Face_Shelf.h"
#include "Ass/Ass_Grade.h"
#include "Ass/Ass_SubjectColor.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Move.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
const QString kTipText = QStringLiteral("录入其他课目的题目，将会自动产生该课目的练习本。");
} // namespace

// withProblems matters only while listsIn is false. Leaving it empty then means the subjects are
// not known, and the shelf stays without books.
Face_Main::Face_Main(bool listsIn, std::optional<QSet<int>> withProblems)
    : boo_ListsIn(listsIn), set_WithProblems(std::move(withProblems))
{
}

Face_Main::~Face_Main() = default;

// Null before FunShow and after FunRemove, so callers test the result.
Clip *Face_Main::FunPart(const QString &name) const { return sprite_Main ? sprite_Main->part(name) : nullptr; }

// The shelf is built before FunChangeScreen, which lays it out and takes the tip's scale from it.
void Face_Main::FunShow()
{
    sprite_Main = ClipLibrary::create(QStringLiteral("f_Main"));
    addChild(sprite_Main);
    FunTakeBackKey();
    FunBuildShelf();
    if (TextField *t = sprite_Main->field(QStringLiteral("txt_Grade")))
        Basic_Text::FunShow(t, Ass_Grade::FunTitleOfIndex(Var_Basic::FunGradeIndex()));
    FunChangeScreen();

    if (Clip *tips = FunPart(QStringLiteral("mc_Tips")))
        tips->setVisible(false);
    if (Clip *dot = sprite_Main->part(QStringLiteral("mc_SetBtn.mc_Dot")))
        dot->setVisible(false);
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_SetBtn.txt_Name")), QStringLiteral("设置"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_PatBtn.txt_Name")), QStringLiteral("错题拍照"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_PictureBtn.txt_Name")), QStringLiteral("选择照片"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_Tips.mc_Panel.txt_Tips")), kTipText);
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn.txt_Name")),
                        QStringLiteral("确 定"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_Tips.mc_Panel.mc_Tick.txt_Name")),
                        QStringLiteral("不再显示"));

    // The count goes up with each closing, so the tip appears for at most ten of them. The second
    // flag keeps it from returning after it was closed once.
    if (Var_Basic::Tips_StartFace_Num < 10 && Var_Basic::Tips_HasShow_StartFace == 0)
        FunShowTips();

    Basic_Button::FunHook(FunPart(QStringLiteral("mc_SetBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowSet); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PatBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowPat); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PictureBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowPicture); }));
    if (Clip *tick = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_Tick"))) {
        // A press on the tick's caption then counts as a press on the tick itself.
        tick->setChildrenTakePointer(false);
        tick->onClick(Basic_Guard::FunWhile(this, [this, tick] {
            // 2 is the starting state, 1 means the pupil asked not to see the tip again; the value
            // is also the frame shown. FunCloseTips reads it.
            int_HasShowTips = int_HasShowTips == 2 ? 1 : 2;
            tick->gotoFrame(int_HasShowTips == 1 ? 1 : 2);
        }));
    }
    Basic_Button::FunHook(sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunCloseTips(); }));
    if (Clip *shade = sprite_Main->part(QStringLiteral("mc_Tips.mc_Shade")))
        shade->onClick(Basic_Guard::FunWhile(this, [this] { FunCloseTips(); }));
    if (Clip *panel = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel")))
        panel->onPointer(Pointer::Down, [](const PointerEvent &) {}); // the panel itself keeps the tip open
}

// Fills both lists in parallel, one name and one subject per book. They come out empty when
// neither the lists nor a set of subjects is there.
void Face_Main::FunChooseBooks(QList<QString> &names, QList<int> &subjects) const
{
    names.clear();
    subjects.clear();
    QList<int> subjectIds;
    for (const QString &id : Var_Main::Subject_Id)
        subjectIds.append(Basic_Value::FunInt(id));
    if (boo_ListsIn)
        Face_Shelf::FunChooseBooks(subjectIds, Var_Main::Subject_Name, Var_Main::Subject_Num,
                                   Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num,
                                   Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, names, subjects);
    else if (set_WithProblems)
        Face_Shelf::FunChooseBooks(subjectIds, Var_Main::Subject_Name, Var_Main::Subject_Num, *set_WithProblems, names,
                                   subjects);
}

// Remembers the chosen books in the arrays, which FunFillShelf later compares against to decide
// whether a rebuild is needed.
void Face_Main::FunBuildShelf()
{
    FunChooseBooks(arr_Book_Name, arr_Book_Subject);
    obj_Shelf.FunBuild(this, FunPart(QStringLiteral("mc_ShelfWindow")),
                       FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook")), arr_Book_Name, arr_Book_Subject,
                       [this](int subject, bool wrong) {
                           // The subject is stored before the event goes out, so a listener
                           // opening the book can already read it.
                           if (wrong) {
                               Var_Main::WrongBook_Subject = subject;
                               dispatch(Basic_Events::FunShowWrongBook);
                           } else {
                               Var_Main::PracticeBook_Subject = subject;
                               dispatch(Basic_Events::FunShowPracticeBook);
                           }
                       });
}

void Face_Main::FunFillShelf()
{
    // The lists may arrive after the screen was removed.
    if (!sprite_Main || FunRemoved())
        return;
    // Switched first, because FunChooseBooks picks its source by this flag.
    boo_ListsIn = true;
    set_WithProblems.reset();
    // The books shown from the saved counts are those of the lists: nothing to build again.
    QList<QString> names;
    QList<int> subjects;
    FunChooseBooks(names, subjects);
    // The shelf's own count is checked too: equal lists are not enough if the shelf does not hold
    // that many books.
    if (names == arr_Book_Name && subjects == arr_Book_Subject && obj_Shelf.int_Book_Num == subjects.size())
        return;
    // The place is saved before the shelf is torn down, so the rebuilt one can return to it.
    obj_Shelf.FunSavePlace();
    // Copied before FunRemove, so the old cards can still be reached afterwards and taken off the
    // screen.
    const QList<Clip *> old = obj_Shelf.arr_Book_BtnMovie;
    obj_Shelf.FunRemove();
    for (Clip *book : old) {
        if (Clip *parent = book->parentClip())
            parent->removeChild(book);
        book->deleteLater();
    }
    FunBuildShelf();
    FunChangeScreen();
}

// Lays out for the current screen size and direction. It runs at the start, after a rebuild of the
// shelf and on a screen change, and sets positions from scratch, so repeated calls do not add up.
void Face_Main::FunChangeScreen()
{
    if (!sprite_Main)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    obj_Shelf.FunChangeScreen(FunPart(QStringLiteral("mc_PatBtn")), FunPart(QStringLiteral("mc_PictureBtn")));
    // The first-use tip stands over the shelf's first card.
    if (Clip *panel = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel"))) {
        const double scale = obj_Shelf.num_Face_ZoomRate;
        panel->setScaleXY(scale, scale);
        if (Var_Basic::Screen_Direction == 0) {
            // Centres a height of 290 in the space below 460. A screen of 1136 gives 460 + 386 / 2
            // = 653.
            panel->setPos(320, 460 + (h - 460 - 290) / 2);
        } else {
            const Clip *shelf = FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook"));
            // Landscape follows the shelf's zoom. At scale 1 the panel stands 185 right of the
            // shelf at y 145 + 80 - 30 = 195.
            panel->setPos((shelf ? shelf->x() : 0) + 185 * scale, (580 - 290 * scale) / 2 + 80 - 30 * scale);
        }
    }

    Basic_Layout::FunCoverScreen(FunPart(QStringLiteral("mc_Back")));
    Basic_Layout::FunCoverScreen(sprite_Main->part(QStringLiteral("mc_Tips.mc_Shade")));
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBar")))
        bar->setScaleXY(w / 100, 1);
    // Leaves 120 for the button and 14 at the edge: a width of 640 puts it at 506.
    if (Clip *set = FunPart(QStringLiteral("mc_SetBtn")))
        set->setPos(w - 120 - 14, 0);
    if (TextField *grade = sprite_Main->field(QStringLiteral("txt_Grade")))
        grade->setPos((w - grade->fieldWidth()) / 2, grade->y());

    num_ScreenWidth = w;
    num_ScreenHeight = h;
}

void Face_Main::FunShowTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    if (!tips)
        return;
    tips->setVisible(true);
    int_HasShowTips = 2;
    if (Clip *tick = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_Tick")))
        tick->gotoFrame(2);
}

void Face_Main::FunCloseTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    // A second press after closing must not count the tip again.
    if (!tips || !tips->isVisible())
        return;
    // 10 is the limit tested in FunShow, so the choice not to see it again uses up the remaining
    // showings at once.
    if (int_HasShowTips == 1)
        Var_Basic::Tips_StartFace_Num = 10;
    else
        Var_Basic::Tips_StartFace_Num += 1;
    Var_Basic::Tips_HasShow_StartFace = 1;
    Local_Files::FunTrySave(Local_SetInformation::FunSave);
    tips->setVisible(false);
    int_HasShowTips = 0;
}

// Leaving is not immediate here: the back key leads to a dialog.
void Face_Main::FunExit() { exit_Tips.FunShow(); }

void Face_Main::FunRemove()
{
    // Marked even if FunShow never ran, so that FunFillShelf does nothing from now on.
    FunMarkRemoved();
    if (!sprite_Main)
        return;
    exit_Tips.FunRemove();
    // The clips live on until deleteLater takes effect, so their handlers are taken off now.
    for (const char *name : {"mc_SetBtn", "mc_PatBtn", "mc_PictureBtn"})
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->offAllPointers();
    for (const char *name : {"mc_Tips.mc_Panel.mc_Tick", "mc_Tips.mc_Panel.mc_OkBtn", "mc_Tips.mc_Shade"})
        if (Clip *c = sprite_Main->part(QString::fromLatin1(name)))
            c->offAllPointers();
    // Has to come before the shelf's FunRemove, while its position is still there.
    obj_Shelf.FunSavePlace();
    obj_Shelf.FunRemove();
    removeChild(sprite_Main);
    sprite_Main->deleteLater();
    sprite_Main = nullptr;
    arr_Book_Name.clear();
    arr_Book_Subject.clear();
}
