/*
 * Runs a screen-wide drawing pad and keeps its strokes as data in parallel lists, one entry per
 * slot. FunShow builds the pad, resets the choices and hooks the controls; a press on the surface
 * starts a stroke, stage-wide hooks extend it, and the release counts it. int_Draw_Num is both the
 * number of finished strokes and the slot of the one being drawn, so entries from that index on
 * are not part of the finished drawing. The finish button just dispatches an event and leaves the
 * lists filled; FunRemove empties them.
 */
#include "Face/Answer/Face_A_Draw.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <cmath>

namespace {
const QString kSurface = QStringLiteral("mc_HandWriting");
const QString kFinish = QStringLiteral("mc_FinishBtn");
const QString kControl = QStringLiteral("mc_DrawControl");
const QString kRevoke = QStringLiteral("mc_DrawControl.mc_RevokeBtn");
const QString kClean = QStringLiteral("mc_DrawControl.btn_Clean");
const QString kPan = QStringLiteral("mc_DrawControl.mc_PanBtn");
const QString kColor = QStringLiteral("mc_DrawControl.mc_ColorBtn");

QString panEntry(int i) { return QStringLiteral("mc_DrawControl.mc_PanChoose") + QString::number(i); }
QString colorEntry(int i) { return QStringLiteral("mc_DrawControl.mc_ColorChoose") + QString::number(i); }
} // namespace

// Gives null before FunShow and after FunRemove as well as for a part the clip lacks, which is why
// callers test the result.
Clip *Face_A_Draw::FunPart(const QString &path) const { return sprite_Drew ? sprite_Drew->part(path) : nullptr; }

void Face_A_Draw::FunShow(int drawIndex)
{
    sprite_Drew = ClipLibrary::create(QStringLiteral("a_AnswerDraw"));
    addChild(sprite_Drew);
    // Stored with each stroke in arr_Draw_Step, so a stroke carries the index the pad was opened
    // for.
    int_Now_Step = drawIndex;
    FunTakeBackKey();
    FunClearStrokes();
    int_NowPan_Choose = 1;
    int_NowPanColor_Choose = 0;
    int_NowOpen_Choose = 0;
    FunLayout();
    FunShowChoose();
    FunHook();
}

void Face_A_Draw::FunLayout()
{
    // Positions are taken from the right and bottom edges: on a screen of 800 by 1200 the finish
    // button stands at (610, 1110), and a control panel 120 wide at x 680.
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    if (Clip *back = FunPart(kSurface + QStringLiteral(".mc_Back"))) {
        back->setWidth(w);
        back->setHeight(h);
    }
    if (Clip *finish = FunPart(kFinish))
        finish->setPos(w - 190, h - 90);
    if (Clip *control = FunPart(kControl))
        control->setX(w - control->width());
    FunShowLooks();
}

void Face_A_Draw::FunChangeScreen()
{
    // The strokes keep their coordinates on the surface; only the pad is laid out again.
    if (sprite_Drew)
        FunLayout();
}

void Face_A_Draw::FunShowLooks()
{
    // Has to be called after each change of int_Draw_Num, since the disabled looks, frame 3 for
    // finish and frame 2 for revoke, follow from the count alone.
    if (Clip *finish = FunPart(kFinish))
        finish->gotoFrame(int_Draw_Num > 0 ? 1 : 3);
    if (Clip *revoke = FunPart(kRevoke))
        revoke->gotoFrame(int_Draw_Num > 0 ? 1 : 2);
}

// int_NowOpen_Choose is 0 for none, 1 for pen sizes and 3 for colours; one value for both choosers
// means they can't be open together.
void Face_A_Draw::FunShowChoose()
{
    if (Clip *pan = FunPart(kPan))
        pan->gotoFrame(int_NowOpen_Choose == 1 ? 2 : 1);
    if (Clip *color = FunPart(kColor))
        color->gotoFrame(int_NowOpen_Choose == 3 ? 2 : 1);
    for (int i = 0; i < arr_PanSize.size(); ++i)
        if (Clip *e = FunPart(panEntry(i)))
            e->setVisible(int_NowOpen_Choose == 1);
    for (int i = 0; i < arr_Color.size(); ++i)
        if (Clip *e = FunPart(colorEntry(i)))
            e->setVisible(int_NowOpen_Choose == 3);
}

