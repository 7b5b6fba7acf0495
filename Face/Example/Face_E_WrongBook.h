#pragma once
// A visited pupil's book of one subject (Var_Example::WrongBook_Subject), read-only: the
// unanalysed group "未分析" and a group list of the latest problems "最新录入" and one group
// per unit in the order of that pupil's books; the cards of the shown group, the ticks whose
// only use is "浏 览", "全选", "更 多" on the latest group, and the visited-problem view laid
// over the book on a card or on the ticks. The shown group carries over in Var_Example from
// one visited book to the next and is corrected against the groups each book forms.
//
// Events: "FunExit" (the back button and the back key: to the pupil's home view), "FunExitAll"
// (leaving confirmed in "确定退出浏览吗？"), "FunShowNext" (the next pupil).
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"
#include "Face/Face_BookCards.h"
#include "Platform/Timer.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Data_Exam;

class Face_E_WrongBook : public Basic_View {
    Q_OBJECT
public:
    Face_E_WrongBook();
    ~Face_E_WrongBook() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // --- groups and layout
    void FunAssStart();
    void FunAssScreeningData();
    int FunAssNowUnit(int unitId, const QString &unitName) const;
    void FunUnitDataSorting();
    int FunAssRecentlyExamNum() const;
    void FunShowStart();
    void FunShowFaceLayout();
    void FunShowScreeningList();
    void FunRemoveScreeningList();
    void FunShowScreeningMove();
    void FunRemoveScreeningMove();
    void FunAssShowExamData();
    // --- cards, ticks and leaving
    void FunShowExamList(int mode);
    void FunRemoveExamList();
    void FunShowExamMove();
    void FunRemoveExamMove();
    void FunShowChooseBtn();
    void FunShowChooseFinish();
    void FunRemoveChooseFinish();
    void FunShowScreeningFace();
    void FunRemoveScreeningFace();
    void FunEmptyShowData();
    void FunShowSeeExam(int kind, int start, const QStringList &codes);
    void FunRemoveSeeExam();
    void FunShowExitTips();
    void FunRemoveExitTips();

    // Taps (also the tests' way in).
    void ExitBtn() { FunExit(); }
    void ExitAllBtn() { FunShowExitTips(); }
    void NextBtn();
    void ShowScreeningBtn();
    void RemoveScreeningBtn();
    void MoreBtnBtn();
    void ExamBtn(int i);
    void ChooseBtn(int i);
    void UnAnalysisBtn();
    void UnitBtn(int r);
    void SeeExamBtn();
    void ChooseAllBtn();

    bool FunLatestShown() const;    // the shown entry is the latest group
    bool FunUnitShown(int k) const; // entry k of the group list is the shown group
    bool FunExitTipsShown() const { return slot_ExitTips.FunIsOpen(); }
    bool FunChooseBarShown() const;
    Basic_View *FunSeeExam() const { return slot_SeeExam.FunView(); }

    Clip *sprite_WrongBook = nullptr;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    int int_HasShow_Face = 0;
    double num_Face_ZoomRate = 1;
    int int_ShowScreeningType = 0;
    int int_HasShowScreening = 0;
    int int_Unit_Num = 0;
    QList<int> arr_Unit_Id;
    QList<QString> arr_Unit_Name;
    QList<int> arr_Unit_ExamNum;
    QList<int> arr_Unit_ExamChoose;
    QList<Clip *> arr_Unit_Movie;
    int int_RecentlyExamNum = 0;
    int int_AnalysisList_ExamNum = 0;
    Clip *movie_UnAnalysisBtn = nullptr;
    int int_UnAnalysis_ChooseNum = 0;
    Basic_ScrollWindow move_Screening;
    double num_ScreeningShow_Height = 0, num_ScreeningMask_Height = 0;
    int int_ShowExam_Num = 0;
    QList<int> arr_ShowExam_Id;
    QList<QString> arr_ShowExam_VCode;
    QList<QString> arr_ShowExam_CreateDate;
    QList<QString> arr_ShowExam_ProblemText;
    QList<QString> arr_ShowExam_PictureAddress;
    QList<int> arr_ShowExam_Choose;
    Face_BookCards obj_Cards; // the cards with what each shows
    bool boo_JugeChooseAll = true;
    Basic_ScrollWindow move_Exam;
    double num_ExamShow_Height = 0, num_ExamMask_Height = 0;
    int int_AnalysisExam_Num = 0;
    QList<QString> arr_AnalysisExam_VCode; // the unanalysed selection, in tick order
    int int_PracticeExam_Num = 0;
    QList<QString> arr_PracticeExam_VCode;     // the group selection, in tick order
    Platform::OneShotTimer timer_ChooseFinish; // the choose bar's 100 ms wait

private:
    // Adds a record to the shown lists; the card it needs comes back.
    void FunShowRecord(const Data_Exam &e); // one more shown problem
    // The visited pupil's analysed problems, the latest ids as numbers, and for each id the
    // first problem with it (that `takes`, when given) found in one pass.
    static QList<const Data_Exam *> FunAnalysed();
    static QList<int> FunLatestIds();
    static QHash<int, int> FunFirstOf(const QList<int> &ids, const QList<const Data_Exam *> &exams,
                                      const std::function<bool(const Data_Exam &)> &takes);
    Clip *FunPart(const QString &path) const;
    TextField *FunField(const QString &path) const;
    QList<QString> &FunCurrentSelection();
    void FunSyncCounts();
    void FunHookControls();
    void FunUnhookControls();
    void FunLayout();
    void FunShowText();
    void FunPlaceCards(double height);
    void FunSetMark(Clip *row, bool on);
    void FunSwitchGroup(int showType, int unit, bool emptyAll, bool emptyGroup);
    double FunBarHeight() const;
    double FunListTop() const;
    static constexpr double kNextTabStrip = 60; // what "下一个" covers at the right edge
    static constexpr double kExitTabStrip = 60; // what "退出" covers at the left edge

    double num_ScreeningContent_Height = 0; // the rows' height in panel units
    bool boo_BarShown = false;              // the choose bar is in, or sliding in
    Basic_SubView slot_SeeExam;
    Basic_SubView slot_ExitTips;
};
