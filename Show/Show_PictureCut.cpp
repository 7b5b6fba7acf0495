/*
 * Puts one shot of the batch into the crop view and routes the four events of that view. Moving to
 * another shot does not reuse this controller: FunShowShot loads the picture, then a new crop
 * screen is opened that takes this one away. Finishing hands the cut on, while exit deletes the
 * shot files before going back.
 */
#include "Show/Show_PictureCut.h"

#include "Ass/Ass_PatBatch.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Picture.h"

QPointer<Show_PictureCut> Show_PictureCut::FunCreate(const QImage &picture, std::function<void()> removePrevious)
{
    return new Show_PictureCut(picture, std::move(removePrevious));
}

Show_PictureCut::Show_PictureCut(const QImage &picture, std::function<void()> removePrevious)
    : Show_Base(std::move(removePrevious)), bitmap_Picture(picture)
{
    FunRemovePrevious();
    auto *view = FunShowView(new Face_P_Cut());
    view->FunShow(bitmap_Picture); // the caller's picture may have gone with its screen
    view->boo_CutLater = true;     // the cover view shows the cut while it is made
    // A batch of one has no other shot to move to, so the two parts are made visible only from two
    // shots up.
    if (Var_Picture::Pat_Num > 1)
        for (const char *name : {"mc_UpPicture", "mc_NextPicture"})
            if (Clip *c = view->sprite_Cut->part(QString::fromLatin1(name)))
                c->setVisible(true);
    FunListen(Basic_Events::FunUpPicture, [this] {
        // Wraps round: with 3 shots, going back from 0 gives 2.
        FunShowShot(Var_Picture::Pat_NowShow == 0 ? Var_Picture::Pat_Num - 1 : Var_Picture::Pat_NowShow - 1);
    });
    FunListen(Basic_Events::FunNextPicture, [this] {
        // The same wrap forwards: with 3 shots, 1 gives 2 and 2 gives 0.
        FunShowShot(Var_Picture::Pat_NowShow >= Var_Picture::Pat_Num - 1 ? 0 : Var_Picture::Pat_NowShow + 1);
    });
    FunListen(Basic_Events::FunFinish, [this] {
        if (auto *cut = FunView<Face_P_Cut>())
            Show_Routes::PictureHandle(cut->obj_Cut, FunRemoveCallback());
    });
    FunListen(Basic_Events::FunExit, [this] {
        Ass_PatBatch::FunDeleteShots();
        Show_Routes::FunPictureBack(FunRemoveCallback());
    });
}

void Show_PictureCut::FunShowShot(int target)
{
    Basic_Loading::FunShow(QStringLiteral("加载图片数据..."));
    auto show = Basic_Guard::FunWhile(this, [this, target](const QImage &picture) {
        // Written only once the picture has arrived, so a failed load leaves the index on the shot
        // still shown.
        Var_Picture::Pat_NowShow = target;
        Show_Routes::PictureCut(picture, FunRemoveCallback());
    });
    Basic_Local::FunGetPicture(
        Var_Picture::Pat_Address.value(target),
        [show](const QImage &picture) {
            Basic_Loading::FunRemove();
            show(picture);
        },
        [] { Basic_Loading::FunRemove(); });
}

void Show_PictureCut::FunRemove()
{
    // Lets go of the picture now, as the controller itself lives on until its deferred deletion.
    bitmap_Picture = QImage();
    Show_Base::FunRemove();
}
