/*
 * Points the app's requests at an in-process server and checks that a command ends in exactly one
 * callback. The callbacks hold this, so the suite must outlive every command that was given them.
 */
#include "CommandSuite.h"

#include "TestEnv.h"
#include "Var/Var_Basic.h"

#include <QtTest>

bool CommandSuite::startServer()
{
    TestEnv::initApp();
    return server.start() != 0;
}

void CommandSuite::freshTest(const QString &session)
{
    TestEnv::freshCase(server);
    ok = fail = 0;
    Var_Basic::User_Id = 57;
    Var_Basic::User_Session = session;
}

std::function<void()> CommandSuite::onOk()
{
    return [this] { ++ok; };
}

std::function<void()> CommandSuite::onFail()
{
    return [this] { ++fail; };
}

void CommandSuite::oneOutcome()
{
    QTRY_COMPARE(ok + fail, 1);
    QVERIFY(TestEnv::settle()); // a second callback would come now
    QCOMPARE(ok + fail, 1);
}

QList<StandInRequest> CommandSuite::posts(const QString &script) const
{
    QList<StandInRequest> out;
    // The slash keeps out a script whose name merely ends the same.
    for (const StandInRequest &r : server.requests)
        if (r.path.endsWith(QLatin1Char('/') + script))
            out.append(r);
    return out;
}
