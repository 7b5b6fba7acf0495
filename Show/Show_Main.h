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

    // Routes to screens of later subsystems; each is set once those screens exist.
    // The capture flow (camera 1 or photo library 2, from Var_Picture); Show_PictureFlow::FunStart unless set.
    static inline std::function<void(std::function<void()>)> fun_ShowPicture;
    // The wrong book of Var_Main::WrongBook_Subject; Show_WrongBook unless set (tests).
    static inline std::function<void(std::function<void()>)> fun_ShowWrongBook;
    static inline std::function<void(std::function<void()>)> fun_ShowPracticeBook;

private:
    explicit Show_Main(std::function<void()> removePrevious);
    void FunGetData();
    void FunListsIn();
    // Runs a route now, or keeps it for when the lists are in (the first one asked for).
    void FunAsk(std::function<void()> route);
    void FunRoute(const std::function<void(std::function<void()>)> &next);

    std::function<void()> fun_Asked;
};
