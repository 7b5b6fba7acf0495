/*
 * Lets the user frame, turn and recolour a photo, or several pieces to be joined, and hands the
 * result over with FunFinish. obj_Frame holds the geometry: drags, turns and layouts change it,
 * and FunShowPictureAgain and FunShowCut carry it to the clips. arr_Picture_Detail and
 * arr_Picture_Cut run in parallel, source and cut, with int_Picture_Now as the edited piece. With
 * several pieces the Face_P_CutShow list works on copies of these, which FunCloseCutShow takes
 * back. The result must be in obj_Cut before FunFinish is dispatched.
 */
#include "Face/Picture/Face_P_Cut.h"

#include "Ass/Ass_Contrast.h"
#include "Ass/Ass_Gallery.h"
#include "Ass/Ass_Pat.h"
#include "Ass/Ass_Picture.h"
#include "Ass/Ass_SubjectColor.h"
#include "Ass/Ass_SubjectLayout.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Tips.h"
#include "Basic/Basic_Value.h"
#include "Face/Picture/Face_P_CutShow.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Bitmap.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Drag.h"
#include "Platform/PictureClip.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QPointer>
#include <QTimer>

namespace {
// FunRemove clears the handlers of the clips named here, so a button that FunShow hooks has to be
// in this list too.
const char *const kButtons[] = {"mc_Color",     "mc_ContinueBtn", "mc_Jigsaw_Tips", "mc_TurnLeftBtn", "mc_TurnRightBtn",
                                "mc_RemakeBtn", "mc_YesBtn",      "mc_UpPicture",   "mc_NextPicture", "btn_Exit"};
// The frame's body, corners and sides, which FunHookDrag makes draggable and FunRemove releases.
const char *const kHandles[] = {"mc_Cut",   "mc_Point1", "mc_Point2", "mc_Point3", "mc_Point4",
                                "mc_Side1", "mc_Side2",  "mc_Side3",  "mc_Side4"};

void setLabel(Clip *root, const QString &path, const QString &text)
{
    if (root)
        Basic_Text::FunShow(root->field(path), text);
}
} // namespace

Face_P_Cut::Face_P_Cut() = default;

Face_P_Cut::~Face_P_Cut() = default;

Clip *Face_P_Cut::FunPart(const QString &path) const { return sprite_Cut ? sprite_Cut->part(path) : nullptr; }

bool Face_P_Cut::FunChooserShown() const { return boo_ChooserShown; }

void Face_P_Cut::FunShowChooser(bool shown)
{
    // The flag does more than hide the clip: FunYesBtn asks for a subject only while it is set,
    // FunExit uses it to decide whether to ask first, and FunChangeScreen takes the portrait
    // picture area from it. That area follows at the next FunChangeScreen.
    boo_ChooserShown = shown;
    if (Clip *c = FunPart(QStringLiteral("mc_ChooseSubject")))
        c->setVisible(shown);
}

