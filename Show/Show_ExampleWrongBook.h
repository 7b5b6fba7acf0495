#pragma once
// The visit's controller of a visited pupil's book (Var_Example::WrongBook_Subject): it takes
// the home view away first, then shows the book. Back goes to the same pupil's home view
// without a request, brought to this subject's card; "下一个" fetches the next pupil behind
// the busy overlay, this book staying until that pupil's home view stands; leaving confirmed
// gives the back key to the view that opened the visit.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Face_E_WrongBook;

class Show_ExampleWrongBook : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_ExampleWrongBook> FunCreate(std::function<void()> removePrevious);

    bool FunShown() const { return FunViewShown(); }
    Face_E_WrongBook *FunBook() const;

private:
    explicit Show_ExampleWrongBook(std::function<void()> removePrevious);
    void FunShow();
};
