#pragma once
// The wrong-question book's controller: it takes the previous screen away, shows the book
// of Var_Main::WrongBook_Subject and turns the book's events into the next screen: back to
// the main screen (scrolled to this subject), the filing flow, the practice session, a visit
// of other pupils' books laid over the book, or the capture flow (Var_Picture: the book as
// the origin, its subject for the problems). Every return to the book builds a new
// controller; what the pupil finds again lives in Var_Main.
//
// The practice session comes with its own screens; until its issue sets this route hook the
// book stays as it is when the pupil asks for it:
//   fun_ShowPractice(entryType 0, count, codes, types (all 0), removePrevious: the book's)
// It gets copies of exactly the selection's count of codes. The visit is opened with
// Var_Example::Page_Now at 0, an empty remove-previous callback, the book view's FunExit as
// back action and the book view as the opener (Show_Example::FunOpen unless a test sets
// fun_ShowExample).
#include "Show/Show_Base.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class Basic_View;
class Face_WrongBook;

class Show_WrongBook : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_WrongBook> FunCreate(std::function<void()> removePrevious);
    // The same, as a route of the screens that open the book.
    static void FunOpen(std::function<void()> removePrevious) { FunCreate(std::move(removePrevious)); }

    void FunExit();
    void FunShowAnalysis();
    void FunShowPractice();
    void FunShowExample();
    void FunShowPat();
    void FunShowPicture();

    Face_WrongBook *FunBook() const;

    using PracticeRoute = std::function<void(int entryType, int count, const QStringList &codes,
                                             const QList<int> &types, std::function<void()> removePrevious)>;
    using ExampleRoute = std::function<void(int mode, std::function<void()> removePrevious, std::function<void()> back,
                                            Basic_View *opener)>;
    using AnalysisRoute = std::function<void(int enterType, int type, int count, const QStringList &codes,
                                             std::function<void()> removePrevious)>;
    static inline PracticeRoute fun_ShowPractice;
    static inline ExampleRoute fun_ShowExample;
    // The filing flow; Show_Analysis unless set (tests).
    static inline AnalysisRoute fun_ShowAnalysis;

private:
    explicit Show_WrongBook(std::function<void()> removePrevious);
    void FunShow();
    void FunCapture(int patType);
};
