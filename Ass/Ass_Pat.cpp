/*
 * Forwards to the shared picture source with the camera kind, moving both callbacks on.
 */
#include "Ass/Ass_Pat.h"

#include "Ass/Ass_PictureSource.h"

void Ass_Pat::FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp)
{
    Ass_PictureSource::FunGetPicture(Ass_PictureSource::Camera, std::move(onPicture), std::move(onGiveUp));
}
