/*
 * Runs the shared steps of a capture batch on the state in Var_Picture, without an object of its
 * own. Pat_Type picks the picture source, Pat_EnterType the screen a cancelled batch returns to,
 * and Pat_Subject the book a finished one opens. The callback that removes the current screen is
 * passed on to the controller created next.
 */
#include "Show/Show_PictureFlow.h"

#include "Ass/Ass_Gallery.h"
#include "Ass/Ass_Pat.h"
#include "Basic/Basic_Local.h"
#include "Show/Show_Main.h"
#include "Show/Show_PicturePreview.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

void Show_PictureFlow::FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp)
{
    if (Var_Picture::Pat_Type == 1)
        Ass_Pat::FunGetPicture(std::move(onPicture), std::move(onGiveUp));
    else if (Var_Picture::Pat_Type == 2)
        Ass_Gallery::FunGetPicture(std::move(onPicture), std::move(onGiveUp));
}

void Show_PictureFlow::FunStart(std::function<void()> removeStarter)
{
    // The batch starts only when the first picture has arrived; giving up leaves the
    // starting screen as it was.
    FunGetPicture([removeStarter](const QImage &picture) { Show_PicturePreview::FunCreate(0, picture, removeStarter); },
                  [] {});
}

void Show_PictureFlow::FunDeleteShots()
{
    // Both bounds count: with Pat_Num 3 but 2 addresses, only 0 and 1 are visited and at() stays
    // in range.
    for (int i = 0; i < Var_Picture::Pat_Num && i < Var_Picture::Pat_Address.size(); ++i) {
        const QString path = Var_Picture::Pat_Address.at(i);
        // Caught for each shot, so one failure does not keep the remaining files from being
        // deleted.
        try {
            if (Basic_Local::FunJuge(path))
                Basic_Local::FunDeleteFile(path);
        } catch (...) {
            // A shot that cannot be deleted is written over by the next batch.
        }
    }
}

void Show_PictureFlow::FunBackToStart(std::function<void()> removePrevious)
{
    if (Var_Picture::Pat_EnterType == 1) {
        Show_WrongBook::FunCreate(std::move(removePrevious));
        return;
    }
    if (Var_Picture::Pat_EnterType == 2 && Show_Main::fun_ShowPracticeBook) {
        Show_Main::fun_ShowPracticeBook(std::move(removePrevious));
        return;
    }
    Show_Main::FunCreate(std::move(removePrevious));
}

void Show_PictureFlow::FunOpenBook(std::function<void()> removePrevious)
{
    Var_Main::WrongBook_ShowType = 0;
    Var_Main::WrongBook_Subject = Var_Picture::Pat_Subject;
    Show_WrongBook::FunCreate(std::move(removePrevious));
}
