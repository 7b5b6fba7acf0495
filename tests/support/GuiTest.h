#pragma once
// The GUI test base: starts the app on a fresh storage folder at a chosen screen size,
// finds drawn parts by name anywhere on the stage, taps them through the real pointer
// path, waits for screens and writes screenshots.
#include "App_Morvel.h"
#include "Basic/Basic_Parents.h"
#include "Platform/Display.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class App_Morvel;
class QGraphicsItem;

class GuiTest {
public:
    // A screen in pixels; an empty size runs the desktop build (568 x 320 with the turn button).
    static void startApp(const QSize &devicePixels = QSize());
    static void stopApp();
    // A first start without a stored sign-in, the introduction already seen: the app opens at
    // the sign-in choice screen.
    static bool startAtChoice(const QSize &devicePixels = QSize(720, 1280));
    // Clears every piece of global display state (between tests).
    static void resetDisplay();
    // Builds only the stage, the screen stack and the busy overlay, as start-up does.
    static void startStage(const QSize &devicePixels = QSize());

    // Finds a visible item by name or by path ("f_Main.mc_SetBtn"), searching the whole tree;
    // null when there is none (find is the one to ask whether a part is there).
    static QGraphicsItem *find(const QString &path);
    // A part that must be there now: a missing one fails the test with its path (and gives an
    // empty stand-in, so the test goes on to its end instead of crashing the suite).
    static Clip *clip(const QString &path);
    static TextField *field(const QString &path);
    // The same for a part under a clip the test holds.
    static Clip *partIn(const Clip *root, const QString &path);
    static TextField *fieldIn(const Clip *root, const QString &path);
    template <class T>
    static Clip *partIn(const std::unique_ptr<T> &root, const QString &path)
    {
        return partIn(root.get(), path);
    }
    template <class T>
    static TextField *fieldIn(const std::unique_ptr<T> &root, const QString &path)
    {
        return fieldIn(root.get(), path);
    }
    static bool shown(const QString &path);
    static bool waitFor(const std::function<bool()> &cond, int ms = 5000);
    // TestEnv::settle: every request answered (but those held on purpose) and what follows run.
    static bool settle(int extra = 0);
    static bool waitShown(const QString &path, int ms = 5000);

    // Taps the middle of the named part (pointer down and up at the same place).
    static bool tap(const QString &path);
    static bool tapAt(QPointF scenePos);
    static void drag(QPointF from, QPointF to, int steps = 10, int msPerStep = 20);
    static QPointF centre(const QString &path);
    static void back();
    // Texts of every visible field under the named part (or the whole stage).
    static QStringList texts(const QString &path = QString());
    // The shown buttons of a panel as "label@x" (label: their txt_Name), left to right.
    static QStringList panelButtons(const Clip *panel);

    // The shown view of this class on the screen stack, also one a flow's screen holds
    // inside; null when there is none.
    template <class View>
    static View *view()
    {
        for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite) {
            if (auto *t = qobject_cast<View *>(v.data()); t && !t->FunRemoved())
                return t;
            if (v)
                for (Clip *c : v->childClips())
                    if (auto *t = qobject_cast<View *>(c); t && !t->FunRemoved())
                        return t;
        }
        return nullptr;
    }

    static QImage grab();
    // The two screen checks on what the stage shows now: every text reads whole (its box, and
    // a mask or the screen's edge across a direction that does not scroll there) and no tap
    // area lies under another control. Each finding is a warning naming the part, which fails
    // the test; true when there is none.
    static bool checkScreen();
    // Checks the screen (checkScreen), then writes <name>.png into the folder
    // CUOTIBEN_SCREENS names, when it names one.
    static void screenshot(const QString &name);

    static inline std::unique_ptr<App_Morvel> app;
};
