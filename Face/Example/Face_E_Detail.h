#pragma once
// A visited pupil's home view: that pupil's subject shelf in the look of the main screen,
// with the pupil's grade and term as title. Only a card's "错题" leads on; "设置", "错题拍照",
// "选择照片" and a card's "练习" answer with the tip "参观别人家只能看错题本哦" where they were
// pressed. "下一个" (only while another pupil follows) asks for the next pupil; "退出" and the
// back key ask "确定退出浏览吗？" first. It reads Var_Example and sends nothing.
//
// Events: "FunExit" (leaving confirmed), "FunShowNext", "FunShowWrongBook"
// (Var_Example::WrongBook_Subject already set).
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_View.h"
#include "Face/Face_Shelf.h"
#include "Var/Var_Example.h"

#include <QPointF>

class Face_E_Detail : public Basic_View {
    Q_OBJECT
public:
    Face_E_Detail();
    ~Face_E_Detail() override;

    void FunShow();
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override; // the leave dialog

    void FunShowExitTips();
    void FunRemoveExitTips();
    bool FunExitTipsShown() const { return slot_ExitTips.FunIsOpen(); }

    Clip *sprite_Detail = nullptr;
    Face_Shelf obj_Shelf{Var_Example::DetailFace_ShowPlace, Var_Example::DetailFace_ShowSubject, true};
    double num_ScreenWidth = 0;
    double num_ScreenHeight = 0;

private:
    void FunShowGrade();
    void FunShowTips();
    Clip *FunPart(const QString &name) const;
    Basic_SubView slot_ExitTips;
    QPointF pos_LastPress;
};
