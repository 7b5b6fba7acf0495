/*
 * Draws a small form that turns a list of problem ids and a remark into a print document, then
 * shows the result's address in place of the form. Drawing comes first; the ids are handed in
 * afterwards and stay until the print button is pressed. That press checks the remark, puts up the
 * busy overlay and starts the network request, whose success fills the result fields, reports the
 * event and only then swaps the form for the result. Callbacks are guarded because the panel may
 * be removed while a request runs.
 */
#include "Face/Face_WrongBookPrint.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Keyboard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Text.h"
#include "Net/Net_PrintExam.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Clipboard.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
// FunRemove unhooks by this list while FunShow hooks the same paths by hand, so a button added
// there must be added here too.
const char *const kButtons[] = {"mc_Print.mc_NoBtn", "mc_Print.mc_PrintBtn", "mc_PrintFinish.mc_YesBtn"};
}

Face_WrongBookPrint::Face_WrongBookPrint() = default;

Face_WrongBookPrint::~Face_WrongBookPrint() = default;

void Face_WrongBookPrint::FunShow()
{
    if (sprite_Print)
        return; // drawn already
    sprite_Print = ClipLibrary::create(QStringLiteral("wrongbook_Print"));
    addChild(sprite_Print);
    num_Face_ZoomRate = 1;
    FunChangeScreen();
    const auto text = [this](const char *path, const QString &t) {
        if (TextField *f = sprite_Print->field(QLatin1String(path)))
            Basic_Text::FunShow(f, t);
    };
    text("mc_Print.txt_Name0", QStringLiteral("备注："));
    text("mc_Print.mc_NoBtn.txt_Name", QStringLiteral("取 消"));
    text("mc_Print.mc_PrintBtn.txt_Name", QStringLiteral("打 印"));
    text("mc_PrintFinish.txt_Name0", QStringLiteral("打印文件地址"));
    text("mc_PrintFinish.txt_Name1",
         QStringLiteral("本地址已经成功复制到剪切板上，您可直接黏贴到Email、QQ、微信等，发送到电脑上用于打印。"));
    text("mc_PrintFinish.mc_YesBtn.txt_Name", QStringLiteral("确 定"));
    Basic_Button::FunHook(sprite_Print->part(QStringLiteral("mc_Print.mc_NoBtn")), [this] { FinishPrintNoBtn(); });
    Basic_Button::FunHook(sprite_Print->part(QStringLiteral("mc_Print.mc_PrintBtn")), [this] { FinishPrintBtn(); });
    Basic_Button::FunHook(sprite_Print->part(QStringLiteral("mc_PrintFinish.mc_YesBtn")),
                          [this] { PrintFinishYesBtn(); });
    // The lift asks for the field's place through this function. The alive() test comes before any
    // member is read, so a question that arrives after the panel has gone gets no value.
    keyboard_Lift =
        std::make_unique<Basic_Keyboard>([alive = Basic_Guard::FunWatch(this), this]() -> std::optional<double> {
            return alive() ? FunEditedFieldY() : std::nullopt;
        });
    if (InputField *remark = inputField(sprite_Print, QStringLiteral("mc_Print.txt_Name"))) {
        remark->fun_FocusIn = Basic_Guard::FunWhile(this, [this] {
            if (keyboard_Lift)
                keyboard_Lift->FunFieldFocus();
        });
        remark->fun_FocusOut = [] { Basic_Keyboard::FunReset(); };
    }
}

// Adds the panel's own y to the field's y inside the panel, giving a place in the parent's
// coordinates. There is no value unless the remark field has the focus and the panel is visible.
std::optional<double> Face_WrongBookPrint::FunEditedFieldY() const
{
    InputField *remark = sprite_Print ? inputField(sprite_Print, QStringLiteral("mc_Print.txt_Name")) : nullptr;
    if (!remark || !remark->hasInputFocus() || !isVisible())
        return std::nullopt;
    return y() + mapFromItem(remark, QPointF(0, 0)).y();
}

void Face_WrongBookPrint::FunRemove()
{
    if (FunRemoved())
        return;
    FunMarkRemoved();
    if (sprite_Print) {
        // The handlers go before the lift they use, and the clip goes last through deleteLater, so
        // a removal started by one of its own clicks does not destroy it in the middle of that
        // click.
        if (InputField *remark = inputField(sprite_Print, QStringLiteral("mc_Print.txt_Name"))) {
            remark->fun_FocusIn = nullptr;
            remark->fun_FocusOut = nullptr;
        }
        for (const char *path : kButtons)
            Basic_Button::FunUnhook(sprite_Print->part(QLatin1String(path)));
    }
    keyboard_Lift.reset();
    if (sprite_Print) {
        removeChild(sprite_Print);
        sprite_Print->deleteLater();
        sprite_Print = nullptr;
    }
}

