// The request layer against the in-process stand-in: the outcome of every kind of reply.
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Net.h"
#include "Basic/Basic_Xml.h"
#include "BuildSettings.h"
#include "Platform/Config.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"

#include <QScopeGuard>
#include <QtTest>

namespace {
const QString kCmd = QStringLiteral("user.CT_GHP");
const QString kText = QStringLiteral("<user.CT_GHP><uid>s&amp;1</uid></user.CT_GHP>");
} // namespace

class TestNet : public QObject {
    Q_OBJECT
    StandIn server;
    int ok = 0, fail = 0;
    Basic_Net::Ptr net;

    void send(std::function<void()> onOk = {}, std::function<void()> onFail = {})
    {
        ok = fail = 0;
        net = Basic_Net::FunSend(
            kText,
            [this, onOk] {
                ++ok;
                if (onOk)
                    onOk();
            },
            [this, onFail] {
                ++fail;
                if (onFail)
                    onFail();
            });
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        TestEnv::useServer(server);
    }
    void init()
    {
        TestEnv::watchWarnings();
        server.clearScripts();
        server.requests.clear();
        Var_Basic::Net_Failure_Type = 0;
        Var_Basic::Net_Failure_Message = QStringLiteral("untouched");
        Basic_Loading::FunRemove();
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("oks");
        QTest::addColumn<int>("fails");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("overlayRemoved");
        QTest::newRow("success 1") << standInReply(kCmd, QStringLiteral("<nowdt>2026-12-26</nowdt>")) << 1 << 0 << 0
                                   << "untouched" << false;
        QTest::newRow("success 0 with msg")
            << standInReply(kCmd, QStringLiteral("<msg>账号不存在</msg>"), 0) << 0 << 1 << 1 << "账号不存在" << false;
        QTest::newRow("success 0 without msg") << standInReply(kCmd, QString(), 0) << 0 << 1 << 1 << "" << false;
        QTest::newRow("success -1") << standInReply(kCmd, QString(), -1) << 0 << 0 << 0 << "untouched" << true;
        // A success the server never sends, or none, is a reply not understood.
        QTest::newRow("success 2") << standInReply(kCmd, QString(), 2) << 0 << 1 << 2 << "untouched" << false;
        QTest::newRow("no success") << QStringLiteral("<user.CT_GHP><msg>x</msg></user.CT_GHP>") << 0 << 1 << 2
                                    << "untouched" << false;
        QTest::newRow("empty success") << QStringLiteral("<user.CT_GHP><success></success><msg>x</msg></user.CT_GHP>")
                                       << 0 << 1 << 1 << "x" << false;
        QTest::newRow("blank success") << QStringLiteral("<user.CT_GHP><success> </success></user.CT_GHP>") << 0 << 1
                                       << 1 << "" << false;
        QTest::newRow("empty text") << QString() << 0 << 1 << 2 << "untouched" << false;
        // No document type is read: no outside entity, no expansion.
        QTest::newRow("outside entity") << QStringLiteral(
                                               "<!DOCTYPE user.CT_GHP [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                               "<user.CT_GHP><success>0</success><msg>&x;</msg></user.CT_GHP>")
                                        << 0 << 1 << 2 << "untouched" << false;
        QString laughs = QStringLiteral("<!DOCTYPE r [<!ENTITY a \"lol\">");
        for (int i = 1; i < 10; ++i)
            laughs +=
                QStringLiteral("<!ENTITY %1 \"%2%2%2%2%2%2%2%2%2%2\">").arg(QChar('a' + i)).arg(QChar('a' + i - 1));
        laughs += QStringLiteral("]><user.CT_GHP><success>1</success><msg>&j;</msg></user.CT_GHP>");
        QTest::newRow("entity expansion") << laughs << 0 << 1 << 2 << "untouched" << false;
        QTest::newRow("nested 80000 deep")
            << QStringLiteral("<user.CT_GHP><success>1</success>") + QStringLiteral("<a>").repeated(80000) +
                   QStringLiteral("</a>").repeated(80000) + QStringLiteral("</user.CT_GHP>")
            << 0 << 1 << 2 << "untouched" << false;
        QTest::newRow("nested 30 deep") << QStringLiteral("<user.CT_GHP><success>1</success>") +
                                               QStringLiteral("<a>").repeated(30) +
                                               QStringLiteral("</a>").repeated(30) + QStringLiteral("</user.CT_GHP>")
                                        << 1 << 0 << 0 << "untouched" << false;
        QTest::newRow("bigger than the bound")
            << standInReply(kCmd, QStringLiteral("<m>") + QString(70000, QLatin1Char('x')) + QStringLiteral("</m>"))
            << 0 << 1 << 2 << "untouched" << false;
        QTest::newRow("not XML") << QStringLiteral("<a><b></a>") << 0 << 1 << 2 << "untouched" << false;
    }
    void outcomes()
    {
        QFETCH(QString, reply);
        QFETCH(int, oks);
        QFETCH(int, fails);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(bool, overlayRemoved);
        server.reply(kCmd, reply);
        Platform::HttpClient::setMaxBytes(64 * 1024, Platform::HttpClient::maxMediaBytes());
        const qsizetype offThread = Basic_Net::int_ReadOffThread;
        const auto restore = qScopeGuard([offThread] {
            Basic_Net::int_ReadOffThread = offThread;
            Platform::HttpClient::setMaxBytes(BuildSettings::ReplyMaxBytes, BuildSettings::MediaMaxBytes);
        });
        // Read on the app thread, then as a long reply is, on the thread pool: the same outcome.
        for (const qsizetype from : {offThread, qsizetype(0)}) {
            Basic_Net::int_ReadOffThread = from;
            server.requests.clear();
            Var_Basic::Net_Failure_Type = 0;
            Var_Basic::Net_Failure_Message = QStringLiteral("untouched");
            Basic_Loading::FunShow(QStringLiteral("数据同步中..."));
            send();
            QTRY_COMPARE(server.requests.size(), 1);
            // Give the reply time to arrive even when it calls nothing.
            QTRY_COMPARE_WITH_TIMEOUT(ok + fail, oks + fails, 2000);
            QVERIFY(TestEnv::settle());
            QCOMPARE(ok, oks);
            QCOMPARE(fail, fails);
            QCOMPARE(Var_Basic::Net_Failure_Type, kind);
            QCOMPARE(Var_Basic::Net_Failure_Message, message);
            QCOMPARE(!Basic_Loading::FunIsShown(), overlayRemoved);
            // The stand-in got exactly the request text.
            QCOMPARE(server.requests.at(0).text, kText);
            QCOMPARE(server.requests.at(0).path, server.requestPath());
            Basic_Loading::FunRemove();
        }
    }

    void replyStaysReadable()
    {
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<ais> http://p/ </ais>")));
        QString seen;
        send([&] { seen = Basic_Xml::FunText(net->xml_Return, QStringLiteral("ais")); });
        QTRY_COMPARE(ok, 1);
        QCOMPARE(seen, QStringLiteral("http://p/"));
        QCOMPARE(Basic_Xml::FunText(net->xml_Return, QStringLiteral("ais")), QStringLiteral("http://p/"));
    }

    void rawBrokenBodiesAreUnreadable_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("garbage") << QByteArray("<html>502 Bad Gateway</html>");
        QTest::newRow("cut") << StandIn::FrameReply(standInReply(kCmd)).left(30);
        static constexpr char binary[] = "\x00\xff\xfe\x01\x80 zz \x00\x00";
        QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1);
        const QString plain = standInReply(kCmd);
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe") +
                                       QByteArray(reinterpret_cast<const char *>(plain.utf16()), plain.size() * 2);
    }
    void rawBrokenBodiesAreUnreadable()
    {
        QFETCH(QByteArray, body);
        server.replyRaw(kCmd, body);
        send();
        QTRY_COMPARE(fail, 1);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Basic::Net_Failure_Type, 2);
    }

    void errorStatusIsAConnectionError_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("404") << 404;
        QTest::newRow("302 without a place") << 302;
    }
    void errorStatusIsAConnectionError()
    {
        // Even with a good reply in the body.
        QFETCH(int, status);
        server.replyRaw(kCmd, StandIn::FrameReply(standInReply(kCmd)), status);
        send();
        QTRY_COMPARE(fail, 1);
        QCOMPARE(ok, 0);
        QCOMPARE(Var_Basic::Net_Failure_Type, 3);
    }

    void errorInsideSuccessEndsInFailureOnce()
    {
        server.reply(kCmd, standInReply(kCmd));
        send([] { throw std::runtime_error("boom"); });
        QTRY_COMPARE(fail, 1);
        QCOMPARE(ok, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 2);
    }

    void errorInsideFailureCallsItOnce()
    {
        server.reply(kCmd, standInReply(kCmd, QStringLiteral("<msg>no</msg>"), 0));
        send({}, [] { throw std::runtime_error("boom"); });
        QTRY_COMPARE(fail, 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(fail, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 1);

        server.reply(kCmd, QStringLiteral("<broken"));
        send({}, [] { throw std::runtime_error("boom"); });
        QTRY_COMPARE(fail, 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(fail, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 2);
    }

    void unknownCommandIsAConnectionError()
    {
        send(); // nothing scripted: the stand-in answers 404
        QTRY_COMPARE(fail, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 3);
    }

    void droppedConnectionIsAConnectionError()
    {
        server.drop(kCmd);
        send();
        QTRY_COMPARE(fail, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 3);
    }

    void refusedConnectionIsAConnectionError()
    {
        StandIn closed;
        const quint16 port = closed.start();
        closed.stop(); // nothing listens there any more
        Platform::Config::setServerOrigin(QStringLiteral("http://127.0.0.1:") + QString::number(port));
        Var_Basic::Reset(1, 13);
        send();
        QTRY_COMPARE(fail, 1);
        QCOMPARE(Var_Basic::Net_Failure_Type, 3);
        TestEnv::useServer(server);
    }

    void repliesInOppositeOrderReachTheirOwnCallbacks()
    {
        server.reply(kCmd, [](const StandInRequest &r) {
            const QString uid = Basic_Xml::FunText(Basic_Xml::FunParse(r.text, true), QStringLiteral("uid"));
            return standInReply(kCmd, QStringLiteral("<echo>") + uid + QStringLiteral("</echo>"));
        });
        server.hold(kCmd);
        QStringList order;
        Basic_Net::Ptr a, b;
        a = Basic_Net::FunSend(
            QStringLiteral("<user.CT_GHP><uid>A</uid></user.CT_GHP>"),
            [&] { order << QStringLiteral("a:") + Basic_Xml::FunText(a->xml_Return, QStringLiteral("echo")); }, [] {});
        b = Basic_Net::FunSend(
            QStringLiteral("<user.CT_GHP><uid>B</uid></user.CT_GHP>"),
            [&] { order << QStringLiteral("b:") + Basic_Xml::FunText(b->xml_Return, QStringLiteral("echo")); }, [] {});
        QTRY_COMPARE(server.heldCount(), 2);
        const int heldOfB = server.requests.at(0).text.contains(QStringLiteral(">B<")) ? 0 : 1;
        server.release(heldOfB);
        QTRY_COMPARE(order.size(), 1);
        server.release(1 - heldOfB);
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, (QStringList{QStringLiteral("b:B"), QStringLiteral("a:A")}));
    }
};

QTEST_MAIN(TestNet)
#include "tst_net.moc"