void Face_P_Cut::FunShow(const QImage &picture)
{
    sprite_Cut = ClipLibrary::create(QStringLiteral("p_Cut"));
    addChild(sprite_Cut);
    // Back to 0 on each show, so a caller that needs another value must set it after FunShow.
    // FunRemakeBtn and FunContinueBtn work only at 0.
    int_ShowFace_Type = 0;
    arr_Picture_Detail = {picture};
    // One empty cut for the one source: both lists must keep the same length, because one index
    // serves both.
    arr_Picture_Cut = {QImage()};
    int_Picture_Num = 1;
    int_Picture_Now = 0;
    bitmap_CutPicture = QImage();
    arr_Subject_Id.clear();
    arr_Subject_Name.clear();
    // Bounded by the count and by the id list. A name missing from the shorter list becomes an
    // empty string through value instead of an index out of range.
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i) {
        arr_Subject_Id.append(Basic_Value::FunInt(Var_Main::Subject_Id.at(i)));
        arr_Subject_Name.append(Var_Main::Subject_Name.value(i));
    }
    int_Subject_Num = static_cast<int>(arr_Subject_Id.size());
    FunTakeBackKey();

    // The two copies of the edited piece: the dimmed one and the bright one in the frame.
    picture_Show1 = new PictureClip();
    // Both copies must exist before FunShowPicture, which uses them without a check.
    picture_Show2 = new PictureClip();
    if (Clip *h = FunPart(QStringLiteral("mc_PictureMask.mc_ShowPicture1")))
        h->addChild(picture_Show1);
    if (Clip *h = FunPart(QStringLiteral("mc_Mask.mc_ShowPicture2")))
        h->addChild(picture_Show2);

    // The knob's place is the setting times the travel, and FunHookKnob divides by the same travel
    // to get the setting back. A contrast of 0.5 stands halfway.
    if (Clip *slider = FunPart(QStringLiteral("mc_Contrast.mc_Slider")))
        slider->setPos(Ass_Contrast::num_ContrastChange_Width * Var_Basic::SetPicture_DuiBi, 0);
    // The subject buttons come before FunChangeScreen, which places them and takes the height of
    // their band into account. The picture is loaded before it too, so that the layout has a
    // source to fit.
    FunShowSubject();
    FunShowPicture();
    FunChangeScreen();
    // 6 and 1 are the resting frames of the animation in ColorBtn: 6 while the picture is grey, 1
    // while it is in colour.
    if (Clip *color = FunPart(QStringLiteral("mc_Color")))
        color->gotoFrame(Var_Picture::Pat_ShowColor == 0 ? 6 : 1);
    FunShowPictureColor();
    // Both start hidden. Their taps below only dispatch an event, so moving to another picture is
    // the listener's work.
    FunPart(QStringLiteral("mc_UpPicture"))->setVisible(false);
    FunPart(QStringLiteral("mc_NextPicture"))->setVisible(false);

    setLabel(sprite_Cut, QStringLiteral("mc_Title.txt_Name"), QStringLiteral("截图"));
    setLabel(sprite_Cut, QStringLiteral("mc_Color.txt_Name"), QStringLiteral("黑白"));
    setLabel(sprite_Cut, QStringLiteral("mc_Contrast.txt_Name"), QStringLiteral("对比"));
    setLabel(sprite_Cut, QStringLiteral("mc_ContinueBtn.txt_Name"), QStringLiteral("拼图"));
    setLabel(sprite_Cut, QStringLiteral("mc_TurnLeftBtn.txt_Name"), QStringLiteral("向左"));
    setLabel(sprite_Cut, QStringLiteral("mc_TurnRightBtn.txt_Name"), QStringLiteral("向右"));
    // Type 2 fetches from the gallery, as in FunTakePicture, hence the other wording.
    setLabel(sprite_Cut, QStringLiteral("mc_RemakeBtn.txt_Name"),
             Var_Picture::Pat_Type == 2 ? QStringLiteral("重取") : QStringLiteral("重拍"));
    setLabel(sprite_Cut, QStringLiteral("mc_YesBtn.txt_Name"), QStringLiteral("确定"));
    setLabel(sprite_Cut, QStringLiteral("mc_UpPicture.txt_Name"), QStringLiteral("上一张"));
    setLabel(sprite_Cut, QStringLiteral("mc_NextPicture.txt_Name"), QStringLiteral("下一张"));

    FunHookDrag(FunPart(QStringLiteral("mc_Cut")), Ass_CutFrame::Body);
    // The enum must keep the four corners and the four sides consecutive and in the order of the
    // clip numbers: i = 3 gives Corner1 + 2 and Side1 + 2.
    for (int i = 1; i <= 4; ++i) {
        FunHookDrag(FunPart(QStringLiteral("mc_Point") + QString::number(i)),
                    Ass_CutFrame::Part(Ass_CutFrame::Corner1 + i - 1));
        FunHookDrag(FunPart(QStringLiteral("mc_Side") + QString::number(i)),
                    Ass_CutFrame::Part(Ass_CutFrame::Side1 + i - 1));
    }
    FunHookKnob();
    // Takes a member function, so that a button is hooked in one line; a button the clip doesn't
    // have is skipped.
    const auto tap = [this](const char *name, void (Face_P_Cut::*step)()) {
        Clip *b = FunPart(QString::fromLatin1(name));
        if (!b)
            return;
        b->setChildrenTakePointer(false);
        b->onClick(Basic_Guard::FunWhile(this, [this, step] { (this->*step)(); }));
    };
    tap("mc_Color", &Face_P_Cut::ColorBtn);
    tap("mc_ContinueBtn", &Face_P_Cut::FunContinueBtn);
    tap("mc_Jigsaw_Tips", &Face_P_Cut::FunBadge);
    tap("mc_TurnLeftBtn", &Face_P_Cut::TurnLeftBtn);
    tap("mc_TurnRightBtn", &Face_P_Cut::TurnRightBtn);
    tap("mc_RemakeBtn", &Face_P_Cut::FunRemakeBtn);
    tap("mc_YesBtn", &Face_P_Cut::FunYesBtn);
    tap("btn_Exit", &Face_P_Cut::FunExit);
    if (Clip *up = FunPart(QStringLiteral("mc_UpPicture"))) {
        up->setChildrenTakePointer(false);
        up->onClick(Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunUpPicture); }));
    }
    if (Clip *next = FunPart(QStringLiteral("mc_NextPicture"))) {
        next->setChildrenTakePointer(false);
        next->onClick(Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunNextPicture); }));
    }
}

