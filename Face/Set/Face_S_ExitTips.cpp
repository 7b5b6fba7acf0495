/*
 * Builds the logout pane and decides when a logout may be reported. FunShow creates the clip, lays
 * it out, shows the block that fits the stored login type, fills the texts and then hooks the
 * button and the form. From then on a tap runs YesBtn, which for type 1 compares both fields with
 * the session's values and for types 2 and 3 goes straight to the dispatch. The password hint
 * follows the focus of the two fields. sprite_ExitTips is null before FunShow and after FunRemove,
 * so helpers reached from outside test it first.
 */
#include "Face/Set/Face_S_ExitTips.h"

#include "BuildSettings.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Form.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
// Serves both as the block's part name and as the prefix of the dotted paths to its fields.
// FunChangeScreen spells the same name again in its own list, so a renamed part has to be changed
// in both places.
const QString kBlock = QStringLiteral("mc_OrdinaryLogin");
}

Face_S_ExitTips::Face_S_ExitTips() = default;

Face_S_ExitTips::~Face_S_ExitTips() = default;

// Uses the same build setting that FunHinted compares with, so the password shown and the password
// tested cannot drift apart.
QString Face_S_ExitTips::FunGuestHint()
{
    return QStringLiteral("随便逛逛用户，初始密码为:") + QString::fromLatin1(BuildSettings::GuestPassword);
}

// Takes the bare field name and adds the block: txt_Password is looked up as
// mc_OrdinaryLogin.txt_Password. The result is null while the pane is not up, so callers test it.
InputField *Face_S_ExitTips::FunInput(const QString &name) const
{
    return sprite_ExitTips ? inputField(sprite_ExitTips, kBlock + QLatin1Char('.') + name) : nullptr;
}

void Face_S_ExitTips::FunTips(const QString &text)
{
    if (sprite_ExitTips)
        Basic_Text::FunShow(sprite_ExitTips->field(kBlock + QStringLiteral(".txt_Tips")), text);
}

void Face_S_ExitTips::FunShow()
{
    sprite_ExitTips = ClipLibrary::create(QStringLiteral("set_ExitTips"));
    addChild(sprite_ExitTips);
    num_Face_ZoomRate = 1;
    // Has to follow the assignment of sprite_ExitTips, because the layout returns at once on a
    // null clip. It also replaces the zoom of 1 with the pane's real scale.
    FunChangeScreen();
    sprite_ExitTips->setPartVisible(kBlock + QStringLiteral(".mc_TextTips"), FunHinted());
    const int type = Var_Basic::User_Local_LoginType;
    // At most one block matches. A type outside 1 to 3 hides all three, and YesBtn then does
    // nothing either.
    for (const auto &[block, kind] :
         {std::pair{kBlock, 1}, {QStringLiteral("mc_QQLogin"), 2}, {QStringLiteral("mc_WeiBoLogin"), 3}})
        if (Clip *c = sprite_ExitTips->part(block))
            c->setVisible(type == kind);
    // The name is filled in from the session, but the password starts empty and has to be typed.
    if (type == 1) {
        FunTips(QString());
        if (InputField *p = FunInput(QStringLiteral("txt_Password")))
            p->setText(QString());
        if (InputField *n = FunInput(QStringLiteral("txt_UserName")))
            n->setText(Var_Basic::User_Name);
    }
    const auto text = [this](const QString &path, const QString &t) {
        Basic_Text::FunShow(sprite_ExitTips->field(path), t);
    };
    text(QStringLiteral("mc_YesBtn.txt_Name"), QStringLiteral("确 定"));
    text(kBlock + QStringLiteral(".txt_Name1"), QStringLiteral("账号："));
    text(kBlock + QStringLiteral(".txt_Name2"), QStringLiteral("密码："));
    text(kBlock + QStringLiteral(".mc_TextTips.txt_Name"), FunGuestHint());
    text(kBlock + QStringLiteral(".txt_Name0"),
         QStringLiteral("为了确保您不是误操作，\n请记住您的账号和密码，请确认注销。"));
    text(QStringLiteral("mc_QQLogin.txt_Name"), QStringLiteral("您是QQ关联登录用户，\n确定注销吗？"));
    text(QStringLiteral("mc_WeiBoLogin.txt_Name"), QStringLiteral("您是微博关联登录用户，\n确定注销吗？"));
    text(QStringLiteral("txt_Name0"), QStringLiteral("注销账号"));
    text(QStringLiteral("txt_Name1"),
         QStringLiteral(
             "       "
             "如果这不是您的设备或者是公用设备，并且您不愿意在这台设备保留您的学习账号和密码，才需要使用此功能。"));

    Basic_Button::FunHook(sprite_ExitTips->part(QStringLiteral("mc_YesBtn")),
                          Basic_Guard::FunWhile(this, [this] { YesBtn(); }));
    // The focus callbacks below must name the fields by the same paths that the form is given.
    const QString name = kBlock + QStringLiteral(".txt_UserName"), password = kBlock + QStringLiteral(".txt_Password");
    form_ExitTips = std::make_unique<Basic_Form>(this, sprite_ExitTips, QStringList{name, password},
                                                 [this](const QString &field) { return FunLiftReference(field); });
    // The hint would lie over the typed text, so it goes when the password field gets the focus.
    // Leaving either field runs FunShowHint, which may bring it back.
    form_ExitTips->FunOnFocusIn(
        password, [this] { sprite_ExitTips->setPartVisible(kBlock + QStringLiteral(".mc_TextTips"), false); });
    form_ExitTips->FunOnFocusOut(name, [this] { FunShowHint(); });
    form_ExitTips->FunOnFocusOut(password, [this] { FunShowHint(); });
}

