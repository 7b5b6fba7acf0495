// The session start and its fetch against the in-process stand-in: the user folder and its
// files, the catalogue request with the feedback list, the catalogue written to Book.xml,
// the recent problem ids, the usage track, the covers, failures and the automatic path.
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_SavePicture.h"
#include "Face/Face_Main.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UserMessage.h"
#include "Net/Net_Main.h"
#include "Basic/Basic_Events.h"
#include "Show/Show_Login.h"
#include "Platform/Clock.h"
#include "Show/Show_Main.h"
#include "Show/Show_Routes.h"
#include "Show/Show_Start.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"
#include "Var/Var_Picture.h"

#include <QDir>
#include <QtTest>

namespace {
const QString kCatalogue = QStringLiteral(
    "<nowdt>2026-12-26</nowdt><ais>%1/pic/</ais><asis>%1/thumb/</asis><ams>%1/mp3/</ams><logo>%1/logo/</logo>"
    "<bbi><id>12</id><bb>人教版</bb></bbi><bbi><id>34</id><bb>上册</bb></bbi>"
    "<pcs><csid>2</csid><csname>数学</csname><bb>12</bb><allbb>12,13</allbb><logoimg>,a.jpg|b.jpg</logoimg></pcs>"
    "<pcs><csid>3</csid><csname>语文</csname><bb>0</bb><allbb>14</allbb><logoimg>c.jpg</logoimg></pcs>"
    "<group><course>2</course><bb>12|34-35</bb><dy><id>7</id><name>加法</name>"
    "<reason><prtid>1</prtid><prtname>粗心</prtname><rsn><rsnid>11</rsnid><rsnname>看错</rsnname></rsn></reason>"
    "<reason><prtid>2</prtid><prtname>不会</prtname></reason></dy><dy><id>8</id><name>减法</name></dy></group>");

void signInNow(int userId, int grade, int term)
{
    Var_Basic::User_Id = userId;
    Var_Basic::User_Session = QStringLiteral("ssid-") + QString::number(userId);
    Var_Basic::User_Grade_Id = grade;
    Var_Basic::User_Grace_Semester = term;
    Var_Basic::Login_StartShowType = 0;
    Var_Basic::Login_NeedUpData = 0;
    Var_Net::Reset();
}
// Opens the session and waits until its files are in.
bool openSession()
{
    Show_Start::FunCreate([] {});
    return QTest::qWaitFor([] { return !Show_Start::FunLoading(); }, 5000);
}

Data_Exam problem(const QString &code, int subject)
{
    Data_Exam e;
    e.VCode = code;
    e.Subject = subject;
    e.PictureAddress = QStringLiteral("p/") + code + QStringLiteral(".jpg");
    return e;
}

// Writes the wrong book (and the problems of it still waiting for their analysis upload) of
// the signed-in pupil's grade, as an earlier session left them.
void storeBook(const QList<Data_Exam> &book, const QList<Data_Exam> &waiting = {})
{
    Var_Main::FunSetUserFolder(Var_Basic::FunUserFolder(Var_Basic::User_Id, Var_Basic::FunGradeIndex()));
    Var_Main::All_Exam_Data = book;
    Var_Main::All_Exam_Num = static_cast<int>(book.size());
    Local_AllListData::FunSave();
    Var_Main::AnalysisUnUp_Exam_Data = waiting;
    Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(waiting.size());
    Local_UnUpAnalysisData::FunSave();
    Var_Main::All_Exam_Data.clear();
    Var_Main::All_Exam_Num = 0;
    Var_Main::AnalysisUnUp_Exam_Data.clear();
    Var_Main::AnalysisUnUp_Exam_Num = 0;
}

QStringList codes(const QList<Data_Exam> &list, int count)
{
    QStringList out;
    for (int i = 0; i < count && i < list.size(); ++i)
        out.append(list.at(i).VCode);
    return out;
}

// The main view, to send it the events its buttons send.
Basic_View *mainView()
{
    Clip *main = GuiTest::clip(QStringLiteral("f_Main"));
    return main ? dynamic_cast<Basic_View *>(main->parentClip()) : nullptr;
}
} // namespace

class TestSessionFetch : public QObject {
    Q_OBJECT
    StandIn server;

