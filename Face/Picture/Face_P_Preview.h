#pragma once
// The batch preview: the latest shot fitted into its area, a button for one more shot from
// the same source and one that goes on to the crop. Its exit asks first.
// Events: FunPatPicture, FunHandlePicture, FunExit (confirmed).
#include "Basic/Basic_View.h"
#include "Face/Picture/Face_P_Confirm.h"

#include <QImage>
#include <QPointer>

class Face_P_Preview : public Basic_View {
    Q_OBJECT
public:
    Face_P_Preview();
    void FunShow(const QImage &picture);
    void FunRefreshPicture(const QImage &picture);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override; // the confirmation

    Clip *spirte_Preview = nullptr;
    QImage bitmap_Picture;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    double num_Side = 20, num_Top = 140, num_MaxWidth = 0, num_MaxHeight = 0;
    QRectF rect_Picture; // where the picture is shown
    Face_P_Confirm obj_ExitTips;

private:
    void FunHookButton(Clip *button, const QString &event);
    Clip *FunPart(const QString &path) const;
    bool boo_Titled = false;
};
