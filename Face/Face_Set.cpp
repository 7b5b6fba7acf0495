#include "Face/Face_Set.h"

#include "BuildSettings.h"
#include "Ass/Ass_AppVersion.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Tips.h"
#include "Face/Set/Face_S_ExitTips.h"
#include "Face/Set/Face_S_Feedback.h"
#include "Face/Set/Face_S_PaneArea.h"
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

const Face_Set::MenuEntry Face_Set::kMenu[8] = {
    {"mc_ChangeInformationBtn", "修改基本信息", "基本信息"}, {"mc_ChangePasswordBtn", "修改密码", "修改密码"},
    {"mc_ChangeVersionBtn", "更换书本", "修改书本"},        {"mc_UpDataBtn", "数据同步", "同步数据"},
    {"mc_FeedbackBtn", "意见反馈", "反馈意见"},            {"mc_SeeOtherBtn", "看看别人", "看看别人"},
    {"mc_AboutUsBtn", "关于我们", "关于我们"},             {"mc_RegisterBtn", "注销账号", "注销账号"}};

namespace {
const QString kMenuPath = QStringLiteral("mc_ChooseBtn.");
enum Entry { Information, Password, Version, UpData, Feedback, SeeOther, AboutUs, Register };

// Rows of the profile pane: y in portrait and in landscape.
const double kRowY[5][2] = {{150, 125}, {215, 190}, {290, 255}, {355, 320}, {420, 385}};
const char *const kRows[5] = {"mc_NickName", "mc_Sex", "mc_Email", "mc_Phone", "mc_Screen"};

bool portraitNow() { return Var_Basic::Screen_Direction == 0; }

// A message dialog over whatever is shown, owned by nobody: its button or the back key
// closes it, and the back key goes back to the handler that was in place when it opened.
// closed gets the chosen button's index (-1 for the back key).
QPointer<Basic_Tips> openTips(const QString &text, const QStringList &buttons, std::function<void(int)> closed)
{
    const std::function<void()> back = Var_Basic::Android_FaceBack;
    auto *tips = new Basic_Tips();
    const int slot = Basic_Parents::FunShow(tips);
    tips->FunShow(text, buttons);
    const QPointer<Basic_Tips> t(tips);
    const auto close = [t, slot, back, closed](int chosen) {
        if (!t)
            return;
        t->unlisten(Basic_Events::FunBtn);
        t->unlisten(Basic_Events::FunExit);
        t->FunRemove();
        Basic_Parents::FunRemove(slot);
        Var_Basic::Android_FaceBack = back;
        if (closed)
            closed(chosen);
    };
    tips->listen(Basic_Events::FunBtn, [t, close] {
        if (t)
            close(t->int_Choose_Btn);
    });
    tips->listen(Basic_Events::FunExit, [close] { close(-1); });
    return t;
}

QString paragraph(const char *rest) { return QStringLiteral("       ") + QString::fromUtf8(rest); }
} // namespace

Face_Set::Face_Set() = default;

