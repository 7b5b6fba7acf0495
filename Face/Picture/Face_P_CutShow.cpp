/*
 * Builds a scrolling column of cut pieces and reports the pupil's choices as events. FunShow
 * copies the pieces in, FunShowDetail makes one entry per piece, and FunChangeScreen places
 * everything and hands the column to the scroller. The entries carry their index in their click
 * handlers, so a deletion rebuilds the whole column instead of taking out one entry. The piece
 * lists, int_Picture_Num and int_Picture_Now change together before an event goes out, and a
 * listener can read them from the view at that moment.
 */
#include "Face/Picture/Face_P_CutShow.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Platform/Bitmap.h"
#include "Platform/ClipLibrary.h"
#include "Platform/PictureClip.h"
#include "Var/Var_Basic.h"

#include <QPointer>

Face_P_CutShow::Face_P_CutShow() = default;

Face_P_CutShow::~Face_P_CutShow() = default;

// Null before FunShow and after FunRemove, which is why callers test the result before using it.
Clip *Face_P_CutShow::FunPart(const QString &path) const
{
    return sprite_CutShow ? sprite_CutShow->part(path) : nullptr;
}

void Face_P_CutShow::FunShow(const Pieces &pieces)
{
    int_Picture_Num = pieces.picturenum;
    arr_Picture_Detail = pieces.picturedetail;
    arr_Picture_Cut = pieces.picturecut;
    int_Picture_Now = pieces.picturenow;
    int_NowChoose = 0;
    sprite_CutShow = ClipLibrary::create(QStringLiteral("p_CutShow"));
    addChild(sprite_CutShow);
    FunTakeBackKey();
    Basic_Text::FunShow(sprite_CutShow->field(QStringLiteral("mc_Title.txt_Name")), QStringLiteral("截图显示效果"));
    Basic_Text::FunShow(sprite_CutShow->field(QStringLiteral("mc_YesBtn.txt_Name")), QStringLiteral("使 用"));
    Basic_Text::FunShow(sprite_CutShow->field(QStringLiteral("mc_PatBtn.txt_Name")), QStringLiteral("再拍一张"));
    // The column comes before the layout: FunChangeScreen passes num_ShowDetail_Height to the
    // scroller, and that height is known only once the entries are stacked.
    FunShowDetail();
    FunChangeScreen();
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_YesBtn")), Basic_Guard::FunWhile(this, [this] { FunUse(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PatBtn")), Basic_Guard::FunWhile(this, [this] { FunAdd(); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("btn_Exit")), Basic_Guard::FunWhile(this, [this] { FunExit(); }));
}

