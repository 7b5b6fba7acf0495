// One page of a visit against the in-process stand-in: the request texts page by page, the
// reply read into the visit state (problem elements, unit names, latest ids), a reply that
// fails in any way leaving the state exactly as it was, a page no longer wanted, and the
// picture preload into the visit's own cache, which touches nothing of the pupil's own.
#include "CommandSuite.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "VisitTest.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Local/Local_AllListData.h"
#include "Net/Net_Example.h"
#include "Platform/Http.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"

#include <QDirIterator>
#include <QtTest>

namespace {
using Elements = QList<QPair<QString, QString>>;
const QString kSession = QStringLiteral("standin-session-57");

QStringList storedFiles()
{
    QStringList out;
    const QString root = Platform::Storage::storageRoot();
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(root).relativeFilePath(it.next()));
    out.sort();
    return out;
}

// What a test compares of the visit state before and after a failed page.
QStringList snapshot()
{
    QStringList s{QString::number(Var_Example::Page_Now),
                  QString::number(Var_Example::Page_HasNext),
                  QString::number(Var_Example::User_Grade_Id),
                  QString::number(Var_Example::User_Grace_Semester),
                  Var_Example::Address_Picture,
                  Var_Example::Address_Sound,
                  QString::number(Var_Example::Subject_Num),
                  QString::number(Var_Example::Book_Num),
                  QString::number(Var_Example::Recently_Exam_Num),
                  Var_Example::Recently_Exam_Id.join(QLatin1Char(',')),
                  QString::number(Var_Example::AnalysisList_Exam_Num),
                  QString::number(Var_Example::All_Exam_Num),
                  QString::number(Var_Example::DetailFace_ShowPlace),
                  QString::number(Var_Example::DetailFace_ShowSubject)};
    for (const Data_Exam &e : Var_Example::All_Exam_Data)
        s << e.VCode << e.UnitName;
    for (const QString &n : Var_Example::Subject_Name)
        s << n;
    return s;
}
} // namespace

class TestVisitFetch : public QObject, public CommandSuite {
    Q_OBJECT

    // Sends one page and waits for its end; wanted says whether the asker still wants it.
    bool fetch(std::function<bool()> wanted = {})
    {
        const int before = ok + fail;
        Net_Example::FunStart(onOk(), onFail(), std::move(wanted));
        return QTest::qWaitFor([&] { return ok + fail == before + 1; }, 8000);
    }
    void answer(const QString &inner, int nextbln = 1)
    {
        server.reply(VisitTest::kCommand, VisitTest::reply(server.origin(), inner, nextbln));
    }
    QStringList picturesAsked() const
    {
        QStringList out;
        for (const auto &r : server.requests)
            if (r.path.startsWith(QLatin1String("/visit/pictures/")))
                out << r.path.mid(16);
        return out;
    }
    bool preloadDone() const
    {
        return Platform::HttpClient::inFlight() == 0 && Basic_Loader::FunWaitingDownloads() == 0;
    }

private slots:
    void initTestCase() { QVERIFY(startServer()); }
    void init()
    {
        freshTest(kSession);
        VisitTest::reset();
        Basic_SavePicture::int_Slot_Ms = 1;
        Platform::HttpClient::setTimeoutMs(3000);
    }
    void cleanup()
    {
        // A downloaded picture is still decoded off the app thread and then queued for its
        // write: left running, it would write into the next case's fresh storage.
        QTRY_VERIFY(preloadDone());
        QVERIFY(TestEnv::settle());
        QVERIFY(preloadDone());
        Basic_SavePicture::Reset();
    }

