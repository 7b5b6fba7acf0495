/*
 * Brings the app to a known screen for a test by driving it through GuiTest. mainScreen stores a
 * sign-in and leaves the start to restart; shelf goes through both with the app stopped in
 * between. wrongBook relies on bookButton, which finds its book through book, so these need the
 * main screen to be up already.
 */
#include "AppStart.h"

#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Main.h"

bool AppStart::serve(StandIn &server, const QStringList &parts)
{
    TestEnv::useServer(server);
    return TestEnv::useScriptParts(server, parts);
}

bool AppStart::listsIn() { return Var_Main::Analysis_GetData_Over == 1 && Var_Main::All_GetData_Over == 1; }

bool AppStart::mainScreen(const QSize &screen, const std::function<bool()> &ready, int loginType)
{
    TestEnv::storeSignIn(loginType);
    return restart(screen, ready);
}

bool AppStart::restart(const QSize &screen, const std::function<bool()> &ready)
{
    GuiTest::startApp(screen);
    if (!GuiTest::waitShown(QStringLiteral("f_Main")))
        return false;
    // An empty function skips this wait.
    if (ready && !GuiTest::waitFor(ready, 10000))
        return false;
    if (GuiTest::shown(QStringLiteral("f_Main.mc_Tips")))
        GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn"));
    return true;
}

bool AppStart::shelf(const QSize &screen, const std::function<void()> &between)
{
    if (!mainScreen(screen))
        return false;
    GuiTest::stopApp();
    // Runs while the app is stopped, so changes to stored files are there when the next start
    // reads them.
    if (between)
        between();
    return restart(screen);
}

QString AppStart::book(const QString &subject)
{
    for (int i = 0; i < 8; ++i) {
        const QString path = QStringLiteral("mc_Book%1").arg(i);
        // The cast gives null for a missing slot as well as for another type, so both are passed
        // over.
        auto *name = dynamic_cast<TextField *>(GuiTest::find(path + QStringLiteral(".txt_Name")));
        if (name && name->text() == subject)
            return path;
    }
    return QString();
}

bool AppStart::bookButton(const QString &subject, const QString &button)
{
    const QString at = book(subject);
    if (at.isEmpty())
        return false;
    const QString path = at + QLatin1Char('.') + button;
    const QSize screen = Platform::Stage::instance()->screenPixels();
    const qreal width = screen.width(), height = screen.height();
    // The shelf scrolls sideways upright and up and down on its side; its buttons take taps
    // once it has come to rest.
    for (int drags = 0; GuiTest::centre(path).x() > width - 20 || GuiTest::centre(path).y() > height - 20; ++drags) {
        // Six drags at most, so a button that never comes into view ends in false instead of an
        // endless loop. On a 720 x 1280 screen a centre beyond x 700 or y 1260 asks for another
        // drag.
        if (drags == 6)
            return false;
        const QPointF at = GuiTest::centre(path);
        if (at.x() > width - 20)
            GuiTest::drag(QPointF(width * 0.8, at.y()), QPointF(width * 0.15, at.y()));
        else
            GuiTest::drag(QPointF(at.x(), height * 0.8), QPointF(at.x(), height * 0.3));
    }
    return GuiTest::tap(path);
}

bool AppStart::wrongBook(const QString &subject)
{
    // The tap's own result is ignored: one that misses is repeated after 300 ms until the page
    // shows or waitFor gives up.
    return GuiTest::waitFor([&subject] {
        bookButton(subject, QStringLiteral("mc_WrongBtn"));
        return GuiTest::waitShown(QStringLiteral("face_WrongBook"), 300);
    });
}