// A guest whose password is still the initial one; after a change the hint would offer a
// password that no longer signs in.
bool Face_S_ExitTips::FunHinted()
{
    return Var_Basic::User_Name_CanChange == 1 &&
           Var_Basic::User_Password == QString::fromLatin1(BuildSettings::GuestPassword);
}

void Face_S_ExitTips::FunShowHint()
{
    // Only turns the hint on; hiding it is left to the focus callback. A null p also covers a pane
    // that is gone, so sprite_ExitTips is not touched then.
    InputField *p = FunInput(QStringLiteral("txt_Password"));
    if (FunHinted() && p && p->text().isEmpty())
        sprite_ExitTips->setPartVisible(kBlock + QStringLiteral(".mc_TextTips"), true);
}

// The lift counts from the pane's, the block's and the field's places; the pane's scale
// does not enter.
std::optional<double> Face_S_ExitTips::FunLiftReference(const QString &field) const
{
    const Clip *block = sprite_ExitTips ? sprite_ExitTips->part(kBlock) : nullptr;
    const InputField *in = form_ExitTips ? form_ExitTips->FunField(field) : nullptr;
    // No value, rather than 0, tells the form that there is no place to count from. Otherwise a
    // pane at 284, a block at 100 and a field at 50 give 434.
    if (!block || !in)
        return std::nullopt;
    return sprite_ExitTips->y() + block->y() + in->y();
}

void Face_S_ExitTips::YesBtn()
{
    const int type = Var_Basic::User_Local_LoginType;
    if (type == 2 || type == 3) {
        dispatch(Basic_Events::FunExitUser);
        return;
    }
    // Any other stored type has no block on the pane and reports nothing.
    if (type != 1)
        return;
    // A missing field reads as empty and so ends at a prompt to enter it, never at the dispatch,
    // even if the session's own value is empty.
    const QString name =
        FunInput(QStringLiteral("txt_UserName")) ? FunInput(QStringLiteral("txt_UserName"))->text() : QString();
    const QString password =
        FunInput(QStringLiteral("txt_Password")) ? FunInput(QStringLiteral("txt_Password"))->text() : QString();
    // Exact comparisons: no trimming, case counts.
    if (name.isEmpty())
        FunTips(QStringLiteral("请输入用户名"));
    else if (name != Var_Basic::User_Name)
        FunTips(QStringLiteral("用户名不正确"));
    else if (password.isEmpty())
        FunTips(QStringLiteral("请输入密码"));
    else if (password != Var_Basic::User_Password)
        FunTips(QStringLiteral("密码不正确"));
    else
        dispatch(Basic_Events::FunExitUser);
}

void Face_S_ExitTips::FunChangeScreen()
{
    if (!sprite_ExitTips)
        return;
    const Basic_Layout::Pane area = Basic_Layout::FunPlaceSettingsPane(sprite_ExitTips);
    num_ScreenWidth = Var_Basic::Screen_ShowWidth;
    num_ScreenHeight = Var_Basic::Screen_ShowHeight;
    num_Face_ZoomRate = area.scale;
    // Places are in the pane's own units, so the scale is not applied again. At a width of 786 the
    // button lies at 696 and the note is 680 wide at 53; at 640 the note shrinks to 580 at 30.
    const double w = area.width;
    if (Clip *btn = sprite_ExitTips->part(QStringLiteral("mc_YesBtn")))
        btn->setPos(w - 90, area.height - 45);
    for (const char *block : {"mc_OrdinaryLogin", "mc_QQLogin", "mc_WeiBoLogin"})
        if (Clip *c = sprite_ExitTips->part(QString::fromLatin1(block)))
            c->setX(w / 2);
    if (TextField *title = sprite_ExitTips->field(QStringLiteral("txt_Name0")))
        title->setX((w - title->fieldWidth()) / 2);
    if (TextField *note = sprite_ExitTips->field(QStringLiteral("txt_Name1"))) {
        note->setFieldWidth(std::min(680.0, w - 60));
        note->setX((w - note->fieldWidth()) / 2);
    }
}

void Face_S_ExitTips::FunRemove()
{
    FunMarkRemoved();
    // The form was built on the clip's fields, so it goes before the clip does. A second call
    // finds a null clip and stops below.
    form_ExitTips.reset();
    if (!sprite_ExitTips)
        return;
    Basic_Button::FunUnhook(sprite_ExitTips->part(QStringLiteral("mc_YesBtn")));
    removeChild(sprite_ExitTips);
    // Deletion waits for the event loop, so a removal started by the pane's own button does not
    // destroy the clip while its handler is still running.
    sprite_ExitTips->deleteLater();
    sprite_ExitTips = nullptr;
}
