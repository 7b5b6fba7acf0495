#pragma once
// The problem view: one problem drawn inside another view, the problem text above, the
// picture scaled to the width the host gives, and the hidden-answer marks over it. It has
// no input, exit or events of its own and never goes on the screen stack.
//
//   auto *problem = new Basic_ProblemFace();
//   problem->FunShow(picture, exam.HiddenAnswer, exam.ProblemText, width);
//   host->addChild(problem);
//   // int_Show_Type 1: lay the host's content out below num_Problem_Height;
//   //               2: to the right of movie_Picture (a turned screen, tall narrow picture).
//   ...
//   problem->FunRemove(); host->removeChild(problem); problem->deleteLater();
//
// The rules read Var_Basic::Screen_Direction while FunShow runs, unless the host names the
// orientation it lays out for. A host that lays itself
// out again builds a new problem view for the new width.
#include "Basic/Basic_Removable.h"

#include <QImage>
#include <QString>

class Basic_ProblemFace : public Basic_Removable {
    Q_OBJECT
public:
    Basic_ProblemFace();

    // picture may be null (no picture); texts may be empty; width in design units; the
    // orientation laid out for (0 portrait, 1 landscape), -1 the screen's.
    void FunShow(const QImage &picture, const QString &hiddenAnswer, const QString &problemText, double width,
                 int direction = -1);
    void FunRemove();

    // The scale rule alone: the picture's scale for a w x h picture in a host of width W
    // under a text part T high, and the show type it gives (1 stacked, 2 side by side).
    static double FunAssScale(double w, double h, double W, double T, int direction, int *showType);

    int int_Show_Type = 1;
    int int_Direction = 0;
    double num_ProblemText_Height = 0;
    double num_Problem_Height = 0;
    Clip *movie_Picture = nullptr;
    double num_Picture_ZoomRatio = 1;
    double num_ScreemWidth = 0;
    QString str_ProblemText;
    QString str_HiddenAnswer;
    QImage bitmap_Picture;
    TextField *textfield_Problem = nullptr;
    Clip *movie_Gestures = nullptr;
    Clip *movie_CoverBox = nullptr;

    // The shown picture's size in the host's design units.
    double FunPictureWidth() const;
    double FunPictureHeight() const;

private:
    void FunShowProblemText();
    void FunAssData();
    void FunShowProblemPicture();
    void FunShowProblemGestures();
    void FunShowProblemCoverBox();
};
