/*
 * Shows the exit question and quits the app when it is confirmed.
 */
#include "Basic/Basic_ExitTips.h"

#include "Platform/Stage.h"

void Basic_ExitTips::FunShow()
{
    if (slot_Tips.FunIsOpen())
        return;
    slot_Tips.FunOpenTips(QStringLiteral("确定关闭软件吗？"), {QStringLiteral("确 定"), QStringLiteral("取 消")},
                          [this](int chosen) {
                              // Either button closes the dialog; index 0 is the first label, "确
                              // 定".
                              slot_Tips.FunClose();
                              if (chosen == 0 && Stage::instance())
                                  Stage::instance()->quit();
                          });
}
