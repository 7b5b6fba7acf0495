/*
 * Switches the parts of a formula box or remark clip on and off, fills them, and returns the
 * measured size for the caller's layout. Each method that shows a kind of box hides all content
 * first, so a box can change kind without leftovers. A unit or remark field may be a plain text or
 * an input field, so the code asks for the input field first and falls back to the text.
 * FunMakeEditable swaps the one for the other under the same name, which keeps those lookups
 * working.
 */
#include "Ass/Ass_FormulaBox.h"

#include "Basic/Basic_Text.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"

#include <algorithm>

namespace {
// FunHideContent goes through this list, so a content part left out of it would stay visible when
// the box changes kind.
const char *const kContent[] = {"txt_Name",     "mc_Symbol",           "txt_Explain",
                                "txt_UnitName", "mc_UnitLeftBrackets", "mc_UnitRightBrackets"};

void show(Clip *box, const char *name, bool on) { box->setPartVisible(QLatin1String(name), on); }

// A unit or remark field, plain or being typed: its width (height kept), its text unless it
// is being typed, and its colour.
void setField(Clip *owner, const QString &name, double width, const QString *text, const QColor *color = nullptr)
{
    // A null text or colour leaves that property as it is, and a clip with neither kind of field
    // is left alone.
    if (InputField *in = inputField(owner, name)) {
        in->setFieldSize(width, in->fieldHeight());
        if (text)
            in->setText(*text);
        if (color)
            in->setColor(*color);
    } else if (TextField *t = owner->field(name)) {
        t->setFieldWidth(width);
        if (text)
            Basic_Text::FunShow(t, *text);
        if (color)
            t->setColor(*color);
    }
}
} // namespace

void Ass_FormulaBox::FunHideContent(Clip *box)
{
    if (!box)
        return;
    for (const char *name : kContent)
        show(box, name, false);
}

double Ass_FormulaBox::FunShowNumber(Clip *box, const QString &value)
{
    FunHideContent(box);
    // A text measured at 30 gives a field of 34 and a box of 42, which leaves 4 on each side. The
    // width is returned even without a box.
    const double w = Basic_Text::FunAssTextWidth(value, 25) + 4;
    if (TextField *t = box ? box->field(QStringLiteral("txt_Name")) : nullptr) {
        t->setVisible(true);
        t->setX(4);
        t->setFieldWidth(w);
        Basic_Text::FunShow(t, value);
    }
    return w + 8;
}

double Ass_FormulaBox::FunShowSymbol(Clip *box, int code)
{
    FunHideContent(box);
    Clip *symbol = box ? box->part(QStringLiteral("mc_Symbol")) : nullptr;
    // Without a symbol only the margin is left, 4 on each side.
    if (!symbol)
        return 8;
    symbol->setVisible(true);
    // The frame is set before the width is read, so that the symbol of this code is measured and
    // not the one shown before.
    symbol->gotoFrame(code);
    const double w = symbol->width() + 8;
    symbol->setX(w / 2);
    return w;
}

double Ass_FormulaBox::FunShowUnit(Clip *box, const QString &unit, bool fill)
{
    FunHideContent(box);
    // A unit measured at 10 gets the least field, 20, and a box of 50: the field runs from 15 to
    // 35, with the brackets at 8 and 42.
    const double field = std::max(20.0, Basic_Text::FunAssTextWidth(unit, 25) + 5);
    const double w = field + 30;
    if (!box)
        return w;
    box->setPartVisible(QStringLiteral("txt_UnitName"), true);
    if (InputField *in = inputField(box, QStringLiteral("txt_UnitName")))
        in->setX(15);
    else if (TextField *t = box->field(QStringLiteral("txt_UnitName")))
        t->setX(15);
    // The width always follows the unit passed in, so while typing the caller has to pass the
    // current text even though it is not written back.
    setField(box, QStringLiteral("txt_UnitName"), field, fill ? &unit : nullptr);
    if (Clip *l = box->part(QStringLiteral("mc_UnitLeftBrackets"))) {
        l->setVisible(true);
        l->setX(8);
    }
    if (Clip *r = box->part(QStringLiteral("mc_UnitRightBrackets"))) {
        r->setVisible(true);
        r->setX(w - 8);
    }
    return w;
}

