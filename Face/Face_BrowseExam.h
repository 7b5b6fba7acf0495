#pragma once
// The browse view: the problems of a list one at a time, laid over its owner's view on a slot
// of the screen stack. Each entry shows the problem (text, picture, hidden-answer marks), its
// wrong reason, the reference answer, the pupil's own attempt made in the answer editor and
// the recorded explanation replayed by the player; it takes the verdict ("掌 握", "未掌握",
// "跳 过") and reports it, deletes the shown problem, and hands re-filing, adding an answer
// and adding an explanation back to its owner.
//
//   auto *browse = slot.FunOpen(new Face_BrowseExam());           // the owner's slot
//   browse->FunShow(enterType, listTypes, start, codes);          // 0 wrong book, 1 practice
//   slot.FunListen("FunExit", ...);          // remove it
//   slot.FunListen("FunDeleteExam", ...);    // it deleted its shown problem: rebuild your lists
//   slot.FunListen("FunAnalysis" / "FunShowExplain" / "FunShowAddAnswer", ...);
//     // read arr_Exam_VCode[int_NowShow_Exam] and arr_ShowExam_Type, remove it, open filing
//
// List type 0: the record lies in the wrong-book list, 1 in the unanalysed list. The view
// works on its own copy of the lists; an entry whose code is in neither list leaves it. The
// view takes the back key while shown and hands it to the editor, the player and the delete
// question in turn.
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"
#include "Face/Answer/Face_A_Answer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Basic_ProblemFace;
class Clip_ClickProblemTips;
class Data_Answer;
class Data_Exam;
class Face_PlayVideo;
namespace Platform {
class OneShotTimer;
}

class Face_BrowseExam : public Basic_View {
    Q_OBJECT
public:
    Face_BrowseExam();
    ~Face_BrowseExam() override;

    void FunShow(int enterType, const QList<int> &listTypes, int start, const QStringList &codes);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // The answer editor for an attempt, made for every entry shown: it opens the editor in
    // the slot and shows it over a record that holds only the problem (enter type 1, no
    // answer, no pictures); the view hides it. The editor also holds the attempt
    // (Data_Answer) and reports "FunExit" and "FunNext". Face_A_AddAnswer unless set (tests).
    using DoExamMaker = std::function<Basic_View *(Basic_SubView &slot, const Data_Exam &record)>;
    static inline DoExamMaker fun_CreateDoExam;

    // --- one entry (showing, pictures, layout, moving)
    void FunShowNowExam();
    bool FunAssNowExamData();
    void FunLoaderPicture();
    void FunLoaderAnswerPicture(int index);
    void FunShowExamProblem(int layout);
    void FunShowExamAnswer();
    void FunRemoveNowExam();
    void FunRemoveNowAllExam();
    void FunShowExamMove();
    void FunRemoveExamMove();
    void ShowAnswerBtn();
    void UpExamBtn();
    void NextExamBtn();
    void ProblemBtn();
    void ClickWaitingComplete();
    void NextBtn();
    void EditBtn();
    // --- the attempt, the verdict and the report
    void FunShowDoExam();
    void FunRemoveDoExam();
    void ShowDoExamBtn();
    void FunRemoveDoExamFace();
    void FunExitDoExam();
    void FunFinishDoExam();
    void FunShowUserAnswer(const QString &draw, const QString &formula, const QString &analysis,
                           const QList<QImage> &pictures, int pictureNum);
    void FunRemoveUserAnswer();
    void FunShowUserAnswerAgian();
    QString FunAssAnswerFormula() const;
    QString FunAssAnswerDraw() const;
    void FunShowAnswerOver();
    void MasterBtn();
    void UnMasterBtn();
    void FunUpExamSituation(int pass, int position, const std::function<void()> &done);
    // --- the delete
    void DeleteBtn();
    void FunShowDeleteTips();
    void FunRemoveDeleteTips();
    void FunAssDeleteExamData();
    // --- the explanation
    void FunLoaderAnswerSound();
    void ShowExplainBtn();
    void FunJugeShowVideo();
    void FunShowVideo();
    void FunExitVideo();
    void FunVideoFinish();
    void AgainBtn();

