/*
 * Puts a host view and the answer editor on the screen, then reads the answer back after each of
 * the editor's two events. An event only hides the editor, so FunShowAgain can bring the same
 * object back; FunRemove ends it. Enter type 2 makes the editor a child of the host and any other
 * type gives it a slot, and the later steps branch on that same value.
 */
#include "EditorOpener.h"

#include "Ass/Ass_AnswerText.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Var/Var_Basic.h"

EditorOpener *EditorOpener::FunOpen(int enterType, const Data_Exam &problem)
{
    auto *host = new EditorOpener();
    host->int_Enter_Type = enterType;
    host->int_Slot = Basic_Parents::FunShow(host);
    // The listeners hold a guarded pointer, which reads null once the host is deleted, so a late
    // event does nothing.
    QPointer<EditorOpener> self(host);
    host->FunTakeBackKey();
    // Only the problem: no answer texts, no pictures.
    Data_Exam record;
    record.PictureAddress = problem.PictureAddress;
    record.HiddenAnswer = problem.HiddenAnswer;
    record.ProblemText = problem.ProblemText;
    record.Subject = problem.Subject;
    auto *editor = new Face_A_AddAnswer();
    host->editor = editor;
    if (enterType == 2)
        host->addChild(editor); // inside the practice view's own clip
    else
        host->int_Editor_Slot = Basic_Parents::FunShow(editor);
    editor->FunShow(0, enterType, record, 0, {});
    editor->listen(Basic_Events::FunExit, [self] {
        if (self)
            self->FunEvent(Basic_Events::FunExit);
    });
    editor->listen(Basic_Events::FunNext, [self] {
        if (self)
            self->FunEvent(Basic_Events::FunNext);
    });
    return host;
}

void EditorOpener::FunEvent(const QString &event)
{
    // Recorded first, so the event counts even when the editor is already gone.
    arr_Events << event;
    if (!editor)
        return;
    str_Formula = Ass_AnswerText::FunAssAnswerFormula(*editor);
    str_Draw = Ass_AnswerText::FunAssAnswerDraw(*editor);
    int_PictureNum = editor->int_AnswerPicture_Num;
    arr_Pictures = editor->arr_AnswerPicture;
    // Both hosts hide the editor and take the back key again.
    editor->setVisible(false);
    FunTakeBackKey();
}

void EditorOpener::FunShowAgain()
{
    if (editor)
        editor->setVisible(true);
}

void EditorOpener::FunChangeScreen()
{
    // The practice view re-lays the editor it holds; on its own slot the stack does.
    if (int_Enter_Type == 2 && editor)
        editor->FunChangeScreen();
}

void EditorOpener::FunRemove()
{
    FunMarkRemoved();
    if (editor) {
        // Listeners go first, so nothing sent during the removal can reach FunEvent.
        editor->unlistenAll();
        editor->FunRemove();
        if (int_Enter_Type == 2)
            editor->detach();
        else
            Basic_Parents::FunRemove(int_Editor_Slot);
        if (int_Enter_Type == 2)
            editor->deleteLater();
    }
}