QSizeF Ass_FormulaBox::FunShowExplain(Clip *box, const QString &text, double limit)
{
    FunHideContent(box);
    // With a limit of 80, a text measured at 100 wraps at 80 and the box is 96 wide. The 40 for an
    // empty text does not depend on the limit.
    const double w = text.isEmpty() ? 40 : std::min(limit, Basic_Text::FunAssTextWidth(text, 25) + 2);
    // The height depends on where the lines break, so the width has to be settled first.
    const double h = Basic_Text::FunAssTextHeight(text, 25, w, 0);
    if (TextField *t = box ? box->field(QStringLiteral("txt_Explain")) : nullptr) {
        t->setVisible(true);
        t->setX(8);
        t->setWordWrap(true);
        t->setFieldSize(w, h);
        Basic_Text::FunShow(t, text);
    }
    return QSizeF(w + 16, h + 7.1);
}

void Ass_FormulaBox::FunSizeBox(Clip *box, double width, double height)
{
    if (!box)
        return;
    for (const char *name : {"mc_Back", "mc_Box"})
        if (Clip *c = box->part(QLatin1String(name))) {
            c->setWidth(width);
            c->setHeight(height);
        }
}

double Ass_FormulaBox::FunDrawnHeight() { return 50; }

double Ass_FormulaBox::FunShowRemark(Clip *remark, const QString &text, bool typed, bool fill)
{
    if (!remark)
        return 20;
    Clip *back = remark->part(QStringLiteral("mc_Back"));
    const QString field = QStringLiteral("txt_Name");
    if (text.isEmpty() && !typed) {
        remark->setVisible(false);
        if (back)
            back->setWidth(20);
        // The field is emptied even when fill is false, so FunFieldText does not return an earlier
        // remark from the hidden clip.
        const QString none;
        setField(remark, field, 16, &none);
        return 20;
    }
    remark->setVisible(true);
    // A text measured at 50 gives a field of 55 and a background of 59, or 70 and 89 while it is
    // typed.
    const double width = Basic_Text::FunAssTextWidth(text, 16) + (typed ? 20 : 5);
    const double w = width + (typed ? 19 : 4);
    setField(remark, field, width, fill ? &text : nullptr);
    if (back)
        back->setWidth(w);
    return w;
}

// Gives null when there is no owner or no such field. Calling it again returns the input field
// already in place.
InputField *Ass_FormulaBox::FunMakeEditable(Clip *owner, const QString &name)
{
    if (!owner)
        return nullptr;
    if (InputField *in = inputField(owner, name))
        return in;
    TextField *t = owner->field(name);
    if (!t)
        return nullptr;
    auto *in = new InputField();
    // Later lookups go by name, so the new field has to carry the old one's.
    setItemName(in, name);
    in->setPos(t->pos());
    in->setFieldSize(t->fieldWidth(), t->fieldHeight());
    in->setFontSize(t->fontSize());
    in->setColor(t->color());
    in->setText(t->text());
    in->setVisible(t->isVisible());
    // Everything needed has been copied by now. The old field is deleted here, so pointers to it
    // held elsewhere become invalid and the field must be looked up again.
    owner->removeChild(t);
    delete t;
    owner->addChild(in);
    return in;
}

QString Ass_FormulaBox::FunFieldText(const Clip *owner, const QString &name)
{
    if (InputField *in = owner ? inputField(owner, name) : nullptr)
        return in->text();
    TextField *t = owner ? owner->field(name) : nullptr;
    return t ? t->text() : QString();
}

void Ass_FormulaBox::FunTextColor(Clip *box, const QColor &color)
{
    if (!box)
        return;
    const QColor c = color.isValid() ? color : ClipLibrary::color(QStringLiteral("@ink"));
    // Only texts are coloured; the symbol and the unit's brackets keep their own look.
    for (const char *name : {"txt_Name", "txt_Explain"})
        if (TextField *t = box->field(QLatin1String(name)))
            t->setColor(c);
    if (InputField *in = inputField(box, QStringLiteral("txt_UnitName")))
        in->setColor(c);
    else if (TextField *t = box->field(QStringLiteral("txt_UnitName")))
        t->setColor(c);
}

void Ass_FormulaBox::FunRemarkColor(Clip *remark, const QColor &color)
{
    if (!remark)
        return;
    const QColor c = color.isValid() ? color : ClipLibrary::color(QStringLiteral("@ink"));
    if (InputField *in = inputField(remark, QStringLiteral("txt_Name")))
        in->setColor(c);
    else if (TextField *t = remark->field(QStringLiteral("txt_Name")))
        t->setColor(c);
}
