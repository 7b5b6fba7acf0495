#include "Face/Picture/Face_P_Handle.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_HiddenAnswer.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Face/Picture/Face_P_HandleBox.h"
#include "Face/Picture/Face_P_HandleDraw.h"
#include "Platform/ClipLibrary.h"
#include "Platform/PictureClip.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Picture.h"

#include <QFutureWatcher>

namespace {
const QString kFinishText = QStringLiteral("未处理图片将直接进入未分析题目中，可在分析中继续处理图片。");
const QString kTipFitted = QStringLiteral("双击可放大点击区域的图片");
const QString kTipZoomed = QStringLiteral("双击还原图片");
// The parts hooked by name in FunShow, apart from the three size choices. FunRemove walks this
// list to take their handlers off, so a button newly hooked there belongs here too.
const char *const kButtons[] = {
    "mc_Btn.mc_CoverBtn",       "mc_Btn.mc_ApplyBtn",    "mc_Btn.mc_CoverBox", "mc_Btn.mc_RevokeBtn",
    "mc_Btn.mc_ContinueOldBtn", "mc_Btn.mc_ContinueBtn", "mc_Btn.mc_OverBtn",  "btn_Exit"};
} // namespace

Face_P_Handle::Face_P_Handle()
{
    // Runs once per first tap; when it expires, that tap is forgotten and the next one counts as a
    // first tap again.
    timer_ClickTime.setSingleShot(true);
    connect(&timer_ClickTime, &QTimer::timeout, this, [this] { int_Click_Num = 0; });
}

Face_P_Handle::~Face_P_Handle() = default;

Clip *Face_P_Handle::FunPart(const QString &path) const { return sprite_Handle ? sprite_Handle->part(path) : nullptr; }

void Face_P_Handle::FunShow(const QImage &picture) { FunShow(Platform::PendingPicture(picture)); }

