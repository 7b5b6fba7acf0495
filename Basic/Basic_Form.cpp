/*
 * Connects a form's input fields to one keyboard lift and to the handlers its view registers. The
 * constructor installs focus callbacks that look up the view's handlers by field name when they
 * run, so these can be added later. FunRemove undoes the wiring and may run more than once, as the
 * destructor calls it again.
 */
#include "Basic/Basic_Form.h"

#include "Basic/Basic_Keyboard.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"

Basic_Form::Basic_Form(const Clip *view, Clip *clip, const QStringList &fields, Reference reference)
    : clip_View(view), clip_Form(clip), arr_Fields(fields)
{
    keyboard_Lift =
        std::make_unique<Basic_Keyboard>([this, reference = std::move(reference)]() -> std::optional<double> {
            // Without a reference function the position comes from the fields themselves; with
            // one, it is asked about the focused field only, and no focus means no lift.
            if (!reference)
                return Basic_Keyboard::FunFocusedY(clip_View, clip_Form, arr_Fields);
            for (const QString &name : std::as_const(arr_Fields))
                if (const InputField *f = FunField(name); f && f->hasInputFocus())
                    return reference(name);
            return std::nullopt;
        });
    for (const QString &name : arr_Fields)
        if (InputField *f = FunField(name)) {
            f->fun_FocusIn = [this, name] {
                // The view's handler runs first and may call FunRemove, which resets the lift,
                // hence the check after it. value returns a copy, so clearing the table does not
                // destroy the handler while it runs.
                if (const auto own = fun_FocusIn.value(name))
                    own();
                if (keyboard_Lift)
                    keyboard_Lift->FunFieldFocus();
            };
            f->fun_FocusOut = [this, name] {
                if (const auto own = fun_FocusOut.value(name))
                    own();
                Basic_Keyboard::FunReset();
            };
        }
}

Basic_Form::~Basic_Form() { FunRemove(); }

InputField *Basic_Form::FunField(const QString &name) const
{
    // The field is looked up anew each time, and a destroyed clip gives null.
    return clip_Form ? inputField(clip_Form, name) : nullptr;
}

QString Basic_Form::FunText(const QString &name) const
{
    const InputField *f = FunField(name);
    return f ? f->text() : QString();
}

void Basic_Form::FunOnFocusIn(const QString &name, std::function<void()> handler)
{
    // A second handler for the same field replaces the first.
    fun_FocusIn.emplace(name, std::move(handler));
}

void Basic_Form::FunOnFocusOut(const QString &name, std::function<void()> handler)
{
    fun_FocusOut.emplace(name, std::move(handler));
}

void Basic_Form::FunOnChanged(const QString &name, std::function<void()> handler)
{
    // The handler goes directly onto the field, so it is dropped when the field is missing.
    if (InputField *f = FunField(name))
        f->fun_Changed = std::move(handler);
}

void Basic_Form::FunRemove()
{
    // The lift goes first: it puts the screen back and no longer follows the keyboard.
    keyboard_Lift.reset();
    for (const QString &name : std::as_const(arr_Fields))
        if (InputField *f = FunField(name)) {
            // Callbacks are cleared before the focus is dropped, so losing it does not call back
            // into a view that is closing.
            f->clearCallbacks();
            f->dropFocus();
        }
    fun_FocusIn.clear();
    fun_FocusOut.clear();
}
