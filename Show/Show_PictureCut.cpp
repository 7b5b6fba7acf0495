#include "Show/Show_PictureCut.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Parents.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Show/Show_PictureFlow.h"
#include "Show/Show_PictureHandle.h"
#include "Var/Var_Picture.h"

#include <QCoreApplication>

QPointer<Show_PictureCut> Show_PictureCut::FunCreate(const QImage &picture, std::function<void()> removePrevious)
{
    return new Show_PictureCut(picture, std::move(removePrevious));
}

Show_PictureCut::Show_PictureCut(const QImage &picture, std::function<void()> removePrevious)
    : QObject(QCoreApplication::instance()), bitmap_Picture(picture), fun_Remove(std::move(removePrevious))
{
    if (auto remove = std::exchange(fun_Remove, nullptr))
        remove();
    sprite_CutPicture = new Face_P_Cut();
    int_Face_Num = Basic_Parents::FunShow(sprite_CutPicture);
    sprite_CutPicture->FunShow(bitmap_Picture); // the caller's picture may have gone with its screen
    if (Var_Picture::Pat_Num > 1)
        for (const char *name : {"mc_UpPicture", "mc_NextPicture"})
            if (Clip *c = sprite_CutPicture->sprite_Cut->part(QString::fromLatin1(name)))
                c->setVisible(true);
    QPointer<Show_PictureCut> self(this);
    sprite_CutPicture->listen(Basic_Events::FunUpPicture, [self] {
        if (self)
            self->FunShowShot(Var_Picture::Pat_NowShow == 0 ? Var_Picture::Pat_Num - 1 : Var_Picture::Pat_NowShow - 1);
    });
    sprite_CutPicture->listen(Basic_Events::FunNextPicture, [self] {
        if (self)
            self->FunShowShot(Var_Picture::Pat_NowShow >= Var_Picture::Pat_Num - 1 ? 0 : Var_Picture::Pat_NowShow + 1);
    });
    sprite_CutPicture->listen(Basic_Events::FunFinish, [self] {
        if (self && self->sprite_CutPicture)
            Show_PictureHandle::FunCreate(self->sprite_CutPicture->bitmap_CutPicture, self->FunRemoveCallback());
    });
    sprite_CutPicture->listen(Basic_Events::FunExit, [self] {
        if (!self)
            return;
        Show_PictureFlow::FunDeleteShots();
        Show_PictureFlow::FunBackToStart(self->FunRemoveCallback());
    });
}

void Show_PictureCut::FunShowShot(int target)
{
    Basic_Loading::FunShow(QStringLiteral("加载图片数据..."));
    QPointer<Show_PictureCut> self(this);
    Basic_Local::FunGetPicture(
        Var_Picture::Pat_Address.value(target),
        [self, target](const QImage &picture) {
            Basic_Loading::FunRemove();
            if (!self)
                return;
            Var_Picture::Pat_NowShow = target;
            FunCreate(picture, self->FunRemoveCallback());
        },
        [] { Basic_Loading::FunRemove(); });
}

std::function<void()> Show_PictureCut::FunRemoveCallback()
{
    QPointer<Show_PictureCut> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_PictureCut::FunRemove()
{
    if (sprite_CutPicture) {
        sprite_CutPicture->unlistenAll();
        sprite_CutPicture->FunRemove();
        Basic_Parents::FunRemove(int_Face_Num);
        int_Face_Num = -1;
        sprite_CutPicture = nullptr;
    }
    bitmap_Picture = QImage();
    deleteLater();
}
