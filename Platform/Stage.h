#pragma once
// The stage: one window with one QGraphicsView over one scene, never scaled by the
// platform. It delivers the pointer to the clips (bubbling up, taps blocked where a clip
// says so), the one frame tick, the back key, resizes, activation and the device's
// orientation requests.
#include "Platform/Display.h"
#include "Platform/Handlers.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <map>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QTimer;

namespace Platform {

class StageScene;

class Stage : public QObject {
    Q_OBJECT
public:
    static Stage *instance();
    // Makes the window: the desktop build's fixed window, or a device screen of this size.
    static Stage *create(const QSize &devicePixels, bool desktop);
    static void destroy();
    ~Stage() override;

    QGraphicsScene *scene() const;
    QGraphicsView *view() const { return view_Main; }
    void setRoot(Clip *root);
    void show();

    bool desktop() const { return boo_Desktop; }
    QSize screenPixels() const; // the app's screen now, in the stage's pixels
    // The desktop window's strip below the app's screen, for the window's own controls (its
    // turn button), so that they lie over no screen of the app; none on a device.
    int stripPixels() const;
    static constexpr int kDesktopStrip = 30;
    double pixelRatio() const; // device pixels to one of the stage's pixels
    void resizeStage(const QSize &pixels);

    // Frame tick and global pointer listeners (the drag follows the pointer on the root).
    int onFrame(std::function<void()> fn);
    void offFrame(int id);
    // A press anywhere, after the pointer's hover has moved there and before the clip under
    // it hears of the press.
    int onPointerDown(std::function<void(QPointF scenePos)> fn);
    int onPointerMove(std::function<void(QPointF scenePos)> fn);
    int onPointerUp(std::function<void(QPointF scenePos)> fn);
    void offPointer(int id);
    static constexpr int kFrameMs = 33;    // about 30 frames a second
    static constexpr int kNoFrameMs = 200; // afterNextFrame waits no longer for a frame

    // Device: back key, resize, activation, orientation.
    std::function<void()> fun_BackKey;
    std::function<void(QSize)> fun_Resize;
    std::function<void()> fun_Activate;
    std::function<void()> fun_Deactivate;
    // Orientations: 0 upright, 1 rotated right, 2 upside down, 3 rotated left. The filter
    // answers false to refuse a turn the device is about to make.
    std::function<bool(int orientation)> fun_OrientationFilter;
    int orientation() const { return int_Orientation; }
    void setOrientation(int orientation);     // the app asks for a turn
    bool simulateDeviceTurn(int orientation); // the device turns (tests, emulation)

    void setKeepAwake(bool on) { boo_KeepAwake = on; }
    bool keepAwake() const { return boo_KeepAwake; }
    void openUrl(const QString &url);
    QString lastOpenedUrl() const { return str_LastUrl; }
    void quit();
    bool quitRequested() const { return boo_Quit; }
    // Tests: openUrl and quit are only recorded (lastOpenedUrl, quitRequested), never carried
    // out, so no browser opens and the test process goes on.
    static void setRecordOnly(bool on);

    // The app's own output volume (all its players follow it). A change is told at once to
    // every listener, so a sound that plays follows the mute at deactivation.
    static double volume();
    static void setVolume(double v);
    static int onVolume(std::function<void(double)> fn);
    static void offVolume(int id);

    QImage grab() const;
    // The item a press at this scene position lands on and the clip it then acts on (before
    // bubbling), as a real press would find them; null where nothing takes the pointer.
    QGraphicsItem *pressItemAt(QPointF scenePos) const;
    Clip *pressTargetAt(QPointF scenePos) const;

    // Runs fn from the event loop once the app's window has drawn its first frame (at once
    // when it has): work the first frame needs nothing of waits for it. A window that draws
    // nothing for a second is not waited for longer.
    static void afterFirstFrame(std::function<void()> fn);
    // Runs fn from the event loop once the next frame has been drawn, after what waited for
    // the event loop meanwhile (a pointer, a timer): a screen builds what its first frame does
    // not show after that frame, so the build and the frame hold the app no longer than they
    // need. A window that draws nothing for a while is not waited for longer.
    void afterNextFrame(std::function<void()> fn);

    // Test hooks: pointer input at a scene position.
    void pointerDown(QPointF scenePos);
    void pointerMove(QPointF scenePos);
    void pointerUp(QPointF scenePos);
    void backKey();
    // Tests drive the frame tick by hand when they need exact frames.
    void setFrameTimerRunning(bool on);
    void tickNow() { tick(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Stage(const QSize &pixels, bool desktop);
    void tick();
    friend class StageScene;
    void emitDown(QPointF p);
    void emitMove(QPointF p);
    void emitUp(QPointF p);

    StageScene *scene_Main = nullptr;
    QGraphicsView *view_Main = nullptr;
    QPointer<Clip> clip_Root;
    bool boo_Desktop = true;
    bool boo_KeepAwake = false;
    bool boo_Quit = false;
    int int_Orientation = 0;
    QSize size_Device;
    QSize size_Screen;
    QString str_LastUrl;
    int int_NextId = 1;
    HandlerTable<> frameHandlers;
    HandlerTable<QPointF> downHandlers;
    HandlerTable<QPointF> moveHandlers;
    HandlerTable<QPointF> upHandlers;
    QTimer *timer_Frame = nullptr;
    QList<std::function<void()>> arr_AfterFrame; // waiting for the next frame
    QList<std::function<void()>> arr_Drawn;      // their frame drawn: for the timer's turn
    QTimer *timer_AfterFrame = nullptr;          // runs those whose frame is drawn
    QTimer *timer_NoFrame = nullptr;             // or all when no frame comes
    void runAfterFrame(bool all);
};

} // namespace Platform