    void scriptCatalogue()
    {
        server.reply(QStringLiteral("user.CT_GHP"),
                     standInReply(QStringLiteral("user.CT_GHP"), kCatalogue.arg(server.origin())));
        server.reply(QStringLiteral("user.CT_GTids"),
                     standInReply(QStringLiteral("user.CT_GTids"), QStringLiteral("<tids>31,27,5</tids>")));
        server.reply(QStringLiteral("user.FB_Get"),
                     standInReply(QStringLiteral("user.FB_Get"), QStringLiteral("<dt>2026-12-26</dt>")));
        for (const char *p : {"a.jpg", "b.jpg", "c.jpg"})
            server.serve(QStringLiteral("/logo/") + QLatin1String(p),
                         StandInScript::picture(QLatin1String(p), {}, 60, 80), "image/jpeg");
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshCase(server);
        GuiTest::startStage(QSize(720, 1280));
        Basic_SavePicture::int_Slot_Ms = 20;
    }
    void cleanup()
    {
        Basic_SavePicture::int_Slot_Ms = 1000;
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
    }

    void firstSessionCreatesItsFilesAndFetches()
    {
        scriptCatalogue();
        Platform::Clock::setFixed(QDateTime(QDate(2026, 7, 4), QTime(9, 0)));
        signInNow(57, 2, 1);
        QVERIFY(openSession());
        const QString folder = QStringLiteral("Cache/57/Grade5/");
        for (const char *f : {"Book.xml", "Track.xml", "UnUpData.xml", "AnalysisListData.xml", "UnUpAnalysisData.xml"})
            QVERIFY2(TestEnv::fileExists(folder + QLatin1String(f)), f);
        QVERIFY(!TestEnv::fileExists(folder + QStringLiteral("AllListData0.xml"))); // an empty list writes no file
        QCOMPARE(Var_Main::Recently_ShowNum, 20);
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Book0")));

        QTRY_VERIFY(Var_Net::Net_Detail_Success == 2);
        QCOMPARE(server.commands(QStringLiteral("user.CT_GHP")).first().text,
                 QStringLiteral("<user.CT_GHP><uid>ssid-57</uid></user.CT_GHP>"));
        QCOMPARE(server.commands(QStringLiteral("user.FB_Get")).first().text,
                 QStringLiteral("<user.FB_Get><uid>ssid-57</uid></user.FB_Get>"));
        QTRY_COMPARE(Var_Main::Recently_Exam_Num, 3);
        QCOMPARE(server.commands(QStringLiteral("user.CT_GTids")).first().text,
                 QStringLiteral("<user.CT_GTids><uid>ssid-57</uid></user.CT_GTids>"));
        QCOMPARE(Var_Main::Recently_Exam_Id, (QList<QString>{"31", "27", "5"}));
        // After the catalogue reply: the recent ids and the two list downloads. They go out
        // together over several connections, so only their being after the catalogue is fixed.
        QTRY_VERIFY(server.commandNames().contains(QStringLiteral("user.CT_GUTopics")) &&
                    server.commandNames().contains(QStringLiteral("user.CT_GTopics4Finished")) &&
                    server.commandNames().contains(QStringLiteral("user.CT_G4Examples")));
        const QStringList names = server.commandNames();
        for (const char *later :
             {"user.CT_GTids", "user.CT_GTopics4Finished", "user.CT_GUTopics", "user.CT_G4Examples"})
            QVERIFY(names.indexOf(QString::fromLatin1(later)) > names.indexOf(QStringLiteral("user.CT_GHP")));
        // The practice plan is asked for once, in the background; unanswered, it stays unfetched.
        QCOMPARE(server.commands(QStringLiteral("user.CT_G4Examples")).size(), 1);
        QCOMPARE(server.commands(QStringLiteral("user.CT_G4Examples")).first().text,
                 QStringLiteral("<user.CT_G4Examples><uid>ssid-57</uid></user.CT_G4Examples>"));
        QTRY_COMPARE(Var_Net::Net_Recommend_Success, 0);
        QCOMPARE(
            server.commands(QStringLiteral("user.CT_GTopics4Finished")).first().text,
            QStringLiteral("<user.CT_GTopics4Finished><uid>ssid-57</uid><page>0</page></user.CT_GTopics4Finished>"));

        // The catalogue, as Book.xml keeps it (no cover base, no date).
        QCOMPARE(Var_Main::Subject_Num, 2);
        QCOMPARE(Var_Main::Book_Version.value(0), QStringLiteral("12|34-35"));
        QCOMPARE(Var_Main::Book_UnitData.value(0).Unit_WrongReason_SubNum.value(0), (QList<int>{1, 0}));
        QCOMPARE(Var_Main::Date_Today, QStringLiteral("2026-12-26"));
        const QByteArray book = TestEnv::readFile(folder + QStringLiteral("Book.xml"));
        QVERIFY(book.startsWith("<root><recentlyexamid>31,27,5</recentlyexamid><picture>"));
        QVERIFY(book.contains("<reason><prtid>2</prtid><prtname>不会</prtname></reason>"));
        QVERIFY(!book.contains("/logo/"));
        QVERIFY(!book.contains("2026-12-26"));

        QVERIFY(TestEnv::readFile(folder + QStringLiteral("Track.xml")).contains("<track>2026-7-4|</track>"));

        // Covers: the empty entry is skipped, both books of an edition and the other subject's.
        // Decoded side by side, they reach the write queue in any order.
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("a.jpg")) && TestEnv::fileExists(QStringLiteral("b.jpg")) &&
                    TestEnv::fileExists(QStringLiteral("c.jpg")));
        QCOMPARE(server.hits(QStringLiteral("/logo/a.jpg")), 1);

        // Back to the main screen after a successful fetch: nothing is sent.
        const int before = static_cast<int>(server.requests.size());
        Show_Main::FunCreate([] {});
        QVERIFY(TestEnv::settle());
        QCOMPARE(static_cast<int>(server.requests.size()), before);
    }

    void failedCatalogueIsTriedAgainAndMinusOneIsNot()
    {
        signInNow(57, 2, 1);
        server.reply(QStringLiteral("user.CT_GHP"),
                     standInReply(QStringLiteral("user.CT_GHP"), QStringLiteral("<msg>忙</msg>"), 0));
        server.reply(QStringLiteral("user.FB_Get"), standInReply(QStringLiteral("user.FB_Get")));
        Var_Basic::Login_NeedUpData = 1; // a full sync waits behind the overlay
        QVERIFY(openSession());
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("数据同步中..."));
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_GHP")).size(), 1);
        QTRY_COMPARE(Var_Net::Net_Detail_Success, 0);
        QVERIFY(!Basic_Loading::FunIsShown()); // a failure ends the wait
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));

        server.reply(QStringLiteral("user.CT_GHP"), standInReply(QStringLiteral("user.CT_GHP"), QString(), -1));
        Show_Main::FunCreate([] {}); // any return to the main screen tries again
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_GHP")).size(), 2);
        QVERIFY(TestEnv::settle());
        QCOMPARE(Var_Net::Net_Detail_Success, 1); // -1 leaves the fetch as running
        Show_Main::FunCreate([] {});
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(QStringLiteral("user.CT_GHP")).size(), 2);
    }

    void fullSyncCoversTheMainScreenUntilBothListsAreIn()
    {
        scriptCatalogue();
        const QString item =
            QStringLiteral("<item><id>9</id><verify>2026122612</verify><course>3</course><path>p/9.jpg</path></item>");
        server.reply(
            QStringLiteral("user.CT_GTopics4Finished"),
            standInReply(QStringLiteral("user.CT_GTopics4Finished"), item + QStringLiteral("<nextpage>0</nextpage>")));
        server.reply(QStringLiteral("user.CT_GUTopics"), standInReply(QStringLiteral("user.CT_GUTopics")));
        server.hold(QStringLiteral("user.CT_GUTopics"));
        signInNow(57, 2, 1);
        Var_Basic::Login_NeedUpData = 1;
        QVERIFY(openSession());
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("数据同步中..."));
        QTRY_COMPARE(Var_Main::All_GetData_Over, 1);
        QVERIFY(Basic_Loading::FunIsShown()); // the second list is not in yet
        QVERIFY(GuiTest::texts(QStringLiteral("f_Main")).contains(QStringLiteral("数学")));
        QTRY_COMPARE(server.heldCount(), 1);
        server.release(0);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Basic::Login_NeedUpData, 0);
        // The main view was rebuilt with the merged lists: subject 3 now has its book.
        QTRY_VERIFY(GuiTest::texts(QStringLiteral("f_Main")).contains(QStringLiteral("语文")));
    }

    void storedCoverIsNotDownloadedAgain()
    {
        scriptCatalogue();
        TestEnv::writeFile(QStringLiteral("a.jpg"), StandInScript::picture(QStringLiteral("a"), {}, 20, 20));
        signInNow(57, 2, 1);
        Show_Start::FunCreate([] {});
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("b.jpg")));
        QCOMPARE(server.hits(QStringLiteral("/logo/a.jpg")), 0);
    }

    void trackAddsWholeEntriesOnce_data()
    {
        QTest::addColumn<QString>("track");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("result");
        QTest::newRow("next day") << "2015-7-12|" << QDate(2015, 7, 13) << "2015-7-12|2015-7-13|";
        QTest::newRow("same day") << "2015-7-12|" << QDate(2015, 7, 12) << "2015-7-12|";
        QTest::newRow("a prefix of a recorded day") << "2015-7-12|" << QDate(2015, 7, 1) << "2015-7-12|2015-7-1|";
        QTest::newRow("empty") << "" << QDate(2015, 7, 4) << "2015-7-4|";
    }
    void trackAddsWholeEntriesOnce()
    {
        QFETCH(QString, track);
        QFETCH(QDate, day);
        QFETCH(QString, result);
        QCOMPARE(Net_Main::FunTrackWith(track, day), result);
    }

    void gradeFoldersAreSeparate()
    {
        signInNow(57, 1, 2); // second grade, second term
        QVERIFY(openSession());
        QCOMPARE(Var_Main::Local_BookFile_Address, QStringLiteral("Cache/57/Grade4/Book.xml"));
        Var_Main::All_Exam_Data = {Data_Exam()};
        Var_Main::All_Exam_Data[0].VCode = QStringLiteral("2026122601");
        Var_Main::All_Exam_Data[0].Subject = 3;
        Var_Main::All_Exam_Num = 1;
        Local_AllListData::FunSave();
        signInNow(57, 0, 1);
        QVERIFY(openSession());
        QCOMPARE(Var_Main::All_Exam_Num, 0);
        signInNow(57, 1, 2);
        QVERIFY(openSession());
        QCOMPARE(Var_Main::All_Exam_Num, 1);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).VCode, QStringLiteral("2026122601"));
    }

    void unreadableListFilesAreKeptAside()
    {
        signInNow(57, 2, 1);
        const QString folder = QStringLiteral("Cache/57/Grade5/");
        TestEnv::writeFile(folder + QStringLiteral("UnUpAnalysisData.xml"), "<root><item><id>3</id>");
        TestEnv::writeFile(folder + QStringLiteral("AllListData0.xml"), "<root><item><verify>1</verify></item></root>");
        TestEnv::writeFile(folder + QStringLiteral("AllListData1.xml"), "<root><item>");
        QVERIFY(openSession());
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        QCOMPARE(TestEnv::readFile(folder + QStringLiteral("UnUpAnalysisData.xml")), QByteArray("<root></root>"));
        QCOMPARE(Var_Main::All_Exam_Num, 0);
        const QStringList kept =
            QDir(TestEnv::storage() + QLatin1Char('/') + folder).entryList({QStringLiteral("*.unreadable-*")});
        QCOMPARE(kept.size(), 3); // the queue and both wrong-book files, nothing deleted
    }

    // The sync merges into the lists and prunes what the server no longer lists unless it
    // still waits for its analysis upload: started before the files are in, it would merge
    // into empty lists and drop the waiting problem with its picture.
    void syncStartsOnlyOnceTheListsAreIn()
    {
        scriptCatalogue();
        server.reply(QStringLiteral("user.CT_GTopics4Finished"),
                     standInReply(QStringLiteral("user.CT_GTopics4Finished"),
                                  QStringLiteral("<item><id>9</id><verify>2026122612</verify><course>3</course>"
                                                 "<path>p/9.jpg</path></item><nextpage>0</nextpage>")));
        server.reply(QStringLiteral("user.CT_GUTopics"), standInReply(QStringLiteral("user.CT_GUTopics")));
        signInNow(57, 2, 1);
        storeBook({problem(QStringLiteral("2026122601"), 3), problem(QStringLiteral("2026122602"), 4)},
                  {problem(QStringLiteral("2026122602"), 4)});
        Show_Start::FunCreate([] {});
        QVERIFY(Show_Start::FunLoading());
        QCOMPARE(Var_Net::Net_Detail_Success, 0); // nothing asked while the files are read
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
        QTRY_COMPARE(Var_Main::All_GetData_Over, 1);
        QVERIFY(TestEnv::settle());
        const QStringList kept = codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num);
        QVERIFY2(kept.contains(QStringLiteral("2026122602")), qPrintable(kept.join(',')));
        QVERIFY2(kept.contains(QStringLiteral("2026122612")), qPrintable(kept.join(',')));
        Local_AllListData::FunGet(); // and so it was saved
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), kept);
    }

    // A save still being written when the session opens (a sync that ended just before) is
    // waited for: the list comes in as that save left it, never the old files or half of it.
    void sessionOpenedDuringASaveReadsWhatItWrote()
    {
        signInNow(57, 2, 1);
        QList<Data_Exam> before, after;
        for (int i = 0; i < 120; ++i)
            before.append(problem(QStringLiteral("2026122%1").arg(i, 4, 10, QLatin1Char('0')), 3));
        for (int i = 0; i < 160; ++i)
            after.append(problem(QStringLiteral("2026123%1").arg(i, 4, 10, QLatin1Char('0')), 4));
        storeBook(before);
        Var_Main::All_Exam_Data = after;
        Var_Main::All_Exam_Num = static_cast<int>(after.size());
        int ends = 0;
        Local_AllListData::FunSaveLater([&ends](std::exception_ptr) { ++ends; });
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        Show_Start::FunCreate([] {});
        QTRY_VERIFY(!Show_Start::FunLoading());
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), codes(after, static_cast<int>(after.size())));
        QTRY_COMPARE(ends, 1);
    }

    // The main screen's first view already shows the books, from the counts the last session
    // saved beside the lists, while it believes them; when they no longer describe the files
    // the shelf waits for the lists. Either way the lists' own books follow, never others.
    void shelfShownBeforeTheListsAreIn_data()
    {
        QTest::addColumn<QString>("change");   // made to the files after the last session
        QTest::addColumn<int>("problems");     // in the wrong book
        QTest::addColumn<QList<int>>("first"); // the books of the first view
        QTest::newRow("counts in step") << "" << 120 << QList<int>{3, 4};
        QTest::newRow("no problem") << "" << 0 << QList<int>{2};
        QTest::newRow("a list file changed since") << "changed" << 120 << QList<int>{};
        QTest::newRow("a list file more") << "more" << 100 << QList<int>{};
        QTest::newRow("a save cut short") << "journal" << 120 << QList<int>{};
        QTest::newRow("no counts") << "lost" << 120 << QList<int>{};
        QTest::newRow("damaged counts") << "damaged" << 120 << QList<int>{};
    }
    void shelfShownBeforeTheListsAreIn()
    {
        QFETCH(QString, change);
        QFETCH(int, problems);
        const QString kFolder = QStringLiteral("Cache/57/Grade5/");
        signInNow(57, 2, 1);
        Var_Main::FunSetUserFolder(Var_Basic::FunUserFolder(57, Var_Basic::FunGradeIndex()));
        Local_BookData::FunEmpty();
        Var_Main::Subject_Id = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        Var_Main::Subject_Name = {QStringLiteral("数学"), QStringLiteral("语文"), QStringLiteral("英语")};
        Var_Main::Subject_Num = 3;
        Local_BookData::FunSave();
        QList<Data_Exam> book;
        for (int i = 0; i < problems; ++i)
            book.append(problem(QStringLiteral("2026122%1").arg(i, 4, 10, QLatin1Char('0')), i < 110 ? 3 : 4));
        storeBook(book);
        QVERIFY(openSession()); // the last session, which left its counts
        QVERIFY(TestEnv::settle());
        QVERIFY(TestEnv::fileExists(kFolder + QStringLiteral("ShelfData.xml")));
        GuiTest::stopApp();
        GuiTest::startStage(QSize(720, 1280));
        signInNow(57, 2, 1);
        const QString all = kFolder + QStringLiteral("AllListData");
        if (change == QLatin1String("changed")) // the subject 4 problems gone, written by anyone else
            TestEnv::writeFile(all + QStringLiteral("2.xml"), "<root></root>");
        else if (change == QLatin1String("more"))
            TestEnv::writeFile(all + QStringLiteral("2.xml"),
                               "<root><item><verify>x</verify><course>4</course></item></root>");
        else if (change == QLatin1String("journal"))
            TestEnv::writeFile(all + QStringLiteral("Journal.xml"), "<journal><files>0</files></journal>");
        else if (change == QLatin1String("lost"))
            QFile::remove(TestEnv::storage() + QLatin1Char('/') + kFolder + QStringLiteral("ShelfData.xml"));
        else if (change == QLatin1String("damaged"))
            TestEnv::writeFile(kFolder + QStringLiteral("ShelfData.xml"), "<root><list>");

        Show_Start::FunCreate([] {});
        QVERIFY(Show_Start::FunLoading());
        auto *view = dynamic_cast<Face_Main *>(mainView());
        QVERIFY(view);
        QTEST(view->arr_Book_Subject, "first");
        QTRY_VERIFY(!Show_Start::FunLoading());
        QList<int> subjects;
        for (const int s : {3, 4})
            if (std::any_of(Var_Main::All_Exam_Data.cbegin(), Var_Main::All_Exam_Data.cend(),
                            [s](const Data_Exam &e) { return e.Subject == s; }))
                subjects.append(s);
        QCOMPARE(view->arr_Book_Subject, subjects.isEmpty() ? QList<int>{2} : subjects);
        QCOMPARE(view->obj_Shelf.int_Book_Num, static_cast<int>(view->arr_Book_Subject.size()));
    }

    // A button pressed while the files are read is taken once they are in: the first one
    // asked for, once, as it was asked.
    void routeAskedDuringTheReadRunsOnceWithTheListsIn()
    {
        signInNow(57, 2, 1);
        storeBook({problem(QStringLiteral("2026122601"), 3)});
        QList<QPair<int, int>> seen; // the capture kind and the wrong book's size at each route
        Show_Routes::Picture = [&seen](const std::function<void()> &) {
            seen.append({Var_Picture::Pat_Type, Var_Main::All_Exam_Num});
        };
        Show_Start::FunCreate([] {});
        QVERIFY(Show_Start::FunLoading());
        Basic_View *view = mainView();
        QVERIFY(view);
        view->dispatch(Basic_Events::FunShowPat);
        view->dispatch(Basic_Events::FunShowPicture);
        QVERIFY(seen.isEmpty());
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(seen, (QList<QPair<int, int>>{{1, 1}}));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Book0")));
        // With the lists in, a button goes at once.
        view->dispatch(Basic_Events::FunShowPicture);
        QCOMPARE(seen, (QList<QPair<int, int>>{{1, 1}, {2, 1}}));
    }

    // Another session opened, or the session left, while the files are read: nothing of the
    // old read is taken in, and the old session never syncs.
    void newSessionDuringTheReadDropsTheOldRead_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("grade switch") << false;
        QTest::newRow("sign-out") << true;
    }
    void newSessionDuringTheReadDropsTheOldRead()
    {
        QFETCH(bool, signOut);
        signInNow(57, 1, 2);
        storeBook({problem(QStringLiteral("2026122604"), 4)});
        signInNow(57, 2, 1);
        storeBook({problem(QStringLiteral("2026122605"), 3), problem(QStringLiteral("2026122606"), 3)});
        Show_Start::FunCreate([] {});
        QVERIFY(Show_Start::FunLoading());
        if (signOut) {
            Show_Login::FunCreate([] {});
        } else {
            signInNow(57, 1, 2);
            Show_Start::FunCreate([] {});
        }
        QTRY_VERIFY(!Show_Start::FunLoading());
        QVERIFY(TestEnv::settle());
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num),
                 signOut ? QStringList() : QStringList{QStringLiteral("2026122604")});
        QCOMPARE(server.commands(QStringLiteral("user.CT_GHP")).size(), signOut ? 0 : 1);
    }

    void automaticPathSignsInOnceBeforeTheCatalogue()
    {
        scriptCatalogue();
        server.reply(
            QStringLiteral("user.LGN_Guid"),
            standInReply(QStringLiteral("user.LGN_Guid"),
                         QStringLiteral("<uid>57</uid><ssid>fresh</ssid><firstlogin>0</firstlogin><syn>2</syn>")));
        server.reply(
            QStringLiteral("user.LGN_GetUInfo"),
            standInReply(QStringLiteral("user.LGN_GetUInfo"),
                         QStringLiteral("<nickname>小明</nickname><sex>2</sex><nianji>2</nianji><updown>1</updown>")));
        server.hold(QStringLiteral("user.LGN_Guid"));
        Var_Basic::Reset(1, 13);
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Id = 57;
        Var_Basic::User_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Password = QStringLiteral("pw");
        Var_Basic::User_Local_LoginType = 1;
        Var_Basic::User_Grade_Id = 2;
        Var_Basic::User_Grace_Semester = 1;
        Var_Basic::Login_StartShowType = 1;
        Var_Net::Reset();
        Show_Start::FunCreate([] {});
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main"))); // at once, from the local files
        Var_Main::RefreshFace();                           // the view rebuilt while signing in
        Show_Main::FunCreate([] {});
        QTRY_COMPARE(server.heldCount(), 1);
        server.release(0);
        QTRY_COMPARE(Var_Net::Net_Detail_Success, 2);
        QStringList order = server.commandNames();
        for (const char *later :
             {"user.FB_Get", "user.CT_GTids", "user.CT_GTopics4Finished", "user.CT_GUTopics", "user.CT_G4Examples"})
            order.removeAll(QString::fromLatin1(later));
        QCOMPARE(order, (QStringList{"user.LGN_Guid", "user.LGN_GetUInfo", "user.CT_GHP"}));
        QCOMPARE(server.commands(QStringLiteral("user.LGN_Guid")).size(), 1);
        QCOMPARE(server.commands(QStringLiteral("user.CT_GHP")).first().text,
                 QStringLiteral("<user.CT_GHP><uid>fresh</uid></user.CT_GHP>"));
        QCOMPARE(Var_Basic::Login_StartShowType, 0);
        QCOMPARE(Var_Basic::User_Local_Id, 57);
    }

    // Without a protected store the stored account has no password: the start goes to the
    // sign-in choice instead of sending an empty password again and again.
    void storedAccountWithoutPasswordSignsInAnew()
    {
        scriptCatalogue();
        server.reply(QStringLiteral("user.LGN_Guid"),
                     standInReply(QStringLiteral("user.LGN_Guid"), QStringLiteral("<msg>密码错误</msg>"), 0));
        Net_Main::int_Retry_FirstMs = 50;
        const auto restore = qScopeGuard([] { Net_Main::int_Retry_FirstMs = 3600 * 1000; });
        Var_Basic::Reset(1, 13);
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Id = 57;
        Var_Basic::User_Name = QStringLiteral("xiaoming");
        Var_Basic::User_Password.clear();
        Var_Basic::User_Local_LoginType = 1;
        Var_Basic::User_Grade_Id = 2;
        Var_Basic::User_Grace_Semester = 1;
        Var_Basic::Login_StartShowType = 1;
        Var_Net::Reset();
        Show_Start::FunCreate([] {});
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_Detail")));
        QVERIFY(!GuiTest::shown(QStringLiteral("f_Main")));
        QTest::qWait(200);
        QVERIFY(server.commands(QStringLiteral("user.LGN_Guid")).isEmpty());
        QVERIFY(!Net_Main::FunAutoRunning());
    }

    void automaticPathRetriesSilently()
    {
        Net_Main::int_Retry_FirstMs = 50;
        server.replySequence(
            QStringLiteral("user.LGN_Guid"),
            {standInReply(QStringLiteral("user.LGN_Guid"), QStringLiteral("<msg>x</msg>"), 0),
             standInReply(QStringLiteral("user.LGN_Guid"), QStringLiteral("<uid>57</uid><ssid>s2</ssid>"))});
        server.reply(
            QStringLiteral("user.LGN_GetUInfo"),
            standInReply(QStringLiteral("user.LGN_GetUInfo"), QStringLiteral("<nianji>2</nianji><updown>1</updown>")));
        server.reply(QStringLiteral("user.CT_GHP"), standInReply(QStringLiteral("user.CT_GHP")));
        signInNow(57, 2, 1);
        Var_Basic::User_Password = QStringLiteral("pw");
        Var_Basic::Login_StartShowType = 1;
        Show_Start::FunCreate([] {});
        QTRY_COMPARE(Var_Net::Net_Detail_Success, 2);
        QCOMPARE(server.commands(QStringLiteral("user.LGN_Guid")).size(), 2);
        Net_Main::int_Retry_FirstMs = 3600 * 1000;
    }
};

QTEST_MAIN(TestSessionFetch)
#include "tst_sessionfetch.moc"
