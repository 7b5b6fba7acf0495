#pragma once
// The answer viewer: a stored model answer drawn read-only, the analysis text (if any)
// above the formula rows with their numbers, symbols, units, texts, remarks, pictures and
// drawings, fitted to the width its host gives. It also gives the answer's reveal steps: the
// heights down to which the answer is shown, one step at a time (step 0 shows nothing).
// It takes no input and loads nothing; its origin is the answer's top left.
//
//   auto *answer = new Face_A_Answer();
//   Face_A_Answer::Params p;  p.maxwidth = 500;  p.screenwidth = Var_Basic::Screen_ShowWidth;
//   p.answerformula = exam.AnswerFormula;  ...
//   answer->FunShow(p);  host->addChild(answer);
//   // int_AnswerStep_Num > 1: there is an answer; its height is num_Answer_ShowHeight.
//   answer->FunRemove(); host->removeChild(answer); answer->deleteLater();
//
// The content width follows the orientation: in landscape at most two thirds of the screen
// width. The orientation is the screen's at FunShow, unless the host names the one it lays
// out for (the player lays a recorded canvas out in the recorded orientation).
#include "Basic/Basic_Removable.h"
#include "Data/Data_Answer.h"

#include <QImage>
#include <QList>
#include <QString>

class Ass_AnswerDrew;

class Face_A_Answer : public Basic_Removable {
    Q_OBJECT
public:
    struct Params {
        double maxwidth = 0;
        double screenwidth = 0;
        QString answerformula;
        QString answeranalysis;
        QString answerdraw;
        QList<QImage> answerpicture; // by index; a null picture is an absent one
        int answerpicturenum = 0;
        int direction = -1; // 0 portrait, 1 landscape; -1 the screen's
    };

    Face_A_Answer();
    void FunShow(const Params &params);
    void FunRemove();

    // Output.
    int int_AnswerStep_Num = 0;
    QList<double> arr_AnswerStep_Height;
    // Where what each step adds begins: a remark stands above its row, into the step before.
    QList<double> arr_AnswerStep_Top;
    // The height a reveal mask shows at a step: nothing at step 0, else the step's height
    // less `trim`, but never down into what the next step adds (a sliver of its remark).
    double FunRevealHeight(int step, double trim = 0) const;
    double num_Answer_ShowHeight = 0;

    // Input as read.
    double num_Answer_Width = 0;
    double num_Screen_Width = 0;
    int int_Direction = 0;
    QString str_Exam_AnswerFormula;
    QString str_Exam_AnswerAnalysis;
    QString str_Exam_AnswerDraw;
    int int_AnswerPicture_Num = 0;
    QList<QImage> arr_AnswerPicture;

    // The answer model and its layout.
    Data_Answer obj_Answer;
    double num_Answer_ShowWidth = 0;
    QList<double> arr_Row_Height;
    QList<QList<Clip *>> arr_Row_BoxMovie;
    QList<QList<Clip *>> arr_Row_BoxRemarksMovie;
    QList<Clip *> arr_AnswerPicture_Movie;
    QList<Ass_AnswerDrew *> arr_AnswerDraw_Movie;
    Clip *movie_Formula = nullptr;
    double num_Formaula_ShowMaxWidth = 0;
    double num_Formula_Scale = 1;
    int int_FormulaStep_Num = 0;
    QList<double> arr_FormulaStep_Height;
    QList<double> arr_FormulaStep_Top; // the highest a row's boxes and remarks reach
    TextField *textfield_Analysis = nullptr;
    Clip *sprite_AnalysisBox = nullptr;

private:
    void FunShowAnswerAnalysis();
    void FunShowAnswerFormula();
    // One box of a row at frame 2 with its remark; gives the row height it needs.
    double FunShowBox(int row, int j, bool afterEquals, Clip *box, Clip *remark);
    void FunAddStep(double height, double top);
};