// Resets the marks and the tool, builds the clip, lays it out and only then hooks the buttons.
// bitmap_Picture stays null while the full picture is still being made, and that null is what the
// other methods test.
void Face_P_Handle::FunShow(const Platform::PendingPicture &picture)
{
    obj_Picture = picture;
    size_Picture = picture.size;
    bitmap_Picture = picture.ready() ? picture.picture() : QImage();
    int_ShowPicture_Type = 0;
    int_Click_Num = 0;
    int_Hidden_Num = 0;
    arr_Hidden_Type.clear();
    int_CoverBox_Num = 0;
    arr_CoverBox_Movie.clear();
    int_HiddenType = 1;
    int_ApplySize = 1;
    FunTakeBackKey();
    sprite_Handle = ClipLibrary::create(QStringLiteral("p_Handle"));
    addChild(sprite_Handle);
    Clip *holder = FunPart(QStringLiteral("mc_Mask.mc_ShowPicture"));
    movie_Picture = new Clip();
    movie_Picture->setName(QStringLiteral("movie_Picture"));
    picture_Shown = new PictureClip(bitmap_Picture.isNull() ? picture.shown : bitmap_Picture);
    movie_Picture->addChild(picture_Shown);
    holder->addChild(movie_Picture);
    sprite_Draw = new Face_P_HandleDraw();
    sprite_Draw->setName(QStringLiteral("sprite_Draw"));
    sprite_Draw->FunShow(1, 12.5, size_Picture.width(), size_Picture.height());
    holder->addChild(sprite_Draw);
    sprite_Draw->listen(Basic_Events::FunAddGestures, Basic_Guard::FunWhile(this, [this] {
                            // A finished stroke is recorded as 2 and a box as 1, so RevokeBtn
                            // knows which kind came last.
                            arr_Hidden_Type.append(2);
                            int_Hidden_Num = static_cast<int>(arr_Hidden_Type.size());
                            if (Clip *undo = FunPart(QStringLiteral("mc_Btn.mc_RevokeBtn")))
                                undo->setVisible(true);
                        }));
    // Taps anywhere on the picture, its marks and their handles count for the double tap.
    holder->onPointer(Pointer::Click,
                      Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { FunTap(e.scenePos); }));
    FunChooseTool(1);
    FunChooseSize(1);
    // Gives the picture its first position and size. The tool and size are chosen before it, and
    // the layer and picture clips it adjusts already exist.
    FunChangeScreen();
    if (bitmap_Picture.isNull() && obj_Picture.whole) {
        auto *watcher = new QFutureWatcher<QImage>(this); // goes with the view
        // Connected before setFuture, so a future that finishes at once is not missed. The picture
        // may also have been fetched through FunPicture by then, in which case FunTakePicture
        // ignores this result.
        connect(watcher, &QFutureWatcher<QImage>::finished, this, Basic_Guard::FunWhile(this, [this, watcher] {
                    if (sprite_Handle)
                        FunTakePicture(watcher->result());
                    watcher->deleteLater();
                }));
        watcher->setFuture(*obj_Picture.whole);
    }

    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Title.txt_Name")), QStringLiteral("遮盖"));
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_CoverBtn.txt_Name")), QStringLiteral("遮 盖"));
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_ApplyBtn.txt_Name")), QStringLiteral("涂 抹"));
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_CoverBox.txt_Name")),
                        QStringLiteral("点击添加一个遮罩块"));
    const QStringList sizes = {QStringLiteral("细"), QStringLiteral("中"), QStringLiteral("粗")};
    for (int i = 0; i < 3; ++i)
        Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_ApplySize.txt_Name") + QString::number(i)),
                            sizes.at(i));
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_RevokeBtn.txt_Name")), QStringLiteral("撤 销"));
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_ContinueOldBtn.txt_Name")),
                        QStringLiteral("再标一题"));
    // Sets the label of the continue button and also int_NextHandle_Num, on which ContinueBtn and
    // OverBtn later decide.
    FunFindNext();
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Btn.mc_OverBtn.txt_Name")), QStringLiteral("结 束"));
    if (Clip *undo = FunPart(QStringLiteral("mc_Btn.mc_RevokeBtn")))
        undo->setVisible(false);

    const auto hook = [this](const char *name, void (Face_P_Handle::*step)()) {
        Basic_Button::FunHook(FunPart(QString::fromLatin1(name)),
                              Basic_Guard::FunWhile(this, [this, step] { (this->*step)(); }));
    };
    hook("mc_Btn.mc_RevokeBtn", &Face_P_Handle::RevokeBtn);
    hook("mc_Btn.mc_ContinueBtn", &Face_P_Handle::ContinueBtn);
    hook("mc_Btn.mc_OverBtn", &Face_P_Handle::OverBtn);
    hook("mc_Btn.mc_CoverBox", &Face_P_Handle::FunAddBox);
    hook("btn_Exit", &Face_P_Handle::FunExit);
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_Btn.mc_ContinueOldBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunAgain); }));
    // The tabs and the size choices show the choice, not the finger.
    for (const auto &[name, step] : {std::pair{"mc_Btn.mc_CoverBtn", &Face_P_Handle::CoverBtn},
                                     std::pair{"mc_Btn.mc_ApplyBtn", &Face_P_Handle::ApplyBtn}})
        if (Clip *tab = FunPart(QString::fromLatin1(name))) {
            tab->setChildrenTakePointer(false);
            // The init-capture copies step, because C++17 does not allow a lambda to capture a
            // structured binding by its plain name.
            tab->onClick(Basic_Guard::FunWhile(this, [this, step = step] { (this->*step)(); }));
        }
    for (int i = 0; i < 3; ++i)
        if (Clip *choice = FunPart(QStringLiteral("mc_Btn.mc_ApplySize.mc_Choose") + QString::number(i))) {
            choice->setChildrenTakePointer(false);
            choice->onClick(Basic_Guard::FunWhile(this, [this, i] { FunChooseSize(i); }));
        }
}

