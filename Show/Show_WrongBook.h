#pragma once
// The wrong-question book's controller: it takes the previous screen away, shows the book
// of Var_Main::WrongBook_Subject and turns the book's events into the next screen: back to
// the main screen (scrolled to this subject), the filing flow, the practice session, a visit
// of other pupils' books laid over the book, or the capture flow (Var_Picture: the book as
// the origin, its subject for the problems). Every return to the book builds a new
// controller; what the pupil finds again lives in Var_Main.
//
// The practice session gets entry type 0, copies of exactly the selection's count of codes,
// types all 0 and the book's remove callback. The visit is opened with Var_Example::Page_Now
// at 0, an empty remove-previous callback, the book view's FunExit as back action and the
// book view as the opener.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Face_WrongBook;

class Show_WrongBook : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_WrongBook> FunCreate(std::function<void()> removePrevious);

    void FunExit();
    void FunShowAnalysis();
    void FunShowPractice();
    void FunShowExample();
    void FunShowPat();
    void FunShowPicture();

    Face_WrongBook *FunBook() const;

private:
    explicit Show_WrongBook(std::function<void()> removePrevious);
    void FunShow();
    void FunCapture(int patType);
};
