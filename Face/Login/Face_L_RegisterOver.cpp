/*
 * Builds the profile form, lays it out for either orientation and sends what was chosen. The
 * choices live in three integers: a tap sets one of them, then FunShowChoose redraws the options
 * from these values. FinishBtn puts the form's values into Var_Basic before it starts the request,
 * and the success reply copies them to the User_Local_ values, saves those and reports the end.
 * boo_Busy and the shield go on together and are released together by either reply. FunShow must
 * come first, because FunTips and FunShield use sprite_RegisterOver without a check.
 */
#include "Face/Login/Face_L_RegisterOver.h"

#include "Ass/Ass_Grade.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Text.h"
#include "Local/Local_Files.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_SetInformation.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
// Serves both as the distance between rows and as the distance between the lines inside a grade
// row, so a row that wraps once fills exactly two row places.
constexpr double kRowPitch = 55;
constexpr double kColumnPitch = 135;
constexpr double kFirstColumn = 160; // centre of a row's first option from the row's left edge

// The row that holds a grade's option.
QString gradeRow(int grade)
{
    // Grades count from 0, so 0 to 5 are in the first row, 6 to 8 in the second and the rest in
    // the third. FunChangeScreen sorts the options with the same bounds, and the two must be
    // changed together.
    return grade < 6   ? QStringLiteral("mc_Grade1")
           : grade < 9 ? QStringLiteral("mc_Grade2")
                       : QStringLiteral("mc_Grade3");
}
} // namespace

Face_L_RegisterOver::Face_L_RegisterOver() = default;

Face_L_RegisterOver::~Face_L_RegisterOver() = default;

Clip *Face_L_RegisterOver::FunOption(const QString &row, const QString &option) const
{
    // Null while no form is up, so callers test the result before using it.
    return sprite_RegisterOver ? sprite_RegisterOver->part(row + QLatin1Char('.') + option) : nullptr;
}

Clip *Face_L_RegisterOver::FunGradeOption(int grade) const
{
    // Rows and options share the same naming: grade 7 is "mc_Grade2.mc_Grade7", while grade 2 is
    // "mc_Grade1.mc_Grade2". An option therefore has to be looked up through its row.
    return FunOption(gradeRow(grade), QStringLiteral("mc_Grade") + QString::number(grade));
}

