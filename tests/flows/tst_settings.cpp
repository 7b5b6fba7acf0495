// The settings screen reached from the main screen: the menu in both orientations, pane
// switching, the textbook pane hosted as a pane, leaving with and without a grade change,
// the visit hook, logout, and one road through every pane.
#include "AppStart.h"
#include "GuiTest.h"
#include "SettingsTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Set.h"
#include "Face/Set/Face_S_Password.h"
#include "Face/Set/Face_S_Version.h"
#include "Platform/Http.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/SecretStore.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Local/Local_UserMessage.h"
#include "Show/Show_Routes.h"
#include "Show/Show_Set.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
const QString kUpd = QStringLiteral("user.UINFO_UpdUinfo");
const QString kGHP = QStringLiteral("user.CT_GHP");
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
    StandIn server;

    // Grade and term in the textbook pane, then "下一步".
    bool changeGrade(const QString &option)
    {
        if (!SettingsTest::menu("mc_ChangeVersionBtn") || !GuiTest::tap(QStringLiteral("mc_ChangeGrade.") + option))
            return false;
        return GuiTest::tap(QStringLiteral("set_Version.mc_NextStepBtn"));
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        QVERIFY(AppStart::serve(server));
        Platform::HttpClient::setTimeoutMs(5000);
    }
    void cleanup()
    {
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        GuiTest::stopApp();
    }

    // --- the menu ----------------------------------------------------------------------------

    // Eight entries, or seven without the password entry after a QQ sign-in: a column of
    // 65-unit steps in landscape, four to a row in portrait, with no gap for the hidden entry;
    // the red dot on the feedback entry's corner.
    void menuLayout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("loginType");
        QTest::addColumn<QList<QPointF>>("places");
        QTest::addColumn<QSizeF>("back");
        QTest::addColumn<QString>("firstLabel");
        const QList<QPointF> column8{{40, 20},  {40, 85},  {40, 150}, {40, 215},
                                     {40, 280}, {40, 345}, {40, 410}, {40, 475}};
        const QList<QPointF> grid8{{30, 30},  {185, 30},  {340, 30},  {495, 30},
                                   {30, 127}, {185, 127}, {340, 127}, {495, 127}};
        QList<QPointF> column7 = column8.mid(0, 7), grid7 = grid8.mid(0, 7);
        column7.insert(1, QPointF(-1, -1));
        grid7.insert(1, QPointF(-1, -1));
        QTest::newRow("landscape, 8") << QSize(1136, 640) << 1 << column8 << QSizeF(320, 540)
                                      << QStringLiteral("修改基本信息");
        QTest::newRow("landscape, 7") << QSize(1136, 640) << 2 << column7 << QSizeF(320, 475)
                                      << QStringLiteral("修改基本信息");
        QTest::newRow("portrait, 8") << QSize(640, 1136) << 1 << grid8 << QSizeF(640, 224)
                                     << QStringLiteral("基本信息");
        QTest::newRow("portrait, 7") << QSize(640, 1136) << 2 << grid7 << QSizeF(640, 224)
                                     << QStringLiteral("基本信息");
    }
    void menuLayout()
    {
        QFETCH(QSize, screen);
        QFETCH(int, loginType);
        QFETCH(QList<QPointF>, places);
        QFETCH(QSizeF, back);
        QFETCH(QString, firstLabel);
        QVERIFY(SettingsTest::open(screen, loginType));
        const bool portrait = screen.width() < screen.height();
        for (int i = 0; i < 8; ++i) {
            Clip *entry = SettingsTest::menuPart(QString::fromLatin1(Face_Set::kMenu[i].name));
            QVERIFY(entry);
            if (places.at(i).x() < 0) {
                QVERIFY(!entry->isVisible());
                continue;
            }
            QVERIFY(entry->isVisible());
            QCOMPARE(entry->pos(), places.at(i));
            QCOMPARE(entry->currentFrame(), portrait ? 3 : 1);
            QCOMPARE(GuiTest::fieldIn(entry, QStringLiteral("txt_Name"))->text(),
                     QString::fromUtf8(portrait ? Face_Set::kMenu[i].portrait : Face_Set::kMenu[i].landscape));
        }
        QCOMPARE(SettingsTest::menuPart(QStringLiteral("mc_ChangeInformationBtn"))
                     ->field(QStringLiteral("txt_Name"))
                     ->text(),
                 firstLabel);
        Clip *menuBack = SettingsTest::menuPart(QStringLiteral("mc_Back"));
        QCOMPARE(QSizeF(menuBack->width(), menuBack->height()), back);
        Clip *dot = SettingsTest::menuPart(QStringLiteral("mc_FeedbackTips"));
        QCOMPARE(dot->pos(), SettingsTest::menuPart(QStringLiteral("mc_FeedbackBtn"))->pos() + QPointF(7, 6));
        QVERIFY(dot->isVisible()); // the default list has an unread answer
        QVERIFY(!dot->takesPointer());
        GuiTest::screenshot(
            QStringLiteral("settings-menu-") +
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-")));
    }

    // A turn re-lays the menu, keeps the pane with what was typed in it, and keeps the dot.
    void turnKeepsPaneAndDot()
    {
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QVERIFY(SettingsTest::menu("mc_ChangePasswordBtn"));
        const QPointer<Face_S_Password> pane = SettingsTest::view()->sprite_ChangePassword;
        SettingsTest::input(QStringLiteral("set_Password.mc_Show.txt_OldPassword"))->typeText(QStringLiteral("半"));
        QVERIFY(SettingsTest::menuPart(QStringLiteral("mc_FeedbackTips"))->isVisible());
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QCOMPARE(SettingsTest::menuPart(QStringLiteral("mc_FeedbackBtn"))->pos(), QPointF(40, 280));
        QCOMPARE(SettingsTest::menuPart(QStringLiteral("mc_FeedbackBtn"))->currentFrame(), 1);
        QCOMPARE(SettingsTest::view()->int_Show_Type, 1);
        QCOMPARE(SettingsTest::view()->sprite_ChangePassword, pane);
        QCOMPARE(SettingsTest::input(QStringLiteral("set_Password.mc_Show.txt_OldPassword"))->text(),
                 QStringLiteral("半"));
        QVERIFY(SettingsTest::menuPart(QStringLiteral("mc_FeedbackTips"))->isVisible());
        QCOMPARE(pane->sprite_SetPassword->pos(), QPointF(320 * 1280 * 640.0 / 720 / 1136, 60));
    }

    // The entry of the pane shown does nothing: the pane is not built again and half-typed
    // text stays; another entry builds its pane anew.
    void currentEntryKeepsThePane_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("field");
        QTest::newRow("password") << QStringLiteral("mc_ChangePasswordBtn")
                                  << QStringLiteral("set_Password.mc_Show.txt_Password1");
        QTest::newRow("feedback") << QStringLiteral("mc_FeedbackBtn") << QStringLiteral("set_Feedback.txt_Enter");
        QTest::newRow("logout") << QStringLiteral("mc_RegisterBtn")
                                << QStringLiteral("set_ExitTips.mc_OrdinaryLogin.txt_Password");
        QTest::newRow("profile") << QStringLiteral("mc_ChangeInformationBtn")
                                 << QStringLiteral("mc_Information.mc_NickName.txt_NickName");
    }
    void currentEntryKeepsThePane()
    {
        QFETCH(QString, entry);
        QFETCH(QString, field);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChooseBtn.") + entry));
        QVERIFY(GuiTest::waitFor([&] { return SettingsTest::input(field) != nullptr; }));
        InputField *f = SettingsTest::input(field);
        f->typeText(QStringLiteral("半截"));
        const int views = Basic_Parents::face_ShowNum;
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChooseBtn.") + entry));
        QCOMPARE(SettingsTest::input(field), f);
        QCOMPARE(f->text(), QStringLiteral("半截"));
        QCOMPARE(Basic_Parents::face_ShowNum, views);
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_AboutUs")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChooseBtn.") + entry));
        QVERIFY(GuiTest::waitFor([&] { return SettingsTest::input(field) != nullptr; }));
        QCOMPARE(SettingsTest::input(field)->text(),
                 entry == QLatin1String("mc_ChangeInformationBtn") ? QStringLiteral("半截") : QString());
    }

    // --- leaving -------------------------------------------------------------------------------

    // Without a grade change the main screen comes back and no session fetch runs again; a
    // changed term resets the four fetch states and opens the new grade's folder; a change
    // made and undone counts as none.
    void leaving_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("gradeIndex");
        QTest::addColumn<bool>("fetchAgain");
        QTest::newRow("no change") << QStringList{} << 5 << false;
        QTest::newRow("term changed") << QStringList{"mc_Semester.mc_Semester2"} << 6 << true;
        QTest::newRow("changed back") << QStringList{"mc_Semester.mc_Semester2", "mc_Semester.mc_Semester1"} << 5
                                      << false;
    }
    void leaving()
    {
        QFETCH(QStringList, options);
        QFETCH(int, gradeIndex);
        QFETCH(bool, fetchAgain);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        for (const QString &o : options) {
            QVERIFY(changeGrade(o));
            QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version.txt_Grade")));
            QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_UpStepBtn")));
        }
        const int catalogues = server.commands(kGHP).size();
        Var_Net::Net_Print_Success = Var_Net::Net_Recommend_Success = 2; // as the book and the practice plan leave them
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(!GuiTest::find(QStringLiteral("face_Set")));
        QCOMPARE(Var_Net::Net_Print_Success + Var_Net::Net_Recommend_Success, fetchAgain ? 0 : 4);
        QCOMPARE(Var_Basic::FunGradeIndex(), gradeIndex);
        QCOMPARE(Var_Main::Local_BookFile_Address,
                 Var_Basic::FunUserFolder(57, gradeIndex) + QStringLiteral("Book.xml"));
        if (fetchAgain) {
            QTRY_COMPARE(server.commands(kGHP).size(), catalogues + 1);
            QTRY_COMPARE(Var_Net::Net_Detail_Success, 2);
            // The new term's folder held no list: once its lists are in, the shelf shows a
            // book for each subject they brought.
            QTRY_VERIFY(AppStart::listsIn());
            for (const char *subject : {"语文", "数学", "英语"})
                QTRY_VERIFY2(!AppStart::book(QString::fromUtf8(subject)).isEmpty(), subject);
        } else {
            QVERIFY(TestEnv::settle());
            QCOMPARE(server.commands(kGHP).size(), catalogues);
            QCOMPARE(Var_Net::Net_Detail_Success, 2);
            QCOMPARE(Var_Net::Net_Feedback_Success, 2);
        }
    }

    // Leaving while the grade change is on its way waits for its end: a change that is refused,
    // asks for neither outcome or is not answered in time puts the old grade back, so the main
    // screen of the old grade opens; one that succeeds goes through the new session start.
    void leavingWaitsForTheGradeChange_data()
    {
        QTest::addColumn<int>("success");
        QTest::addColumn<int>("gradeIndex");
        QTest::newRow("refused") << 0 << 5;
        QTest::newRow("neither") << -1 << 5;
        QTest::newRow("no answer") << 9 << 5;
        QTest::newRow("done") << 1 << 6;
    }
    void leavingWaitsForTheGradeChange()
    {
        QFETCH(int, success);
        QFETCH(int, gradeIndex);
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        if (success == 9) {
            server.stall(kUpd);
        } else {
            if (success != 1)
                server.reply(kUpd, standInReply(kUpd, QString(), success));
            server.hold(kUpd);
        }
        QVERIFY(changeGrade(QStringLiteral("mc_Semester.mc_Semester2")));
        QTRY_COMPARE(server.commands(kUpd).size(), 1);
        GuiTest::back();
        QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("设置基本信息中..."));
        GuiTest::back(); // a second press waits as well
        // No answer ends as the time limit ends a request, once the waits above were seen.
        if (success == 9) {
            QVERIFY(TestEnv::settle()); // only the stalled request is left to end
            Platform::HttpClient::abortAll();
        } else {
            server.release(0);
        }
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Basic::FunGradeIndex(), gradeIndex);
        QCOMPARE(Var_Main::Local_BookFile_Address,
                 Var_Basic::FunUserFolder(57, gradeIndex) + QStringLiteral("Book.xml"));
        QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml"))
                    .contains(QStringLiteral("<gracesemester>%1</gracesemester>").arg(gradeIndex - 4).toUtf8()));
    }

    // After the textbook pane's own dialog has closed the back key leaves the settings.
    void textbookDialogGivesTheBackKeyBack()
    {
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        QVERIFY(SettingsTest::menu("mc_ChangeVersionBtn"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_NextStepBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version_Book2")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Book2"))); // 英语
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version_Btn1")));  // 外研版, with books, none chosen
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_ChangeBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        GuiTest::back(); // closes only the dialog
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }

    // --- the visit -------------------------------------------------------------------------------

    // "看看别人" starts the visit at page 0 over the settings, which stay below with their pane;
    // when the visit ends its back action is the settings' exit again.
    void visitFromSettings()
    {
        int mode = -1;
        std::function<void()> remove, backAction;
        Basic_View *opener = nullptr;
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        Show_Routes::Example = [&](int m, std::function<void()> r, std::function<void()> b, Basic_View *o) {
            opener = o;
            mode = m;
            remove = std::move(r);
            backAction = std::move(b);
            Var_Basic::Android_FaceBack = [] {}; // the visit owns the back key while shown
        };
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        Var_Example::Page_Now = 4;
        QVERIFY(SettingsTest::menu("mc_SeeOtherBtn"));
        QCOMPARE(mode, 0);
        QCOMPARE(Var_Example::Page_Now, 0);
        QCOMPARE(opener, SettingsTest::view()); // the view a late first page checks for
        QVERIFY(remove && backAction);
        remove(); // an empty callback: the settings stay
        GuiTest::back();
        QVERIFY(GuiTest::shown(QStringLiteral("face_Set")));
        Var_Basic::Android_FaceBack = backAction; // the visit ends
        QCOMPARE(SettingsTest::view()->int_Show_Type, 5);
        QVERIFY(GuiTest::shown(QStringLiteral("mc_AboutUs")));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        backAction(); // a late call after the settings have gone touches nothing
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
    }

    // --- the data sync ----------------------------------------------------------------------------

    // The sync runs behind "同步数据中..." and ends in a dialog with its one button; the pane
    // shown stays; the back key closes only the dialog, the next one leaves.
    void syncFromTheMenu_data()
    {
        QTest::addColumn<int>("success");
        QTest::addColumn<QString>("result");
        QTest::newRow("done") << 1 << QStringLiteral("数据同步成功");
        QTest::newRow("failed") << 0 << QStringLiteral("数据同步失败");
    }
    void syncFromTheMenu()
    {
        QFETCH(int, success);
        QFETCH(QString, result);
        QVERIFY(SettingsTest::open(QSize(1280, 720)));
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        server.reply(QStringLiteral("user.UINFO_UpdSyn"),
                     standInReply(QStringLiteral("user.UINFO_UpdSyn"), QString(), success));
        server.hold(QStringLiteral("user.UINFO_UpdSyn"));
        QVERIFY(SettingsTest::menu("mc_UpDataBtn"));
        QCOMPARE(SettingsTest::menuPart(QStringLiteral("mc_UpDataBtn"))->currentFrame(), 1);
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("同步数据中..."));
        QTRY_COMPARE(server.heldCount(), 1);
        server.release(0);
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), result);
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.mc_Btn0.txt_Name"))->text(), QStringLiteral("确 定"));
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips.mc_Btn1")));
        QCOMPARE(SettingsTest::view()->sprite_Tips.isNull(), false);
        GuiTest::screenshot(QStringLiteral("settings-sync-") + QString::fromLatin1(QTest::currentDataTag()));
        GuiTest::back();
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QCOMPARE(SettingsTest::view()->int_Show_Type, 5);
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }

    // Leaving while the sync runs: its result is shown over the main screen, touches no
    // removed view, and closing it gives the back key to the main screen.
    void leavingDuringTheSync()
    {
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        server.hold(QStringLiteral("user.UINFO_UpdSyn"));
        QVERIFY(SettingsTest::menu("mc_UpDataBtn"));
        QTRY_COMPARE(server.heldCount(), 1);
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the settings view is gone
        QVERIFY(!GuiTest::find(QStringLiteral("face_Set")));
        server.release(0);
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), QStringLiteral("数据同步成功"));
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        GuiTest::back(); // the main screen's own exit question
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), QStringLiteral("确定关闭软件吗？"));
    }

    // --- one road ----------------------------------------------------------------------------------

    // Main screen, "设置", every pane, the data sync, a question sent, the visit and back, a term
    // changed and left through the new session start, "设置" again and logout.
    void road()
    {
        std::function<void()> visitBack;
        QVERIFY(SettingsTest::open(QSize(720, 1280)));
        Show_Routes::Example = [&](int, std::function<void()>, std::function<void()> b, Basic_View *) {
            visitBack = std::move(b);
        };
        const std::pair<const char *, const char *> panes[] = {{"mc_ChangePasswordBtn", "set_Password"},
                                                               {"mc_ChangeVersionBtn", "set_Version"},
                                                               {"mc_AboutUsBtn", "mc_AboutUs"},
                                                               {"mc_RegisterBtn", "set_ExitTips"},
                                                               {"mc_ChangeInformationBtn", "mc_Information"}};
        for (const auto &[entry, pane] : panes) {
            QVERIFY(SettingsTest::menu(entry));
            QVERIFY2(GuiTest::shown(QString::fromLatin1(pane)), pane);
        }
        QVERIFY(SettingsTest::menu("mc_UpDataBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), QStringLiteral("数据同步成功"));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Feedback_Item2")));
        SettingsTest::input(QStringLiteral("set_Feedback.txt_Enter"))->typeText(QStringLiteral("请问怎么打印？"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Feedback.mc_SendBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Feedback_Item3")));
        QCOMPARE(GuiTest::field(QStringLiteral("set_Feedback_Item0.txt_Ask"))->text(),
                 QStringLiteral("请问怎么打印？"));
        QVERIFY(SettingsTest::menu("mc_SeeOtherBtn"));
        QVERIFY(visitBack);
        Var_Basic::Android_FaceBack = visitBack;
        QVERIFY(changeGrade(QStringLiteral("mc_Semester.mc_Semester2")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version.txt_Grade")));
        QCOMPARE(GuiTest::field(QStringLiteral("set_Version.txt_Grade"))->text(), QStringLiteral("三年级下"));
        const int catalogues = server.commands(kGHP).size();
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QCOMPARE(GuiTest::field(QStringLiteral("f_Main.txt_Grade"))->text(), QStringLiteral("三年级下"));
        QTRY_COMPARE(server.commands(kGHP).size(), catalogues + 1);
        QTRY_COMPARE(Var_Net::Net_Feedback_Success, 2);
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        SettingsTest::input(QStringLiteral("set_ExitTips.mc_OrdinaryLogin.txt_Password"))
            ->typeText(QStringLiteral("pw-1"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_ExitTips.mc_YesBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
    }

    // --- logout ------------------------------------------------------------------------------------

    // The stored login keeps only the profile and the two flags; the password and the open id
    // leave the protected store and memory; the sign-in choice opens.
    void logout_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::newRow("account") << 1;
        QTest::newRow("qq") << 2;
    }
    void logout()
    {
        QFETCH(int, loginType);
        QVERIFY(SettingsTest::open(QSize(720, 1280), loginType));
        Var_Basic::User_Local_OpenId = QStringLiteral("openid-58");
        QVERIFY(SettingsTest::menu("mc_RegisterBtn"));
        if (loginType == 1) {
            SettingsTest::input(QStringLiteral("set_ExitTips.mc_OrdinaryLogin.txt_Password"))
                ->typeText(Var_Basic::User_Password);
        }
        QVERIFY(GuiTest::tap(QStringLiteral("set_ExitTips.mc_YesBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        QVERIFY(!GuiTest::find(QStringLiteral("face_Set")));
        const QByteArray file = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        QVERIFY2(file.contains(
                     "<id>0</id><nickname>小明</nickname><sex>2</sex><name></name><gradeid>2</gradeid>"
                     "<gracesemester>1</gracesemester><password></password><openid></openid><logintype>0</logintype>"
                     "<loginhasfirst>0</loginhasfirst><appintroduction>1</appintroduction>"),
                 file.constData());
        QVERIFY(Platform::SecretStore::value(Local_UserMessage::FunPasswordKey()).isEmpty());
        QVERIFY(Platform::SecretStore::value(Local_UserMessage::FunOpenIdKey()).isEmpty());
        QVERIFY(Var_Basic::User_Password.isEmpty() && Var_Basic::User_Session.isEmpty() &&
                Var_Basic::User_Local_Password.isEmpty());
        QCOMPARE(Var_Basic::User_Id, 0);
        QCOMPARE(Var_Basic::User_NickName, QStringLiteral("小明")); // the profile stays in memory
        QCOMPARE(Var_Net::Net_Detail_Success + Var_Net::Net_Feedback_Success, 0);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
