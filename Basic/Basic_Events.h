#pragma once
// The names of the string events a view reports to its owner (Clip::listen, dispatch,
// unlisten), one constant each, so that a misspelt name does not compile. The texts are the
// events' own names; each view's header says which of them it reports. Add new names to the
// section of their subsystem.
#include <QString>

namespace Basic_Events {

// --- every view and dialog
inline const QString FunExit = QStringLiteral("FunExit"); // the back key or the view's own exit
inline const QString FunBtn = QStringLiteral("FunBtn");   // a message dialog's button (Basic_Tips::int_Choose_Btn)

// --- sign-in
inline const QString FunLogin = QStringLiteral("FunLogin"); // a sign-in is complete: open the session
inline const QString FunLoginSuccess = QStringLiteral("FunLoginSuccess");
inline const QString FunLoginOtherSuccess = QStringLiteral("FunLoginOtherSuccess");
inline const QString FunOtherLoginTips = QStringLiteral("FunOtherLoginTips");
inline const QString FunRegisterSuccess = QStringLiteral("FunRegisterSuccess");
inline const QString FunRegisterOverFinish = QStringLiteral("FunRegisterOverFinish");

// --- main screen
inline const QString FunShowSet = QStringLiteral("FunShowSet");
inline const QString FunShowPat = QStringLiteral("FunShowPat");
inline const QString FunShowPicture = QStringLiteral("FunShowPicture");
inline const QString FunShowWrongBook = QStringLiteral("FunShowWrongBook");
inline const QString FunShowPracticeBook = QStringLiteral("FunShowPracticeBook");

// --- settings
inline const QString FunShowLiuYan = QStringLiteral("FunShowLiuYan");
inline const QString FunAssAndroidFaceBack = QStringLiteral("FunAssAndroidFaceBack"); // a pane's own dialog closed
inline const QString FunExitUser = QStringLiteral("FunExitUser");       // logout confirmed
inline const QString FunShowExample = QStringLiteral("FunShowExample"); // the visit of another pupil's books

} // namespace Basic_Events