// For hosts with no further picture to offer. Besides hiding both buttons, the flag makes OverBtn
// finish without asking and lets the layout move the end button to the middle when upright.
void Face_P_Handle::FunHideContinue()
{
    boo_ContinueShown = false;
    for (const char *name : {"mc_Btn.mc_ContinueBtn", "mc_Btn.mc_ContinueOldBtn"})
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->setVisible(false);
    FunChangeScreen();
}

// Recomputes the picture area and places all parts for the current screen. It ends in
// FunFitPicture, so a zoomed picture returns to its fitted size on each call. Boxes and strokes
// are kept.
void Face_P_Handle::FunChangeScreen()
{
    if (!sprite_Handle)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    num_ScalingRatio = Var_Basic::Screen_Width > 0 ? Var_Basic::Screen_ShowWidth / Var_Basic::Screen_Width : 1;
    const bool upright = Var_Basic::Screen_Direction == 0;
    const auto place = [this](const char *name, double x, double y) {
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->setPos(x, y);
    };
    Clip *panel = FunPart(QStringLiteral("mc_Btn"));
    Clip *panelBack = FunPart(QStringLiteral("mc_Btn.mc_Back"));
    if (upright) {
        num_Picture_MinX = 20;
        num_Picture_MinY = 80;
        num_Picture_MaxWidth = W - 40;
        // The area runs from y 80 to H - 300, above the tip at H - 270 and the button panel at H -
        // 240.
        num_Picture_MaxHeight = H - 380;
        if (panel)
            panel->setPos(0, H - 240);
        if (panelBack) {
            panelBack->setWidth(W);
            panelBack->setHeight(240);
        }
        place("mc_Tips", 20 + num_Picture_MaxWidth / 2, H - 270);
        place("mc_Btn.mc_ContinueOldBtn", 120, 60);
        place("mc_Btn.mc_ContinueBtn", 320, 60);
        // The three buttons stand at x 120, 320 and 520; with the other two hidden, the end button
        // takes the middle place.
        place("mc_Btn.mc_OverBtn", boo_ContinueShown ? 520 : 320, 60);
        place("mc_Btn.mc_CoverBtn", 70, 170);
        place("mc_Btn.mc_ApplyBtn", 180, 170);
        place("mc_Btn.mc_CoverBox", 400, 170);
        // The box button and the size choice share nearly the same spot, here and in landscape.
        // That works because FunChooseTool shows only one of them at a time.
        place("mc_Btn.mc_ApplySize", 400, 160);
        place("mc_Btn.mc_RevokeBtn", 570, 170);
    } else {
        num_Picture_MinX = 20;
        num_Picture_MinY = 80;
        // The area ends at W - 230, which leaves 20 units before the panel that starts at W - 210.
        // Positions of the mc_Btn parts are relative to that panel, not to the screen.
        num_Picture_MaxWidth = W - 250;
        num_Picture_MaxHeight = H - 140;
        if (panel)
            panel->setPos(W - 210, 60);
        if (panelBack) {
            panelBack->setWidth(210);
            panelBack->setHeight(580);
        }
        place("mc_Tips", 20 + num_Picture_MaxWidth / 2, H - 30);
        place("mc_Btn.mc_RevokeBtn", 105, 50);
        place("mc_Btn.mc_CoverBtn", 55, 130);
        place("mc_Btn.mc_ApplyBtn", 155, 130);
        place("mc_Btn.mc_CoverBox", 105, 225);
        place("mc_Btn.mc_ApplySize", 105, 215);
        place("mc_Btn.mc_ContinueOldBtn", 105, 380);
        place("mc_Btn.mc_ContinueBtn", 105, 455);
        place("mc_Btn.mc_OverBtn", 105, 529);
    }
    // The landscape column is narrow: its buttons shrink to fit it.
    const auto scale = [this](const char *name, double s) {
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->setScaleXY(s, s);
    };
    scale("mc_Btn.mc_CoverBox", upright ? 1 : 0.8);
    scale("mc_Btn.mc_CoverBtn", upright ? 1 : 0.9);
    scale("mc_Btn.mc_ApplyBtn", upright ? 1 : 0.9);
    for (const char *row : {"mc_Btn.mc_ContinueOldBtn", "mc_Btn.mc_ContinueBtn", "mc_Btn.mc_OverBtn"})
        scale(row, upright ? 1.3 : 1.15);
    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setWidth(W);
    place("mc_Title", W / 2, 0);
    if (Clip *mask = FunPart(QStringLiteral("mc_Mask")))
        mask->setMask(QRectF(num_Picture_MinX, num_Picture_MinY, num_Picture_MaxWidth, num_Picture_MaxHeight));
    // Must follow the changes to the num_Picture_Min and num_Picture_Max values, from which the
    // fit is computed.
    FunFitPicture();
}

