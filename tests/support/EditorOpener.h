#pragma once
// Opens the answer editor the way its two later hosts will, until they exist: the browse
// view (enter type 1: the editor on a screen-stack slot of its own, hidden on "FunExit" and
// "FunNext" and shown again with its rows as they were) and the practice view (enter type 2:
// the editor inside the host's own clip, re-laid by the host itself). Both pass a record that
// carries only the problem, no pictures, and keep the back key themselves. After each event
// the opener reads the arrays back and writes them as the two texts.
#include "Basic/Basic_View.h"
#include "Data/Data_Exam.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>

class Face_A_AddAnswer;

class EditorOpener : public Basic_View {
    Q_OBJECT
public:
    // The host's view on the screen stack and the editor in it, shown.
    static EditorOpener *FunOpen(int enterType, const Data_Exam &problem);

    void FunShowAgain(); // browse: the hidden editor again, rows as they were
    void FunChangeScreen() override;
    void FunRemove() override;
    void FunExit() override { ++int_HostExits; }

    int int_Enter_Type = 1;
    int int_Slot = -1;
    int int_Editor_Slot = -1;
    QPointer<Face_A_AddAnswer> editor;
    QStringList arr_Events;        // in order: "FunExit", "FunNext"
    QString str_Formula, str_Draw; // written from the arrays after the last event
    int int_PictureNum = 0;
    QList<QImage> arr_Pictures;
    int int_HostExits = 0; // the back key while the host holds it

private:
    void FunEvent(const QString &event);
};
