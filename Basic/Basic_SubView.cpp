#include "Basic/Basic_SubView.h"

#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Platform/Stage.h"

Basic_SubView::~Basic_SubView()
{
    if (Stage::instance())
        FunClose();
}

void Basic_SubView::FunOpenView(Basic_View *view)
{
    FunClose();
    if (!view)
        return;
    if (obj_Back == Back::GiveBack)
        obj_BackKey.FunTake(); // the view takes the back key as it shows
    view_Open = view;
    int_Face_Num = Basic_Parents::FunShow(view);
}

Basic_Tips *Basic_SubView::FunOpenTips(const QString &text, const QStringList &buttons,
                                       std::function<void(int chosen)> onButton, std::function<void()> onBack)
{
    Basic_Tips *tips = FunOpen(new Basic_Tips());
    tips->FunShow(text, buttons);
    FunListen(Basic_Events::FunBtn, [tips, onButton = std::move(onButton)] {
        if (onButton)
            onButton(tips->int_Choose_Btn);
    });
    if (onBack)
        FunListen(Basic_Events::FunExit, std::move(onBack));
    else
        FunListen(Basic_Events::FunExit, [this] { FunClose(); });
    return tips;
}

void Basic_SubView::FunListen(const QString &event, std::function<void()> handler)
{
    if (view_Open)
        arr_Listen.append(view_Open->listen(event, std::move(handler)));
}

void Basic_SubView::FunClose()
{
    const QPointer<Basic_View> view = std::exchange(view_Open, nullptr);
    const int slot = std::exchange(int_Face_Num, -1);
    const QList<int> ids = std::exchange(arr_Listen, {});
    if (view) {
        for (int id : ids)
            view->unlistenId(id);
        view->FunRemove();
    }
    Basic_Parents::FunRemove(slot);
    obj_BackKey.FunGiveBack();
}
