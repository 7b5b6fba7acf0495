/*
 * Forwards both callbacks to the shared picture source, naming the gallery as the origin.
 */
#include "Ass/Ass_Gallery.h"

#include "Ass/Ass_PictureSource.h"

void Ass_Gallery::FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp)
{
    Ass_PictureSource::FunGetPicture(Ass_PictureSource::Gallery, std::move(onPicture), std::move(onGiveUp));
}
