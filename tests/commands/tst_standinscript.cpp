// The stand-in's script in fragments: the default is every fragment in tools/script/, a
// suite may load only those it names (or the list downloads with only the problems it
// names), and a name that is no fragment loads nothing.
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include "Basic/Basic_Xml.h"
#include "Net/Net_Command.h"
#include "Var/Var_Basic.h"

#include <QDir>
#include <QtTest>

class TestStandInScript : public QObject {
    Q_OBJECT
    StandIn server;

    // "ok", "refused" (the stand-in's own answer to a command nobody scripted) or "none".
    QString outcome(const QString &command)
    {
        // Each callback writes its own word, so the result tells which of them ran. A third one,
        // for a reply that is neither success nor refusal, gives "neither".
        QString out = QStringLiteral("none");
        Net_Command::FunStart(
            QStringLiteral("<%1><uid>standin-session-57</uid></%1>").arg(command),
            [&out](const QDomElement &) { out = QStringLiteral("ok"); }, [&out] { out = QStringLiteral("refused"); },
            [&out] { out = QStringLiteral("neither"); });
        // Gives the reply up to eight seconds; after that the answer is "none", which no test
        // expects, so silence is never taken for a refusal.
        if (!QTest::qWaitFor([&out] { return out != QLatin1String("none"); }, 8000))
            return QStringLiteral("none");
        return out;
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        TestEnv::useServer(server);
    }
    // Only the storage is renewed here; scripts stay loaded from one test to the next. A test that
    // depends on the script therefore clears it first or replaces it through useScriptParts().
    void init() { TestEnv::freshStorage(); }