// Appends to arr_Item_Movie and arr_Item_Height, so both must be empty on entry; FunDelete calls
// FunRemoveItems first for that reason. The entry at int_NowChoose is the one that starts with its
// edit and delete buttons visible.
void Face_P_CutShow::FunShowDetail()
{
    Clip *column = FunPart(QStringLiteral("mc_Mask.mc_Show"));
    if (!column)
        return;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    const double x = portrait ? 70 : (Var_Basic::Screen_ShowWidth - 600) / 2;
    double y = 20;
    num_Picture_MaxWidth = 0;
    for (int i = 0; i < int_Picture_Num; ++i) {
        const QImage cut = arr_Picture_Cut.value(i);
        // Scales the piece to 600 units wide: a cut of 300 by 200 pixels gets s = 2 and h = 400,
        // so the next entry starts at 20 + 400 + 3 = 423. An empty cut keeps s = 1 and has height
        // 0, which avoids a division by zero.
        const double s = cut.width() > 0 ? 600.0 / cut.width() : 1;
        num_Picture_MaxWidth = std::max(num_Picture_MaxWidth, cut.width());
        const double h = cut.height() * s;
        Clip *item = ClipLibrary::create(QStringLiteral("p_CutShowItem"));
        item->setName(QStringLiteral("mc_Item") + QString::number(i));
        const bool chosen = i == int_NowChoose;
        item->gotoFrame(chosen ? 2 : 1);
        for (const char *b : {"mc_Edit", "mc_Delete"})
            if (Clip *c = item->part(QString::fromLatin1(b))) {
                c->setVisible(chosen);
                // The buttons sit 30 units above the lower edge; in an entry lower than 60 that
                // would be above its middle, so they take the middle instead.
                c->setY(h < 60 ? h / 2 : h - 30);
            }
        for (const char *b : {"mc_Back", "mc_Mask"})
            if (Clip *c = item->part(QString::fromLatin1(b)))
                c->setHeight(std::max(1.0, h));
        // A piece 100 units high gives scale 1, and other heights stretch the frame so that it
        // stays 6 units higher than the piece.
        if (Clip *frame = item->part(QStringLiteral("mc_Frame")))
            frame->setScaleXY(1, (h + 6) / 106);
        if (Clip *show = item->part(QStringLiteral("mc_Show"))) {
            auto *pic = new PictureClip(cut);
            pic->setScaleXY(s, s);
            show->addChild(pic);
            show->setChildrenTakePointer(false);
            show->onClick(Basic_Guard::FunWhile(this, [this, i] { FunChoose(i); }));
        }
        Basic_Button::FunHook(item->part(QStringLiteral("mc_Edit")),
                              Basic_Guard::FunWhile(this, [this, i] { FunEdit(i); }));
        Basic_Button::FunHook(item->part(QStringLiteral("mc_Delete")),
                              Basic_Guard::FunWhile(this, [this, i] { FunDelete(i); }));
        item->setPos(x, y);
        column->addChild(item);
        arr_Item_Movie.append(item);
        arr_Item_Height.append(h);
        y += h + 3;
    }
    num_ShowDetail_Height = y + 20;
    if (Clip *back = column->part(QStringLiteral("mc_Back"))) {
        back->setWidth(portrait ? 780 : Var_Basic::Screen_ShowWidth);
        back->setHeight(num_ShowDetail_Height);
    }
}

// Needs sprite_CutShow, since the column is looked up through it. The pieces themselves stay in
// their lists; only the entries go.
void Face_P_CutShow::FunRemoveItems()
{
    Clip *column = FunPart(QStringLiteral("mc_Mask.mc_Show"));
    for (Clip *item : arr_Item_Movie) {
        for (Clip *c : item->childClips())
            c->offAllPointers();
        if (column)
            column->deleteChild(item);
    }
    arr_Item_Movie.clear();
    arr_Item_Height.clear();
}

void Face_P_CutShow::FunChangeScreen()
{
    if (!sprite_CutShow)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    num_Face_ZoomRate = portrait ? 640.0 / 780 : 1;
    // The window starts at y 60, so it ends 100 units above the bottom in portrait and 120 in
    // landscape, which leaves the strip where the two buttons stand.
    num_Mask_Height = portrait ? H - 160 : H - 180;
    Clip *mask = FunPart(QStringLiteral("mc_Mask"));
    Clip *column = FunPart(QStringLiteral("mc_Mask.mc_Show"));
    if (mask)
        mask->setMask(QRectF(0, 60, W, num_Mask_Height), Qt::Vertical);
    if (column) {
        // In portrait the 780 units of the column shrink to 640, so a 600-unit entry shows about
        // 492 wide. In landscape the scale is 1.
        column->setScaleXY(num_Face_ZoomRate, num_Face_ZoomRate);
        column->setPos(0, 60);
        // Entries stand at x 70 of the 780-unit column in portrait, centred when turned.
        const double x = portrait ? 70 : (W - 600) / 2;
        for (Clip *item : arr_Item_Movie)
            item->setX(x);
        if (Clip *back = column->part(QStringLiteral("mc_Back")))
            back->setWidth(portrait ? 780 : W);
    }
    for (const char *name : {"mc_Back"})
        if (Clip *c = FunPart(QString::fromLatin1(name))) {
            c->setWidth(W);
            c->setHeight(H);
        }
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setWidth(W);
    if (Clip *title = FunPart(QStringLiteral("mc_Title")))
        title->setPos(W / 2, 0);
    const double y = portrait ? H - 50 : H - 60;
    const double dx = portrait ? 120 : 150;
    for (const char *name : {"mc_YesBtn", "mc_PatBtn"})
        if (Clip *b = FunPart(QString::fromLatin1(name))) {
            b->setScaleXY(1.3 * num_Face_ZoomRate, 1.3 * num_Face_ZoomRate);
            b->setPos(QLatin1String(name) == QLatin1String("mc_YesBtn") ? W / 2 + dx : W / 2 - dx, y);
        }
    // Comes last because it reads the zoom, the window height and the column's x set above.
    FunSetMove();
}

