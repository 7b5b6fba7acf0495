#pragma once
// A question of a picture screen: a message dialog with two buttons in a sub-view slot. A
// button closes it and then reports its index; the back key only closes it. Closing gives the
// back key back to whoever had it when the question opened.
#include "Basic/Basic_SubView.h"

#include <QString>
#include <QStringList>
#include <functional>

class Face_P_Confirm {
public:
    void FunShow(const QString &text, const QStringList &buttons, std::function<void(int)> chosen);
    // The capture flow's question before it throws the shots away: "继续处理", or "确 定",
    // after which the owner tells its host "FunExit".
    void FunShowQuit(Basic_View *owner);
    void FunRemove() { slot_Tips.FunClose(); }
    bool FunIsShown() const { return slot_Tips.FunIsOpen(); }

private:
    Basic_SubView slot_Tips;
};