    // A list reply given whole is served a page at a time: the items of each page, the reply's
    // other elements on every page, nextpage 1 but on the last; a page beyond is the last.
    void listServedInPages_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<int>("nextpage");
        // Pages count from 0 and hold two items, so five items split into 1,2 then 3,4 then 5.
        QTest::newRow("first of three") << 5 << 0 << "1,2" << 1;
        QTest::newRow("middle") << 5 << 1 << "3,4" << 1;
        QTest::newRow("last, one item") << 5 << 2 << "5" << 0;
        // Page 7 of three gets the third page again with nextpage 0, so a client that asks too far
        // still comes to an end.
        QTest::newRow("beyond the last") << 5 << 7 << "5" << 0;
        // With four items the second page is full and also the last: it must say nextpage 0 and
        // not point to an empty third page.
        QTest::newRow("exactly two pages, the last") << 4 << 1 << "3,4" << 0;
        QTest::newRow("no item") << 0 << 0 << "" << 0;
    }
    void listServedInPages()
    {
        QFETCH(int, items);
        QFETCH(int, page);
        server.clearScripts();
        // The whole reply says nextpage 0 itself. Serving it in pages has to replace that value,
        // which is why the test counts the element below.
        QString reply = QStringLiteral("<user.CT_GUTopics><success>1</success><nextpage>0</nextpage>");
        for (int i = 1; i <= items; ++i)
            reply += QStringLiteral("<item><id>%1</id></item>").arg(i);
        QString error;
        // The CDATA section lets the reply stand inside the script as plain text. msg comes after
        // the items, so elements on both sides of the list are covered.
        QVERIFY2(StandInScript::loadText(
                     server,
                     QStringLiteral("<standin><command name=\"user.CT_GUTopics\" per-page=\"2\"><![CDATA[") + reply +
                         QStringLiteral("<msg>m</msg></user.CT_GUTopics>]]></command></standin>"),
                     &error),
                 qPrintable(error));
        QDomElement got;
        Net_Command::FunStart(
            QStringLiteral("<user.CT_GUTopics><uid>s</uid><page>%1</page></user.CT_GUTopics>").arg(page),
            [&got](const QDomElement &r) { got = r; });
        QTRY_VERIFY(!got.isNull());
        QStringList ids;
        for (const QDomElement &item : Basic_Xml::FunChildren(got, QStringLiteral("item")))
            ids.append(Basic_Xml::FunText(item, QStringLiteral("id")));
        // QTEST compares with the data column of that name, so ids and nextpage need no QFETCH.
        QTEST(ids.join(QLatin1Char(',')), "ids");
        // Exactly one nextpage: a second one added beside the original would leave it to the
        // reader which of them counts.
        QCOMPARE(Basic_Xml::FunChildren(got, QStringLiteral("nextpage")).size(), 1);
        QTEST(Basic_Xml::FunInt(got, QStringLiteral("nextpage")), "nextpage");
        QCOMPARE(Basic_Xml::FunText(got, QStringLiteral("msg")), QStringLiteral("m"));
    }

    // A fragment file left out of the list would silently drop out of the default script.
    void everyFragmentIsPartOfTheDefault()
    {
        // Read from the source folder given at build time, so a newly added file counts without a
        // change to this test.
        QStringList files = QDir(QStringLiteral(CUOTIBEN_SOURCE_DIR "/tools/script"))
                                .entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        // Drops the four characters of ".xml", leaving the bare name under which a part is listed.
        for (QString &f : files)
            f.chop(4);
        QStringList named = StandInScript::parts();
        // The order of parts() does not matter here, only that both sides hold the same names.
        named.sort();
        QCOMPARE(named, files);
    }

    void namedFragmentsAnswerAlone_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("answered");
        const QStringList all = StandInScript::parts();
        QTest::newRow("default: sign-in") << all << "user.LGN_Reg" << true;
        QTest::newRow("default: feedback") << all << "user.FB_Get" << true;
        QTest::newRow("default: practice plan") << all << "user.CT_G4Examples" << true;
        QTest::newRow("accounts: sign-in") << QStringList{"accounts"} << "user.LGN_Reg" << true;
        // Paired with the row below: units are refused with accounts alone and answered once
        // filing is added, which shows that the answer comes from filing.
        QTest::newRow("accounts: no units") << QStringList{"accounts"} << "user.CT_GDy" << false;
        QTest::newRow("accounts, filing: units") << QStringList{"accounts", "filing"} << "user.CT_GDy" << true;
        QTest::newRow("wrongbook: no sign-in") << QStringList{"wrongbook"} << "user.LGN_Reg" << false;
        QTest::newRow("wrongbook: delete") << QStringList{"wrongbook"} << "user.CT_DelTopic" << true;
        // An empty list means no fragment at all, not the default.
        QTest::newRow("none") << QStringList{} << "user.Vs_GetVs" << false;
    }
    void namedFragmentsAnswerAlone()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, command);
        QFETCH(bool, answered);
        // Has to replace what the row before loaded; otherwise the rows that expect a refusal
        // would be answered by older fragments.
        QVERIFY(TestEnv::useScriptParts(server, parts));
        QCOMPARE(outcome(command), answered ? QStringLiteral("ok") : QStringLiteral("refused"));
    }

    // Fragments load on top of what a suite scripted itself.
    void fragmentsLoadOnTop()
    {
        server.clearScripts();
        // Scripted before the fragment is loaded, so the first check below fails if loading clears
        // what was there.
        server.reply(QStringLiteral("user.Own"), QStringLiteral("<user.Own><success>1</success></user.Own>"));
        QString error;
        QVERIFY2(StandInScript::loadParts(server, {QStringLiteral("settings")}, &error), qPrintable(error));
        QCOMPARE(outcome(QStringLiteral("user.Own")), QStringLiteral("ok"));
        QCOMPARE(outcome(QStringLiteral("user.FB_Get")), QStringLiteral("ok"));
    }

    // The list downloads narrowed to the named problems; the QQ pupil's stay empty.
    void listsKeepTheNamedProblems_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("expected");
        const QString filed = QStringLiteral("user.CT_GTopics4Finished");
        const QString unfiled = QStringLiteral("user.CT_GUTopics");
        QTest::newRow("filed, one kept") << "standin-session-57" << filed << QStringList{"501"} << QStringList{"501"};
        // 502 is an unfiled problem, so the filed download has nothing left to keep. The next row
        // is the reverse: of 501 and 502 only 502 is unfiled.
        QTest::newRow("filed, none kept") << "standin-session-57" << filed << QStringList{"502"} << QStringList{};
        QTest::newRow("unfiled kept") << "standin-session-57" << unfiled << QStringList{"501", "502"}
                                      << QStringList{"502"};
        // Session 58 is another pupil: naming 501 must not bring a problem of pupil 57 into this
        // list.
        QTest::newRow("QQ pupil") << "standin-session-58" << filed << QStringList{"501"} << QStringList{};
    }
    void listsKeepTheNamedProblems()
    {
        QFETCH(QString, session);
        QFETCH(QString, command);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, expected);
        server.clearScripts();
        QVERIFY(StandInScript::loadLists(server, kept));
        QStringList ids;
        // Two rows expect an empty list, so ids alone cannot show whether the reply has come; done
        // does.
        bool done = false;
        Net_Command::FunStart(QStringLiteral("<%1><uid>%2</uid><page>0</page></%1>").arg(command, session),
                              [&](const QDomElement &reply) {
                                  const QDomNodeList items = reply.elementsByTagName(QStringLiteral("item"));
                                  for (int i = 0; i < items.size(); ++i)
                                      ids << items.at(i).firstChildElement(QStringLiteral("id")).text();
                                  done = true;
                              });
        QTRY_VERIFY(done);
        QCOMPARE(ids, expected);
    }

    void unknownFragmentLoadsNothing()
    {
        server.clearScripts();
        QString error;
        // The first name is valid and the second is misspelt on purpose. All names have to be
        // checked before anything is loaded, or accounts would already be in place when the second
        // one fails.
        QVERIFY(!StandInScript::loadParts(server, {QStringLiteral("accounts"), QStringLiteral("acounts")}, &error));
        QVERIFY2(error.contains(QLatin1String("acounts")), qPrintable(error));
        // Sign-in belongs to accounts, so a refusal here proves that the valid name was not loaded
        // either.
        QCOMPARE(outcome(QStringLiteral("user.LGN_Reg")), QStringLiteral("refused"));
        // Must be announced before the call that logs it. Qt Test also fails the test if the
        // message does not appear, so the wording is checked as well.
        QTest::ignoreMessage(QtWarningMsg, "stand-in script: no script part visits");
        QVERIFY(!TestEnv::useScriptParts(server, {QStringLiteral("visits")}));
    }
};

QTEST_MAIN(TestStandInScript)
#include "tst_standinscript.moc"
