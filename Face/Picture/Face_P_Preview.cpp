/*
 * Shows one picture scaled to fit between the title and two buttons, and turns taps on those
 * buttons into dispatched events. FunShow builds the clip and its labels, and FunRefreshPicture
 * stores the picture and hands over to FunChangeScreen, which does all the geometry. A new picture
 * and a turned screen therefore take the same path, and rect_Picture always comes from the last
 * layout. The exit button goes through the confirmation in obj_ExitTips instead of leaving at
 * once.
 */
#include "Face/Picture/Face_P_Preview.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/PictureClip.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Picture.h"

Face_P_Preview::Face_P_Preview() = default;

// Answers null before FunShow and again after FunRemove, so callers test the result before using
// it.
Clip *Face_P_Preview::FunPart(const QString &path) const
{
    return spirte_Preview ? spirte_Preview->part(path) : nullptr;
}

void Face_P_Preview::FunShow(const QImage &picture)
{
    spirte_Preview = ClipLibrary::create(QStringLiteral("p_Preview"));
    addChild(spirte_Preview);
    FunTakeBackKey();
    // This already runs a full layout, so the clip must exist and be a child of the view by now.
    FunRefreshPicture(picture);
    const bool library = Var_Picture::Pat_Type == 2;
    if (Clip *icon = FunPart(QStringLiteral("mc_PatPictureBtn.mc_Icon")))
        icon->gotoFrame(library ? 2 : 1);
    const QString more = library ? QStringLiteral("再取一张") : QStringLiteral("再拍一张");
    Basic_Text::FunShow(spirte_Preview->field(QStringLiteral("mc_PatPictureBtn.txt_Name")), more);
    Basic_Text::FunShow(spirte_Preview->field(QStringLiteral("mc_PatPictureBtn.txt_Wide")), more);
    // The go-on button has no icon: its label stands in the middle.
    if (Clip *button = FunPart(QStringLiteral("mc_HandlePictureBtn")))
        button->deleteChild(button->part(QStringLiteral("mc_Icon")));
    if (TextField *label = spirte_Preview->field(QStringLiteral("mc_HandlePictureBtn.txt_Name")))
        label->setY(-17);
    Basic_Text::FunShow(spirte_Preview->field(QStringLiteral("mc_HandlePictureBtn.txt_Name")),
                        QStringLiteral("图片处理"));
    Basic_Text::FunShow(spirte_Preview->field(QStringLiteral("mc_HandlePictureBtn.txt_Wide")),
                        QStringLiteral("图片处理"));
    FunHookButton(FunPart(QStringLiteral("mc_PatPictureBtn")), Basic_Events::FunPatPicture);
    FunHookButton(FunPart(QStringLiteral("mc_HandlePictureBtn")), Basic_Events::FunHandlePicture);
    if (Clip *exit = FunPart(QStringLiteral("btn_Exit"))) {
        exit->setChildrenTakePointer(false);
        exit->onClick(Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    }
}

void Face_P_Preview::FunHookButton(Clip *button, const QString &event)
{
    if (!button)
        return;
    // The direction is read at each pointer event, not when the button is hooked, so the frames
    // stay right after the screen turns: pressed is 4 upright and 2 turned.
    button->setChildrenTakePointer(false);
    // Plain and pressed frames of the orientation: 3 and 4 upright, 1 and 2 turned.
    const auto look = [button](bool pressed) {
        const int plain = Var_Basic::Screen_Direction == 0 ? 3 : 1;
        button->gotoFrame(plain + (pressed ? 1 : 0));
    };
    button->onPointer(Pointer::Over, [look](const PointerEvent &) { look(true); });
    button->onPointer(Pointer::Down, [look](const PointerEvent &) { look(true); });
    button->onPointer(Pointer::Out, [look](const PointerEvent &) { look(false); });
    button->onPointer(Pointer::Click, [look, dispatchIt = Basic_Guard::FunWhile(
                                                 this, [this, event] { dispatch(event); })](const PointerEvent &) {
        // The plain frame comes back before the event goes out, because a listener may remove this
        // view and its buttons while handling it.
        look(false);
        dispatchIt();
    });
}

void Face_P_Preview::FunRefreshPicture(const QImage &picture)
{
    bitmap_Picture = picture;
    if (Clip *holder = FunPart(QStringLiteral("mc_ShowPicture"))) {
        // The old picture goes first; otherwise each further shot would be stacked on the one
        // before.
        holder->removeAllChildren();
        holder->addChild(new PictureClip(picture));
    }
    FunChangeScreen();
}

void Face_P_Preview::FunChangeScreen()
{
    if (!spirte_Preview)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    // Upright the area leaves 20 at each side, 140 above and 280 below for the buttons. Turned it
    // leaves 130 at each side for the buttons and 20 below.
    num_Side = portrait ? 20 : 130;
    num_Top = 140;
    num_MaxWidth = portrait ? W - 40 : W - 260;
    num_MaxHeight = portrait ? H - 420 : H - 160;
    if (Clip *title = FunPart(QStringLiteral("mc_Title")))
        title->setPos(W / 2, 0);
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setWidth(W);
    Basic_Layout::FunCoverScreen(FunPart(QStringLiteral("mc_Back")));
    const double pw = bitmap_Picture.width(), ph = bitmap_Picture.height();
    // The smaller ratio keeps the whole picture inside and its proportions intact. In a 600 x 600
    // area a 1200 x 800 picture gets min(0.5, 0.75) = 0.5 and is shown 600 x 400, 100 below the
    // area's top. Small pictures are enlarged the same way, and an empty one gets 1, which avoids
    // dividing by zero.
    const double s = pw > 0 && ph > 0 ? std::min(num_MaxWidth / pw, num_MaxHeight / ph) : 1;
    rect_Picture =
        QRectF(num_Side + (num_MaxWidth - pw * s) / 2, num_Top + (num_MaxHeight - ph * s) / 2, pw * s, ph * s);
    if (Clip *holder = FunPart(QStringLiteral("mc_ShowPicture"))) {
        holder->setPos(rect_Picture.topLeft());
        holder->setScaleXY(s, s);
    }
    Clip *add = FunPart(QStringLiteral("mc_PatPictureBtn"));
    Clip *next = FunPart(QStringLiteral("mc_HandlePictureBtn"));
    if (portrait) {
        // Halfway between the picture's lower edge and the bottom of the screen.
        const double y = (rect_Picture.bottom() + H) / 2;
        for (Clip *b : {add, next})
            if (b) {
                // A turned layout may have shrunk the buttons, so the scale is set back here.
                b->setScaleXY(1, 1);
                b->gotoFrame(3);
            }
        if (add)
            add->setPos(180, y);
        if (next)
            next->setPos(W - 180, y);
    } else {
        // The buttons stand in the margins beside the picture and shrink when a margin is under
        // 160. With a margin of 130, k is 0.8125, and the left button sits at x 65, about 102
        // above the bottom.
        const double px = rect_Picture.left();
        const double k = px < 160 ? px / 160 : 1;
        for (Clip *b : {add, next})
            if (b) {
                b->setScaleXY(k, k);
                b->gotoFrame(1);
            }
        if (add)
            add->setPos(px / 2, H - 125 * k);
        if (next)
            next->setPos(W - px / 2, H - 125 * k);
    }
    if (!boo_Titled) {
        boo_Titled = true;
        Basic_Text::FunShow(spirte_Preview->field(QStringLiteral("mc_Title.txt_Name")), QStringLiteral("图片预览"));
    }
}

void Face_P_Preview::FunExit() { obj_ExitTips.FunShowQuit(this); }

// The second call stops at the null check. The confirmation goes before the clip, and the clip is
// released with deleteLater because the removal can start inside a click on one of its own
// buttons.
void Face_P_Preview::FunRemove()
{
    FunMarkRemoved();
    if (!spirte_Preview)
        return;
    obj_ExitTips.FunRemove();
    for (const char *name : {"mc_PatPictureBtn", "mc_HandlePictureBtn", "btn_Exit"})
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->offAllPointers();
    removeChild(spirte_Preview);
    spirte_Preview->deleteLater();
    spirte_Preview = nullptr;
    bitmap_Picture = QImage();
}
