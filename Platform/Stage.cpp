/*
 * Turns Qt's mouse, key, resize and paint events into calls on clips and registered handlers, for
 * a window that shows one scene. The scene subclass finds the item under a point, resolves it to
 * the clip that acts and walks the event up that clip's parents; real mouse events and the direct
 * pointer calls share the same press, move and release steps. Work put off until a frame is drawn
 * waits in lists that the event filter and timers empty. The current stage, the volume with its
 * handlers and the first-frame state are process-wide, so volume and first-frame state outlast a
 * single stage.
 */
#include "Platform/Stage.h"

#include "Platform/Clip.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTimer>
#include <QUrl>

namespace Platform {

namespace {
Stage *g_stage = nullptr;
double g_volume = 1.0;
bool g_recordOnly = false;
// Counted apart from a stage's own ids, since volume handlers belong to the process: an id from
// onVolume goes back to offVolume and means nothing to offFrame or offPointer.
int g_nextVolumeId = 1;
HandlerTable<double> g_volumeHandlers;

// The parents are searched too, so an item nested in an embedded widget's proxy counts as inside
// it. A null item, a press on empty stage, gives false.
bool insideProxy(QGraphicsItem *item)
{
    for (QGraphicsItem *i = item; i; i = i->parentItem())
        if (dynamic_cast<QGraphicsProxyWidget *>(i))
            return true;
    return false;
}

// The item under the pointer that takes it: visible, not switched off by a clip above it.
QGraphicsItem *pick(QGraphicsScene *scene, QPointF pos)
{
    // Topmost first, so the first item that passes the tests below is the one drawn over the
    // others.
    const auto items = scene->items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        if (!item->isVisible() || item->acceptedMouseButtons() == Qt::NoButton)
            continue;
        bool off = false;
        // One refusing clip anywhere above the item is enough. The loop ends at the first one, or
        // a willing clip further up would overwrite its answer.
        for (QGraphicsItem *i = item; i && !off; i = i->parentItem())
            if (auto *c = dynamic_cast<Clip *>(i))
                off = !c->takesPointer();
        if (off)
            continue;
        if (dynamic_cast<Clip *>(item) && !static_cast<Clip *>(item)->hasPointerHandlers() &&
            !(item->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            continue; // a bare container is only where its children are
        return item;
    }
    return nullptr;
}

// The clip the pointer acts on: the nearest clip, or the outermost one above it whose
// items take no taps.
Clip *resolve(QGraphicsItem *item)
{
    Clip *target = clipOf(item);
    if (!target)
        return nullptr;
    // Goes all the way up instead of stopping at the first match. With clips A over B over C and a
    // hit on C, the result is B when only B refuses taps for its children, and A when both do.
    for (QGraphicsItem *i = target->parentItem(); i; i = i->parentItem())
        if (auto *c = dynamic_cast<Clip *>(i); c && !c->childrenTakePointer())
            target = c;
    return target;
}

// The chain is gathered before the first handler runs, so handlers that move clips about do not
// change who is told. A clip deleted on the way turns null in its QPointer and is skipped, while
// its former parents still hear the event. The event's target is set to the clip the walk starts
// from, not the one being told.
void bubble(Clip *target, Pointer kind, QPointF pos)
{
    PointerEvent e;
    e.scenePos = pos;
    e.target = target;
    QList<QPointer<Clip>> chain;
    for (QGraphicsItem *i = target; i; i = i->parentItem())
        if (auto *c = dynamic_cast<Clip *>(i))
            chain.append(c);
    for (const QPointer<Clip> &c : chain)
        if (c)
            c->firePointer(kind, e);
}
} // namespace

// Carries the state that links one pointer event to the next: the clip pressed, the clip under the
// pointer, and whether an embedded widget owns the gesture. The clips are held weakly, because a
// handler may delete them between press and release.
class StageScene : public QGraphicsScene {
public:
    explicit StageScene(Stage *stage) : stage(stage) {}

