// Start-up: the first start, the route by the stored sign-in, the version check with its
// two dialogs, volume on deactivation, the orientation filter and the saved orientation.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Ass/Ass_AppVersion.h"
#include "Face/Face_Start.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Local/Local_Version.h"
#include "Platform/SecretStore.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Show/Show_Login.h"
#include "Var/Var_Basic.h"

#include <QDir>
#include <QtTest>

namespace {
// Searches only the direct children of the application object, so it tells that a Show_Login
// exists with that parent, not that it is painted. One parented elsewhere would go unnoticed.
bool signInFlowOpen()
{
    for (QObject *o : QCoreApplication::instance()->children())
        if (qobject_cast<Show_Login *>(o))
            return true;
    return false;
}

// The version goes into the markup unescaped, so callers pass plain version strings only. The
// address is the one the dialog cases compare with lastOpenedUrl(), so both have to change
// together.
QString versionReply(const QString &version)
{
    return standInReply(QStringLiteral("user.Vs_GetVs"),
                        QStringLiteral("<version>") + version +
                            QStringLiteral("</version><url>http://update.example/app</url>"));
}
} // namespace

// One server lives through all cases: initTestCase starts it, init hands it to freshCase before
// each case and each data row, and cleanup stops the app afterwards, also when a check has failed.
// Replies and stalls are set before startApp, because start-up itself sends the requests they are
// meant for.
class TestStartup : public QObject {
    Q_OBJECT
    StandIn server;

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init() { TestEnv::freshCase(server); }
    void cleanup() { GuiTest::stopApp(); }

    void firstStartWritesDefaultsAndOpensSignIn()
    {
        GuiTest::startApp(QSize(720, 1280));
        // The name goes along as the failure message, since the line number alone would not tell
        // which of the four files is missing.
        for (const char *f : {"UserLister.xml", "App_SetData.xml", "App_Version.xml", "App_EquipmentId.xml"})
            QVERIFY2(TestEnv::fileExists(QString::fromLatin1(f)), f);
        QCOMPARE(Var_Basic::User_Local_Id, -1);
        QCOMPARE(Var_Basic::User_Id, -1);
        QCOMPARE(Var_Basic::User_Local_LoginType, 0);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
        QCOMPARE(Var_Basic::SetScreen_Type, 2);
        QCOMPARE(Var_Basic::SetPicture_DuiBi, 0.5);
        QVERIFY(!Var_Basic::Equipment_Id.isEmpty());
        QCOMPARE(Var_Basic::Login_StartShowType, 0);
        // Checked without waiting: the sign-in flow has to be open by the time startApp returns.
        // The version request travels through the event loop, so that one is polled for.
        QVERIFY(signInFlowOpen());
        // The version request went out exactly so.
        QTRY_VERIFY(!server.commands(QStringLiteral("user.Vs_GetVs")).isEmpty());
        // first() needs a non-empty list. The polling check above ends the case if no request
        // came.
        QCOMPARE(server.commands(QStringLiteral("user.Vs_GetVs")).first().text,
                 QStringLiteral("<user.Vs_GetVs><success>1</success></user.Vs_GetVs>"));
    }

