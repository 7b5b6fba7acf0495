#pragma once
// The replay of one drawing of a model answer as a small picture: every stroke of its drawing
// text (strokes "index|size|alpha|x1,y1,x2,...|colour" joined by "#") drawn 1:1 in the pad's
// design units into one shape, placed so that the top-left of the points' bounds sits 8 units
// in from the frame, in a frame 16 units larger than the bounds each way. The caller scales
// the whole clip (stroke widths too) to fit its box.
#include "Platform/Clip.h"

#include <QList>
#include <QString>
#include <QStringList>

class Ass_AnswerDrew : public Clip {
    Q_OBJECT
public:
    using Clip::Clip;
    // Once per clip: builds the frame, reads the text and draws it.
    void FunShow(const QString &drawText);
    void FunAssDrawData(const QString &drawText);
    void FunShowDraw();
    void FunRemoveDraw();
    void FunRemove();

    Clip *sprite_DrawItem = nullptr;
    Clip *movie_ShowDraw = nullptr;
    double num_ShowWidth = 16;
    double num_Show_Height = 16;
    int int_Draw_Num = 0;
    double num_Draw_MinX = 0, num_Draw_MaxX = 0, num_Draw_MinY = 0, num_Draw_MaxY = 0;
    QStringList arr_Show_Draw;
    QStringList arr_Draw_Size, arr_Draw_Alpha, arr_Draw_Color;
    QList<QStringList> arr_Draw_Point;
};
