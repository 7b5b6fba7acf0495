#pragma once
// Shared set-up of the command suites, a base beside QObject: the in-process stand-in the
// app's requests go to, a clean script and request log per test, the pupil's session,
// counters for a command's outcome, and the requests that reached an upload script.
#include "StandIn.h"

#include <QList>
#include <QString>
#include <functional>

class CommandSuite {
public:
    // From initTestCase: the app, the stand-in listening. False when it cannot listen.
    bool startServer();
    // From init: a fresh storage folder, the app's requests going to the stand-in, which
    // has no scripts and no requests yet, the counters at 0, pupil 57 signed in with this
    // session.
    void freshTest(const QString &session);

    std::function<void()> onOk();
    std::function<void()> onFail();
    // The one outcome of a command, and no second one once every request has settled.
    void oneOutcome();
    // The requests that reached this upload script ("ct_uploadimgpyp.php"), in order.
    QList<StandInRequest> posts(const QString &script) const;

    StandIn server;
    int ok = 0;
    int fail = 0;
};
