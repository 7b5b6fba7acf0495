#pragma once
// The cover step and the end of the capture flow: the cut in the cover view, and each
// finished cut turned into a new problem: a question code, the unmarked picture as
// "CachePicture/" + code + ".jpg", one record at the end of the problem upload queue and one
// at the front of the unanalysed list, and its upload. The end of a batch saves the shots
// not yet handled as whole pictures, one upload after the other, and opens the book.
//
// A save writes the picture first (off the app thread), then the two lists, then starts the
// upload, so a crash never leaves a record without its picture; a step of the view goes on
// only once its save is on the disk. A save that storage refuses adds nothing, leaves its
// shot unhandled and tells the pupil; the cover view stays, so the same step can save it
// again (the cut shown is never saved twice). Moving on to another shot reads that shot
// first and saves only once it is read, so a shot that cannot be read is never saved twice
// under two codes. While a step is under way (a shot read, a save, the end of a batch) the
// view's events, the back key among them, wait for it. A cut still being made is shown at
// once and saved once it is there.
#include "Basic/Basic_SubView.h"
#include "Platform/PictureClip.h"
#include "Show/Show_Base.h"

#include <QImage>
#include <QPointer>
#include <functional>

class Show_PictureHandle : public Show_Base {
    Q_OBJECT
public:
    // The cut, made already or as it is being made: shown at once, saved once it is there.
    static QPointer<Show_PictureHandle> FunCreate(const Platform::PendingPicture &cut,
                                                  std::function<void()> removePrevious);
    void FunRemove() override;

    // Saves one new problem from a picture of the given shot: the picture file, then the two
    // lists, and only then is the shot marked handled. done(code, saved) runs once that is
    // over; saved is false when the picture or a list could not be written, and then nothing
    // was added.
    static void FunSaveProblem(const QImage &picture, const QString &hiddenAnswer, int shot,
                               std::function<void(const QString &code, bool saved)> done);

    QImage bitmap_Picture;
    int int_Now_Up = 0;

private:
    // cut by value: the screen it comes from goes first, and its cut with it.
    Show_PictureHandle(Platform::PendingPicture cut, std::function<void()> removePrevious);
    bool FunBegin();    // starts a step unless one is under way
    void FunStepOver(); // the step ended on this view: the overlay goes, the events count again
    void FunSaveCurrent(std::function<void()> then);
    void FunSaveFailed();
    void FunReadShot(int index, std::function<void(const QImage &)> read);
    void FunWalk();
    void FunEndBatch();
    bool boo_Busy = false;
    bool boo_Saved = false; // the cut shown is a saved problem already
    bool boo_Opened = false;
    Basic_SubView slot_Tips;
};
