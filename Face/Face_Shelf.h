#pragma once
// The subject shelf of the main screen and of a visited pupil's home view, with the two
// picture buttons beside it: one drawn card (f_MainBook) per subject, its name and its
// "错题" and "练习" in the subject's colours. In portrait the cards stand side by side in a
// window under the buttons and the shelf is dragged along the row; in landscape they stand
// one under the other at the left, scaled with the buttons, and the shelf is dragged along
// the column.
//
// Its position is kept in cards (1.5: half way from the second card to the third) in the
// owner's place variable, stored before every new layout and when the owner stores it, so a
// turn keeps it. A screen just left names its subject in the owner's return variable: the
// next layout brings that card to the start place once (the first card when no card has that
// subject) and sets the variable back to 0.
//
//   Face_Shelf shelf(Var_Main::Main_ShowPlace, Var_Main::Main_ShowSubject);
//   shelf.FunBuild(view, window, books, names, subjects, onButton);
//   shelf.FunChangeScreen(patButton, pictureButton);   // at every layout
//   shelf.FunSavePlace(); shelf.FunRemove();           // when the view goes
#include "Data/Data_Exam.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class Face_Shelf {
public:
    // landscapeReturnWhenAway: in landscape a returning subject moves the shelf only while
    // the kept position is not 0 (the visited pupil's home view); else in both orientations.
    Face_Shelf(double &place, int &returnSubject, bool landscapeReturnWhenAway = false);
    ~Face_Shelf();
    Face_Shelf(const Face_Shelf &) = delete;
    Face_Shelf &operator=(const Face_Shelf &) = delete;

    // The cards of the subjects that have a problem in either list, in the subjects' order;
    // one "数学" card (subject 2) when none has.
    static void FunChooseBooks(const QList<int> &subjectIds, const QList<QString> &subjectNames, int subjectNum,
                               const QList<Data_Exam> &analysis, int analysisNum, const QList<Data_Exam> &all,
                               int allNum, QList<QString> &names, QList<int> &subjects);
    // The same from the subjects known to have a problem.
    static void FunChooseBooks(const QList<int> &subjectIds, const QList<QString> &subjectNames, int subjectNum,
                               const QSet<int> &withProblems, QList<QString> &names, QList<int> &subjects);

    // Builds the cards into books (its background part mc_ShelfBack), seen through window;
    // a card's button calls onButton(subject, wrong: "错题" rather than "练习") while owner lives.
    void FunBuild(Basic_View *owner, Clip *window, Clip *books, const QList<QString> &names, const QList<int> &subjects,
                  const std::function<void(int subject, bool wrong)> &onButton);
    // Lays the shelf and the two picture buttons out for the screen as Var_Basic gives it.
    void FunChangeScreen(Clip *patButton, Clip *pictureButton);
    void FunSavePlace();
    void FunRemove(); // unhooks the cards' buttons and ends the drag

    QList<QString> arr_Book_Name;
    QList<int> arr_Book_Subject;
    int int_Book_Num = 0;
    QList<Clip *> arr_Book_BtnMovie;
    double num_Face_ZoomRate = 1; // 1 in portrait
    int int_Face_ShowType = 0;    // landscape: 0 wide (zoom width / 1136), 1 narrow (zoom 0.9)
    int int_NowScreen_Direction = 0;
    int int_HasStartShow = 0;     // 1 once laid out
    double num_BookStart_X = 105; // portrait start place
    double num_BookStart_Y = 0;   // landscape start place
    Basic_ScrollWindow move_Book;

private:
    void FunRowLayout(double windowHeight);
    void FunColumnLayout();
    double FunReturnIndex(); // the card to bring to the start place, -1 for the kept position
    void FunStartMove(int type, double startX, double startY, double range);

    double &num_Place;
    int &int_ReturnSubject;
    bool boo_LandscapeReturnWhenAway;
    QPointer<Basic_View> view_Owner;
    QPointer<Clip> movie_Window;
    QPointer<Clip> movie_Books;
};