void Face_L_RegisterOver::FunShow()
{
    sprite_RegisterOver = ClipLibrary::create(QStringLiteral("l_RegisterOver"));
    addChild(sprite_RegisterOver);
    FunTakeBackKey();
    // Reset here as well as in the header, so that a form shown again starts from the same
    // choices: boy, the lowest grade, second term.
    int_User_Sex = 2;
    int_User_Grade = 0;
    int_User_Semester = 2;
    // The account name is the proposed nickname. It also stays in force in FinishBtn if the input
    // field is missing.
    str_User_NickName = Var_Basic::User_Name;
    FunChangeScreen();
    FunTips(QString());
    FunShield(false);
    if (InputField *nick = inputField(sprite_RegisterOver, QStringLiteral("mc_NickName.txt_NickName")))
        nick->setText(str_User_NickName);
    const auto label = [this](const QString &path, const QString &text) {
        Basic_Text::FunShow(sprite_RegisterOver->field(path), text);
    };
    label(QStringLiteral("mc_NickName.txt_Name"), QStringLiteral("昵称："));
    label(QStringLiteral("mc_Sex.txt_Name"), QStringLiteral("性别："));
    label(QStringLiteral("mc_Semester.txt_Name"), QStringLiteral("学期："));
    label(QStringLiteral("mc_Grade1.txt_Name"), QStringLiteral("小学："));
    label(QStringLiteral("mc_Grade2.txt_Name"), QStringLiteral("初中："));
    label(QStringLiteral("mc_Grade3.txt_Name"), QStringLiteral("高中："));
    label(QStringLiteral("mc_Sex.mc_Sex1.txt_Name"), QStringLiteral("女孩"));
    label(QStringLiteral("mc_Sex.mc_Sex2.txt_Name"), QStringLiteral("男孩"));
    label(QStringLiteral("mc_Semester.mc_Semester1.txt_Name"), QStringLiteral("上学期"));
    label(QStringLiteral("mc_Semester.mc_Semester2.txt_Name"), QStringLiteral("下学期"));
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        if (Clip *o = FunGradeOption(g))
            Basic_Text::FunShow(o->field(QStringLiteral("txt_Name")), Ass_Grade::FunLabel(g));
    label(QStringLiteral("mc_ExitBtn.txt_Name"), QStringLiteral("退 出"));
    label(QStringLiteral("mc_FinishBtn.txt_Name"), QStringLiteral("完 成"));
    FunShowChoose();

    Basic_Button::FunHook(sprite_RegisterOver->part(QStringLiteral("mc_ExitBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    Basic_Button::FunHook(sprite_RegisterOver->part(QStringLiteral("mc_FinishBtn")),
                          Basic_Guard::FunWhile(this, [this] { FinishBtn(); }));
    // Each option takes the same path: store the value, then redraw the whole set, which also
    // unmarks the option chosen before. The options captured by value keep their own number after
    // the loop has ended.
    const auto hookOption = [this](Clip *option, std::function<void()> choose) {
        if (!option)
            return;
        // The option itself is to get the tap, not the label inside it.
        option->setChildrenTakePointer(false);
        option->onClick(Basic_Guard::FunWhile(this, [this, choose = std::move(choose)] {
            choose();
            FunShowChoose();
        }));
    };
    for (int v = 1; v <= 2; ++v) {
        hookOption(FunOption(QStringLiteral("mc_Sex"), QStringLiteral("mc_Sex") + QString::number(v)),
                   [this, v] { int_User_Sex = v; });
        hookOption(FunOption(QStringLiteral("mc_Semester"), QStringLiteral("mc_Semester") + QString::number(v)),
                   [this, v] { int_User_Semester = v; });
    }
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        hookOption(FunGradeOption(g), [this, g] { int_User_Grade = g; });
}

void Face_L_RegisterOver::FunShowChoose()
{
    // Exactly one option of each kind shows as chosen: 1 is girl / first term, any other
    // value boy / second term.
    const auto mark = [](Clip *o, bool chosen) {
        // Frame 1 is the chosen look and frame 2 the plain one.
        if (o)
            o->gotoFrame(chosen ? 1 : 2);
    };
    mark(FunOption(QStringLiteral("mc_Sex"), QStringLiteral("mc_Sex1")), int_User_Sex == 1);
    mark(FunOption(QStringLiteral("mc_Sex"), QStringLiteral("mc_Sex2")), int_User_Sex != 1);
    mark(FunOption(QStringLiteral("mc_Semester"), QStringLiteral("mc_Semester1")), int_User_Semester == 1);
    mark(FunOption(QStringLiteral("mc_Semester"), QStringLiteral("mc_Semester2")), int_User_Semester != 1);
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        mark(FunGradeOption(g), g == int_User_Grade);
}

void Face_L_RegisterOver::FunPlaceRow(const QString &row, double x, double y)
{
    if (Clip *r = sprite_RegisterOver->part(row))
        r->setPos(x, y);
}

void Face_L_RegisterOver::FunChangeScreen()
{
    // Nothing to lay out before FunShow or after FunRemove. FunShow calls this itself once the
    // clip exists.
    if (!sprite_RegisterOver)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    // The form's origin is the middle of the screen, so the positions below count from there. That
    // is why the two covers start at minus half the screen: on a screen 640 wide their left edge
    // is at -320.
    sprite_RegisterOver->setPos(w / 2, h / 2);
    for (const char *name : {"mc_Back", "mc_Isolation"})
        Basic_Layout::FunCoverScreen(sprite_RegisterOver->part(QString::fromLatin1(name)), QPointF(-w / 2, -h / 2));
    if (Clip *box = sprite_RegisterOver->part(QStringLiteral("mc_Box"))) {
        // The scale goes back to 1 before the new size is set, so that each layout starts from the
        // same state whatever the last orientation left.
        box->setScaleXY(1, 1);
        box->setWidth(portrait ? 520 : 740);
        box->setHeight(portrait ? 540 : 520);
    }
    // Options of a row stand kColumnPitch apart from the row's first column.
    const auto placeOptions = [this](const QString &row, const QStringList &options, int perLine) {
        for (int i = 0; i < options.size(); ++i)
            if (Clip *o = FunOption(row, options.at(i)))
                o->setPos(Basic_Layout::FunGridPlace(i, perLine, QPointF(kFirstColumn, 0), kColumnPitch, kRowPitch));
    };
    QStringList primary, junior, senior;
    // An option must be listed under the row gradeRow gives for it. Under another row FunOption
    // would look up a wrong path.
    for (int g = 0; g < Ass_Grade::int_Grade_Num; ++g)
        (g < 6 ? primary : g < 9 ? junior : senior) << QStringLiteral("mc_Grade") + QString::number(g);
    placeOptions(QStringLiteral("mc_Sex"), {QStringLiteral("mc_Sex1"), QStringLiteral("mc_Sex2")}, 2);
    placeOptions(QStringLiteral("mc_Semester"), {QStringLiteral("mc_Semester1"), QStringLiteral("mc_Semester2")}, 2);
    // Six grades need two lines with three per line as well as with four, so both layouts below
    // leave two row places for this row.
    placeOptions(QStringLiteral("mc_Grade1"), primary, portrait ? 3 : 4);
    placeOptions(QStringLiteral("mc_Grade2"), junior, 3);
    placeOptions(QStringLiteral("mc_Grade3"), senior, 3);

    InputField *nick = inputField(sprite_RegisterOver, QStringLiteral("mc_NickName.txt_NickName"));
    const double nickWidth = portrait ? 300 : 240;
    // The box is drawn for a width of 300, so landscape shrinks it to 240 / 300 = 0.8. The text
    // field stays 24 narrower than the box: 276 in portrait, 216 in landscape.
    sprite_RegisterOver->setPartScale(QStringLiteral("mc_NickName.mc_EnterBox"), nickWidth / 300, 1);
    if (nick)
        nick->setFieldSize(nickWidth - 24, nick->fieldHeight());

    TextField *tips = sprite_RegisterOver->field(QStringLiteral("txt_Tips"));
    Clip *exitBtn = sprite_RegisterOver->part(QStringLiteral("mc_ExitBtn"));
    Clip *finishBtn = sprite_RegisterOver->part(QStringLiteral("mc_FinishBtn"));
    if (portrait) {
        // One row below the other: the nickname is at -220, sex at -165, term at -110 and the
        // first grade row at -55. The next grade row skips a place for the wrapped line and stands
        // at 55, the last at 110, and the tips follow at 150.
        const double left = -250, top = -220;
        FunPlaceRow(QStringLiteral("mc_NickName"), left, top);
        FunPlaceRow(QStringLiteral("mc_Sex"), left, top + kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Semester"), left, top + 2 * kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Grade1"), left, top + 3 * kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Grade2"), left, top + 5 * kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Grade3"), left, top + 6 * kRowPitch);
        if (tips) {
            tips->setAlign(Qt::AlignHCenter);
            tips->setFieldWidth(480);
            tips->setPos(-240, top + 7 * kRowPitch - 15);
        }
        if (exitBtn)
            exitBtn->setPos(-115, 225);
        if (finishBtn)
            finishBtn->setPos(115, 225);
    } else {
        // Nickname and sex share the first line, which saves one row: the grade rows stand at -90,
        // 20 and 75 and the tips at 115, above the buttons at 200.
        const double left = -350, top = -200;
        FunPlaceRow(QStringLiteral("mc_NickName"), left, top);
        FunPlaceRow(QStringLiteral("mc_Sex"), 0, top);
        FunPlaceRow(QStringLiteral("mc_Semester"), left, top + kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Grade1"), left, top + 2 * kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Grade2"), left, top + 4 * kRowPitch);
        FunPlaceRow(QStringLiteral("mc_Grade3"), left, top + 5 * kRowPitch);
        if (tips) {
            tips->setAlign(Qt::AlignRight);
            tips->setFieldWidth(700);
            tips->setPos(-350, top + 6 * kRowPitch - 15);
        }
        if (exitBtn)
            exitBtn->setPos(45, 200);
        if (finishBtn)
            finishBtn->setPos(260, 200);
    }
}

