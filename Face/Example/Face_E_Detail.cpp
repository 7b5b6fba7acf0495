/*
 * Shows a visited user's shelf of books from Var_Example, where only wrong books open: a tap on
 * another book or on a refusing button just shows a tip. FunShow builds the clip, fills the shelf,
 * lays everything out and then hooks the buttons. A press on the view leaves its position for
 * FunShowTips, which places the tip there. Leaving goes through one question, whether it starts
 * from the exit button or from FunExit, and the event goes out only on its first answer.
 */
#include "Face/Example/Face_E_Detail.h"

#include "Ass/Ass_Grade.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <algorithm>

namespace {
const char *const kRefusing[] = {"mc_SetBtn", "mc_PatBtn", "mc_PictureBtn"};
}

Face_E_Detail::Face_E_Detail() = default;

Face_E_Detail::~Face_E_Detail() = default;

Clip *Face_E_Detail::FunPart(const QString &name) const { return sprite_Detail ? sprite_Detail->part(name) : nullptr; }

void Face_E_Detail::FunShow()
{
    sprite_Detail = ClipLibrary::create(QStringLiteral("example_Detail"));
    addChild(sprite_Detail);
    FunTakeBackKey();
    QList<QString> names;
    QList<int> subjects;
    Face_Shelf::FunChooseBooks(Var_Example::Subject_Id, Var_Example::Subject_Name, Var_Example::Subject_Num,
                               Var_Example::AnalysisList_Exam_Data, Var_Example::AnalysisList_Exam_Num,
                               Var_Example::All_Exam_Data, Var_Example::All_Exam_Num, names, subjects);
    obj_Shelf.FunBuild(this, FunPart(QStringLiteral("mc_BookMask")), FunPart(QStringLiteral("mc_BookMask.mc_ShowBook")),
                       names, subjects, [this](int subject, bool wrong) {
                           if (!wrong) {
                               FunShowTips();
                               return;
                           }
                           // Stored first, so the subject is in place when the event goes out.
                           Var_Example::WrongBook_Subject = subject;
                           dispatch(Basic_Events::FunShowWrongBook);
                       });
    FunShowGrade();
    FunChangeScreen();

    if (Clip *next = FunPart(QStringLiteral("mc_NextBtn")))
        next->setVisible(Var_Example::Page_HasNext == 1);
    if (Clip *tips = FunPart(QStringLiteral("mc_Tips")))
        tips->setVisible(false);
    if (Clip *dot = FunPart(QStringLiteral("mc_SetBtn.mc_Dot")))
        dot->setVisible(false);
    const std::pair<const char *, const char *> labels[] = {
        {"mc_ExitBtn", "退出"},    {"mc_NextBtn", "下一个"},      {"mc_SetBtn", "设置"},
        {"mc_PatBtn", "错题拍照"}, {"mc_PictureBtn", "选择照片"}, {"mc_Tips", "参观别人家只能看错题本哦"}};
    for (const auto &[part, label] : labels)
        Basic_Text::FunShow(sprite_Detail->field(QString::fromLatin1(part) + QStringLiteral(".txt_Name")),
                            QString::fromUtf8(label));

    // Any press on the view takes the tip away; a refusing button then shows it again there.
    onPointer(Pointer::Down, Basic_Guard::FunWhile(this, [this](const PointerEvent &e) {
                  // The tip is a child of this clip, so the scene position is turned into the
                  // clip's own coordinates here.
                  pos_LastPress = sprite_Detail->mapFromScene(e.scenePos);
                  if (Clip *tips = FunPart(QStringLiteral("mc_Tips")))
                      tips->setVisible(false);
              }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_ExitBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunShowExitTips(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_NextBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowNext); }));
    for (const char *name : kRefusing)
        Basic_Button::FunHook(FunPart(QString::fromLatin1(name)),
                              Basic_Guard::FunWhile(this, [this] { FunShowTips(); }));
}