// --- subjects ---------------------------------------------------------------------------

void Face_P_Cut::FunShowSubject()
{
    Clip *chooser = FunPart(QStringLiteral("mc_ChooseSubject"));
    if (!chooser)
        return;
    for (int i = 0; i < int_Subject_Num; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("p_SubjectBtn"));
        btn->setName(QStringLiteral("mc_Subject") + QString::number(i));
        TextField *name = btn->field(QStringLiteral("txt_Name"));
        if (name) {
            const double fieldWidth = name->fieldWidth();
            // The name is measured at size 18, and a size is picked from that width and the
            // field's width. The height is then measured again at the picked size, because the
            // text may wrap.
            const int size =
                Ass_SubjectLayout::FunFontSize(Basic_Text::FunAssTextWidth(arr_Subject_Name.at(i), 18), fieldWidth);
            name->setFontSize(size);
            const double h = Basic_Text::FunAssTextHeight(arr_Subject_Name.at(i), size, fieldWidth + 5, 0);
            name->setFieldHeight(h);
            // Centres the text in a height of 55: a text 25 high starts at 15.
            name->setPos(name->x(), (55 - h) / 2);
            Basic_Text::FunShow(name, arr_Subject_Name.at(i));
        }
        if (Clip *back = btn->part(QStringLiteral("mc_Back")))
            back->setTint(Ass_SubjectColor::FunColor(arr_Subject_Id.at(i)));
        chooser->addChild(btn);
        btn->setChildrenTakePointer(false);
        // The handler keeps the id itself, so it doesn't depend on the lists when it runs.
        const int id = arr_Subject_Id.at(i);
        btn->onClick(Basic_Guard::FunWhile(this, [this, id] {
            Var_Picture::Pat_Subject = id;
            FunShowNowChooseSubject();
        }));
        // Appended in the order of arr_Subject_Id; FunShowNowChooseSubject pairs the two lists by
        // index.
        arr_Subject_Movie.append(btn);
    }
    // The buttons were added after the hint and would lie over it, so the hint is lifted to the
    // top again.
    if (Clip *tips = chooser->part(QStringLiteral("mc_Tips")))
        chooser->raiseChild(tips);
    FunShowNowChooseSubject();
}

void Face_P_Cut::FunShowNowChooseSubject()
{
    // The chosen subject is opaque and the others are faint. While Pat_Subject matches no id, the
    // whole set is faint.
    for (int i = 0; i < arr_Subject_Movie.size(); ++i)
        arr_Subject_Movie.at(i)->setOpacity(arr_Subject_Id.value(i) == Var_Picture::Pat_Subject ? 1 : 0.3);
}

void Face_P_Cut::FunShowSubjectPlace()
{
    Clip *chooser = FunPart(QStringLiteral("mc_ChooseSubject"));
    if (!chooser)
        return;
    const auto r =
        Ass_SubjectLayout::FunLayout(int_Subject_Num, Var_Basic::Screen_Direction, Var_Basic::Screen_ShowWidth);
    chooser->setPos(r.point_Chooser);
    if (Clip *back = chooser->part(QStringLiteral("mc_Back"))) {
        back->setScaleXY(1, 1);
        // An empty band still gets a width of 1, so the clip is never sized to 0.
        back->setWidth(std::max(1.0, r.size_Band.width()));
        back->setHeight(r.size_Band.height());
    }
    for (int i = 0; i < arr_Subject_Movie.size(); ++i) {
        // value gives the origin for a button without a place in the layout, where at would run
        // past the end.
        arr_Subject_Movie.at(i)->setPos(r.arr_Button.value(i));
        arr_Subject_Movie.at(i)->setScaleXY(r.num_Scale, r.num_Scale);
    }
    if (Clip *tips = chooser->part(QStringLiteral("mc_Tips")))
        tips->setPos(r.point_Hint);
    // The portrait branch of FunChangeScreen reads this to start the picture below the band, so
    // this method has to run before it.
    num_Subject_BandHeight = Var_Basic::Screen_Direction == 0 ? r.size_Band.height() : 80;
}

void Face_P_Cut::FunRemoveSubject()
{
    // Needs sprite_Cut, since the chooser is found through FunPart; FunRemove therefore calls this
    // before it drops the clip.
    for (Clip *b : arr_Subject_Movie) {
        b->offAllPointers();
        if (Clip *chooser = FunPart(QStringLiteral("mc_ChooseSubject")))
            chooser->deleteChild(b);
    }
    arr_Subject_Movie.clear();
}

// --- layout -----------------------------------------------------------------------------

