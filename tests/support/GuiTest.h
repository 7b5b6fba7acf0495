#pragma once
// The GUI test base: starts the app on a fresh storage folder at a chosen screen size,
// finds drawn parts by name anywhere on the stage, taps them through the real pointer
// path, waits for screens and writes screenshots.
#include "App_Morvel.h"
#include "Platform/Display.h"

#include <QImage>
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

    // Finds a visible item by name or by path ("f_Main.mc_SetBtn"), searching the whole tree.
    static QGraphicsItem *find(const QString &path);
    static Clip *clip(const QString &path);
    static TextField *field(const QString &path);
    static bool shown(const QString &path);
    static bool waitFor(const std::function<bool()> &cond, int ms = 5000);
    static bool waitShown(const QString &path, int ms = 5000);

    // Taps the middle of the named part (pointer down and up at the same place).
    static bool tap(const QString &path);
    static bool tapAt(QPointF scenePos);
    static void drag(QPointF from, QPointF to, int steps = 10, int msPerStep = 20);
    static QPointF centre(const QString &path);
    static void back();
    // Texts of every visible field under the named part (or the whole stage).
    static QStringList texts(const QString &path = QString());

    static QImage grab();
    // Writes build/screens/<name>.png when CUOTIBEN_SCREENS names a folder.
    static void screenshot(const QString &name);

    static inline std::unique_ptr<App_Morvel> app;
};
