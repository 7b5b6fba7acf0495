#pragma once
// The answer-picture source popup: "拍 照" (camera) or "相 册" (photo library). A picture
// that comes is kept in bitmap_Picture and reported as "FunShowCutPicture"; a tap on the
// backdrop or the back key reports "FunExit". Giving up in the camera or the library leaves
// the popup open. Its host removes it on either event.
#include "Basic/Basic_View.h"

#include <QImage>

class Face_A_GetPictureType : public Basic_View {
    Q_OBJECT
public:
    void FunShow();
    void FunRemove() override;
    // Centred on the screen, the backdrop over all of it.
    void FunChangeScreen() override;

    Clip *sprite_GetPictureType = nullptr;
    QImage bitmap_Picture;

private:
    void PatBtn();
    void PictureBtn();
    void FunAsk(int type); // 1 camera, 2 photo library
    void FunPicture(const QImage &picture);
};