void Face_P_Cut::FunChangeScreen()
{
    if (!sprite_Cut)
        return;
    const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
    num_ScreenWidth = W;
    num_ScreenHeight = H;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    FunShowSubjectPlace();
    if (portrait) {
        // The picture area lies between the chooser, or the top bar, and 280 units kept for the
        // controls. With a height of 1136 and a band of 120, top is 180 and the area is 1136 - 180
        // - 280 = 676 high.
        const double top = boo_ChooserShown ? 60 + num_Subject_BandHeight : 80;
        obj_Frame.FunSetArea(20, top, W - 40, H - top - 280);
    } else {
        // Columns of 130 stay free on both sides for the buttons. The area starts at 160 and ends
        // 20 above the bottom edge: with a height of 640 it is 460 high and ends at 620.
        obj_Frame.FunSetArea(130, 160, W - 260, H - 180);
    }
    // Clips the dimmed copy to the area just set, so that a picture larger than it doesn't run
    // under the controls.
    if (Clip *mask = FunPart(QStringLiteral("mc_PictureMask")))
        mask->setMask(QRectF(obj_Frame.num_Cut_EmptyWidth, obj_Frame.num_Cut_EmptyHeight, obj_Frame.num_Cut_MaxWidth,
                             obj_Frame.num_Cut_MaxHeight));
    for (const char *name : {"mc_Back", "mc_Shadow"})
        if (Clip *c = FunPart(QString::fromLatin1(name))) {
            c->setWidth(W);
            c->setHeight(H);
        }
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBack")))
        bar->setWidth(W);
    if (Clip *title = FunPart(QStringLiteral("mc_Title")))
        title->setPos(W / 2, 0);

    const auto place = [this](const char *name, double x, double y) {
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->setPos(x, y);
    };
    if (portrait) {
        place("mc_Color", 80, H - 190);
        place("mc_Contrast", 240, H - 190);
        place("mc_ContinueBtn", 70, H - 80);
        // The badge sits 50 right of and 28 above the "拼图" button; the landscape branch keeps the
        // same distance, so move the two together.
        place("mc_Jigsaw_Tips", 120, H - 108);
        place("mc_TurnLeftBtn", 195, H - 80);
        place("mc_TurnRightBtn", 320, H - 80);
        place("mc_RemakeBtn", 445, H - 80);
        place("mc_YesBtn", 570, H - 80);
    } else {
        place("mc_Color", 65, 250);
        place("mc_TurnLeftBtn", 65, 380);
        place("mc_RemakeBtn", 65, 510);
        place("mc_ContinueBtn", W - 65, 250);
        place("mc_Jigsaw_Tips", W - 15, 222);
        place("mc_TurnRightBtn", W - 65, 380);
        place("mc_YesBtn", W - 65, 510);
        place("mc_Contrast", 110, 110); // left of the chooser, which may take all but 350 units
    }
    // In the top bar, right of the title, in both orientations; drawn a quarter smaller, so
    // that they keep clear of the title and inside the bar.
    place("mc_UpPicture", W - 240, 30);
    place("mc_NextPicture", W - 120, 30);
    for (const char *pill : {"mc_UpPicture", "mc_NextPicture"})
        if (Clip *c = FunPart(QString::fromLatin1(pill)))
            c->setScaleXY(0.75, 0.75);
    // Comes last because it fits the picture and the frame to the area set above.
    FunShowPictureAgain();
}

// --- the picture and the frame ----------------------------------------------------------

void Face_P_Cut::FunShowPicture()
{
    // For an index outside the list, such as the -1 that FunAfterCutShow handles, value gives a
    // null image with a size of 0 by 0.
    const QImage source = arr_Picture_Detail.value(int_Picture_Now);
    picture_Show1->setPicture(source);
    picture_Show2->setPicture(source);
    obj_Frame.FunSetSource(source.width(), source.height());
    // Draws with the stored contrast; false keeps it from writing the settings file on each
    // picture.
    FunSetContrast(Var_Basic::SetPicture_DuiBi, false);
    FunShowPictureAgain();
    FunShowBadge();
}

void Face_P_Cut::FunShowPictureAgain()
{
    obj_Frame.FunRefit();
    const double rotation = obj_Frame.int_Picture_Rotation;
    const QPointF place = obj_Frame.FunCopyPlace();
    const QSizeF turned = obj_Frame.FunTurnedPixels();
    // The scale from turned pixels to screen units: a picture 3000 pixels wide after turning and
    // drawn 600 wide gets 0.2. Without a picture the width is 0, and 1 avoids the division.
    const double s = turned.width() > 0 ? obj_Frame.num_Picture_Width / turned.width() : 1;
    for (const char *name : {"mc_PictureMask.mc_ShowPicture1", "mc_Mask.mc_ShowPicture2"})
        if (Clip *holder = FunPart(QString::fromLatin1(name))) {
            // The holder carries place and scale, the copy inside it rotation and offset. Both
            // copies get the same values, so the bright one lies exactly over the dimmed one.
            holder->setPos(obj_Frame.num_Picture_X, obj_Frame.num_Picture_Y);
            holder->setScaleXY(s, s);
        }
    for (PictureClip *copy : {picture_Show1, picture_Show2}) {
        copy->setRotation(rotation);
        copy->setPos(place);
    }
    FunShowPictureColor();
    FunShowCut();
}

