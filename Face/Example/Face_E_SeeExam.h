#pragma once
// The visited-problem view: another pupil's problems one at a time, read-only, paged through
// a list of question codes that the visited book hands over. Each problem is drawn with the
// marks over that pupil's written answer and the wrong reason filed; "答案" reveals the
// reference answer (for the rest of the view's life), "讲解" replays the explanation with its
// voice clips, loaded from the visit's sound base, and at its end a panel offers "重 听" and
// "下一题" or, on the last problem, "结 束". A double tap on the problem switches between the
// fitted and the full-width layout. Nothing is reported, stored or sent.
//
// Pictures come from the visit's own picture cache (Basic_Loader's keyed area); a result
// that arrives for a problem no longer shown, or after the view has gone, is dropped.
//
//   auto *see = slot.FunOpen(new Face_E_SeeExam());  see->FunShow(kind, start, codes);
//   slot.FunListen(Basic_Events::FunExit, ...);      // exit, back key, "结 束": close it
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"
#include "Data/Data_Exam.h"
#include "Platform/Timer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

struct Ass_BookList;
class Basic_ProblemFace;
class Face_A_Answer;
class Face_PlayVideo;

class Face_E_SeeExam : public Basic_View {
    Q_OBJECT
public:
    Face_E_SeeExam();
    ~Face_E_SeeExam() override;

    // kind 1: the codes name unanalysed problems of the visit, else analysed ones.
    void FunShow(int kind, int start, const QStringList &codes);
    void FunRemove() override;
    void FunChangeScreen() override;

    // The wrong-reason text of a record against a book list: the name of every matching
    // reason group (the last one wins), with "-" and the reason's name when exactly one reason
    // id is stored; "" when nothing matches.
    static QString FunWrongReasonText(const Data_Exam &exam, const Ass_BookList &books);

    // The clip wait ends at this limit at the latest (tests shorten it).
    static inline int int_ClipWait_Ms = 30000;

    Clip *sprite_SeeExam = nullptr;
    int int_FaceShow_Type = 0;
    QStringList arr_Exam_VCode;
    int int_Exam_Num = 0;
    int int_Exam_Now = 0;
    Data_Exam obj_Exam; // the shown record, copied whole
    QString str_Exam_WrongReasonText;
    QImage bitmap_Exam_Picture;
    QStringList arr_Exam_AnswerPicture_Address;
    QList<QImage> arr_Exam_AnswerPicture;
    int int_Exam_AnswerPicture_Num = 0;
    Basic_ProblemFace *movie_Problem = nullptr;
    int int_Show_Type = 1;
    int int_ProblemShowType = 0; // 0 fitted, 1 full width
    int int_HasShowProblem = 0;
    Basic_ScrollWindow move_Exam;
    double num_Mask_Height = 0;
    double num_Show_Height = 0;
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    double num_Face_ZoomRate = 1;
    int int_ProblemClick_Num = 0;
    Platform::OneShotTimer timer_ClickWaiting;

    Face_A_Answer *movie_Answer = nullptr;
    int int_HasShow_Answer = 0;
    QStringList arr_AnswerSound_Address;
    int int_AnswerSound_Num = 0;
    int int_AnswerSound_NowLoader = 0;
    QList<QByteArray> arr_AnswerSound;
    QList<int> arr_AnswerSound_Type;
    QPointer<Face_PlayVideo> sprite_Video;
    int int_HasShowVideo = 0;
    bool FunClipWaiting() const { return int_ClipWait_Hook != 0; }
    Platform::OneShotTimer timer_ClipWait;

    // Taps (also the tests' way in).
    void UpExamBtn();
    void NextExamBtn();
    void ShowAnswerBtn();
    void ShowExplainBtn();
    void ProblemBtn();

private:
    Clip *FunPart(const QString &path) const;
    void FunShowFaceLayout();
    void FunAssNowExamData();
    void FunShowNowExam();
    void FunLoaderPicture();
    void FunLoaderAnswerPicture(int entry, int generation);
    void FunShowExamProblem(int mode);
    void FunShowWrongReason();
    void FunShowExamAnswer();
    void FunShowButtons();
    void FunShowExamMove();
    void FunRemoveExamMove();
    void FunRemoveNowAllExam();
    void FunRemoveNowExam();
    void FunLoaderAnswerSound();
    void FunJugeShowVideo();
    void FunEndClipWait();
    void FunShowVideo();
    void FunExitVideo();
    void FunCloseVideo();
    void FunVideoFinish();
    void FunFinishNext();
    void FunFinishAgain();
    void FunHideFinish();
    void FunShowLoading(const QString &text);
    void FunRemoveLoading();

    int int_Generation = 0;      // counts the problems shown: a load for an older one is dropped
    int int_SoundGeneration = 0; // the same for the voice clips
    int int_ClipWait_Hook = 0;
    bool boo_Loading = false; // the busy overlay is this view's
};
