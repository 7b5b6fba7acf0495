#pragma once
// What the filing flow knows of the answer editor: the editor derives from this view base.
// FunShow(examType, enterType, record, pictureNum, pictures) builds it over the record
// (the pupil's own picture base, examType 0, and enter type 0 in the filing flow); it reports "FunExit",
// "FunNext" (its "完成") and "FunShowExplain" (the keyboard's explain key), after which the
// flow reads the answer: the rows and drawings (Data_Answer, written with Ass_AnswerText's
// serializer) and the pictures, int_AnswerPicture_Num and arr_AnswerPicture (a null picture
// is one the pupil removed).
#include "Basic/Basic_View.h"
#include "Data/Data_Answer.h"
#include "Data/Data_Exam.h"

#include <QImage>
#include <QList>

class Face_A_AddAnswerBase : public Basic_View, public Data_Answer {
    Q_OBJECT
public:
    using Basic_View::Basic_View;
    virtual void FunShow(int examType, int enterType, const Data_Exam &exam, int pictureNum,
                         const QList<QImage> &pictures) = 0;
};
