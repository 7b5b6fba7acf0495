/*
 * Puts a one-line QLineEdit into the graphics scene through a proxy item and reports its events
 * through three callbacks. The size, font and colour setters store their value and then run
 * applyLook, which pushes the whole look to the editor again. Text changes arrive by the editor's
 * textChanged signal and are held back while boo_Quiet is set; focus changes arrive through the
 * event filter, which keeps boo_Focus.
 */
#include "Platform/InputField.h"

#include "Platform/Clip.h"
#include "Platform/Fonts.h"
#include "Platform/SoftKeyboard.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace Platform {

InputField::InputField(QGraphicsItem *parent) : QGraphicsProxyWidget(parent)
{
    edit_Main = new QLineEdit();
    edit_Main->setFrame(false);
    edit_Main->setAttribute(Qt::WA_TranslucentBackground);
    edit_Main->setAutoFillBackground(false);
    edit_Main->setContextMenuPolicy(Qt::NoContextMenu);
    edit_Main->setTextMargins(0, 0, 0, 0);
    edit_Main->installEventFilter(this);
    connect(edit_Main, &QLineEdit::textChanged, this, [this] {
        if (!boo_Quiet && fun_Changed)
            fun_Changed();
    });
    // The proxy takes ownership of the editor here, so nothing in this class deletes it.
    setWidget(edit_Main);
    setFlag(QGraphicsItem::ItemIsFocusable, true);
    applyLook();
}

InputField::~InputField()
{
    // The callbacks go first, so that a focus or text event during teardown no longer reaches the
    // owner.
    clearCallbacks();
    if (edit_Main)
        edit_Main->removeEventFilter(this);
}

void InputField::clearCallbacks()
{
    fun_FocusIn = nullptr;
    fun_FocusOut = nullptr;
    fun_Changed = nullptr;
}

InputField *inputField(const Clip *clip, const QString &path)
{
    return clip ? dynamic_cast<InputField *>(clip->item(path)) : nullptr;
}

void InputField::applyLook()
{
    // The editor is laid out in design units; the root's scale takes it to pixels.
    QPalette p = edit_Main->palette();
    p.setColor(QPalette::Text, color_Text);
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    p.setColor(QPalette::Highlight, QColor(0x4F, 0x8F, 0xD8, 0x80));
    p.setColor(QPalette::HighlightedText, color_Text);
    edit_Main->setPalette(p);
    // Set once only, since applyLook runs again at every change of size, font or colour.
    if (edit_Main->styleSheet().isEmpty())
        edit_Main->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; }"));
    // After the style sheet, which would otherwise bring the default font back.
    edit_Main->setFont(Platform::Fonts::font(num_Size));
    // Widgets have whole-number sizes: a width of 120.6 gives an editor 121 wide, while
    // fieldWidth() still answers 120.6.
    const QSize size(qMax(1, qRound(num_Width)), qMax(1, qRound(num_Height)));
    edit_Main->setMinimumSize(1, 1);
    edit_Main->setFixedSize(size);
    resize(size);
}

QString InputField::text() const { return edit_Main->text(); }

void InputField::setText(const QString &text)
{
    if (text == edit_Main->text())
        return;
    boo_Quiet = true;
    edit_Main->setText(text);
    boo_Quiet = false;
}

void InputField::replaceText(const QString &text)
{
    if (text == edit_Main->text())
        return;
    const int caret = edit_Main->cursorPosition();
    boo_Quiet = true;
    edit_Main->setText(text);
    // setText leaves the caret at the end. A caret at 5 goes back to 5 in a longer text, but to 3
    // when the new text is "abc".
    edit_Main->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
    boo_Quiet = false;
}

void InputField::setMaxLength(int characters) { edit_Main->setMaxLength(characters); }

void InputField::setFieldSize(double w, double h)
{
    num_Width = std::max(1.0, w);
    num_Height = std::max(1.0, h);
    applyLook();
}

void InputField::setFontSize(double size)
{
    num_Size = size;
    applyLook();
}

void InputField::setColor(const QColor &c)
{
    color_Text = c;
    applyLook();
}

void InputField::setAlign(Qt::Alignment a) { edit_Main->setAlignment(a | Qt::AlignVCenter); }

void InputField::setPassword(bool on) { edit_Main->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }

bool InputField::password() const { return edit_Main->echoMode() == QLineEdit::Password; }

void InputField::raiseKeyboard() { raiseKeyboard(200); } // for up to 5 s

// Retries every 25 ms while the scene is inactive; with no tries left it goes on and asks for the
// focus anyway. A field without a scene gives up at once.
void InputField::raiseKeyboard(int triesLeft)
{
    QGraphicsScene *s = scene();
    if (!s)
        return;
    for (QGraphicsView *v : s->views()) {
        if (!v->isActiveWindow())
            v->activateWindow();
        if (!v->hasFocus())
            v->setFocus(Qt::OtherFocusReason);
    }
    if (!s->isActive() && triesLeft > 0) {
        // Focus reaches only an active scene: ask again once the window is active.
        QPointer<InputField> self(this);
        QTimer::singleShot(25, this, [self, triesLeft] {
            if (self)
                self->raiseKeyboard(triesLeft - 1);
        });
        return;
    }
    // Keys go from the scene to its focus item and from there to the embedded editor, so both are
    // given the focus.
    s->setFocusItem(this, Qt::OtherFocusReason);
    edit_Main->setFocus(Qt::OtherFocusReason);
    Platform::SoftKeyboard::show();
}

void InputField::dropFocus()
{
    if (QGraphicsScene *s = scene(); s && s->focusItem() == this)
        s->setFocusItem(nullptr);
    clearFocus();
}

bool InputField::hasInputFocus() const { return boo_Focus; }

// boo_Quiet is not set here, so unlike setText this reports the change.
void InputField::typeText(const QString &text) { edit_Main->setText(text); }

bool InputField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit_Main) {
        // Losing the window leaves boo_Focus true, so the FocusIn that follows when the window
        // comes back is not reported a second time.
        if (event->type() == QEvent::FocusIn && !boo_Focus) {
            boo_Focus = true;
            if (fun_FocusIn)
                fun_FocusIn();
        } else if (event->type() == QEvent::FocusOut && boo_Focus) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // The window losing the focus, or a popup, is not the pupil leaving the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                boo_Focus = false;
                if (fun_FocusOut)
                    fun_FocusOut();
            }
        }
    }
    // The base class filters the embedded editor's events too, so each one is passed on.
    return QGraphicsProxyWidget::eventFilter(watched, event);
}

} // namespace Platform
