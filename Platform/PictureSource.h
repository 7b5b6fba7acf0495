#pragma once
// Where new pictures come from: the device's camera screen, its photo library, or an
// open-file dialog where the device has neither. One backend serves the whole app: the real
// one (Qt Multimedia's camera where a camera exists, the desktop's file dialog) or a test
// backend that tests feed with pictures they make.
//
// Each open ends in exactly one of picked / cancelled / failed, later, on the app thread;
// an open while another is under way ends the earlier one as cancelled first.
#include "Platform/Backend.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Platform {

// A picture as a source hands it over: a picture (the camera) or the bytes of a file still
// to be decoded (a library or a dialog).
struct PickedPicture {
    QImage image;
    QByteArray bytes;
};

class PictureSource {
public:
    enum class Screen { Camera, Library, FileDialog };
    struct Callbacks {
        std::function<void(const PickedPicture &)> picked;
        std::function<void()> cancelled;
        std::function<void()> failed; // the screen reported an error
    };

    virtual ~PictureSource() = default;
    virtual bool hasCamera() const = 0;
    virtual bool hasLibrary() const = 0;
    // filter names the dialog's choice ("Images(*.jpg;*.jpeg;*.png;*.gif)"); other screens
    // ignore it.
    virtual void open(Screen screen, const QString &filter, Callbacks callbacks) = 0;

    // The backend in use: the real one unless a test put its own.
    static PictureSource &current() { return Backend<PictureSource>::current(); }
    static void setForTests(std::unique_ptr<PictureSource> backend) // null: the real one again
    {
        Backend<PictureSource>::setForTests(std::move(backend));
    }
    static std::unique_ptr<PictureSource> makeReal();
};

// The test backend: says whether there is a camera or a library, records what was opened,
// and answers with what the test gives, either queued beforehand or for the open that waits.
class TestPictureSource : public PictureSource {
public:
    struct Answer {
        enum Kind { Image, Bytes, Cancel, Fail } kind = Cancel;
        QImage image;
        QByteArray bytes;
    };
    static Answer image(const QImage &picture) { return {Answer::Image, picture, {}}; }
    static Answer bytes(const QByteArray &file) { return {Answer::Bytes, {}, file}; }
    static Answer cancel() { return {Answer::Cancel, {}, {}}; }
    static Answer fail() { return {Answer::Fail, {}, {}}; }

    bool boo_Camera = true;
    bool boo_Library = false;
    QList<Screen> arr_Opened;
    QStringList arr_Filters;
    QList<Answer> arr_Queued; // answered one per open, in order, on the next turn of the loop

    bool hasCamera() const override { return boo_Camera; }
    bool hasLibrary() const override { return boo_Library; }
    void open(Screen screen, const QString &filter, Callbacks callbacks) override;
    bool waiting() const { return static_cast<bool>(cb_Waiting.picked); }
    void answer(const Answer &a); // answers the open that waits

    // Installs a fresh test backend and returns it (owned by PictureSource).
    static TestPictureSource *install() { return Backend<PictureSource>::install<TestPictureSource>(); }

private:
    static void deliver(const Callbacks &c, const Answer &a);
    Callbacks cb_Waiting;
};

} // namespace Platform