void Face_L_RegisterOver::FunTips(const QString &text)
{
    // Needs the form's clip. FunShow has just made it, FinishBtn has checked it, and the replies
    // run under FunWhile.
    Basic_Text::FunShow(sprite_RegisterOver->field(QStringLiteral("txt_Tips")), text);
}

void Face_L_RegisterOver::FunShield(bool on)
{
    // FunChangeScreen stretches this clip over the whole screen, so while visible it covers the
    // form for the length of the request.
    if (Clip *shield = sprite_RegisterOver->part(QStringLiteral("mc_Isolation")))
        shield->setVisible(on);
}

void Face_L_RegisterOver::FinishBtn()
{
    // A second tap during a request must not start another one.
    if (boo_Busy || !sprite_RegisterOver)
        return;
    if (InputField *nick = inputField(sprite_RegisterOver, QStringLiteral("mc_NickName.txt_NickName")))
        str_User_NickName = nick->text();
    // Checked before boo_Busy is set, so after the message the user can type a name and press the
    // button again.
    if (str_User_NickName.isEmpty()) {
        FunTips(QStringLiteral("昵称不能为空"));
        return;
    }
    boo_Busy = true;
    FunShield(true);
    // The form doesn't ask for these four, so they are emptied before the request starts.
    Var_Basic::User_Age = 0;
    Var_Basic::User_Phone.clear();
    Var_Basic::User_Email.clear();
    Var_Basic::User_Birthday.clear();
    Var_Basic::User_NickName = str_User_NickName;
    Var_Basic::User_Sex = int_User_Sex;
    Var_Basic::User_Grade_Id = int_User_Grade;
    Var_Basic::User_Grace_Semester = int_User_Semester;
    FunTips(QStringLiteral("设置基本信息中..."));
    // A reply after the form was closed changes nothing on the device.
    net_SetInformation = Net_L_SetInformation::FunStart(
        Basic_Guard::FunWhile(this,
                              [this] {
                                  // FunFinish stays last: its listener may remove the form, so the
                                  // flag, the shield and the saved values have to be settled by
                                  // then.
                                  boo_Busy = false;
                                  FunShield(false);
                                  FunTips(QStringLiteral("设置成功"));
                                  Var_Basic::User_LoginHasFirst = 0;
                                  // The User_Local_ values and the first-login flags change only
                                  // in this branch, so a failed request leaves the stored profile
                                  // as it was.
                                  Var_Basic::User_Local_NickName = Var_Basic::User_NickName;
                                  Var_Basic::User_Local_Sex = Var_Basic::User_Sex;
                                  Var_Basic::User_Local_GradeId = Var_Basic::User_Grade_Id;
                                  Var_Basic::User_Local_GraceSemester = Var_Basic::User_Grace_Semester;
                                  Var_Basic::User_Local_LoginHasFirst = 0;
                                  Local_Files::FunTrySave(Local_UserMessage::FunSave);
                                  FunFinish();
                              }),
        Basic_Guard::FunWhile(this, [this] {
            // The form stays open with its choices, and clearing the flag lets the user try again.
            boo_Busy = false;
            FunShield(false);
            FunTips(QStringLiteral("设置失败"));
        }));
}

