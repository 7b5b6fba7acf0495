/*
 * Turns a drawing text into a framed picture in two stages. FunAssDrawData splits the text into
 * parallel lists, one entry per stroke, and gathers the bounds of the points; FunShowDraw then
 * builds the shape from those lists and sizes the frame by the bounds. FunShow runs both in that
 * order, after creating the frame clip.
 */
#include "Ass/Ass_AnswerDrew.h"

#include "Basic/Basic_Value.h"
#include "Platform/ClipLibrary.h"

#include <QColor>
#include <algorithm>

void Ass_AnswerDrew::FunShow(const QString &drawText)
{
    sprite_DrawItem = ClipLibrary::create(QStringLiteral("a_AnswerDraw_Item"));
    addChild(sprite_DrawItem);
    FunAssDrawData(drawText);
    FunShowDraw();
}

void Ass_AnswerDrew::FunAssDrawData(const QString &drawText)
{
    arr_Show_Draw.clear();
    arr_Draw_Size.clear();
    arr_Draw_Alpha.clear();
    arr_Draw_Color.clear();
    arr_Draw_Point.clear();
    int_Draw_Num = 0;
    num_Draw_MinX = num_Draw_MinY = 100000;
    num_Draw_MaxX = num_Draw_MaxY = 0;
    bool anyPoint = false;
    if (!drawText.isEmpty()) {
        arr_Show_Draw = drawText.split(QLatin1Char('#'));
        int_Draw_Num = static_cast<int>(arr_Show_Draw.size());
        for (const QString &stroke : arr_Show_Draw) {
            const QStringList fields = stroke.split(QLatin1Char('|'));
            // value() yields an empty text for a missing field, so the four lists keep one entry
            // per stroke and FunShowDraw can use the same index in each.
            arr_Draw_Size << fields.value(1);
            arr_Draw_Alpha << fields.value(2);
            arr_Draw_Color << fields.value(4);
            const QStringList points = fields.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
            arr_Draw_Point << points;
            // Coordinates are taken in pairs; an odd one at the end is dropped, here and in
            // FunShowDraw alike.
            for (int i = 0; i + 1 < points.size(); i += 2) {
                const double x = Basic_Value::FunNumber(points.at(i));
                const double y = Basic_Value::FunNumber(points.at(i + 1));
                num_Draw_MinX = std::min(num_Draw_MinX, x);
                num_Draw_MaxX = std::max(num_Draw_MaxX, x);
                num_Draw_MinY = std::min(num_Draw_MinY, y);
                num_Draw_MaxY = std::max(num_Draw_MaxY, y);
                anyPoint = true;
            }
        }
    }
    // Without a single point the frame is as for an empty drawing, 16 by 16.
    if (!anyPoint)
        num_Draw_MinX = num_Draw_MaxX = num_Draw_MinY = num_Draw_MaxY = 0;
}

void Ass_AnswerDrew::FunShowDraw()
{
    // Clears the earlier shape first, so drawing again replaces it instead of stacking a second
    // one.
    FunRemoveDraw();
    movie_ShowDraw = new Clip();
    for (int s = 0; s < int_Draw_Num; ++s) {
        const QStringList &coords = arr_Draw_Point.at(s);
        QList<QPointF> points;
        for (int i = 0; i + 1 < coords.size(); i += 2)
            points << QPointF(Basic_Value::FunNumber(coords.at(i)), Basic_Value::FunNumber(coords.at(i + 1)));
        if (points.isEmpty())
            continue;
        const double size = Basic_Value::FunNumber(arr_Draw_Size.at(s));
        // An empty opacity means fully opaque; a number is limited to 0..1, so "2" draws as 1.
        const double alpha =
            arr_Draw_Alpha.at(s).isEmpty() ? 1 : std::clamp(Basic_Value::FunNumber(arr_Draw_Alpha.at(s)), 0.0, 1.0);
        const QColor color(static_cast<QRgb>(Basic_Value::FunInt(arr_Draw_Color.at(s)) & 0xFFFFFF));
        // A single point has no line to draw, so it becomes a dot made from half the pen size.
        if (points.size() == 1)
            movie_ShowDraw->addDot(points.first(), size / 2, color, alpha);
        else
            movie_ShowDraw->addPolyline(points, size, color, alpha);
    }
    // Points from (10, 20) to (110, 60) give a frame of 116 by 56. The shape then moves to (-2,
    // -12), which puts the point (10, 20) at (8, 8).
    num_ShowWidth = 16 + num_Draw_MaxX - num_Draw_MinX;
    num_Show_Height = 16 + num_Draw_MaxY - num_Draw_MinY;
    if (!sprite_DrawItem)
        return;
    if (Clip *show = sprite_DrawItem->part(QStringLiteral("mc_Show"))) {
        show->addChild(movie_ShowDraw);
        movie_ShowDraw->setPos(8 - num_Draw_MinX, 8 - num_Draw_MinY);
        // Strokes wider than 16 units along the edge are cut off where the frame ends.
        show->setMask(QRectF(0, 0, num_ShowWidth, num_Show_Height));
    }
    for (const char *name : {"mc_Mask", "mc_Back"})
        if (Clip *c = sprite_DrawItem->part(QLatin1String(name))) {
            c->setWidth(num_ShowWidth);
            c->setHeight(num_Show_Height);
        }
}

void Ass_AnswerDrew::FunRemoveDraw()
{
    if (!movie_ShowDraw)
        return;
    movie_ShowDraw->detach();
    delete movie_ShowDraw;
    // Reset so that a second removal returns early and does not delete again.
    movie_ShowDraw = nullptr;
}

void Ass_AnswerDrew::FunRemove()
{
    // The shape goes first, while the frame part that holds it still exists.
    FunRemoveDraw();
    if (sprite_DrawItem) {
        sprite_DrawItem->detach();
        delete sprite_DrawItem;
        sprite_DrawItem = nullptr;
    }
}
