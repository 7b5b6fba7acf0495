#pragma once
// The sign-in flow's controller: every fetch state back to 0, the per-run tips shown
// again, the previous screen removed, then the choice screen; once a sign-in is complete
// it opens the session, which removes the choice screen just before the main view shows.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Show_Login : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_Login> FunCreate(std::function<void()> removePrevious);

private:
    explicit Show_Login(std::function<void()> removePrevious);
    void FunLogin();
};