void Face_P_Cut::FunShowPictureColor()
{
    const bool grey = Var_Picture::Pat_ShowColor == 0;
    // Contrast exists only as part of the grey filter. In colour the empty value takes the filter
    // off, and the contrast control is hidden with it.
    const auto matrix = grey
                            ? std::optional<Platform::ColorMatrix>(Ass_Contrast::FunMatrix(Var_Basic::SetPicture_DuiBi))
                            : std::nullopt;
    if (picture_Show1)
        picture_Show1->setColorMatrix(matrix);
    if (picture_Show2)
        picture_Show2->setColorMatrix(matrix);
    if (Clip *knob = FunPart(QStringLiteral("mc_Contrast")))
        knob->setVisible(grey);
}

void Face_P_Cut::FunShowCut()
{
    const Ass_CutFrame::Parts p = obj_Frame.FunParts();
    if (Clip *body = FunPart(QStringLiteral("mc_Cut"))) {
        body->setPos(p.body.topLeft());
        body->setWidth(p.body.width());
        body->setHeight(p.body.height());
    }
    // Moving this mask is what moves the bright part: the bright copy stays where it is and shows
    // only inside the frame.
    if (Clip *mask = FunPart(QStringLiteral("mc_Mask")))
        mask->setMask(p.body);
    // The offsets suit corners numbered clockwise from the top left, with each touch area reaching
    // from its corner into the frame: the third one goes left and up.
    const QPointF cornerHitOffset[4] = {
        {0, 0}, {-p.cornerHit.width(), 0}, {-p.cornerHit.width(), -p.cornerHit.height()}, {0, -p.cornerHit.height()}};
    for (int i = 0; i < 4; ++i) {
        if (Clip *corner = FunPart(QStringLiteral("mc_Point") + QString::number(i + 1))) {
            corner->setPos(p.corner[i]);
            if (Clip *hit = corner->part(QStringLiteral("mc_Back"))) {
                hit->setPos(cornerHitOffset[i]);
                hit->setWidth(p.cornerHit.width());
                hit->setHeight(p.cornerHit.height());
            }
            // The mark has its natural size at a cornerMark of 27; 13.5 would draw it at half
            // scale.
            if (Clip *mark = corner->part(QStringLiteral("mc")))
                mark->setScaleXY(p.cornerMark / 27, p.cornerMark / 27);
        }
        if (Clip *side = FunPart(QStringLiteral("mc_Side") + QString::number(i + 1))) {
            side->setPos(p.side[i]);
            // Sides 1 and 3 (i = 0 and 2) use the across size, sides 2 and 4 the down size. The
            // area is centred on the side's point.
            const QSizeF hit = i % 2 == 0 ? p.sideHitAcross : p.sideHitDown;
            if (Clip *area = side->part(QStringLiteral("mc_Back"))) {
                // A side left without room for touch is hidden instead of being kept as an empty
                // area.
                area->setVisible(hit.width() > 0 && hit.height() > 0);
                area->setPos(-hit.width() / 2, -hit.height() / 2);
                area->setWidth(hit.width());
                area->setHeight(hit.height());
            }
        }
    }
}

void Face_P_Cut::FunHookDrag(Clip *part, Ass_CutFrame::Part which)
{
    if (!part)
        return;
    part->setChildrenTakePointer(false);
    // The handlers can outlive the clip, so they hold a pointer that turns null when it is
    // deleted.
    QPointer<Clip> dragged(part);
    part->onPointer(Pointer::Down, Basic_Guard::FunWhile(this, [this, dragged, which](const PointerEvent &e) {
                        if (!dragged)
                            return;
                        // FunDragStart tells the frame which part moves, so it stands before the
                        // calls that ask for the part's position and range. The clip is put on
                        // that position first, because the drag moves the clip from where it
                        // stands.
                        obj_Frame.FunDragStart(which);
                        dragged->setPos(obj_Frame.FunPartPosition(which));
                        const auto follow = Basic_Guard::FunWhile(this, [this, dragged] {
                            if (!dragged)
                                return;
                            // The clip's position is only the input. The frame decides what it
                            // means, and FunShowCut then places the handles from the frame, the
                            // dragged one included.
                            obj_Frame.FunDragTo(dragged->pos());
                            FunShowCut();
                        });
                        Platform::Drag::start(dragged, e.scenePos, obj_Frame.FunDragRange(), follow,
                                              Basic_Guard::FunWhile(this, [this, follow] {
                                                  // Takes in the last position once more before the
                                                  // frame ends the drag.
                                                  follow();
                                                  obj_Frame.FunDragEnd();
                                              }));
                    }));
}

