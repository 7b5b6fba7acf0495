#pragma once
// The sign-in flow's controller.
#include <QObject>
#include <QPointer>
#include <functional>

class Show_Login : public QObject {
    Q_OBJECT
public:
    static QPointer<Show_Login> FunCreate(std::function<void()> removePrevious);
    void FunRemove();

private:
    explicit Show_Login(std::function<void()> removePrevious);
    std::function<void()> fun_Remove;
};
