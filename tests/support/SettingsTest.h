#pragma once
// Starts the app at the settings screen and finds its parts, for the settings suites.
#include "Platform/Display.h"

#include <QSize>
#include <QString>

class Face_Set;

class SettingsTest {
public:
    // The stored pupil 57 signed in with this kind, the main screen after its session fetch
    // (the feedback list in as well, unless listIn is false), then "设置".
    static bool open(const QSize &screen = QSize(720, 1280), int loginType = 1, bool listIn = true);
    static Face_Set *view();
    // Taps a menu entry by its part name ("mc_FeedbackBtn").
    static bool menu(const char *entry);
    static Clip *menuPart(const QString &name);
    static InputField *input(const QString &path);
    static QString text(const QString &path); // "<missing path>" when there is no such field
    static int frame(const QString &path);    // -1 when there is no such clip
    // Into the field, type, and out again, as the pupil does.
    static bool enter(const QString &path, const QString &typed);
};
