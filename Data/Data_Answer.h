#pragma once
// A model answer as the answer editor and the answer viewer hold it, in parallel lists:
// rows of boxes (each box a name "type:value", a quote id and a remark), the drawings (one
// stroke text each, empty for a deleted one) and the answer pictures (a null picture is an
// absent one). Counts bound every loop, as for every list of the app.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class Data_Answer {
public:
    void FunClearAnswer()
    {
        int_Row_Num = 0;
        arr_Row_BoxNum.clear();
        arr_Row_BoxName.clear();
        arr_Row_BoxQuote.clear();
        arr_Row_BoxRemarks.clear();
        int_AnswerDraw_Num = 0;
        arr_AnswerDraw.clear();
    }
    // Appends an empty row.
    void FunAddRow()
    {
        arr_Row_BoxNum.append(0);
        arr_Row_BoxName.append(QStringList());
        arr_Row_BoxQuote.append(QStringList());
        arr_Row_BoxRemarks.append(QStringList());
        ++int_Row_Num;
    }

    int int_Row_Num = 0;
    QList<int> arr_Row_BoxNum;
    QList<QStringList> arr_Row_BoxName;
    // Quote ids as decimal texts; "-1" for none. A stored text may hold a quote that is no
    // number: it is kept as it stands and counts as 0 (Ass_AnswerText::FunQuoteValue).
    QList<QStringList> arr_Row_BoxQuote;
    QList<QStringList> arr_Row_BoxRemarks;
    int int_AnswerDraw_Num = 0;
    QStringList arr_AnswerDraw;
    int int_AnswerPicture_Num = 0;
    QList<QImage> arr_AnswerPicture;
};