// --- contrast and colour ----------------------------------------------------------------

void Face_P_Cut::FunSetContrast(double s, bool save)
{
    // Keeps the factor within the range of the knob, whatever the caller passes.
    s = std::clamp(s, 0.0, 1.0);
    // Without save the value is just drawn: neither the setting nor the file changes. In colour
    // there is no filter to update, so the picture stays as it is.
    if (save) {
        Var_Basic::SetPicture_DuiBi = s;
        Local_Files::FunTrySave(Local_SetInformation::FunSave);
    }
    if (Var_Picture::Pat_ShowColor == 0) {
        const auto m = Ass_Contrast::FunMatrix(s);
        if (picture_Show1)
            picture_Show1->setColorMatrix(m);
        if (picture_Show2)
            picture_Show2->setColorMatrix(m);
    }
}

void Face_P_Cut::FunHookKnob()
{
    Clip *slider = FunPart(QStringLiteral("mc_Contrast.mc_Slider"));
    if (!slider)
        return;
    slider->setChildrenTakePointer(false);
    QPointer<Clip> knob(slider);
    slider->onPointer(Pointer::Down, Basic_Guard::FunWhile(this, [this, knob](const PointerEvent &e) {
                          if (!knob)
                              return;
                          const double travel = Ass_Contrast::num_ContrastChange_Width;
                          // The range has no height, so the knob moves only sideways, and its x
                          // divided by the travel runs from 0 to 1: with a travel of 200, x = 50
                          // gives 0.25.
                          Platform::Drag::start(knob, e.scenePos, QRectF(0, 0, travel, 0),
                                                Basic_Guard::FunWhile(this,
                                                                      [this, knob, travel] {
                                                                          if (knob)
                                                                              FunSetContrast(knob->x() / travel, true);
                                                                      }),
                                                Basic_Guard::FunWhile(this, [this, knob, travel] {
                                                    if (knob)
                                                        FunSetContrast(knob->x() / travel, false);
                                                }));
                      }));
}

void Face_P_Cut::ColorBtn()
{
    Clip *color = FunPart(QStringLiteral("mc_Color"));
    const bool toColour = Var_Picture::Pat_ShowColor == 0;
    Var_Picture::Pat_ShowColor = toColour ? 1 : 0;
    if (color) {
        // Turning off plays 7 to 10 and rests on 1; turning on plays 2 to 6 and rests there.
        color->gotoFrame(toColour ? 7 : 2);
        QPointer<Clip> c(color);
        // The frame callback has to remove itself by its id, but the id is known only after
        // onFrame returns. The shared integer is captured first and filled afterwards.
        auto hook = std::make_shared<int>(0);
        if (Stage *s = Stage::instance())
            *hook = s->onFrame([c, hook] {
                const auto end = [hook] {
                    if (Stage *st = Stage::instance())
                        st->offFrame(*hook);
                };
                // The animation isn't tied to the view, so it ends by itself when the clip is
                // gone.
                if (!c)
                    return end();
                const int f = c->currentFrame();
                if (f == 6 || f == 1)
                    return end();
                c->gotoFrame(f == 10 ? 1 : f + 1);
            });
    }
    // The picture changes at once and doesn't wait for the button's animation.
    FunShowPictureColor();
}

void Face_P_Cut::TurnRightBtn()
{
    // Turning changes only the frame's numbers; the refit and redraw that follow bring them to the
    // screen.
    obj_Frame.FunTurnRight();
    FunShowPictureAgain();
}

void Face_P_Cut::TurnLeftBtn()
{
    obj_Frame.FunTurnLeft();
    FunShowPictureAgain();
}

// --- the cut and the pieces -------------------------------------------------------------

void Face_P_Cut::FunCutPicture()
{
    // The index can be -1 when the edited piece was deleted in the list; then there is nothing to
    // cut.
    if (int_Picture_Now < 0 || int_Picture_Now >= arr_Picture_Cut.size() || !picture_Show1)
        return;
    // Replaces the piece's earlier cut, so calling this again after more changes simply brings it
    // up to date.
    arr_Picture_Cut[int_Picture_Now] = picture_Show1->renderRegionAtOwnResolution(obj_Frame.FunCutRect());
}

