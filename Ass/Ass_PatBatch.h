#pragma once
// The capture flow's shot batch, as its three screens share it: the next picture from the
// source the flow was started with (Var_Picture::Pat_Type), and the batch's shot files.
#include <QImage>
#include <functional>

class Ass_PatBatch {
public:
    // A picture from the camera (Pat_Type 1) or the photo library (2); another type asks nothing.
    static void FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp);
    // Deletes every shot file of the batch that exists.
    static void FunDeleteShots();
};
