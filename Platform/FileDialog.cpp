/*
 * Imitates the open-file dialog: an open takes the next queued answer through the event loop, or
 * parks its callbacks until answer() or close() ends the wait.
 */
#include "Platform/FileDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace Platform {

namespace {
void deliver(const FileDialog::Callbacks &c, const QString &file)
{
    // An empty path stands for a cancel.
    if (!file.isEmpty()) {
        if (c.chosen)
            c.chosen(file);
    } else if (c.cancelled) {
        c.cancelled();
    }
}
} // namespace

void TestFileDialog::open(const QString &filter, Callbacks callbacks)
{
    close();
    arr_Filters.append(filter);
    if (arr_Queued.isEmpty()) {
        cb_Waiting = std::move(callbacks);
        return;
    }
    // Answered from the event loop, as a real dialog answers.
    const QString file = arr_Queued.takeFirst();
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [callbacks = std::move(callbacks), file] { deliver(callbacks, file); });
}

void TestFileDialog::close()
{
    if (!waiting())
        return;
    // Emptied at once, so waiting() is already false while the cancellation is on its way.
    Callbacks old = std::exchange(cb_Waiting, {});
    QTimer::singleShot(0, QCoreApplication::instance(), [old] { deliver(old, QString()); });
}

// Delivers immediately, with the slot emptied first so a callback may open again and wait.
void TestFileDialog::answer(const QString &file) { deliver(std::exchange(cb_Waiting, {}), file); }

} // namespace Platform