    // The wrong reason a record shows: the names of its reason (and sub-reason) in the
    // catalogue's book of its subject, edition and unit; "" for none.
    static QString FunWrongReasonText(const Data_Exam &record);

    // The fields, in the order of the view's description.
    Clip *sprite_BrowseExam = nullptr;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    double num_Face_ZoomRate = 1;
    int int_Enter_Type = 0;
    int int_Exam_Num = 0;
    int int_NowShow_Exam = 0;
    int int_Exam_Id = 0;
    QString str_Exam_HiddenAnswer;
    double num_Exam_PictureWidth = 0;
    QString str_Exam_PictureAddress, str_Exam_ProblemText;
    int int_Exam_Subject = 0, int_Exam_Version = 0, int_Exam_UnitId = 0;
    QString str_Exam_UnitName, str_Exam_WrongReason, str_Exam_Knowlege, str_Exam_AnswerDraw, str_Exam_AnswerSound,
        str_Exam_AnswerPicture, str_Exam_AnswerVideo, str_Exam_AnswerFormula, str_Exam_AnswerAnalysis;
    QString str_Exam_VCode;
    QImage bitmap_Exam_Picture;
    Basic_ProblemFace *movie_Problem = nullptr;
    int int_Show_Type = 1;
    Face_A_Answer *movie_Answer = nullptr;
    int int_Exam_AnswerPicture_Num = 0;
    int int_HasShow_Answer = 0;
    int int_HasDo_Exam = 0;
    QString str_Exam_WrongReasonText;
    int int_HasShowProblem = 0;
    Basic_ScrollWindow move_Exam;
    double num_Mask_Height = 0, num_Show_Height = 0;
    int int_ProblemClick_Num = 0;
    int int_ProblemShowType = 0;
    Basic_SubView slot_DoExam;
    QPointer<Basic_View> sprite_DoExam;
    Face_A_Answer *movie_UserAnswer = nullptr;
    int int_HasShow_UserAnswer = 0;
    QPointer<Face_PlayVideo> sprite_Video;
    int int_AnswerSound_NowLoader = 0, int_AnswerSound_Num = 0;
    int int_HasShowVideo = 0;
    int int_DeleteExam_Id = 0;
    QString str_DeleteExam_VCode;
    Basic_SubView slot_DeleteTips;
    QStringList arr_Exam_VCode;
    QList<int> arr_ShowExam_Type;
    QList<QImage> arr_Exam_AnswerPicture;
    QStringList arr_Exam_AnswerPicture_Address;
    Platform::OneShotTimer *timer_ClickWaiting = nullptr;
    Face_A_Answer::Params obj_Answer_Data;
    QList<QByteArray> arr_AnswerSound;
    QList<int> arr_AnswerSound_Type;
    QStringList arr_AnswerSound_Address;
    Clip_ClickProblemTips *movie_ClickProblemTips = nullptr;

    int FunNowListType() const { return arr_ShowExam_Type.value(int_NowShow_Exam, 0); }

private:
    Clip *FunPart(const QString &path) const;
    TextField *FunField(const QString &path) const;
    void FunSetText(const QString &path, const QString &text);
    void FunLayout();
    void FunHookControls();
    void FunUnhookControls();
    void FunHidePanel();
    void FunRaisePanel(const QList<QPair<QString, double>> &buttons);
    void FunShowTextTips();
    void FunPlaceTextTips();
    void FunShowInPlace();
    void FunAfterPictures();
    void FunShowAnswerAt();
    double FunReasonShift() const;
    double FunAnswerLimit() const;
    void FunSetScroll(double contentHeight, double backHeight);
    void FunBackKeyToView();
    void FunOverlay(const QString &text);
    void FunOverlayDone(int generation);
    void FunDropEntry(); // the code is in no list: the entry leaves the browse list
    Data_Answer *FunAttempt() const;
    void FunUpExamSituationAndGo(int pass);

    int int_Generation = 0; // the entry shown; completions of older entries are dropped
    int int_OverlayOwner = -1;
    int int_ClipWaitHook = 0;
    int int_TipsHook = 0;
    bool boo_PictureFailed = false;
    bool boo_TipsShown = false;
};
