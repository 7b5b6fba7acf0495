/*
 * Shows a live viewfinder on the stage and ends in one answer: a picture, a cancel or a failure.
 * open() builds the screen clip and the Qt capture objects and connects them; after that video
 * frames, buttons, the back key and camera errors drive the screen. layout() fits it to the
 * current screen size, shoot() requests a picture, and every ending passes through finish(), which
 * posts the answer to the event loop and schedules the object's deletion. The MediaImpl methods at
 * the end forward to this class.
 */
#include "Platform/CameraScreen.h"

#include "Platform/MediaModule.h"

#include "Platform/ClipLibrary.h"
#include "Platform/PictureClip.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace Platform {

namespace {
// The one screen that is open, or null. It does not own the screen; a QPointer clears itself when
// its object is deleted.
QPointer<CameraScreen> g_open;
constexpr double kTop = 1e6; // above every view of the app
enum { Taken, Cancelled, Failed };

// Frame 2 shows while the button is pressed, frame 1 otherwise. A part that the clip lacks is
// skipped.
void hookButton(Clip *button, std::function<void()> onClick)
{
    if (!button)
        return;
    button->setChildrenTakePointer(false);
    button->onPointer(Pointer::Down, [button](const PointerEvent &) { button->gotoFrame(2); });
    button->onPointer(Pointer::Out, [button](const PointerEvent &) { button->gotoFrame(1); });
    button->onPointer(Pointer::Click, [button, f = std::move(onClick)](const PointerEvent &) {
        button->gotoFrame(1);
        f();
    });
}
} // namespace

CameraScreen::CameraScreen() = default;

CameraScreen::~CameraScreen()
{
    // The frame hook holds a raw pointer to this object, so it has to go before anything it uses.
    if (Stage *s = Stage::instance())
        s->offFrame(int_FrameHook);
    // The session and the camera stop before the picture items go.
    if (camera)
        camera->stop();
    capture.reset();
    sink.reset();
    session.reset();
    camera.reset();
    // The clip may already be gone with its scene, in which case the QPointer is null.
    if (clip_Screen) {
        if (clip_Screen->scene())
            clip_Screen->scene()->removeItem(clip_Screen);
        clip_Screen->deleteLater();
    }
}

bool CameraScreen::isOpen() { return g_open; }

void CameraScreen::closeAsCancelled()
{
    if (g_open)
        g_open->finish(Cancelled);
}

void CameraScreen::open(std::function<void(const QImage &)> taken, std::function<void()> cancelled,
                        std::function<void()> failed)
{
    // Has to come first: finishing the older screen puts back the back-key handler that was there
    // before it. Otherwise the new screen would save the older one's handler and later restore it,
    // with a pointer to a deleted screen inside.
    closeAsCancelled();
    Stage *stage = Stage::instance();
    const auto inputs = QMediaDevices::videoInputs();
    if (!stage || inputs.isEmpty()) {
        // Posted, so that the caller gets this answer after open() has returned, like the others.
        QTimer::singleShot(0, QCoreApplication::instance(), [failed] {
            if (failed)
                failed();
        });
        return;
    }
    // No caller owns the screen; it lives until finish() calls deleteLater(), which is what keeps
    // the raw pointers in the lambdas below usable.
    auto *screen = new CameraScreen();
    g_open = screen;
    screen->fun_Taken = std::move(taken);
    screen->fun_Cancelled = std::move(cancelled);
    screen->fun_Failed = std::move(failed);

    screen->clip_Screen = ClipLibrary::create(QStringLiteral("c_Camera"));
    screen->clip_Screen->setZValue(kTop);
    stage->scene()->addItem(screen->clip_Screen);
    screen->picture_View = new PictureClip();
    if (Clip *view = screen->clip_Screen->part(QStringLiteral("mc_View")))
        view->addChild(screen->picture_View);
    hookButton(screen->clip_Screen->part(QStringLiteral("mc_ShootBtn")), [screen] { screen->shoot(); });
    hookButton(screen->clip_Screen->part(QStringLiteral("mc_CancelBtn")), [screen] { screen->finish(Cancelled); });
    screen->fun_BackBefore = stage->fun_BackKey;
    stage->fun_BackKey = [screen] { screen->finish(Cancelled); };
    // Run on the stage's frames, so a turned or resized screen is noticed without an event of its
    // own.
    screen->int_FrameHook = stage->onFrame([screen] { screen->layout(); });

    screen->camera = std::make_unique<QCamera>(inputs.first());
    screen->session = std::make_unique<QMediaCaptureSession>();
    screen->capture = std::make_unique<QImageCapture>();
    screen->sink = std::make_unique<QVideoSink>();
    screen->session->setCamera(screen->camera.get());
    screen->session->setImageCapture(screen->capture.get());
    screen->session->setVideoSink(screen->sink.get());
    // Passing screen as the context object drops the connection when the screen is destroyed; the
    // other connections do the same.
    QObject::connect(screen->sink.get(), &QVideoSink::videoFrameChanged, screen, [screen](const QVideoFrame &frame) {
        if (screen->picture_View && frame.isValid())
            screen->picture_View->setPicture(frame.toImage());
        screen->layout();
    });
    // Carries out a shutter press that came before the camera was ready.
    QObject::connect(screen->capture.get(), &QImageCapture::readyForCaptureChanged, screen, [screen](bool ready) {
        if (ready && screen->boo_ShootWanted)
            screen->shoot();
    });
    QObject::connect(screen->capture.get(), &QImageCapture::imageCaptured, screen,
                     [screen](int, const QImage &picture) { screen->finish(Taken, picture); });
    QObject::connect(screen->capture.get(), &QImageCapture::errorOccurred, screen,
                     [screen](int, QImageCapture::Error, const QString &) { screen->finish(Failed); });
    QObject::connect(screen->camera.get(), &QCamera::errorOccurred, screen,
                     [screen](QCamera::Error e, const QString &) {
                         if (e != QCamera::NoError)
                             screen->finish(Failed);
                     });
    if (TextField *t = screen->clip_Screen->field(QStringLiteral("txt_Tips")))
        t->setText(QStringLiteral("相机启动中..."));
    screen->layout();
    // Started last, with all handlers connected, so that an error or picture raised by the start
    // is not missed.
    screen->camera->start();
}

