#pragma once
// The crop step of the capture flow: one shot of the batch in the crop view, the previous
// and next shot, on to the cover step with the cut, or back to where the flow started.
#include "Show/Show_Base.h"

#include <QImage>
#include <QPointer>
#include <functional>

class Show_PictureCut : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_PictureCut> FunCreate(const QImage &picture, std::function<void()> removePrevious);
    void FunRemove() override;

    QImage bitmap_Picture;

private:
    Show_PictureCut(const QImage &picture, std::function<void()> removePrevious);
    void FunShowShot(int target);
};
