#include "Basic/Basic_Events.h"
#include "Basic/Basic_ExitTips.h"

#include "Basic/Basic_Parents.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

void Basic_ExitTips::FunShow(std::function<void()> backAfter)
{
    if (sprite_ExitTips)
        return;
    fun_Back = std::move(backAfter);
    sprite_ExitTips = new Basic_Tips();
    int_ExitTipsFace_Num = Basic_Parents::FunShow(sprite_ExitTips);
    sprite_ExitTips->FunShow(QStringLiteral("确定关闭软件吗？"), {QStringLiteral("确 定"), QStringLiteral("取 消")});
    QPointer<Basic_Tips> tips = sprite_ExitTips;
    sprite_ExitTips->listen(Basic_Events::FunBtn, [this, tips] {
        if (!tips || tips != sprite_ExitTips)
            return;
        const int chosen = tips->int_Choose_Btn;
        FunRemove();
        if (chosen == 0 && Stage::instance())
            Stage::instance()->quit();
    });
    sprite_ExitTips->listen(Basic_Events::FunExit, [this, tips] {
        if (tips && tips == sprite_ExitTips)
            FunRemove();
    });
}

void Basic_ExitTips::FunRemove()
{
    if (!sprite_ExitTips)
        return;
    sprite_ExitTips->unlisten(Basic_Events::FunBtn);
    sprite_ExitTips->unlisten(Basic_Events::FunExit);
    sprite_ExitTips->FunRemove();
    Basic_Parents::FunRemove(int_ExitTipsFace_Num);
    int_ExitTipsFace_Num = -1;
    sprite_ExitTips = nullptr;
    if (fun_Back)
        Var_Basic::Android_FaceBack = fun_Back;
}
