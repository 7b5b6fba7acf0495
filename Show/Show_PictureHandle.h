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
#include "Show/Show_Base.h"

#include <QImage>
#include <QPointer>
#include <functional>

class Show_PictureHandle : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_PictureHandle> FunCreate(const QImage &cut, std::function<void()> removePrevious);
    void FunRemove() override;

    // Saves one new problem from a picture of the given shot (marked handled): the picture
    // file, then the two lists. done(code, saved) runs once that is over; saved is false when
    // the picture could not be written, and then no record was added.
    static void FunSaveProblem(const QImage &picture, const QString &hiddenAnswer, int shot,
                               std::function<void(const QString &code, bool saved)> done);

    QImage bitmap_Picture;
    int int_Now_Up = 0;

private:
    Show_PictureHandle(const QImage &cut, std::function<void()> removePrevious);
    void FunSaveCurrent();
    void FunReadShot(int index, std::function<void(const QImage &)> read);
    void FunWalk();
    void FunEndBatch();
    int int_Saving = 0;         // saves of this controller whose lists are not written yet
    bool boo_Finishing = false; // the walk is over; the book opens once the saves are done
    bool boo_Opened = false;
};