Face_Set::~Face_Set() = default;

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
    QPointer<Face_Set> self(this);
    Var_Basic::Android_FaceBack = [self] {
        if (self)
            self->FunExit();
    };
    int_Show_Type = 0;
    str_User_Name = Var_Basic::User_Name;
    str_User_NickName = Var_Basic::User_NickName;
    int_User_Sex = Var_Basic::User_Sex;
    str_User_Email = Var_Basic::User_Email;
    str_User_Phone = Var_Basic::User_Phone;
    num_Face_ZoomRate = 1;

    FunShowScreen();
    FunChangeScreen();
    if (Clip *about = FunPart(QStringLiteral("mc_AboutUs")))
        about->setVisible(false);
    FunFillInformation();
    Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_Title.txt_Name")), QStringLiteral("设置"));
    Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn.txt_Name")), QStringLiteral("系统更新"));
    // The contact block is filled once; the paragraphs at every layout.
    Basic_Text::FunShow(sprite_Set->field(QStringLiteral("mc_AboutUs.txt_Name")),
                        QStringLiteral("官网：") + QString::fromUtf8(BuildSettings::ContactWebsite) + QStringLiteral("\n邮箱：") +
                            QString::fromUtf8(BuildSettings::ContactEmail) + QStringLiteral("\n电话：") +
                            QString::fromUtf8(BuildSettings::ContactPhone) + QStringLiteral("\n QQ：") +
                            QString::fromUtf8(BuildSettings::ContactQQ));

    FunGetFeedbackData();

    Basic_Button::FunHook(FunPart(QStringLiteral("btn_Exit")), [self] {
        if (self)
            self->FunExit();
    });
    FunHookMenu();
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")), [self] {
        if (self)
            self->FunShowUpDataAppTips();
    });
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_Information.mc_SaveBtn")), [self] {
        if (self)
            self->SaveBtn();
    });
    for (int v = 1; v <= 2; ++v)
        if (Clip *o = FunPart(QStringLiteral("mc_Information.mc_Sex.mc_Sex") + QString::number(v))) {
            o->setChildrenTakePointer(false);
            o->onClick([self, v] {
                if (self)
                    self->SexBtn(v);
            });
        }
    for (int v = 0; v <= 2; ++v)
        if (Clip *o = FunPart(QStringLiteral("mc_Information.mc_Screen.mc_Screen") + QString::number(v))) {
            o->setChildrenTakePointer(false);
            o->onClick([self, v] {
                if (self)
                    self->ChangeScreenBtn(v);
            });
        }
    FunProfileLift(true);
    for (const char *path : {"mc_Email.txt_Email", "mc_Phone.txt_Phone"})
        if (InputField *f = FunInformationInput(QString::fromLatin1(path))) {
            f->fun_FocusIn = [self] {
                if (self && self->keyboard_Lift)
                    self->keyboard_Lift->FunFieldFocus();
            };
            f->fun_FocusOut = [] { Basic_Keyboard::FunReset(); };
        }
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
    if (Clip *password = FunPart(kMenuPath + QStringLiteral("mc_ChangePasswordBtn")))
        password->setVisible(login != 2 && login != 3);
    if (portraitNow()) {
        num_Face_ZoomRate = 1;
        FunJugeShowBtn2();
    } else {
        num_Face_ZoomRate = w / 1136;
        FunJugeShowBtn1();
        if (menu)
            menu->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
    }
    if (menu)
        menu->setPos(0, 60);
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

void Face_Set::FunExit() { dispatch(Basic_Events::FunExit); }

void Face_Set::FunExitUser() { dispatch(Basic_Events::FunExitUser); }

