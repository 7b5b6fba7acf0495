// The QQ and Weibo road through the web view: the web server's sign-in page leads to the
// result address with a code, the code is exchanged for a session, and the flow goes on
// to the profile form, the session or the other-device prompt.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Face/Login/Face_L_OtherLogin.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/Stage.h"
#include "Platform/WebView.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
const QString kGetSession = QStringLiteral("user.LGN_GetSession");
const QString kSessionCk = QStringLiteral("user.LGN_SessionCk");
const QString kInfo = QStringLiteral("user.LGN_GetUInfo");
const QString kForce = QStringLiteral("user.LGN_Force");
const QString kQQPage = QStringLiteral("/zpkra_v2/auth/qq_login.php");
const QString kWeiboPage = QStringLiteral("/zpkra_v2/auth/wb_login.php");

// A sign-in page that goes on to an address at once.
QByteArray pageTo(const QString &address)
{
    return QStringLiteral("<html><body>登录<script>location.replace('%1');</script></body></html>")
        .arg(address)
        .toUtf8();
}
QString sessionCk(int first, const QString &syn)
{
    return standInReply(
        kSessionCk,
        QStringLiteral("<uid>58</uid><username>qq58</username><ssid>ss58</ssid><firstlogin>%1</firstlogin>%2")
            .arg(first)
            .arg(syn.isNull() ? QString() : QStringLiteral("<syn>%1</syn>").arg(syn)));
}
} // namespace

