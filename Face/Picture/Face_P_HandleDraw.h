#pragma once
// The smear layer of the cover view: a see-through layer the size of the shown picture on
// which the pupil paints white strokes. Each kept stroke keeps its points (integers), its
// pen width and the layer width it was painted at, and is drawn again by the hidden-answer
// stroke rule when the layer changes size. Event: FunAddGestures (a stroke was kept).
#include "Basic/Basic_View.h"
#include "Platform/ShapeList.h"

#include <QList>

class Face_P_HandleDraw : public Basic_View {
    Q_OBJECT
public:
    Face_P_HandleDraw();
    // handleType 1 paints, any other value ignores presses.
    void FunShow(int handleType, double size, double width, double height);
    void FunRefreshGestures(double width, double height);
    void FunRevokeGestures();
    void FunRemove() override;

    // The finger, in the layer's own units (the pointer path and tests use these).
    void FunPress(QPointF at);
    void FunMoveTo(QPointF at);
    void FunRelease();

    Clip *sprite_Draw = nullptr;
    double num_Size = 12.5;
    double num_Show_Width = 0, num_Show_Height = 0;
    int int_Handle_Type = 1;
    int int_Gestures_Num = 0;
    QList<QList<double>> arr_Gestures_All;
    QList<double> arr_Gestures_Size;
    QList<double> arr_Gestures_MaxWidth;
    ShapeList arr_Gestures_Sprite; // the kept strokes on sprite_Draw, one per gesture
    QList<double> arr_Gestures_NowPoint;

private:
    void FunEndStroke();
    Stroke *stroke_Now = nullptr;
    bool boo_Painting = false;
    int int_UpHook = 0;
};