QImage Face_P_Handle::FunPicture()
{
    if (bitmap_Picture.isNull() && obj_Picture.whole)
        FunTakePicture(obj_Picture.picture()); // a wait only if asked for within the cut's time
    return bitmap_Picture;
}

// Reached from the watcher and from FunPicture; whichever comes first sets the picture and the
// other returns at the top.
void Face_P_Handle::FunTakePicture(const QImage &picture)
{
    if (!bitmap_Picture.isNull())
        return;
    bitmap_Picture = picture;
    if (picture_Shown)
        picture_Shown->setPicture(picture);
    FunShowPicture();
}

// Applies the current num_Picture values without changing them. The holder is only moved, and the
// scale goes on movie_Picture alone, so boxes and strokes must be told the new size separately.
// Needs sprite_Handle to exist, because the tip text is looked up through it.
void Face_P_Handle::FunShowPicture()
{
    if (Clip *holder = FunPart(QStringLiteral("mc_Mask.mc_ShowPicture")))
        holder->setPos(num_Picture_X, num_Picture_Y);
    // The drawn picture (the picture itself or its stand-in) fills the laid-out size.
    const QSize drawn = picture_Shown ? picture_Shown->picture().size() : QSize();
    if (movie_Picture && !drawn.isEmpty())
        movie_Picture->setScaleXY(num_Picture_Width / drawn.width(), num_Picture_Height / drawn.height());
    for (Face_P_HandleBox *box : arr_CoverBox_Movie)
        box->FunChangePictureWidth(num_Picture_Width);
    if (sprite_Draw)
        sprite_Draw->FunRefreshGestures(num_Picture_Width, num_Picture_Height);
    Basic_Text::FunShow(sprite_Handle->field(QStringLiteral("mc_Tips.txt_Name")),
                        int_ShowPicture_Type == 0 ? kTipFitted : kTipZoomed);
}

// Finds the largest size that fits the area and centres it; small pictures are enlarged too. A
// picture of 1600 by 1200 in an area of 600 by 580 gets s = 0.375, so 600 by 450 units, with 65
// units free above and below. An empty picture returns early and nothing is drawn anew.
void Face_P_Handle::FunFitPicture()
{
    int_ShowPicture_Type = 0;
    const double pw = size_Picture.width(), ph = size_Picture.height();
    if (pw <= 0 || ph <= 0)
        return;
    const double s = std::min(num_Picture_MaxWidth / pw, num_Picture_MaxHeight / ph);
    num_Picture_Width = std::trunc(pw * s);
    num_Picture_Height = std::trunc(ph * s);
    num_Picture_X = num_Picture_MinX + (num_Picture_MaxWidth - num_Picture_Width) / 2;
    num_Picture_Y = num_Picture_MinY + (num_Picture_MaxHeight - num_Picture_Height) / 2;
    FunShowPicture();
}

