/*
 * Drives the app's screens from a test. Starting a display first goes through resetDisplay, which
 * clears the static state the last test left, so each start begins from an empty stage. Lookups by
 * path walk the scene's item tree afresh on each call, and taps, waits and text reads are built on
 * that walk. Pointer input enters through the Stage as plain positions, so what a tap hits depends
 * on what lies there.
 */
#include "GuiTest.h"

#include "TestEnv.h"

#include "App_Morvel.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Start.h"
#include "Net/Net_Main.h"
#include "Platform/Clip.h"
#include "Platform/Config.h"
#include "Platform/Http.h"
#include "Platform/ScreenCheck.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Show/Show_Start.h"
#include "Local/Local_UserMessage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QTest>

namespace {
// Siblings of equal z keep the order childItems() gave, hence the stable sort: z values 0, 2, 0
// come out as 2, 0, 0 with the two zeros in their old order.
QList<QGraphicsItem *> topFirst(QGraphicsItem *item)
{
    QList<QGraphicsItem *> kids = item->childItems();
    std::stable_sort(kids.begin(), kids.end(),
                     [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() > b->zValue(); });
    return kids;
}

// Matches the names from index at onwards, one tree level per name. It backtracks: for "a.b.c",
// when the first visible b has no c, the next b under the same a is tried.
QGraphicsItem *rest(QGraphicsItem *from, const QStringList &names, int at)
{
    if (at == names.size())
        return from;
    for (QGraphicsItem *k : topFirst(from))
        if (k->isVisible() && itemName(k) == names.at(at))
            if (QGraphicsItem *r = rest(k, names, at + 1))
                return r;
    return nullptr;
}

// Depth first, the item itself before its children. The first name may sit at any depth, but the
// later ones must be direct children in turn. A hidden item rules out its whole subtree.
QGraphicsItem *findIn(QGraphicsItem *item, const QStringList &names)
{
    if (!item->isVisible())
        return nullptr;
    if (itemName(item) == names.first())
        if (QGraphicsItem *r = rest(item, names, 1))
            return r;
    for (QGraphicsItem *k : topFirst(item))
        if (QGraphicsItem *r = findIn(k, names))
            return r;
    return nullptr;
}

QGraphicsItem *findPath(const QString &path)
{
    Stage *s = Stage::instance();
    if (!s)
        return nullptr;
    const QStringList names = path.split(QLatin1Char('.'));
    // Newest views first, as a pupil sees them.
    QList<QGraphicsItem *> roots;
    // items() lists the scene from the top of the stacking order down. Only parentless items are
    // kept, as findIn reaches the others through them.
    for (QGraphicsItem *i : s->scene()->items())
        if (!i->parentItem())
            roots.append(i);
    for (QGraphicsItem *r : roots)
        if (QGraphicsItem *hit = findIn(r, names))
            return hit;
    return nullptr;
}

// Goes back to front, the opposite of topFirst, and puts an item's own text before those of its
// children.
void collect(QGraphicsItem *item, QStringList &out)
{
    if (!item->isVisible())
        return;
    if (auto *t = dynamic_cast<TextField *>(item); t && !t->text().isEmpty())
        out.append(t->text());
    QList<QGraphicsItem *> kids = item->childItems();
    std::stable_sort(kids.begin(), kids.end(),
                     [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    for (QGraphicsItem *k : kids)
        collect(k, out);
}
} // namespace

void GuiTest::resetDisplay()
{
    TestEnv::watchWarnings();
    // Let the last test's requests end first, so their replies cannot reach the next test.
    if (!QTest::qWaitFor([] { return Platform::HttpClient::inFlight() == 0; }, 1000))
        Platform::HttpClient::abortAll(); // stalled on purpose
    // The app goes before the stage, and the static pointers are cleared after both, so nothing
    // later in the run reads a pointer into the old screens.
    app.reset();
    Stage::destroy();
    Basic_Parents::parents_Face = nullptr;
    Basic_Parents::face_ShowSprite.clear();
    Basic_Parents::face_ShowNum = 0;
    Basic_Loading::loading_Face = nullptr;
    Basic_Loading::int_Face_Num = -1;
    Var_Basic::Android_FaceBack = nullptr;
    Var_Main::RefreshFace = nullptr;
    Var_Main::RefreshShelf = nullptr;
    // Controllers are parented to the application; drop those of the last test.
    const QObjectList children = QCoreApplication::instance()->children(); // a copy: we delete from it
    for (QObject *o : children)
        if (QByteArray(o->metaObject()->className()).startsWith("Show_"))
            delete o;
    // Objects given to deleteLater would otherwise wait for an event loop to run and could still
    // be there in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GuiTest::startApp(const QSize &devicePixels)
{
    resetDisplay();
    Platform::Config::setDeviceScreen(devicePixels);
    // resetDisplay has already emptied app, so the old and the new application object never exist
    // together.
    app = std::make_unique<App_Morvel>();
    // A stored pupil's main screen shows before the session's lists are in: a started app is
    // one with its lists in.
    if (!QTest::qWaitFor([] { return !Show_Start::FunLoading(); }, 10000))
        qWarning("GuiTest::startApp: the session's lists never came in");
}

void GuiTest::stopApp() { resetDisplay(); }

bool GuiTest::startAtChoice(const QSize &devicePixels)
{
    // The settings are saved before startApp, because the app has run its start-up by the time
    // that returns. App_Introduction is set between FunDefaults and FunSave so that the save comes
    // after it.
    Var_Basic::Reset(1, 13);
    Local_UserMessage::FunDefaults();
    Var_Basic::App_Introduction = 1;
    Local_UserMessage::FunSave();
    startApp(devicePixels);
    return waitShown(QStringLiteral("l_Detail"));
}

void GuiTest::startStage(const QSize &devicePixels)
{
    resetDisplay();
    Platform::Config::setDeviceScreen(devicePixels);
    // Static, so the Face_Start outlives this call; it stays until the next startStage replaces it
    // or the program ends.
    static std::unique_ptr<Face_Start> start;
    start = std::make_unique<Face_Start>(1, 13, [] {});
}

QGraphicsItem *GuiTest::find(const QString &path) { return findPath(path); }

namespace {
template <class Part>
Part *needed(Part *part, const QString &path)
{
    if (part)
        return part;
    QTest::qFail(qPrintable(QStringLiteral("no part \"") + path + QStringLiteral("\" there")), __FILE__, __LINE__);
    static Part *missing = new Part(); // never on the stage, never freed
    return missing;
}
} // namespace

// An item of that name but of another type fails the cast and is reported as missing too.
Clip *GuiTest::clip(const QString &path) { return needed(dynamic_cast<Clip *>(findPath(path)), path); }

TextField *GuiTest::field(const QString &path) { return needed(dynamic_cast<TextField *>(findPath(path)), path); }

Clip *GuiTest::partIn(const Clip *root, const QString &path)
{
    return needed(root ? root->part(path) : nullptr,
                  (root ? root->name() : QStringLiteral("(none)")) + QLatin1Char('.') + path);
}

TextField *GuiTest::fieldIn(const Clip *root, const QString &path)
{
    return needed(root ? root->field(path) : nullptr,
                  (root ? root->name() : QStringLiteral("(none)")) + QLatin1Char('.') + path);
}

bool GuiTest::settle(int extra) { return TestEnv::settle(extra); }

bool GuiTest::shown(const QString &path)
{
    QGraphicsItem *i = findPath(path);
    return i && i->isVisible() && i->scene();
}

bool GuiTest::waitFor(const std::function<bool()> &cond, int ms) { return QTest::qWaitFor(cond, ms); }

bool GuiTest::waitShown(const QString &path, int ms)
{
    // The path is looked up again at each poll, so a part created during the wait is found.
    return waitFor([&] { return shown(path); }, ms);
}

QPointF GuiTest::centre(const QString &path)
{
    QGraphicsItem *i = findPath(path);
    if (!i)
        return QPointF(-1, -1);
    return i->sceneBoundingRect().center();
}

bool GuiTest::tapAt(QPointF p)
{
    Stage *s = Stage::instance();
    if (!s)
        return false;
    // The move comes first so that the stage knows the pointer's place before the press.
    // Processing events afterwards runs what the tap queued. True means the input was delivered,
    // not that a control took it.
    s->pointerMove(p);
    s->pointerDown(p);
    s->pointerUp(p);
    QCoreApplication::processEvents();
    return true;
}

bool GuiTest::tap(const QString &path)
{
    // Without this test a missing part would be tapped at (-1, -1), the point centre gives for it.
    if (!findPath(path))
        return false;
    return tapAt(centre(path));
}

// Needs a live stage. The moves are evenly spaced and the last one lands on the end point: from x
// 0 to 100 in 10 steps they go to 10, 20 and so on up to 100. The waits let timers and events run
// between moves, so the default drag takes at least 200 ms.
void GuiTest::drag(QPointF from, QPointF to, int steps, int msPerStep)
{
    Stage *s = Stage::instance();
    s->pointerMove(from);
    s->pointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(msPerStep);
        s->pointerMove(from + (to - from) * (double(i) / steps));
    }
    s->pointerUp(to);
}

void GuiTest::back()
{
    if (Stage::instance())
        Stage::instance()->backKey();
    QCoreApplication::processEvents();
}

// A path that is not found gives an empty list, just like a part without any text.
QStringList GuiTest::texts(const QString &path)
{
    QStringList out;
    if (path.isEmpty()) {
        if (Basic_Parents::parents_Face)
            collect(Basic_Parents::parents_Face, out);
    } else if (QGraphicsItem *i = findPath(path)) {
        collect(i, out);
    }
    return out;
}

QImage GuiTest::grab() { return Stage::instance() ? Stage::instance()->grab() : QImage(); }

bool GuiTest::checkScreen()
{
    QCoreApplication::processEvents(); // the layout a change asked for is there
    const QStringList faults = Platform::ScreenCheck::clippedTexts(TestEnv::deliberateClips()) +
                               Platform::ScreenCheck::coveredControls(TestEnv::deliberateCovers());
    for (const QString &f : faults)
        qWarning("screen check: %s", qPrintable(f));
    return faults.isEmpty();
}

void GuiTest::screenshot(const QString &name)
{
    // Runs before the folder is looked at, so the screen is checked even when no picture is
    // written.
    checkScreen();
    const QString dir = qEnvironmentVariable("CUOTIBEN_SCREENS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList GuiTest::panelButtons(const Clip *panel)
{
    // Sorted by the number x, not by the finished label, since as text "100" would come before
    // "20". Buttons B at 120 and A at 20 give "A@20", "B@120". Hidden buttons and those without a
    // txt_Name field are left out, and a null panel gives an empty list.
    QList<QPair<double, QString>> shown;
    if (panel)
        for (Clip *b : panel->childClips())
            if (TextField *name = b->isVisible() ? b->field(QStringLiteral("txt_Name")) : nullptr)
                shown.append({b->x(), name->text() + QLatin1Char('@') + QString::number(b->x())});
    std::sort(shown.begin(), shown.end());
    QStringList out;
    for (const auto &s : std::as_const(shown))
        out << s.second;
    return out;
}
