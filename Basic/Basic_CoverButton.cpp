/*
 * Lays out a cover button as a picture or as a name alone, and fetches the cover picture from
 * storage or by download. Drawing clears the previous picture and sets the text field up again, so
 * one button can be redrawn in any state.
 */
#include "Basic/Basic_CoverButton.h"

#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Text.h"
#include "Platform/Clip.h"
#include "Platform/TextField.h"

#include <algorithm>

void Basic_CoverButton::FunDraw(Clip *btn, const QString &name, const QImage &picture, bool marked, bool tab)
{
    if (!btn)
        return;
    btn->gotoFrame(marked ? 2 : 1);
    const double boxW = tab ? 160 : 140, boxH = tab ? 50 : 190;
    // Frames 1 and 2 are the plain and marked cover box, 3 and 4 the plain and marked tab.
    if (Clip *back = btn->part(QStringLiteral("mc_Back")))
        back->gotoFrame((tab ? 2 : 0) + (marked ? 2 : 1));
    Clip *holder = btn->part(QStringLiteral("mc_Picture"));
    if (holder)
        holder->removeAllChildren();
    TextField *t = btn->field(QStringLiteral("txt_Name"));
    if (!t)
        return;
    // An earlier marked draw may have hidden the name.
    t->setVisible(true);
    t->setAlign(Qt::AlignHCenter);
    t->setWordWrap(true);
    t->setVCenter(false);
    if (tab || picture.isNull()) {
        // The name alone, centred in the box.
        t->setFontSize(24);
        t->setFieldWidth(boxW);
        const double h = Basic_Text::FunAssTextHeight(name, 24, boxW, 0);
        t->setFieldHeight(h);
        // A name 60 high in the 190 high cover box starts at y 65.
        t->setPos(0, (boxH - h) / 2);
        Basic_Text::FunShow(t, name);
        return;
    }
    const double coverW = marked ? 125 : 110;
    // The lower limit of 1 keeps a zero width from dividing by zero.
    const double scale = coverW / std::max(1, picture.width());
    const double coverH = picture.height() * scale;
    // An unmarked 220 by 300 picture is scaled by 0.5 to 110 by 150 and placed at x 15, y 7. It
    // ends at y 157, above the name at 165. A marked cover is wider, centred both ways and shown
    // without its name.
    if (holder)
        holder->addImage(picture, QPointF((boxW - coverW) / 2, marked ? (boxH - coverH) / 2 : 7), scale);
    if (marked) {
        t->setVisible(false);
        return;
    }
    t->setFontSize(16);
    t->setWordWrap(false);
    t->setFieldWidth(boxW);
    t->setFieldHeight(23);
    t->setPos(0, 165);
    Basic_Text::FunShow(t, name);
}

void Basic_CoverButton::FunLoadCover(const QString &base, const QString &path, std::function<void(const QImage &)> ok,
                                     std::function<void()> fail)
{
    if (Basic_Local::FunJuge(path))
        Basic_Local::FunGetPicture(path, std::move(ok), std::move(fail));
    else
        Basic_Loader::FunLoaderPicture(base, path, std::move(ok), std::move(fail));
}
