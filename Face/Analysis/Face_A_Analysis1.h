#pragma once
// The analysis screen: the pupil files one problem, or a batch, in two steps under a title
// bar, the problem drawn at the top (at the left for a tall picture in landscape) and the
// step's panel below or beside it, both scrolling together. The subject step chooses the
// subject, the textbook edition (with its volumes) and the unit, or adds a custom unit; the
// reason step the wrong reasons, or a custom one. "处理图片" cuts and covers the picture
// again. The screen keeps the filing in its six filing fields (int_Exam_Subject ...
// str_Exam_Knowlege), which the filing flow reads on its events.
//
//   view->FunShow(type, record, index, count);   // the flow has put it on the screen stack
// Events: "FunExit" (leave), "FunNext" (add an answer), "FunOver" (finish), "FunNextExam".
// The flow sets boo_CanAddAnswer before FunShow: without an answer editor there is no
// "add answer".
//
// Filing with subject 0 or one the catalogue lacks lists every subject unchosen until the
// pupil taps one. A problem whose picture cannot be loaded shows its text only and can be
// filed ("处理图片" then does nothing). A book's edition is the integer before any "|".
#include "Ass/Ass_WrongReason.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"
#include "Data/Data_Exam.h"
#include "Platform/PictureClip.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

class Basic_Keyboard;
class Basic_ProblemFace;

class Face_A_Analysis1 : public Basic_View {
    Q_OBJECT
public:
    Face_A_Analysis1();
    ~Face_A_Analysis1() override;

    void FunShow(int analysisType, const Data_Exam &exam, int index, int count);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    void FunShowExamProblem();
    void FunRemoveExamProblem();
    void FunShowDetailMove();
    void FunRemoveDetailMove();
    void FunShowNetTips(const QString &text);

    // subject step
    void FunShowChooseSubject();
    void FunRemoveChooseSubject();
    void FunAddCustomUnit(const QString &name);
    void FunGetUnitData();
    static QString FunAssVersionName(const QString &id);
    // reason step (mode 0 with the arrival moves, 1 in place)
    void FunShowChooseWrongReason(int mode);
    void FunRemoveChooseWrongReason();
    void FunShowAddCustom(int type);
    void FunRemoveAddCustom();
    void FunAddCustomWrongReasonSub(const QString &name);
    // re-cut, save-app tips, batch-done tips
    void FunShowCutPicture();
    void FunShowSaveAppTips();
    void FunShowTips();

    // tap handlers, also for tests
    void UpBtn();
    void NextBtn();
    void OverBtn();
    void NextExamBtn();
    void AddAnswerBtn();
    void HandlePictureBtn();
    void SubjectBtn(int index);
    void VersionBtn(int index);
    void SeccendVersionBtn(int index);
    void VersionYesBtn();
    void UnitBtn(int index);
    void AddCustomUnitBtn();
    void WrongReasonBtn(int index);
    void WrongBtn();
    void WrongReasonSubBtn(int index);
    void AddCustomWrongReasonSub();
    void AddYesBtn();
    void AddCustomYesBtn();
    void AddCustomNoBtn();

    bool boo_CanAddAnswer = true;

    Clip *sprite_Detail = nullptr;
    int int_Show_Type = 1;
    QPointer<Basic_ProblemFace> movie_Picture;
    QImage bitmap_Picture;
    double num_Face_RateZoom = 1;
    int int_HasShowProblem = 0;
    int int_Now_AnalysisExam = 0;
    int int_AnalysisExam_Num = 0;
    int int_AnalysisType = 0;
    QString str_Exam_VCode;
    QString str_Exam_PictureAddress;
    QString str_Exam_HiddenAnswer;
    QString str_Exam_ProblemText;
    int int_Exam_Subject = 0;
    int int_Exam_Version = 0;
    int int_Exam_UnitId = 0;
    QString str_Exam_UnitName;
    QString str_Exam_WrongReason;
    QString str_Exam_Knowlege;
    int int_Now_Step = 1;
    double num_FaceShow_X = 0, num_FaceShow_Y = 0, num_FaceShow_Width = 640;
    Basic_ScrollWindow move_Detail;
    double num_Show_Height = 500;
    double num_Mask_Height = 0;
    bool boo_PictureLoading = false;

