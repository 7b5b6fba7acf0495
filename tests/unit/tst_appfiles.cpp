// The app-level files: the stored user with its password, the settings, the version file and
// the device id.
#include "TestEnv.h"
#include "LocalTest.h"
#include "Ass/Ass_EquipmentId.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Local/Local_EquipmentId.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Local/Local_Version.h"
#include "Platform/Clock.h"
#include "Platform/Storage.h"
#include "Platform/SecretStore.h"
#include "Var/Var_Basic.h"

#include <QRegularExpression>
#include <QtTest>

using namespace LocalTest;

// The Local_ classes move values between the Var_Basic globals and their files, so most tests set
// globals, save, change the globals and read back. Without the change in between, a read that did
// nothing would still pass.
class TestAppFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    // Runs after every test and data row, a failed one too, so the time fixed by deviceId does not
    // carry over into the next test.
    void cleanup()
    {
        Platform::Files::simulateCrashOnNextWrite(-1);
        Platform::Clock::setFixed(std::nullopt);
    }

    // --- app-level files ----------------------------------------------------------------

    void firstStartValues()
    {
        // FunSave writes whatever the globals hold, so the defaults have to be set before each
        // save.
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunSave();
        Local_SetInformation::FunDefaults();
        Local_SetInformation::FunSave();
        Var_Basic::Version_Tips.clear();
        Local_Version::FunSave();
        // Compared byte for byte, which pins the order of the elements and the absence of white
        // space as well as the values.
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_SetData.xml")),
                 QByteArray("<root><duibi>0.5</duibi><screentype>2</screentype><seetype>0</seetype>"
                            "<tipsstart>0</tipsstart><tipspractice>0</tipspractice></root>"));
        // An empty version is written as an empty element and not left out.
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_Version.xml")), QByteArray("<root><version></version></root>"));

        // The user file is checked through its element names and a few values. Only the first
        // eleven names are compared, so further elements after them are allowed.
        const QDomElement user = Basic_Local::FunGetXML(QStringLiteral("UserLister.xml"));
        QCOMPARE(childNames(user).mid(0, 11),
                 (QStringList{"id", "nickname", "sex", "name", "gradeid", "gracesemester", "password", "openid",
                              "logintype", "loginhasfirst", "appintroduction"}));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("id")), QStringLiteral("-1"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("sex")), QStringLiteral("1"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("logintype")), QStringLiteral("0"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("loginhasfirst")), QStringLiteral("1"));
        QCOMPARE(Basic_Xml::FunText(user, QStringLiteral("appintroduction")), QStringLiteral("0"));

        // Values unlike the saved ones, so that -1 and 1 below can only come from the file.
        Var_Basic::User_Local_Id = 5;
        Var_Basic::User_Local_LoginHasFirst = 0;
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, -1);
        QCOMPARE(Var_Basic::User_Local_LoginType, 0);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 1);
    }

    // A missing number reads as 0 and does not keep its default: the id becomes 0 although
    // FunDefaults leaves -1. The introduction flag is the exception. When it is missing it follows
    // the login type, 0 for type 0 and 1 for types 1, 2 and 3.
    void userMissingElements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("loginHasFirst");
        QTest::addColumn<int>("introduction");
        // A file of zero length is read like an empty root and raises no error.
        QTest::newRow("zero length") << "" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("empty root") << "<root></root>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("nobody, no introduction flag")
            << "<root><logintype>0</logintype></root>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("account, no introduction flag")
            << "<root><id>57</id><logintype>1</logintype></root>" << 57 << 0 << 1 << 0 << 1;
        QTest::newRow("QQ, no introduction flag") << "<root><logintype>2</logintype></root>" << 0 << 0 << 2 << 0 << 1;
        QTest::newRow("Weibo, no introduction flag")
            << "<root><logintype>3</logintype></root>" << 0 << 0 << 3 << 0 << 1;
        // A stored flag wins over the login type: type 2 alone would give 1, but the 0 in the file
        // is kept.
        QTest::newRow("introduction flag present") << "<root><sex>2</sex><logintype>2</logintype><loginhasfirst>1</"
                                                      "loginhasfirst><appintroduction>0</appintroduction></root>"
                                                   << 0 << 2 << 2 << 1 << 0;
    }
    void userMissingElements()
    {
        QFETCH(QString, file);
        Local_UserMessage::FunDefaults();
        // No row expects 7, so a flag left untouched by FunGet fails whether the row wants 0 or 1.
        Var_Basic::App_Introduction = 7;
        TestEnv::writeFile(QStringLiteral("UserLister.xml"), file.toUtf8());
        Local_UserMessage::FunGet();
        // QTEST compares the value with the column of that name in the current data row.
        QTEST(Var_Basic::User_Local_Id, "id");
        QTEST(Var_Basic::User_Local_Sex, "sex");
        QTEST(Var_Basic::User_Local_LoginType, "loginType");
        QTEST(Var_Basic::User_Local_LoginHasFirst, "loginHasFirst");
        QTEST(Var_Basic::App_Introduction, "introduction");
        // Missing text elements read as empty strings. The password is empty too, because neither
        // the file nor the secret store has one.
        QCOMPARE(Var_Basic::User_Local_Name, QString());
        QCOMPARE(Var_Basic::User_Local_Password, QString());
    }

    void userRoundTripAndPassword()
    {
        // The defaults come first so that every field not set below has a known value. The
        // nickname and the password contain markup characters, to show that both survive the trip
        // unchanged.
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_NickName = QStringLiteral("<小明&>");
        Var_Basic::User_Local_Sex = 2;
        Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Local_GradeId = 2;
        Var_Basic::User_Local_GraceSemester = 1;
        Var_Basic::User_Local_Password = QStringLiteral("p<w&1");
        Var_Basic::User_Local_OpenId = QStringLiteral("OPENID42");
        Var_Basic::User_Local_LoginType = 1;
        Var_Basic::User_Local_LoginHasFirst = 0;
        Var_Basic::App_Introduction = 1;
        Local_UserMessage::FunSave();

        const QByteArray text = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        // The characters <, & and > must be escaped in the file, or the XML could not be parsed
        // again.
        QVERIFY(text.contains(QStringLiteral("<nickname>&lt;小明&amp;&gt;</nickname>").toUtf8()));
        // The password element stays in the file but is empty. The password itself goes to the
        // secret store under FunPasswordKey.
        QVERIFY(text.contains("<password></password>"));
        // Both the plain and the escaped spelling are looked for, since a password written as XML
        // text would appear as p&lt;w and slip past a search for p<w.
        QVERIFY(!text.contains("p<w") && !text.contains("p&lt;w"));
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QStringLiteral("p<w&1"));

        // Resetting the globals before the read means that each value below has to come from the
        // file or, for the password, from the secret store.
        Local_UserMessage::FunDefaults();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Id, 57);
        QCOMPARE(Var_Basic::User_Local_NickName, QStringLiteral("<小明&>"));
        QCOMPARE(Var_Basic::User_Local_Sex, 2);
        QCOMPARE(Var_Basic::User_Local_Name, QStringLiteral("xiaoming"));
        QCOMPARE(Var_Basic::User_Local_GradeId, 2);
        QCOMPARE(Var_Basic::User_Local_GraceSemester, 1);
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("p<w&1"));
        QCOMPARE(Var_Basic::User_Local_OpenId, QStringLiteral("OPENID42"));
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QCOMPARE(Var_Basic::User_Local_LoginHasFirst, 0);
        QCOMPARE(Var_Basic::App_Introduction, 1);

        // Signing out empties the stored password.
        Var_Basic::User_Local_Password.clear();
        // The save has to pass the empty password on to the store. With the old one left there,
        // the next FunGet would sign the user in with it again, since the file no longer holds a
        // password of its own.
        Local_UserMessage::FunSave();
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QString());
    }

    // A file that still has the password in its element. FunGet accepts it from there, and the
    // next FunSave moves it to the secret store and empties the element.
    void passwordFromAnEarlierFile()
    {
        TestEnv::writeFile(QStringLiteral("UserLister.xml"),
                           QByteArray("<root><id>57</id><name>xiaoming</name><password>old&amp;pw</password>"
                                      "<logintype>1</logintype><loginhasfirst>0</loginhasfirst></root>"));
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("old&pw"));
        Local_UserMessage::FunSave();
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("<password></password>"));
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QStringLiteral("old&pw"));
        // Only the global is cleared and nothing is saved, so the second read has to fetch the
        // password from the store: the element in the file is already empty.
        Var_Basic::User_Local_Password.clear();
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("old&pw"));
    }

    // Grade and term are checked for range when they are read. A grade of 0 with term 0 is
    // accepted as a profile not yet filled in, while a value out of range makes the whole file
    // unreadable instead of being replaced by a default.
    void storedGradeOutOfRangeIsUnreadable_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("readable");
        QTest::newRow("grade 11, term 2") << "11"
                                          << "2" << true;
        QTest::newRow("profile not done") << "0"
                                          << "0" << true;
        QTest::newRow("grade 57") << "57"
                                  << "1" << false;
        QTest::newRow("term 197") << "2"
                                  << "197" << false;
        // This is the smallest 32-bit integer. It converts to an int without error, so it is the
        // range check that has to refuse it.
        QTest::newRow("grade -2147483648") << "-2147483648"
                                           << "1" << false;
    }
    void storedGradeOutOfRangeIsUnreadable()
    {
        QFETCH(QString, grade);
        QFETCH(QString, term);
        QFETCH(bool, readable);
        // Everything else in the file is the same for all rows, so only the grade and the term
        // decide the outcome.
        TestEnv::writeFile(QStringLiteral("UserLister.xml"),
                           QStringLiteral("<root><id>57</id><gradeid>%1</gradeid><gracesemester>%2</gracesemester>"
                                          "<logintype>1</logintype></root>")
                               .arg(grade, term)
                               .toUtf8());
        // A readable row passes as long as FunGet does not throw. The others must throw
        // Basic_Error, and a different exception type does not count.
        if (readable)
            Local_UserMessage::FunGet();
        else
            QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_UserMessage::FunGet());
    }

    // Each setting has its own rule for a missing element: the contrast becomes 0, the screen type
    // 2 and the tips counters 0. These are not all the defaults, as the contrast of a first start
    // is 0.5.
    void settingsMissingElements_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("duibi");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("tipsStart");
        QTest::newRow("zero length") << "" << 0.0 << 2 << 0;
        QTest::newRow("no screentype") << "<root><duibi>0.35</duibi><tipsstart>10</tipsstart></root>" << 0.35 << 2
                                       << 10;
        QTest::newRow("no duibi") << "<root><screentype>0</screentype></root>" << 0.0 << 0 << 0;
        // An empty element is not the same as a missing one: the screen type reads as 0 here but
        // as 2 when the element is absent.
        QTest::newRow("empty screentype") << "<root><screentype></screentype></root>" << 0.0 << 0 << 0;
        // A damaged contrast is read into the knob's track: a value outside it is the default.
        QTest::newRow("duibi 1, the right end") << "<root><duibi>1</duibi></root>" << 1.0 << 2 << 0;
        // Both ends of the track, 0 and 1, are valid and kept as they are.
        QTest::newRow("duibi 0, the left end") << "<root><duibi>0</duibi></root>" << 0.0 << 2 << 0;
        QTest::newRow("duibi 3") << "<root><duibi>3</duibi></root>" << 0.5 << 2 << 0;
        QTest::newRow("duibi below 0") << "<root><duibi>-0.25</duibi></root>" << 0.5 << 2 << 0;
        // The text inf converts to an infinite number, which lies outside 0 to 1 and gets the
        // default 0.5 just as 3 does.
        QTest::newRow("duibi infinite") << "<root><duibi>inf</duibi></root>" << 0.5 << 2 << 0;
        QTest::newRow("duibi -infinite") << "<root><duibi>-inf</duibi></root>" << 0.5 << 2 << 0;
    }
    void settingsMissingElements()
    {
        QFETCH(QString, file);
        Local_SetInformation::FunDefaults();
        // A value other than 0, set after the defaults, so the 0 checked at the end proves that
        // FunGet resets a counter whose element is missing.
        Var_Basic::Tips_SeeFace_Num = 4;
        TestEnv::writeFile(QStringLiteral("App_SetData.xml"), file.toUtf8());
        Local_SetInformation::FunGet();
        QTEST(Var_Basic::SetPicture_DuiBi, "duibi");
        QTEST(Var_Basic::SetScreen_Type, "screen");
        QTEST(Var_Basic::Tips_StartFace_Num, "tipsStart");
        QCOMPARE(Var_Basic::Tips_SeeFace_Num, 0);
        QCOMPARE(Var_Basic::Tips_PracticeFace_Num, 0);
    }

    // Three separate files are saved and read back in one go. Each value differs from the one it
    // is reset to in between.
    void settingsVersionDeviceRoundTrip()
    {
        Var_Basic::SetPicture_DuiBi = 0.35;
        Var_Basic::SetScreen_Type = 1;
        Var_Basic::Tips_SeeFace_Num = 4;
        Var_Basic::Tips_StartFace_Num = 10;
        Var_Basic::Tips_PracticeFace_Num = 3;
        Local_SetInformation::FunSave();
        Var_Basic::Version_Tips = QStringLiteral("2V1.11.150901.1");
        Local_Version::FunSave();
        // The id is handled as text, so its digits are stored and read back exactly.
        Var_Basic::Equipment_Id = QStringLiteral("201573456712345678");
        Local_EquipmentId::FunSave();
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_EquipmentId.xml")),
                 QByteArray("<root><id>201573456712345678</id></root>"));

        // Settings, version and id are reset before reading, otherwise the comparisons would only
        // see the values set above.
        Local_SetInformation::FunDefaults();
        Var_Basic::Version_Tips.clear();
        Var_Basic::Equipment_Id.clear();
        Local_SetInformation::FunGet();
        Local_Version::FunGet();
        Local_EquipmentId::FunGet();
        QCOMPARE(Var_Basic::SetPicture_DuiBi, 0.35);
        QCOMPARE(Var_Basic::SetScreen_Type, 1);
        QCOMPARE(Var_Basic::Tips_SeeFace_Num, 4);
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 10);
        QCOMPARE(Var_Basic::Tips_PracticeFace_Num, 3);
        QCOMPARE(Var_Basic::Version_Tips, QStringLiteral("2V1.11.150901.1"));
        QCOMPARE(Var_Basic::Equipment_Id, QStringLiteral("201573456712345678"));
    }

    // The head of the id is the date and time down to the millisecond, joined without padding. 3
    // July 2015, 04:05:06.007 gives 2015, 7, 3, 4, 5, 6, 7 and so 2015734567, while full-width
    // fields give 17 digits. Its length therefore varies with the moment.
    void deviceId_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("head");
        QTest::newRow("short fields") << QDateTime(QDate(2015, 7, 3), QTime(4, 5, 6, 7)) << "2015734567";
        QTest::newRow("long fields") << QDateTime(QDate(2026, 12, 26), QTime(23, 59, 59, 999)) << "20261226235959999";
        QTest::newRow("midnight") << QDateTime(QDate(2016, 1, 1), QTime(0, 0, 0, 0)) << "2016110000";
    }
    void deviceId()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, head);
        // With the clock fixed, all twenty ids share one head, and any difference between them
        // lies in the tail.
        Platform::Clock::setFixed(when);
        QSet<QString> tails;
        for (int i = 0; i < 20; ++i) {
            const QString id = Ass_EquipmentId::FunAss();
            QVERIFY2(id.startsWith(head), qPrintable(id));
            const QString tail = id.mid(head.size());
            // The tail is a plain number from 0 to 99999999 without leading zeros, so its length
            // varies as well.
            QVERIFY2(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]{0,7})$")).match(tail).hasMatch(),
                     qPrintable(id));
            tails.insert(tail);
        }
        // Twenty draws may repeat by chance, so at least 16 different tails are enough.
        QVERIFY(tails.size() > 15); // a new random part each time
    }
};

QTEST_MAIN(TestAppFiles)
#include "tst_appfiles.moc"