// Doubles the picture while the tapped point stays where it is. With the picture at x 20 and a tap
// at x 120, the point lies 100 units inside; doubled it lies 200 inside, and the new x of 2 * 20 -
// 120 = -80 brings it back to 120.
void Face_P_Handle::FunZoomAt(QPointF p)
{
    int_ShowPicture_Type = 1;
    num_Picture_Width *= 2;
    num_Picture_Height *= 2;
    num_Picture_X = 2 * num_Picture_X - p.x();
    num_Picture_Y = 2 * num_Picture_Y - p.y();
    FunShowPicture();
}

// Two taps within int_DoubleTap_Ms make a double tap, however far apart they are; the position of
// the second one is the centre of the zoom. The count returns to 0 after the pair, so a third tap
// starts a new one.
void Face_P_Handle::FunTap(QPointF scenePos)
{
    if (int_Click_Num == 0) {
        int_Click_Num = 1;
        timer_ClickTime.start(int_DoubleTap_Ms);
        return;
    }
    timer_ClickTime.stop();
    int_Click_Num = 0;
    if (int_ShowPicture_Type == 0)
        FunZoomAt(mapFromScene(scenePos)); // the tap in design units of the view
    else
        FunFitPicture();
}

// Type 1 is the cover boxes, type 2 the smearing. Visibility and tab frames follow from it, and
// marks already made are not touched.
void Face_P_Handle::FunChooseTool(int type)
{
    int_HiddenType = type;
    if (sprite_Draw)
        sprite_Draw->int_Handle_Type = type == 2 ? 1 : 2;
    if (Clip *add = FunPart(QStringLiteral("mc_Btn.mc_CoverBox")))
        add->setVisible(type == 1);
    if (Clip *size = FunPart(QStringLiteral("mc_Btn.mc_ApplySize")))
        size->setVisible(type == 2);
    if (Clip *cover = FunPart(QStringLiteral("mc_Btn.mc_CoverBtn")))
        cover->gotoFrame(type == 1 ? 2 : 1);
    if (Clip *apply = FunPart(QStringLiteral("mc_Btn.mc_ApplyBtn")))
        apply->gotoFrame(type == 2 ? 2 : 1);
}

// Adds a box on every tap, both when it switches from smearing and when covering is already
// chosen. ApplyBtn, in contrast, does nothing if its tool is already chosen.
void Face_P_Handle::CoverBtn()
{
    if (int_HiddenType == 2)
        FunChooseTool(1);
    FunAddBox();
}

void Face_P_Handle::ApplyBtn()
{
    if (int_HiddenType == 1)
        FunChooseTool(2);
}

void Face_P_Handle::FunChooseSize(int choice)
{
    // Choices 0, 1 and 2 give stroke sizes 5, 12.5 and 20 and the frames 1 to 3. Other values are
    // pulled into that range.
    int_ApplySize = std::clamp(choice, 0, 2);
    if (Clip *size = FunPart(QStringLiteral("mc_Btn.mc_ApplySize")))
        size->gotoFrame(int_ApplySize + 1);
    if (sprite_Draw)
        sprite_Draw->num_Size = 5 + 7.5 * int_ApplySize;
}