    void press(QPointF pos)
    {
        QGraphicsItem *item = pick(this, pos);
        // These presses do not go through QGraphicsScene's own press handling, which would see to
        // the focus, so an input field being edited is made to lose it here.
        if (focusItem())
            setFocusItem(nullptr);
        Clip *target = resolve(item);
        pressTarget = target;
        pressed = true;
        // A finger gives no move before it lands, so the press itself must bring the Over that a
        // mouse would have caused earlier.
        hover(pos);
        QPointer<Clip> guard(target);
        stage->emitDown(pos);
        if (guard)
            bubble(guard, Pointer::Down, pos);
    }
    void move(QPointF pos)
    {
        // Stage listeners go first: when one of them moves an item along with the pointer, the
        // hover lookup below already sees it in its new place.
        stage->emitMove(pos);
        hover(pos);
        if (hoverTarget)
            bubble(hoverTarget, Pointer::Move, pos);
    }
    void release(QPointF pos)
    {
        pressed = false;
        stage->emitUp(pos);
        // Looked up afresh, so Up goes to the clip now under the pointer, which may not be the
        // pressed one. Click needs both to be the same clip: press on A and release on B gives B
        // an Up and nobody a Click. If an Up handler deletes the clip, pressTarget has turned null
        // and no click follows.
        Clip *target = resolve(pick(this, pos));
        if (target)
            bubble(target, Pointer::Up, pos);
        if (target && target == pressTarget)
            bubble(target, Pointer::Click, pos);
        pressTarget = nullptr;
        // A lifted finger points at nothing: what it was over shows its plain look again.
        if (QPointer<Clip> old = std::exchange(hoverTarget, nullptr))
            bubble(old, Pointer::Out, pos);
    }
    // Compares resolved clips, not items, so passing between two children of a clip that takes
    // their taps itself sends nothing. hoverTarget is changed before the handlers run, so one that
    // leads back here compares with the new clip.
    void hover(QPointF pos)
    {
        Clip *now = resolve(pick(this, pos));
        if (now == hoverTarget)
            return;
        QPointer<Clip> old = hoverTarget;
        hoverTarget = now;
        if (old)
            bubble(old, Pointer::Out, pos);
        if (now)
            bubble(now, Pointer::Over, pos);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        // An input field that takes no taps lets the press through to the clip under it.
        if (insideProxy(pick(this, e->scenePos()))) {
            // Hands the whole gesture to Qt until the release, even if the pointer leaves the
            // widget. Dragging a text selection out of a field therefore never turns into moves or
            // clicks on the clips around it.
            proxyPress = true;
            QGraphicsScene::mousePressEvent(e);
            return;
        }
        // Cleared here as well as on release, so a widget press whose release did not arrive
        // cannot claim this gesture.
        proxyPress = false;
        if (e->button() != Qt::LeftButton)
            return;
        press(e->scenePos());
        e->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override
    {
        if (proxyPress) {
            QGraphicsScene::mouseMoveEvent(e);
            return;
        }
        move(e->scenePos());
        QGraphicsScene::mouseMoveEvent(e); // hover of embedded widgets
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *e) override
    {
        if (proxyPress) {
            proxyPress = false;
            QGraphicsScene::mouseReleaseEvent(e);
            return;
        }
        if (e->button() != Qt::LeftButton)
            return;
        release(e->scenePos());
        e->accept();
    }
    // Qt sends this in place of the second press of a quick pair. Without it the second release
    // would find no pressTarget and the second tap would give no Click.
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *e) override { mousePressEvent(e); }

private:
    Stage *stage;
    QPointer<Clip> pressTarget;
    QPointer<Clip> hoverTarget;
    bool pressed = false;
    bool proxyPress = false;
};

Stage *Stage::instance() { return g_stage; }

Stage *Stage::create(const QSize &devicePixels, bool desktop)
{
    // The old stage goes before the new one is built, taking its handlers and their ids with it.
    // Until the constructor returns, instance() gives null.
    destroy();
    g_stage = new Stage(devicePixels, desktop);
    return g_stage;
}

void Stage::destroy()
{
    // Items that unhook from the stage while they go find no stage, not a half-gone one.
    Stage *s = std::exchange(g_stage, nullptr);
    delete s;
}

// The scene is also a QObject child of the stage, but children are deleted only after the stage's
// members, so it has to be deleted by hand here. The application filter comes off first, and the
// view goes before the scene it shows.
Stage::~Stage()
{
    qApp->removeEventFilter(this);
    delete view_Main;
    view_Main = nullptr;
    delete scene_Main; // its items go while our handler tables still stand
    scene_Main = nullptr;
}

Stage::Stage(const QSize &pixels, bool desktop) : boo_Desktop(desktop), size_Device(pixels)
{
    scene_Main = new StageScene(this);
    scene_Main->setParent(this);
    // With no index, moving items cost no upkeep; the price is that lookups go through the items
    // one by one.
    scene_Main->setItemIndexMethod(QGraphicsScene::NoIndex);
    view_Main = new QGraphicsView(scene_Main);
    // Pins scene position (0, 0) to the view's corner, so scene and window coordinates agree.
    view_Main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_Main->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_Main->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_Main->setFrameShape(QFrame::NoFrame);
    view_Main->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    view_Main->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_Main->setMouseTracking(true);
    view_Main->viewport()->setMouseTracking(true);
    view_Main->setBackgroundBrush(Qt::white);
    // The view fills every frame with its own white background: the widgets under it need
    // not fill the same pixels first.
    view_Main->viewport()->setAutoFillBackground(false);
    view_Main->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    view_Main->setWindowTitle(QStringLiteral("错题本"));
    view_Main->installEventFilter(this);
    // On the application the filter also sees key presses whichever widget has the focus, and the
    // viewport's paint events, which do not pass through the view's own filter.
    qApp->installEventFilter(this);
    resizeStage(pixels);
    timer_Frame = new QTimer(this);
    timer_Frame->setInterval(kFrameMs);
    connect(timer_Frame, &QTimer::timeout, this, [this] { tick(); });
    timer_Frame->start();
    // A zero timer, not a queued call: it runs after the pointer and the timers that waited
    // through the frame, never straight on in the same pass.
    timer_AfterFrame = new QTimer(this);
    timer_AfterFrame->setSingleShot(true);
    timer_AfterFrame->setInterval(0);
    connect(timer_AfterFrame, &QTimer::timeout, this, [this] { runAfterFrame(false); });
    timer_NoFrame = new QTimer(this);
    timer_NoFrame->setSingleShot(true);
    timer_NoFrame->setInterval(kNoFrameMs);
    connect(timer_NoFrame, &QTimer::timeout, this, [this] { runAfterFrame(true); });
    // Several states count as leaving, so going from inactive on to suspended calls fun_Deactivate
    // twice in a row; it must bear being repeated.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) {
            if (fun_Activate)
                fun_Activate();
        } else if (s == Qt::ApplicationInactive || s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden) {
            if (fun_Deactivate)
                fun_Deactivate();
        }
    });
}