void Face_WrongBookPrint::FunChangeScreen()
{
    if (!sprite_Print)
        return;
    num_ScreenWidth = Var_Basic::Screen_ShowWidth;
    num_ScreenHeight = Var_Basic::Screen_ShowHeight;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    // The rate turns artwork units into screen units: an upright width of 393 gives 0.5. Sideways
    // the panel starts 320 such units from the left.
    num_Face_ZoomRate = portrait ? num_ScreenWidth / 786 : num_ScreenWidth / 1136;
    const double top = portrait ? 120 : 60;
    sprite_Print->setScaleXY(1, 1);
    sprite_Print->setPos(portrait ? 0 : 320 * num_Face_ZoomRate, top);
    // The clip is scaled as a whole afterwards, so the height is divided by the rate first:
    // upright, at 0.5 and a screen 700 high, (700 - 120) / 0.5 = 1160, drawn as 580.
    if (Clip *back = sprite_Print->part(QStringLiteral("mc_Back")))
        back->setHeight((num_ScreenHeight - top) / num_Face_ZoomRate);
    sprite_Print->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
}

// The ids are stored even when nothing is drawn yet; FinishPrintBtn sends what is stored at the
// time of the press.
void Face_WrongBookPrint::FunShowFace(const QList<int> &ids)
{
    arr_Print_ExamId = ids;
    if (!sprite_Print)
        return;
    sprite_Print->setPartVisible(QStringLiteral("mc_Print"), true);
    sprite_Print->setPartVisible(QStringLiteral("mc_PrintFinish"), false);
    if (InputField *remark = inputField(sprite_Print, QStringLiteral("mc_Print.txt_Name")))
        remark->setText(QString());
    if (TextField *tips = sprite_Print->field(QStringLiteral("mc_Print.txt_Tips")))
        Basic_Text::FunShow(tips, QString());
}

void Face_WrongBookPrint::FunCreatePrintFile() { dispatch(Basic_Events::FunCreatePrintFile); }

void Face_WrongBookPrint::FinishPrintNoBtn() { dispatch(Basic_Events::FunExit); }

void Face_WrongBookPrint::PrintFinishYesBtn() { dispatch(Basic_Events::FunShowPrintHistory); }

void Face_WrongBookPrint::FinishPrintBtn()
{
    if (!sprite_Print)
        return;
    InputField *input = inputField(sprite_Print, QStringLiteral("mc_Print.txt_Name"));
    TextField *tips = sprite_Print->field(QStringLiteral("mc_Print.txt_Tips"));
    const QString remark = input ? input->text() : QString();
    if (tips)
        Basic_Text::FunShow(tips, QString());
    if (remark.isEmpty()) {
        if (tips)
            Basic_Text::FunShow(tips, QStringLiteral("请填写备注"));
        return;
    }
    if (input)
        input->dropFocus();
    Basic_Loading::FunShow(QStringLiteral("生成打印文件..."));
    // The overlay goes in any case; the panel is touched only while it is shown.
    auto command = std::make_shared<std::shared_ptr<Net_PrintExam>>();
    // The remark is captured by value, so the one kept with the document is the one that was sent,
    // even if the field changes meanwhile.
    const auto made =
        Basic_Guard::FunWhile(this, [this, remark](const Net_PrintExam &reply) { FunPrintMade(reply, remark); });
    const auto failed = Basic_Guard::FunWhile(this, [this] {
        if (TextField *tips = sprite_Print ? sprite_Print->field(QStringLiteral("mc_Print.txt_Tips")) : nullptr)
            Basic_Text::FunShow(tips, QStringLiteral("生成打印文件失败"));
    });
    *command = Net_PrintExam::FunStart(
        arr_Print_ExamId, 0, remark,
        [command, made] {
            Basic_Loading::FunRemove();
            // Emptying the holder lets go of the request, while reply keeps it alive until made
            // has read it.
            if (const std::shared_ptr<Net_PrintExam> reply = std::exchange(*command, nullptr))
                made(*reply);
        },
        [command, failed] {
            Basic_Loading::FunRemove();
            *command = nullptr;
            failed();
        });
}

void Face_WrongBookPrint::FunPrintMade(const Net_PrintExam &reply, const QString &remark)
{
    if (!sprite_Print)
        return;
    // Filled before the event goes out, because its listeners read them.
    int_CreateFile_Id = reply.int_CreateFile_Id;
    str_CreateFile_Date = reply.str_CreateFile_Date;
    str_CreateFile_Address = reply.str_CreateFile_Address;
    str_CreateFile_Remarks = remark;
    // A listener may remove or delete the panel, so both are checked before the clip is touched
    // again.
    const auto alive = Basic_Guard::FunWatch(this);
    FunCreatePrintFile();
    if (!alive() || !sprite_Print)
        return;
    sprite_Print->setPartVisible(QStringLiteral("mc_Print"), false);
    sprite_Print->setPartVisible(QStringLiteral("mc_PrintFinish"), true);
    if (TextField *address = sprite_Print->field(QStringLiteral("mc_PrintFinish.txt_Address")))
        Basic_Text::FunShow(address, str_CreateFile_Address);
    Platform::Clipboard::current().setText(str_CreateFile_Address);
}