void Face_A_Draw::FunHook()
{
    // Notes each clip found in arr_Hooked so that FunRemove can take its handlers off. A null is
    // passed through for the caller's own test.
    const auto hooked = [this](Clip *c) {
        if (c) {
            c->setChildrenTakePointer(false);
            arr_Hooked << c;
        }
        return c;
    };
    if (Clip *exit = hooked(FunPart(QStringLiteral("btn_Exit"))))
        Basic_Button::FunHook(exit, Basic_Guard::FunWhile(this, [this] { FunExit(); }));
    if (Clip *finish = hooked(FunPart(kFinish))) {
        // Without a stroke the finish button ignores the pointer and keeps its disabled look.
        const auto look = Basic_Guard::FunWhile(this, [this, finish](int frame) {
            if (int_Draw_Num > 0)
                finish->gotoFrame(frame);
        });
        finish->onPointer(Pointer::Over, [look](const PointerEvent &) { look(2); });
        finish->onPointer(Pointer::Down, [look](const PointerEvent &) { look(2); });
        finish->onPointer(Pointer::Out, [look](const PointerEvent &) { look(1); });
        finish->onPointer(Pointer::Click, Basic_Guard::FunWhile(this, [this, finish](const PointerEvent &) {
                              if (int_Draw_Num <= 0)
                                  return;
                              // The look is reset before the event goes out, because a listener
                              // may remove the pad and the button must not be touched after that.
                              finish->gotoFrame(1);
                              dispatch(Basic_Events::FunFinish);
                          }));
    }
    if (Clip *surface = FunPart(kSurface)) {
        // The surface is noted directly and not through hooked, so its children's pointer setting
        // stays as it was.
        arr_Hooked << surface;
        surface->onPointer(Pointer::Down,
                           Basic_Guard::FunWhile(this, [this](const PointerEvent &e) { FunStartStroke(e.scenePos); }));
    }
    if (Clip *revoke = hooked(FunPart(kRevoke)))
        revoke->onClick(Basic_Guard::FunWhile(this, [this] { RevokeBtn(); }));
    if (Clip *clean = hooked(FunPart(kClean)))
        Basic_Button::FunHook(clean, Basic_Guard::FunWhile(this, [this] { CleanBtn(); }));
    const auto toggle = Basic_Guard::FunWhile(this, [this](int which) {
        // Pressing the open chooser's button closes it; pressing the other one switches straight
        // over, for example from 3 to 1.
        int_NowOpen_Choose = int_NowOpen_Choose == which ? 0 : which;
        FunShowChoose();
    });
    if (Clip *pan = hooked(FunPart(kPan)))
        pan->onClick([toggle] { toggle(1); });
    if (Clip *color = hooked(FunPart(kColor)))
        color->onClick([toggle] { toggle(3); });
    // The chooser entries: each carries its index and shows the look of its size or colour.
    for (const bool pens : {true, false}) {
        const int count = static_cast<int>(pens ? arr_PanSize.size() : arr_Color.size());
        for (int i = 0; i < count; ++i)
            if (Clip *e = hooked(FunPart(pens ? panEntry(i) : colorEntry(i)))) {
                e->setProperty("btnnum", i);
                // Entries count from 0 and frames from 1, so entry 0 shows frame 1.
                if (Clip *icon = e->part(QStringLiteral("mc_Icon")))
                    icon->gotoFrame(i + 1);
                // The index and the kind are captured by value, since both loop variables are gone
                // when the click comes.
                e->onClick(Basic_Guard::FunWhile(this, [this, i, pens] {
                    (pens ? int_NowPan_Choose : int_NowPanColor_Choose) = i;
                    int_NowOpen_Choose = 0;
                    FunShowChoose();
                }));
            }
    }
}

void Face_A_Draw::FunStartStroke(QPointF scenePos)
{
    Clip *surface = FunPart(kSurface);
    Stage *stage = Stage::instance();
    if (!surface || !stage || boo_Drawing)
        return;
    boo_Drawing = true;
    const QPointF p = surface->mapFromScene(scenePos);
    // The new stroke's slot is the count of finished ones; the count stays unchanged until
    // FunEndStroke, so FunMoveStroke finds the same slot.
    const int slot = int_Draw_Num;
    const int size = arr_PanSize.value(int_NowPan_Choose, 5);
    const int color = arr_Color.value(int_NowPanColor_Choose, 0x333333);
    Stroke *stroke = surface->addStroke(p, size, QColor(static_cast<QRgb>(color)), 1);
    // Points are stored flat as x, y, x, y and truncated: (10.7, 20.2) followed by (12.9, 25)
    // becomes 10, 20, 12, 25. The stroke on screen keeps the exact values.
    const QList<int> first{static_cast<int>(std::trunc(p.x())), static_cast<int>(std::trunc(p.y()))};
    // A slot left by an undo is taken over by the next stroke.
    if (slot < arr_Draw_Step.size()) {
        // After three strokes and one undo the count is 2 and the lists hold 3, so slot 2 is
        // overwritten. Its old stroke is already deleted and null, and all six lists must be
        // written together to stay the same length.
        arr_Draw_Step[slot] = int_Now_Step;
        arr_Draw_Point[slot] = first;
        arr_Draw_Size[slot] = size;
        arr_Draw_Alpha[slot] = 1;
        arr_Draw_Color[slot] = color;
        arr_Draw_Movie[slot] = stroke;
    } else {
        arr_Draw_Step << int_Now_Step;
        arr_Draw_Point << first;
        arr_Draw_Size << size;
        arr_Draw_Alpha << 1;
        arr_Draw_Color << color;
        arr_Draw_Movie << stroke;
    }
    int_NowOpen_Choose = 0;
    FunShowChoose();
    // The pen is followed over the whole screen, buttons and panel included.
    int_MoveHook = stage->onPointerMove(Basic_Guard::FunWhile(this, [this](QPointF pos) { FunMoveStroke(pos); }));
    int_UpHook = stage->onPointerUp(Basic_Guard::FunWhile(this, [this](QPointF) { FunEndStroke(); }));
}

