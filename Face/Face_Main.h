#pragma once
// The main screen: the grade title, the settings button, the camera and gallery buttons,
// and the subject shelf, one book for every subject that has a problem (a pupil without any
// sees one maths book). The shelf scrolls horizontally in portrait, vertically in landscape.
#include "Basic/Basic_ExitTips.h"
#include "Basic/Basic_View.h"

#include <QList>
#include <memory>

class Basic_Move;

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
    int int_Book_Num = 0;
    QList<Clip *> arr_Book_BtnMovie;

    int int_HasShowFace = 0;
    int int_ScreenDirection = 0;
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    double num_Face_ZoomRate = 1;
    int int_Face_ShowType = 0;
    double num_BookStart_X = 105;
    double num_BookStart_Y = 0;
    std::unique_ptr<Basic_Move> move_Book;
    int int_HasShowTips = 0;
    Basic_ExitTips exit_Tips;

private:
    void FunChooseBooks();
    void FunBuildBooks();
    void FunSavePlace();
    void FunRowLayout(double maskHeight);
    void FunColumnLayout();
    void FunShowTips();
    void FunCloseTips();
    Clip *FunPart(const QString &name) const;
};
