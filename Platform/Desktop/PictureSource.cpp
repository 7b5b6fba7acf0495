// The desktop's picture sources: Qt's camera where one is listed, and, as the desktop has no
// photo library, the open-file dialog in its place (the device build's sources come from
// Platform/Android/). The camera is the media module's: it loads when the camera is first
// asked for, never for the file dialog.
#include "Platform/PictureSource.h"

#include "Platform/Desktop/CameraFrames.h"
#include "Platform/FileDialog.h"
#include "Platform/MediaModule.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <QTimer>

namespace Platform {

namespace {
void later(std::function<void()> f) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(f)); }

class QtPictureSource : public PictureSource {
public:
    bool hasCamera() const override { return MediaModule::entries().cameraListed(); }
    bool hasLibrary() const override { return false; }
    void open(Screen screen, const QString &filter, Callbacks cb) override
    {
        endWaiting();
        if (screen == Screen::Camera) {
            keepCameraFramesOwned();
            MediaModule::entries().cameraOpen(
                [picked = cb.picked](const QImage &img) {
                    if (picked)
                        picked({img, {}});
                },
                cb.cancelled, cb.failed);
            return;
        }
        if (screen == Screen::Library) { // no library on this platform
            later(cb.failed);
            return;
        }
        FileDialog::Callbacks dialog;
        dialog.chosen = [picked = cb.picked](const QString &file) {
            const auto bytes = Files::read(file);
            // An unreadable file hands over no bytes; the caller's decode then fails.
            if (picked)
                picked({QImage(), bytes.value_or(QByteArray())});
        };
        dialog.cancelled = cb.cancelled;
        FileDialog::current().open(filter, std::move(dialog));
    }

private:
    void endWaiting()
    {
        if (MediaModule::loaded()) // a camera shows only once the module is in
            MediaModule::entries().cameraCloseAsCancelled();
        FileDialog::current().close();
    }
};
} // namespace

std::unique_ptr<PictureSource> PictureSource::makeReal() { return std::make_unique<QtPictureSource>(); }

} // namespace Platform
