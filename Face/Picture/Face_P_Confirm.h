#pragma once
// A question of a picture screen: a message dialog with two buttons on the screen stack.
// A button closes it and then reports its index; the back key only closes it. Closing gives
// the back key to the handler the owner names.
#include "Basic/Basic_Tips.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class Face_P_Confirm {
public:
    ~Face_P_Confirm() { FunRemove(); }
    void FunShow(const QString &text, const QStringList &buttons, std::function<void(int)> chosen,
                 std::function<void()> backAfter);
    // The capture flow's question before it throws the shots away: "继续处理", or "确 定",
    // after which the owner tells its host "FunExit"; the owner's FunExit has the back key.
    void FunShowQuit(Basic_View *owner);
    void FunRemove();
    bool FunIsShown() const { return sprite_Tips; }

    QPointer<Basic_Tips> sprite_Tips;
    int int_Face_Num = -1;

private:
    std::function<void()> fun_Back;
};