// Starts the scroller afresh with the column at its top, so a turn of the screen or a deletion
// also loses the scroll position.
void Face_P_CutShow::FunSetMove()
{
    Clip *column = FunPart(QStringLiteral("mc_Mask.mc_Show"));
    move_Detail.FunRemove();
    if (!column)
        return;
    column->setY(60);
    // The height is given as it appears after scaling: a column of 1560 units counts as 1280 in
    // portrait.
    move_Detail.FunShowList(column, this, QPointF(column->x(), 60), num_Mask_Height,
                            num_ShowDetail_Height * num_Face_ZoomRate);
}

void Face_P_CutShow::FunChoose(int index)
{
    if (index < 0 || index >= arr_Item_Movie.size())
        return;
    const auto look = [this](int i, bool chosen) {
        Clip *item = arr_Item_Movie.value(i);
        if (!item)
            return;
        item->gotoFrame(chosen ? 2 : 1);
        for (const char *b : {"mc_Edit", "mc_Delete"})
            if (Clip *c = item->part(QString::fromLatin1(b)))
                c->setVisible(chosen);
    };
    // The old entry is switched off before the new one is switched on, so tapping the chosen entry
    // again leaves it chosen.
    look(int_NowChoose, false);
    int_NowChoose = index;
    look(index, true);
}

void Face_P_CutShow::FunEdit(int index)
{
    // The piece already being edited needs no switch, so the list merely exits. After its deletion
    // int_Picture_Now is -1, which no entry matches, and any edit then goes out as
    // FunShowOtherPicture.
    if (index == int_Picture_Now) {
        dispatch(Basic_Events::FunExit);
        return;
    }
    int_Picture_Now = index;
    dispatch(Basic_Events::FunShowOtherPicture);
}

void Face_P_CutShow::FunDelete(int index)
{
    // The last piece is not taken out here; the listener is asked for a retake and the lists stay
    // as they are.
    if (int_Picture_Num <= 1) {
        dispatch(Basic_Events::FunRemakePicture);
        return;
    }
    if (index < 0 || index >= int_Picture_Num)
        return;
    FunRemoveItems();
    int_NowChoose = 0;
    arr_Picture_Detail.removeAt(index);
    arr_Picture_Cut.removeAt(index);
    // Keeps int_Picture_Now on the same piece after the indexes shift. With 2 being edited,
    // deleting 0 makes it 1, deleting 3 leaves it 2, and deleting 2 itself gives -1.
    if (int_Picture_Now == index)
        int_Picture_Now = -1;
    else if (int_Picture_Now > index)
        --int_Picture_Now;
    --int_Picture_Num;
    FunShowDetail();
    FunChangeScreen();
}

void Face_P_CutShow::FunUse()
{
    QList<QImage> cuts;
    int widest = 0;
    for (int i = 0; i < int_Picture_Num; ++i) {
        cuts.append(arr_Picture_Cut.value(i));
        widest = std::max(widest, arr_Picture_Cut.value(i).width());
    }
    // Stored before the event, because the event carries no picture. Pieces 800 and 600 pixels
    // wide are stacked with a width of 800.
    bitmap_CutPicture = Platform::Bitmap::stacked(cuts, widest);
    dispatch(Basic_Events::FunUsePicture);
}

void Face_P_CutShow::FunAdd() { dispatch(Basic_Events::FunAddPicture); }

void Face_P_CutShow::FunExit() { dispatch(Basic_Events::FunExit); }

// A second call stops at the null clip. The piece lists are left filled, so they can still be read
// after the view is gone from the screen.
void Face_P_CutShow::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_CutShow)
        return;
    move_Detail.FunRemove();
    FunRemoveItems();
    for (const char *name : {"mc_YesBtn", "mc_PatBtn", "btn_Exit"})
        Basic_Button::FunUnhook(FunPart(QString::fromLatin1(name)));
    removeChild(sprite_CutShow);
    // Deferred deletion, as this can run inside a click on one of the clip's own buttons.
    sprite_CutShow->deleteLater();
    sprite_CutShow = nullptr;
}
