#include "Show/Show_PicturePreview.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_SavePicture.h"
#include "Face/Picture/Face_P_Preview.h"
#include "Show/Show_PictureCut.h"
#include "Show/Show_PictureFlow.h"
#include "Var/Var_Picture.h"

#include <QCoreApplication>

QPointer<Show_PicturePreview> Show_PicturePreview::FunCreate(int mode, const QImage &picture,
                                                             std::function<void()> removePrevious)
{
    return new Show_PicturePreview(mode, picture, std::move(removePrevious));
}

void Show_PicturePreview::FunAddShot(const QImage &picture)
{
    const int n = Var_Picture::Pat_Num;
    const QString path = Var_Picture::FunShotPath(n);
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
    : QObject(QCoreApplication::instance()), bitmap_Picture(picture), fun_Remove(std::move(removePrevious))
{
    if (mode == 0) {
        Var_Picture::Pat_Num = 0;
        Var_Picture::Pat_Address.clear();
        Var_Picture::Pat_HasHandle.clear();
    }
    FunAddShot(picture);
    if (auto remove = std::exchange(fun_Remove, nullptr))
        remove();
    sprite_Preview = new Face_P_Preview();
    int_Face_Num = Basic_Parents::FunShow(sprite_Preview);
    sprite_Preview->FunShow(bitmap_Picture);
    QPointer<Show_PicturePreview> self(this);
    sprite_Preview->listen(Basic_Events::FunPatPicture, [self] {
        Show_PictureFlow::FunGetPicture(
            [self](const QImage &more) {
                if (!self || !self->sprite_Preview)
                    return;
                self->bitmap_Picture = more;
                FunAddShot(more);
                self->sprite_Preview->FunRefreshPicture(more);
            },
            [] {});
    });
    sprite_Preview->listen(Basic_Events::FunHandlePicture, [self] {
        if (self)
            Show_PictureCut::FunCreate(self->bitmap_Picture, self->FunRemoveCallback());
    });
    sprite_Preview->listen(Basic_Events::FunExit, [self] {
        if (!self)
            return;
        Show_PictureFlow::FunDeleteShots();
        Show_PictureFlow::FunBackToStart(self->FunRemoveCallback());
    });
}

std::function<void()> Show_PicturePreview::FunRemoveCallback()
{
    QPointer<Show_PicturePreview> self(this);
    return [self] {
        if (self)
            self->FunRemove();
    };
}

void Show_PicturePreview::FunRemove()
{
    if (sprite_Preview) {
        sprite_Preview->unlistenAll();
        sprite_Preview->FunRemove();
        Basic_Parents::FunRemove(int_Face_Num);
        int_Face_Num = -1;
        sprite_Preview = nullptr;
    }
    bitmap_Picture = QImage();
    deleteLater();
}
