#pragma once
// The drawing pad: one drawing of a model answer drawn free-hand over the whole screen, with
// five pen sizes, nine colours, undo of the last stroke, clearing, finishing and leaving.
// The pad draws live while the pen moves and keeps every stroke as integer points in the
// writing surface's design units. Its host (the answer keyboard) reads the stroke lists on
// "FunFinish" and removes it on "FunFinish" or "FunExit" (the exit button or the back key).
#include "Basic/Basic_View.h"

#include <QList>

class Face_A_Draw : public Basic_View {
    Q_OBJECT
public:
    void FunShow(int drawIndex);
    void FunRemove() override;
    // After a rotation or resize: the pad is laid out again and keeps its strokes.
    void FunChangeScreen() override;

    Clip *sprite_Drew = nullptr;
    int int_Now_Step = 0;
    const QList<int> arr_PanSize{3, 5, 10, 15, 20};
    const QList<int> arr_Color{0x333333, 0xB5F0FF, 0xBCF8CE, 0xF8BCBC, 0xC5C4F0,
                               0xF9BBF1, 0xF1C2C9, 0xF4E3BF, 0xC1CFF2};
    int int_NowPan_Choose = 1;
    int int_NowPanColor_Choose = 0;
    int int_NowOpen_Choose = 0; // 0 none, 1 pen sizes, 3 colours

    // Slot i belongs to stroke i; only slots below int_Draw_Num count.
    int int_Draw_Num = 0;
    QList<int> arr_Draw_Step;
    QList<QList<int>> arr_Draw_Point;
    QList<int> arr_Draw_Size;
    QList<double> arr_Draw_Alpha;
    QList<int> arr_Draw_Color;
    QList<Stroke *> arr_Draw_Movie;

private:
    void FunLayout();
    void FunShowLooks();
    void FunShowChoose();
    void FunHook();
    void FunStartStroke(QPointF scenePos);
    void FunMoveStroke(QPointF scenePos);
    void FunEndStroke();
    void FunRemoveStrokes(int from);
    void FunClearStrokes();
    void RevokeBtn();
    void CleanBtn();
    Clip *FunPart(const QString &path) const;
    QList<Clip *> arr_Hooked;
    int int_MoveHook = 0;
    int int_UpHook = 0;
    bool boo_Drawing = false;
};