void Face_P_Cut::FunYesBtn()
{
    // With the chooser shown, 0 means no subject was picked: the hint plays and nothing is
    // confirmed.
    if (boo_ChooserShown && Var_Picture::Pat_Subject == 0) {
        if (Clip *tips = FunPart(QStringLiteral("mc_ChooseSubject.mc_Tips"))) {
            tips->gotoFrame(2);
            tips->play(); // the hint plays once through its frames
            QPointer<Clip> t(tips);
            // The time is frames times frame length: 20 frames of 40 ms would give 800 ms. The
            // timer ends with the view, and the guarded pointer covers a clip deleted earlier.
            QTimer::singleShot(tips->totalFrames() * Stage::kFrameMs, this, [t] {
                if (t) {
                    t->stop();
                    t->gotoFrame(1);
                }
            });
        }
        return;
    }
    if (int_Picture_Num == 1 && boo_CutLater && picture_Show1) {
        // The full-size cut with its filter takes a photo's time: it is made on the thread
        // pool while the next screen shows the part at its drawn size.
        obj_Cut = picture_Show1->renderRegionLater(obj_Frame.FunCutRect());
        // On this path the result is in obj_Cut alone; the other ways to FunFinish fill both.
        bitmap_CutPicture = QImage();
        dispatch(Basic_Events::FunFinish);
        return;
    }
    // The edited piece is cut before the list opens, so that the list gets its current framing.
    FunCutPicture();
    if (int_Picture_Num == 1) {
        bitmap_CutPicture = arr_Picture_Cut.value(0);
        obj_Cut = Platform::PendingPicture(bitmap_CutPicture);
        dispatch(Basic_Events::FunFinish);
        return;
    }
    FunOpenCutShow();
}

void Face_P_Cut::FunBadge()
{
    FunCutPicture();
    FunOpenCutShow();
}

void Face_P_Cut::FunTakePicture(std::function<void(const QImage &)> use)
{
    // The picture can arrive long after the request, so the clip is checked again besides the
    // guard. When no picture comes, the empty second handler leaves things as they are.
    auto got = Basic_Guard::FunWhile(this, [this, use = std::move(use)](const QImage &picture) {
        if (sprite_Cut)
            use(picture);
    });
    // Other types fetch nothing, and then use is never called.
    if (Var_Picture::Pat_Type == 1)
        Ass_Pat::FunGetPicture(got, [] {});
    else if (Var_Picture::Pat_Type == 2)
        Ass_Gallery::FunGetPicture(got, [] {});
}

void Face_P_Cut::FunRemakeBtn()
{
    if (int_ShowFace_Type != 0)
        return;
    FunTakePicture([this](const QImage &picture) {
        // Checked on arrival, not at the tap, because it is the current piece at that moment that
        // is replaced. Its cut is renewed by the next FunCutPicture.
        if (int_Picture_Now < 0 || int_Picture_Now >= arr_Picture_Detail.size())
            return;
        arr_Picture_Detail[int_Picture_Now] = picture;
        FunShowPicture();
    });
}

void Face_P_Cut::FunContinueBtn()
{
    if (int_ShowFace_Type != 0)
        return;
    // Must run before the new picture is shown, because the cut is made from what picture_Show1
    // holds.
    FunCutPicture();
    FunTakePicture([this](const QImage &picture) {
        // Both lists grow together and the new piece becomes the edited one: from one piece to
        // two, int_Picture_Now goes to 1.
        arr_Picture_Detail.append(picture);
        arr_Picture_Cut.append(QImage());
        int_Picture_Num = static_cast<int>(arr_Picture_Detail.size());
        int_Picture_Now = int_Picture_Num - 1;
        FunShowPicture();
    });
}

void Face_P_Cut::FunShowBadge()
{
    Clip *badge = FunPart(QStringLiteral("mc_Jigsaw_Tips"));
    if (!badge)
        return;
    // The count is of interest only from two pieces on.
    badge->setVisible(int_Picture_Num >= 2);
    Basic_Text::FunShow(badge->field(QStringLiteral("txt_Num")), QString::number(int_Picture_Num));
}

