#include "Basic/Basic_Tips.h"

#include "Basic/Basic_Button.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Text.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

namespace {
const QString kBtn[2] = {QStringLiteral("mc_Btn0"), QStringLiteral("mc_Btn1")};
}

Basic_Tips::Basic_Tips() = default;

void Basic_Tips::FunShow(const QString &text, const QStringList &buttons)
{
    sprite_Tips = ClipLibrary::create(QStringLiteral("t_Tips"));
    addChild(sprite_Tips);
    str_Tips = text;
    arr_BtnName = buttons.mid(0, 2);
    int_BtnNum = static_cast<int>(arr_BtnName.size());
    FunTakeBackKey();
    FunChangeScreen();
    for (int i = 0; i < 2; ++i) {
        Clip *btn = sprite_Tips->part(kBtn[i]);
        if (!btn)
            continue;
        btn->setVisible(i < int_BtnNum);
        if (i >= int_BtnNum)
            continue;
        Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] {
                                  int_Choose_Btn = i;
                                  dispatch(Basic_Events::FunBtn);
                              }));
    }
}

void Basic_Tips::FunChangeScreen()
{
    if (!sprite_Tips)
        return;
    const bool portrait = Var_Basic::Screen_Direction == 0;
    sprite_Tips->setPos(Var_Basic::Screen_ShowWidth / 2, Var_Basic::Screen_ShowHeight / 2);
    Basic_Layout::FunCoverScreen(sprite_Tips->part(QStringLiteral("mc_Shade")),
                                 QPointF(-Var_Basic::Screen_ShowWidth / 2, -Var_Basic::Screen_ShowHeight / 2));
    if (Clip *box = sprite_Tips->part(QStringLiteral("mc_Box"))) {
        const double w = portrait ? 520 : 580, h = portrait ? 420 : 360;
        box->setWidth(w);
        box->setHeight(h);
        box->setPos(-w / 2, -h / 2);
    }
    if (TextField *t = sprite_Tips->field(QStringLiteral("txt_Tips"))) {
        if (portrait) {
            t->setPos(-230, -180);
            t->setFieldSize(460, 250);
        } else {
            t->setPos(-260, -150);
            t->setFieldSize(520, 180);
        }
    }
    const double y = portrait ? 135 : 105;
    const double spread = portrait ? 115 : 125;
    for (int i = 0; i < 2; ++i)
        if (Clip *btn = sprite_Tips->part(kBtn[i])) {
            const double x = int_BtnNum == 2 ? (i == 0 ? -spread : spread) : 0;
            btn->setPos(x, y);
            if (i < int_BtnNum)
                FunShowBtnLabel(i);
        }
    FunShowText();
}

void Basic_Tips::FunShowText()
{
    TextField *t = sprite_Tips->field(QStringLiteral("txt_Tips"));
    if (!t)
        return;
    t->setFontSize(26);
    const bool fits = Basic_Text::FunAssTextWidth(str_Tips, 26) < t->fieldWidth();
    t->setAlign(fits ? Qt::AlignHCenter : Qt::AlignLeft);
    t->setWordWrap(!fits);
    t->setVCenter(fits); // a one-line text sits in the middle of the box
    Basic_Text::FunShow(t, str_Tips);
}

void Basic_Tips::FunShowBtnLabel(int index)
{
    Clip *btn = sprite_Tips->part(kBtn[index]);
    TextField *label = btn ? btn->field(QStringLiteral("txt_Name")) : nullptr;
    if (!label)
        return;
    const QString text = arr_BtnName.value(index);
    const int size = Basic_Text::FunFitSize(text, 26, label->fieldWidth());
    label->setFontSize(size);
    label->setWordWrap(false);
    label->setAlign(Qt::AlignHCenter);
    const double h = Basic_Text::FunAssTextHeight(text, size, label->fieldWidth(), 0);
    label->setFieldHeight(h);
    label->setPos(label->x(), -h / 2);
    Basic_Text::FunShow(label, text);
}

double Basic_Tips::FunLabelSize(int index) const
{
    Clip *btn = sprite_Tips ? sprite_Tips->part(kBtn[index]) : nullptr;
    TextField *label = btn ? btn->field(QStringLiteral("txt_Name")) : nullptr;
    return label ? label->fontSize() : 0;
}

void Basic_Tips::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Tips)
        return;
    for (int i = 0; i < 2; ++i)
        Basic_Button::FunUnhook(sprite_Tips->part(kBtn[i]));
    removeChild(sprite_Tips);
    sprite_Tips->deleteLater();
    sprite_Tips = nullptr;
}
