#include "Face/Face_BookPanel.h"

#include "Basic/Basic_Guard.h"
#include "Platform/Clip.h"
#include "Platform/Tween.h"

#include <QPointer>

void Face_BookPanel::FunSlide(Basic_View *view, Clip *panel, double y, bool open, int &state, double seconds)
{
    if (!panel)
        return;
    state = 2;
    if (open)
        panel->setVisible(true);
    QPointer<Clip> slid(panel);
    int *flag = &state; // the view's own field: the guard runs the end only while the view lives
    Platform::Tween::move(panel, 0, y, seconds, Basic_Guard::FunWhile(view, [flag, slid, open] {
                              *flag = open ? 0 : 1;
                              if (!open && slid)
                                  slid->setVisible(false);
                          }));
}