class TestOtherLogin : public QObject {
    Q_OBJECT
    StandIn server;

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
        server.serve(kQQPage, pageTo(QStringLiteral("/zpkra_v2/wap/?code=qq-1&state=x")), "text/html");
        server.serve(kWeiboPage, pageTo(QStringLiteral("/zpkra_v2/wap/wb-2")), "text/html");
        // The Weibo road's result page lies under the result path, not at it: served too, so
        // the web view shows it instead of the browser's error page for a missing one.
        server.serve(QStringLiteral("/zpkra_v2/wap/wb-2"), QByteArray("<html><body>登录中…</body></html>"),
                     "text/html");
    }
    void cleanup()
    {
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        QVERIFY(TestEnv::settle());
        GuiTest::stopApp();
    }

    // The exchange and where the flow goes on; the stored kind follows the sign-in.
    void road_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("syn");
        QTest::addColumn<QString>("next");
        QTest::newRow("QQ, first sign-in") << 1 << 1 << "1"
                                           << "l_RegisterOver";
        QTest::newRow("QQ, profile done") << 1 << 0 << "1"
                                          << "f_Main";
        QTest::newRow("QQ, other device, first sign-in") << 1 << 1 << "0"
                                                         << "l_RegisterOver";
        QTest::newRow("Weibo, no syn, profile done") << 2 << 0 << QString() << "f_Main";
    }
    void road()
    {
        QFETCH(int, kind);
        QFETCH(int, first);
        QFETCH(QString, syn);
        QFETCH(QString, next);
        server.reply(kSessionCk, sessionCk(first, syn));
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(kind == 1 ? QStringLiteral("btn_QQLogin") : QStringLiteral("btn_WeiBoLogin")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_OtherLogin")));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kSessionCk).size() == 1; }, 15000));
        QCOMPARE(server.commands(kGetSession).value(0).text,
                 kind == 1
                     ? QStringLiteral(
                           "<user.LGN_GetSession><code>qq-1&amp;state=x</code><type>1</type></user.LGN_GetSession>")
                     : QStringLiteral(
                           "<user.LGN_GetSession><code>%1/zpkra_v2/wap/wb-2</code><type>2</type></user.LGN_GetSession>")
                           .arg(server.origin()));
        QCOMPARE(server.commands(kSessionCk).value(0).text,
                 QStringLiteral("<user.LGN_SessionCk><ssid>standin-qq-session</ssid><mackey>%1</mackey><flag>1</flag></"
                                "user.LGN_SessionCk>")
                     .arg(Var_Basic::Equipment_Id));
        const bool other = syn != QLatin1String("1") && !syn.isNull();
        if (other || (syn.isNull() && first == 0)) {
            // Anything but "1" asks first; the forced login lets the sign-in go on.
            QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
            QVERIFY(!GuiTest::shown(QStringLiteral("l_OtherLogin")));
            QVERIFY(Platform::WebView::shownViews().isEmpty());
            QVERIFY(TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("<logintype>0</logintype>"));
            QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
            QVERIFY(GuiTest::waitFor([this] { return server.commands(kForce).size() == 1; }));
            QVERIFY(server.commands(kForce).value(0).text.startsWith(QStringLiteral("<user.LGN_Force><uid>58</uid>")));
        }
        QVERIFY(GuiTest::waitShown(next));
        QCOMPARE(server.commands(kInfo).size(), first == 0 ? 1 : 0);
        QVERIFY(Platform::WebView::shownViews().isEmpty());
        Local_UserMessage::FunGet();
        QCOMPARE(Var_Basic::User_Local_LoginType, kind + 1);
        QCOMPARE(Var_Basic::User_Local_Id, 58);
        QCOMPARE(Var_Basic::User_Local_OpenId, QStringLiteral("standin-openid-58"));
        QCOMPARE(Var_Basic::User_Local_Password, QString());
        QVERIFY(!TestEnv::readFile(QStringLiteral("UserLister.xml")).contains("standin-openid-58"));
    }

    // Only the web server's result path hands over a code: each page first goes to a foreign
    // address (which may well load: the provider's pages lie elsewhere), then on to the real
    // result page, and only that one's code is exchanged.
    void foreignAddressesAreIgnored_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("another host") << "http://localhost:{port}/zpkra_v2/wap/?code=evil";
        QTest::newRow("another path") << "/zpkra_v2/wapx/?code=evil";
        QTest::newRow("result path later in the address") << "/x/?next={origin}/zpkra_v2/wap/?code=evil";
    }
    void foreignAddressesAreIgnored()
    {
        QFETCH(QString, address);
        address.replace(QStringLiteral("{port}"), QString::number(server.port()));
        address.replace(QStringLiteral("{origin}"), server.origin());
        const QString good = QStringLiteral("/zpkra_v2/wap/?code=good");
        server.serve(kQQPage,
                     QStringLiteral("<html><body><script>location.replace('%1');"
                                    "setTimeout(function(){location.replace('%2');},300);</script></body></html>")
                         .arg(address, good)
                         .toUtf8(),
                     "text/html");
        server.serve(QStringLiteral("/zpkra_v2/wapx/"), pageTo(good), "text/html");
        server.serve(QStringLiteral("/x/"), pageTo(good), "text/html");
        server.reply(kGetSession, standInReply(kGetSession, QString(), 0));
        QVERIFY(GuiTest::startAtChoice());
        const QByteArray before = TestEnv::readFile(QStringLiteral("UserLister.xml"));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_QQLogin")));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kGetSession).size() == 1; }, 15000));
        QVERIFY(server.commands(kGetSession).value(0).text.contains(QStringLiteral("<code>good</code>")));
        for (const StandInRequest &r : server.commands(kGetSession))
            QVERIFY(!r.text.contains(QStringLiteral("evil")));
        // A refused exchange closes the view silently, takes the web view away and stores
        // nothing.
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_OtherLogin")); }));
        QVERIFY(Platform::WebView::shownViews().isEmpty());
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(server.commands(kSessionCk).isEmpty());
        QCOMPARE(TestEnv::readFile(QStringLiteral("UserLister.xml")), before);
        QVERIFY(GuiTest::shown(QStringLiteral("l_Detail")));
    }

    // The road through the provider: the web server's page leads to the provider's own sign-in
    // page on another host, which leads back to the result path with the code.
    void theRoadLeadsThroughTheProvidersPages()
    {
        StandIn provider;
        QVERIFY(provider.start());
        const QString result = server.origin() + QStringLiteral("/zpkra_v2/wap/?code=from-provider");
        provider.serve(QStringLiteral("/oauth2/authorize"), pageTo(result), "text/html");
        server.serve(kQQPage, pageTo(QStringLiteral("http://localhost:%1/oauth2/authorize").arg(provider.port())),
                     "text/html");
        server.reply(kGetSession, standInReply(kGetSession, QString(), 0));
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("btn_QQLogin")));
        QVERIFY(GuiTest::waitFor([this] { return server.commands(kGetSession).size() == 1; }, 15000));
        QCOMPARE(provider.hits(QStringLiteral("/oauth2/authorize")), 1);
        QVERIFY(server.commands(kGetSession).value(0).text.contains(QStringLiteral("<code>from-provider</code>")));
    }

    void whereTheViewMayGo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the web server") << "http://127.0.0.1:8090/zpkra_v2/auth/qq_login.php" << true;
        QTest::newRow("the provider, https") << "https://graph.qq.example/oauth2.0/authorize?x=1" << true;
        QTest::newRow("another host, http") << "http://open.weibo.example/login" << true;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://files.example/a" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("a user part") << "http://me@graph.qq.example/" << false;
        QTest::newRow("no host") << "http:///x" << false;
    }
    void whereTheViewMayGo()
    {
        QFETCH(QString, address);
        QTEST(Platform::WebView::mayVisit(QUrl(address)), "allowed");
    }

    // The web view fills the box less 10 units on each side; a turn reloads the page at
    // the new size.
    void viewportAndRotation()
    {
        server.serve(kQQPage, QByteArray("<html><body>QQ</body></html>"), "text/html");
        QVERIFY(GuiTest::startAtChoice());
        QVERIFY(GuiTest::tap(QStringLiteral("btn_QQLogin")));
        QVERIFY(GuiTest::waitFor([this] { return server.hits(kQQPage) == 1; }, 15000));
        const double k = 1280 / Var_Basic::Screen_ShowHeight;
        QCOMPARE(Platform::WebView::shownViews().size(), 1);
        QCOMPARE(Platform::WebView::shownViews().value(0)->geometry(),
                 QRect(qRound((720 - 500 * k) / 2), qRound((1280 - 520 * k) / 2), qRound(500 * k), qRound(520 * k)));
        QVERIFY(TestEnv::settle());
        GuiTest::screenshot(QStringLiteral("otherlogin-portrait"));
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QVERIFY(GuiTest::waitFor([this] { return server.hits(kQQPage) == 2; }, 15000));
        QCOMPARE(Platform::WebView::shownViews().size(), 1);
        const double k2 = 720 / Var_Basic::Screen_ShowHeight;
        QCOMPARE(Platform::WebView::shownViews().value(0)->geometry().size(),
                 QSize(qRound(720 * k2), qRound(520 * k2)));
        QVERIFY(qAbs(GuiTest::clip(QStringLiteral("l_OtherLogin.mc_Box"))->width() - 740) < 1e-6);
        // A tap on the backdrop closes the view, taking the web view away.
        QVERIFY(GuiTest::tapAt(QPointF(5, 5)));
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("l_OtherLogin")); }));
        QVERIFY(Platform::WebView::shownViews().isEmpty());
    }
};

QTEST_MAIN(TestOtherLogin)
#include "tst_otherlogin.moc"
