// The protected store through the system's secret service. The suite's session starts an
// unlocked throw-away keyring (CUOTIBEN_KEYRING=1); without one the store must fall back to
// memory and never write the secret anywhere else.
#include "TestEnv.h"
#include "Local/Local_UserMessage.h"
#include "Platform/SecretStore.h"
#include "Var/Var_Basic.h"

#include <QtTest>

// Takes the account password and open id through a save, a simulated restart and a sign-out, and
// checks that their text stays out of UserLister.xml. Values pass from Var_Basic's static fields
// through FunSave into the store; idle() waits for that work, and reload() then drops the memory
// copy and loads both keys afresh. The tests share those static fields, so each calls FunDefaults
// before setting its own values.
class TestSecretStore : public QObject {
    Q_OBJECT
    bool reload()
    {
        bool done = false;
        // A value left in memory could otherwise pass for one read back from the keyring.
        Platform::SecretStore::clearMemory();
        Platform::SecretStore::load({Local_UserMessage::FunPasswordKey(), Local_UserMessage::FunOpenIdKey()},
                                    [&] { done = true; });
        // Runs the event loop until the load calls back; false means it did not within 10 seconds.
        return QTest::qWaitFor([&] { return done; }, 10000);
    }
    // Must come between FunSave and reload(), or the reload could overtake a write still under
    // way.
    bool idle()
    {
        bool done = false;
        Platform::SecretStore::whenIdle([&] { done = true; });
        return QTest::qWaitFor([&] { return done; }, 10000);
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        Platform::SecretStore::useMemoryOnly(false);
    }
    void init() { TestEnv::watchWarnings(); }

    void passwordSurvivesARestartOnlyInTheStore()
    {
        // An unset variable reads as an empty string, so it skips the test too.
        if (qEnvironmentVariable("CUOTIBEN_KEYRING") != QLatin1String("1"))
            QSKIP("no session keyring in this environment");
        QVERIFY(reload());
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Name = QStringLiteral("pupil");
        Var_Basic::User_Local_Password = QStringLiteral("s3cret-密码");
        Local_UserMessage::FunSave();
        QVERIFY(idle());
        QVERIFY(Platform::SecretStore::available());
        // Only the ASCII part is searched for, so the characters after it and their encoding do
        // not matter.
        QVERIFY(!TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("s3cret"));

        QVERIFY(reload()); // as at the next start
        // With the field emptied first, the comparison passes only if FunGet fills it again.
        Var_Basic::User_Local_Password.clear();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("s3cret-密码"));

        Var_Basic::User_Local_Password.clear(); // sign-out empties the entry
        Local_UserMessage::FunSave();
        QVERIFY(idle());
        QVERIFY(reload());
        QVERIFY(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()).isEmpty());
    }

    // The logout's save: the account password and the open id, both emptied, leave the store
    // for good and were never in the file.
    void logoutRemovesBothEntries()
    {
        if (qEnvironmentVariable("CUOTIBEN_KEYRING") != QLatin1String("1"))
            QSKIP("no session keyring in this environment");
        QVERIFY(reload());
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_Password = QStringLiteral("pw-logout");
        Var_Basic::User_Local_OpenId = QStringLiteral("openid-logout");
        Local_UserMessage::FunSave();
        QVERIFY(idle());
        QVERIFY(reload());
        // Shows that the entry really was stored, so its absence later is the second save's doing.
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunOpenIdKey()), QStringLiteral("openid-logout"));
        Var_Basic::User_Local_Id = 0;
        Var_Basic::User_Local_Password.clear();
        Var_Basic::User_Local_OpenId.clear();
        Var_Basic::User_Local_LoginType = 0;
        Local_UserMessage::FunSave();
        QVERIFY(idle());
        QVERIFY(reload());
        QVERIFY(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()).isEmpty());
        QVERIFY(Platform::SecretStore::value(Local_UserMessage::FunOpenIdKey()).isEmpty());
        const QByteArray file = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        // Both test values end in "logout", so one search covers the password and the open id.
        QVERIFY(!file.contains("logout"));
        // The fields are already empty here; this checks that reading back does not revive the old
        // values.
        Local_UserMessage::FunGet();
        QVERIFY(Var_Basic::User_Local_Password.isEmpty() && Var_Basic::User_Local_OpenId.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
