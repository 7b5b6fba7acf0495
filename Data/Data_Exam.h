#pragma once
// One problem: its picture, filing, model answer, explanation and practice counters.
#include <QString>

class Data_Exam {
public:
    Data_Exam() { FunInit(); }
    void FunInit();
    bool operator==(const Data_Exam &) const = default; // every field alike

    int Id;                 // server id, 0 until uploaded
    double PictureWidth;    // width the hidden-answer text refers to
    QString PictureAddress; // relative path: local file name and download suffix
    QString HiddenAnswer;
    QString ProblemText;
    int Subject;
    int Version; // edition id alone
    int UnitId;
    QString UnitName;
    QString Knowlege;
    QString WrongReason;
    QString ExampleId;
    QString VCode; // question code, the key between device and server
    QString AnswerDraw;
    QString AnswerPicture;
    QString AnswerSound;
    QString AnswerVideo;
    QString AnswerFormula;
    QString AnswerAnalysis;
    int SeeNum;
    int DoNum;
    int WrongNum;
    int DoPass;
    QString CreateDate; // never stored in a local file
    int HasPractice;
    int DayRightNum;
};
