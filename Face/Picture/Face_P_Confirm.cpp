#include "Face/Picture/Face_P_Confirm.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Var/Var_Basic.h"

void Face_P_Confirm::FunShow(const QString &text, const QStringList &buttons, std::function<void(int)> chosen,
                             std::function<void()> backAfter)
{
    if (sprite_Tips)
        return;
    fun_Back = std::move(backAfter);
    sprite_Tips = new Basic_Tips();
    int_Face_Num = Basic_Parents::FunShow(sprite_Tips);
    sprite_Tips->FunShow(text, buttons);
    QPointer<Basic_Tips> tips = sprite_Tips;
    sprite_Tips->listen(Basic_Events::FunBtn, [this, tips, chosen = std::move(chosen)] {
        if (!tips || tips != sprite_Tips)
            return;
        const int index = tips->int_Choose_Btn;
        FunRemove();
        if (chosen)
            chosen(index);
    });
    sprite_Tips->listen(Basic_Events::FunExit, [this, tips] {
        if (tips && tips == sprite_Tips)
            FunRemove();
    });
}

void Face_P_Confirm::FunShowQuit(Basic_View *owner)
{
    QPointer<Basic_View> self(owner);
    FunShow(
        QStringLiteral("确定放弃所拍的照片并退出吗？"), {QStringLiteral("继续处理"), QStringLiteral("确 定")},
        [self](int chosen) {
            if (self && chosen == 1)
                self->dispatch(Basic_Events::FunExit);
        },
        [self] {
            if (self)
                self->FunExit();
        });
}

void Face_P_Confirm::FunRemove()
{
    if (!sprite_Tips)
        return;
    sprite_Tips->unlistenAll();
    sprite_Tips->FunRemove();
    Basic_Parents::FunRemove(int_Face_Num);
    int_Face_Num = -1;
    sprite_Tips = nullptr;
    if (fun_Back)
        Var_Basic::Android_FaceBack = fun_Back;
}
