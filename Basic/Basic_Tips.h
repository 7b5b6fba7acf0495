#pragma once
// The message dialog: a text with one or two buttons over a full-screen shade. It tells its
// owner "FunBtn" (the index in int_Choose_Btn) or "FunExit" (the back key); it never closes
// itself.
#include "Basic/Basic_Events.h"
#include "Basic/Basic_View.h"

#include <QStringList>

class Basic_Tips : public Basic_View {
    Q_OBJECT
public:
    Basic_Tips();
    void FunShow(const QString &text, const QStringList &buttons);
    void FunRemove() override;
    void FunChangeScreen() override;
    void FunExit() override { dispatch(Basic_Events::FunExit); }

    Clip *sprite_Tips = nullptr;
    QString str_Tips;
    QStringList arr_BtnName;
    int int_BtnNum = 0;
    int int_Choose_Btn = -1;

    // Layout results, read by tests: the label size each button got.
    double FunLabelSize(int index) const;

private:
    void FunShowText();
    void FunShowBtnLabel(int index);
};
