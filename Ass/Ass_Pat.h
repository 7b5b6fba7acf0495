#pragma once
// One picture from the device camera (the open-file dialog where there is no camera).
#include <QImage>
#include <functional>

class Ass_Pat {
public:
    static void FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp);
};
