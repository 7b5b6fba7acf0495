#pragma once
// The sign-in flow's controller: every fetch state back to 0, the per-run tips shown
// again, the previous screen removed, then the choice screen; once a sign-in is complete
// it opens the session, which removes the choice screen just before the main view shows.
#include <QObject>
#include <QPointer>
#include <functional>

class Face_L_Detail;

class Show_Login : public QObject {
    Q_OBJECT
public:
    static QPointer<Show_Login> FunCreate(std::function<void()> removePrevious);
    void FunRemove();
    std::function<void()> FunRemoveCallback();

    QPointer<Face_L_Detail> sprite_Login;
    int int_Face_Num = -1;

private:
    explicit Show_Login(std::function<void()> removePrevious);
    void FunLogin();
    std::function<void()> fun_Remove;
};
