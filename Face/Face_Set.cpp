/*
 * Runs the settings screen: a menu beside or above one pane at a time, with the number of the
 * current pane in int_Show_Type. The profile and about panes are parts of the screen's own clip
 * and are shown or hidden, while password, version, account exit and feedback are separate views
 * opened in slot_Pane. FunSwitch closes the old pane before opening the new one, and
 * FunChangeScreen lays everything out again for the current orientation. Profile edits live in
 * copies until SaveBtn stores and sends them. Feedback data and its unread dot are followed by
 * frame hooks that FunRemove has to take off.
 */
#include "Face/Face_Set.h"

#include "BuildSettings.h"
#include "Ass/Ass_AppVersion.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Form.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Tips.h"
#include "Face/Set/Face_S_ExitTips.h"
#include "Face/Set/Face_S_Feedback.h"
#include "Face/Set/Face_S_Password.h"
#include "Face/Set/Face_S_Version.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Net/Login/Net_L_SetInformation.h"
#include "Net/Net_GetFeedback.h"
#include "Net/Set/Net_S_SynchroData.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Config.h"
#include "Platform/InputField.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

// The row order is tied to Entry, because a click hands on its row index: row 6 must stay the
// about entry. The layouts also place the buttons in this order. Each row holds the clip name and
// one label for each orientation.
const Face_Set::MenuEntry Face_Set::kMenu[8] = {{"mc_ChangeInformationBtn", "修改基本信息", "基本信息"},
                                                {"mc_ChangePasswordBtn", "修改密码", "修改密码"},
                                                {"mc_ChangeVersionBtn", "更换书本", "修改书本"},
                                                {"mc_UpDataBtn", "数据同步", "同步数据"},
                                                {"mc_FeedbackBtn", "意见反馈", "反馈意见"},
                                                {"mc_SeeOtherBtn", "看看别人", "看看别人"},
                                                {"mc_AboutUsBtn", "关于我们", "关于我们"},
                                                {"mc_RegisterBtn", "注销账号", "注销账号"}};

namespace {
const QString kMenuPath = QStringLiteral("mc_ChooseBtn.");
// These are menu rows, not pane numbers. Feedback happens to be 4 in both, but AboutUs is row 6
// and pane 5, and Register is row 7 and pane 3; FunMenuClick translates.
enum Entry { Information, Password, Version, UpData, Feedback, SeeOther, AboutUs, Register };

// Rows of the profile pane: y in portrait and in landscape.
const double kRowY[5][2] = {{150, 125}, {215, 190}, {290, 255}, {355, 320}, {420, 385}};
// Same order as kRowY. FunLiftReference relies on index 2 being the e-mail row and index 3 the
// phone row, so a new or moved row has to be followed there.
const char *const kRows[5] = {"mc_NickName", "mc_Sex", "mc_Email", "mc_Phone", "mc_Screen"};

bool portraitNow() { return Var_Basic::Screen_Direction == 0; }

// The sync's result dialog over whatever is shown when the sync ends, owned by nobody but
// itself: "确 定" or the back key closes it, and the back key goes back to the handler that
// was in place when it opened.
QPointer<Basic_Tips> openResultTips(const QString &text)
{
    // The slot is shared with the callbacks and belongs to no view, so it outlives this function
    // and the dialog stays up even if the settings screen is removed.
    auto slot = std::make_shared<Basic_SubView>();
    const auto close = [slot] { slot->FunClose(); };
    return slot->FunOpenTips(
        text, {QStringLiteral("确 定")}, [close](int) { close(); }, close);
}

// The text comes without its first letter. The seven leading blanks leave room for that letter,
// which FunShowAboutUs sets in front as a large capital.
QString paragraph(const char *rest) { return QStringLiteral("       ") + QString::fromUtf8(rest); }
} // namespace

Face_Set::Face_Set() = default;

Face_Set::~Face_Set() = default;

// Gives null before FunShow and after FunRemove as well as for a missing part, so callers can test
// the result alone.
Clip *Face_Set::FunPart(const QString &path) const { return sprite_Set ? sprite_Set->part(path) : nullptr; }

InputField *Face_Set::FunInformationInput(const QString &path) const
{
    return sprite_Set ? inputField(sprite_Set, QStringLiteral("mc_Information.") + path) : nullptr;
}

// --- building, layout and removal -------------------------------------------------------