// Only reports. Taking the form down through FunRemove is left to the listener, as it is in
// FunFinish.
void Face_L_RegisterOver::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_L_RegisterOver::FunFinish() { dispatch(Basic_Events::FunRegisterOverFinish); }

void Face_L_RegisterOver::FunRemove()
{
    // Stands before the test for the clip, so the view counts as removed even if it was never
    // shown.
    FunMarkRemoved();
    if (!sprite_RegisterOver)
        return;
    if (InputField *nick = inputField(sprite_RegisterOver, QStringLiteral("mc_NickName.txt_NickName"))) {
        // The callbacks go before the focus, so that losing the focus can't call into a form that
        // is being taken down.
        nick->clearCallbacks();
        nick->dropFocus();
    }
    Basic_Button::FunUnhook(sprite_RegisterOver->part(QStringLiteral("mc_ExitBtn")));
    Basic_Button::FunUnhook(sprite_RegisterOver->part(QStringLiteral("mc_FinishBtn")));
    // The option taps were set on the children of these rows, so clearing the children covers
    // sexes, terms and grades without naming them one by one.
    for (const char *row : {"mc_Sex", "mc_Semester", "mc_Grade1", "mc_Grade2", "mc_Grade3"})
        if (Clip *r = sprite_RegisterOver->part(QString::fromLatin1(row)))
            for (Clip *o : r->childClips())
                o->offAllPointers();
    removeChild(sprite_RegisterOver);
    sprite_RegisterOver->deleteLater();
    // The clip lives on until the event loop deletes it. The null pointer keeps FunChangeScreen,
    // FunOption and a second FunRemove away from it.
    sprite_RegisterOver = nullptr;
}
