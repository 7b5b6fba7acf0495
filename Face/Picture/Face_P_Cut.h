#pragma once
// The crop view: one picture becomes the picture of one problem. The pupil picks the
// subject, moves and sizes the crop frame, turns the picture by quarter turns, sees it in
// black and white with a contrast knob or in colour, takes it again, and may add pieces
// from further pictures, which the piece list stitches into one. The result is handed back
// in bitmap_CutPicture.
//
// It works on the screen stack (the crop controller, filing's re-cut) or as a child of
// another view (the answer keyboard, which forwards FunChangeScreen). Hosts:
//   view->FunShow(picture);                  // the host has put the view on the stack or into itself
//   view->int_ShowFace_Type = 1;             // re-cut: no retake, no "拼图", exit without asking
//   view->FunShowChooser(false);             // hide the subject chooser (filing, answer keyboard)
//   view->listen(Basic_Events::FunFinish, ...);  // result in bitmap_CutPicture
//   view->listen(Basic_Events::FunExit, ...);
//   view->boo_CutLater = true;               // "确定" on one piece: the full-size cut is made on
//                                            // the thread pool; obj_Cut shows it small meanwhile
// Events: FunFinish, FunExit, FunUpPicture, FunNextPicture.
#include "Ass/Ass_CutFrame.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_View.h"
#include "Face/Picture/Face_P_Confirm.h"
#include "Platform/PictureClip.h"

#include <QImage>
#include <QList>

class Basic_Tips;
class Face_P_CutShow;

class Face_P_Cut : public Basic_View {
    Q_OBJECT
public:
    Face_P_Cut();
    ~Face_P_Cut() override;

    void FunShow(const QImage &picture);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;
    // Shows or hides the subject chooser; the next layout takes the new picture area.
    void FunShowChooser(bool shown);

    int int_ShowFace_Type = 0;
    QImage bitmap_CutPicture;
    bool boo_CutLater = false;
    Platform::PendingPicture obj_Cut; // the result, as it is being made or made
    Clip *sprite_Cut = nullptr;

    // pieces
    int int_Picture_Num = 0;
    int int_Picture_Now = 0;
    QList<QImage> arr_Picture_Detail;
    QList<QImage> arr_Picture_Cut;
    // frame and picture geometry
    Ass_CutFrame obj_Frame;
    // subjects
    int int_Subject_Num = 0;
    QList<int> arr_Subject_Id;
    QList<QString> arr_Subject_Name;
    QList<Clip *> arr_Subject_Movie;
    double num_Subject_BandHeight = 80;

    Basic_SubView slot_CutShow; // the piece list (Face_P_CutShow) while it is open
    Face_P_Confirm obj_ExitTips;

    // The steps the buttons take, for hosts and tests.
    void FunCutPicture();  // the edited piece's cut
    void FunYesBtn();      // "确定"
    void FunContinueBtn(); // "拼图"
    void FunRemakeBtn();   // "重拍" / "重取"
    void FunBadge();       // the number badge
    void TurnLeftBtn();
    void TurnRightBtn();
    void ColorBtn();
    void FunSetContrast(double s, bool save); // the knob at s (0..1)
    bool FunChooserShown() const;

private:
    void FunShowPicture();      // the edited piece afresh
    void FunShowPictureAgain(); // refit in the current turn
    void FunShowPictureColor(); // the filter of the colour mode
    void FunShowCut();          // frame parts from the frame
    void FunShowBadge();
    void FunShowSubject();
    void FunShowNowChooseSubject();
    void FunShowSubjectPlace();
    void FunRemoveSubject();
    void FunHookDrag(Clip *part, Ass_CutFrame::Part which);
    void FunHookKnob();
    void FunOpenCutShow();
    void FunCloseCutShow();
    void FunAfterCutShow(bool showLastIfDeleted);
    void FunTakePicture(std::function<void(const QImage &)> use);
    Clip *FunPart(const QString &path) const;

    class PictureClip *picture_Show1 = nullptr;
    class PictureClip *picture_Show2 = nullptr;
    bool boo_ChooserShown = true;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
};
