#pragma once
// The practice book of a subject other than maths: it takes the previous screen away, shows
// the book of Var_Main::PracticeBook_Subject and turns the book's events into the next
// screen: the main screen (scrolled to this subject), the capture flow from the camera or
// the gallery (Var_Picture: a practice book as the origin, the practice subject for the
// problems) or the filing flow of the problem shown in the browse view (enter type 1): in
// modes 0 and 1 the flow replaces the book and a new book follows it; in modes 2 and 3 the
// book stays under it and the flow comes back through Var_Main::Analysis_Over.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Face_P_OtherBook;

class Show_PracticeOtherBook : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_PracticeOtherBook> FunCreate(std::function<void()> removePrevious);

    Face_P_OtherBook *FunBook() const;

private:
    explicit Show_PracticeOtherBook(std::function<void()> removePrevious);
    void FunShow();
    void FunExit();
    void FunShowAnalysis();
    void FunCapture(int patType);
};
