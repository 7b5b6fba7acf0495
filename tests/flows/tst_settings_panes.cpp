// The settings panes one by one, inside the settings screen: the profile pane with the
// screen orientation and its keyboard lift, the about pane with the update check, the
// password pane, the logout pane.
#include "AppStart.h"
#include "BuildSettings.h"
#include "GuiTest.h"
#include "SettingsTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Set.h"
#include "Face/Set/Face_S_ExitTips.h"
#include "Face/Set/Face_S_Password.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Http.h"
#include "Platform/InputField.h"
#include "Platform/SecretStore.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
const QString kUpd = QStringLiteral("user.UINFO_UpdUinfo");
const QString kPsw = QStringLiteral("user.UINFO_UpdPsw");
const QString kInfo = QStringLiteral("mc_Information.");
const QString kForm = QStringLiteral("set_Password.mc_Show.");
const QString kBlock = QStringLiteral("set_ExitTips.mc_OrdinaryLogin.");
} // namespace

class TestSettingsPanes : public QObject {
    Q_OBJECT
    StandIn server;

private slots:
    // Qt Test runs this once before the first test. The server has to be listening before init()
    // hands it to AppStart::serve().
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    // Runs before each data row, not just before each test function, so the rows of one table are
    // independent too. Storage is renewed before anything of the app starts.
    void init()
    {
        TestEnv::freshStorage();
        QVERIFY(AppStart::serve(server));
        // These are statics that outlive the app. Without the clearing, the "no check" row of
        // updateDialog would find the version its preceding row had set and show the wrong text.
        Var_Basic::Version_Net.clear();
        Var_Basic::Version_Net_Address.clear();
    }
    // Runs after a failed row as well, since a failing QVERIFY or QCOMPARE merely returns from the
    // test function. The simulated keyboard would otherwise still be up for the next test.
    void cleanup()
    {
        Platform::SoftKeyboard::reset();
        // profileSave() holds a reply on purpose. If one of its checks fails before release(0),
        // that reply is still pending here and is let go before the app stops.
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        GuiTest::stopApp();
    }

    // --- the profile pane ----------------------------------------------------------------------

