/*
 * Opens a question in slot_Tips and passes on the index of the tapped button after the dialog is
 * closed; FunShowQuit builds the exit question on that.
 */
#include "Face/Picture/Face_P_Confirm.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"

void Face_P_Confirm::FunShow(const QString &text, const QStringList &buttons, std::function<void(int)> chosen)
{
    // A question already open stays, and the new one is dropped with its handler.
    if (slot_Tips.FunIsOpen())
        return;
    slot_Tips.FunOpenTips(text, buttons, [this, chosen = std::move(chosen)](int index) {
        const auto report = chosen; // closing drops this handler
        slot_Tips.FunClose();
        if (report)
            report(index);
    });
}

void Face_P_Confirm::FunShowQuit(Basic_View *owner)
{
    FunShow(QStringLiteral("确定放弃所拍的照片并退出吗？"), {QStringLiteral("继续处理"), QStringLiteral("确 定")},
            Basic_Guard::FunWhile(owner, [owner](int chosen) {
                // Index 1 is "确 定"; index 0 just closes the question.
                if (chosen == 1)
                    owner->dispatch(Basic_Events::FunExit);
            }));
}
