#pragma once
// The cover step and the end of the capture flow: the cut in the cover view, and each
// finished cut turned into a new problem: a question code, the unmarked picture as
// "CachePicture/" + code + ".jpg", one record at the end of the problem upload queue and one
// at the front of the unanalysed list, and its upload. The end of a batch saves the shots
// not yet handled as whole pictures, one upload after the other, and opens the book.
//
// A save writes the picture first (off the app thread), then the two lists, then starts the
// upload, so a crash never leaves a record without its picture. Moving on to another shot
// reads that shot first and saves only once it is read, so a shot that cannot be read is
// never saved twice under two codes.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class Face_P_Handle;

class Show_PictureHandle : public QObject {
    Q_OBJECT
public:
    static QPointer<Show_PictureHandle> FunCreate(const QImage &cut, std::function<void()> removePrevious);
    void FunRemove();
    std::function<void()> FunRemoveCallback();

    // Saves one new problem from a picture of the given shot (marked handled): the picture
    // file, then the two lists. done(code, saved) runs once that is over; saved is false when
    // the picture could not be written, and then no record was added.
    static void FunSaveProblem(const QImage &picture, const QString &hiddenAnswer, int shot,
                               std::function<void(const QString &code, bool saved)> done);

    QPointer<Face_P_Handle> sprite_HandlePicture;
    int int_Face_Num = -1;
    QImage bitmap_Picture;
    int int_Now_Up = 0;

private:
    Show_PictureHandle(const QImage &cut, std::function<void()> removePrevious);
    void FunSaveCurrent();
    void FunReadShot(int index, std::function<void(const QImage &)> read);
    void FunWalk();
    void FunEndBatch();
    std::function<void()> fun_Remove;
    int int_Saving = 0;        // saves of this controller whose lists are not written yet
    bool boo_Finishing = false; // the walk is over; the book opens once the saves are done
    bool boo_Opened = false;
};
