#pragma once
// The practice session's controller: it takes the previous screen away, shows the session
// over the handed-over problems and, when the session is left, opens the screen it came
// from: the wrong-question book (entry kind 0) or the practice book of
// Var_Main::PracticeBook_Subject (entry kinds 1 and 2: the maths book for subject 2, else
// the other-subjects book). That screen takes the session away once it is ready.
//
// The session is left once: while the next screen prepares (the maths book fetching its
// plan) further exits do nothing; when that screen gives up (its fetch failed) the session
// stays and its exit works again. Never two next screens.
#include "Show/Show_Base.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class Face_Practice;

class Show_Practice : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_Practice> FunCreate(int entryType, int count, const QStringList &codes,
                                             const QList<int> &types, std::function<void()> removePrevious);

    void FunExit();
    Face_Practice *FunPractice() const;

    int int_Enter_Type = 0;
    int int_Exam_Num = 0;
    QStringList arr_Practice_ExamVCode;
    QList<int> arr_Practice_ExamType;
    bool FunLeaving() const { return boo_Leaving; }

private:
    Show_Practice(int entryType, int count, const QStringList &codes, const QList<int> &types,
                  std::function<void()> removePrevious);
    void FunShow();
    bool boo_Leaving = false;
};