    // A session is expected only with a stored kind other than 0 and hasFirst at 0. Kind 1 with
    // hasFirst 1 fails on the second condition, kind 0 with hasFirst 0 on the first, so each
    // condition is tried alone.
    void routeByStoredSignIn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("hasFirst");
        QTest::addColumn<bool>("session");
        QTest::newRow("account, profile done") << 1 << 0 << true;
        QTest::newRow("QQ, profile done") << 2 << 0 << true;
        QTest::newRow("account, profile unfinished") << 1 << 1 << false;
        QTest::newRow("nobody") << 0 << 0 << false;
    }
    void routeByStoredSignIn()
    {
        QFETCH(int, kind);
        QFETCH(int, hasFirst);
        QFETCH(bool, session);
        TestEnv::storeSignIn(kind, hasFirst);
        // Both sign-in commands are stalled before the app starts, so the checks below see the
        // route chosen from the stored values and not one changed by a reply.
        server.stall(QStringLiteral("user.LGN_Guid"));
        server.stall(QStringLiteral("user.LGN_OpenidCk"));
        GuiTest::startApp(QSize(720, 1280));
        QCOMPARE(GuiTest::shown(QStringLiteral("f_Main")), session);
        // Exactly one of the two may be open: the main screen with a session, the sign-in flow
        // without.
        QCOMPARE(signInFlowOpen(), !session);
        QCOMPARE(Var_Basic::Login_StartShowType, session ? 1 : 0);
        // Holds for all four rows: name and password are taken over even where kind is 0 and the
        // sign-in flow opens.
        QCOMPARE(Var_Basic::User_Name, QStringLiteral("xiaoming")); // the stored user became the session user
        QCOMPARE(Var_Basic::User_Password, QStringLiteral("pw-1"));
    }

    void unreadableAppFileIsKeptAsideAndDefaultsUsed()
    {
        // The closing root tag is missing, so the file does not parse. The duibi element itself is
        // whole, yet 0.5 is expected below and not 0.7: nothing is taken over from a damaged file.
        TestEnv::writeFile(QStringLiteral("App_SetData.xml"), "<root><duibi>0.7</duibi>"); // cut off mid-write
        GuiTest::startApp(QSize(720, 1280));
        QCOMPARE(Var_Basic::SetScreen_Type, 2);
        QCOMPARE(Var_Basic::SetPicture_DuiBi, 0.5);
        const QStringList kept = QDir(TestEnv::storage()).entryList({QStringLiteral("App_SetData.xml.unreadable-*")});
        QCOMPARE(kept.size(), 1);
        // A fresh file with the defaults has taken the old name, so the next start finds a
        // readable one.
        QVERIFY(TestEnv::readFile(QStringLiteral("App_SetData.xml")).contains("<screentype>2</screentype>"));
    }

    // A damaged user file kept aside holds no credential in the clear: a complete password
    // or openid moves into the protected store, a cut-off one is blanked all the same.
    void unreadableUserFileKeepsNoCredentialInTheClear_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("openId");
        // The file breaks off in a later tag while both secrets are complete. The password is
        // written with an entity, and the store has to receive it decoded, as pw&clear.
        QTest::newRow("both whole")
            << QByteArray("<root><id>57</id><password>pw&amp;clear</password><openid>oid-9</openid><logint")
            << "pw&clear"
            << "oid-9";
        // Without its closing tag the password may be incomplete, so an empty one is expected in
        // the store, while the whole openid before it is still saved.
        QTest::newRow("password cut off") << QByteArray("<root><id>57</id><openid>oid-9</openid><password>pw-cle") << ""
                                          << "oid-9";
        // No XML reader gets past the first bytes, so the password has to be found by its tags in
        // the raw data.
        QTest::newRow("not XML at all") << QByteArray("\x01\x02<password>pw-bin</password>\xff") << "pw-bin"
                                        << "";
    }
    void unreadableUserFileKeepsNoCredentialInTheClear()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, password);
        QFETCH(QString, openId);
        TestEnv::writeFile(QStringLiteral("UserLister.xml"), file);
        GuiTest::startApp(QSize(720, 1280));
        QCOMPARE(Var_Basic::User_Local_LoginType, 0); // the sign-in flow
        const QStringList kept = QDir(TestEnv::storage()).entryList({QStringLiteral("UserLister.xml.unreadable-*")});
        QCOMPARE(kept.size(), 1);
        const QByteArray copy = TestEnv::readFile(kept.first());
        // The short "pw" finds every password used in the rows, even a fragment of one. The tag
        // name "password" does not contain it, so emptied tags may stay in the copy.
        for (const char *secret : {"pw", "oid-9"})
            QVERIFY2(!copy.contains(secret), copy.constData());
        // Twelve bytes end before any secret in each row: "<root><id>57" in the first two, two
        // control bytes and the opening password tag in the third.
        QVERIFY(copy.startsWith(file.left(12))); // the rest is kept as it was
        // The pupil signs in again; what was saved of the old sign-in waits in the store.
        QTRY_COMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), password);
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunOpenIdKey()), openId);
        // The user file written anew must not bring the password back in the clear either.
        QVERIFY(!TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("pw"));
    }

    void leftoversOfEarlierRunsAreRemoved()
    {
        // Temporary files of writes a kill cut short, and more kept-aside copies than needed.
        const QString folder = QStringLiteral("Cache/57/Grade5/");
        // Each of these has a six-character suffix behind the extension of an app file, once in
        // the root, once in a user's folder and once in the picture cache.
        const QStringList leftovers = {"UserLister.xml.Ab12Cd", folder + "AllListData0.xml.x9Y8z7",
                                       "CachePicture/2015.jpg.Qw3rTy"};
        // Must all survive: two ordinary files, a name with an eight-character ending, and a
        // fitting suffix behind a file that is not one of the app's.
        const QStringList kept = {"CachePicture/2015.jpg", folder + "Book.xml", "CachePicture/a.jpg.toolong1",
                                  "notes.txt.Ab12Cd"};
        for (const QString &f : leftovers + kept)
            TestEnv::writeFile(f, "x");
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        for (const QString &f : leftovers) {
            QFile file(TestEnv::storage() + QLatin1Char('/') + f);
            // setFileTime needs an open file, and ReadWrite opens it without emptying it, as
            // WriteOnly alone would.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Gives the days 20261200 to 20261204. No digit may directly follow the %1, or arg() would
        // read it as part of the place number.
        for (int i = 0; i < 5; ++i)
            TestEnv::writeFile(folder + QStringLiteral("Book.xml.unreadable-2026120%1-101010-000").arg(i), "old copy");
        GuiTest::startApp(QSize(720, 1280));
        // Polled, as the removal may still be running when startApp returns.
        QTRY_VERIFY(
            std::none_of(leftovers.begin(), leftovers.end(), [](const QString &f) { return TestEnv::fileExists(f); }));
        // Of the five copies the three with the highest stamps stay. The list can be compared as
        // it is, because entryList sorts by name by default.
        QTRY_COMPARE(
            QDir(TestEnv::storage() + QLatin1Char('/') + folder).entryList({QStringLiteral("Book.xml.unreadable-*")}),
            (QStringList{"Book.xml.unreadable-20261202-101010-000", "Book.xml.unreadable-20261203-101010-000",
                         "Book.xml.unreadable-20261204-101010-000"}));
        // Comes last on purpose: by now the clean-up has done its work, so a file still there was
        // really spared.
        for (const QString &f : kept)
            QVERIFY2(TestEnv::fileExists(f), qPrintable(f));
    }

    // 0 means no dialog, 1 the optional one and 2 the blocking one. A greater number before the V
    // gives 2 at once. The part after it is compared as a decimal with 1.10, which is 1.1: 1.11
    // and 1.20 are above it, 1.09 is below. A part that is no number, or an empty string, gives 0.
    void versionRule_data()
    {
        QTest::addColumn<QString>("net");
        QTest::addColumn<int>("result");
        QTest::newRow("same") << "2V1.10.150724.1" << 0;
        QTest::newRow("greater major") << "3V1.00" << 2;
        QTest::newRow("newer minor") << "2V1.11.160101.1" << 1;
        QTest::newRow("1.20 reads 1.2") << "2V1.20.1" << 1;
        QTest::newRow("1.09 is older") << "2V1.09.1" << 0;
        QTest::newRow("1.9. is no number") << "2V1.9.1" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void versionRule()
    {
        QFETCH(QString, net);
        QFETCH(int, result);
        QCOMPARE(Ass_AppVersion::FunCompare(net, QStringLiteral("2V1.10.150724.1")), result);
        // The result is dereferenced, so FunMinor must find a number in this string. 1.10 comes
        // out as 1.1, which is why 1.20 counts as 1.2 above.
        QCOMPARE(*Ass_AppVersion::FunMinor(QStringLiteral("2V1.10.150724.1")), 1.1);
    }

    void blockingUpdateDialog()
    {
        // The stored session puts the main screen behind the dialog, and that screen answers the
        // back key with the question about closing. Only so can the case tell whether the key got
        // past the dialog.
        TestEnv::storeSignIn(1, 0);
        server.stall(QStringLiteral("user.LGN_Guid"));
        server.reply(QStringLiteral("user.Vs_GetVs"), versionReply(QStringLiteral("3V1.00")));
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitFor([] { return GuiTest::texts().contains(QStringLiteral("有重要更新，请更新")); }));
        GuiTest::screenshot(QStringLiteral("update-blocking"));
        GuiTest::back();
        QVERIFY(GuiTest::texts().contains(QStringLiteral("有重要更新，请更新"))); // the back key is ignored
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("确定关闭软件吗？")));
        // Twice, because the dialog stays open after the first tap and its button has to go on
        // working.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
            QCOMPARE(Stage::instance()->lastOpenedUrl(), QStringLiteral("http://update.example/app"));
            QVERIFY(GuiTest::texts().contains(QStringLiteral("有重要更新，请更新"))); // it stays
        }
    }

    void optionalUpdateDialogOncePerVersion()
    {
        TestEnv::storeSignIn(1, 0);
        server.stall(QStringLiteral("user.LGN_Guid"));
        server.reply(QStringLiteral("user.Vs_GetVs"), versionReply(QStringLiteral("2V1.11.160101.1")));
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitFor([] { return GuiTest::texts().contains(QStringLiteral("有更新，请更新")); }));
        // The version is on file while the dialog is still open, so it counts as announced however
        // the dialog is left.
        QVERIFY(TestEnv::readFile(QStringLiteral("App_Version.xml")).contains("2V1.11.160101.1"));
        GuiTest::back(); // closes it
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("有更新，请更新")));
        GuiTest::back(); // the back key reaches the main screen again
        QVERIFY(GuiTest::texts().contains(QStringLiteral("确定关闭软件吗？")));

        // The next start learns the same version: nothing opens.
        GuiTest::startApp(QSize(720, 1280));
        // The server has counted since the start of the case, so 2 means that the second start has
        // asked too.
        QTRY_COMPARE(server.commands(QStringLiteral("user.Vs_GetVs")).size(), 2);
        // A dialog that has not opened yet looks the same as one that never will, so its absence
        // is checked only after things have settled.
        QVERIFY(TestEnv::settle());
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("有更新，请更新")));

        // "更 新" closes it and opens the page.
        Var_Basic::Version_Tips.clear();
        // Clearing the variable alone would not last, as the next start reads the file again.
        // Saved, it lets the dialog open once more, now for 2V1.20.1, whose 1.2 is above 1.1.
        Local_Version::FunSave();
        server.reply(QStringLiteral("user.Vs_GetVs"), versionReply(QStringLiteral("2V1.20.1")));
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitFor([] { return GuiTest::texts().contains(QStringLiteral("有更新，请更新")); }));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("有更新，请更新")));
        QCOMPARE(Stage::instance()->lastOpenedUrl(), QStringLiteral("http://update.example/app"));
    }

    void volumeOnDeactivation()
    {
        // Only the stage is started. The start screen is built by hand, so no running app calls
        // its two hooks in between.
        GuiTest::startStage(QSize(720, 1280));
        Face_Start start(1, 13, [] {});
        Stage::setVolume(0.8);
        start.FunActivate(); // without a deactivation: nothing changes
        QCOMPARE(Stage::volume(), 0.8);
        start.FunDeactivate();
        QCOMPARE(Stage::volume(), 0.0);
        // At this point the volume is already 0. Were it stored now, the activation below would
        // bring back silence instead of 0.8.
        start.FunDeactivate(); // a second one keeps the volume of the first
        start.FunActivate();
        QCOMPARE(Stage::volume(), 0.8);
    }

    // The stage outlives the start screen's object at exit: it must not keep hooks into it.
    void exitLeavesNoHookIntoTheStartScreen()
    {
        GuiTest::startApp(QSize(720, 1280));
        // Shows that the hook was set at all; without this the two checks at the end would prove
        // nothing.
        QVERIFY(Stage::instance()->fun_Activate);
        GuiTest::app.reset();
        QVERIFY(Stage::instance());
        QVERIFY(!Stage::instance()->fun_Activate);
        QVERIFY(!Stage::instance()->fun_Deactivate);
    }

    void orientationFilter_data()
    {
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<bool>>("allowed"); // upright, right, upside down, left
        // The lock goes before the setting: the first row follows direction 0 though the setting
        // allows every position, the second follows direction 1 though the setting is portrait
        // only.
        QTest::newRow("locked in portrait") << 1 << 2 << 0 << QList<bool>{true, false, true, false};
        QTest::newRow("locked in landscape") << 1 << 0 << 1 << QList<bool>{false, true, false, true};
        // Without the lock the direction does not count: it is 1 here, and the upright positions 0
        // and 2 are still the allowed ones.
        QTest::newRow("portrait only") << 0 << 0 << 1 << QList<bool>{true, false, true, false};
        QTest::newRow("landscape only") << 0 << 1 << 0 << QList<bool>{false, true, false, true};
        QTest::newRow("follow the device") << 0 << 2 << 0 << QList<bool>{true, true, true, true};
    }
    void orientationFilter()
    {
        QFETCH(int, lock);
        QFETCH(int, setting);
        QFETCH(int, direction);
        QFETCH(QList<bool>, allowed);
        Var_Basic::Screen_DirectionLock = lock;
        Var_Basic::SetScreen_Type = setting;
        Var_Basic::Screen_Direction = direction;
        for (int o = 0; o < 4; ++o)
            QCOMPARE(Face_Start::FunOrientationAllowed(o), allowed.at(o));
        // The variables are static and outlive the row, so the lock is taken off again.
        Var_Basic::Screen_DirectionLock = 0;
    }

    void deviceTurnGoesThroughTheFilter()
    {
        GuiTest::startStage(QSize(720, 1280));
        Var_Basic::SetScreen_Type = 0; // portrait only
        // A refused turn returns false and leaves the direction as it was.
        QVERIFY(!Stage::instance()->simulateDeviceTurn(1));
        QCOMPARE(Var_Basic::Screen_Direction, 0);
        Var_Basic::SetScreen_Type = 2;
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QCOMPARE(Var_Basic::Screen_ShowHeight, 640.0);
        // The short side is always laid out as 640, so 720 pixels scale by 640/720 and 1280 become
        // about 1137.8. The 640.0 keeps the division out of integers.
        QCOMPARE(Var_Basic::Screen_ShowWidth, 1280 * 640.0 / 720);
    }

    void savedPortraitOnTheDesktopTurnsAtOnce()
    {
        // The settings are brought to a known state, then only the screen type is changed and
        // saved, because startApp has to find it in the file.
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        Var_Basic::SetScreen_Type = 0;
        Local_SetInformation::FunSave();
        GuiTest::startApp(); // the desktop build
        QCOMPARE(Var_Basic::Screen_Direction, 0);
        QCOMPARE(Var_Basic::Screen_ShowWidth, 640.0);
        QCOMPARE(Var_Basic::Screen_ShowHeight, 1136.0);
    }
};

// Supplies main(). The moc file has to be included after it because the Q_OBJECT class stands in
// this source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
