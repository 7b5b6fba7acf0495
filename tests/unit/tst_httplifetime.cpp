// The request client's lifetime against the application's: its network manager, and the
// network thread under it, go with the application even while a request is still under way,
// the request answering nobody; an application made after that gets a working client again.
// The suite makes its own applications, one per case.
#include "StandIn.h"
#include "TestEnv.h"

#include "Platform/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QtTest>
#include <optional>

namespace {
const QString kSlow = QStringLiteral("/slow");
const QString kQuick = QStringLiteral("/quick");

struct App {
    int argc = 1;
    char name[32] = "tst_httplifetime";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};
} // namespace

class TestHttpLifetime : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnv::watchWarnings(); }

    void managerGoesWithTheApplication()
    {
        QPointer<QNetworkAccessManager> manager;
        int answers = 0;
        {
            std::optional<App> app(std::in_place);
            StandIn server;
            QVERIFY(server.start());
            server.stallPath(kSlow);
            manager = Platform::HttpClient::manager();
            Platform::HttpClient::get(QUrl(server.origin() + kSlow), [&](const Platform::HttpReply &) { ++answers; });
            QTRY_COMPARE(server.hits(kSlow), 1);
            QCOMPARE(Platform::HttpClient::inFlight(), 1);
            app.reset(); // the application ends with the request still under way
            QVERIFY(manager.isNull());
            QCOMPARE(Platform::HttpClient::inFlight(), 0);
        }
        QCOMPARE(answers, 0);

        // The next application's requests go through a manager of its own.
        App again;
        StandIn server;
        QVERIFY(server.start());
        server.serve(kQuick, QByteArray("fine"), "text/plain");
        QVERIFY(Platform::HttpClient::manager() != nullptr);
        std::optional<Platform::HttpReply> reply;
        Platform::HttpClient::get(QUrl(server.origin() + kQuick), [&](const Platform::HttpReply &r) { reply = r; });
        QTRY_VERIFY(reply.has_value());
        QVERIFY(reply->ok);
        QCOMPARE(reply->body, QByteArray("fine"));
    }
};

QTEST_APPLESS_MAIN(TestHttpLifetime)
#include "tst_httplifetime.moc"
