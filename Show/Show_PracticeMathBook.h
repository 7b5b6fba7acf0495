#pragma once
// The maths practice book's controller: it makes sure the practice plan is there (fetched at
// most once a session, behind "加载练习数据..."), then takes the previous screen away and
// shows the book, and turns the book's events into the next screen: the main screen
// (scrolled to this book), a practice session of the practice tab's hand-over list (entry
// kind 1) or of the explanation tab's choice (entry kind 2, every code an example), or the
// capture flow from the camera or the gallery with this book as its origin.
//
// When the plan fetch fails only the busy overlay goes: the previous screen stays as it was
// and the failed callback (if any) tells the screen that asked.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Face_P_MathBook;

class Show_PracticeMathBook : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_PracticeMathBook> FunCreate(std::function<void()> removePrevious,
                                                     std::function<void()> failed = {});

    Face_P_MathBook *FunBook() const;

private:
    Show_PracticeMathBook(std::function<void()> removePrevious, std::function<void()> failed);
    void FunGetData();
    void FunShow();
    void FunExit();
    void FunShowPractice();
    void FunShowExplain();
    void FunCapture(int patType);
    std::function<void()> fun_Failed;
};
