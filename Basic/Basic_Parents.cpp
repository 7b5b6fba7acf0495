/*
 * Builds the root clip and keeps a table of slots with weak pointers to the views on show. Showing
 * a view fills a slot, and removing or detaching it empties the slot for reuse. A change of screen
 * size recomputes the shared design sizes and the zoom rate first, then lays out the root, then
 * tells the views, since each step reads what the one before it wrote.
 */
#include "Basic/Basic_Parents.h"

#include "Basic/Basic_Layout.h"
#include "Basic/Basic_View.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Config.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

Clip *Basic_Parents::FunContainer() { return parents_Face ? parents_Face->part(QStringLiteral("mc_Views")) : nullptr; }

void Basic_Parents::FunCreate()
{
    parents_Face = ClipLibrary::create(QStringLiteral("parents_Face"));
    if (!parents_Face->part(QStringLiteral("mc_Views"))) {
        auto *views = new Clip();
        views->setName(QStringLiteral("mc_Views"));
        parents_Face->addChild(views);
    }
    // Bar first, button second: each is raised to the top, so the button ends up over the bar and
    // both over the views.
    if (Clip *bar = parents_Face->part(QStringLiteral("mc_TurnBar"))) {
        bar->setVisible(Platform::Config::desktopBuild());
        parents_Face->raiseChild(bar);
    }
    if (Clip *turn = parents_Face->part(QStringLiteral("mc_TurnBtn"))) {
        turn->setVisible(Platform::Config::desktopBuild());
        parents_Face->raiseChild(turn);
        // The callback is looked up at the click, so it may be set or replaced after the root is
        // built.
        turn->onClick([] {
            if (fun_TurnBtn)
                fun_TurnBtn();
        });
    }
    face_ShowSprite.clear();
    face_ShowNum = 0;
    num_ZoomRate = Var_Basic::Screen_ShowWidth / Var_Basic::Screen_Width;
    if (Stage::instance())
        Stage::instance()->setRoot(parents_Face);
    FunLayoutRoot();
}

void Basic_Parents::FunLayoutRoot()
{
    // Before the root exists a size change only updates the numbers; FunCreate lays out from them
    // later.
    if (!parents_Face)
        return;
    parents_Face->setScaleXY(1 / num_ZoomRate, 1 / num_ZoomRate);
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    Basic_Layout::FunCoverScreen(parents_Face->part(QStringLiteral("mc_Back")));
    // Views never draw outside the screen. The desktop window's turn button stands in the
    // window's strip below it, where it lies over no screen.
    const double strip = Stage::instance() ? Stage::instance()->stripPixels() * num_ZoomRate : 0;
    parents_Face->setMask(QRectF(0, 0, w, h + strip));
    if (Clip *views = FunContainer())
        views->setMask(QRectF(0, 0, w, h));
    if (Clip *bar = parents_Face->part(QStringLiteral("mc_TurnBar"))) {
        bar->setPos(0, h);
        bar->setScaleXY(1, 1);
        bar->setWidth(w);
        bar->setHeight(strip);
    }
    if (Clip *turn = parents_Face->part(QStringLiteral("mc_TurnBtn")))
        turn->setPos(turn->x(), h + (strip - turn->height()) / 2);
}

// An empty slot is a null weak pointer, so a view deleted elsewhere frees its slot too. With slots
// 0 to 2 and only 1 empty, the result is 1.
int Basic_Parents::FunShow(Clip *view)
{
    int slot = -1;
    for (int i = face_ShowNum - 1; i >= 0; --i)
        if (!face_ShowSprite.value(i)) {
            slot = i;
            break;
        }
    if (slot < 0) {
        slot = face_ShowNum++;
        face_ShowSprite.append(nullptr);
    }
    face_ShowSprite[slot] = view;
    view->setLayer(true); // what it lies over is covered on purpose
    if (Clip *c = FunContainer())
        c->addChild(view);
    return slot;
}

void Basic_Parents::FunRemove(int slot)
{
    if (slot < 0 || slot >= face_ShowSprite.size())
        return;
    // Copied before the slot is cleared, or the view could no longer be reached to detach it.
    QPointer<Clip> view = face_ShowSprite.at(slot);
    face_ShowSprite[slot] = nullptr;
    if (!view)
        return;
    view->detach();
    view->deleteLater(); // it may be removing itself from inside its own handler
}

void Basic_Parents::FunDetach(int slot)
{
    if (slot < 0 || slot >= face_ShowSprite.size())
        return;
    QPointer<Clip> view = face_ShowSprite.at(slot);
    face_ShowSprite[slot] = nullptr;
    if (view)
        view->detach();
}

Clip *Basic_Parents::FunSlotView(int slot) { return face_ShowSprite.value(slot); }

// num_ZoomRate is design units per pixel. A 1280 x 720 screen gives 640 / 720 = 0.889, a design
// width of about 1138 and a root scale of 1.125. A square screen counts as landscape.
void Basic_Parents::FunChangeScreen(double pixelWidth, double pixelHeight)
{
    Var_Basic::Screen_Width = pixelWidth;
    Var_Basic::Screen_Height = pixelHeight;
    if (pixelWidth < pixelHeight) {
        Var_Basic::Screen_Direction = 0;
        Var_Basic::Screen_ShowWidth = 640;
        num_ZoomRate = 640 / pixelWidth;
        Var_Basic::Screen_ShowHeight = pixelHeight * num_ZoomRate;
    } else {
        Var_Basic::Screen_Direction = 1;
        Var_Basic::Screen_ShowHeight = 640;
        num_ZoomRate = 640 / pixelHeight;
        Var_Basic::Screen_ShowWidth = pixelWidth * num_ZoomRate;
    }
    // The desktop window takes the new size itself; a device's screen already has it.
    if (Platform::Config::desktopBuild() && Stage::instance())
        Stage::instance()->resizeStage(QSize(qRound(pixelWidth), qRound(pixelHeight)));
    FunLayoutRoot();
    // Slot order, not drawing order; a view that fails to re-lay does not stop the others.
    for (int i = 0; i < face_ShowSprite.size(); ++i) {
        // The cast gives null for an empty slot and for a clip that is no Basic_View; both are
        // skipped.
        auto *v = dynamic_cast<Basic_View *>(face_ShowSprite.at(i).data());
        if (!v)
            continue;
        try {
            v->FunChangeScreen();
        } catch (...) {
        }
    }
}
