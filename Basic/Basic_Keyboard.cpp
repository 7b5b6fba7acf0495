/*
 * Moves the shared root of the views whenever the soft keyboard changes or a field takes the
 * focus. Both ways end in FunApply, which asks the owner's callback for the field's y and sets the
 * root from FunAssLift, or back to 0.
 */
#include "Basic/Basic_Keyboard.h"

#include "Basic/Basic_Parents.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Var/Var_Basic.h"

Basic_Keyboard::Basic_Keyboard(std::function<std::optional<double>()> fieldY, double margin)
    : fun_FieldY(std::move(fieldY)), num_Margin(margin)
{
    int_Hook = Platform::SoftKeyboard::onChange([this] { FunApply(); });
}

Basic_Keyboard::~Basic_Keyboard()
{
    // The hook calls into this object, so it has to go before the object does.
    Platform::SoftKeyboard::off(int_Hook);
    FunReset();
}

// Works in pixels, with k pixels to a unit. For a screen of 1920 pixels and 960 units k is 2; a
// keyboard top at 1200 needs 720 + 300 = 1020, a field at 700 with margin 40 has (960 - 700 - 40)
// * 2 = 440 below it, so the root goes to -580. With room enough the result is 0, so the root is
// not pushed down.
double Basic_Keyboard::FunAssLift(double fieldScreenY, double keyboardTopPx, double margin)
{
    if (Var_Basic::Screen_ShowHeight <= 0)
        return 0;
    const double k = Var_Basic::Screen_Height / Var_Basic::Screen_ShowHeight;
    const double need = (Var_Basic::Screen_Height - keyboardTopPx) + 150 * k;
    const double room = (Var_Basic::Screen_ShowHeight - fieldScreenY - margin) * k;
    return need > room ? room - need : 0;
}

void Basic_Keyboard::FunReset()
{
    if (Basic_Parents::parents_Face)
        Basic_Parents::parents_Face->setY(0);
}

void Basic_Keyboard::FunFieldFocus() { FunApply(); }

void Basic_Keyboard::FunApply()
{
    if (!Basic_Parents::parents_Face)
        return;
    const std::optional<double> y = fun_FieldY ? fun_FieldY() : std::nullopt;
    if (!Platform::SoftKeyboard::visible() || !y) {
        // A keyboard that hides puts the screen back; one that shows with no field
        // being edited lifts nothing.
        FunReset();
        return;
    }
    Basic_Parents::parents_Face->setY(FunAssLift(*y, Platform::SoftKeyboard::rect().top(), num_Margin));
}

// The first focused field in the order of the names wins; names without a field are passed over.
std::optional<double> Basic_Keyboard::FunFocusedY(const Clip *view, const Clip *clip, const QStringList &fields)
{
    if (!view || !clip)
        return std::nullopt;
    for (const QString &name : fields)
        if (InputField *f = inputField(clip, name); f && f->hasInputFocus())
            return view->y() + clip->y() + f->y();
    return std::nullopt;
}