void Face_Set::FunShow()
{
    sprite_Set = ClipLibrary::create(QStringLiteral("face_Set"));
    addChild(sprite_Set);
    FunTakeBackKey();
    int_Show_Type = 0;
    // Working copies: the sex buttons and SaveBtn change these, and Var_Basic keeps its values
    // until a save passes the nickname check.
    str_User_Name = Var_Basic::User_Name;
    str_User_NickName = Var_Basic::User_NickName;
    int_User_Sex = Var_Basic::User_Sex;
    str_User_Email = Var_Basic::User_Email;
    str_User_Phone = Var_Basic::User_Phone;
    num_Face_ZoomRate = 1;

    FunShowScreen();
    // Needs the copies above, since the layout also draws the chosen sex from int_User_Sex.
    FunChangeScreen();
    if (Clip *about = FunPart(QStringLiteral("mc_AboutUs")))
        about->setVisible(false);
    // The input fields are filled here and not in FunChangeScreen, so turning the screen doesn't
    // overwrite what has been typed.
    FunFillInformation();
    Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_Title.txt_Name")), QStringLiteral("设置"));
    Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn.txt_Name")),
                        QStringLiteral("系统更新"));
    // The contact block is filled once; the paragraphs at every layout.
    Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_AboutUs.txt_Name")),
                        QStringLiteral("官网：") + QString::fromUtf8(BuildSettings::ContactWebsite) +
                            QStringLiteral("\n邮箱：") + QString::fromUtf8(BuildSettings::ContactEmail) +
                            QStringLiteral("\n电话：") + QString::fromUtf8(BuildSettings::ContactPhone) +
                            QStringLiteral("\n QQ：") + QString::fromUtf8(BuildSettings::ContactQQ));

    FunGetFeedbackData();

    Basic_Button::FunHook(FunPart(QStringLiteral("btn_Exit")), Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    FunHookMenu();
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")),
                          Basic_Guard::FunWhile(this, [this] { FunShowUpDataAppTips(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_Information.mc_SaveBtn")),
                          Basic_Guard::FunWhile(this, [this] { SaveBtn(); }));
    // The option number is the stored value: 1 for girl, 2 for boy. The screen options below work
    // the same way, with 0 portrait, 1 landscape and 2 either.
    for (int v = 1; v <= 2; ++v)
        if (Clip *o = FunPart(QStringLiteral("mc_Information.mc_Sex.mc_Sex") + QString::number(v))) {
            o->setChildrenTakePointer(false);
            o->onClick(Basic_Guard::FunWhile(this, [this, v] { SexBtn(v); }));
        }
    for (int v = 0; v <= 2; ++v)
        if (Clip *o = FunPart(QStringLiteral("mc_Information.mc_Screen.mc_Screen") + QString::number(v))) {
            o->setChildrenTakePointer(false);
            o->onClick(Basic_Guard::FunWhile(this, [this, v] { ChangeScreenBtn(v); }));
        }
    // The form is wired directly because pane 0 already counts as shown; FunSwitch(0) would return
    // without doing it.
    FunProfileForm(true);
}

void Face_Set::FunChangeScreen()
{
    if (!sprite_Set)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = w;
    num_ScreenHeight = h;
    Clip *menu = FunPart(QStringLiteral("mc_ChooseBtn"));
    if (menu)
        menu->setScaleXY(1, 1);
    // No password of ours to change after a QQ or Weibo sign-in.
    const int login = Var_Basic::User_Local_LoginType;
    // Visibility is settled before the buttons are placed, because both layouts skip hidden ones.
    // Without the password entry the version entry moves up into its place, at y 85 in landscape.
    if (Clip *password = FunPart(kMenuPath + QStringLiteral("mc_ChangePasswordBtn")))
        password->setVisible(login != 2 && login != 3);
    if (portraitNow()) {
        num_Face_ZoomRate = 1;
        FunJugeShowBtn2();
    } else {
        // The landscape layout is drawn for a width of 1136 and scaled to the real one: a width of
        // 1704 gives 1.5. The buttons are placed in unscaled menu units, and the scale then
        // applies to the menu as a whole. FunLiftReference uses the same rate.
        num_Face_ZoomRate = w / 1136;
        FunJugeShowBtn1();
        if (menu)
            menu->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
    }
    if (menu)
        menu->setPos(0, 60);
    // Both built-in panes are laid out even while hidden, so FunSwitch needs only to make them
    // visible.
    FunShowAboutUs();
    FunShowInformation();
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(w);
        back->setHeight(h);
    }
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setWidth(w);
    if (Clip *title = FunPart(QStringLiteral("mc_Title")))
        title->setPos(w / 2, 0);
}

// Only tells the listener; nothing is taken down here, that is left to FunRemove.
void Face_Set::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_Set::FunExitUser() { dispatch(Basic_Events::FunExitUser); }

void Face_Set::FunRemove()
{
    FunMarkRemoved();
    // The form goes while the pane and fields it was built on still exist.
    form_Information.reset();
    // A second call ends here, since sprite_Set is null after the first.
    if (!sprite_Set)
        return;
    Basic_Button::FunUnhook(FunPart(QStringLiteral("btn_Exit")));
    for (const MenuEntry &e : kMenu)
        if (Clip *c = FunPart(kMenuPath + QString::fromLatin1(e.name)))
            c->offAllPointers();
    Basic_Button::FunUnhook(FunPart(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
    Basic_Button::FunUnhook(FunPart(QStringLiteral("mc_Information.mc_SaveBtn")));
    for (const char *o :
         {"mc_Sex.mc_Sex1", "mc_Sex.mc_Sex2", "mc_Screen.mc_Screen0", "mc_Screen.mc_Screen1", "mc_Screen.mc_Screen2"})
        if (Clip *c = FunPart(QStringLiteral("mc_Information.") + QString::fromLatin1(o)))
            c->offAllPointers();
    // The dot's frame hook may still be waiting for the feedback list and would otherwise go on
    // being called after the view is gone. FunStopFeedbackWait below does the same for the other
    // hook and takes its loading notice down.
    if (Stage *s = Stage::instance()) {
        if (int_TipsHook)
            s->offFrame(int_TipsHook);
    }
    int_TipsHook = 0;
    int_StartJugeShowTips = 0;
    FunStopFeedbackWait();
    // Needs sprite_Set and int_Show_Type as they are, so it comes before the clip is dropped.
    FunRemoveFace();
    slot_UpDataAppTips.FunClose();
    removeChild(sprite_Set);
    sprite_Set->deleteLater();
    sprite_Set = nullptr;
}

// --- the menu ----------------------------------------------------------------------------

void Face_Set::FunHookMenu()
{
    for (int i = 0; i < 8; ++i) {
        Clip *btn = FunPart(kMenuPath + QString::fromLatin1(kMenu[i].name));
        if (!btn)
            continue;
        btn->setChildrenTakePointer(false);
        const QPointer<Clip> b(btn);
        const auto pressed = [b](bool on) {
            // Frames 1 and 2 are the landscape button at rest and pressed, 3 and 4 the portrait
            // one; pressed in portrait gives 3 + 1 = 4. The orientation is read at each event, so
            // the hooks stay right after the screen turns.
            if (b)
                b->gotoFrame((portraitNow() ? 3 : 1) + (on ? 1 : 0));
        };
        btn->onPointer(Pointer::Over, [pressed](const PointerEvent &) { pressed(true); });
        btn->onPointer(Pointer::Down, [pressed](const PointerEvent &) { pressed(true); });
        btn->onPointer(Pointer::Out, [pressed](const PointerEvent &) { pressed(false); });
        btn->onPointer(Pointer::Click, Basic_Guard::FunWhile(this, [this, pressed, i](const PointerEvent &) {
                           // The button returns to rest before the action, which may replace the
                           // pane or send an event to the owner.
                           pressed(false);
                           FunMenuClick(i);
                       }));
    }
}

// Landscape: one column inside the menu, scaled by z with the menu.
void Face_Set::FunJugeShowBtn1()
{
    // Counts the visible buttons, not the table rows, so a hidden entry leaves no gap.
    int n = 0;
    for (const MenuEntry &e : kMenu) {
        Clip *btn = FunPart(kMenuPath + QString::fromLatin1(e.name));
        if (!btn || !btn->isVisible())
            continue;
        // The third visible button (n = 2) stands at y 20 + 130 = 150.
        btn->setPos(40, 20 + 65 * n++);
        btn->gotoFrame(1);
        FunPlaceFeedbackDot(btn);
        if (TextField *t = btn->field(QStringLiteral("txt_Name"))) {
            t->setFontSize(26);
            t->setFieldSize(240, 36);
            t->setPos(0, 9);
            Basic_Text::FunShow(t, QString::fromUtf8(e.landscape));
        }
    }
    if (Clip *back = FunPart(kMenuPath + QStringLiteral("mc_Back"))) {
        back->setWidth(320);
        // n is now the number of visible buttons: 8 make the back 540 high, 7 make it 475.
        back->setHeight(20 + 65 * n);
    }
}

// Portrait: four to a row.
void Face_Set::FunJugeShowBtn2()
{
    static const double xs[4] = {30, 185, 340, 495};
    int n = 0;
    for (const MenuEntry &e : kMenu) {
        Clip *btn = FunPart(kMenuPath + QString::fromLatin1(e.name));
        if (!btn || !btn->isVisible())
            continue;
        // Column is the remainder, row the quotient: the sixth visible button (n = 5) goes to x
        // 185 and y 30 + 97 = 127.
        btn->setPos(xs[n % 4], 30 + 97 * (n / 4));
        ++n;
        btn->gotoFrame(3);
        FunPlaceFeedbackDot(btn);
        if (TextField *t = btn->field(QStringLiteral("txt_Name"))) {
            t->setFontSize(24);
            t->setFieldSize(115, 34);
            t->setPos(0, 23);
            Basic_Text::FunShow(t, QString::fromUtf8(e.portrait));
        }
    }
    if (Clip *back = FunPart(kMenuPath + QStringLiteral("mc_Back"))) {
        back->setWidth(640);
        // Adding 3 rounds the row count up: 5 to 8 buttons give 2 rows and a height of 224, while
        // 4 give 1 row and 127.
        back->setHeight(30 + 97 * ((n + 3) / 4));
    }
}

void Face_Set::FunMenuClick(int entry)
{
    // Sync and looking at others leave the current pane open. Feedback goes through FeedbackBtn,
    // because its pane may open only once the list is loaded.
    switch (entry) {
    case Information: FunSwitch(0); break;
    case Password: FunSwitch(1); break;
    case Version: FunSwitch(2); break;
    case UpData: FunSynchroData(); break;
    case Feedback: FeedbackBtn(); break;
    case SeeOther: dispatch(Basic_Events::FunShowExample); break;
    case AboutUs: FunSwitch(5); break;
    case Register: FunSwitch(3); break;
    }
}

// The pane already shown stays as it is, typed text and all.
void Face_Set::FunSwitch(int pane)
{
    if (pane == int_Show_Type)
        return;
    // FunRemoveFace decides by int_Show_Type what to take down, so it has to run before the new
    // number is stored.
    FunRemoveFace();
    int_Show_Type = pane;
    switch (pane) {
    case 0:
        if (Clip *c = FunPart(QStringLiteral("mc_Information")))
            c->setVisible(true);
        FunProfileForm(true);
        break;
    case 1: FunShowChangePassword(); break;
    case 2: FunShowChangeVersion(); break;
    case 3: FunShowExitTips(); break;
    case 4: FunShowFeedback(); break;
    case 5:
        if (Clip *c = FunPart(QStringLiteral("mc_AboutUs")))
            c->setVisible(true);
        break;
    }
}

void Face_Set::FunRemoveFace()
{
    // Hides or closes the current pane but leaves int_Show_Type unchanged; storing the next number
    // is the caller's part. Panes 0 and 5 keep their contents while hidden, whereas 1 to 4 are
    // closed and created afresh next time.
    switch (int_Show_Type) {
    case 0:
        FunProfileForm(false);
        if (Clip *c = FunPart(QStringLiteral("mc_Information")))
            c->setVisible(false);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        slot_Pane.FunClose(); // the pane's own view, with its listeners
        break;
    case 5:
        if (Clip *c = FunPart(QStringLiteral("mc_AboutUs")))
            c->setVisible(false);
        break;
    }
}

void Face_Set::FunShowChangePassword()
{
    int_Show_Type = 1;
    sprite_ChangePassword = slot_Pane.FunOpen(new Face_S_Password());
    sprite_ChangePassword->FunShow();
}

void Face_Set::FunShowChangeVersion()
{
    int_Show_Type = 2;
    sprite_ChangeVersion = slot_Pane.FunOpen(new Face_S_Version());
    sprite_ChangeVersion->FunShow();
    // The pane's request for feedback takes the same way as the menu entry: it opens the feedback
    // pane at once if the list is in, otherwise it waits for it.
    slot_Pane.FunListen(Basic_Events::FunShowLiuYan, Basic_Guard::FunWhile(this, [this] { FunShowLiuYan(); }));
    // The pane's own dialog has given the back key back: it is this view's again.
    slot_Pane.FunListen(Basic_Events::FunAssAndroidFaceBack, Basic_Guard::FunWhile(this, [this] { FunTakeBackKey(); }));
}

void Face_Set::FunShowExitTips()
{
    int_Show_Type = 3;
    sprite_ExitTips = slot_Pane.FunOpen(new Face_S_ExitTips());
    sprite_ExitTips->FunShow();
    slot_Pane.FunListen(Basic_Events::FunExitUser, Basic_Guard::FunWhile(this, [this] { FunExitUser(); }));
}

void Face_Set::FunShowFeedback()
{
    int_Show_Type = 4;
    sprite_Feedback = slot_Pane.FunOpen(new Face_S_Feedback());
    sprite_Feedback->FunShow();
    // Opening the pane counts as having seen the messages, so the unread dot goes out.
    FunShowFeedbackDot(false);
}

// --- the profile pane ---------------------------------------------------------------------

void Face_Set::FunFillInformation()
{
    const auto text = [this](const QString &path, const QString &t) {
        Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_Information.") + path), t);
    };
    if (InputField *f = FunInformationInput(QStringLiteral("mc_Email.txt_Email")))
        f->setText(str_User_Email);
    if (InputField *f = FunInformationInput(QStringLiteral("mc_Phone.txt_Phone")))
        f->setText(str_User_Phone);
    if (InputField *f = FunInformationInput(QStringLiteral("mc_NickName.txt_NickName")))
        f->setText(str_User_NickName);
    // An empty text clears the line that later carries the save messages.
    FunInformationTips(QString());
    text(QStringLiteral("txt_Name0"), QStringLiteral("当前学习账号："));
    text(QStringLiteral("txt_UserName"), str_User_Name);
    text(QStringLiteral("txt_Name1"),
         QStringLiteral("学习账号用来保存孩子的学习情况，请记住学习账号以获得最佳学习效果和体验"));
    text(QStringLiteral("mc_NickName.txt_Name"), QStringLiteral("昵称："));
    text(QStringLiteral("mc_Sex.txt_Name"), QStringLiteral("性别："));
    text(QStringLiteral("mc_Sex.mc_Sex1.txt_Name"), QStringLiteral("女孩"));
    text(QStringLiteral("mc_Sex.mc_Sex2.txt_Name"), QStringLiteral("男孩"));
    text(QStringLiteral("mc_Email.txt_Name"), QStringLiteral("邮箱："));
    text(QStringLiteral("mc_Phone.txt_Name"), QStringLiteral("电话："));
    text(QStringLiteral("mc_Screen.txt_Name"), QStringLiteral("屏幕："));
    text(QStringLiteral("mc_Screen.mc_Screen0.txt_Name"), QStringLiteral("竖屏"));
    text(QStringLiteral("mc_Screen.mc_Screen1.txt_Name"), QStringLiteral("横屏"));
    text(QStringLiteral("mc_Screen.mc_Screen2.txt_Name"), QStringLiteral("任意"));
    text(QStringLiteral("mc_Screen.txt_Tips"), QStringLiteral("注：选择任意时，设备屏幕方向不能锁定，否则无效。"));
    text(QStringLiteral("mc_SaveBtn.txt_Name"), QStringLiteral("保 存"));
}

void Face_Set::FunInformationTips(const QString &text)
{
    if (sprite_Set)
        Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_Information.txt_Tips")), text);
}

void Face_Set::FunShowInformation()
{
    FunShowSex();
    Clip *pane = FunPart(QStringLiteral("mc_Information"));
    if (!pane)
        return;
    const bool portrait = portraitNow();
    // Places the pane and returns its size, from which the tip line and the save button are set
    // relative to the right and bottom edges: in an area 640 by 600 the button goes to (550, 555)
    // and the tips to (155, 550).
    const Basic_Layout::Pane area = Basic_Layout::FunPlaceSettingsPane(pane);
    const double bw = area.width, bh = area.height;
    if (Clip *textBack = pane->part(QStringLiteral("mc_TextBack"))) {
        textBack->setWidth(portrait ? 640 : 786);
        textBack->setHeight(portrait ? 135 : 110);
    }
    if (TextField *note = pane->field(QStringLiteral("txt_Name1")))
        note->setFieldSize(portrait ? 600 : 746, portrait ? 54 : 28);
    if (TextField *name = pane->field(QStringLiteral("txt_UserName")))
        name->setFieldWidth(portrait ? 420 : 546);
    for (int r = 0; r < 5; ++r)
        if (Clip *row = pane->part(QString::fromLatin1(kRows[r])))
            row->setY(kRowY[r][portrait ? 0 : 1]);
    if (TextField *tips = pane->field(QStringLiteral("txt_Tips")))
        tips->setPos(bw - 485, bh - 50);
    if (Clip *save = pane->part(QStringLiteral("mc_SaveBtn")))
        save->setPos(bw - 90, bh - 45);
}

void Face_Set::FunShowSex()
{
    Clip *girl = FunPart(QStringLiteral("mc_Information.mc_Sex.mc_Sex1"));
    Clip *boy = FunPart(QStringLiteral("mc_Information.mc_Sex.mc_Sex2"));
    if (!girl || !boy)
        return;
    // Any value but 1 shows the boy's option as chosen.
    girl->gotoFrame(int_User_Sex == 1 ? 1 : 2);
    boy->gotoFrame(int_User_Sex == 1 ? 2 : 1);
}

void Face_Set::FunShowScreen()
{
    const int type = Var_Basic::SetScreen_Type;
    // A stored value outside 0 to 2 leaves the options' frames as they are. Otherwise the chosen
    // option shows frame 1 and the other two frame 2, as with the sex options.
    if (type < 0 || type > 2)
        return;
    for (int v = 0; v <= 2; ++v)
        if (Clip *o = FunPart(QStringLiteral("mc_Information.mc_Screen.mc_Screen") + QString::number(v)))
            o->gotoFrame(v == type ? 1 : 2);
}

void Face_Set::SexBtn(int value)
{
    // Changes the copy and the display; the value is stored when SaveBtn runs.
    int_User_Sex = value;
    FunShowSex();
}

void Face_Set::ChangeScreenBtn(int value)
{
    if (value == Var_Basic::SetScreen_Type)
        return;
    // Unlike the profile fields, the screen choice takes effect and is saved at once, without the
    // save button.
    Var_Basic::SetScreen_Type = value;
    Local_Files::FunTrySave(Local_SetInformation::FunSave);
    FunShowScreen();
    // Stays -1 when no turn is needed: for "either" (2), or when the screen already stands as
    // chosen. Choosing portrait (0) while the direction is 1 gives turn 0.
    int turn = -1;
    if (value == 0 && Var_Basic::Screen_Direction == 1)
        turn = 0;
    else if (value == 1 && Var_Basic::Screen_Direction == 0)
        turn = 1;
    if (turn < 0)
        return;
    // The direction is looked at again after this call, so the desktop turn button is used just
    // when the screen still doesn't stand as wanted.
    if (Var_Basic::Screen_SetDirection)
        Var_Basic::Screen_SetDirection(turn);
    // The desktop window does not turn by itself: it turns as its turn button turns it.
    if (Platform::Config::desktopBuild() && Var_Basic::Screen_Direction != turn && Basic_Parents::fun_TurnBtn)
        Basic_Parents::fun_TurnBtn();
}

void Face_Set::SaveBtn()
{
    if (InputField *f = FunInformationInput(QStringLiteral("mc_Email.txt_Email")))
        str_User_Email = f->text();
    if (InputField *f = FunInformationInput(QStringLiteral("mc_Phone.txt_Phone")))
        str_User_Phone = f->text();
    if (InputField *f = FunInformationInput(QStringLiteral("mc_NickName.txt_NickName")))
        str_User_NickName = f->text();
    // An empty nickname stops here, before Var_Basic, the local file or the server is touched. The
    // typed texts stay in the copies and the fields.
    if (str_User_NickName.isEmpty()) {
        FunInformationTips(QStringLiteral("昵称不能为空"));
        return;
    }
    // The session values and the locally kept ones are set together and saved before the request
    // is sent. The server's reply changes nothing but the tip line.
    Var_Basic::User_Sex = int_User_Sex;
    Var_Basic::User_Email = str_User_Email;
    Var_Basic::User_Phone = str_User_Phone;
    Var_Basic::User_NickName = str_User_NickName;
    Var_Basic::User_Local_NickName = str_User_NickName;
    Var_Basic::User_Local_Sex = int_User_Sex;
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
    FunInformationTips(QStringLiteral("设置基本信息中..."));
    Net_L_SetInformation::FunStart(
        Basic_Guard::FunWhile(this, [this] { FunInformationTips(QStringLiteral("设置成功")); }),
        Basic_Guard::FunWhile(this, [this] { FunInformationTips(QStringLiteral("设置失败")); }));
}

// The profile pane's fields are wired while the pane is shown, so that its keyboard lift
// never answers for the fields of another pane.
void Face_Set::FunProfileForm(bool on)
{
    if (!on) {
        form_Information.reset();
        return;
    }
    // Asking for the form twice keeps the existing one, so its fields are not wired a second time.
    if (form_Information)
        return;
    form_Information = std::make_unique<Basic_Form>(this, FunPart(QStringLiteral("mc_Information")),
                                                    QStringList{QStringLiteral("mc_NickName.txt_NickName"),
                                                                QStringLiteral("mc_Email.txt_Email"),
                                                                QStringLiteral("mc_Phone.txt_Phone")},
                                                    [this](const QString &field) { return FunLiftReference(field); });
}

// The lower reference line of the e-mail and phone fields, as the pane's own lift rule counts
// it; the nickname field lifts nothing.
std::optional<double> Face_Set::FunLiftReference(const QString &field) const
{
    // Adds the row's y and a fixed offset to the pane's y, scales by the zoom rate and takes off
    // 40. In portrait with the pane at y 300, the e-mail field gives 300 + 290 + 50 - 40 = 600 and
    // the phone field 300 + 355 + 43 - 40 = 658. In landscape the same sum uses the second column
    // of kRowY and is multiplied by the rate before the 40 comes off.
    Clip *pane = FunPart(QStringLiteral("mc_Information"));
    if (!pane)
        return std::nullopt;
    const int column = portraitNow() ? 0 : 1;
    if (field == QLatin1String("mc_Email.txt_Email"))
        return (pane->y() + kRowY[2][column] + 50) * num_Face_ZoomRate - 40;
    if (field == QLatin1String("mc_Phone.txt_Phone"))
        return (pane->y() + kRowY[3][column] + 43) * num_Face_ZoomRate - 40;
    return std::nullopt;
}

// --- the about pane and the update check -----------------------------------------------

void Face_Set::FunShowAboutUs()
{
    // Runs at every layout and fills the paragraphs before measuring them, because the capitals
    // are placed by the drawn extent of the text.
    Clip *pane = FunPart(QStringLiteral("mc_AboutUs"));
    if (!pane)
        return;
    const auto text = [pane](const char *path, const QString &t) {
        Basic_Text::FunShow(pane->field(QString::fromLatin1(path)), t);
    };
    text("mc_Text1.txt_Name",
         paragraph(
             "理和使用错题本，是提高成绩最有效的办法：它针对的正是自己的薄弱环节，整理一道错题，就补上一个漏洞。"));
    text("mc_Text2.txt_Name", paragraph("orvel错题本集记录、分析、拓展、讲解于一体，考试中的错题、作业里的错题、需要牢"
                                        "记的难题，都可以收进来，随时复习。"));
    text("mc_Text3.txt_Name",
         paragraph("题本本身不是目的。订正并反复使用自己的错题，让考试之前不再留下没有掌握的知识点，这才是目的。"));
    // Each first character, drawn large, ends where the paragraph's blanks end, so that it
    // reads on into the rest of its word ("M" + "orvel").
    for (const char *p : {"mc_Text1", "mc_Text2", "mc_Text3"}) {
        TextField *body = pane->field(QString::fromLatin1(p) + QStringLiteral(".txt_Name"));
        TextField *cap = pane->field(QString::fromLatin1(p) + QStringLiteral(".txt_Cap"));
        if (!body || !cap)
            continue;
        // Works with the drawn ink, not the field edges. With the body at x 20 and its ink
        // starting 60 in, start is 80; a capital whose ink ends at 45 goes to x 34, so it ends at
        // 79, one unit before the text.
        const double start = body->x() + body->inkRect().left();
        cap->setX(start - 1 - cap->inkRect().right());
    }
    Basic_Layout::FunPlaceSettingsPane(pane, true);
    if (Clip *btn = pane->part(QStringLiteral("mc_UpDataAppBtn")))
        btn->setVisible(Var_Basic::App_Type == 1);
}

void Face_Set::FunShowUpDataAppTips()
{
    // A further tap while the dialog is open does nothing, so there is one dialog at a time.
    if (slot_UpDataAppTips.FunIsOpen())
        return;
    const Ass_AppVersion::Tips tips = Ass_AppVersion::FunUpdateTips(Var_Basic::Version_Instal, Var_Basic::Version_Net);
    // Two buttons mean that there is an update to offer; with any other number no choice opens the
    // page. The update button is index 1, the second one.
    const bool update = tips.arr_Buttons.size() == 2;
    // Either button closes it; "更 新" then opens the update page. The back key only closes.
    sprite_UpDataAppTips = slot_UpDataAppTips.FunOpenTips(tips.str_Text, tips.arr_Buttons, [this, update](int chosen) {
        // The dialog closes before the page opens, so it is gone when the user comes back.
        slot_UpDataAppTips.FunClose();
        if (update && chosen == 1 && Stage::instance())
            Stage::instance()->openUrl(Var_Basic::Version_Net_Address);
    });
}

// --- the data sync ---------------------------------------------------------------------------

void Face_Set::FunSynchroData()
{
    Basic_Loading::FunShow(QStringLiteral("同步数据中..."));
    // The result belongs to the sync, not to this view: it is told over whatever screen is
    // shown when the sync ends, and gives the back key back to that screen.
    const auto shown = Basic_Guard::FunWhile(this, [this](const QPointer<Basic_Tips> &tips) { sprite_Tips = tips; });
    const auto result = [shown](const QString &text) {
        // The loading notice goes before the dialog opens, on success and failure alike.
        Basic_Loading::FunRemove();
        shown(openResultTips(text));
    };
    Net_S_SynchroData::FunStart([result] { result(QStringLiteral("数据同步成功")); },
                                [result] { result(QStringLiteral("数据同步失败")); });
}

// --- feedback ---------------------------------------------------------------------------------

// On the feedback entry's corner; its visibility stays as it is.
void Face_Set::FunPlaceFeedbackDot(Clip *entry)
{
    // Both layouts call this for each button they place, and it acts on the feedback entry alone.
    // With all entries visible in portrait, that button is at (30, 127) and the dot at (37, 133).
    Clip *dot = FunPart(kMenuPath + QStringLiteral("mc_FeedbackTips"));
    if (dot && entry && entry->name() == QLatin1String("mc_FeedbackBtn"))
        dot->setPos(entry->x() + 7, entry->y() + 6);
}

void Face_Set::FunShowFeedbackDot(bool on)
{
    if (Clip *dot = FunPart(kMenuPath + QStringLiteral("mc_FeedbackTips")))
        dot->setVisible(on);
}

void Face_Set::FunGetFeedbackData()
{
    // The dot lies over the button's corner and lets taps through to it.
    if (Clip *dot = FunPart(kMenuPath + QStringLiteral("mc_FeedbackTips")))
        dot->setTakesPointer(false);
    // State 2 means the list is in, so the dot can be settled at once. State 3 is a failed fetch
    // and is started again; in other states the hook below simply watches for the result.
    if (Var_Net::Net_Feedback_Success == 2) {
        FunShowFeedbackDot(Var_Main::Feedback_UnReadNum > 0);
        return;
    }
    if (Var_Net::Net_Feedback_Success == 3)
        Net_GetFeedback::FunStart();
    int_StartJugeShowTips = 1;
    if (Stage *s = Stage::instance())
        int_TipsHook = s->onFrame(Basic_Guard::FunWhile(this, [this] { FunJugeShowFeedbackTips(); }));
}

void Face_Set::FunJugeShowFeedbackTips()
{
    // Any state but 2 keeps the hook running, a failure included, so a later fetch that succeeds
    // still brings the dot up to date.
    if (Var_Net::Net_Feedback_Success != 2)
        return;
    int_StartJugeShowTips = 0;
    if (Stage *s = Stage::instance(); s && int_TipsHook)
        s->offFrame(int_TipsHook);
    int_TipsHook = 0;
    // The feedback pane opened meanwhile has hidden the dot for good.
    if (int_Show_Type != 4)
        FunShowFeedbackDot(Var_Main::Feedback_UnReadNum > 0);
}

void Face_Set::FeedbackBtn()
{
    if (int_Show_Type == 4)
        return;
    FunShowLiuYan();
}

void Face_Set::FunShowLiuYan()
{
    // With the list loaded the pane opens directly; otherwise FunJugeShowFeedback opens it when
    // the wait ends well.
    if (Var_Net::Net_Feedback_Success == 2) {
        FunSwitch(4);
        return;
    }
    FunStartFeedbackWait();
}

// The wait always ends: a fetch that has not started (the session fetch is still signing in
// again) is sent now, and every fetch ends in the list or a failure.
void Face_Set::FunStartFeedbackWait()
{
    // One wait at a time: a second tap starts neither another fetch nor another hook, whose number
    // would overwrite the first.
    if (int_WaitHook)
        return;
    Net_GetFeedback::FunStart();
    Basic_Loading::FunShow(QStringLiteral("加载数据中..."));
    if (Stage *s = Stage::instance())
        int_WaitHook = s->onFrame(Basic_Guard::FunWhile(this, [this] { FunJugeShowFeedback(); }));
}

void Face_Set::FunJugeShowFeedback()
{
    const int state = Var_Net::Net_Feedback_Success;
    if (state == 2) {
        // The wait is ended before the pane is opened, so the hook and the loading notice are gone
        // by then. On failure the notice goes too and the current pane stays.
        FunStopFeedbackWait();
        FunSwitch(4);
    } else if (state == 3) {
        FunStopFeedbackWait();
    }
}

void Face_Set::FunStopFeedbackWait()
{
    // Returns before the loading notice is touched if no wait is running. FunRemove calls this in
    // any case, and a notice shown by the sync, for example, must not be taken down by it.
    if (!int_WaitHook)
        return;
    if (Stage *s = Stage::instance())
        s->offFrame(int_WaitHook);
    int_WaitHook = 0;
    Basic_Loading::FunRemove();
}