    // "next" is 0 for the first page and n after n pages that came in; failures and a page
    // no longer wanted do not count, and the page asked again is the same.
    void requestTexts()
    {
        answer(QString());
        QVERIFY(fetch());
        server.reply(VisitTest::kCommand, standInReply(VisitTest::kCommand, QStringLiteral("<msg>busy</msg>"), 0));
        QVERIFY(fetch());
        server.replyRaw(VisitTest::kCommand, "not a reply");
        QVERIFY(fetch());
        answer(QString());
        QVERIFY(fetch([] { return false; }));
        QVERIFY(fetch());
        QVERIFY(fetch());
        QCOMPARE(ok, 3);
        QCOMPARE(fail, 3);
        QCOMPARE(Var_Example::Page_Now, 3);
        const QList<StandInRequest> sent = server.commands(VisitTest::kCommand);
        QStringList texts;
        for (const auto &r : sent)
            texts << r.text;
        QCOMPARE(texts, QStringList({VisitTest::request(kSession, 0), VisitTest::request(kSession, 1),
                                     VisitTest::request(kSession, 1), VisitTest::request(kSession, 1),
                                     VisitTest::request(kSession, 1), VisitTest::request(kSession, 2)}));
        QStringList names = server.commandNames();
        names.removeDuplicates();
        QCOMPARE(names, QStringList{VisitTest::kCommand}); // nothing else is sent
    }

