// Feedback in the settings: the red dot, the wait for the list and its failures, the list's
// layout and scrolling, the read report, sending a question, "留 言" from the textbook pane.
#include "AppStart.h"
#include "GuiTest.h"
#include "SettingsTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Move.h"
#include "Face/Face_Set.h"
#include "Face/Set/Face_S_Feedback.h"
#include "Platform/Http.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Basic/Basic_Text.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
const QString kGet = QStringLiteral("user.FB_Get");
const QString kRead = QStringLiteral("user.FB_UpdRead");
const QString kAsk = QStringLiteral("user.FB_Ask");

QString item(int id, const QString &ask, const QString &answer, int read)
{
    return QStringLiteral("<item><id>%1</id><ask>%2</ask><askdt>2026-12-2%3</askdt><answer>%4</answer><replydt>%5</"
                          "replydt><read>%6</read></item>")
        .arg(id)
        .arg(ask)
        .arg(id % 10)
        .arg(answer, answer.isEmpty() ? QString() : QStringLiteral("2026-12-25"))
        .arg(read);
}
QString list(const QString &items) { return standInReply(kGet, QStringLiteral("<dt>2026-12-26</dt>") + items); }
} // namespace

class TestSettingsFeedback : public QObject {
    Q_OBJECT
    StandIn server;

