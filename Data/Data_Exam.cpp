/*
 * Puts every field of a problem record back to its start value, as the constructor needs: texts
 * become empty and numbers 0, except HasPractice, which starts as 1.
 */
#include "Data/Data_Exam.h"

void Data_Exam::FunInit()
{
    Id = 0;
    PictureWidth = 0;
    PictureAddress.clear();
    HiddenAnswer.clear();
    ProblemText.clear();
    Subject = 0;
    Version = 0;
    UnitId = 0;
    UnitName.clear();
    Knowlege.clear();
    WrongReason.clear();
    ExampleId.clear();
    VCode.clear();
    AnswerDraw.clear();
    AnswerPicture.clear();
    AnswerSound.clear();
    AnswerVideo.clear();
    AnswerFormula.clear();
    AnswerAnalysis.clear();
    SeeNum = 0;
    DoNum = 0;
    WrongNum = 0;
    DoPass = 0;
    CreateDate.clear();
    HasPractice = 1;
    DayRightNum = 0;
}
