#pragma once
// The open-file dialog: the pupil picks one existing file. The real backend is the desktop's
// own dialog, shown over the stage without blocking the app; TestFileDialog answers with
// what a test gives. Each open ends in exactly one of chosen / cancelled, later, on the app
// thread; an open while another is shown ends the earlier one as cancelled first.
#include "Platform/Backend.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Platform {

class FileDialog {
public:
    struct Callbacks {
        std::function<void(const QString &file)> chosen; // an absolute path
        std::function<void()> cancelled;
    };

    virtual ~FileDialog() = default;
    // filter as "Images(*.jpg;*.jpeg;*.png)": a name and ";"-separated patterns.
    virtual void open(const QString &filter, Callbacks callbacks) = 0;
    // Takes a shown dialog away; it ends as cancelled.
    virtual void close() = 0;

    static FileDialog &current() { return Backend<FileDialog>::current(); }
    static void setForTests(std::unique_ptr<FileDialog> backend)
    {
        Backend<FileDialog>::setForTests(std::move(backend));
    }
    static std::unique_ptr<FileDialog> makeReal();
};

// Records every open and answers it with the next queued answer (a path, or "" for a
// cancel), or, with none queued, waits for answer().
class TestFileDialog : public FileDialog {
public:
    QStringList arr_Filters; // one per open, in order
    QStringList arr_Queued;  // answered one per open, on the next turn of the event loop

    void open(const QString &filter, Callbacks callbacks) override;
    void close() override;
    bool waiting() const { return static_cast<bool>(cb_Waiting.chosen) || static_cast<bool>(cb_Waiting.cancelled); }
    void answer(const QString &file); // "" cancels

    static TestFileDialog *install() { return Backend<FileDialog>::install<TestFileDialog>(); }

private:
    Callbacks cb_Waiting;
};

} // namespace Platform