void Face_A_Draw::FunMoveStroke(QPointF scenePos)
{
    Clip *surface = FunPart(kSurface);
    const int slot = int_Draw_Num;
    if (!surface || !boo_Drawing || slot >= arr_Draw_Movie.size())
        return;
    const QPointF p = surface->mapFromScene(scenePos);
    // Each move adds two numbers, so the list's length stays even and a point's x is at an even
    // index.
    arr_Draw_Point[slot] << static_cast<int>(std::trunc(p.x())) << static_cast<int>(std::trunc(p.y()));
    if (Stroke *s = arr_Draw_Movie.at(slot))
        s->lineTo(p);
}

void Face_A_Draw::FunEndStroke()
{
    if (Stage *stage = Stage::instance()) {
        stage->offPointer(int_MoveHook);
        stage->offPointer(int_UpHook);
    }
    // The ids are cleared before the boo_Drawing test, so even a release without a stroke leaves
    // no hook noted.
    int_MoveHook = int_UpHook = 0;
    if (!boo_Drawing)
        return;
    boo_Drawing = false;
    // From here the stroke counts as finished: undo can reach it, and the next press uses the slot
    // after it.
    ++int_Draw_Num;
    FunShowLooks();
}

// Deletes the strokes on screen from the given slot on but leaves the lists at their length. The
// exchange with null lets later calls pass over the same slots without deleting twice.
void Face_A_Draw::FunRemoveStrokes(int from)
{
    for (int i = from; i < arr_Draw_Movie.size(); ++i)
        if (Stroke *s = std::exchange(arr_Draw_Movie[i], nullptr))
            delete s;
}

// Empties the lists without deleting any stroke, so strokes still on the surface need
// FunRemoveStrokes first or their pointers are lost.
void Face_A_Draw::FunClearStrokes()
{
    int_Draw_Num = 0;
    arr_Draw_Step.clear();
    arr_Draw_Point.clear();
    arr_Draw_Size.clear();
    arr_Draw_Alpha.clear();
    arr_Draw_Color.clear();
    arr_Draw_Movie.clear();
}

void Face_A_Draw::RevokeBtn()
{
    if (int_Draw_Num <= 0 || boo_Drawing)
        return;
    // Lowered first, so the new count is the index of the stroke to delete: from 3 it becomes 2
    // and slot 2 goes. Its points, size and colour stay in the lists, so whoever reads them must
    // stop at int_Draw_Num, not at the list's end.
    --int_Draw_Num;
    FunRemoveStrokes(int_Draw_Num);
    FunShowLooks();
}

void Face_A_Draw::CleanBtn()
{
    // Cleaning during a stroke would empty the lists that FunMoveStroke is still adding points to.
    if (boo_Drawing)
        return;
    FunRemoveStrokes(0);
    FunClearStrokes();
    FunShowLooks();
}

void Face_A_Draw::FunRemove()
{
    FunMarkRemoved();
    // A stroke may still be under way here, so the stage hooks are dropped and boo_Drawing reset
    // without counting it.
    if (Stage *stage = Stage::instance()) {
        stage->offPointer(int_MoveHook);
        stage->offPointer(int_UpHook);
    }
    int_MoveHook = int_UpHook = 0;
    boo_Drawing = false;
    for (Clip *c : std::as_const(arr_Hooked))
        c->offAllPointers();
    arr_Hooked.clear();
    // Has to run before FunClearStrokes below, which drops the pointers needed to delete the
    // strokes.
    FunRemoveStrokes(0);
    if (sprite_Drew) {
        // It may be going from inside one of its own buttons' handlers.
        sprite_Drew->detach();
        sprite_Drew->deleteLater();
        // With this null, FunPart finds nothing and FunChangeScreen does no layout, so a late call
        // after removal has no effect on the old clip.
        sprite_Drew = nullptr;
    }
    FunClearStrokes();
}