// Puts a new box of 100 by 50 units in the middle of the visible area, also while the picture is
// zoomed.
void Face_P_Handle::FunAddBox()
{
    Clip *holder = FunPart(QStringLiteral("mc_Mask.mc_ShowPicture"));
    if (!holder)
        return;
    // Turns the middle of the area into the holder's coordinates. With an area from x 20 and 600
    // wide, a picture at x 20 gives 250; zoomed and moved to x -80 it gives 350, which is the same
    // place on the screen.
    const double x = num_Picture_MinX + (num_Picture_MaxWidth - 100) / 2 - num_Picture_X;
    const double y = num_Picture_MinY + (num_Picture_MaxHeight - 50) / 2 - num_Picture_Y;
    auto *box = new Face_P_HandleBox();
    // Numbered by the current count. Undo takes boxes from the end of the list, so the numbers in
    // use stay without gaps or duplicates.
    box->setName(QStringLiteral("mc_CoverBox") + QString::number(int_CoverBox_Num));
    box->FunShow(0, int_CoverBox_Num);
    box->FunAssBoxSize(x, y, 100, 50, 0, 0, num_Picture_Width, num_Picture_Height, num_Picture_Width);
    holder->addChild(box);
    // The box under the finger lies above the others.
    QPointer<Face_P_HandleBox> b(box);
    // Guarded pointers, which turn null when the box or the holder is deleted, so a late pointer
    // event does nothing.
    QPointer<Clip> h(holder);
    for (Pointer kind : {Pointer::Over, Pointer::Out})
        box->onPointer(kind, [b, h](const PointerEvent &) {
            if (b && h)
                h->raiseChild(b);
        });
    arr_CoverBox_Movie.append(box);
    int_CoverBox_Num = static_cast<int>(arr_CoverBox_Movie.size());
    arr_Hidden_Type.append(1);
    int_Hidden_Num = static_cast<int>(arr_Hidden_Type.size());
    if (Clip *undo = FunPart(QStringLiteral("mc_Btn.mc_RevokeBtn")))
        undo->setVisible(true);
}

// Takes back the latest mark only. After box, stroke, box the recorded types are 1, 2, 1, so three
// taps remove the second box, the stroke and then the first box.
void Face_P_Handle::RevokeBtn()
{
    if (arr_Hidden_Type.isEmpty())
        return;
    if (arr_Hidden_Type.last() == 2) {
        if (sprite_Draw)
            sprite_Draw->FunRevokeGestures();
    } else if (!arr_CoverBox_Movie.isEmpty()) {
        Face_P_HandleBox *box = arr_CoverBox_Movie.takeLast();
        box->offAllPointers();
        box->FunRemove();
        if (Clip *holder = FunPart(QStringLiteral("mc_Mask.mc_ShowPicture")))
            holder->deleteChild(box);
        int_CoverBox_Num = static_cast<int>(arr_CoverBox_Movie.size());
    }
    // Shortened with every undo, to keep the record in step with the boxes and strokes that are
    // left. The button hides once it is empty.
    arr_Hidden_Type.removeLast();
    int_Hidden_Num = static_cast<int>(arr_Hidden_Type.size());
    if (Clip *undo = FunPart(QStringLiteral("mc_Btn.mc_RevokeBtn")))
        undo->setVisible(int_Hidden_Num > 0);
}

// Leaves the text in str_Now_HiddenAnswer instead of returning it, so it has to be called again
// after further changes to the marks.
void Face_P_Handle::FunAssExamData()
{
    Basic_HiddenAnswer::Gestures strokes;
    if (sprite_Draw) {
        strokes.gesturesnum = sprite_Draw->int_Gestures_Num;
        strokes.gesturesall = sprite_Draw->arr_Gestures_All;
        strokes.gesturessize = sprite_Draw->arr_Gestures_Size;
        strokes.gesturesmaxwidth = sprite_Draw->arr_Gestures_MaxWidth;
    }
    Basic_HiddenAnswer::CoverBoxes boxes;
    for (const Face_P_HandleBox *box : arr_CoverBox_Movie) {
        // Box values are in units of the picture as shown now, so its width goes with each box. An
        // x of 100 at width 600 marks the same place as 200 at width 1200.
        boxes.arr_CoverBox_PictureWidth << num_Picture_Width;
        boxes.arr_CoverBox_X << box->num_Box_X;
        boxes.arr_CoverBox_Y << box->num_Box_Y;
        boxes.arr_CoverBox_Width << box->num_Box_Width;
        boxes.arr_CoverBox_Height << box->num_Box_Height;
    }
    boxes.int_CoverBox_Num = static_cast<int>(arr_CoverBox_Movie.size());
    str_Now_HiddenAnswer = Basic_HiddenAnswer::FunAssText(strokes, boxes);
}