    static bool dot()
    {
        return SettingsTest::view()->sprite_Set->partVisible(QStringLiteral("mc_ChooseBtn.mc_FeedbackTips"));
    }
    static InputField *enterField()
    {
        return dynamic_cast<InputField *>(GuiTest::find(QStringLiteral("set_Feedback.txt_Enter")));
    }
    static Clip *itemClip(int i) { return SettingsTest::view()->sprite_Feedback->arr_List_Movie.value(i); }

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
        Platform::HttpClient::abortAll();
        GuiTest::stopApp();
    }

    // --- the red dot ---------------------------------------------------------------------------

    // Shown while the list in has unread answers.
    void dotByUnreadAnswers_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<bool>("shown");
        QTest::newRow("unread answer") << item(1, "问", "答", 0) << true;
        QTest::newRow("all read") << item(1, "问", "答", 1) << false;
        QTest::newRow("empty list") << QString() << false;
    }
    void dotByUnreadAnswers()
    {
        QFETCH(QString, items);
        QFETCH(bool, shown);
        server.reply(kGet, list(items));
        QVERIFY(SettingsTest::open());
        QCOMPARE(dot(), shown);
        QCOMPARE(SettingsTest::view()->int_StartJugeShowTips, 0);
    }

    // Built after a failed fetch: it fetches again and the dot follows the new list; a rotation
    // keeps the dot.
    void builtAfterAFailedFetch()
    {
        server.reply(kGet, standInReply(kGet, QString(), 0));
        QVERIFY(SettingsTest::open());
        QTRY_COMPARE(server.commands(kGet).size(), 2); // the session's, then the settings'
        QTRY_COMPARE(Var_Net::Net_Feedback_Success, 3);
        QVERIFY(!dot());
        QCOMPARE(SettingsTest::view()->int_StartJugeShowTips, 1); // polls on until the list is in
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        server.reply(kGet, list(item(1, "问", "答", 0)));
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        QTRY_COMPARE(server.commands(kGet).size(), 3);
        QTRY_VERIFY(dot());
        QCOMPARE(SettingsTest::view()->int_StartJugeShowTips, 0);
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QVERIFY(dot());
    }

    // --- the wait ----------------------------------------------------------------------------------

    // The entry pressed while the list is on its way waits behind "加载数据中..."; the list
    // opens the pane (and hides the dot); a failure, a reply that asks for neither outcome, or
    // no reply in time only takes the overlay away, and the pane shown stays.
    void waitForTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::newRow("list") << QStringLiteral("list") << true;
        QTest::newRow("refused") << QStringLiteral("refused") << false;
        QTest::newRow("neither") << QStringLiteral("neither") << false;
        QTest::newRow("no answer") << QStringLiteral("stall") << false;
    }
    void waitForTheList()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        if (how == QLatin1String("stall")) {
            server.stall(kGet);
        } else {
            server.reply(kGet, how == QLatin1String("list")
                                   ? list(item(1, "问", "答", 0))
                                   : standInReply(kGet, QString(), how == QLatin1String("refused") ? 0 : -1));
            server.hold(kGet);
        }
        QVERIFY(SettingsTest::open(QSize(720, 1280), 1, false));
        QCOMPARE(Var_Net::Net_Feedback_Success, 1);
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载数据中..."));
        QVERIFY(SettingsTest::view()->FunFeedbackWaiting());
        QCOMPARE(SettingsTest::view()->int_Show_Type, 5);
        // No answer ends as the time limit ends a request, here at a moment of the test's own
        // choosing rather than a short limit racing the steps above on a slow machine.
        if (how == QLatin1String("stall")) {
            QVERIFY(TestEnv::settle()); // only the stalled request is left to end
            Platform::HttpClient::abortAll();
        } else {
            server.release(0);
        }
        QTRY_VERIFY(!SettingsTest::view()->FunFeedbackWaiting());
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(SettingsTest::view()->int_Show_Type, opens ? 4 : 5);
        QCOMPARE(GuiTest::shown(QStringLiteral("set_Feedback")), opens);
        QVERIFY(!dot());
        QCOMPARE(Var_Net::Net_Feedback_Success, opens ? 2 : 3);
    }

    // Leaving during the wait stops it and takes the overlay away.
    void leavingEndsTheWait()
    {
        server.hold(kGet);
        QVERIFY(SettingsTest::open(QSize(720, 1280), 1, false));
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QVERIFY(Basic_Loading::FunIsShown());
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(!Basic_Loading::FunIsShown());
        server.release(0);
        QTRY_COMPARE(Var_Net::Net_Feedback_Success, 2);
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
    }

    // "留 言" of the textbook pane opens the feedback pane in its place.
    void liuYanFromTheTextbookPane()
    {
        QVERIFY(SettingsTest::open());
        QVERIFY(SettingsTest::menu("mc_ChangeVersionBtn"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_NextStepBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version.mc_Mask.mc_Show.mc_LiuYanBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_Mask.mc_Show.mc_LiuYanBtn")));
        QCOMPARE(SettingsTest::view()->int_Show_Type, 4);
        QVERIFY(GuiTest::shown(QStringLiteral("set_Feedback")));
        QVERIFY(!GuiTest::find(QStringLiteral("set_Version")));
    }

    // --- the list ----------------------------------------------------------------------------------

    // Items from 20 down, 20 apart: the question part is its text's height + 50 (20 without a
    // question), the answer adds its text's height + 40 and starts at the question part.
    void listLayout()
    {
        const QString longAsk = QStringLiteral(
            "这道题的答案我看不懂，能不能再讲得详细一点？特别是第二步为什么要这样移项，老师上课讲的和这里的不一样。");
        server.reply(kGet, list(item(1, longAsk, QStringLiteral("第二步两边同时减去3。"), 0) +
                                item(2, "还有一个问题", "", 1) + item(3, "", "欢迎使用！", 1)));
        QVERIFY(SettingsTest::open());
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        Face_S_Feedback *pane = SettingsTest::view()->sprite_Feedback;
        QCOMPARE(pane->arr_List_Movie.size(), 3);
        const double q0 = Basic_Text::FunAssTextHeight(longAsk, 20, 610, 2);
        const double a0 = Basic_Text::FunAssTextHeight(QStringLiteral("第二步两边同时减去3。"), 20, 610, 2);
        const double h0 = q0 + 50 + a0 + 40;
        const double q1 = Basic_Text::FunAssTextHeight(QStringLiteral("还有一个问题"), 20, 610, 2);
        const double h1 = q1 + 50;
        const double a2 = Basic_Text::FunAssTextHeight(QStringLiteral("欢迎使用！"), 20, 610, 2);
        const double h2 = 20 + a2 + 40;
        QVERIFY(q0 > q1); // the long question wraps
        QCOMPARE(itemClip(0)->pos(), QPointF(43, 20));
        QCOMPARE(itemClip(1)->pos(), QPointF(43, 20 + h0 + 20));
        QCOMPARE(itemClip(2)->pos(), QPointF(43, 20 + h0 + 20 + h1 + 20));
        QCOMPARE(GuiTest::partIn(itemClip(0), QStringLiteral("mc_Back"))->height(), h0);
        QCOMPARE(GuiTest::partIn(itemClip(0), QStringLiteral("mc_Answer"))->y(), q0 + 50);
        QCOMPARE(GuiTest::fieldIn(itemClip(0), QStringLiteral("txt_Ask_Date"))->y(), q0 + 15);
        QCOMPARE(GuiTest::fieldIn(itemClip(0), QStringLiteral("txt_Answer"))->y(), q0 + 50 + 8);
        QCOMPARE(GuiTest::fieldIn(itemClip(0), QStringLiteral("txt_Answer_Date"))->y(), q0 + 50 + 8 + a0 + 5);
        QVERIFY(itemClip(0)->partVisible(QStringLiteral("mc_FeedbackTips")));
        QCOMPARE(GuiTest::partIn(itemClip(1), QStringLiteral("mc_Back"))->height(), h1);
        QVERIFY(!itemClip(1)->partVisible(QStringLiteral("mc_Answer")));
        QVERIFY(!itemClip(1)->partVisible(QStringLiteral("txt_Answer_Date")));
        QVERIFY(!itemClip(1)->partVisible(QStringLiteral("mc_FeedbackTips")));
        QCOMPARE(GuiTest::partIn(itemClip(2), QStringLiteral("mc_Back"))->height(), h2);
        QVERIFY(!itemClip(2)->partVisible(QStringLiteral("mc_Ask")));
        QCOMPARE(GuiTest::partIn(itemClip(2), QStringLiteral("mc_Answer"))->y(), 20.0);
        QCOMPARE(pane->num_Show_Height, 20 + h0 + 20 + h1 + 20 + h2 + 20);
        QCOMPARE(GuiTest::fieldIn(itemClip(0), QStringLiteral("txt_Ask"))->text(), longAsk); // as plain text
        GuiTest::screenshot(QStringLiteral("settings-feedback-list"));
    }

    // An empty list shows no items and does not scroll; a list longer than the window scrolls
    // by dragging, and a turn keeps the items and follows the new window.
    void listScrolling()
    {
        server.reply(kGet, list(QString()));
        QVERIFY(SettingsTest::open());
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        Face_S_Feedback *pane = SettingsTest::view()->sprite_Feedback;
        QCOMPARE(pane->arr_List_Movie.size(), 0);
        QCOMPARE(pane->num_Show_Height, 20.0);
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QString many;
        for (int i = 0; i < 12; ++i)
            many += item(10 + i, QStringLiteral("第%1个问题").arg(i), QStringLiteral("第%1个回答").arg(i), 1);
        Var_Net::Net_Feedback_Success = 3;
        server.reply(kGet, list(many));
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        QTRY_COMPARE(Var_Net::Net_Feedback_Success, 2);
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        pane = SettingsTest::view()->sprite_Feedback;
        QVERIFY(pane->num_Show_Height > pane->num_Mask_Height);
        Clip *content = pane->sprite_SetFeedback->part(QStringLiteral("mc_Mask.mc_Show"));
        QCOMPARE(content->y(), 0.0);
        const QPointF from = GuiTest::centre(QStringLiteral("set_Feedback_Item3"));
        GuiTest::drag(from, from - QPointF(0, 200));
        QTRY_VERIFY(!pane->move_List.FunMove()->FunIsBusy());
        QVERIFY(content->y() < 0);
        QVERIFY(content->y() >= pane->num_Mask_Height - pane->num_Show_Height);
        const double mask = pane->num_Mask_Height;
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QCOMPARE(pane->arr_List_Movie.size(), 12);
        QVERIFY(pane->num_Mask_Height != mask);
        QVERIFY(content->y() >= pane->num_Mask_Height - pane->num_Show_Height);
    }

    // Opening with unread answers reports them read once; the marks stay until the next
    // opening and the dot does not come back. A failed report keeps them unread.
    void readReport_data()
    {
        QTest::addColumn<int>("success");
        QTest::newRow("reported") << 1;
        QTest::newRow("refused") << 0;
    }
    void readReport()
    {
        QFETCH(int, success);
        server.reply(kGet, list(item(1, "问", "答", 0) + item(2, "问二", "答二", 0)));
        server.reply(kRead, standInReply(kRead, QString(), success));
        QVERIFY(SettingsTest::open());
        QCOMPARE(Var_Main::Feedback_UnReadNum, 2);
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QTRY_COMPARE(server.commands(kRead).size(), 1);
        QCOMPARE(server.commands(kRead).first().text,
                 QStringLiteral("<user.FB_UpdRead><uid>standin-session-57</uid></user.FB_UpdRead>"));
        QTRY_COMPARE(Var_Main::Feedback_UnReadNum, success ? 0 : 2);
        QCOMPARE(Var_Main::Feedback_HasRead.mid(0, 2), success ? (QList<int>{1, 1}) : (QList<int>{0, 0}));
        QVERIFY(itemClip(0)->partVisible(QStringLiteral("mc_FeedbackTips")));
        QVERIFY(SettingsTest::menu("mc_AboutUsBtn"));
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QCOMPARE(itemClip(0)->partVisible(QStringLiteral("mc_FeedbackTips")), success == 0);
        QTRY_COMPARE(server.commands(kRead).size(), success ? 1 : 2);
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        QCOMPARE(dot(), success == 0);
    }

    // --- sending -----------------------------------------------------------------------------------

    // Empty input sends nothing; a question of blanks is sent as typed, behind the overlay; the
    // new entry comes first with the list's date, no answer and no mark, and the field empties.
    // A failure only takes the overlay away.
    void sending()
    {
        server.reply(kGet, list(item(1, "问", "答", 1)));
        server.reply(kAsk, standInReply(kAsk, QStringLiteral("<id>77</id>")));
        server.hold(kAsk);
        QVERIFY(SettingsTest::open());
        QVERIFY(SettingsTest::menu("mc_FeedbackBtn"));
        QVERIFY(GuiTest::waitFor([] { return enterField() && enterField()->hasInputFocus(); }));
        QVERIFY(enterField()->text().isEmpty());
        QCOMPARE(GuiTest::field(QStringLiteral("set_Feedback.mc_SendBtn.txt_Name"))->text(), QStringLiteral("提 交"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Feedback.mc_SendBtn")));
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kAsk).size(), 0);
        QVERIFY(!Basic_Loading::FunIsShown());
        enterField()->typeText(QStringLiteral("   "));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Feedback.mc_SendBtn")));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("上传意见反馈..."));
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(server.commands(kAsk).first().text,
                 QStringLiteral("<user.FB_Ask><uid>standin-session-57</uid><ask>   </ask></user.FB_Ask>"));
        server.release(0);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QTRY_COMPARE(Var_Main::Feedback_Num, 2);
        QCOMPARE(Var_Main::Feedback_Id.first(), QStringLiteral("77"));
        QCOMPARE(Var_Main::Feedback_Ask.first(), QStringLiteral("   "));
        QCOMPARE(Var_Main::Feedback_AskDate.first(), QStringLiteral("2026-12-26"));
        QCOMPARE(Var_Main::Feedback_Answer.first(), QString());
        QCOMPARE(Var_Main::Feedback_HasRead.first(), 1);
        QCOMPARE(Var_Main::Feedback_Id.at(1), QStringLiteral("1"));
        QCOMPARE(SettingsTest::view()->sprite_Feedback->arr_List_Movie.size(), 2);
        QCOMPARE(GuiTest::fieldIn(itemClip(0), QStringLiteral("txt_Ask_Date"))->text(), QStringLiteral("2026-12-26"));
        QVERIFY(!itemClip(0)->partVisible(QStringLiteral("mc_Answer")));
        QVERIFY(!itemClip(0)->partVisible(QStringLiteral("mc_FeedbackTips")));
        QVERIFY(enterField()->text().isEmpty());

        server.reply(kAsk, standInReply(kAsk, QString(), 0));
        enterField()->typeText(QStringLiteral("再问一次"));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Feedback.mc_SendBtn")));
        QVERIFY(Basic_Loading::FunIsShown());
        QTRY_COMPARE(server.commands(kAsk).size(), 2);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Main::Feedback_Num, 2);
        QCOMPARE(enterField()->text(), QStringLiteral("再问一次"));
    }
};

QTEST_MAIN(TestSettingsFeedback)
#include "tst_settings_feedback.moc"
