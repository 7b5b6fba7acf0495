#pragma once
// The main screen: the grade title, the settings button, the camera and gallery buttons,
// and the subject shelf, one book for every subject that has a problem (a pupil without any
// sees one maths book). The shelf scrolls horizontally in portrait, vertically in landscape.
#include "Basic/Basic_ExitTips.h"
#include "Basic/Basic_View.h"
#include "Face/Face_Shelf.h"
#include "Var/Var_Main.h"

#include <QList>

class Face_Main : public Basic_View {
    Q_OBJECT
public:
    Face_Main();
    ~Face_Main() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override; // the exit dialog

    Clip *sprite_Main = nullptr;
    QList<QString> arr_Book_Name;
    QList<int> arr_Book_Subject;
    Face_Shelf obj_Shelf{Var_Main::Main_ShowPlace, Var_Main::Main_ShowSubject};

    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    int int_HasShowTips = 0;
    Basic_ExitTips exit_Tips;

private:
    void FunShowTips();
    void FunCloseTips();
    Clip *FunPart(const QString &name) const;
};
