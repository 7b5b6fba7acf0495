#pragma once
// The maths practice book: two tabs over the practice plan. The practice tab ("练习") lists
// the today unit and the units with own problems or error-prone examples; for the shown
// unit the own-problem block ("错题": a message, a progress item with three marks per
// problem, "练 习" / "今日重练", cards on "详情") and the error-prone block ("易错题", those
// not passed first). The explanation tab ("讲解") lists the plan's units with explained
// examples; their cards are ticked across units and practised together from the choice bar
// ("开始练习") or one by one with a tap. In portrait the unit list folds under its button;
// in landscape it stands at the left. "拍" and "图" start a new problem; a first-use tip.
//
// Events: "FunExit", "FunShowPractice" (hand-over list: int_PracticeExam_Num,
// arr_PracticeExam_VCode, arr_PracticeExam_Type), "FunShowExplain" (int_ChooseExplain_Num,
// arr_ChooseExplain_VCode), "FunShowPat" and "FunShowPicture" (the capture from the camera or the gallery). Before a
// practice it fills Var_Main::Expand_Exam_Data with copies of the examples a session may look up.
#include "Ass/Ass_MathBook.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class Face_BookCards;

class Face_P_MathBook : public Basic_View {
    Q_OBJECT
public:
    Face_P_MathBook();
    ~Face_P_MathBook() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;

    // The controls (also what their taps call).
    void WrongBtn();
    void ExplainBtn();
    void UnitBtn(int index);
    void ShowScreeningBtn();
    void RemoveScreeningBtn();
    void PatBtn() { FunCapture(1); }
    void PictureBtn() { FunCapture(2); }
    void DoRuleBtn();
    void WrongDetailsBtn() { FunShowDetails(true); }
    void WrongHiddenBtn() { FunShowDetails(false); }
    void WrongStartBtn();
    void WrongExamBtn(int index);
    void RecommendStartBtn();
    void RecommendExamBtn(int index);
    void ExplainExamBtn(int index);
    void ExplainChooseBtn(int index);
    void ExplainChooseAllBtn();
    void ExplainStartBtn();
    void NoTipsBtn();
    void ExitTipsBtn();

    Clip *sprite_RecommendBook = nullptr;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    double num_Face_ZoomRate = 1;
    int int_ShowScreeningType = 0; // the last layout: 0 portrait, 1 landscape
    int int_HasShowScreening = 1;  // portrait unit list: 0 open, 1 folded, 2 sliding
    int int_HasShowTips = 2;       // "不再显示": 1 ticked, 2 not

    QList<Ass_MathBook::Unit> arr_Unit;
    QList<int> arr_Unit_ExamChoose;
    QList<Clip *> arr_Unit_Movie;
    double num_ScreeningShow_Height = 0, num_ScreeningMask_Height = 0, num_ScreeningRows_Height = 0;
    double num_ExamShow_Height = 0, num_ExamMask_Height = 0;

    // The own-problem block.
    Ass_MathBook::Own obj_Own;
    QStringList arr_WrongExam_VCode;
    QList<int> arr_WrongExam_DoPass;
    int int_WrongExam_HasShowDetails = 0;
    double num_WrongShow_Height = 0;
    QList<Clip *> arr_WrongExam_Movie;
    int int_HasTodayReturnDo = 0;
    // The error-prone block.
    QStringList arr_RecommendExam_VCode;
    QList<int> arr_RecommendExam_DoPass;
    double num_RecommendShow_Height = 0;
    // The explanation tab.
    QStringList arr_ExplainExam_VCode;
    QList<int> arr_ExplainExam_Choose;
    bool boo_JugeChooseAll = false;
    bool boo_ChooseBarShown = false;
    int int_ChooseExplain_Num = 0;
    QStringList arr_ChooseExplain_VCode;
    // The hand-over list.
    int int_PracticeExam_Num = 0;
    QStringList arr_PracticeExam_VCode;
    QList<int> arr_PracticeExam_Type;

    std::unique_ptr<Face_BookCards> cards_Wrong, cards_Recommend, cards_Explain;

    int FunShowType() const;
    int FunNowUnitId() const;
    double FunContentHeight() const { return num_ExamShow_Height; }

private:
    Clip *FunPart(const QString &path) const;
    void FunText(const QString &path, const QString &text);
    void FunHookButtons();
    void FunAssScreeningData();
    void FunShowScreeningList();
    void FunRemoveScreeningList();
    void FunLayoutScreening();
    void FunShowExam();
    void FunRemoveExam();
    void FunShowWrongExam();
    void FunShowRecommendExam();
    void FunShowExplainExam();
    void FunShowExplainChooseBtn();
    void FunSlideChooseBar(bool in);
    void FunShowDetails(bool on);
    void FunPlaceBlocks();
    void FunShowScreeningMove();
    void FunShowExamMove();
    void FunRemoveMoves();
    void FunShowScreeningFace();
    void FunRemoveScreeningFace();
    void FunShowTips();
    void FunCapture(int patType);
    void FunHandOver(const QStringList &codes, const QList<int> &types);

    Basic_ScrollWindow move_Screening, move_Exam;
    QList<QPointer<Clip>> arr_Hooked;
    bool boo_ExplainTab = false;
};
