#pragma once
// The piece list: every cut piece of the crop view in a scrolling column, 600 units wide
// each. The pupil chooses a piece, edits or deletes it, adds one, or uses the stitched
// picture (the pieces one below the other at the widest piece's width). The crop view
// takes its four piece values back when it closes the list.
// Events: FunExit, FunShowOtherPicture, FunRemakePicture, FunAddPicture, FunUsePicture.
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"

#include <QImage>
#include <QList>
#include <memory>

class Face_P_CutShow : public Basic_View {
    Q_OBJECT
public:
    struct Pieces {
        int picturenum = 0;
        QList<QImage> picturedetail;
        QList<QImage> picturecut;
        int picturenow = 0;
    };
    Face_P_CutShow();
    ~Face_P_CutShow() override;

    void FunShow(const Pieces &pieces);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    int int_Picture_Num = 0;
    QList<QImage> arr_Picture_Detail;
    QList<QImage> arr_Picture_Cut;
    int int_Picture_Now = 0;
    int int_NowChoose = 0;
    QList<Clip *> arr_Item_Movie;
    QList<double> arr_Item_Height;
    int num_Picture_MaxWidth = 0;
    QImage bitmap_CutPicture;
    double num_Face_ZoomRate = 1;
    double num_Mask_Height = 0;
    double num_ShowDetail_Height = 0;
    Basic_ScrollWindow move_Detail;
    Clip *sprite_CutShow = nullptr;

    // The steps of the buttons, for tests.
    void FunChoose(int index);
    void FunEdit(int index);
    void FunDelete(int index);
    void FunUse();
    void FunAdd();

private:
    void FunShowDetail(); // builds the column
    void FunRemoveItems();
    void FunSetMove();
    Clip *FunPart(const QString &path) const;
};
