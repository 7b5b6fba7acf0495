#pragma once
// One picture from the device photo library (the open-file dialog where there is none).
#include <QImage>
#include <functional>

class Ass_Gallery {
public:
    static void FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp);
};
