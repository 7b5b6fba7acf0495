/*
 * Forwards to the platform's bitmap copy and adds no step.
 */
#include "Ass/Ass_Picture.h"

#include "Platform/Bitmap.h"

QImage Ass_Picture::FunAssPicture(const QImage &picture) { return Platform::Bitmap::copy(picture); }