    // Each element of an unanalysed ("topic") and an analysed ("item") problem lands in its
    // field; an element a topic does not carry stays as in a new record, and so does a
    // missing one; counters and ids read as integers, the width as a number.
    void problemElements_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        struct Row {
            const char *element, *text, *field;
            bool topic, number;
        };
        const Row rows[] = {
            {"id", "801", "Id", true, true},
            {"width", "640.5", "PictureWidth", true, true},
            {"path", "upload/a.jpg", "PictureAddress", true, false},
            {"imgdeal", "1|2|3", "HiddenAnswer", true, false},
            {"course", "2", "Subject", true, true},
            {"bbid", "13", "Version", true, true},
            {"verify", "2026111008", "VCode", true, false},
            {"dcrbtxt", "a <b> & c", "ProblemText", true, false},
            {"createdt", "2026-11-10", "CreateDate", true, false},
            {"dyid", "201", "UnitId", false, true},
            {"knowledge", "k", "Knowlege", false, false},
            {"rsnids", "12-7,8", "WrongReason", false, false},
            {"cids", "5,6", "ExampleId", false, false},
            {"handwrite", "0|5|1|0,0,1,1|0", "AnswerDraw", false, false},
            {"imgpath", "a.jpg,,b.jpg", "AnswerPicture", false, false},
            {"mp3path", "v.mp3", "AnswerSound", false, false},
            {"lookcnt", "3", "SeeNum", false, true},
            {"docnt", "2", "DoNum", false, true},
            {"wrongcnt", "1", "WrongNum", false, true},
            {"video", "over:1#sound:#width:1136", "AnswerVideo", false, false},
            {"formula", "0,s:1,-1,", "AnswerFormula", false, false},
            {"analysistxt", "先算", "AnswerAnalysis", false, false},
            {"rst3", "2", "DoPass", false, true},
        };
        for (const Row &r : rows) {
            const QString text = QString::fromUtf8(r.text);
            QTest::addRow("item %s", r.element) << "item" << r.element << text << r.field << text;
            const QString kept = r.number ? QStringLiteral("0") : QString();
            QTest::addRow("topic %s", r.element) << "topic" << r.element << text << r.field << (r.topic ? text : kept);
        }
        QTest::newRow("item lookcnt empty") << "item"
                                            << "lookcnt"
                                            << ""
                                            << "SeeNum"
                                            << "0";
        QTest::newRow("item id not a number") << "item"
                                              << "id"
                                              << "x"
                                              << "Id"
                                              << "0";
    }
    void problemElements()
    {
        QFETCH(QString, kind);
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        answer(VisitTest::problem(kind, {{element, text.toHtmlEscaped()}}));
        QVERIFY(fetch());
        QCOMPARE(ok, 1);
        const QList<Data_Exam> &list =
            kind == QLatin1String("item") ? Var_Example::All_Exam_Data : Var_Example::AnalysisList_Exam_Data;
        QCOMPARE(list.size(), 1);
        const Data_Exam &e = list.first();
        const QHash<QString, QString> fields{{"Id", QString::number(e.Id)},
                                             {"PictureWidth", QString::number(e.PictureWidth)},
                                             {"PictureAddress", e.PictureAddress},
                                             {"HiddenAnswer", e.HiddenAnswer},
                                             {"Subject", QString::number(e.Subject)},
                                             {"Version", QString::number(e.Version)},
                                             {"VCode", e.VCode},
                                             {"ProblemText", e.ProblemText},
                                             {"CreateDate", e.CreateDate},
                                             {"UnitId", QString::number(e.UnitId)},
                                             {"Knowlege", e.Knowlege},
                                             {"WrongReason", e.WrongReason},
                                             {"ExampleId", e.ExampleId},
                                             {"AnswerDraw", e.AnswerDraw},
                                             {"AnswerPicture", e.AnswerPicture},
                                             {"AnswerSound", e.AnswerSound},
                                             {"SeeNum", QString::number(e.SeeNum)},
                                             {"DoNum", QString::number(e.DoNum)},
                                             {"WrongNum", QString::number(e.WrongNum)},
                                             {"AnswerVideo", e.AnswerVideo},
                                             {"AnswerFormula", e.AnswerFormula},
                                             {"AnswerAnalysis", e.AnswerAnalysis},
                                             {"DoPass", QString::number(e.DoPass)}};
        QCOMPARE(fields.value(field, QStringLiteral("<no field>")), expected);
        QCOMPARE(e.HasPractice, 1); // as a new record
    }

    // An analysed problem's unit is looked up in the first of the reply's books with its
    // subject and edition (the integer before any "|"), and only there.
    void unitNames_data()
    {
        QTest::addColumn<int>("course");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::newRow("first book") << 2 << 12 << 201 << "第一单元 加法";
        QTest::newRow("only the first book is searched") << 2 << 12 << 205 << "";
        QTest::newRow("other edition") << 2 << 13 << 201 << "一 加法";
        QTest::newRow("other subject") << 1 << 12 << 201 << "";
        QTest::newRow("no such edition") << 2 << 14 << 201 << "";
        QTest::newRow("unit 0") << 2 << 12 << 0 << "";
    }
    void unitNames()
    {
        QFETCH(int, course);
        QFETCH(int, edition);
        QFETCH(int, unit);
        QFETCH(QString, name);
        const QString books =
            QStringLiteral("<group><course>2</course><bb>12|5-6</bb><dy><id>201</id><name>第一单元 "
                           "加法</name></dy><dy><id>203</id><name>三</name></dy></group>"
                           "<group><course>2</course><bb>12</bb><dy><id>205</id><name>五</name></dy></group>"
                           "<group><course>2</course><bb>13</bb><dy><id>201</id><name>一 加法</name></dy></group>");
        answer(books + VisitTest::problem(QStringLiteral("item"), {{"course", QString::number(course)},
                                                                   {"bbid", QString::number(edition)},
                                                                   {"dyid", QString::number(unit)}}));
        QVERIFY(fetch());
        QCOMPARE(Var_Example::Book_Num, 3);
        QCOMPARE(Var_Example::All_Exam_Data.first().UnitName, name);
    }

    // The pupil's lists in reply order, "tids" split at ",", nextbln and the bases.
    void pupilData()
    {
        answer(QStringLiteral("<tids>5,9,5</tids>"
                              "<pcs><csid>2</csid><csname>数学</csname><bb>12|3-4</bb><bbname>人教版</bbname></pcs>"
                              "<pcs><csid>1</csid><csname>语&lt;文&gt;</csname><bb>0</bb><bbname></bbname></pcs>") +
                   VisitTest::problem(QStringLiteral("topic"), {{"verify", "t1"}}) +
                   VisitTest::problem(QStringLiteral("topic"), {{"verify", "t2"}}),
               0);
        QVERIFY(fetch());
        QCOMPARE(Var_Example::Recently_Exam_Id, QStringList({"5", "9", "5"}));
        QCOMPARE(Var_Example::Recently_Exam_Num, 3);
        QCOMPARE(Var_Example::Subject_Id, QList<int>({2, 1}));
        QCOMPARE(Var_Example::Subject_Name, QStringList({"数学", "语<文>"}));
        QCOMPARE(Var_Example::Subject_Version, QStringList({"12|3-4", "0"}));
        QCOMPARE(Var_Example::Subject_VersionName, QStringList({"人教版", ""}));
        QCOMPARE(Var_Example::AnalysisList_Exam_Num, 2);
        QCOMPARE(Var_Example::AnalysisList_Exam_Data.at(1).VCode, QStringLiteral("t2"));
        QCOMPARE(Var_Example::Page_HasNext, 0);
        QCOMPARE(Var_Example::User_Grade_Id, 3);
        QCOMPARE(Var_Example::User_Grace_Semester, 1);
        QCOMPARE(Var_Example::Address_Picture, server.origin() + QStringLiteral("/visit/pictures/"));
        QCOMPARE(Var_Example::Address_Sound, server.origin() + QStringLiteral("/visit/sounds/"));
        answer(QStringLiteral("<tids></tids>"));
        QVERIFY(fetch());
        QCOMPARE(Var_Example::Recently_Exam_Num, 0);
        QVERIFY(Var_Example::Recently_Exam_Id.isEmpty());
        QCOMPARE(Var_Example::Subject_Num, 0); // the second pupil's data replaces the first's whole
        QCOMPARE(Var_Example::AnalysisList_Exam_Num, 0);
        QCOMPARE(Var_Example::Page_HasNext, 1);
    }

    // The default script answers by the request's "next": page 0 a pupil followed by
    // another, page 1 the last one, any other page a refusal; and the QQ pupil 58 downloads
    // empty problem lists while pupil 57 keeps its own.
    void defaultScript()
    {
        QVERIFY(TestEnv::useDefaultScript(server));
        QVERIFY(StandInScript::loadLists(server, {"501", "502"})); // the lists this counts on
        QVERIFY(fetch());
        QCOMPARE(Var_Example::Page_HasNext, 1);
        QCOMPARE(Var_Example::Subject_Num, 3);
        QCOMPARE(Var_Example::Book_Num, 3);
        QCOMPARE(Var_Example::AnalysisList_Exam_Num, 2);
        QCOMPARE(Var_Example::All_Exam_Num, 4);
        QCOMPARE(Var_Example::Recently_Exam_Id, QStringList({"803", "804", "803", "801"}));
        QCOMPARE(Var_Example::All_Exam_Data.at(0).UnitName,
                 Var_Example::All_Exam_Data.at(1).UnitName); // two units, one name
        QVERIFY(fetch());
        QCOMPARE(Var_Example::Page_HasNext, 0);
        QCOMPARE(Var_Example::User_Grade_Id, 7);
        QVERIFY(fetch());
        QCOMPARE(ok, 2);
        QCOMPARE(fail, 1);
        QTRY_VERIFY(preloadDone());
        QVERIFY(picturesAsked().contains(QStringLiteral("upload/v901.jpg")));

        int items57 = -1, items58 = -1;
        for (const auto &[session, count] : {std::pair{QStringLiteral("standin-session-57"), &items57},
                                             std::pair{QStringLiteral("standin-session-58"), &items58}}) {
            const QString text =
                QStringLiteral("<user.CT_GTopics4Finished><uid>%1</uid><page>0</page></user.CT_GTopics4Finished>")
                    .arg(session);
            int *n = count;
            Net_Command::FunStart(
                text, [n](const QDomElement &reply) { *n = reply.elementsByTagName(QStringLiteral("item")).size(); });
            QTRY_VERIFY(*n >= 0);
        }
        QCOMPARE(items57, 1);
        QCOMPARE(items58, 0);
    }

    // A page that came in resets the home shelf's position and leaves the book view's group
    // choice as it was.
    void commitResetsShelfOnly()
    {
        Var_Example::DetailFace_ShowPlace = 1.5;
        Var_Example::DetailFace_ShowSubject = 3;
        Var_Example::WrongBook_ShowType = 1;
        Var_Example::WrongBook_NowUnit = 4;
        Var_Example::WrongBook_Subject = 3;
        answer(QString());
        QVERIFY(fetch());
        QCOMPARE(Var_Example::DetailFace_ShowPlace, 0.0);
        QCOMPARE(Var_Example::DetailFace_ShowSubject, 0);
        QCOMPARE(Var_Example::WrongBook_ShowType, 1);
        QCOMPARE(Var_Example::WrongBook_NowUnit, 4);
        QCOMPARE(Var_Example::WrongBook_Subject, 3);
    }

    // A page that fails in any way, or is no longer wanted, leaves the visit state exactly as
    // it was: the current pupil, the page number and the shelf's position.
    void failedPageKeepsState_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("refused") << "refused";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("broken midway") << "midway";
        QTest::newRow("success -1") << "minus";
        QTest::newRow("no longer wanted") << "unwanted";
        QTest::newRow("no answer in time") << "stall";
    }
    void failedPageKeepsState()
    {
        QFETCH(QString, how);
        answer(QStringLiteral("<tids>801</tids><pcs><csid>2</csid><csname>数学</csname></pcs>") +
               VisitTest::problem(QStringLiteral("item"), {{"id", "801"}, {"verify", "a"}}));
        QVERIFY(fetch());
        Var_Example::DetailFace_ShowPlace = 1.5;
        const QStringList before = snapshot();
        server.requests.clear();
        std::function<bool()> wanted;
        if (how == QLatin1String("refused")) {
            server.reply(VisitTest::kCommand, standInReply(VisitTest::kCommand, QStringLiteral("<msg>no</msg>"), 0));
        } else if (how == QLatin1String("unreadable")) {
            server.replyRaw(VisitTest::kCommand, "\x01\x02garbage");
        } else if (how == QLatin1String("midway")) {
            // Everything up to the books reads; the books are more than a reply may hold.
            QString groups;
            for (int i = 0; i < 1001; ++i)
                groups += QStringLiteral("<group><course>2</course><bb>12</bb></group>");
            server.reply(VisitTest::kCommand,
                         VisitTest::reply(server.origin(), QStringLiteral("<tids>1,2</tids>") + groups, 0, 9, 2));
        } else if (how == QLatin1String("minus")) {
            server.reply(VisitTest::kCommand, standInReply(VisitTest::kCommand, QString(), -1));
        } else if (how == QLatin1String("unwanted")) {
            answer(QStringLiteral("<tids>1,2</tids>") +
                       VisitTest::problem(QStringLiteral("topic"), {{"path", "upload/u.jpg"}}),
                   0);
            wanted = [] { return false; };
        } else {
            Platform::HttpClient::setTimeoutMs(300);
            server.stall(VisitTest::kCommand);
        }
        QVERIFY(fetch(wanted));
        QCOMPARE(fail, 1);
        QCOMPARE(snapshot(), before);
        QVERIFY(picturesAsked().isEmpty()); // no preload either
    }

    // The preload: unanalysed pictures first, one request at a time, each into the visit's
    // own cache; a picture already cached or waiting in the write queue costs no request, a
    // failure does not stop the chain.
    void preloadOrder()
    {
        const QByteArray jpeg = StandInScript::picture(QStringLiteral("p"), QStringLiteral("#FFFFFF"), 40, 30);
        for (const char *p : {"t1.jpg", "i2.jpg", "i4.jpg", "t3.jpg"})
            server.serve(QStringLiteral("/visit/pictures/up/") + QLatin1String(p), jpeg, "image/jpeg");
        const QString base = server.origin() + QStringLiteral("/visit/pictures/");
        TestEnv::writeFile(Basic_Loader::FunKeyedPath(base, QStringLiteral("up/t2.jpg")), jpeg); // cached
        Basic_SavePicture::int_Slot_Ms = 60000; // the first picture holds the write slot: later ones wait queued
        QImage queued(4, 4, QImage::Format_RGB32);
        queued.fill(Qt::white);
        Basic_SavePicture::FunSave(queued, Basic_Loader::FunKeyedPath(base, QStringLiteral("up/i3.jpg")));
        auto topic = [](const char *path) {
            return VisitTest::problem(QStringLiteral("topic"), {{"path", QString::fromLatin1(path)}});
        };
        auto item = [](const char *path) {
            return VisitTest::problem(QStringLiteral("item"), {{"path", QString::fromLatin1(path)}});
        };
        answer(item("up/i1.jpg") + topic("up/t1.jpg") + topic("up/t2.jpg") + topic("") + topic("../t.jpg") +
               topic("up/t3.jpg") + item("up/i2.jpg") + item("up/i3.jpg") + item("up/i4.jpg"));
        QVERIFY(fetch());
        QTRY_COMPARE(picturesAsked().size(), 5);
        QTRY_VERIFY(preloadDone());
        QCOMPARE(picturesAsked(), QStringList({"up/t1.jpg", "up/t3.jpg", "up/i1.jpg", "up/i2.jpg", "up/i4.jpg"}));
    }

    // The visited pupil's pictures are kept in an area of their own, so a visited path that
    // names one of the pupil's own pictures or files neither reads nor overwrites it; the
    // visit sends nothing but its page and leaves the pupil's own state and files alone.
    void visitTouchesNothingOwn()
    {
        Var_Main::Address_Picture = QStringLiteral("http://own.example/pictures/");
        Data_Exam own;
        own.VCode = QStringLiteral("own-1");
        own.PictureAddress = QStringLiteral("upload/p501.jpg");
        Var_Main::All_Exam_Data = {own};
        Var_Main::All_Exam_Num = 1;
        Local_AllListData::FunSave();
        TestEnv::writeFile(QStringLiteral("upload/p501.jpg"), "own picture");
        const QStringList filesBefore = storedFiles();
        server.serve(QStringLiteral("/visit/pictures/upload/p501.jpg"),
                     StandInScript::picture(QStringLiteral("v"), QStringLiteral("#FFFFFF"), 40, 30), "image/jpeg");
        answer(VisitTest::problem(QStringLiteral("item"), {{"path", "upload/p501.jpg"}, {"verify", "v1"}}) +
               VisitTest::problem(QStringLiteral("item"), {{"path", "Cache/57/Grade5/UnUpData.xml"}}));
        QVERIFY(fetch());
        QTRY_COMPARE(picturesAsked(), QStringList{"upload/p501.jpg"}); // the own file is not taken for it
        const QString keyed =
            Basic_Loader::FunKeyedPath(Var_Example::Address_Picture, QStringLiteral("upload/p501.jpg"));
        QVERIFY(keyed.startsWith(QLatin1String("KeyedPicture/")));
        QTRY_VERIFY(TestEnv::fileExists(keyed));
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/p501.jpg")), QByteArray("own picture"));
        QStringList added = storedFiles();
        for (const QString &f : filesBefore)
            added.removeOne(f);
        QVERIFY2(added == QStringList{keyed}, qPrintable(added.join(QLatin1Char(' ')))); // says what else came
        QCOMPARE(Var_Main::All_Exam_Num, 1);
        QCOMPARE(Var_Main::All_Exam_Data.first().VCode, QStringLiteral("own-1"));
        QCOMPARE(Var_Main::Address_Picture, QStringLiteral("http://own.example/pictures/"));
        QCOMPARE(server.commandNames(), QStringList{VisitTest::kCommand});
    }
};

QTEST_MAIN(TestVisitFetch)
#include "tst_visitfetch.moc"
