// The desktop's clipboard through Qt (the device build's comes from Platform/Android/).
#include "Platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Platform {

namespace {
class QtClipboard : public Clipboard {
public:
    QString text() const override
    {
        const QClipboard *c = QGuiApplication::clipboard();
        return c ? c->text() : QString();
    }
    void setText(const QString &text) override
    {
        if (QClipboard *c = QGuiApplication::clipboard())
            c->setText(text);
    }
};
} // namespace

std::unique_ptr<Clipboard> Clipboard::makeReal() { return std::make_unique<QtClipboard>(); }

} // namespace Platform
