#pragma once
// The cover view: the pupil hides the written answer on a freshly cut picture with white
// boxes and white smear strokes, undoes the newest mark, and zooms the picture to twice its
// size with a double tap. The picture itself never changes: FunAssExamData turns the marks
// on screen into the hidden-answer text (str_Now_HiddenAnswer) for the host to store.
//   view->FunShow(picture); ... view->FunAssExamData(); record.HiddenAnswer = view->str_Now_HiddenAnswer;
// A picture still being made (a crop's cut) is shown from its small stand-in, laid out at its
// own size, and takes its place once it is there; FunPicture gives it, waiting if need be.
// Filing hides the continue and "再标一题" buttons with FunHideContinue().
// Events: FunExit, FunFinish, FunAgain, FunShowNext, FunHandleNext.
#include "Basic/Basic_View.h"
#include "Face/Picture/Face_P_Confirm.h"
#include "Platform/PictureClip.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>

class Face_P_HandleBox;
class Face_P_HandleDraw;

class Face_P_Handle : public Basic_View {
    Q_OBJECT
public:
    Face_P_Handle();
    ~Face_P_Handle() override;

    void FunShow(const QImage &picture);
    void FunShow(const Platform::PendingPicture &picture);
    QImage FunPicture(); // the picture itself
    void FunChangeScreen() override;
    void FunAssExamData();
    void FunRemove() override;
    void FunExit() override;
    void FunHideContinue(); // filing: no continue, no "再标一题"; "结 束" moves to the middle
    // int_NextHandle_Num and the continue button's label from the batch as it stands now (the
    // host calls it again when shots were saved meanwhile).
    void FunFindNext();

    QImage bitmap_Picture; // once it is there
    QSize size_Picture;    // its size in pixels, by which it is laid out
    Clip *sprite_Handle = nullptr;
    Clip *movie_Picture = nullptr;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    double num_ScalingRatio = 1;
    double num_Picture_MinX = 0, num_Picture_MinY = 0, num_Picture_MaxWidth = 0, num_Picture_MaxHeight = 0;
    double num_Picture_X = 0, num_Picture_Y = 0, num_Picture_Width = 0, num_Picture_Height = 0;
    int int_ShowPicture_Type = 0;
    int int_HiddenType = 1;
    int int_ApplySize = 1;
    QPointer<Face_P_HandleDraw> sprite_Draw;
    int int_CoverBox_Num = 0;
    QList<Face_P_HandleBox *> arr_CoverBox_Movie;
    int int_Hidden_Num = 0;
    QList<int> arr_Hidden_Type;
    int int_Click_Num = 0;
    QTimer timer_ClickTime;
    int int_NextHandle_Num = -1;
    QString str_Now_HiddenAnswer;
    Face_P_Confirm obj_ExitTips;
    Platform::PendingPicture obj_Picture;

    static inline int int_DoubleTap_Ms = 400; // tests shorten it

    // The buttons' steps, for hosts and tests.
    void CoverBtn();
    void ApplyBtn();
    void FunAddBox();
    void FunChooseSize(int choice);
    void RevokeBtn();
    void ContinueBtn();
    void OverBtn();
    void FunTap(QPointF scenePos); // one tap on the picture

private:
    void FunChooseTool(int type);
    void FunFitPicture();
    void FunZoomAt(QPointF designPoint);
    void FunShowPicture();
    void FunTakePicture(const QImage &picture); // the picture itself in place of its stand-in
    Clip *FunPart(const QString &path) const;
    QPointer<PictureClip> picture_Shown;
    bool boo_ContinueShown = true;
};
