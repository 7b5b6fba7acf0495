#pragma once
// The settings screen's controller: it replaces the main screen, shows the settings view and
// routes its three ends: leaving (back to the main screen, or through a new session start
// when the grade or term was changed), logout (the sign-in choice) and the visit of another
// pupil's books, laid over the settings screen.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Face_Set;

class Show_Set : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_Set> FunCreate(std::function<void()> removePrevious);

    void FunExit();
    void FunExitUser();
    void FunShowExample();

    Face_Set *sprite_Set() const;
    int int_Now_Grade = 0; // the grade index - 1 when the screen opened

private:
    explicit Show_Set(std::function<void()> removePrevious);
    void FunShow();
    bool boo_Leaving = false;
};
