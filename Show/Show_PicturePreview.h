#pragma once
// The batch preview's controller: starts the shot batch with the first picture (mode 0) or
// adds to it, stores every shot as "Picture/Pat" + n + ".jpg", and leads on to the crop.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class Face_P_Preview;

class Show_PicturePreview : public QObject {
    Q_OBJECT
public:
    static QPointer<Show_PicturePreview> FunCreate(int mode, const QImage &picture, std::function<void()> removePrevious);
    void FunRemove();
    std::function<void()> FunRemoveCallback();

    QPointer<Face_P_Preview> sprite_Preview;
    int int_Face_Num = -1;
    QImage bitmap_Picture;

    // Adds a shot to the batch: its file is written off the app thread.
    static void FunAddShot(const QImage &picture);

private:
    Show_PicturePreview(int mode, const QImage &picture, std::function<void()> removePrevious);
    std::function<void()> fun_Remove;
};
