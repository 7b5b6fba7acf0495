#pragma once
// An input text field of the display tree: a one-line editor in the app font that sits in
// the drawn clips like any part (its box in the parent's units, its text size in those
// units too, so it follows the root's scale). It reports focus in, focus out and every
// change of its text, raises the soft keyboard for itself and can mask what is typed.
// Its text is always plain.
#include "Platform/Display.h"

#include <QColor>
#include <QGraphicsProxyWidget>
#include <QString>
#include <functional>

class QLineEdit;

namespace Platform {

class InputField : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    explicit InputField(QGraphicsItem *parent = nullptr);
    ~InputField() override;

    QString text() const;
    // Sets the text without reporting a change.
    void setText(const QString &text);
    // The same, keeping the caret where it stands (a text mended while it is typed).
    void replaceText(const QString &text);
    void setMaxLength(int characters);
    // False: a tap on the field goes to the clip under it (a field that is only shown).
    void setTakesTaps(bool on) { setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton); }
    void setFieldSize(double w, double h);
    double fieldWidth() const { return num_Width; }
    double fieldHeight() const { return num_Height; }
    void setFontSize(double size);
    double fontSize() const { return num_Size; }
    void setColor(const QColor &c);
    QColor color() const { return color_Text; }
    void setAlign(Qt::Alignment a);
    void setPassword(bool on);
    bool password() const;

    // Takes the focus and raises the soft keyboard for this field.
    void raiseKeyboard();
    // Gives the focus up (as a tap elsewhere does).
    void dropFocus();
    bool hasInputFocus() const;

    // Tests and pastes: as if the pupil had typed this text over the field's text.
    void typeText(const QString &text);

    std::function<void()> fun_FocusIn;
    std::function<void()> fun_FocusOut;
    std::function<void()> fun_Changed;
    void clearCallbacks();

    QLineEdit *editor() const { return edit_Main; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLook();
    void raiseKeyboard(int triesLeft);
    QLineEdit *edit_Main = nullptr;
    double num_Width = 200;
    double num_Height = 40;
    double num_Size = 26;
    QColor color_Text = Qt::black;
    bool boo_Quiet = false;
    bool boo_Focus = false;
};

// The input field at this path under the clip, null when there is none.
InputField *inputField(const Clip *clip, const QString &path);

} // namespace Platform

using Platform::inputField;
