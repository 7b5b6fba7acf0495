#pragma once
// A cover button (set_Version_Btn and its kind): a book's cover picture, or its name where
// there is no cover yet, in a box that shows whether it is chosen; a tab shows the name
// alone. Covers come from storage when they are there, else they are downloaded (and kept)
// from the covers' base address (Var_Main::Address_LogoPicture).
#include "Platform/Display.h"

#include <QImage>
#include <QString>
#include <functional>

class Basic_CoverButton {
public:
    // Draws the button anew: frame 2 and the marked box when marked.
    static void FunDraw(Clip *button, const QString &name, const QImage &cover, bool marked, bool tab);
    // A cover by its stored path: from storage when it is there, else downloaded from base.
    static void FunLoadCover(const QString &base, const QString &path, std::function<void(const QImage &)> ok,
                             std::function<void()> fail);
};
