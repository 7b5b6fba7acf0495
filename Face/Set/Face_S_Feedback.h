#pragma once
// The feedback pane of the settings: the pupil's questions with the service's answers and
// their dates, newest first, in a window that scrolls by dragging, and the field for a new
// question with "提 交". Opening it with unread answers reports them read once. Every text
// from the server is shown as plain text. The pane dispatches nothing and leaves the back key
// with the settings view.
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_View.h"

#include <QList>
#include <memory>

class Face_S_Feedback : public Basic_View {
    Q_OBJECT
public:
    Face_S_Feedback();
    ~Face_S_Feedback() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;

    Clip *sprite_SetFeedback = nullptr;
    QList<Clip *> arr_List_Movie;
    double num_Show_Height = 0;
    double num_Mask_Height = 0;
    double num_Face_ZoomRate = 1;
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;
    Basic_ScrollWindow move_List;

private:
    void FunShowFeedbackList();
    void FunRemoveFeedbackList();
    void FunShowListMove();
    void FunRemoveListMove();
    void FunLookFeedback();
    void SendBtn();
    Clip *FunList() const; // the list content, inside the window
};
