// The desktop's own open-file dialog (the device build's picker comes from Platform/Android/).
#include "Platform/FileDialog.h"

#include "Platform/Stage.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsView>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace Platform {

namespace {
// "Images(*.jpg;*.jpeg)" as the desktop dialog writes a filter: "Images (*.jpg *.jpeg)".
QString dialogFilter(const QString &filter)
{
    // Splits the name from the bracketed patterns: "Images(*.jpg; *.png)" gives "Images" and
    // "*.jpg; *.png", rejoined as "Images (*.jpg *.png)". Text without closing brackets at its end
    // is passed on unchanged.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(.*?)\\s*\\((.*)\\)$")).match(filter);
    if (!m.hasMatch())
        return filter;
    QStringList patterns = m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &p : patterns)
        p = p.trimmed();
    return m.captured(1) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

class QtFileDialog : public FileDialog {
public:
    void open(const QString &filter, Callbacks callbacks) override
    {
        // Must come before cb_Open is replaced, so the earlier request still gets its own
        // cancellation.
        close();
        Stage *stage = Stage::instance();
        auto *dialog = new QFileDialog(stage ? stage->view() : nullptr, QString(), QString(), dialogFilter(filter));
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog_Open = dialog;
        cb_Open = std::move(callbacks);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this](const QString &file) {
            // Emptying cb_Open before the call means one request cannot be answered twice, and a
            // callback that opens another dialog keeps the callbacks it has just stored.
            Callbacks c = std::exchange(cb_Open, {});
            if (c.chosen)
                c.chosen(file);
        });
        QObject::connect(dialog, &QFileDialog::rejected, dialog, [this] {
            Callbacks c = std::exchange(cb_Open, {});
            if (c.cancelled)
                c.cancelled();
        });
        dialog->open(); // window-modal, never blocking the event loop
    }
    void close() override
    {
        if (!dialog_Open)
            return;
        // Closing the dialog makes it emit rejected, whose handler would call cancelled at once.
        // Taking the callbacks first leaves that handler nothing to call, so the cancellation
        // arrives once, from the event loop.
        Callbacks c = std::exchange(cb_Open, {});
        dialog_Open->close();
        if (c.cancelled)
            QTimer::singleShot(0, QCoreApplication::instance(), c.cancelled);
    }

private:
    // The dialog deletes itself on closing; QPointer then turns null, which close() reads as
    // nothing shown.
    QPointer<QFileDialog> dialog_Open;
    Callbacks cb_Open;
};
} // namespace

std::unique_ptr<FileDialog> FileDialog::makeReal() { return std::make_unique<QtFileDialog>(); }

} // namespace Platform
