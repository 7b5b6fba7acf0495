#pragma once
// The crop step of the capture flow: one shot of the batch in the crop view, the previous
// and next shot, on to the cover step with the cut, or back to where the flow started.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class Face_P_Cut;

class Show_PictureCut : public QObject {
    Q_OBJECT
public:
    static QPointer<Show_PictureCut> FunCreate(const QImage &picture, std::function<void()> removePrevious);
    void FunRemove();
    std::function<void()> FunRemoveCallback();

    QPointer<Face_P_Cut> sprite_CutPicture;
    int int_Face_Num = -1;
    QImage bitmap_Picture;

private:
    Show_PictureCut(const QImage &picture, std::function<void()> removePrevious);
    void FunShowShot(int target);
    std::function<void()> fun_Remove;
};