    // subject step
    int int_ShowOtherSubject = 0;
    bool boo_JugeShow_Unit = false, boo_JugeShow_Version = false;
    QList<Clip *> arr_Subject_Movie;
    QList<int> arr_Subject_Id;
    int int_Unit_Num = 0;
    double num_UnitBtn_Width = 0;
    QStringList arr_Unit_Id, arr_Unit_Name;
    QList<Clip *> arr_Unit_Movie;
    int int_Version_Num = 0;
    int int_HasShowSeccendVersion = 0;
    int int_SeccendVersion_Num = 0;
    QString str_NowChooseVersion;
    QStringList arr_Version_Id, arr_Version_Name, arr_Version_PictureAddrss;
    QList<Clip *> arr_Version_Movie;
    QList<QImage> arr_Version_Picture;
    QStringList arr_CanShow_VersionId, arr_CanShow_Version_PictureAddress;
    QStringList arr_SeccendVersion_Id, arr_SeccendVersion_Name, arr_SeccendVersion_PictureAddrss;
    QList<Clip *> arr_SeccendVersion_Movie;
    QList<QImage> arr_SeccendVersion_Picture;

    // reason step
    int int_NowChoose_WrongReason = -1;
    int int_WrongReason_Num = 0;
    QList<Ass_ReasonGroup> arr_WrongReason; // ids, names, reasons and their marks
    QList<Clip *> arr_WrongReason_Movie;
    QList<QPointF> arr_WrongReason_Show;
    int int_Show_SubNum = 0;
    QList<Clip *> arr_Show_SubMovie;
    double num_Centre_X = 0, num_Centre_Y = 0;
    int int_AddCustom_Type = 0;

    // dialogs and the re-cut's views, each in its own slot
    Basic_SubView slot_NetTips;
    Basic_SubView slot_SaveAppTips;
    Basic_SubView slot_Tips;
    Basic_SubView slot_CutPicture;
    Basic_SubView slot_HandlePicture;
    Basic_BackKey back_AddCustom; // the custom-name dialog's hold on the back key
    QImage bitmap_BeforeCut;      // the picture the crop view works on

private:
    Clip *FunPart(const QString &path) const;
    void FunAssStart(const Data_Exam &exam);
    void FunShowFaceLayout();
    void FunLoaderPicture();
    void FunPlaceBottomRow();
    void FunHookButtons();
    void FunUnhookButtons();
    void FunUnitFieldChanged();
    void FunPlaceUnitNext();
    std::optional<double> FunUnitFieldY() const;
    double FunBlockTop() const;
    // subject step helpers
    void FunAssVersionData();
    void FunShowChooseVersion();
    double FunShowSeccendVersion(double y);
    void FunShowVersionDetail(int index);
    void FunShowSeccendVersionDetail(int index);
    void FunAssUnitData();
    void FunShowChooseUnit();
    void FunAfterVersion(bool busy);
    void FunAddUnit(const QString &name);
    void FunSendVersion(const std::function<void()> &done);
    int FunSubjectIndex(int subject) const;
    // reason step helpers
    void FunAssWrongReasonData();
    void FunShowWrongReasonStep1(int mode);
    void FunShowWrongReasonStep2(int mode);
    void FunRemoveReasonButtons();
    void FunRemoveGroupButtons();
    void FunShowReasonLabel(Clip *button, const QString &name);
    void FunAddCustomWrongReason(const QString &name);
    // re-cut helpers
    void FunShowHandlePicture(const Platform::PendingPicture &cut);
    void FunFinishHandlePicture();
    // Writes a re-cut into every list that holds the code and over the picture file at the
    // path the lists hold now; returns that path.
    static QString FunSaveCut(const QString &code, const QString &oldPath, const QImage &picture,
                              const QString &hidden);
    int int_SubView_Tries = 0;

    std::unique_ptr<Basic_Keyboard> keyboard_Lift;
    int int_Load_Generation = 0;
};
