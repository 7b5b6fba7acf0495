/*
 * Opens the settings screen through the main screen's button and reads or operates its parts by
 * path. Most lookups go through GuiTest::find and so see visible parts only.
 */
#include "SettingsTest.h"

#include "AppStart.h"
#include "GuiTest.h"
#include "Face/Face_Set.h"
#include "Platform/Clip.h"
#include "Platform/Http.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Net.h"

bool SettingsTest::open(const QSize &screen, int loginType, bool listIn)
{
    const auto ready = [listIn] {
        return Var_Net::Net_Detail_Success == 2 &&
               (!listIn || (Var_Net::Net_Feedback_Success >= 2 && Platform::HttpClient::inFlight() == 0));
    };
    // Each step runs only if the one before succeeded, so false may mean the main screen, the tap
    // or the settings screen failed.
    return AppStart::mainScreen(screen, ready, loginType) && GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")) &&
           GuiTest::waitShown(QStringLiteral("face_Set"));
}

Face_Set *SettingsTest::view()
{
    auto *drawn = dynamic_cast<Clip *>(GuiTest::find(QStringLiteral("face_Set")));
    // The drawn clip is not the view itself; the Face_Set is its QObject parent.
    return drawn ? qobject_cast<Face_Set *>(drawn->parentObject()) : nullptr;
}

bool SettingsTest::menu(const char *entry)
{
    return GuiTest::tap(QStringLiteral("mc_ChooseBtn.") + QString::fromLatin1(entry));
}

Clip *SettingsTest::menuPart(const QString &name)
{
    Face_Set *v = view();
    // Searches from the view's own sprite instead of the stage, so this does not pass through
    // GuiTest::find and its visibility test.
    return v && v->sprite_Set ? v->sprite_Set->part(QStringLiteral("mc_ChooseBtn.") + name) : nullptr;
}

InputField *SettingsTest::input(const QString &path) { return dynamic_cast<InputField *>(GuiTest::find(path)); }

QString SettingsTest::text(const QString &path)
{
    auto *f = dynamic_cast<TextField *>(GuiTest::find(path));
    return f ? f->text() : QStringLiteral("<missing %1>").arg(path);
}

int SettingsTest::frame(const QString &path)
{
    auto *c = dynamic_cast<Clip *>(GuiTest::find(path));
    return c ? c->currentFrame() : -1;
}

bool SettingsTest::enter(const QString &path, const QString &typed)
{
    InputField *f = input(path);
    if (!f)
        return false;
    f->raiseKeyboard();
    // Waits up to the default 5 seconds for the focus, and types nothing if it does not come.
    if (!GuiTest::waitFor([f] { return f->hasInputFocus(); }))
        return false;
    f->typeText(typed);
    f->dropFocus();
    // True only if the field has also let go of the focus.
    return !f->hasInputFocus();
}