void Face_Set::FunRemove()
{
    boo_Removed = true;
    keyboard_Lift.reset();
    if (!sprite_Set)
        return;
    Basic_Button::FunUnhook(FunPart(QStringLiteral("btn_Exit")));
    for (const MenuEntry &e : kMenu)
        if (Clip *c = FunPart(kMenuPath + QString::fromLatin1(e.name)))
            c->offAllPointers();
    Basic_Button::FunUnhook(FunPart(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
    Basic_Button::FunUnhook(FunPart(QStringLiteral("mc_Information.mc_SaveBtn")));
    for (const char *o : {"mc_Sex.mc_Sex1", "mc_Sex.mc_Sex2", "mc_Screen.mc_Screen0", "mc_Screen.mc_Screen1", "mc_Screen.mc_Screen2"})
        if (Clip *c = FunPart(QStringLiteral("mc_Information.") + QString::fromLatin1(o)))
            c->offAllPointers();
    for (const char *path : {"mc_NickName.txt_NickName", "mc_Email.txt_Email", "mc_Phone.txt_Phone"})
        if (InputField *f = FunInformationInput(QString::fromLatin1(path))) {
            f->clearCallbacks();
            f->dropFocus();
        }
    if (Stage *s = Stage::instance()) {
        if (int_TipsHook)
            s->offFrame(int_TipsHook);
    }
    int_TipsHook = 0;
    int_StartJugeShowTips = 0;
    FunStopFeedbackWait();
    FunRemoveFace();
    removeChild(sprite_Set);
    sprite_Set->deleteLater();
    sprite_Set = nullptr;
}

// --- the menu ----------------------------------------------------------------------------

void Face_Set::FunHookMenu()
{
    QPointer<Face_Set> self(this);
    for (int i = 0; i < 8; ++i) {
        Clip *btn = FunPart(kMenuPath + QString::fromLatin1(kMenu[i].name));
        if (!btn)
            continue;
        btn->setChildrenTakePointer(false);
        const QPointer<Clip> b(btn);
        const auto pressed = [b](bool on) {
            if (b)
                b->gotoFrame((portraitNow() ? 3 : 1) + (on ? 1 : 0));
        };
        btn->onPointer(Pointer::Over, [pressed](const PointerEvent &) { pressed(true); });
        btn->onPointer(Pointer::Down, [pressed](const PointerEvent &) { pressed(true); });
        btn->onPointer(Pointer::Out, [pressed](const PointerEvent &) { pressed(false); });
        btn->onPointer(Pointer::Click, [self, pressed, i](const PointerEvent &) {
            pressed(false);
            if (self)
                self->FunMenuClick(i);
        });
    }
}

// Landscape: one column inside the menu, scaled by z with the menu.
void Face_Set::FunJugeShowBtn1()
{
    int n = 0;
    for (const MenuEntry &e : kMenu) {
        Clip *btn = FunPart(kMenuPath + QString::fromLatin1(e.name));
        if (!btn || !btn->isVisible())
            continue;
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
        back->setHeight(30 + 97 * ((n + 3) / 4));
    }
}

void Face_Set::FunMenuClick(int entry)
{
    switch (entry) {
    case Information:
        FunSwitch(0);
        break;
    case Password:
        FunSwitch(1);
        break;
    case Version:
        FunSwitch(2);
        break;
    case UpData:
        FunSynchroData();
        break;
    case Feedback:
        FeedbackBtn();
        break;
    case SeeOther:
        dispatch(Basic_Events::FunShowExample);
        break;
    case AboutUs:
        FunSwitch(5);
        break;
    case Register:
        FunSwitch(3);
        break;
    }
}

// The pane already shown stays as it is, typed text and all.
void Face_Set::FunSwitch(int pane)
{
    if (pane == int_Show_Type)
        return;
    FunRemoveFace();
    int_Show_Type = pane;
    switch (pane) {
    case 0:
        if (Clip *c = FunPart(QStringLiteral("mc_Information")))
            c->setVisible(true);
        FunProfileLift(true);
        break;
    case 1:
        FunShowChangePassword();
        break;
    case 2:
        FunShowChangeVersion();
        break;
    case 3:
        FunShowExitTips();
        break;
    case 4:
        FunShowFeedback();
        break;
    case 5:
        if (Clip *c = FunPart(QStringLiteral("mc_AboutUs")))
            c->setVisible(true);
        break;
    }
}

void Face_Set::FunRemoveFace()
{
    switch (int_Show_Type) {
    case 0:
        for (const char *path : {"mc_NickName.txt_NickName", "mc_Email.txt_Email", "mc_Phone.txt_Phone"})
            if (InputField *f = FunInformationInput(QString::fromLatin1(path)))
                f->dropFocus();
        if (Clip *c = FunPart(QStringLiteral("mc_Information")))
            c->setVisible(false);
        FunProfileLift(false);
        break;
    case 1:
        FunRemoveChangePassword();
        break;
    case 2:
        FunRemoveChangeVersion();
        break;
    case 3:
        FunRemoveExitTips();
        break;
    case 4:
        FunRemoveFeedback();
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
    sprite_ChangePassword = new Face_S_Password();
    int_ChangePasswordFace_Num = Basic_Parents::FunShow(sprite_ChangePassword);
    sprite_ChangePassword->FunShow();
}

void Face_Set::FunRemoveChangePassword()
{
    if (sprite_ChangePassword)
        sprite_ChangePassword->FunRemove();
    Basic_Parents::FunRemove(int_ChangePasswordFace_Num);
    int_ChangePasswordFace_Num = -1;
    sprite_ChangePassword = nullptr;
}

void Face_Set::FunShowChangeVersion()
{
    int_Show_Type = 2;
    sprite_ChangeVersion = new Face_S_Version();
    int_ChangeVersionFace_Num = Basic_Parents::FunShow(sprite_ChangeVersion);
    sprite_ChangeVersion->FunShow();
    QPointer<Face_Set> self(this);
    sprite_ChangeVersion->listen(Basic_Events::FunShowLiuYan, [self] {
        if (self)
            self->FunShowLiuYan();
    });
    sprite_ChangeVersion->listen(Basic_Events::FunAssAndroidFaceBack, [self] {
        if (self && !self->boo_Removed)
            Var_Basic::Android_FaceBack = [self] {
                if (self)
                    self->FunExit();
            };
    });
}

void Face_Set::FunRemoveChangeVersion()
{
    if (sprite_ChangeVersion) {
        sprite_ChangeVersion->unlisten(Basic_Events::FunShowLiuYan);
        sprite_ChangeVersion->unlisten(Basic_Events::FunAssAndroidFaceBack);
        sprite_ChangeVersion->FunRemove();
    }
    Basic_Parents::FunRemove(int_ChangeVersionFace_Num);
    int_ChangeVersionFace_Num = -1;
    sprite_ChangeVersion = nullptr;
}

void Face_Set::FunShowExitTips()
{
    int_Show_Type = 3;
    sprite_ExitTips = new Face_S_ExitTips();
    int_ExitTipsFace_Num = Basic_Parents::FunShow(sprite_ExitTips);
    sprite_ExitTips->FunShow();
    QPointer<Face_Set> self(this);
    sprite_ExitTips->listen(Basic_Events::FunExitUser, [self] {
        if (self)
            self->FunExitUser();
    });
}

void Face_Set::FunRemoveExitTips()
{
    if (sprite_ExitTips) {
        sprite_ExitTips->unlisten(Basic_Events::FunExitUser);
        sprite_ExitTips->FunRemove();
    }
    Basic_Parents::FunRemove(int_ExitTipsFace_Num);
    int_ExitTipsFace_Num = -1;
    sprite_ExitTips = nullptr;
}

void Face_Set::FunShowFeedback()
{
    int_Show_Type = 4;
    sprite_Feedback = new Face_S_Feedback();
    int_FeedbackFace_Num = Basic_Parents::FunShow(sprite_Feedback);
    sprite_Feedback->FunShow();
    FunShowFeedbackDot(false);
}

void Face_Set::FunRemoveFeedback()
{
    if (sprite_Feedback)
        sprite_Feedback->FunRemove();
    Basic_Parents::FunRemove(int_FeedbackFace_Num);
    int_FeedbackFace_Num = -1;
    sprite_Feedback = nullptr;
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
    FunInformationTips(QString());
    text(QStringLiteral("txt_Name0"), QStringLiteral("当前学习账号："));
    text(QStringLiteral("txt_UserName"), str_User_Name);
    text(QStringLiteral("txt_Name1"), QStringLiteral("学习账号用来保存孩子的学习情况，请记住学习账号以获得最佳学习效果和体验"));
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
    const Face_S_PaneArea area = Face_S_PaneArea::FunNow(false);
    area.FunPlace(pane);
    const double bw = area.num_Width, bh = area.num_Height;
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
    if (type < 0 || type > 2)
        return;
    for (int v = 0; v <= 2; ++v)
        if (Clip *o = FunPart(QStringLiteral("mc_Information.mc_Screen.mc_Screen") + QString::number(v)))
            o->gotoFrame(v == type ? 1 : 2);
}

void Face_Set::SexBtn(int value)
{
    int_User_Sex = value;
    FunShowSex();
}

void Face_Set::ChangeScreenBtn(int value)
{
    if (value == Var_Basic::SetScreen_Type)
        return;
    Var_Basic::SetScreen_Type = value;
    Local_Files::FunTrySave(Local_SetInformation::FunSave);
    FunShowScreen();
    int turn = -1;
    if (value == 0 && Var_Basic::Screen_Direction == 1)
        turn = 0;
    else if (value == 1 && Var_Basic::Screen_Direction == 0)
        turn = 1;
    if (turn < 0)
        return;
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
    if (str_User_NickName.isEmpty()) {
        FunInformationTips(QStringLiteral("昵称不能为空"));
        return;
    }
    Var_Basic::User_Sex = int_User_Sex;
    Var_Basic::User_Email = str_User_Email;
    Var_Basic::User_Phone = str_User_Phone;
    Var_Basic::User_NickName = str_User_NickName;
    Var_Basic::User_Local_NickName = str_User_NickName;
    Var_Basic::User_Local_Sex = int_User_Sex;
    Local_Files::FunTrySave(Local_UserMessage::FunSave);
    FunInformationTips(QStringLiteral("设置基本信息中..."));
    QPointer<Face_Set> self(this);
    Net_L_SetInformation::FunStart(
        [self] {
            if (self && !self->boo_Removed)
                self->FunInformationTips(QStringLiteral("设置成功"));
        },
        [self] {
            if (self && !self->boo_Removed)
                self->FunInformationTips(QStringLiteral("设置失败"));
        });
}

// The profile pane's lift lives while the pane is shown, so that it never answers for the
// fields of another pane.
void Face_Set::FunProfileLift(bool on)
{
    if (!on) {
        keyboard_Lift.reset();
        return;
    }
    if (keyboard_Lift)
        return;
    QPointer<Face_Set> self(this);
    keyboard_Lift = std::make_unique<Basic_Keyboard>([self]() -> std::optional<double> {
        return self ? self->FunEditedFieldY() : std::nullopt;
    });
}

std::optional<double> Face_Set::FunEditedFieldY() const
{
    Clip *pane = FunPart(QStringLiteral("mc_Information"));
    if (!pane || int_Show_Type != 0)
        return std::nullopt;
    const bool portrait = portraitNow();
    // The lower reference line of the field, from the pane's top, as the rule counts it.
    const struct {
        const char *path;
        int row;
        double d;
    } fields[2] = {{"mc_Email.txt_Email", 2, 50}, {"mc_Phone.txt_Phone", 3, 43}};
    for (const auto &f : fields)
        if (InputField *in = FunInformationInput(QString::fromLatin1(f.path)); in && in->hasInputFocus())
            return (pane->y() + kRowY[f.row][portrait ? 0 : 1] + f.d) * num_Face_ZoomRate - 40;
    return std::nullopt;
}

// --- the about pane and the update check -----------------------------------------------

void Face_Set::FunShowAboutUs()
{
    Clip *pane = FunPart(QStringLiteral("mc_AboutUs"));
    if (!pane)
        return;
    const auto text = [pane](const char *path, const QString &t) { Basic_Text::FunShow(pane->field(QString::fromLatin1(path)), t); };
    text("mc_Text1.txt_Name", paragraph("理和使用错题本，是提高成绩最有效的办法：它针对的正是自己的薄弱环节，整理一道错题，就补上一个漏洞。"));
    text("mc_Text2.txt_Name", paragraph("orvel错题本集记录、分析、拓展、讲解于一体，考试中的错题、作业里的错题、需要牢记的难题，都可以收进来，随时复习。"));
    text("mc_Text3.txt_Name", paragraph("题本本身不是目的。订正并反复使用自己的错题，让考试之前不再留下没有掌握的知识点，这才是目的。"));
    Face_S_PaneArea::FunNow(true).FunPlace(pane);
    if (Clip *btn = pane->part(QStringLiteral("mc_UpDataAppBtn")))
        btn->setVisible(Var_Basic::App_Type == 1);
}

void Face_Set::FunShowUpDataAppTips()
{
    if (sprite_UpDataAppTips)
        return;
    const Ass_AppVersion::Tips tips = Ass_AppVersion::FunUpdateTips(Var_Basic::Version_Instal, Var_Basic::Version_Net);
    const bool update = tips.arr_Buttons.size() == 2;
    QPointer<Face_Set> self(this);
    sprite_UpDataAppTips = openTips(tips.str_Text, tips.arr_Buttons, [self, update](int chosen) {
        if (self)
            self->sprite_UpDataAppTips = nullptr;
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
    QPointer<Face_Set> self(this);
    const auto result = [self](const QString &text) {
        Basic_Loading::FunRemove();
        const QPointer<Basic_Tips> t = openTips(text, {QStringLiteral("确 定")}, nullptr);
        if (self && !self->boo_Removed)
            self->sprite_Tips = t;
    };
    Net_S_SynchroData::FunStart([result] { result(QStringLiteral("数据同步成功")); },
                                [result] { result(QStringLiteral("数据同步失败")); });
}

// --- feedback ---------------------------------------------------------------------------------

// On the feedback entry's corner; its visibility stays as it is.
void Face_Set::FunPlaceFeedbackDot(Clip *entry)
{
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
    if (Clip *dot = FunPart(kMenuPath + QStringLiteral("mc_FeedbackTips")))
        dot->setTakesPointer(false);
    if (Var_Net::Net_Feedback_Success == 2) {
        FunShowFeedbackDot(Var_Main::Feedback_UnReadNum > 0);
        return;
    }
    if (Var_Net::Net_Feedback_Success == 3)
        Net_GetFeedback::FunStart();
    int_StartJugeShowTips = 1;
    QPointer<Face_Set> self(this);
    if (Stage *s = Stage::instance())
        int_TipsHook = s->onFrame([self] {
            if (self)
                self->FunJugeShowFeedbackTips();
        });
}

void Face_Set::FunJugeShowFeedbackTips()
{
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
    if (int_WaitHook)
        return;
    Net_GetFeedback::FunStart();
    Basic_Loading::FunShow(QStringLiteral("加载数据中..."));
    QPointer<Face_Set> self(this);
    if (Stage *s = Stage::instance())
        int_WaitHook = s->onFrame([self] {
            if (self)
                self->FunJugeShowFeedback();
        });
}

void Face_Set::FunJugeShowFeedback()
{
    const int state = Var_Net::Net_Feedback_Success;
    if (state == 2) {
        FunStopFeedbackWait();
        FunSwitch(4);
    } else if (state == 3) {
        FunStopFeedbackWait();
    }
}

void Face_Set::FunStopFeedbackWait()
{
    if (!int_WaitHook)
        return;
    if (Stage *s = Stage::instance())
        s->offFrame(int_WaitHook);
    int_WaitHook = 0;
    Basic_Loading::FunRemove();
}
