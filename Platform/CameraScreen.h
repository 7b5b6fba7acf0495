#pragma once
// The camera screen of the real picture source: a full-screen viewfinder over the app with
// a shutter and a cancel button, on Qt Multimedia (QCamera, QMediaCaptureSession,
// QImageCapture, QVideoSink). It lies on the stage above everything the app shows and holds
// the back key while it is open, as a device's own camera screen would.
#include "Platform/Clip.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QVideoSink;

namespace Platform {

class CameraScreen : public QObject {
    Q_OBJECT
public:
    // Opens on the first camera Qt lists; exactly one of the three runs later.
    static void open(std::function<void(const QImage &)> taken, std::function<void()> cancelled,
                     std::function<void()> failed);
    static bool isOpen();
    static void closeAsCancelled(); // another open takes its place
    ~CameraScreen() override;

    // The screen's parts, for tests and the layout: "c_Camera" with mc_ShootBtn, mc_CancelBtn.
    Clip *clip() const { return clip_Screen; }

private:
    CameraScreen();
    void layout();
    void shoot();
    void finish(int how, const QImage &picture = QImage());

    QPointer<Clip> clip_Screen;
    QPointer<PictureClip> picture_View;
    std::unique_ptr<QCamera> camera;
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QImageCapture> capture;
    std::unique_ptr<QVideoSink> sink;
    std::function<void(const QImage &)> fun_Taken;
    std::function<void()> fun_Cancelled;
    std::function<void()> fun_Failed;
    std::function<void()> fun_BackBefore;
    bool boo_ShootWanted = false;
    bool boo_Done = false;
    int int_FrameHook = 0;
    QSize size_Laid;
};

} // namespace Platform