// Looks from index 0 for the first picture that is not the one shown and has no handling yet, so
// the next one can also lie before the current one. With picture 2 shown and only 0 handled, the
// result is 1. It stays -1 if none is left, and the label then offers to get a new picture.
void Face_P_Handle::FunFindNext()
{
    int_NextHandle_Num = -1;
    for (int i = 0; i < Var_Picture::Pat_Num; ++i)
        if (i != Var_Picture::Pat_NowShow && Var_Picture::Pat_HasHandle.value(i) == 0) {
            int_NextHandle_Num = i;
            break;
        }
    if (!sprite_Handle)
        return;
    const QString next = int_NextHandle_Num != -1     ? QStringLiteral("处理下一张")
                         : Var_Picture::Pat_Type == 2 ? QStringLiteral("再取一张")
                                                      : QStringLiteral("再拍一张");
    if (TextField *label = sprite_Handle->field(QStringLiteral("mc_Btn.mc_ContinueBtn.txt_Name"))) {
        // Five characters are wider than the button's label: they shrink to fit, centred.
        label->setFontSize(Basic_Text::FunFitSize(next, 24, label->fieldWidth()));
        label->setVCenter(true);
        Basic_Text::FunShow(label, next);
    }
}

void Face_P_Handle::ContinueBtn()
{
    dispatch(int_NextHandle_Num != -1 ? Basic_Events::FunHandleNext : Basic_Events::FunShowNext);
}

void Face_P_Handle::OverBtn()
{
    // Asks only if an unhandled picture remains and the continue buttons are shown; otherwise it
    // finishes at once.
    if (!boo_ContinueShown || int_NextHandle_Num == -1) {
        dispatch(Basic_Events::FunFinish);
        return;
    }
    obj_ExitTips.FunShow(kFinishText, {QStringLiteral("取 消"), QStringLiteral("确 定")},
                         Basic_Guard::FunWhile(this, [this](int chosen) {
                             // Answer 1 finishes; with any other answer the view stays open and
                             // unchanged.
                             if (chosen == 1)
                                 dispatch(Basic_Events::FunFinish);
                         }));
}

void Face_P_Handle::FunExit() { dispatch(Basic_Events::FunExit); }

// Stops the timer and the question first, then takes handlers off while the parts can still be
// found through sprite_Handle. A second call stops at the null clip. str_Now_HiddenAnswer is not
// cleared.
void Face_P_Handle::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Handle)
        return;
    timer_ClickTime.stop();
    obj_ExitTips.FunRemove();
    for (const char *name : kButtons)
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->offAllPointers();
    for (int i = 0; i < 3; ++i)
        if (Clip *c = FunPart(QStringLiteral("mc_Btn.mc_ApplySize.mc_Choose") + QString::number(i)))
            c->offAllPointers();
    for (Face_P_HandleBox *box : arr_CoverBox_Movie) {
        box->offAllPointers();
        box->FunRemove();
    }
    arr_CoverBox_Movie.clear();
    int_CoverBox_Num = 0;
    if (sprite_Draw) {
        // Listeners go before the layer is removed, so nothing it may send while closing reaches
        // the undo record.
        sprite_Draw->unlistenAll();
        sprite_Draw->FunRemove();
    }
    if (Clip *holder = FunPart(QStringLiteral("mc_Mask.mc_ShowPicture")))
        holder->offAllPointers();
    removeChild(sprite_Handle);
    // Deletion waits for the event loop, since the call can come from a click on a button inside
    // this clip.
    sprite_Handle->deleteLater();
    sprite_Handle = nullptr;
    movie_Picture = nullptr;
    bitmap_Picture = QImage();
    // Drops the hold on the pending picture, so FunPicture neither waits for it nor brings it back
    // into a removed view.
    obj_Picture = {};
    arr_Hidden_Type.clear();
    int_Hidden_Num = 0;
}
