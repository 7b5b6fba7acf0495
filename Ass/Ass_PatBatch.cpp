/*
 * Serves the capture flow from the shared state in Var_Picture: Pat_Type picks the source, and
 * Pat_Num with Pat_Address names the shot files to delete.
 */
#include "Ass/Ass_PatBatch.h"

#include "Ass/Ass_Gallery.h"
#include "Ass/Ass_Pat.h"
#include "Basic/Basic_Local.h"
#include "Var/Var_Picture.h"

void Ass_PatBatch::FunGetPicture(std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp)
{
    if (Var_Picture::Pat_Type == 1)
        Ass_Pat::FunGetPicture(std::move(onPicture), std::move(onGiveUp));
    else if (Var_Picture::Pat_Type == 2)
        Ass_Gallery::FunGetPicture(std::move(onPicture), std::move(onGiveUp));
}

void Ass_PatBatch::FunDeleteShots()
{
    for (int i = 0; i < Var_Picture::Pat_Num && i < Var_Picture::Pat_Address.size(); ++i) {
        const QString &path = Var_Picture::Pat_Address.at(i);
        // The try stands inside the loop so that one failing file does not keep the later ones
        // from being deleted.
        try {
            if (Basic_Local::FunJuge(path))
                Basic_Local::FunDeleteFile(path);
        } catch (...) {
            // A shot that cannot be deleted is written over by the next batch.
        }
    }
}
