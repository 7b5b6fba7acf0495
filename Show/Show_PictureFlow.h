#pragma once
// What the three controllers of the capture flow share: the flow's own picture source, the
// shot files, the way back to the screen that started the flow, and the book that opens at
// the end of a batch. The practice books come in through the main screen's route hook;
// until it is set, the main screen stands in for them.
#include <QImage>
#include <functional>

class Show_PictureFlow {
public:
    // A picture from the camera (Pat_Type 1) or the photo library (2); another type asks nothing.
    static void FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp);
    // A new batch from the starting screen: set Var_Picture first (type, subject, enter type).
    static void FunStart(std::function<void()> removeStarter);
    // Deletes every shot file of the batch that exists.
    static void FunDeleteShots();
    // A cancelled flow: back to the screen named by Pat_EnterType.
    static void FunBackToStart(std::function<void()> removePrevious);
    // The end of a batch: the wrong book of the batch's subject, on its unanalysed group.
    static void FunOpenBook(std::function<void()> removePrevious);
};
