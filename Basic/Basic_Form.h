#pragma once
// The input fields of a view's form, wired once: while a field is edited the screen is
// lifted clear of the soft keyboard (Basic_Keyboard) and put back when the field is left;
// the view adds its own focus and change handlers; FunRemove (also at the end of the form)
// unhooks every field, drops the focus and puts the screen back.
//
//     form_Login = std::make_unique<Basic_Form>(this, sprite_Login, QStringList{"txt_UserName", "txt_Password"});
//     form_Login->FunOnFocusOut(QStringLiteral("txt_UserName"), [this] { ... });
#include "Platform/Display.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Basic_Keyboard;

class Basic_Form {
public:
    // The screen y (design units) the keyboard lift counts from for the field being edited,
    // none for a field that lifts nothing.
    using Reference = std::function<std::optional<double>(const QString &field)>;

    // The fields by name (or path) under clip, which view shows. Without a reference the lift
    // counts from the field's y plus the clip's and the view's.
    Basic_Form(const Clip *view, Clip *clip, const QStringList &fields, Reference reference = {});
    ~Basic_Form();

    InputField *FunField(const QString &name) const;
    QString FunText(const QString &name) const; // "" when the field is missing
    void FunOnFocusIn(const QString &name, std::function<void()> handler);
    void FunOnFocusOut(const QString &name, std::function<void()> handler);
    void FunOnChanged(const QString &name, std::function<void()> handler);
    void FunRemove();

private:
    QPointer<const Clip> clip_View;
    QPointer<Clip> clip_Form;
    QStringList arr_Fields;
    QHash<QString, std::function<void()>> fun_FocusIn, fun_FocusOut;
    std::unique_ptr<Basic_Keyboard> keyboard_Lift;
};