void CameraScreen::layout()
{
    Stage *stage = Stage::instance();
    if (!stage || !clip_Screen)
        return;
    const QSize px = stage->screenPixels();
    // Example: 1080 x 1920 pixels give k = 1.6875, w = 640 and h about 1137.8, leaving a view of
    // 640 x 937.8 above the bar. Turned, the view is 937.8 x 640 beside it.
    const double k = std::min(px.width(), px.height()) / 640.0; // 640 units on the short side
    const double w = px.width() / k, h = px.height() / k;
    const bool portrait = px.width() < px.height();
    // The bar with the buttons: 200 units at the bottom in portrait, at the right when turned.
    const QRectF view = portrait ? QRectF(0, 0, w, h - 200) : QRectF(0, 0, w - 200, h);
    // layout() runs very often, so the fixed parts move only when the screen size changed.
    // size_Laid starts as an invalid size, which makes the first call place them.
    if (px != size_Laid) {
        size_Laid = px;
        clip_Screen->setScaleXY(k, k);
        if (Clip *back = clip_Screen->part(QStringLiteral("mc_Back"))) {
            back->setWidth(w);
            back->setHeight(h);
        }
        if (Clip *shoot = clip_Screen->part(QStringLiteral("mc_ShootBtn")))
            shoot->setPos(portrait ? QPointF(w / 2, h - 100) : QPointF(w - 100, h / 2));
        if (Clip *cancel = clip_Screen->part(QStringLiteral("mc_CancelBtn")))
            cancel->setPos(portrait ? QPointF(110, h - 100) : QPointF(w - 100, h - 90));
        if (TextField *t = clip_Screen->field(QStringLiteral("txt_Tips")))
            t->setPos(view.center().x() - t->fieldWidth() / 2, view.center().y() - t->fieldHeight() / 2);
    }
    // The live picture fits the view area, centred.
    const QSize pic = picture_View ? picture_View->picture().size() : QSize();
    // Until the first video picture arrives there is nothing to fit, and the tip stays visible.
    if (pic.isEmpty())
        return;
    if (TextField *t = clip_Screen->field(QStringLiteral("txt_Tips")))
        t->setVisible(false);
    // The smaller ratio keeps the whole picture visible: 1280 x 720 in a view of 640 x 937.8 gives
    // s = 0.5, so 640 x 360, with about 288.9 units free above and below.
    const double s = std::min(view.width() / pic.width(), view.height() / pic.height());
    picture_View->setScaleXY(s, s);
    picture_View->setPos(view.x() + (view.width() - pic.width() * s) / 2,
                         view.y() + (view.height() - pic.height() * s) / 2);
}

void CameraScreen::shoot()
{
    // A finished screen still exists until the event loop deletes it, so late calls have to be
    // turned away.
    if (boo_Done || !capture)
        return;
    if (!capture->isReadyForCapture()) {
        boo_ShootWanted = true; // taken as soon as the camera is ready
        return;
    }
    // Cleared before the capture, or the next change to ready would take a second picture. The
    // image itself arrives later through imageCaptured.
    boo_ShootWanted = false;
    capture->capture();
}

// The first call decides and later ones are ignored: a picture that arrives after a cancel is
// dropped.
void CameraScreen::finish(int how, const QImage &picture)
{
    if (boo_Done)
        return;
    boo_Done = true;
    if (Stage *s = Stage::instance())
        s->fun_BackKey = fun_BackBefore;
    // Moved into locals because the posted answer may run after this object is gone.
    auto taken = std::move(fun_Taken);
    auto cancelled = std::move(fun_Cancelled);
    auto failed = std::move(fun_Failed);
    // Cleared at once, so isOpen() is false and a new screen can open before this one is deleted.
    if (g_open == this)
        g_open = nullptr;
    if (clip_Screen)
        clip_Screen->setVisible(false); // gone at once; the camera stops when this object goes
    // Not a direct delete: finish() can be running inside a signal of the camera or a handler of a
    // button that belongs to this screen.
    deleteLater();
    // The answer comes from the event loop, never from inside the camera's own signal.
    QTimer::singleShot(0, QCoreApplication::instance(), [how, picture, taken, cancelled, failed] {
        // A capture that delivers a null picture falls through to the failed callback.
        if (how == Taken && !picture.isNull()) {
            if (taken)
                taken(picture);
        } else if (how == Cancelled) {
            if (cancelled)
                cancelled();
        } else if (failed) {
            failed();
        }
    });
}

bool MediaImpl::cameraListed() { return !QMediaDevices::videoInputs().isEmpty(); }

void MediaImpl::cameraOpen(std::function<void(const QImage &)> taken, std::function<void()> cancelled,
                           std::function<void()> failed)
{
    CameraScreen::open(std::move(taken), std::move(cancelled), std::move(failed));
}

void MediaImpl::cameraCloseAsCancelled() { CameraScreen::closeAsCancelled(); }

} // namespace Platform
