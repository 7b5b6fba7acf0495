#pragma once
// Starters of the flow suites: the stand-in's script, then the app opened signed in at a
// given screen. Each waits until its screen is there and returns false (the test then says
// which step) when it does not come.
#include "StandInScript.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class StandIn;

class AppStart {
public:
    static inline const QSize kPhone{720, 1280};

    // The app's requests go to this stand-in, which forgets the last test's scripts and
    // requests and answers from the default script or only the named fragments.
    static bool serve(StandIn &server, const QStringList &parts = StandInScript::parts());
    // Both list downloads of the session are over.
    static bool listsIn();
    // The stored pupil 57 signed in with this kind, the app on this screen at the main screen
    // once ready holds (the session's lists, unless told otherwise), the first-use tip closed.
    static bool mainScreen(const QSize &screen = kPhone, const std::function<bool()> &ready = listsIn,
                           int loginType = 1);
    // The app started again on what the last run stored, at the main screen once ready holds.
    static bool restart(const QSize &screen = kPhone, const std::function<bool()> &ready = listsIn);
    // The main screen started twice, between run in between: the second start shows a book
    // for each subject the first one's lists brought.
    static bool shelf(const QSize &screen = kPhone, const std::function<void()> &between = {});
    // On the main screen: the shelf's book of this subject ("mc_Book1"), "" when there is
    // none; bookButton brings it into view (the shelf scrolls sideways upright and up and down
    // on its side) and taps its button ("mc_WrongBtn", "mc_PracticeBtn").
    static QString book(const QString &subject);
    static bool bookButton(const QString &subject, const QString &button);
    // From the main screen, "错题" of this subject: its wrong-question book.
    static bool wrongBook(const QString &subject);
};
