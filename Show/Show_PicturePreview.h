#pragma once
// The batch preview's controller: starts the shot batch with the first picture (mode 0) or
// adds to it, stores every shot as "Picture/Pat" + n + ".jpg", and leads on to the crop.
// A new batch from a starting screen comes through FunStart.
#include "Show/Show_Base.h"

#include <QImage>
#include <QPointer>
#include <functional>

class Show_PicturePreview : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_PicturePreview> FunCreate(int mode, const QImage &picture,
                                                   std::function<void()> removePrevious);
    // A new batch from the starting screen (Var_Picture set: type, subject, enter type): the
    // batch starts only when the first picture has arrived; giving up leaves the starter as it was.
    static void FunStart(std::function<void()> removeStarter);
    void FunRemove() override;

    QImage bitmap_Picture;

    // Adds a shot to the batch: its file is written off the app thread.
    static void FunAddShot(const QImage &picture);

private:
    Show_PicturePreview(int mode, const QImage &picture, std::function<void()> removePrevious);
};
