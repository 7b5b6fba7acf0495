/*
 * Shows the shot taken last and keeps the batch lists in Var_Picture, which the crop and cover
 * steps read later. The constructor empties those lists for mode 0, and every shot, first or
 * later, enters through FunAddShot. From there the events add another shot, open the crop on the
 * current one, or drop the batch and go back to where the capture began.
 */
#include "Show/Show_PicturePreview.h"

#include "Ass/Ass_PatBatch.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_SavePicture.h"
#include "Face/Picture/Face_P_Preview.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Picture.h"

QPointer<Show_PicturePreview> Show_PicturePreview::FunCreate(int mode, const QImage &picture,
                                                             std::function<void()> removePrevious)
{
    return new Show_PicturePreview(mode, picture, std::move(removePrevious));
}

void Show_PicturePreview::FunStart(std::function<void()> removeStarter)
{
    // No controller exists yet at this point; the preview is made only once a picture arrives, and
    // the starter's removal callback travels with it.
    Ass_PatBatch::FunGetPicture([removeStarter = std::move(removeStarter)](
                                    const QImage &picture) { Show_Routes::PicturePreview(0, picture, removeStarter); },
                                [] {});
}

void Show_PicturePreview::FunAddShot(const QImage &picture)
{
    const int n = Var_Picture::Pat_Num;
    const QString path = Var_Picture::FunShotPath(n);
    // Both lists are grown until index n exists. For the first shot n is 0, so each gets one slot,
    // Pat_NowShow becomes 0 and Pat_Num 1; the second shot then takes slot 1.
    while (Var_Picture::Pat_Address.size() <= n)
        Var_Picture::Pat_Address.append(QString());
    while (Var_Picture::Pat_HasHandle.size() <= n)
        Var_Picture::Pat_HasHandle.append(0);
    Var_Picture::Pat_HasHandle[n] = 0;
    Var_Picture::Pat_Address[n] = path;
    Basic_SavePicture::FunSaveNow(picture, path);
    Var_Picture::Pat_NowShow = n;
    Var_Picture::Pat_Num = n + 1;
}

Show_PicturePreview::Show_PicturePreview(int mode, const QImage &picture, std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious)), bitmap_Picture(picture)
{
    // This must come before FunAddShot, which takes Pat_Num as the new index. Any other mode
    // leaves the lists alone, so the shot lands behind those already there.
    if (mode == 0) {
        Var_Picture::Pat_Num = 0;
        Var_Picture::Pat_Address.clear();
        Var_Picture::Pat_HasHandle.clear();
    }
    FunAddShot(picture);
    // The picture parameter is a reference that may belong to the previous screen, so from here on
    // only the copy in bitmap_Picture is used.
    FunRemovePrevious();
    FunShowView(new Face_P_Preview())->FunShow(bitmap_Picture);
    FunListen(Basic_Events::FunPatPicture, [this] {
        Ass_PatBatch::FunGetPicture(Basic_Guard::FunWhile(this,
                                                          [this](const QImage &more) {
                                                              auto *view = FunView<Face_P_Preview>();
                                                              // With the view gone, the late picture is dropped
                                                              // whole and the batch stays unchanged.
                                                              if (!view)
                                                                  return;
                                                              bitmap_Picture = more;
                                                              FunAddShot(more);
                                                              view->FunRefreshPicture(more);
                                                          }),
                                    [] {});
    });
    FunListen(Basic_Events::FunHandlePicture, [this] { Show_Routes::PictureCut(bitmap_Picture, FunRemoveCallback()); });
    FunListen(Basic_Events::FunExit, [this] {
        Ass_PatBatch::FunDeleteShots();
        Show_Routes::FunPictureBack(FunRemoveCallback());
    });
}

void Show_PicturePreview::FunRemove()
{
    bitmap_Picture = QImage();
    Show_Base::FunRemove();
}
