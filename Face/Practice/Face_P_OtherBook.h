#pragma once
// The practice book of a subject other than maths (Var_Main::PracticeBook_Subject): the
// groups of Ass_OtherBook ("练一练", "未分析", "例题", the units in book order) in a drop-down
// list in portrait and a column in landscape, the shown group's problems least practised
// first as cards with a practice mark, 20 to a page ("所 有" / "换一批"), and the browse
// view laid over the book on a card, "顺序浏览" or "随机浏览". From the browse view it hands
// re-filing, an explanation or an answer of the shown problem to its controller and, for
// an explanation or an answer, opens the browse view again at the same problem afterwards.
//
// Events: "FunExit", "FunShowPat", "FunShowPicture", "FunShowAnalysis" (read
// int_Analysis_Type, int_Analysis_ExamNum and arr_Analysis_ExamVCode; Var_Main's
// Analysis_Type, and for modes 2 and 3 Analysis_Over, are set).
//
// Nothing survives the view: every opening starts on the first group, page 0, pages of 20.
// The group rows are counted when the view is built and after a delete only.
#include "Ass/Ass_OtherBook.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class Face_BookCards;
class Face_BrowseExam;

class Face_P_OtherBook : public Basic_View {
    Q_OBJECT
public:
    Face_P_OtherBook();
    ~Face_P_OtherBook() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;

    // The controls (also what their taps call).
    void UnitBtn(int index);
    void AllBtn();
    void NextBtn();
    void ExamBtn(int position);
    void OrderBtn();
    void RandomBtn();
    void ShowScreeningBtn();
    void RemoveScreeningBtn();
    void PatBtn() { dispatch(Basic_Events::FunShowPat); }
    void PictureBtn() { dispatch(Basic_Events::FunShowPicture); }

    // The browse view over the book and its returns.
    void FunShowBrowseExam(const QList<int> &types, int start, const QStringList &codes);
    void FunRemoveBrowseExam();
    void FunExitBrowseExam();
    void FunDeleteExam();
    void FunAnalysisOver();

    // The first and the end position of the shown range of the problem list.
    int FunFirst() const { return Ass_OtherBook::FunFirst(int_Exam_Num, int_ShowExam_Type, int_NowShow_Page); }
    int FunEnd() const { return Ass_OtherBook::FunEnd(int_Exam_Num, int_ShowExam_Type, int_NowShow_Page); }
    const Ass_OtherBook::Group *FunNowGroup() const
    {
        return int_Now_ShowUnit >= 0 && int_Now_ShowUnit < arr_Unit.size() ? &arr_Unit.at(int_Now_ShowUnit) : nullptr;
    }

    Clip *sprite_OtherBook = nullptr;
    double num_ScreenWidth = 0, num_ScreenHeight = 0;
    int int_Screen_Direction = 0; // the last layout: 0 portrait, 1 landscape
    double num_Face_ZoomRate = 1;
    int int_HasShowScreening = 1; // portrait drop-down: 0 open, 1 closed, 2 sliding
    double num_ScreeningShow_Height = 0, num_ScreeningMask_Height = 0;
    double num_ExamShow_Height = 0, num_ExamMask_Height = 0;
    int int_HasShow_Face = 0; // 1 once removed: late pictures are dropped

    // The state of the book.
    int int_Now_Version = 0;
    int int_Now_ShowUnit = 0;
    int int_ShowExam_Type = 2; // 1 the whole group, 2 pages of 20
    int int_NowShow_Page = 0;
    QList<Ass_OtherBook::Group> arr_Unit;
    int int_Unit_Num = 0;
    QList<Clip *> arr_Unit_Movie;
    QList<Ass_OtherBook::Problem> arr_Exam;
    int int_Exam_Num = 0;
    std::unique_ptr<Face_BookCards> cards_Exam; // the cards of the shown range

    // The browse view and the filing hand-off.
    Basic_SubView slot_BrowseExam;
    QPointer<Face_BrowseExam> sprite_BrowseExam;
    QStringList arr_BrowseExam_VCode;
    QList<int> arr_BrowseExam_Type;
    int int_BrowseExam_Now = 0;
    int int_Analysis_Type = 0;
    int int_Analysis_ExamNum = 0;
    QStringList arr_Analysis_ExamVCode;

private:
    Clip *FunPart(const QString &path) const;
    void FunText(const QString &path, const QString &text);
    void FunHookButtons();
    void FunAssScreeningData();
    void FunAssShowExamData();
    void FunShowFaceLayout();
    void FunShowScreeningList();
    void FunRemoveScreeningList();
    void FunLayoutScreening();
    void FunShowScreeningMove();
    void FunShowExamList();
    void FunRemoveExamList();
    void FunShowChooseBtn();
    void FunPlaceCards(double height);
    void FunDressCard(int i, Clip *card);
    void FunShowExamMove();
    void FunShowScreeningFace();
    void FunRemoveScreeningFace();
    void FunBrowseFrom(const QList<int> &order, int start);
    void FunBrowseToFiling(const QString &event);
    double FunTop() const { return int_Screen_Direction == 0 ? 120 : 60; }

    Basic_ScrollWindow move_Screening, move_Exam;
    QList<QPointer<Clip>> arr_Hooked;
    double num_ScreeningRows_Height = 0; // the rows as drawn, before any zoom
};