QGraphicsScene *Stage::scene() const { return scene_Main; }

// The scene owns the root from here on and deletes it with itself; clip_Root only watches it.
void Stage::setRoot(Clip *root)
{
    clip_Root = root;
    scene_Main->addItem(root);
}

void Stage::show() { view_Main->show(); }

// On the desktop the view is taller than the app's screen by the strip, so the stored size is the
// answer. On a device the view is the screen, and its size also follows resizes made by the
// system.
QSize Stage::screenPixels() const { return boo_Desktop ? size_Screen : view_Main->size(); }

int Stage::stripPixels() const { return boo_Desktop ? kDesktopStrip : 0; }

double Stage::pixelRatio() const { return view_Main->devicePixelRatioF(); }

void Stage::resizeStage(const QSize &pixels)
{
    // Set before the view is resized, because the resize event reports screenPixels(), which on
    // the desktop reads this value. An app screen of 400 x 800 gives a desktop window of 400 x
    // 830, and a device window of 400 x 800.
    size_Screen = pixels;
    const QSize window = pixels + QSize(0, stripPixels());
    if (boo_Desktop) {
        // The last setFixedSize left both limits at the old size, and resize() is held within
        // them, so they are opened first.
        view_Main->setMinimumSize(0, 0);
        view_Main->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    view_Main->resize(window);
    if (boo_Desktop)
        view_Main->setFixedSize(window);
    scene_Main->setSceneRect(QRectF(QPointF(0, 0), QSizeF(window)));
}

int Stage::onFrame(std::function<void()> fn)
{
    const int id = int_NextId++;
    frameHandlers.add(id, std::move(fn));
    return id;
}

void Stage::offFrame(int id) { frameHandlers.remove(id); }

int Stage::onPointerDown(std::function<void(QPointF)> fn)
{
    const int id = int_NextId++;
    downHandlers.add(id, std::move(fn));
    return id;
}

int Stage::onPointerMove(std::function<void(QPointF)> fn)
{
    const int id = int_NextId++;
    moveHandlers.add(id, std::move(fn));
    return id;
}

int Stage::onPointerUp(std::function<void(QPointF)> fn)
{
    const int id = int_NextId++;
    upHandlers.add(id, std::move(fn));
    return id;
}

// Frame and pointer handlers draw their ids from one counter, so an id sits in at most one table
// and can be tried on all three. With a counter for each table, removing down handler 1 would also
// remove move handler 1.
void Stage::offPointer(int id)
{
    downHandlers.remove(id);
    moveHandlers.remove(id);
    upHandlers.remove(id);
}

void Stage::tick() { frameHandlers.call(); }

void Stage::emitDown(QPointF p) { downHandlers.call(p); }

void Stage::emitMove(QPointF p) { moveHandlers.call(p); }

void Stage::emitUp(QPointF p) { upHandlers.call(p); }

void Stage::setOrientation(int orientation)
{
    if (boo_Desktop)
        return; // the desktop window turns with its own button
    int_Orientation = orientation;
    const bool landscape = orientation == 1 || orientation == 3;
    // The device size may be given either way round: 1024 x 768 and 768 x 1024 both give 768 x
    // 1024 upright and 1024 x 768 for orientations 1 and 3. Turning from 0 to 2 keeps the size, so
    // only the stored orientation changes and no resize follows.
    const QSize portrait(std::min(size_Device.width(), size_Device.height()),
                         std::max(size_Device.width(), size_Device.height()));
    const QSize want = landscape ? portrait.transposed() : portrait;
    if (want != view_Main->size())
        resizeStage(want); // the resize reaches the app through fun_Resize
}

bool Stage::simulateDeviceTurn(int orientation)
{
    // Asked before anything changes, so a refused turn leaves no trace. A turn the app asks for
    // through setOrientation does not pass this filter.
    if (fun_OrientationFilter && !fun_OrientationFilter(orientation))
        return false;
    if (boo_Desktop) {
        // setOrientation does nothing on the desktop, so the value is stored here and the window
        // keeps its shape.
        int_Orientation = orientation;
        return true;
    }
    setOrientation(orientation);
    return true;
}

void Stage::openUrl(const QString &url)
{
    // Recorded before the checks, so lastOpenedUrl also gives addresses that are not passed on,
    // such as those with a scheme other than http or https.
    str_LastUrl = url;
    const QUrl u(url);
    if (u.isValid() && (u.scheme() == QLatin1String("http") || u.scheme() == QLatin1String("https")) && !g_recordOnly)
        QDesktopServices::openUrl(u);
}

void Stage::quit()
{
    boo_Quit = true;
    // Posted, so the handler that asked to quit returns before the event loop is told to end.
    if (!g_recordOnly)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void Stage::setRecordOnly(bool on) { g_recordOnly = on; }

double Stage::volume() { return g_volume; }

void Stage::setVolume(double v)
{
    // Clamped before the comparison: asking for 1.5 at full volume becomes 1.0 and tells nobody.
    // The new value is stored before the handlers run, so one that calls volume() reads it.
    const double now = std::clamp(v, 0.0, 1.0);
    if (now == g_volume)
        return;
    g_volume = now;
    g_volumeHandlers.call(now);
}

int Stage::onVolume(std::function<void(double)> fn)
{
    const int id = g_nextVolumeId++;
    g_volumeHandlers.add(id, std::move(fn));
    return id;
}

void Stage::offVolume(int id) { g_volumeHandlers.remove(id); }

QImage Stage::grab() const { return view_Main->grab().toImage(); }

QGraphicsItem *Stage::pressItemAt(QPointF p) const { return pick(scene_Main, p); }

Clip *Stage::pressTargetAt(QPointF p) const { return resolve(pick(scene_Main, p)); }

// These calls go straight to the scene's press, move and release, past its Qt mouse handlers, so
// an embedded widget at that position receives no mouse event from them.
void Stage::pointerDown(QPointF p) { scene_Main->press(p); }
void Stage::pointerMove(QPointF p) { scene_Main->move(p); }
void Stage::pointerUp(QPointF p) { scene_Main->release(p); }

void Stage::setFrameTimerRunning(bool on)
{
    if (on)
        timer_Frame->start();
    else
        timer_Frame->stop();
}

void Stage::backKey()
{
    if (fun_BackKey)
        fun_BackKey();
}

namespace {
bool g_drawn = false; // the process's first frame has been drawn
QList<std::function<void()>> g_afterDrawn;

void drawn()
{
    // The flag is set and the list taken before anything runs: a function that calls
    // afterFirstFrame again is then posted, not added to the list being walked.
    g_drawn = true;
    const auto waiting = std::exchange(g_afterDrawn, {});
    for (const auto &fn : waiting)
        fn();
}
} // namespace

void Stage::afterFirstFrame(std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application there is no event loop to wait in, so fn runs within this call.
    if (!app) {
        fn();
        return;
    }
    if (g_drawn) {
        QTimer::singleShot(0, app, std::move(fn));
        return;
    }
    // The first to wait starts the one-second limit for all: a function added 900 ms later waits
    // at most about 100 ms more. The timer hangs on the application, so this works before any
    // stage exists.
    if (g_afterDrawn.isEmpty())
        QTimer::singleShot(1000, app, [] {
            if (!g_drawn)
                drawn();
        });
    g_afterDrawn.append(std::move(fn));
}

void Stage::afterNextFrame(std::function<void()> fn)
{
    arr_AfterFrame.append(std::move(fn));
    // A running timer is left alone, so the limit counts from the earliest waiter and a stream of
    // new ones cannot push it back. No repaint is asked for here.
    if (!timer_NoFrame->isActive())
        timer_NoFrame->start();
}

void Stage::runAfterFrame(bool all)
{
    // Both lists are taken before anything runs, so a function that calls afterNextFrame waits for
    // a later frame, not this pass. With all set, those whose frame is drawn still go first.
    auto waiting = std::exchange(arr_Drawn, {});
    if (all) {
        waiting += std::exchange(arr_AfterFrame, {});
        timer_AfterFrame->stop();
    }
    for (const auto &fn : std::as_const(waiting))
        fn();
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    // Once the first frame is on the screen, what waited for it goes (after the drawing).
    if (!g_drawn && event->type() == QEvent::Paint && view_Main && watched == view_Main->viewport())
        QTimer::singleShot(0, this, [] {
            // Several paints can pass before the first of these posted calls runs, and each posts
            // its own; the check lets only one act.
            if (!g_drawn)
                drawn();
        });
    if (!arr_AfterFrame.isEmpty() && event->type() == QEvent::Paint && view_Main && watched == view_Main->viewport()) {
        // The filter sees the paint before the view draws, so the functions are only moved on
        // here. Anything added during the drawing waits for the frame after. Added to the list,
        // not assigned, since a second paint may come before the timer's turn.
        arr_Drawn += std::exchange(arr_AfterFrame, {});
        timer_NoFrame->stop();
        timer_AfterFrame->start(); // its first turn comes once this frame is drawn
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Escape is the device back key on the desktop; Qt::Key_Back on devices.
        if ((k->key() == Qt::Key_Escape || k->key() == Qt::Key_Back) && !k->isAutoRepeat()) {
            // The press is swallowed even when no fun_BackKey is set, so no widget receives it.
            // Auto-repeats are not treated as back and go on as usual.
            backKey();
            return true;
        }
    }
    // Also catches resizes that did not come from resizeStage. The scene covers the whole window,
    // while fun_Resize is told only the app's part, without the strip.
    if (watched == view_Main && event->type() == QEvent::Resize) {
        const QSize s = view_Main->size();
        scene_Main->setSceneRect(QRectF(QPointF(0, 0), QSizeF(s)));
        if (fun_Resize)
            fun_Resize(screenPixels());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Platform