    // The save: the session and the stored user take the values, UserLister.xml is written,
    // the status says so, then the request goes out with the whole session profile; the
    // reply only changes the status. A failed save keeps the new values on the device.
    void profileSave_data()
    {
        // The value of success goes into the scripted reply. Both rows expect the same session,
        // file and request; they differ in the status text alone, which is what shows that the
        // reply decides nothing else.
        QTest::addColumn<int>("success");
        QTest::addColumn<QString>("status");
        QTest::newRow("saved") << 1 << QStringLiteral("设置成功");
        QTest::newRow("refused") << 0 << QStringLiteral("设置失败");
    }
    void profileSave()
    {
        QFETCH(int, success);
        QFETCH(QString, status);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QCOMPARE(SettingsTest::text(kInfo + QStringLiteral("txt_UserName")), QStringLiteral("xiaoming"));
        QCOMPARE(SettingsTest::input(kInfo + QStringLiteral("mc_NickName.txt_NickName"))->text(),
                 QStringLiteral("小明"));
        // The reply is scripted and then held, both before the save is pressed. With the reply
        // held back, the interim status and the local writes can be checked while the server has
        // not answered yet.
        server.reply(kUpd, standInReply(kUpd, QString(), success));
        server.hold(kUpd);
        // typeText() replaces the whole content, here the nickname shown before. The outer blanks
        // show that nothing is trimmed, and the three special characters show that both the file
        // and the request are escaped.
        SettingsTest::input(kInfo + QStringLiteral("mc_NickName.txt_NickName"))->typeText(QStringLiteral(" 小红<&> "));
        SettingsTest::input(kInfo + QStringLiteral("mc_Email.txt_Email"))->typeText(QStringLiteral("a@b"));
        SettingsTest::input(kInfo + QStringLiteral("mc_Phone.txt_Phone"))->typeText(QStringLiteral("123"));
        QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_Sex.mc_Sex1")));
        // For these options frame 1 is the chosen look and frame 2 the other one. The tap moves
        // only the look: the session still holds 2 until the save.
        QCOMPARE(SettingsTest::frame(kInfo + QStringLiteral("mc_Sex.mc_Sex1")), 1);
        QCOMPARE(SettingsTest::frame(kInfo + QStringLiteral("mc_Sex.mc_Sex2")), 2);
        QCOMPARE(Var_Basic::User_Sex, 2); // nothing is stored before the save
        QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_SaveBtn")));
        QCOMPARE(SettingsTest::frame(kInfo + QStringLiteral("mc_SaveBtn")), 1);
        QCOMPARE(SettingsTest::text(kInfo + QStringLiteral("txt_Tips")), QStringLiteral("设置基本信息中..."));
        QCOMPARE(Var_Basic::User_NickName, QStringLiteral(" 小红<&> "));
        QCOMPARE(Var_Basic::User_Sex, 1);
        QCOMPARE(Var_Basic::User_Email, QStringLiteral("a@b"));
        QCOMPARE(Var_Basic::User_Phone, QStringLiteral("123"));
        // Read while the reply is still held, so the file can only have been written by the press
        // itself. The < & > typed above must appear as entities, with the blanks around the name
        // kept.
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml"))
                    .contains("<nickname> 小红&lt;&amp;&gt; </nickname><sex>1</sex>"));
        // The request travels through the event loop, so the test waits for it to arrive. After
        // this, first() in the next check has an element to return.
        QTRY_COMPARE(server.heldCount(), 1);
        // The whole text is compared, so the order of the tags counts too. Fields the pane was not
        // given in this test, such as nianji, updown and the empty birthday, must still be sent
        // along with the four edited ones.
        QCOMPARE(server.commands(kUpd).first().text,
                 QStringLiteral("<user.UINFO_UpdUinfo><uid>standin-session-57</uid><nianji>2</nianji><updown>1</updown>"
                                "<nickname> 小红&lt;&amp;&gt; </nickname><age>0</age><tel>123</tel><email>a@b</email>"
                                "<birthday></birthday><sex>1</sex></user.UINFO_UpdUinfo>"));
        server.release(0);
        QTRY_COMPARE(SettingsTest::text(kInfo + QStringLiteral("txt_Tips")), status);
        // Checked after the reply for both rows: a refusal must not roll the stored nickname or
        // the session's e-mail back to the old values.
        QCOMPARE(Var_Basic::User_Local_NickName, QStringLiteral(" 小红<&> "));
        QCOMPARE(Var_Basic::User_Email, QStringLiteral("a@b"));
        // Another pane and back: typed values and the status as they were left.
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(SettingsTest::menu("mc_ChangeInformationBtn"));
        QCOMPARE(SettingsTest::text(kInfo + QStringLiteral("txt_Tips")), status);
        QCOMPARE(SettingsTest::input(kInfo + QStringLiteral("mc_Phone.txt_Phone"))->text(), QStringLiteral("123"));
    }

    // An empty nickname is refused and nothing is sent; a session sex of 0 shows the boy's
    // option and is sent unchanged.
    void profileNicknameAndSex()
    {
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        // Set after the screen is already open, so the profile pane still shows the earlier value.
        // Going back to f_Main and entering the settings again makes the pane take its values from
        // the session anew.
        Var_Basic::User_Sex = 0;
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        // The second option is the one shown as chosen for 0, although its own value is 2. The
        // session value stays 0, which the request at the end of this test confirms.
        QCOMPARE(SettingsTest::frame(kInfo + QStringLiteral("mc_Sex.mc_Sex2")), 1);
        QCOMPARE(SettingsTest::frame(kInfo + QStringLiteral("mc_Sex.mc_Sex1")), 2);
        SettingsTest::input(kInfo + QStringLiteral("mc_NickName.txt_NickName"))->typeText(QString());
        QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_SaveBtn")));
        QCOMPARE(SettingsTest::text(kInfo + QStringLiteral("txt_Tips")), QStringLiteral("昵称不能为空"));
        // An absence can only be checked after the event loop has had time to deliver a request
        // sent by mistake. Counting right after the tap would pass in either case.
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kUpd).size(), 0);
        QCOMPARE(Var_Basic::User_NickName, QStringLiteral("小明"));
        // Only an empty text is refused. Two blanks count as a nickname and go out unchanged, so
        // adding a trim to the check or to the request would break this test.
        SettingsTest::input(kInfo + QStringLiteral("mc_NickName.txt_NickName"))->typeText(QStringLiteral("  "));
        QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_SaveBtn")));
        QTRY_COMPARE(server.commands(kUpd).size(), 1);
        QVERIFY(server.commands(kUpd).first().text.contains(QLatin1String("<nickname>  </nickname>")));
        QVERIFY(server.commands(kUpd).first().text.contains(QLatin1String("<sex>0</sex>")));
    }

    // The orientation option: what is stored, and whether the screen is asked to turn.
    void orientation_data()
    {
        // A row name reads as the starting orientation, then the option and its effect. option and
        // stored use 0 for portrait, 1 for landscape and 2 for any; direction is the orientation
        // in force afterwards, 0 or 1. Option 2 keeps the present one, hence 0 in a portrait start
        // and 1 in a landscape start.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("direction");
        QTest::newRow("portrait: landscape turns") << QSize(720, 1280) << 1 << 1 << 1;
        QTest::newRow("portrait: any stays") << QSize(720, 1280) << 2 << 2 << 0;
        QTest::newRow("portrait: portrait stays") << QSize(720, 1280) << 0 << 0 << 0;
        QTest::newRow("landscape: portrait turns") << QSize(1280, 720) << 0 << 0 << 0;
        QTest::newRow("landscape: any stays") << QSize(1280, 720) << 2 << 2 << 1;
        // An empty size stands for the desktop case, where no device screen is given to open().
        QTest::newRow("desktop: portrait turns the window") << QSize() << 0 << 0 << 0;
    }
    void orientation()
    {
        QFETCH(QSize, screen);
        QFETCH(int, option);
        QFETCH(int, stored);
        QFETCH(int, direction);
        QVERIFY(SettingsTest::open(screen));
        // Tapping the option already in force writes nothing, so a row for option 2 would have
        // nothing to observe. The option matching the present direction is tapped first, because
        // it changes the setting without turning the screen.
        if (option == 2) { // "任意" is the first start's setting: choose another one first
            QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_Screen.mc_Screen") +
                                 QString::number(Var_Basic::Screen_Direction)));
            QCOMPARE(Var_Basic::SetScreen_Type, Var_Basic::Screen_Direction);
        }
        // Taken before the tap, so its screentype differs from the one about to be stored. That
        // difference is what makes it usable as a marker at the end of the test.
        const QByteArray before = TestEnv::readFile(QStringLiteral("App_SetData.xml"));
        QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_Screen.mc_Screen") + QString::number(option)));
        QCOMPARE(Var_Basic::SetScreen_Type, stored);
        QVERIFY(TestEnv::readFile(QStringLiteral("App_SetData.xml"))
                    .contains(QStringLiteral("<screentype>%1</screentype>").arg(stored).toUtf8()));
        // Exactly one of the three options may look chosen: frame 1 for the stored one and frame 2
        // for the other two.
        for (int v = 0; v <= 2; ++v)
            QCOMPARE(SettingsTest::frame(kInfo + QStringLiteral("mc_Screen.mc_Screen") + QString::number(v)),
                     v == stored ? 1 : 2);
        // The setting and the file are checked straight after the tap, but the turn may take a few
        // rounds of the event loop, so the direction is waited for.
        QTRY_COMPARE(Var_Basic::Screen_Direction, direction);
        QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
        // Portrait uses a rate of 1; landscape scales by the show width over 1136. The settings
        // screen must survive the turn and take the rate of the new orientation.
        QCOMPARE(SettingsTest::view()->num_Face_ZoomRate, direction == 0 ? 1.0 : Var_Basic::Screen_ShowWidth / 1136);
        // The same option again writes nothing.
        TestEnv::writeFile(QStringLiteral("App_SetData.xml"), before);
        // The file now holds the earlier content again. Had this second tap written, the newly
        // stored screentype would replace it and the comparison would fail; comparing with the
        // current content instead could not show a repeated write.
        QVERIFY(GuiTest::tap(kInfo + QStringLiteral("mc_Screen.mc_Screen") + QString::number(option)));
        QCOMPARE(TestEnv::readFile(QStringLiteral("App_SetData.xml")), before);
    }

    // Portrait at 640 x 1136 pixels with the keyboard's top at 700: the e-mail row lifts the
    // screen by 74, the phone row by 132; hiding the keyboard or leaving the field puts it back.
    void profileKeyboardLift()
    {
        QVERIFY(SettingsTest::open(QSize(640, 1136)));
        InputField *email = SettingsTest::input(kInfo + QStringLiteral("mc_Email.txt_Email"));
        InputField *phone = SettingsTest::input(kInfo + QStringLiteral("mc_Phone.txt_Phone"));
        InputField *nick = SettingsTest::input(kInfo + QStringLiteral("mc_NickName.txt_NickName"));
        // The focus arrives through the event loop, and the lift depends on which field has it.
        // Simulating the keyboard before the wait is over could leave the screen where it is.
        email->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([email] { return email->hasInputFocus(); }));
        // The rectangle is the area the keyboard covers: top at 700 and height 436, which reaches
        // the bottom at 1136. An empty rectangle, used further down, means the keyboard is gone.
        Platform::SoftKeyboard::simulate(QRect(0, 700, 640, 436));
        QCOMPARE(Basic_Parents::parents_Face->y(), -74.0);
        Platform::SoftKeyboard::simulate(QRect());
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
        phone->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([phone] { return phone->hasInputFocus(); }));
        Platform::SoftKeyboard::simulate(QRect(0, 700, 640, 436));
        QCOMPARE(Basic_Parents::parents_Face->y(), -132.0);
        // The keyboard is still up here, so it is the loss of focus alone that must bring the
        // screen back to 0.
        phone->dropFocus();
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
        // A field without a lift must leave the screen at 0 even though the keyboard is at the
        // same height that moved it for the two fields before.
        nick->raiseKeyboard(); // the nickname field has no lift of its own
        QVERIFY(GuiTest::waitFor([nick] { return nick->hasInputFocus(); }));
        Platform::SoftKeyboard::simulate(QRect(0, 700, 640, 436));
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
    }

    // --- the about pane ---------------------------------------------------------------------------

    // Paragraphs after seven blanks, the contact block from the build settings, the pane's place
    // and scale, and the update button by the app kind.
    void aboutPane_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("backHeight");
        // In landscape the height is taken as 640 units, so 1280 x 720 is 1280 * 640 / 720, about
        // 1137.8 units wide, and the scale is that over 1136, about 1.0016.
        const double w = 1280 * 640.0 / 720;
        // The pane is 786 units wide and fitted to 640, a scale of about 0.814. The background's
        // height is in the pane's own units, so the 852 left below 284 are divided by the scale,
        // giving about 1046.4. The landscape row does the same with the 580 left below 60.
        QTest::newRow("portrait") << QSize(640, 1136) << QPointF(0, 284) << 640 / 786.0 << (1136 - 284) / (640 / 786.0);
        QTest::newRow("landscape") << QSize(1280, 720) << QPointF(320 * w / 1136, 60) << w / 1136 << 580 / (w / 1136);
    }
    void aboutPane()
    {
        QFETCH(QSize, screen);
        QFETCH(QPointF, place);
        QFETCH(double, scale);
        QFETCH(double, backHeight);
        QVERIFY(SettingsTest::open(screen));
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_AboutUs")));
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_AboutUs")));
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Information")));
        for (int i = 1; i <= 3; ++i) {
            // Seven blanks followed by a character that is not a blank means exactly seven. The
            // blanks leave room for the large first character, which is a field of its own.
            const QString p = SettingsTest::text(QStringLiteral("mc_AboutUs.mc_Text%1.txt_Name").arg(i));
            QVERIFY2(p.startsWith(QLatin1String("       ")) && p.at(7) != QLatin1Char(' '), qPrintable(p));
        }
        // The paragraph starts with "orvel" because its "M" is in the separate txt_Cap field and
        // must not be repeated in the text.
        QVERIFY(SettingsTest::text(QStringLiteral("mc_AboutUs.mc_Text2.txt_Name"))
                    .startsWith(QStringLiteral("       orvel错题本")));
        // Each large first character reads on into its paragraph: it ends just before the
        // second character starts ("M" + "orvel", not "M  orvel").
        for (int i = 1; i <= 3; ++i) {
            // The two fields are measured by their inked areas in scene coordinates, as each has
            // its own position and scale. A gap below 0 means the characters overlap. The upper
            // limit shrinks as the zoom rate grows: 3 at a rate of 1, 1.5 at a rate of 2.
            TextField *body = GuiTest::field(QStringLiteral("mc_AboutUs.mc_Text%1.txt_Name").arg(i));
            TextField *cap = GuiTest::field(QStringLiteral("mc_AboutUs.mc_Text%1.txt_Cap").arg(i));
            const double gap =
                body->mapRectToScene(body->inkRect()).left() - cap->mapRectToScene(cap->inkRect()).right();
            QVERIFY2(gap >= 0 && gap <= 3 / Basic_Parents::num_ZoomRate, qPrintable(QString::number(gap)));
        }
        // The expected text is built from the build settings, so other contact data needs no
        // change here. The line breaks and the blank before QQ are part of the comparison.
        QCOMPARE(SettingsTest::text(QStringLiteral("mc_AboutUs.txt_Name")),
                 QStringLiteral("官网：%1\n邮箱：%2\n电话：%3\n QQ：%4")
                     .arg(QString::fromUtf8(BuildSettings::ContactWebsite),
                          QString::fromUtf8(BuildSettings::ContactEmail),
                          QString::fromUtf8(BuildSettings::ContactPhone), QString::fromUtf8(BuildSettings::ContactQQ)));
        Clip *pane = GuiTest::clip(QStringLiteral("mc_AboutUs"));
        QCOMPARE(pane->pos(), place);
        QCOMPARE(pane->scaleXValue(), scale);
        // The height is a quotient of doubles and may come out rounded, so it is compared within
        // 0.01 rather than by equality.
        QVERIFY(qAbs(GuiTest::partIn(pane, QStringLiteral("mc_Back"))->height() - backHeight) < 0.01);
        QVERIFY(GuiTest::shown(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
        QCOMPARE(SettingsTest::text(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn.txt_Name")), QStringLiteral("系统更新"));
        // The button's visibility is decided when the screen is laid out, so the changed kind
        // shows only after FunChangeScreen(). App_Type is a static and is set back to 1 for the
        // code that follows.
        Var_Basic::App_Type = 0;
        SettingsTest::view()->FunChangeScreen();
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
        Var_Basic::App_Type = 1;
        GuiTest::screenshot(QStringLiteral("settings-about-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The update dialog: only the first four characters of the minor parts count; without a
    // newest version it says so.
    void updateDialog_data()
    {
        QTest::addColumn<QString>("newest");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("buttons");
        // The text for an up-to-date app is shared by four rows. The part up to the "V" is not
        // shown in the dialog: "2V1.10.150724.1" appears as 1.10.150724.1.
        const QString up = QStringLiteral("您当前版本：1.10.150724.1\n您已经是最新版本了");
        // After the "V" the first four characters are compared, here 1.11 with the installed 1.10,
        // so this counts as newer and offers two buttons. The later parts, such as the date-like
        // one, have no say, which the next row shows with 1.10 on both sides.
        QTest::newRow("newer") << QStringLiteral("2V1.11.160101.2")
                               << QStringLiteral("您当前版本：1.10.150724.1\n最新版本：1.11.160101.2")
                               << QStringList{"退 出", "更 新"};
        QTest::newRow("same four") << QStringLiteral("2V1.10.160101.1") << up << QStringList{"确 定"};
        // The first four characters are "1.9.", which does not convert to a number, so it is not
        // taken as newer. Cut to "1.9" it would convert, and as a decimal it would be greater than
        // 1.10.
        QTest::newRow("1.9. is no number") << QStringLiteral("2V1.9.160101") << up << QStringList{"确 定"};
        // The number before the "V" is greater here, 3 against 2, but the part after it is the
        // same 1.10, so no update is offered.
        QTest::newRow("greater major only") << QStringLiteral("3V1.10.150724.1") << up << QStringList{"确 定"};
        QTest::newRow("older") << QStringLiteral("2V1.02.1") << up << QStringList{"确 定"};
        QTest::newRow("no check") << QString() << QStringLiteral("您当前版本：1.10.150724.1\n未能获取最新版本信息")
                                  << QStringList{"确 定"};
    }
    void updateDialog()
    {
        QFETCH(QString, newest);
        QFETCH(QString, dialog);
        QFETCH(QStringList, buttons);
        // The reply has to be scripted before open(), as the app asks for the newest version while
        // it starts. The refusal keeps Version_Net empty for the "no check" row.
        if (newest.isEmpty())
            server.reply(QStringLiteral("user.Vs_GetVs"), standInReply(QStringLiteral("user.Vs_GetVs"), QString(), 0));
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        // The expected dialogs quote the installed version, so a changed build version is reported
        // here rather than as a puzzling difference in the dialog text.
        QCOMPARE(Var_Basic::Version_Instal, QStringLiteral("2V1.10.150724.1"));
        // Set after open(), so that the answer to the app's own check at the start cannot
        // overwrite the row's value.
        if (!newest.isEmpty()) {
            Var_Basic::Version_Net = newest;
            Var_Basic::Version_Net_Address = QStringLiteral("http://update.example.com/app");
        }
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
        QVERIFY(GuiTest::shown(QStringLiteral("t_Tips")));
        QCOMPARE(SettingsTest::text(QStringLiteral("t_Tips.txt_Tips")), dialog);
        QCOMPARE(SettingsTest::text(QStringLiteral("t_Tips.mc_Btn0.txt_Name")), buttons.first());
        QCOMPARE(GuiTest::shown(QStringLiteral("t_Tips.mc_Btn1")), buttons.size() == 2);
        if (buttons.size() == 2)
            QCOMPARE(SettingsTest::text(QStringLiteral("t_Tips.mc_Btn1.txt_Name")), buttons.at(1));
        GuiTest::screenshot(QStringLiteral("settings-update-") +
                            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        // The first button only closes the dialog in both layouts, whether it reads "退 出" or "确
        // 定", so no address may have been opened in any row.
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QVERIFY(Stage::instance()->lastOpenedUrl().isEmpty());
        // One press has to lead to the main screen. A closed dialog that still took the back key
        // would use this press up and the wait would fail.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }

    // "更 新" opens the address in the browser and closes; the back key only closes.
    void updateOpensTheAddress()
    {
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        Var_Basic::Version_Net = QStringLiteral("2V1.11.1");
        Var_Basic::Version_Net_Address = QStringLiteral("https://update.example.com/app.apk");
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
        // With the dialog open the back key belongs to the dialog: it closes that and leaves the
        // settings screen standing. The second tap on the button then shows that the dialog can be
        // opened again after such a close.
        GuiTest::back();
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
        QVERIFY(Stage::instance()->lastOpenedUrl().isEmpty());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_AboutUs.mc_UpDataAppBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QCOMPARE(Stage::instance()->lastOpenedUrl(), QStringLiteral("https://update.example.com/app.apk"));
        // After "更 新" as well, the next back press must reach the settings screen and leave it.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }

    // --- the password pane -------------------------------------------------------------------------

    // The checks of "修 改" in their order, with the marks the fields leave.
    void passwordChecks_data()
    {
        // The checks stop at the first failure: the old password, an empty new one, an empty
        // repeat, then a repeat that differs. In the row "wrong old" the other two fields are
        // marked right and the message still names the old password.
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("marks"); // 0 hidden, 1 right, 2 wrong
        // An empty old password gets no separate message. It simply does not match "pw-1", so it
        // is reported as wrong, while its mark stays hidden because the field is empty.
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "原密码错误" << QList<int>{0, 0, 0};
        QTest::newRow("wrong old") << "pw-2"
                                   << "n"
                                   << "n"
                                   << "原密码错误" << QList<int>{2, 1, 1};
        QTest::newRow("no new") << "pw-1"
                                << ""
                                << ""
                                << "新密码不能为空" << QList<int>{1, 0, 0};
        QTest::newRow("no repeat") << "pw-1"
                                   << "n"
                                   << ""
                                   << "核对密码不能为空" << QList<int>{1, 1, 0};
        QTest::newRow("repeat differs") << "pw-1"
                                        << "n"
                                        << "m"
                                        << "两次密码输入不一致" << QList<int>{1, 1, 2};
        // The old password is compared exactly. A trim would accept "pw-1 " and let the request go
        // out.
        QTest::newRow("old with a blank") << "pw-1 "
                                          << "n"
                                          << "n"
                                          << "原密码错误" << QList<int>{2, 1, 1};
    }
    void passwordChecks()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, repeat);
        QFETCH(QString, message);
        QFETCH(QList<int>, marks);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QVERIFY(SettingsTest::menu("mc_ChangePasswordBtn"));
        for (const char *f : {"txt_OldPassword", "txt_Password1", "txt_Password2"})
            QVERIFY(SettingsTest::input(kForm + QString::fromLatin1(f))->password());
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_OldPasswordTips")), QStringLiteral("请输入原密码"));
        const QString fields[3] = {QStringLiteral("txt_OldPassword"), QStringLiteral("txt_Password1"),
                                   QStringLiteral("txt_Password2")};
        const QString values[3] = {oldPassword, newPassword, repeat};
        // Entered in the order of the form, because the mark of the repeat depends on the new
        // password already being there.
        for (int i = 0; i < 3; ++i)
            QVERIFY(SettingsTest::enter(kForm + fields[i], values[i]));
        const QString markNames[3] = {QStringLiteral("mc_OldPasswordStatus"), QStringLiteral("mc_PasswordStatus1"),
                                      QStringLiteral("mc_PasswordStatus2")};
        // Checked before "修 改" is pressed, so the marks must come from the fields themselves. The
        // frame is looked at only for a mark that is shown; its number is the 1 or 2 of the table.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(GuiTest::shown(kForm + markNames[i]), marks.at(i) != 0);
            if (marks.at(i))
                QCOMPARE(SettingsTest::frame(kForm + markNames[i]), marks.at(i));
        }
        QVERIFY(GuiTest::tap(QStringLiteral("set_Password.mc_ChangeBtn")));
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_Tips")), message);
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kPsw).size(), 0);
    }

    // A new password changed after a matching repeat turns the repeat's mark wrong; the old
    // field emptied again hides its mark and shows its hint.
    void passwordRepeatFollows()
    {
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QVERIFY(SettingsTest::menu("mc_ChangePasswordBtn"));
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_OldPassword"), QStringLiteral("pw-1")));
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_Password1"), QStringLiteral("abc")));
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_Password2"), QStringLiteral("abc")));
        QCOMPARE(SettingsTest::frame(kForm + QStringLiteral("mc_PasswordStatus2")), 1);
        // Only the new password is entered again; the repeat is left alone with "abc". Its mark
        // must be worked out once more against "abcd", otherwise it would go on claiming a match.
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_Password1"), QStringLiteral("abcd")));
        QCOMPARE(SettingsTest::frame(kForm + QStringLiteral("mc_PasswordStatus2")), 2);
        QVERIFY(GuiTest::tap(QStringLiteral("set_Password.mc_ChangeBtn")));
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_Tips")), QStringLiteral("两次密码输入不一致"));
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_OldPassword"), QString()));
        QVERIFY(!GuiTest::shown(kForm + QStringLiteral("mc_OldPasswordStatus")));
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_OldPasswordTips")), QStringLiteral("请输入原密码"));
        // The pane's own flag has to fall together with the mark, since an emptied field may not
        // keep an earlier successful check.
        QVERIFY(!SettingsTest::view()->sprite_ChangePassword->boo_Old_Password);
    }

    // A change the server takes: the request carries both passwords; the session, the stored
    // login and the protected store take the new one (the file keeps none); the form starts
    // over, so "修 改" cannot send the old pair again, and the next old-password check uses
    // the new password. A refused change keeps everything.
    void passwordChange_data()
    {
        QTest::addColumn<int>("success");
        QTest::newRow("taken") << 1;
        QTest::newRow("refused") << 0;
    }
    void passwordChange()
    {
        QFETCH(int, success);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        // The reply carries a message of its own that reads "not shown". The status texts expected
        // below are the pane's, so a pane that displayed the server's message would fail here.
        server.reply(kPsw, standInReply(kPsw, QStringLiteral("<msg>不显示</msg>"), success));
        QVERIFY(SettingsTest::menu("mc_ChangePasswordBtn"));
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_OldPassword"), QStringLiteral("pw-1")));
        // The angle brackets must arrive escaped in the request but stay as typed in the session,
        // the stored login and the protected store.
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_Password1"), QStringLiteral("新<密>")));
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_Password2"), QStringLiteral("新<密>")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Password.mc_ChangeBtn")));
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_Tips")), QStringLiteral("修改密码中..."));
        QTRY_COMPARE(server.commands(kPsw).size(), 1);
        QCOMPARE(server.commands(kPsw).first().text,
                 QStringLiteral("<user.UINFO_UpdPsw><uid>standin-session-57</uid><password_old>pw-1</password_old>"
                                "<password_new>新&lt;密&gt;</password_new></user.UINFO_UpdPsw>"));
        QVERIFY(server.origin().startsWith(QLatin1String("http://127.0.0.1"))); // tests only: the default is https
        QVERIFY(QString::fromLatin1(BuildSettings::DefaultServerUrl).startsWith(QLatin1String("https://")));
        Face_S_Password *pane = SettingsTest::view()->sprite_ChangePassword;
        // After a refusal the session keeps the old password, and the form keeps its texts and
        // flags, so the user can press again without typing everything anew. The return leaves out
        // the checks meant for a change that was taken.
        if (success == 0) {
            QTRY_COMPARE(SettingsTest::text(kForm + QStringLiteral("txt_Tips")), QStringLiteral("修改密码失败"));
            QCOMPARE(GuiTest::field(kForm + QStringLiteral("txt_Tips"))->color(),
                     ClipLibrary::color(QStringLiteral("@mark")));
            QCOMPARE(Var_Basic::User_Password, QStringLiteral("pw-1"));
            QCOMPARE(SettingsTest::input(kForm + QStringLiteral("txt_Password1"))->text(), QStringLiteral("新<密>"));
            QVERIFY(pane->boo_New_Password_Again);
            return;
        }
        QTRY_COMPARE(SettingsTest::text(kForm + QStringLiteral("txt_Tips")), QStringLiteral("修改密码成功"));
        // Told in the colour of what went well, not in that of a refusal.
        QCOMPARE(GuiTest::field(kForm + QStringLiteral("txt_Tips"))->color(),
                 ClipLibrary::color(QStringLiteral("@good")));
        QCOMPARE(Var_Basic::User_Password, QStringLiteral("新<密>"));
        // Three places must agree on the new password: the running session, the login kept for the
        // next start and the protected store. If one lagged behind, a later check or sign-in would
        // use the old one.
        QCOMPARE(Var_Basic::User_Local_Password, QStringLiteral("新<密>"));
        QCOMPARE(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()), QStringLiteral("新<密>"));
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("<password></password>"));
        // The escaped form is looked for, because that is how this password would appear in the
        // XML if it were written there.
        QVERIFY(!TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("密&gt;"));
        for (const char *f : {"txt_OldPassword", "txt_Password1", "txt_Password2"})
            QVERIFY(SettingsTest::input(kForm + QString::fromLatin1(f))->text().isEmpty());
        QVERIFY(!GuiTest::shown(kForm + QStringLiteral("mc_PasswordStatus1")));
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_PasswordTips2")), QStringLiteral("请校对新密码"));
        // Empty fields alone are not enough: the flags and the remembered texts behind them must
        // be cleared too, as the press that follows would otherwise still find a complete, valid
        // form.
        QVERIFY(!pane->boo_Old_Password && !pane->boo_New_Password && !pane->boo_New_Password_Again);
        QVERIFY(pane->str_Old_Password.isEmpty() && pane->str_New_Password.isEmpty());
        QVERIFY(GuiTest::tap(QStringLiteral("set_Password.mc_ChangeBtn")));
        QCOMPARE(SettingsTest::text(kForm + QStringLiteral("txt_Tips")), QStringLiteral("原密码错误"));
        QCOMPARE(GuiTest::field(kForm + QStringLiteral("txt_Tips"))->color(),
                 ClipLibrary::color(QStringLiteral("@mark")));
        // The old-password check must now compare with the password just set. The count of 1 at
        // the end covers both this entry and the press on the emptied form: neither sent another
        // request.
        QVERIFY(SettingsTest::enter(kForm + QStringLiteral("txt_OldPassword"), QStringLiteral("新<密>")));
        QCOMPARE(SettingsTest::frame(kForm + QStringLiteral("mc_OldPasswordStatus")), 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kPsw).size(), 1);
    }

    // The password pane's lift counts from the form's field, all scaled by the pane's scale;
    // the profile pane's lift, hidden with its pane, does not answer for these fields.
    void passwordKeyboardLift()
    {
        // At 4:3 the pane's scale is well away from 1, unlike at 1280 x 720, so a term that is
        // scaled by mistake, or not scaled, changes the result clearly.
        QVERIFY(SettingsTest::open(QSize(1024, 768)));
        QVERIFY(SettingsTest::menu("mc_ChangePasswordBtn"));
        InputField *repeat = SettingsTest::input(kForm + QStringLiteral("txt_Password2"));
        repeat->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([repeat] { return repeat->hasInputFocus(); }));
        Platform::SoftKeyboard::simulate(QRect(0, 420, 1024, 348));
        // s is the pane's scale and k turns the 640 units of height into pixels, here 1.2. With a
        // show width of 1024 * 640 / 768, about 853.3, s is about 0.751.
        const double s = Var_Basic::Screen_ShowWidth / 1136, k = 768 / 640.0;
        // need is the keyboard's 348 pixels plus 150 units, so 348 + 180 = 528. room is what lies
        // below the field: (640 - 288 * 0.751 - 40) * 1.2, about 460.4. The screen therefore moves
        // up by about 67.6, and y is room - need.
        const double need = (768 - 420) + 150 * k;
        const double room = (640 - (60 + 50 + 178) * s - 40) * k;
        // Guards the example itself: with enough room there would be no lift, and the formula in
        // the next check would not apply.
        QVERIFY(room < need);
        QCOMPARE(Basic_Parents::parents_Face->y(), room - need);
        repeat->dropFocus();
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
    }

    // --- the logout pane ---------------------------------------------------------------------------

    // An account's checks, in order and exact; all right confirms.
    void logoutChecks_data()
    {
        // An empty message marks the row that must succeed. The name is checked before the
        // password, and neither is trimmed or compared without regard to case, as the rows with a
        // blank and with capitals show.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "pw-1"
                                 << "请输入用户名";
        QTest::newRow("other name") << "xiaohong"
                                    << "pw-1"
                                    << "用户名不正确";
        QTest::newRow("name with a blank") << "xiaoming "
                                           << "pw-1"
                                           << "用户名不正确";
        QTest::newRow("name in capitals") << "XIAOMING"
                                          << "pw-1"
                                          << "用户名不正确";
        QTest::newRow("no password") << "xiaoming"
                                     << ""
                                     << "请输入密码";
        QTest::newRow("wrong password") << "xiaoming"
                                        << "pw-1 "
                                        << "密码不正确";
        QTest::newRow("right") << "xiaoming"
                               << "pw-1"
                               << "";
    }
    void logoutChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        // The name is filled in beforehand while the password is not. The row "no name" therefore
        // depends on typeText() replacing the content with an empty text.
        QCOMPARE(SettingsTest::input(kBlock + QStringLiteral("txt_UserName"))->text(), QStringLiteral("xiaoming"));
        QVERIFY(SettingsTest::input(kBlock + QStringLiteral("txt_Password"))->password());
        QVERIFY(!GuiTest::shown(QStringLiteral("set_ExitTips.mc_QQLogin")));
        // Counts the confirmations the pane sends out. A refused row has to leave it at 0, which
        // tells a refusal by the pane from a sign-out that merely has not finished.
        int confirmed = 0;
        SettingsTest::view()->sprite_ExitTips->listen(QStringLiteral("FunExitUser"), [&] { ++confirmed; });
        SettingsTest::input(kBlock + QStringLiteral("txt_UserName"))->typeText(name);
        SettingsTest::input(kBlock + QStringLiteral("txt_Password"))->typeText(password);
        QVERIFY(GuiTest::tap(QStringLiteral("set_ExitTips.mc_YesBtn")));
        // When all is right the proof is the login screen. The return is needed because the
        // remaining checks look at the settings screen, which has been left by then.
        if (message.isEmpty()) {
            QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
            return;
        }
        QCOMPARE(SettingsTest::text(kBlock + QStringLiteral("txt_Tips")), message);
        QCOMPARE(confirmed, 0);
        // The login kind is still that of an ordinary account, so a refusal has not begun to sign
        // the user out.
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
    }

    // A guest who still has the initial password sees it over the empty password field, read
    // whole, until the field takes the focus; leaving either field with it still empty shows
    // the hint again. Once the password was changed the hint would offer a wrong one: none.
    void guestHint_data()
    {
        QTest::addColumn<int>("canChange");
        QTest::addColumn<QString>("sessionPassword");
        QTest::addColumn<bool>("hinted");
        // The initial password is taken from the build settings, so the rows stay right when it
        // changes. The hint needs both conditions: a guest with another password and an account
        // with the initial one each miss one of them.
        const QString initial = QString::fromLatin1(BuildSettings::GuestPassword);
        QTest::newRow("guest") << 1 << initial << true;
        QTest::newRow("guest with a password of its own") << 1 << QStringLiteral("pw-1") << false;
        QTest::newRow("account") << 0 << initial << false;
    }
    void guestHint()
    {
        QFETCH(int, canChange);
        QFETCH(QString, sessionPassword);
        QFETCH(bool, hinted);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        // Set before the pane is opened, as the first check expects the hint to be right as soon
        // as the pane appears.
        Var_Basic::User_Name_CanChange = canChange;
        Var_Basic::User_Password = sessionPassword;
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        const QString hint = kBlock + QStringLiteral("mc_TextTips");
        QCOMPARE(GuiTest::shown(hint), hinted);
        if (hinted)
            GuiTest::screenshot(QStringLiteral("settings-logout-guest-hint"));
        // The text is compared in every row, including those where the hint is hidden, and to its
        // full length, so a shortened password would be noticed.
        QCOMPARE(GuiTest::fieldIn(SettingsTest::view()->sprite_ExitTips->sprite_ExitTips,
                                  QStringLiteral("mc_OrdinaryLogin.mc_TextTips.txt_Name"))
                     ->text(),
                 QStringLiteral("随便逛逛用户，初始密码为:") + QString::fromLatin1(BuildSettings::GuestPassword));
        InputField *password = SettingsTest::input(kBlock + QStringLiteral("txt_Password"));
        // The focus alone must hide the hint, with nothing typed yet. When the focus goes and the
        // field is still empty, the hint returns, but only in the row that had it at first.
        password->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([password] { return password->hasInputFocus(); }));
        QVERIFY(!GuiTest::shown(hint));
        password->dropFocus();
        QCOMPARE(GuiTest::shown(hint), hinted);
        // Entering the name and leaving its field runs the same decision while the password is
        // still empty, so the hint must be as it was.
        QVERIFY(SettingsTest::enter(kBlock + QStringLiteral("txt_UserName"), QStringLiteral("xiaoming")));
        QCOMPARE(GuiTest::shown(hint), hinted);
        // From here the password field has content. Leaving the name field once more must not
        // bring the hint back over the typed text.
        QVERIFY(SettingsTest::enter(kBlock + QStringLiteral("txt_Password"), QStringLiteral("x")));
        QVERIFY(!GuiTest::shown(hint));
        QVERIFY(SettingsTest::enter(kBlock + QStringLiteral("txt_UserName"), QStringLiteral("xiaoming")));
        QVERIFY(!GuiTest::shown(hint));
    }

    // QQ and Weibo: their own block, no fields, one press signs out; no login kind: nothing.
    void logoutOtherKinds_data()
    {
        // The row "none" has no block name; the test uses the empty text to tell it from the two
        // kinds that can sign out.
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QString>("block");
        QTest::newRow("qq") << 2 << QStringLiteral("mc_QQLogin");
        QTest::newRow("weibo") << 3 << QStringLiteral("mc_WeiBoLogin");
        QTest::newRow("none") << 0 << QString();
    }
    void logoutOtherKinds()
    {
        QFETCH(int, loginType);
        QFETCH(QString, block);
        // The screen for "none" is opened as an ordinary login of kind 1, and the kind is set to 0
        // only afterwards, before the logout pane is shown.
        QVERIFY(SettingsTest::open(QSize(1280, 720), loginType == 0 ? 1 : loginType));
        Var_Basic::User_Local_LoginType = loginType;
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        QCOMPARE(SettingsTest::text(QStringLiteral("set_ExitTips.txt_Name0")), QStringLiteral("注销账号"));
        QVERIFY(SettingsTest::text(QStringLiteral("set_ExitTips.txt_Name1"))
                    .startsWith(QStringLiteral("       如果这不是您的设备")));
        // Holds for kind 0 too: without a login kind the pane must not fall back to the block with
        // the name and password fields.
        QVERIFY(!GuiTest::shown(QStringLiteral("set_ExitTips.mc_OrdinaryLogin")));
        if (!block.isEmpty()) {
            QVERIFY(GuiTest::shown(QStringLiteral("set_ExitTips.") + block));
            QVERIFY(SettingsTest::text(QStringLiteral("set_ExitTips.") + block + QStringLiteral(".txt_Name"))
                        .endsWith(QStringLiteral("确定注销吗？")));
            GuiTest::screenshot(QStringLiteral("settings-logout-") + block);
        }
        QVERIFY(GuiTest::tap(QStringLiteral("set_ExitTips.mc_YesBtn")));
        // With no kind the press must have no effect. The event loop gets time first, so that a
        // sign-out started by mistake would have left the settings screen before the check.
        if (block.isEmpty()) {
            QVERIFY(TestEnv::settle());
            QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
        } else {
            QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        }
    }

    // The logout pane's lift counts from the pane's top without its scale.
    void logoutKeyboardLift()
    {
        QVERIFY(SettingsTest::open(QSize(1280, 720)));
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        InputField *password = SettingsTest::input(kBlock + QStringLiteral("txt_Password"));
        password->raiseKeyboard();
        QVERIFY(GuiTest::waitFor([password] { return password->hasInputFocus(); }));
        Platform::SoftKeyboard::simulate(QRect(0, 400, 1280, 320));
        // k is 1.125. need is 320 + 150 * 1.125 = 488.75, and room is (640 - 60 - 200 - 168 - 40)
        // * 1.125 = 172 * 1.125 = 193.5, so y is -295.25. Unlike in passwordKeyboardLift(), the
        // offsets here are not multiplied by the pane's scale.
        const double k = 720 / 640.0;
        const double need = (720 - 400) + 150 * k;
        const double room = (640 - 60 - 200 - 168 - 40) * k;
        QCOMPARE(Basic_Parents::parents_Face->y(), room - need);
        // The field keeps the focus; the keyboard's going is enough to put the screen back.
        Platform::SoftKeyboard::simulate(QRect());
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
    }
};

// Creates the application object and runs the private slots. The include after it is needed
// because the class with Q_OBJECT is declared in a .cpp file, so its generated code has to be
// compiled in here.
QTEST_MAIN(TestSettingsPanes)
#include "tst_settings_panes.moc"
