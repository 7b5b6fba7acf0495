/*
 * Records white smear strokes as lists of points and draws them as the finger moves. A press opens
 * a stroke, moves add points, and a release, a new press or the picture's edge closes it, stores
 * it and sends FunAddGestures. The stored points, not the drawn strokes, are the lasting record:
 * FunRefreshGestures rebuilds the drawing from them at another size. int_Gestures_Num says how
 * many stored entries count, and the lists may be longer.
 */
#include "Face/Picture/Face_P_HandleDraw.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_HiddenAnswer.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"

#include <QPointer>
#include <cmath>

namespace {
const QColor kWhite(0xFF, 0xFF, 0xFF);
}

Face_P_HandleDraw::Face_P_HandleDraw() = default;

void Face_P_HandleDraw::FunShow(int handleType, double size, double width, double height)
{
    int_Handle_Type = handleType;
    num_Size = size;
    num_Show_Width = width;
    num_Show_Height = height;
    int_Gestures_Num = 0;
    arr_Gestures_All.clear();
    arr_Gestures_Size.clear();
    arr_Gestures_MaxWidth.clear();
    arr_Gestures_Sprite.clear();
    arr_Gestures_NowPoint.clear();
    sprite_Draw = ClipLibrary::create(QStringLiteral("p_HandleDraw"));
    addChild(sprite_Draw);
    if (Clip *back = sprite_Draw->part(QStringLiteral("mc_Back"))) {
        back->setWidth(width);
        back->setHeight(height);
        back->setChildrenTakePointer(false);
        back->onPointer(Pointer::Down, Basic_Guard::FunWhile(this, [this](const PointerEvent &e) {
                            if (sprite_Draw)
                                FunPress(sprite_Draw->mapFromScene(e.scenePos));
                        }));
        // Moves count only while the finger is over the layer itself, not over a box above it.
        back->onPointer(Pointer::Move, Basic_Guard::FunWhile(this, [this](const PointerEvent &e) {
                            if (sprite_Draw)
                                FunMoveTo(sprite_Draw->mapFromScene(e.scenePos));
                        }));
    }
}

// Draws only with handle type 1. A press while a stroke is still open closes that one first, which
// stores it and drops its release hook before int_UpHook is overwritten.
void Face_P_HandleDraw::FunPress(QPointF at)
{
    if (int_Handle_Type != 1 || !sprite_Draw)
        return;
    if (boo_Painting)
        FunEndStroke();
    boo_Painting = true;
    arr_Gestures_NowPoint.clear();
    stroke_Now = sprite_Draw->addStroke(at, num_Size, kWhite);
    // The release is heard anywhere on the screen.
    if (Stage *s = Stage::instance()) {
        int_UpHook = s->onPointerUp(Basic_Guard::FunWhile(this, [this](QPointF) { FunRelease(); }));
    }
}

void Face_P_HandleDraw::FunMoveTo(QPointF at)
{
    if (!boo_Painting || !stroke_Now)
        return;
    // Half the stroke's thickness keeps its whole width on the picture: at size 20 on a 600-wide
    // picture, x may run from 10 to 590. After an edge ends the stroke, further moves are ignored
    // until the next press.
    const double r = num_Size / 2;
    if (at.x() < r || at.x() > num_Show_Width - r || at.y() < r || at.y() > num_Show_Height - r) {
        FunEndStroke(); // near the edge the stroke ends as on release
        return;
    }
    stroke_Now->lineTo(at);
    // Points are stored flat as x, y, x, y with fractions cut off, so (12.9, 40.2) adds 12 and 40.
    // The press point is not stored, so an empty list means the finger never moved.
    arr_Gestures_NowPoint << std::trunc(at.x()) << std::trunc(at.y());
}

void Face_P_HandleDraw::FunRelease()
{
    if (boo_Painting)
        FunEndStroke();
}

void Face_P_HandleDraw::FunEndStroke()
{
    boo_Painting = false;
    if (Stage *s = Stage::instance())
        s->offPointer(int_UpHook);
    int_UpHook = 0;
    Stroke *drawn = stroke_Now;
    stroke_Now = nullptr;
    if (arr_Gestures_NowPoint.isEmpty()) {
        if (sprite_Draw && drawn)
            sprite_Draw->deleteChild(drawn); // a tap leaves no stroke
        return;
    }
    // Undo lowers the count but leaves the stored data in place. After three strokes and one undo
    // the count is 2 and the lists hold 3, so the next stroke overwrites index 2 instead of being
    // appended behind the undone one.
    const int i = int_Gestures_Num;
    const auto put = [i](auto &list, const auto &value) {
        if (i < list.size())
            list[i] = value;
        else
            list.append(value);
    };
    put(arr_Gestures_All, arr_Gestures_NowPoint);
    put(arr_Gestures_Size, num_Size);
    put(arr_Gestures_MaxWidth, num_Show_Width);
    // Appended plainly, because FunRevokeGestures does take the last drawn stroke out of this
    // list.
    arr_Gestures_Sprite.append(drawn);
    ++int_Gestures_Num;
    arr_Gestures_NowPoint.clear();
    // Sent last, so that a listener finds the count and the lists already complete.
    dispatch(Basic_Events::FunAddGestures);
}

void Face_P_HandleDraw::FunRefreshGestures(double width, double height)
{
    if (!sprite_Draw)
        return;
    arr_Gestures_Sprite.deleteAll(sprite_Draw);
    num_Show_Width = width;
    num_Show_Height = height;
    if (Clip *back = sprite_Draw->part(QStringLiteral("mc_Back"))) {
        back->setWidth(width);
        back->setHeight(height);
    }
    // Each stroke is redrawn from its original points and the width it was drawn at. These are not
    // rewritten, so repeated zooming adds up no rounding errors.
    for (int i = 0; i < int_Gestures_Num; ++i) {
        if (Basic_HiddenAnswer::FunDrawStroke(sprite_Draw, arr_Gestures_All.value(i), arr_Gestures_Size.value(i),
                                              arr_Gestures_MaxWidth.value(i), width))
            arr_Gestures_Sprite.appendNewest(sprite_Draw);
        else
            arr_Gestures_Sprite.append(nullptr);
    }
}

void Face_P_HandleDraw::FunRevokeGestures()
{
    if (int_Gestures_Num <= 0)
        return;
    --int_Gestures_Num;
    arr_Gestures_Sprite.deleteLast(sprite_Draw);
}

// A stroke still open is dropped without being stored or announced. The release hook sits on the
// stage, not on this layer's clip, so it has to be taken off separately.
void Face_P_HandleDraw::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Draw)
        return;
    if (Stage *s = Stage::instance())
        s->offPointer(int_UpHook);
    int_UpHook = 0;
    boo_Painting = false;
    stroke_Now = nullptr;
    if (Clip *back = sprite_Draw->part(QStringLiteral("mc_Back")))
        back->offAllPointers();
    removeChild(sprite_Draw);
    sprite_Draw->deleteLater();
    sprite_Draw = nullptr;
    int_Gestures_Num = 0;
    arr_Gestures_All.clear();
    arr_Gestures_Size.clear();
    arr_Gestures_MaxWidth.clear();
    arr_Gestures_Sprite.clear();
    arr_Gestures_NowPoint.clear();
}
