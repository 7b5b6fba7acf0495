/*
 * Builds the popup clip, ties its two buttons and its backdrop to handlers, and hands the picture
 * that comes back to the host. Both buttons end in FunAsk, which opens the camera or the library
 * with one shared callback; that callback leads to FunPicture, which stores the image and then
 * dispatches. FunRemove empties the stored image, so a host has to copy it before removing the
 * popup.
 */
#include "Face/Answer/Face_A_GetPictureType.h"

#include "Ass/Ass_Gallery.h"
#include "Ass/Ass_Pat.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Picture.h"

#include <QPointer>

void Face_A_GetPictureType::FunShow()
{
    sprite_GetPictureType = ClipLibrary::create(QStringLiteral("a_GetPictureType"));
    addChild(sprite_GetPictureType);
    FunTakeBackKey();
    FunChangeScreen();
    Clip *pat = sprite_GetPictureType->part(QStringLiteral("mc_Show.mc_PatBtn"));
    Clip *library = sprite_GetPictureType->part(QStringLiteral("mc_Show.mc_PictureBtn"));
    if (pat)
        Basic_Text::FunShow(pat->field(QStringLiteral("txt_Name")), QStringLiteral("拍 照"));
    if (library)
        Basic_Text::FunShow(library->field(QStringLiteral("txt_Name")), QStringLiteral("相 册"));
    if (Clip *back = sprite_GetPictureType->part(QStringLiteral("mc_Back")))
        back->onClick(Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    // The panel itself takes the taps that miss both buttons.
    if (Clip *panel = sprite_GetPictureType->part(QStringLiteral("mc_Show")))
        panel->onClick([] {});
    Basic_Button::FunHook(pat, Basic_Guard::FunWhile(this, [this] { PatBtn(); }));
    Basic_Button::FunHook(library, Basic_Guard::FunWhile(this, [this] { PictureBtn(); }));
}

void Face_A_GetPictureType::FunChangeScreen()
{
    if (!sprite_GetPictureType)
        return;
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    sprite_GetPictureType->setPos(w / 2, h / 2);
    if (Clip *back = sprite_GetPictureType->part(QStringLiteral("mc_Back"))) {
        // The popup's origin is at the screen's centre, so the backdrop starts half a screen up
        // and left: on 640 by 1136 the popup sits at (320, 568) and the backdrop at (-320, -568).
        back->setPos(-w / 2, -h / 2);
        back->setWidth(w);
        back->setHeight(h);
    }
}

void Face_A_GetPictureType::PatBtn() { FunAsk(1); }

void Face_A_GetPictureType::PictureBtn() { FunAsk(2); }

void Face_A_GetPictureType::FunAsk(int type)
{
    // The crop view that follows reads the source for its retake button.
    Var_Picture::Pat_Type = type;
    auto got = Basic_Guard::FunWhile(this, [this](const QImage &picture) { FunPicture(picture); });
    if (type == 1)
        Ass_Pat::FunGetPicture(got, [] {});
    else
        Ass_Gallery::FunGetPicture(got, [] {});
}

void Face_A_GetPictureType::FunPicture(const QImage &picture)
{
    if (!sprite_GetPictureType)
        return; // removed while the source was open
    // Stored before the event goes out, because the host reads bitmap_Picture while it handles the
    // event.
    bitmap_Picture = picture;
    dispatch(Basic_Events::FunShowCutPicture);
}

void Face_A_GetPictureType::FunRemove()
{
    // Marked before the early return, so a popup that was never shown counts as removed too.
    FunMarkRemoved();
    if (!sprite_GetPictureType)
        return;
    for (const char *path : {"mc_Back", "mc_Show", "mc_Show.mc_PatBtn", "mc_Show.mc_PictureBtn"})
        if (Clip *c = sprite_GetPictureType->part(QLatin1String(path)))
            c->offAllPointers();
    sprite_GetPictureType->detach();
    sprite_GetPictureType->deleteLater();
    sprite_GetPictureType = nullptr;
    bitmap_Picture = QImage();
}