void Face_P_Cut::FunOpenCutShow()
{
    if (slot_CutShow.FunIsOpen())
        return;
    Face_P_CutShow *list = slot_CutShow.FunOpen(new Face_P_CutShow());
    Face_P_CutShow::Pieces pieces;
    // The list gets copies, so deletions and changes made there reach this view only through
    // FunCloseCutShow.
    pieces.picturenum = int_Picture_Num;
    pieces.picturedetail = arr_Picture_Detail;
    pieces.picturecut = arr_Picture_Cut;
    pieces.picturenow = int_Picture_Now;
    list->FunShow(pieces);
    slot_CutShow.FunListen(Basic_Events::FunUsePicture, Basic_Guard::FunWhile(this, [this, list] {
                               // Stitched before closing, since closing the slot ends the view
                               // that list points to.
                               const QImage stitched = Ass_Picture::FunAssPicture(list->bitmap_CutPicture);
                               FunCloseCutShow();
                               bitmap_CutPicture = stitched;
                               obj_Cut = Platform::PendingPicture(stitched);
                               dispatch(Basic_Events::FunFinish);
                           }));
    slot_CutShow.FunListen(Basic_Events::FunExit, Basic_Guard::FunWhile(this, [this] {
                               FunCloseCutShow();
                               FunAfterCutShow(true);
                           }));
    // FunCloseCutShow has just taken over the index picked in the list, so showing the current
    // piece shows the picked one.
    slot_CutShow.FunListen(Basic_Events::FunShowOtherPicture, Basic_Guard::FunWhile(this, [this] {
                               FunCloseCutShow();
                               FunShowPicture();
                           }));
    slot_CutShow.FunListen(Basic_Events::FunAddPicture, Basic_Guard::FunWhile(this, [this] {
                               FunCloseCutShow();
                               FunAfterCutShow(true);
                               // Appends like FunContinueBtn but needs no cut first: FunYesBtn and
                               // FunBadge made it before they opened the list.
                               if (int_ShowFace_Type == 0)
                                   FunTakePicture(Basic_Guard::FunWhile(this, [this](const QImage &picture) {
                                       arr_Picture_Detail.append(picture);
                                       arr_Picture_Cut.append(QImage());
                                       int_Picture_Num = static_cast<int>(arr_Picture_Detail.size());
                                       int_Picture_Now = int_Picture_Num - 1;
                                       FunShowPicture();
                                   }));
                           }));
    slot_CutShow.FunListen(Basic_Events::FunRemakePicture, Basic_Guard::FunWhile(this, [this] {
                               FunCloseCutShow();
                               FunAfterCutShow(true);
                               FunRemakeBtn();
                           }));
}

// The list's pieces become the view's again; the slot gives the back key back.
void Face_P_Cut::FunCloseCutShow()
{
    const Face_P_CutShow *list = slot_CutShow.FunView<Face_P_CutShow>();
    // Without an open list the view's own pieces stay untouched.
    if (!list)
        return;
    // Copied back before FunClose, which ends the list that holds them.
    int_Picture_Num = list->int_Picture_Num;
    arr_Picture_Detail = list->arr_Picture_Detail;
    arr_Picture_Cut = list->arr_Picture_Cut;
    int_Picture_Now = list->int_Picture_Now;
    FunShowBadge();
    slot_CutShow.FunClose();
}

void Face_P_Cut::FunAfterCutShow(bool showLastIfDeleted)
{
    // A negative index means the edited piece was deleted in the list. The last remaining one
    // takes its place: with two left, index 1.
    if (showLastIfDeleted && int_Picture_Now < 0) {
        int_Picture_Now = int_Picture_Num - 1;
        FunShowPicture();
    }
}

// --- exit -------------------------------------------------------------------------------

void Face_P_Cut::FunExit()
{
    // Leaves without asking when no chooser is shown or the face type is 1. Otherwise FunShowQuit
    // asks and dispatches FunExit itself.
    if (!boo_ChooserShown || int_ShowFace_Type == 1) {
        dispatch(Basic_Events::FunExit);
        return;
    }
    obj_ExitTips.FunShowQuit(this);
}

void Face_P_Cut::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Cut)
        return;
    // A drag still under way is stopped while the clip it moves exists.
    if (Platform::Drag::active())
        Platform::Drag::stop();
    obj_ExitTips.FunRemove();
    slot_CutShow.FunClose();
    for (const char *name : kButtons)
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->offAllPointers();
    for (const char *name : kHandles)
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->offAllPointers();
    if (Clip *slider = FunPart(QStringLiteral("mc_Contrast.mc_Slider")))
        slider->offAllPointers();
    FunRemoveSubject();
    removeChild(sprite_Cut);
    sprite_Cut->deleteLater();
    sprite_Cut = nullptr;
    // The two copies hang in holders inside sprite_Cut and go with it, so here they are only
    // forgotten.
    picture_Show1 = picture_Show2 = nullptr;
    arr_Picture_Detail.clear();
    arr_Picture_Cut.clear();
    arr_Subject_Id.clear();
    arr_Subject_Name.clear();
    int_Subject_Num = 0;
    bitmap_CutPicture = QImage();
    // Drops the result as well, so a listener of FunFinish has to take its copy before it removes
    // the view.
    obj_Cut = {};
}