// Two titles to a grade: grade 3 with semester 1 gives 3 * 2 + 1 = 7. It reads sprite_Detail
// without a test, so it can run only while the clip exists.
void Face_E_Detail::FunShowGrade()
{
    // A grade and term outside the 24 titles give no title.
    const int index = Var_Example::User_Grade_Id * 2 + Var_Example::User_Grace_Semester;
    Basic_Text::FunShow(sprite_Detail->field(QStringLiteral("txt_Grade")), Ass_Grade::FunTitleOfIndex(index));
}

void Face_E_Detail::FunShowTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    if (!tips)
        return;
    // At the pressed point, 20 units lower, kept on the screen.
    const double half = 180;
    // On a screen 640 wide x stays within 180 to 460, so a press at 50 puts the tip at 180. The
    // inner max keeps the upper bound from falling under 180 on a screen narrower than 360, where
    // std::clamp would be undefined.
    const double x = std::clamp(pos_LastPress.x(), half, std::max(half, num_ScreenWidth - half));
    // On a height of 1136 a press at 1100 gives min(1120, 1076) = 1076.
    const double y = std::min(pos_LastPress.y() + 20, num_ScreenHeight - 60);
    tips->setPos(x, y);
    tips->setVisible(true);
    tips->raise();
}

void Face_E_Detail::FunChangeScreen()
{
    if (!sprite_Detail)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    obj_Shelf.FunChangeScreen(FunPart(QStringLiteral("mc_PatBtn")), FunPart(QStringLiteral("mc_PictureBtn")));
    Basic_Layout::FunCoverScreen(FunPart(QStringLiteral("mc_Back")));
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setScaleXY(w / 100, 1);
    if (Clip *set = FunPart(QStringLiteral("mc_SetBtn")))
        set->setPos(w - 120 - 14, 0);
    if (TextField *grade = sprite_Detail->field(QStringLiteral("txt_Grade")))
        grade->setPos((w - grade->fieldWidth()) / 2, grade->y());
    // The middle of the area under the top 60 units: a height of 1136 gives 60 + 1076 / 2 = 598.
    const double tabY = 60 + (h - 60) / 2;
    if (Clip *exit = FunPart(QStringLiteral("mc_ExitBtn")))
        exit->setPos(0, tabY);
    if (Clip *next = FunPart(QStringLiteral("mc_NextBtn")))
        next->setPos(w, tabY);
    // FunShowTips keeps the tip on the screen by these, so this layout has to run before a tip can
    // appear.
    num_ScreenWidth = w;
    num_ScreenHeight = h;
}

void Face_E_Detail::FunExit() { FunShowExitTips(); }

void Face_E_Detail::FunShowExitTips()
{
    if (slot_ExitTips.FunIsOpen())
        return;
    // "确 定" leaves the visit; "取 消" and the back key only close the dialog.
    slot_ExitTips.FunOpenTips(QStringLiteral("确定退出浏览吗？"), {QStringLiteral("确 定"), QStringLiteral("取 消")},
                              [this](int chosen) {
                                  // Closed before the event, whose listener may remove this view;
                                  // nothing here touches the view after it.
                                  FunRemoveExitTips();
                                  if (chosen == 0)
                                      dispatch(Basic_Events::FunExit);
                              });
}

void Face_E_Detail::FunRemoveExitTips()
{
    slot_ExitTips.FunClose();
    // A view already marked removed must not take the back key again from whoever holds it now.
    if (!FunRemoved())
        FunTakeBackKey();
}

void Face_E_Detail::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Detail)
        return;
    slot_ExitTips.FunClose();
    offAllPointers();
    for (const char *name : {"mc_ExitBtn", "mc_NextBtn", "mc_SetBtn", "mc_PatBtn", "mc_PictureBtn"})
        Basic_Button::FunUnhook(FunPart(QString::fromLatin1(name)));
    // The place is saved while the shelf still stands, and the shelf goes before the clip whose
    // parts it was built on.
    obj_Shelf.FunSavePlace();
    obj_Shelf.FunRemove();
    removeChild(sprite_Detail);
    sprite_Detail->deleteLater();
    sprite_Detail = nullptr;
}
