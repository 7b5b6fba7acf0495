#pragma once
// The practice session's view: the handed-over problems one at a time. For each the pupil
// works it in the answer editor (the display of the problem and its reference answer lies
// hidden under it), then sees the attempt beside (or above) the reference answer, may watch
// the recorded explanation in the player, and ends it with the finish panel: mastered or not
// mastered (reported, never waited for), skip, or for explained examples next and end.
//
//   entry kinds: 0 from the wrong-question book, 1 the maths book's practice tab, 2 its
//   explanation tab (a start panel with each problem; next and end, no report);
//   problem kinds: 0 the pupil's own (Var_Main::All_Exam_Data, own bases), 1 a plan example
//   (Var_Main::Expand_Exam_Data, the plan's bases, pictures in their keyed cache area).
//
// Its one event is "FunExit" (exit button, back key, the editor's exit, the buttons of the
// last problem); its owner opens the next screen, which removes it. A code without a record
// is passed over; a session with nothing left to show is left.
//
// The problem display does not wait for a picture that fails: it is built without it, so a
// finished attempt always has a display to stand beside. Loads, clips and report replies
// count only for the problem they were started for (the problem's turn number).
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"
#include "Face/Answer/Face_A_Answer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class Basic_ProblemFace;
class Face_A_AddAnswer;
class Face_PlayVideo;

class Face_Practice : public Basic_View {
    Q_OBJECT
public:
    Face_Practice();
    ~Face_Practice() override;

    void FunShow(int entryType, int count, const QStringList &codes, const QList<int> &types);
    void FunRemove() override;
    void FunChangeScreen() override;

    // The finish panel's buttons (also what their taps call).
    void VideoBtn();
    void AgainBtn();
    void NextBtn(); // skip, end and next problem
    void MasterBtn() { FunReport(1); }
    void UnMasterBtn() { FunReport(0); }

    // The clip wait ends at this time limit at the latest.
    static inline int int_ClipWait_Limit_Ms = 30000;

    // The attempt texts of an editor's fields.
    static QString FunAttemptFormula(const Face_A_AddAnswer &editor);
    static QString FunAttemptDraw(const Face_A_AddAnswer &editor);
    // The finish panel's buttons for a form (0 answer, 1 replay), entry kind, explanation and
    // last problem: names with their x in the panel's units (0 at its centre).
    struct PanelButton {
        QString name;
        double x;
    };
    static QList<PanelButton> FunPanelButtons(int form, int entryType, bool explanation, bool last, double screenWidth,
                                              double nextExamWidth);

    Clip *sprite_Practice = nullptr;
    int int_Enter_Type = 0;
    int int_Exam_Num = 0;
    int int_NowShow_Exam = 0;
    QStringList arr_Practice_ExamVCode;
    QList<int> arr_Practice_ExamType;

    // The shown problem, copied from its record.
    int int_Exam_Id = 0;
    QString str_Exam_VCode, str_Exam_HiddenAnswer, str_Exam_PictureAddress, str_Exam_ProblemText;
    int int_Exam_Subject = 0;
    QString str_Exam_AnswerDraw, str_Exam_AnswerSound, str_Exam_AnswerPicture, str_Exam_AnswerVideo,
        str_Exam_AnswerFormula, str_Exam_AnswerAnalysis;
    QImage bitmap_Exam_Picture;
    QList<QImage> arr_AnswerPicture;
    int int_AnswerPicture_Num = 0;

    int int_HasShow_Exam = 0;       // the problem display is built
    int int_HasShow_UserAnswer = 0; // the own attempt is shown
    int int_HasShow_Video = 0;      // the player is shown
    int int_HasDo_Exam = 0;         // the attempt is finished (a display built later shows it)
    int int_Show_Type = 1;
    double num_Show_Height = 0; // content height of the display
    double num_Mask_Height = 0; // scrollable height
    double num_Face_ZoomRate = 1;
    bool boo_FinishShown = false; // the finish panel is shown or about to be
    bool boo_StartShown = false;

    Basic_ProblemFace *movie_Problem = nullptr;
    Face_A_Answer *movie_Answer = nullptr;
    Face_A_Answer *movie_UserAnswer = nullptr;
    Face_A_Answer::Params obj_Answer_Data;
    QPointer<Face_A_AddAnswer> sprite_DoExam;
    QPointer<Face_PlayVideo> sprite_Video;
    Basic_ScrollWindow move_Show;

    // Voice clips of the shown problem.
    QStringList arr_AnswerSound_Address;
    int int_AnswerSound_Num = 0;
    QList<int> arr_AnswerSound_Type;
    QList<QByteArray> arr_AnswerSound;
    int int_AnswerSound_NowLoader = 0;
    bool FunClipsReady() const { return int_AnswerSound_NowLoader >= int_AnswerSound_Num; }
    bool FunClipWaiting() const { return int_ClipWait_Frame != 0; }
    bool FunStartWaiting() const { return int_StartTap_Hook != 0; }
    int FunTurn() const { return int_Turn; }

private:
    Clip *FunPart(const char *path) const;
    void FunHookButtons();
    void FunShowNowExam();
    bool FunAssExamData();
    void FunLoaderPicture();
    void FunLoaderAnswerPicture(int index);
    QString FunPictureBase() const;
    void FunShowExam();
    void FunRemoveExam();
    void FunShowMove();
    void FunRemoveMove();
    double FunAnswerWidth() const;
    double FunPictureWidth() const;
    void FunPlaceAnswers();
    void FunClearNowExam();
    void FunNextExam();
    void FunReport(int pass);

    // Panels.
    void FunPanelLayout(Clip *panel, double backHeight);
    void FunShowStartChoose();
    void FunStartTap();
    void FunShowFinishChoose(int form);
    void FunHideFinishChoose();

    // The attempt and the explanation.
    void FunShowDoExam();
    void FunRemoveDoExam();
    void FunFinishDoExam();
    void FunShowUserAnswer();
    void FunRemoveUserAnswer();
    void FunLoaderAnswerSound();
    void FunClipWaitFrame();
    void FunStopClipWait();
    void FunShowVideo();
    void FunFinishVideo();
    void FunCloseVideo();
    void FunRemoveVideo();

    int int_Turn = 0; // the shown problem's turn: results of an older one are dropped
    int int_ClipWait_Frame = 0;
    qint64 num_ClipWait_Start = 0;
    int int_StartTap_Hook = 0;
    bool boo_Left = false;
    QList<QPointer<Clip>> arr_Buttons;
};
