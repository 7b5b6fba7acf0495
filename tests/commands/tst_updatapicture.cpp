// The edited-picture upload against the stand-in: what it sends, and that nothing else
// happens whatever the server answers.
#include "CommandSuite.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Net/Net_UpDataPicture.h"
#include "Platform/Config.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
const QString kScript = QStringLiteral("ct_uploadimgpypedit.php");
const QString kPath = QStringLiteral("upload/2026/01/p501.jpg");
const QByteArray kJpeg("\xFF\xD8\xFF\xE0 new picture \xFF\xD9", 17);
} // namespace

class TestUpDataPicture : public QObject, public CommandSuite {
    Q_OBJECT

    QList<StandInRequest> uploads() const { return posts(kScript); }

private slots:
    void initTestCase() { QVERIFY(startServer()); }
    void init()
    {
        freshTest(QStringLiteral("s-57"));
        TestEnv::writeFile(kPath, kJpeg);
    }

    void sendsThePictureOnce()
    {
        server.upload(kScript, [](const StandInRequest &) { return standInReply(QStringLiteral("upload")); });
        Net_UpDataPicture up(kPath);
        QVERIFY(up.FunSent());
        QCOMPARE(up.bytearray_Picture, kJpeg);
        // The request leaves from the event loop, so the count is polled; at(0) on the next line
        // needs that one entry.
        QTRY_COMPARE(uploads().size(), 1);
        const StandInRequest r = uploads().at(0);
        QCOMPARE(r.path, server.scriptFolder() + QLatin1Char('/') + kScript);
        QCOMPARE(r.body, kJpeg);
        QCOMPARE(r.decodedQuery.value(QStringLiteral("uid")), QStringLiteral("57")); // the numeric id, not the session
        QCOMPARE(r.decodedQuery.value(QStringLiteral("imgexistflag")), QStringLiteral("1"));
        QCOMPARE(r.decodedQuery.value(QStringLiteral("imgpath")), kPath);
        QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
        QCOMPARE(TestEnv::readFile(kPath), kJpeg); // the device keeps its picture
    }

    void refusedPathsSendNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("leaves storage") << "../outside.jpg";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("an app file") << "UserLister.xml";
        QTest::newRow("a list file") << "Cache/57/Grade5/AnalysisListData.xml";
        QTest::newRow("no such picture") << "upload/none.jpg";
        QTest::newRow("empty") << "";
    }
    void refusedPathsSendNothing()
    {
        QFETCH(QString, path);
        // The two app files really exist here, so their rows can only be refused for what the path
        // names, not for a missing file.
        TestEnv::writeFile(QStringLiteral("UserLister.xml"), "<a/>");
        TestEnv::writeFile(QStringLiteral("Cache/57/Grade5/AnalysisListData.xml"), "<a/>");
        server.upload(kScript, [](const StandInRequest &) { return standInReply(QStringLiteral("upload")); });
        Net_UpDataPicture up(path);
        QVERIFY(!up.FunSent());
        // A count of 0 is true at once, so a stray request needs time to arrive before the check
        // means anything.
        QVERIFY(TestEnv::settle());
        QCOMPARE(uploads().size(), 0);
    }

    void anyReplyEndsQuietly_data()
    {
        QTest::addColumn<int>("kind");
        // The numbers select the branch below: 0 to 2 script an answer, and 3 points the client at
        // another origin instead.
        QTest::newRow("refused") << 0;
        QTest::newRow("success -1") << 1;
        QTest::newRow("unreadable") << 2;
        QTest::newRow("no server") << 3;
    }
    void anyReplyEndsQuietly()
    {
        QFETCH(int, kind);
        if (kind == 0)
            server.upload(kScript, [](const StandInRequest &) {
                return standInReply(QStringLiteral("upload"), "<msg>no</msg>", 0);
            });
        else if (kind == 1)
            server.upload(kScript,
                          [](const StandInRequest &) { return standInReply(QStringLiteral("upload"), QString(), -1); });
        else if (kind == 2)
            server.upload(kScript, [](const StandInRequest &) { return QStringLiteral("<<not xml"); });
        else
            Platform::Config::setServerOrigin(QStringLiteral("http://127.0.0.1:9"));
        Net_UpDataPicture up(kPath);
        // True even when no server answers: the result says that the upload was started, not how
        // it ended.
        QVERIFY(up.FunSent());
        QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
        QCOMPARE(TestEnv::readFile(kPath), kJpeg);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestUpDataPicture)
#include "tst_updatapicture.moc"
