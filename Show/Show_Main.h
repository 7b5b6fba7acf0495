#pragma once
// The main screen's controller: every return to the main screen builds a new one. It
// publishes its rebuild as Var_Main::RefreshFace, shows the main view, starts the session
// fetch and routes the view's events to the next screens. While the session's lists are
// still being read the shelf stays empty, the fetch waits, and the first route asked for is
// kept and taken once they are in.
#include "Show/Show_Base.h"

#include <QPointer>
#include <functional>

class Show_Main : public Show_Base {
    Q_OBJECT
public:
    static QPointer<Show_Main> FunCreate(std::function<void()> removePrevious);

    void FunShow(int mode);
    void FunRefreshFace();

private:
    explicit Show_Main(std::function<void()> removePrevious);
    void FunGetData();
    void FunListsIn();
    // Runs a route now, or keeps it for when the lists are in (the first one asked for).
    void FunAsk(std::function<void()> route);

    std::function<void()> fun_Asked;
};
