#pragma once
// The wrong-question book of one subject (Var_Main::WrongBook_Subject): its problems in
// groups (the unanalysed group, the latest filed problems "已分析", the examples group and
// one group per unit of the book's edition), the cards of the shown group, the three
// selections the pupil ticks (analysis, practice, print), the action bar, the tabs "错题",
// "打印" and "历史", the print panel, the delete and the browse view laid over the book.
//
// It tells its controller: "FunExit", "FunShowPat", "FunShowPicture", "FunShowExample",
// "FunShowAnalysis" (read int_Analysis_Type and the analysis selection; Var_Main's
// Analysis_Type, and for modes 2 and 3 Analysis_Over, are set) and "FunShowPractice" (read
// the practice selection). What the pupil finds again in the next book of the session lives
// in Var_Main (WrongBook_ShowType, WrongBook_NowShowUnit, Recently_ShowNum).
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"
#include "Face/Face_BookCards.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class Data_Exam;
class Basic_Tips;
class Face_BrowseExam;
class Face_WrongBookPrint;

class Face_WrongBook : public Basic_View {
    Q_OBJECT
public:
    Face_WrongBook();
    ~Face_WrongBook() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override;

    // --- state, groups and layout
    void FunAssStart();
    void FunShowStart();
    void FunAssScreeningData();
    void FunShowFaceLayout();
    void FunShowText();
    void FunShowScreeningList();
    void FunRemoveScreeningList();
    void FunShowScreeningMove();
    void FunRemoveScreeningMove();
    // --- problem list and selections
    void FunAssShowExamData();
    void FunShowExamList(int rebuild);
    void FunRemoveExamList();
    void FunShowExamMove();
    void FunRemoveExamMove();
    void FunShowChooseBtn();
    // --- action bar, tabs and controls
    void FunShowChooseFinishBtn(int n);
    void FunShowChooseBtnFace(int state);
    void FunShowTypeBtn();
    void FunShowScreeningFace();
    void FunRemoveScreeningFace();
    void FunEmptyShowData();
    void ExitBtn() { FunExit(); }
    void WrongBtn();
    void PrintBtn();
    void HistoryBtn();
    void UnAnalysisBtn();
    void UnitBtn(int k);
    void ExamBtn(int i);
    void ChooseBtn(int i);
    void MoreBtnBtn();
    void ChooseAllBtn();
    void SeeExamBtn();
    void PracticeExamBtn();
    void AnalysisExamBtn();
    void AnalysisAllExamBtn();
    void DeleteExamBtn();
    void PrintExamBtn();
    void ShowScreeningBtn();
    void RemoveScreeningBtn();
    // --- delete
    void FunShowDeleteTips();
    void FunRemoveDeleteTips();
    void FunAssDeleteExamData();
    int FunJugeDelete(const QString &code) const;
    // --- print panel and history
    void FunShowPrint();
    void FunRemovePrint();
    void FunExitPrint();
    void FunShowPrintHistory();
    void FunCreatePrintFile();
    void FunShowHistory();
    void FunLoaderHistory();
    void FunShowHistoryList();
    void FunRemoveHistoryList();
    void FunShowHistoryMove();
    void FunRemoveHistoryMove();
    void HistoryListBtn(int i);
    // --- browse view
    void FunShowBrowseExam(const QList<int> &kinds, int start, const QStringList &codes);
    void FunRemoveBrowseExam();
    void FunAnalysisOver();

    // The fields, in the order of the book's description.
    int int_HasShow_Face = 0;
    Clip *sprite_WrongBook = nullptr;
    int int_HasShow_HistoryList = 0;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    int int_Screen_Direction = 0;
    double num_Face_ZoomRate = 1;
    int int_ListShow_Type = 0;
    int int_Unit_Num = 0;
    int int_HasShowScreening = 1;
    int int_AnalysisExam_Num = 0;
    int int_RecentlyExamNum = 0;
    Basic_ScrollWindow move_Screening;
    double num_ScreeningShow_Height = 0;
    double num_ScreeningMask_Height = 0;
    Clip *movie_AnalysisBtn = nullptr;
    int int_ShowExam_Num = 0;
    bool boo_JugeChooseAll = true;
    Basic_ScrollWindow move_Exam;
    double num_ExamShow_Height = 0;
    double num_ExamMask_Height = 0;
    int int_ChooseBtnShowType = 0;
    int int_FinishPrint_Num = 0;
    Basic_ScrollWindow move_Print;
    double num_PrintShow_Height = 0, num_PrintMask_Height = 0;
    int int_Analysis_Type = 0;
    int int_Analysis_ExamNum = 0;
    int int_Practice_ExamNum = 0;
    int int_Print_ExamNum = 0;
    int int_DeleteType = 0;
    int int_DeleteExam_Num = 0;
    Basic_SubView slot_DeleteTips;                       // the delete question while shown
    Basic_SubView slot_Print{Basic_SubView::Back::Keep}; // the print panel leaves the back key to the book
    QPointer<Face_WrongBookPrint> sprite_Print;
    Basic_SubView slot_BrowseExam;
    QPointer<Face_BrowseExam> sprite_BrowseExam;
    int int_BrowseExam_Now = 0;
    QList<int> arr_Unit_Id;
    QList<QString> arr_Unit_Name;
    QList<Clip *> arr_Unit_Movie;
    QList<int> arr_Unit_ExamNum;
    QList<int> arr_Unit_ExamChoose;
    QList<int> arr_ShowExam_Id;
    QList<QString> arr_ShowExam_VCode;
    QList<QString> arr_ShowExam_CreateDate;
    QList<QString> arr_ShowExam_ProblemText;
    QList<QString> arr_ShowExam_PictureAddress;
    QList<int> arr_ShowExam_Choose;
    Face_BookCards obj_Cards; // the cards with what each shows (arr_ShowExam_Detail, arr_ShowExam_Movie)
    QList<int> arr_FinishPrint_Id;
    QList<Clip *> arr_HistoryList_Movie;
    QList<QString> arr_Analysis_ExamVCode;
    QList<QString> arr_Practice_ExamVCode;
    QList<QString> arr_Print_ExamVCode;
    QList<int> arr_DeleteExam_Id;
    QList<QString> arr_DeleteExam_VCode;
    QList<int> arr_BrowseExam_Type;
    QList<QString> arr_BrowseExam_VCode;

    // The group at WrongBook_NowShowUnit is the latest group.
    bool FunLatestShown() const;
    bool FunUnanalysedShown() const;

private:
    // Adds a record to the shown lists; the card it needs comes back.
    void FunShowRecord(const Data_Exam &e, int choose); // one more shown card
    Clip *FunPart(const QString &path) const;
    TextField *FunField(const QString &path) const;
    QList<QString> &FunCurrentSelection();
    QList<QString> &FunTabSelection(); // practice on tab 0, print on tab 1
    void FunSyncCounts();
    void FunHookControls();
    void FunUnhookControls();
    void FunHookAction(const QString &path, void (Face_WrongBook::*handler)());
    void FunLayout();
    void FunRebuildAfterChange();
    void FunBrowseToFiling(const QString &event);
    void FunShowList(bool list); // the problem list (true) or the print history
    void FunPlaceCards(double height);
    void FunHidePrint();
    void FunShowListType(int type); // 0 the practice tab, 1 the print tab
    static QList<int> FunLatestRecords(int subject);
    void FunShowSeeOther(bool slide);
    void FunDeleteFiles(const Data_Exam &exam, bool answers);
    QStringList FunCodes(const QList<QString> &selection, int count) const;
    double num_ScreeningContent_Height = 0; // the group list's rows, unscaled
};
