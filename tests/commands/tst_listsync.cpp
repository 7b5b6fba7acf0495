// The start-up list downloads against the stand-in: paging, the merges by question code,
// the prunes with their picture deletes, the done flags, the queue retry of the download
// that finishes second with the end of a full sync, the picture fetch, and unit names.
#include "CommandSuite.h"
#include "BenchBook.h"
#include "StandIn.h"
#include "Fixtures.h"
#include "TestEnv.h"

#include "Ass/Ass_UnitName.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_AnalysisList.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_ExamList.h"
#include "Net/Net_UpExam.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Platform/Http.h"
#include "Platform/Storage.h"
#include "Ass/Ass_ExamList.h"
#include "BuildSettings.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

namespace {
// A command's name is also the root element of its request and of its reply, which is why the
// helpers below can build both from the same constant.
const QString kBook = QStringLiteral("user.CT_GTopics4Finished");
const QString kUnfiled = QStringLiteral("user.CT_GUTopics");
const QString kUpCmd = QStringLiteral("user.CT_UplTopic4Undeal");
const QString kUpScript = QStringLiteral("ct_uploadimgpyp.php");

using Fields = QList<QPair<QString, QString>>;

// Writes one item element with the fields in the order given. A field that is not listed is absent
// rather than empty, which lets a test send an item with no path at all, as R6 does in the picture
// test.
QString item(const Fields &fields)
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("item"));
    for (const auto &[name, value] : fields)
        x.Add(name, value);
    x.End(QStringLiteral("item"));
    return x.FunText();
}

// Subject 2, edition 11 and unit 5 match the first book that init() sets up, so such an item
// resolves to a unit name. The default path is built as in record(): code "A" gives pic/A.jpg on
// both sides, so a local record and the server's item share a file unless a test says otherwise.
QString simpleItem(const QString &code, const QString &id, const QString &path = QString())
{
    return item({{"id", id},
                 {"verify", code},
                 {"path", path.isEmpty() ? "pic/" + code + ".jpg" : path},
                 {"course", "2"},
                 {"bbid", "11"},
                 {"dyid", "5"}});
}

// The server id is left at its default here, and tests that depend on an id set it themselves.
Data_Exam record(const QString &code, const QString &path = QString())
{
    Data_Exam e;
    e.VCode = code;
    e.PictureAddress = path.isEmpty() ? QStringLiteral("pic/") + code + QStringLiteral(".jpg") : path;
    e.PictureWidth = 640;
    return e;
}

// List and count are separate globals and have to change together, because records past the count
// are not records at all. The mergeCases rows set the two apart on purpose to check that.
void setList(QList<Data_Exam> &list, int &num, const QList<Data_Exam> &records)
{
    list = records;
    num = static_cast<int>(records.size());
}

// Reads only the first num entries, so num must not be larger than the list: at() does not accept
// an index outside it.
QStringList codes(const QList<Data_Exam> &list, int num)
{
    QStringList out;
    for (int i = 0; i < num; ++i)
        out << list.at(i).VCode;
    return out;
}

// Items written "code=id", separated by spaces.
QString itemsOf(const QString &spec)
{
    QString out;
    for (const QString &one : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "Y=2 N=3" becomes an item Y with id 2 and an item N with id 3. A code written twice
        // stays two items, which the rows about duplicates need, and a missing "=" gives an empty
        // id because value() returns an empty string past the end.
        const QStringList p = one.split(QLatin1Char('='));
        out += simpleItem(p.at(0), p.value(1));
    }
    return out;
}

// The folder old/ marks these as the device's copies. Server items point at pic/, so after a merge
// the picture path alone tells which copy of a code won.
QList<Data_Exam> oldRecords(const QStringList &codes)
{
    QList<Data_Exam> out;
    for (const QString &c : codes)
        out << record(c, QStringLiteral("old/") + c + QStringLiteral(".jpg"));
    return out;
}

// Each record's code, with a "*" where the server's copy is in place.
QStringList marked(const QList<Data_Exam> &list, int num)
{
    // For a list holding the server's X and the device's Z this gives "X*", "Z", so one comparison
    // covers the order, the codes and the origin of each record.
    QStringList out;
    for (int i = 0; i < num; ++i)
        out << list.at(i).VCode + (list.at(i).PictureAddress.startsWith(QLatin1String("pic/")) ? "*" : "");
    return out;
}

// Holds every thread of the pool, so work handed to it waits until release().
class PoolHeld {
public:
    // Starts as many tasks as the pool has threads, each of which reports in and then blocks on
    // the gate.
    PoolHeld() : n(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < n; ++i)
            QThreadPool::globalInstance()->start([this] {
                running.release();
                gate.acquire();
            });
        // start() may only queue a task, so the constructor waits until all n have reported. From
        // then on no pool thread is free, and work handed over later stays queued until release().
        running.acquire(n);
    }
    ~PoolHeld() { release(); }
    void release()
    {
        // exchange() clears the flag and returns its old value, so the permits are given out once
        // even when release() is called by hand and the destructor calls it again.
        if (std::exchange(held, false))
            gate.release(n);
    }

private:
    // Fixed at construction, so the number of permits released matches the number of tasks started
    // even if the pool's limit changes meanwhile. It is declared first because the constructor
    // body counts on it.
    const int n;
    bool held = true;
    QSemaphore running, gate;
};
} // namespace

class TestListSync : public QObject, public CommandSuite {
    Q_OBJECT
    int refreshes = 0;
    // Question codes in the order in which filings were started, as reported through
    // Net_AnalysisUpStart::fun_Watch. The order matters to the queue test, so the list is never
    // sorted.
    QStringList analysisStarts;

    // Each page's inner text by page number; every page but the last says nextpage 1. An
    // inner text starting with "!" answers that page badly.
    void pages(const QString &cmd, const QStringList &inners)
    {
        // The handler answers requests long after this function has returned, so it holds its own
        // copies of the command and the pages.
        server.reply(cmd, [cmd, inners](const StandInRequest &r) {
            const int page = Basic_Xml::FunInt(Basic_Xml::FunParse(r.text, true), QStringLiteral("page"));
            // value() gives an empty string past the end, so a request for a page too many is
            // answered with an empty last page and shows up in the request count instead of
            // stopping the test.
            QString inner = inners.value(page);
            // The marked pages fail in different ways: "!refused" says success 0, "!minus" says
            // -1, "!nosuccess" has no success element but still asks for a next page, and
            // "!broken" says success 1 but never closes its root, so it is not well-formed XML.
            if (inner == QLatin1String("!refused"))
                return standInReply(cmd, QStringLiteral("<msg>no</msg>"), 0);
            if (inner == QLatin1String("!minus"))
                return standInReply(cmd, QString(), -1);
            if (inner == QLatin1String("!nosuccess"))
                return QStringLiteral("<%1><nextpage>1</nextpage></%1>").arg(cmd);
            if (inner == QLatin1String("!broken"))
                return QStringLiteral("<%1><success>1</success>").arg(cmd);
            // With three inner texts, pages 0 and 1 get the element and page 2 does not, so the
            // download makes three requests and treats page 2 as the last.
            if (page + 1 < inners.size())
                inner += QStringLiteral("<nextpage>1</nextpage>");
            return standInReply(cmd, inner);
        });
    }

    // Counts picture files sent to the upload script, not the problem upload command that follows
    // a picture.
    QList<StandInRequest> uploads() const { return posts(kUpScript); }

    // Writes beside the storage folder, one level up, for a test that a path with ".." reaches
    // nothing there. A failed check ends this helper only; the test is marked as failed but goes
    // on.
    void writeOutside(const QString &name)
    {
        QFile f(TestEnv::storage() + QStringLiteral("/../") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not ours");
    }

private slots:
    void initTestCase() { QVERIFY(startServer()); }

    void init()
    {
        // The user id contains an ampersand so that the request texts compared later also show it
        // escaped, as "s&amp;1".
        freshTest(QStringLiteral("s&1"));
        refreshes = 0;
        analysisStarts.clear();
        Var_Main::RefreshFace = [this] { ++refreshes; };
        Net_AnalysisUpStart::fun_Watch = [this](const QString &code) { analysisStarts << code; };
        // This set is static, so a code left in it by an earlier test would still count as being
        // uploaded.
        Net_UpExam::set_Uploading.clear();
        Var_Basic::Login_NeedUpData = 0;
        Var_Main::All_GetData_Over = 0;
        Var_Main::Analysis_GetData_Over = 0;
        // With no picture base set, list items bring no picture requests of the kind the picture
        // tests count; those tests set a base of their own.
        Var_Main::Address_Picture.clear();
        Var_Main::Recently_Exam_Id.clear();
        Var_Main::Recently_Exam_Num = 0;
        // The catalogue: two maths books of edition 11 (only the first is searched) and one
        // of subject 3.
        Data_Unit first, second, other;
        // Unit 6 exists only in the second book of subject 2, and unit 5 exists in both subjects
        // under different names. A lookup that searched too far, or ignored the subject, would
        // therefore return a wrong name and not just an empty one.
        first.Unit_Num = 2;
        first.Unit_Id = {"4", "5"};
        first.Unit_Name = {"第四单元", "第五单元"};
        second.Unit_Num = 1;
        second.Unit_Id = {"6"};
        second.Unit_Name = {"第六单元"};
        other.Unit_Num = 1;
        other.Unit_Id = {"5"};
        other.Unit_Name = {"Unit 5"};
        // These three lists run in parallel: index 2 in each describes the book of subject 3,
        // edition 11. Book_Num has to equal their length.
        Var_Main::Book_Subject = {"2", "2", "3"};
        Var_Main::Book_Version = {"11", "11", "11"};
        Var_Main::Book_UnitData = {first, second, other};
        Var_Main::Book_Num = 3;
    }

    void cleanup()
    {
        // Requests a test left stalled would hold the client's connections to the stand-in
        // and make the next test's requests wait behind them.
        Platform::HttpClient::abortAll();
        // Lets the aborted requests deliver their endings now, while the hooks still point at this
        // object and before the next test resets the state.
        QCoreApplication::processEvents();
        Var_Main::RefreshFace = nullptr;
        Net_AnalysisUpStart::fun_Watch = nullptr;
    }

    // The device starts with A, B and C. Page 0 brings N1, A and N2, page 1 brings N3 and B, and
    // no page names C. B is also in the filing queue, so its local copy has to survive the
    // server's.
    void wrongBookMergeAndPrune()
    {
        Data_Exam a = record("A");
        a.Id = 1;
        Data_Exam filed = record("B");
        filed.Id = 2;
        filed.WrongReason = "1-2";
        Data_Exam gone = record("C");
        gone.Id = 3;
        const QString outside = QFileInfo(TestEnv::storage()).fileName() + QStringLiteral("-victim.jpg");
        // The value mixes what a comma-separated picture list can hold: a file that exists, an
        // empty part, a file that was never written, and a path leading out of the storage folder.
        // The prune has to get past each of them and delete only the first.
        gone.AnswerPicture = "ans/C0.jpg,,ans/C1.jpg,../" + outside;
        gone.AnswerSound = "ans/C0.mp3";
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {a, filed, gone});
        setList(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, {filed});
        for (const char *f : {"pic/A.jpg", "pic/C.jpg", "ans/C0.jpg", "ans/C0.mp3"})
            TestEnv::writeFile(f, "x");
        writeOutside(outside);

        // The values are chosen to differ from one another wherever possible, so an element read
        // into the wrong field is noticed. The fractional width would lose its half if it were
        // read as a whole number.
        const QString n1 = item({{"id", "21"},
                                 {"width", "612.5"},
                                 {"path", "pic/N1.jpg"},
                                 {"imgdeal", "1|2"},
                                 {"course", "2"},
                                 {"bbid", "11"},
                                 {"dyid", "5"},
                                 {"knowledge", "分数"},
                                 {"rsnids", "7-8,9"},
                                 {"cids", "3,4"},
                                 {"handwrite", "0|5|1|1,2|0"},
                                 {"imgpath", "ans/N1.jpg"},
                                 {"mp3path", "snd/N1.mp3"},
                                 {"verify", "N1"},
                                 {"lookcnt", "4"},
                                 {"docnt", "3"},
                                 {"wrongcnt", "2"},
                                 {"video", "v#sound:0#width:640"},
                                 {"formula", "f"},
                                 {"dcrbtxt", "1+1=?"},
                                 {"analysistxt", "an"},
                                 {"rst3", "2"},
                                 {"createdt", "2026-01-02"},
                                 {"doview", "0"},
                                 {"daytimes", "6"}});
        Data_Exam serverA = record("A");
        // New records go to the front one by one: N1, then N2 before it, then N3 from the second
        // page before both, which gives N3, N2, N1, A, B, C. C goes only after the last page.
        pages(kBook, {n1 + item({{"id", "1"}, {"verify", "A"}, {"path", "pic/A.jpg"}, {"lookcnt", "9"}}) +
                          simpleItem("N2", "22"),
                      simpleItem("N3", "23") + item({{"id", "2"}, {"verify", "B"}, {"rsnids", "9-9"}})});
        // The returned pointer is kept so that the download's own records can be read after it has
        // finished.
        auto download = Net_ExamList::FunStart();
        QTRY_COMPARE(Var_Main::All_GetData_Over, 1);

        const auto sent = server.commands(kBook);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(
            sent.at(0).text,
            QStringLiteral("<user.CT_GTopics4Finished><uid>s&amp;1</uid><page>0</page></user.CT_GTopics4Finished>"));
        QCOMPARE(
            sent.at(1).text,
            QStringLiteral("<user.CT_GTopics4Finished><uid>s&amp;1</uid><page>1</page></user.CT_GTopics4Finished>"));

        // New problems to the front, later ones first; known ones in place; the queued
        // filing beats the server's copy; C, which the server no longer has, is gone.
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"N3", "N2", "N1", "A", "B"}));
        // The server's lookcnt of 9 arrived in the record, so A was replaced with the new copy and
        // not merely left where it stood.
        QCOMPARE(Var_Main::All_Exam_Data.at(3).SeeNum, 9);
        QCOMPARE(Var_Main::All_Exam_Data.at(4).WrongReason, QStringLiteral("1-2"));
        // The download keeps its records in the order they arrived, unlike the list, where new
        // ones go to the front.
        QCOMPARE(codes(download->arr_NetExam_Data, download->int_NetExam_Num),
                 (QStringList{"N1", "A", "N2", "N3", "B"}));
        // Even the download's own copy of B carries the reason from the queued filing, "1-2", and
        // not the "9-9" that the page sent.
        QCOMPARE(download->arr_NetExam_Data.at(4).WrongReason, QStringLiteral("1-2"));

        // Every element of a wrong-book item lands in its field; the unit name comes from
        // the catalogue.
        const Data_Exam &r = Var_Main::All_Exam_Data.at(2);
        QCOMPARE(r.Id, 21);
        QCOMPARE(r.PictureWidth, 612.5);
        QCOMPARE(r.PictureAddress, QStringLiteral("pic/N1.jpg"));
        QCOMPARE(r.HiddenAnswer, QStringLiteral("1|2"));
        QCOMPARE(r.Subject, 2);
        QCOMPARE(r.Version, 11);
        QCOMPARE(r.UnitId, 5);
        QCOMPARE(r.UnitName, QStringLiteral("第五单元"));
        QCOMPARE(r.Knowlege, QStringLiteral("分数"));
        QCOMPARE(r.WrongReason, QStringLiteral("7-8,9"));
        QCOMPARE(r.ExampleId, QStringLiteral("3,4"));
        QCOMPARE(r.AnswerDraw, QStringLiteral("0|5|1|1,2|0"));
        QCOMPARE(r.AnswerPicture, QStringLiteral("ans/N1.jpg"));
        QCOMPARE(r.AnswerSound, QStringLiteral("snd/N1.mp3"));
        QCOMPARE(r.AnswerVideo, QStringLiteral("v#sound:0#width:640"));
        QCOMPARE(r.AnswerFormula, QStringLiteral("f"));
        QCOMPARE(r.ProblemText, QStringLiteral("1+1=?"));
        QCOMPARE(r.AnswerAnalysis, QStringLiteral("an"));
        QCOMPARE(r.SeeNum, 4);
        QCOMPARE(r.DoNum, 3);
        QCOMPARE(r.WrongNum, 2);
        QCOMPARE(r.DoPass, 2);
        QCOMPARE(r.CreateDate, QStringLiteral("2026-01-02"));
        QCOMPARE(r.HasPractice, 0);
        QCOMPARE(r.DayRightNum, 6);

        // The dropped record's problem and answer pictures went; its voice clip and
        // anything outside storage stayed.
        QVERIFY(!TestEnv::fileExists("pic/C.jpg"));
        QVERIFY(!TestEnv::fileExists("ans/C0.jpg"));
        QVERIFY(TestEnv::fileExists("ans/C0.mp3"));
        QVERIFY(TestEnv::fileExists("pic/A.jpg"));
        QVERIFY(QFile::exists(TestEnv::storage() + "/../" + outside));
        // The file lies outside the storage folder, so the test that made it also removes it.
        QFile::remove(TestEnv::storage() + "/../" + outside);

        // Loading replaces the lists in memory with the saved ones, so the same comparison now
        // shows that the merged order and the unit name reached the file.
        Local_AllListData::FunGet();
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"N3", "N2", "N1", "A", "B"}));
        QCOMPARE(Var_Main::All_Exam_Data.at(2).UnitName, QStringLiteral("第五单元"));

        // The other download has not finished: no queue retry.
        QCOMPARE(Var_Main::Analysis_GetData_Over, 0);
        // That something did not happen can only be checked once outstanding work has run out;
        // before that, an upload might just not have started yet.
        QVERIFY(TestEnv::settle());
        QVERIFY(uploads().isEmpty());
        QVERIFY(analysisStarts.isEmpty());
    }

    // Of the four local codes, X is known to the server, Y waits in the upload queue, Z is known
    // to neither, and W is in the filing queue only. V is new. New records go to the end of this
    // list, not to the front as in the wrong book.
    void unanalysedMergeAndPrune()
    {
        Data_Exam x = record("X");
        x.Id = 31;
        const Data_Exam y = record("Y", "CachePicture/Y.jpg"); // captured, not uploaded yet
        Data_Exam z = record("Z");
        z.Id = 33;
        setList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, {x, y, z});
        setList(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, {y});
        setList(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, {record("W")});
        for (const char *f : {"pic/X.jpg", "CachePicture/Y.jpg", "pic/Z.jpg"})
            TestEnv::writeFile(f, "x");

        // X carries a knowledge and a reasons element on purpose: a problem in this list has not
        // been filed, and the checks below expect both fields to stay empty.
        pages(kUnfiled, {item({{"id", "31"},
                               {"verify", "X"},
                               {"path", "pic/X.jpg"},
                               {"docnt", "3"},
                               {"doview", "1"},
                               {"knowledge", "not read here"},
                               {"rsnids", "1-1"}}) +
                         simpleItem("W", "34") +
                         item({{"id", "35"},
                               {"verify", "V"},
                               {"path", "pic/V.jpg"},
                               {"course", "3"},
                               {"bbid", "11"},
                               {"dyid", "5"},
                               {"createdt", "2026-01-03"}})});
        auto download = Net_AnalysisList::FunStart();
        QTRY_COMPARE(Var_Main::Analysis_GetData_Over, 1);
        QCOMPARE(server.commands(kUnfiled).size(), 1);
        QCOMPARE(server.commands(kUnfiled).at(0).text,
                 QStringLiteral("<user.CT_GUTopics><uid>s&amp;1</uid><page>0</page></user.CT_GUTopics>"));

        // X replaced in place, Y kept as it waits for its upload, the new V appended, W
        // skipped (filed on the device), Z dropped with its picture.
        QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num),
                 (QStringList{"X", "Y", "V"}));
        // W is missing here too, so an item skipped as filed on the device does not count among
        // what the download brought.
        QCOMPARE(codes(download->arr_NetExam_Data, download->int_NetExam_Num), (QStringList{"X", "V"}));
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).DoNum, 3);
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).Knowlege, QString());
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).WrongReason, QString());
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(2).Id, 35);
        // V belongs to subject 3, and unit 5 exists there as well as in subject 2, so this name
        // proves that the lookup went by subject.
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(2).UnitName, QStringLiteral("Unit 5"));
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(2).CreateDate, QStringLiteral("2026-01-03"));
        QVERIFY(!TestEnv::fileExists("pic/Z.jpg"));
        QVERIFY(TestEnv::fileExists("CachePicture/Y.jpg"));
        QVERIFY(TestEnv::fileExists("pic/X.jpg"));

        Local_AnalysisListData::FunGet();
        QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num),
                 (QStringList{"X", "Y", "V"}));
        QCOMPARE(Var_Main::All_GetData_Over, 0);
    }

    // Both lists' merges and prunes, page by page, as the list and the queues stand.
    void mergeCases_data()
    {
        // Each row gives the device's list, its queues and the pages, then the list expected
        // afterwards. The column "brought" repeats a code each time a page brought it, while
        // "after" shows one record for it.
        QTest::addColumn<bool>("book");
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<int>("count"); // entries of local counted
        QTest::addColumn<QStringList>("filed");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("after");    // "*": the server's copy
        QTest::addColumn<QStringList>("brought");  // the download's own records
        QTest::addColumn<QStringList>("pictures"); // whose old/X.jpg is left (a replaced record's stays)
        const QStringList xyz = {"X", "Y", "Z"};
        QTest::newRow("unanalysed: known in place, new at the end, the rest pruned")
            << false << xyz << 3 << QStringList() << QStringList() << QList<int>() << QStringList{"Y=2 N=3"}
            << QStringList{"Y*", "N*"} << QStringList{"Y", "N"} << QStringList{"Y"};
        // Z leaves the unanalysed list because its filing is queued, yet old/Z.jpg stays: the
        // queue's record names the same file. X and Y keep their old files too, because replacing
        // a record deletes nothing.
        QTest::newRow("unanalysed: filed on the device: skipped, and kept")
            << false << xyz << 3 << QStringList{"Z"} << QStringList() << QList<int>() << QStringList{"Z=3 X=1 Y=2"}
            << QStringList{"X*", "Y*"} << QStringList{"X", "Y"} << xyz; // the queue still names Z's
        // The item D has id 7, which is among the ids deleted on the device, so it appears neither
        // in the list nor among the records brought.
        QTest::newRow("unanalysed: deleted on the device: skipped")
            << false << xyz << 3 << QStringList() << QStringList() << QList<int>{7} << QStringList{"D=7 X=1 Y=2 Z=3"}
            << QStringList{"X*", "Y*", "Z*"} << QStringList{"X", "Y", "Z"} << xyz;
        QTest::newRow("unanalysed: waiting for its problem upload: not pruned")
            << false << xyz << 3 << QStringList() << QStringList{"Z"} << QList<int>() << QStringList{"X=1"}
            << QStringList{"X*", "Z"} << QStringList{"X"} << QStringList{"X", "Z"};
        QTest::newRow("unanalysed: twice in a page: one record, the later copy")
            << false << QStringList() << 0 << QStringList() << QStringList() << QList<int>()
            << QStringList{"V=6 W=8 V=6"} << QStringList{"V*", "W*"} << QStringList{"V", "W", "V"} << QStringList();
        // Only X and Y count, so the server's Z is new and is added at the end, after which Y is
        // pruned. The stray Z at index 2 was no record, so its old picture is not deleted, while
        // Y's is.
        QTest::newRow("unanalysed: entries past the count are no records")
            << false << xyz << 2 << QStringList() << QStringList() << QList<int>() << QStringList{"Z=3 X=1"}
            << QStringList{"X*", "Z*"} << QStringList{"Z", "X"} << QStringList{"X", "Z"};
        QTest::newRow("unanalysed: two pages, pruned after the last")
            << false << xyz << 3 << QStringList() << QStringList() << QList<int>() << QStringList{"X=1", "N=4 Y=2"}
            << QStringList{"X*", "Y*", "N*"} << QStringList{"X", "N", "Y"} << QStringList{"X", "Y"};
        // Page 1 repeats X and ends the download, so page 2 with N is never requested. Y and Z may
        // well be on pages that were not read, and so both records and all pictures stay.
        QTest::newRow("unanalysed: a page with nothing new ends it: nothing pruned")
            << false << xyz << 3 << QStringList() << QStringList() << QList<int>() << QStringList{"X=1", "X=1", "N=4"}
            << QStringList{"X*", "Y", "Z"} << QStringList{"X", "X"} << xyz;
        // Y is replaced in place, N goes to the front and then M before it, which gives M, N, X,
        // Y, Z. Pruning X and Z leaves M, N, Y.
        QTest::newRow("wrong book: new in front in reverse order, known in place, the rest pruned")
            << true << xyz << 3 << QStringList() << QStringList() << QList<int>() << QStringList{"Y=2 N=3 M=4"}
            << QStringList{"M*", "N*", "Y*"} << QStringList{"Y", "N", "M"} << QStringList{"Y"};
        // Z is on the page and Y is not, yet both keep the device's copy: the queued filing beats
        // the server's Z and also protects Y from the prune.
        QTest::newRow("wrong book: a filing waiting for its upload wins, and stays")
            << true << xyz << 3 << QStringList{"Y", "Z"} << QStringList() << QList<int>() << QStringList{"Z=3 X=1"}
            << QStringList{"X*", "Y", "Z"} << QStringList{"Z", "X"} << xyz;
        // The server's copy lands on the first X only. The second keeps its old data but is not
        // pruned, because the prune goes by code and X was brought.
        QTest::newRow("wrong book: a code twice in the list, both kept once brought")
            << true << QStringList{"X", "X", "Y"} << 3 << QStringList() << QStringList() << QList<int>()
            << QStringList{"X=1"} << QStringList{"X*", "X"} << QStringList{"X"} << QStringList{"X", "X"};
        QTest::newRow("wrong book: deleted on the device: skipped")
            << true << QStringList{"X"} << 1 << QStringList() << QStringList() << QList<int>{7}
            << QStringList{"D=7 X=1"} << QStringList{"X*"} << QStringList{"X"} << QStringList{"X"};
        // V goes in front, then W before it. The second V is already known by then and replaces
        // the first in place, so the order stays W, V.
        QTest::newRow("wrong book: twice in a page: one record, the later copy")
            << true << QStringList() << 0 << QStringList() << QStringList() << QList<int>()
            << QStringList{"V=6 W=8 V=6"} << QStringList{"W*", "V*"} << QStringList{"V", "W", "V"} << QStringList();
        QTest::newRow("wrong book: entries past the count are no records")
            << true << xyz << 2 << QStringList() << QStringList() << QList<int>() << QStringList{"Z=3 X=1"}
            << QStringList{"Z*", "X*"} << QStringList{"Z", "X"} << QStringList{"X", "Z"};
        QTest::newRow("wrong book: two pages, pruned after the last")
            << true << xyz << 3 << QStringList() << QStringList() << QList<int>() << QStringList{"X=1", "N=4 Y=2"}
            << QStringList{"N*", "X*", "Y*"} << QStringList{"X", "N", "Y"} << QStringList{"X", "Y"};
        QTest::newRow("wrong book: a page with nothing new ends it: nothing pruned")
            << true << xyz << 3 << QStringList() << QStringList() << QList<int>() << QStringList{"X=1", "X=1", "N=4"}
            << QStringList{"X*", "Y", "Z"} << QStringList{"X", "X"} << xyz;
    }
    void mergeCases()
    {
        QFETCH(bool, book);
        QFETCH(QStringList, local);
        QFETCH(int, count);
        QFETCH(QStringList, filed);
        QFETCH(QStringList, queued);
        QFETCH(QList<int>, deleted);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, after);
        QFETCH(QStringList, brought);
        QFETCH(QStringList, pictures);
        QList<Data_Exam> &list = book ? Var_Main::All_Exam_Data : Var_Main::AnalysisList_Exam_Data;
        int &num = book ? Var_Main::All_Exam_Num : Var_Main::AnalysisList_Exam_Num;
        // The count is set apart from the list's length here, so a row can leave entries behind
        // the count.
        list = oldRecords(local);
        num = count;
        setList(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, oldRecords(filed));
        setList(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, oldRecords(queued));
        Var_Main::Delete_Exam_Id = deleted;
        for (const QString &c : local)
            TestEnv::writeFile("old/" + c + ".jpg", "x");
        QStringList inners;
        for (const QString &p : pages)
            inners << itemsOf(p);
        // The column fetched above is also called pages and hides the member function, hence the
        // explicit this.
        this->pages(book ? kBook : kUnfiled, inners);
        // The two start functions return different types, and a pointer to their common base lets
        // the checks below serve both lists.
        std::shared_ptr<Net_ListDownload> download;
        if (book)
            download = Net_ExamList::FunStart();
        else
            download = Net_AnalysisList::FunStart();
        QTRY_COMPARE(book ? Var_Main::All_GetData_Over : Var_Main::Analysis_GetData_Over, 1);
        // The done flag alone does not show that file work has ended, so the test settles before
        // it looks at which pictures are left.
        QVERIFY(TestEnv::settle());
        QCOMPARE(marked(list, num), after);
        QCOMPARE(codes(download->arr_NetExam_Data, download->int_NetExam_Num), brought);
        QStringList left;
        for (const QString &c : local)
            if (TestEnv::fileExists("old/" + c + ".jpg"))
                left << c;
        QCOMPARE(left, pictures);
        // list and num refer to the globals, so loading the file fills them again, and the second
        // comparison checks what was saved.
        if (book)
            Local_AllListData::FunGet();
        else
            Local_AnalysisListData::FunGet();
        QCOMPARE(marked(list, num), after);
        QCOMPARE(book ? Var_Main::AnalysisList_Exam_Num : Var_Main::All_Exam_Num, 0);
    }

    // A merge still waiting on the thread pool when the session is left puts nothing in place;
    // one whose list changed meanwhile is made again from the list as it is then.
    void sessionLeftOrListChangedMidMerge_data()
    {
        QTest::addColumn<bool>("book");
        QTest::addColumn<bool>("left");
        QTest::newRow("wrong book, session left") << true << true;
        QTest::newRow("wrong book, list changed") << true << false;
        QTest::newRow("unanalysed, session left") << false << true;
        QTest::newRow("unanalysed, list changed") << false << false;
    }
    void sessionLeftOrListChangedMidMerge()
    {
        QFETCH(bool, book);
        QFETCH(bool, left);
        QList<Data_Exam> &list = book ? Var_Main::All_Exam_Data : Var_Main::AnalysisList_Exam_Data;
        int &num = book ? Var_Main::All_Exam_Num : Var_Main::AnalysisList_Exam_Num;
        // What keeps a record the server does not list from the prune.
        QList<Data_Exam> &guard = book ? Var_Main::AnalysisUnUp_Exam_Data : Var_Main::UnUp_Exam_Data;
        int &guardNum = book ? Var_Main::AnalysisUnUp_Exam_Num : Var_Main::UnUp_Exam_Num;
        const int &done = book ? Var_Main::All_GetData_Over : Var_Main::Analysis_GetData_Over;
        setList(list, num, oldRecords({"OLD"}));
        TestEnv::writeFile("old/OLD.jpg", "x");
        const QString cmd = book ? kBook : kUnfiled;
        pages(cmd, {itemsOf("A=1")});
        // Taken before the session changes, because the addresses in Var_Main are rewritten below
        // and would then lead to the new grade's file.
        const QString file = book ? Local_AllListData::FunFile(0) : Var_Main::Local_AnalysisListFile_Address;
        const QByteArray before = TestEnv::fileExists(file) ? TestEnv::readFile(file) : QByteArray();
        {
            // While this object lives, the merge can be handed to the pool but cannot run. The end
            // of the block frees the threads, after the lists have been changed under the waiting
            // merge.
            PoolHeld pool;
            if (book)
                Net_ExamList::FunStart();
            else
                Net_AnalysisList::FunStart();
            // The reply is in and its merge handed to the pool.
            QTRY_COMPARE(server.commands(cmd).size(), 1);
            QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
            if (left) {
                // New file addresses and a new list are what a change of grade looks like to a
                // waiting merge, so its result no longer belongs anywhere.
                Var_Main::Local_BookFile_Address = QStringLiteral("Cache/57/Grade6/Book.xml");
                Var_Main::Local_AllListFile_Address = QStringLiteral("Cache/57/Grade6/AllListData");
                Var_Main::Local_AnalysisListFile_Address = QStringLiteral("Cache/57/Grade6/AnalysisListData.xml");
                setList(list, num, oldRecords({"NEXT"}));
            } else {
                setList(list, num, oldRecords({"OLD", "MINE"}));
                // MINE joined the list after the merge took its copy. It is queued too, because
                // the server does not list it and a merge made again would otherwise prune it.
                setList(guard, guardNum, oldRecords({"MINE"}));
            }
        }
        QVERIFY(TestEnv::settle());
        if (left) {
            QCOMPARE(marked(list, num), QStringList{"NEXT"});
            QCOMPARE(done, 0);
            QVERIFY(TestEnv::fileExists("old/OLD.jpg"));
            // The old grade's file has to be exactly as it was, whether that means the same bytes
            // or still no file.
            QCOMPARE(TestEnv::fileExists(file) ? TestEnv::readFile(file) : QByteArray(), before);
            QVERIFY(!TestEnv::fileExists(book ? QStringLiteral("Cache/57/Grade6/AllListData0.xml")
                                              : Var_Main::Local_AnalysisListFile_Address));
        } else {
            QCOMPARE(done, 1);
            // The merge made again starts from OLD and MINE: A goes to the front of the wrong book
            // or to the end of the unanalysed list, MINE stays as queued, and OLD is pruned with
            // its picture.
            QCOMPARE(marked(list, num), book ? (QStringList{"A*", "MINE"}) : (QStringList{"MINE", "A*"}));
            QVERIFY(!TestEnv::fileExists("old/OLD.jpg"));
        }
    }

    void droppedRecordsNeverTouchAppFiles()
    {
        // Records naming the app's own files as pictures: the prune deletes none of them, and
        // no download is written over them.
        const QStringList own = {"UserLister.xml", "App_EquipmentId.xml", "Cache/57/Grade5/UnUpData.xml",
                                 "Cache/57/Grade5/AllListData1.xml"};
        QList<Data_Exam> records;
        // Each file is named twice, once as a problem picture and once, counted from the other
        // end, as an answer picture: D0 has UserLister.xml and AllListData1.xml, D3 the reverse.
        // Both ways into the picture delete are thereby tried for all four files.
        for (int i = 0; i < own.size(); ++i) {
            Data_Exam e = record(QStringLiteral("D") + QString::number(i), own.at(i));
            e.AnswerPicture = own.value(own.size() - 1 - i);
            records.append(e);
        }
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, records);
        setList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, records);
        for (const QString &f : own)
            TestEnv::writeFile(f, "<root><v>own</v></root>");
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/img/");
        // The server really offers pictures at these two paths, so a fetch would succeed and
        // overwrite the files. The zero hits checked at the end show that no request was even
        // sent.
        server.serve("/img/Cache/57/Grade5/AllListData1.xml", Fixtures::jpeg(8, 8), "image/jpeg");
        server.serve("/img/UserLister.xml", Fixtures::jpeg(8, 8), "image/jpeg");
        pages(kBook,
              {simpleItem("N", "9", "Cache/57/Grade5/AllListData1.xml") + simpleItem("M", "8", "UserLister.xml")});
        pages(kUnfiled, {QString()});
        Net_ExamList::FunStart();
        Net_AnalysisList::FunStart();
        QTRY_COMPARE(Var_Main::All_GetData_Over + Var_Main::Analysis_GetData_Over, 2);
        QVERIFY(TestEnv::settle());
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 0);
        // The app-level files are untouched; the list files are the lists' own and still parse.
        QCOMPARE(TestEnv::readFile(own.at(0)), QByteArray("<root><v>own</v></root>"));
        QCOMPARE(TestEnv::readFile(own.at(1)), QByteArray("<root><v>own</v></root>"));
        Basic_Local::FunGetXML(own.at(2));
        QVERIFY(!TestEnv::fileExists(own.at(3))); // two records fit the first file
        QCOMPARE(server.hits("/img/Cache/57/Grade5/AllListData1.xml") + server.hits("/img/UserLister.xml"), 0);
    }

    void pagingEndsUnlessNextpageIsOne_data()
    {
        QTest::addColumn<QString>("nextpage");
        QTest::newRow("missing") << QString();
        QTest::newRow("0") << "<nextpage>0</nextpage>";
        QTest::newRow("2") << "<nextpage>2</nextpage>";
        QTest::newRow("empty") << "<nextpage></nextpage>";
    }
    void pagingEndsUnlessNextpageIsOne()
    {
        QFETCH(QString, nextpage);
        // The same reply goes to every request, so a download that went on in spite of the
        // nextpage value would show up as a second command.
        server.reply(kUnfiled, standInReply(kUnfiled, simpleItem("V", "35") + nextpage));
        Net_AnalysisList::FunStart();
        QTRY_COMPARE(Var_Main::Analysis_GetData_Over, 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(kUnfiled).size(), 1);
    }

    // The download that finishes first must leave the queues alone, because the other may still
    // change which problems are in a list. The rows swap the order, and the last runs without a
    // full sync, where the retry still happens but no refresh is expected.
    void queueRetryBySecondFinisher_data()
    {
        QTest::addColumn<bool>("bookFirst");
        QTest::addColumn<bool>("fullSync");
        QTest::newRow("wrong book first, full sync") << true << true;
        QTest::newRow("unanalysed first, full sync") << false << true;
        QTest::newRow("unanalysed first, no full sync") << false << false;
    }
    void queueRetryBySecondFinisher()
    {
        QFETCH(bool, bookFirst);
        QFETCH(bool, fullSync);
        // P1 waits unfiled, P2 is in no list any more, P3 was filed before its upload ran.
        const Data_Exam p1 = record("P1", "CachePicture/P1.jpg");
        const Data_Exam p2 = record("P2", "CachePicture/P2.jpg");
        const Data_Exam p3 = record("P3", "CachePicture/P3.jpg");
        Data_Exam f2 = record("F2");
        f2.Id = 40;
        setList(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, {p1, p2, p3});
        setList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, {p1});
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {p3, f2});
        setList(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, {p3, f2});
        // Each picture holds its own code as content, so the body of an upload tells which problem
        // it belongs to.
        for (const QString c : {"P1", "P2", "P3"})
            TestEnv::writeFile("CachePicture/" + c + ".jpg", c.toUtf8());
        server.upload(kUpScript, [](const StandInRequest &) {
            return standInReply("upload", "<imgid>1</imgid><imgpath>pic/up.jpg</imgpath>");
        });
        // The uploads themselves are not under test here: refused, so the queue stays as it is.
        server.reply(kUpCmd, standInReply(kUpCmd, "<msg>later</msg>", 0));
        if (fullSync) {
            Var_Basic::Login_NeedUpData = 1;
            Basic_Loading::FunShow(QStringLiteral("数据同步中..."));
        }

        pages(kBook, {QString()});
        pages(kUnfiled, {QString()});
        server.hold(kBook);
        server.hold(kUnfiled);
        // Held replies are numbered from the start of the server's life, so the number already
        // held is the base for the two that follow.
        const int held = server.heldCount();
        Net_ExamList::FunStart();
        Net_AnalysisList::FunStart();
        QTRY_COMPARE(server.heldCount(), held + 2);
        QStringList order; // held replies are numbered in the order the requests came
        for (const QString &c : server.commandNames())
            if (c == kBook || c == kUnfiled)
                order << c;
        // The two requests may arrive in either order. If the unanalysed one came first, it has
        // the number held and the wrong-book one held + 1.
        const int bookAt = held + static_cast<int>(order.indexOf(kBook));
        const int unfiledAt = held + static_cast<int>(order.indexOf(kUnfiled));

        server.release(bookFirst ? bookAt : unfiledAt);
        int &firstDone = bookFirst ? Var_Main::All_GetData_Over : Var_Main::Analysis_GetData_Over;
        QTRY_COMPARE(firstDone, 1);
        QVERIFY(TestEnv::settle());
        QVERIFY(uploads().isEmpty());
        QVERIFY(analysisStarts.isEmpty());
        QCOMPARE(Var_Main::UnUp_Exam_Num, 3);
        // With one download still open, the loading sign and the full-sync mark have to stay as
        // they were.
        QCOMPARE(Basic_Loading::FunIsShown(), fullSync);
        QCOMPARE(Var_Basic::Login_NeedUpData, fullSync ? 1 : 0);

        server.release(bookFirst ? unfiledAt : bookAt);
        QTRY_COMPARE(Var_Main::All_GetData_Over + Var_Main::Analysis_GetData_Over, 2);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Basic::Login_NeedUpData, 0);
        QCOMPARE(refreshes, fullSync ? 1 : 0);

        // The queue lost P2; P1 and P3 went up; both queued filings were started in order.
        QCOMPARE(codes(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num), (QStringList{"P1", "P3"}));
        // Reading the queue back from its file shows that the removal of P2 was saved and did not
        // just happen in memory.
        Local_UnUpData::FunGet();
        QCOMPARE(codes(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num), (QStringList{"P1", "P3"}));
        QTRY_COMPARE(uploads().size(), 2);
        QStringList bodies;
        for (const auto &u : uploads())
            bodies << QString::fromUtf8(u.body);
        // The two uploads may reach the server in either order, so the bodies are sorted first.
        // The filings below are compared unsorted because their order is part of the rule.
        bodies.sort();
        QCOMPARE(bodies, (QStringList{"P1", "P3"}));
        QCOMPARE(analysisStarts, (QStringList{"P3", "F2"}));
        // The wrong book kept what waits for its analysis upload, the unanalysed list what
        // waits for its problem upload.
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"P3", "F2"}));
        QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num), (QStringList{"P1"}));
    }

    void failedDownloadEndsTheFullSync_data()
    {
        QTest::addColumn<bool>("bookFails");
        QTest::addColumn<QString>("badPage");
        QTest::newRow("wrong book, page 1 refused") << true << "!refused";
        QTest::newRow("wrong book, page 1 unreadable") << true << "!broken";
        QTest::newRow("unanalysed, page 1 success -1") << false << "!minus";
        QTest::newRow("unanalysed, page 1 without success") << false << "!nosuccess";
    }
    void failedDownloadEndsTheFullSync()
    {
        QFETCH(bool, bookFails);
        QFETCH(QString, badPage);
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {record("C")});
        setList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, {record("Z"), record("Q")});
        // Q is queued for upload and so survives a prune, while Z does not. Together they tell
        // whether the unanalysed list was pruned.
        setList(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, {record("Q", "CachePicture/Q.jpg")});
        TestEnv::writeFile("CachePicture/Q.jpg", "q");
        server.upload(kUpScript, [](const StandInRequest &) { return standInReply("upload", QString(), 0); });
        Var_Basic::Login_NeedUpData = 1;
        Basic_Loading::FunShow(QStringLiteral("数据同步中..."));

        // Both lists have two pages, and the bad one is always the second, so a good first page is
        // already merged when its download fails.
        pages(kBook, {simpleItem("N1", "21"), bookFails ? badPage : simpleItem("N2", "22")});
        pages(kUnfiled, {simpleItem("V1", "31"), bookFails ? simpleItem("V2", "32") : badPage});
        Net_ExamList::FunStart();
        Net_AnalysisList::FunStart();
        int &goodDone = bookFails ? Var_Main::Analysis_GetData_Over : Var_Main::All_GetData_Over;
        QTRY_COMPARE(goodDone, 1);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QTRY_COMPARE(Var_Basic::Login_NeedUpData, 0);
        QVERIFY(TestEnv::settle());
        // A failed download never sets its flag, so the other cannot count itself as the second to
        // finish and the queue retry stays out.
        QCOMPARE(bookFails ? Var_Main::All_GetData_Over : Var_Main::Analysis_GetData_Over, 0);
        QCOMPARE(refreshes, 1);
        QVERIFY(uploads().isEmpty()); // no queue retry this time
        QCOMPARE(Var_Main::UnUp_Exam_Num, 1);
        if (bookFails) {
            // Page 0 stays merged and saved; the list is not pruned.
            QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"N1", "C"}));
            Local_AllListData::FunGet();
            QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"N1", "C"}));
            // This download succeeded, so Z is pruned, Q is kept by its queue entry, and V1 and V2
            // follow in page order.
            QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num),
                     (QStringList{"Q", "V1", "V2"}));
        } else {
            QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num),
                     (QStringList{"Z", "Q", "V1"}));
            Local_AnalysisListData::FunGet();
            QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num),
                     (QStringList{"Z", "Q", "V1"}));
            // The wrong book completed here: N1 and then N2 went to the front, and C, which no
            // page named, is gone.
            QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"N2", "N1"}));
        }
    }

    // The prune deletes a file only when no list or queue names it, and only once the
    // pruned list is saved; records the merge collapsed download nothing.
    void pruneDeletesOnlyWhatNothingNames()
    {
        // X leaves the unanalysed list, but the book still names its picture. With the answer
        // picture that G shares with F, this covers both holders that must stop a delete: another
        // list and a queue.
        Data_Exam x = record("X", "pic/shared.jpg"); // filed on another device: in the book too
        Data_Exam z = record("Z");
        z.Id = 33;
        Data_Exam filed = record("F");
        filed.AnswerPicture = "ans/F0.jpg";
        Data_Exam gone = record("G");
        gone.AnswerPicture = "ans/F0.jpg,ans/G0.jpg"; // the first still belongs to F
        setList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, {x, z});
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {x, gone});
        setList(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, {filed});
        for (const char *f : {"pic/shared.jpg", "pic/Z.jpg", "pic/G.jpg", "ans/F0.jpg", "ans/G0.jpg"})
            TestEnv::writeFile(f, "x");
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/img/");
        // Both items have the code V but different pictures, and the later copy wins, so only
        // a/dup2.jpg may be requested.
        pages(kUnfiled, {simpleItem("V", "35", "a/dup1.jpg") + simpleItem("V", "35", "a/dup2.jpg")});
        pages(kBook, {simpleItem("X", "31", "pic/shared.jpg")});
        Net_AnalysisList::FunStart();
        Net_ExamList::FunStart();
        QTRY_COMPARE(Var_Main::All_GetData_Over + Var_Main::Analysis_GetData_Over, 2);
        // Waiting for the picture that is expected gives the unwanted one time to show up as well,
        // before its hits are compared with zero.
        QTRY_COMPARE(server.hits("/img/a/dup2.jpg"), 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(codes(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num), (QStringList{"V"}));
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"X"}));
        QVERIFY(TestEnv::fileExists("pic/shared.jpg")); // the book still names it
        QVERIFY(!TestEnv::fileExists("pic/Z.jpg"));
        QVERIFY(!TestEnv::fileExists("pic/G.jpg"));
        QVERIFY(TestEnv::fileExists("ans/F0.jpg")); // the analysis upload queue still names it
        QVERIFY(!TestEnv::fileExists("ans/G0.jpg"));
        QCOMPARE(server.hits("/img/a/dup1.jpg"), 0); // the collapsed copy brought nothing
    }

    void failedSaveDeletesNoPicture()
    {
        setList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, {record("Z")});
        TestEnv::writeFile("pic/Z.jpg", "x");
        const QByteArray file = TestEnv::readFile(Var_Main::Local_AnalysisListFile_Address);
        pages(kUnfiled, {simpleItem("V", "35")});
        Platform::Files::simulateCrashOnNextWrite(5); // the one write: the pruned list
        Net_AnalysisList::FunStart();
        // The done flag is never set in this test, so the wait goes by the request and then by
        // settle().
        QTRY_VERIFY(server.commands(kUnfiled).size() == 1);
        QVERIFY(TestEnv::settle());
        // The list could not be saved, so the download does not count as done. Had the picture
        // been deleted already, the old file would still list Z with no picture behind it.
        QCOMPARE(Var_Main::Analysis_GetData_Over, 0);
        QVERIFY(TestEnv::fileExists("pic/Z.jpg"));
        QCOMPARE(TestEnv::readFile(Var_Main::Local_AnalysisListFile_Address), file);
        // The simulation is a static setting; -1 switches it off so that later writes are not
        // affected.
        Platform::Files::simulateCrashOnNextWrite(-1);
    }

    // The list file is written once, at the end of the download.
    void listFileWrittenOnceAtTheEnd()
    {
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {record("OLD")});
        Local_AllListData::FunSave();
        const QByteArray before = TestEnv::readFile(Local_AllListData::FunFile(0));
        pages(kBook, {simpleItem("P0", "1"), simpleItem("P1", "2"), simpleItem("P2", "3")});
        server.hold(kBook);
        const int held = server.heldCount();
        Net_ExamList::FunStart();
        for (int page = 0; page < 3; ++page) {
            // The request for page n is sent only after page n - 1 has been taken in, so a held
            // request for page 1 means that page 0 is merged. The file still has to hold its old
            // bytes at that point.
            QTRY_COMPARE(server.heldCount(), held + page + 1);
            QCOMPARE(TestEnv::readFile(Local_AllListData::FunFile(0)), before);
            server.release(held + page);
        }
        QTRY_COMPARE(Var_Main::All_GetData_Over, 1);
        Local_AllListData::FunGet();
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"P2", "P1", "P0"}));
    }

    // A page of 5,000 problems of a real book's size (about 11 MB) is taken whole at the
    // build's size bound: a big book comes down like a small one.
    void bigBookPageComesWhole()
    {
        // Other tests may lower the bound, which is shared by the whole client, so the test first
        // makes sure that the build's own value is in force.
        QCOMPARE(Platform::HttpClient::maxReplyBytes(), BuildSettings::ReplyMaxBytes);
        QList<Data_Exam> book = BenchBook::records(5000);
        for (Data_Exam &e : book)
            e.PictureAddress.clear(); // no pictures to fetch one by one afterwards
        const QByteArray page = StandIn::FrameReply(BenchBook::listReply(book));
        // Guards the test itself: if the bench records became smaller, the page would no longer
        // say anything about big replies.
        QVERIFY(page.size() > 10'000'000);
        server.replyRaw(kBook, page);
        Var_Basic::Net_Failure_Type = 0;
        Net_ExamList::FunStart();
        // The usual wait of five seconds may be too short for parsing and merging 5,000 records,
        // so this one allows thirty.
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::All_GetData_Over, 1, 30000);
        QCOMPARE(Var_Main::All_Exam_Num, 5000);
        QCOMPARE(Var_Basic::Net_Failure_Type, 0);
        QVERIFY(TestEnv::settle());
    }

    // A server that pages on for ever is cut off; what came is kept and nothing is pruned.
    void endlessPagingIsCutOff_data()
    {
        QTest::addColumn<bool>("samePage");
        QTest::newRow("new problems on every page") << false;
        QTest::newRow("the same page again and again") << true;
    }
    void endlessPagingIsCutOff()
    {
        QFETCH(bool, samePage);
        // The cap is static and is put back to the build's value at the end of the test.
        Net_ListDownload::int_Max_Pages = 4;
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {record("OLD")});
        TestEnv::writeFile("pic/OLD.jpg", "x");
        Var_Basic::Login_NeedUpData = 1;
        Basic_Loading::FunShow(QStringLiteral("数据同步中..."));
        server.reply(kBook, [samePage](const StandInRequest &r) {
            const int page =
                samePage ? 0 : Basic_Xml::FunInt(Basic_Xml::FunParse(r.text, true), QStringLiteral("page"));
            // Without samePage, pages 0 to 3 bring E0 to E3 with ids 1 to 4. With it, each request
            // gets E0 with id 1 again.
            return standInReply(kBook, simpleItem(QStringLiteral("E%1").arg(page), QString::number(page + 1)) +
                                           QStringLiteral("<nextpage>1</nextpage>"));
        });
        pages(kUnfiled, {QString()});
        Net_ExamList::FunStart();
        Net_AnalysisList::FunStart();
        QTRY_COMPARE(Var_Main::All_GetData_Over, 1);
        QVERIFY(TestEnv::settle());
        // New problems run into the cap after four requests and leave E0 to E3 plus OLD, five
        // records. The same page ends at the second request, which brings nothing new, and leaves
        // E0 and OLD.
        QCOMPARE(server.commands(kBook).size(), samePage ? 2 : 4);
        QCOMPARE(Var_Main::All_Exam_Num, samePage ? 2 : 5);
        QVERIFY(Ass_ExamList::FunHas(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, "OLD"));
        QVERIFY(TestEnv::fileExists("pic/OLD.jpg"));
        // The cut-off download still counts as finished, so the full sync comes to its end and the
        // loading sign goes away.
        QVERIFY(!Basic_Loading::FunIsShown());
        Net_ListDownload::int_Max_Pages = BuildSettings::ListMaxPages;
    }

    // A page that comes back after the grade changed touches neither list nor file.
    void lateReplyForALeftSessionTouchesNothing()
    {
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {record("OLD")});
        pages(kBook, {simpleItem("P0", "1"), simpleItem("P1", "2")});
        server.hold(kBook);
        const int held = server.heldCount();
        Net_ExamList::FunStart();
        QTRY_COMPARE(server.heldCount(), held + 1);
        server.release(held);
        // Page 0 has been merged and page 1 is on its way: the session changes in the middle of a
        // download, not before or after it.
        QTRY_COMPARE(server.heldCount(), held + 2);
        // The settings change the grade: another folder, its own lists.
        const QString folder = QStringLiteral("Cache/57/Grade6/");
        Var_Main::Local_BookFile_Address = folder + QStringLiteral("Book.xml");
        Var_Main::Local_AllListFile_Address = folder + QStringLiteral("AllListData");
        setList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {record("NEW")});
        server.release(held + 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(codes(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num), (QStringList{"NEW"}));
        QCOMPARE(Var_Main::All_GetData_Over, 0);
        QVERIFY(!TestEnv::fileExists(folder + QStringLiteral("AllListData0.xml")));
        // The old grade's file does not exist either: page 0 had changed the list in memory only,
        // as saving waits for the end of the download.
        QVERIFY(!TestEnv::fileExists(QStringLiteral("Cache/57/Grade5/AllListData0.xml")));
    }

    void missingPicturesAreFetchedOneAtATime()
    {
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/img/");
        const QByteArray picture = Fixtures::jpeg(8, 8);
        // R2 is on the device already, so its picture must not be requested again.
        TestEnv::writeFile("a/r2.jpg", picture);
        bool firstCachedBeforeSecond = false;
        server.serve("/img/a/r1.jpg", picture, "image/jpeg");
        server.serve("/img/a/r4.jpg", [&](const StandInRequest &) {
            // Asked at the moment the request for r4 arrives: r1 has to be stored by then, which
            // holds only if the next fetch waits for the one before.
            firstCachedBeforeSecond = Basic_Local::FunJuge("a/r1.jpg");
            return StandIn::Raw{"missing", "text/plain", 404};
        });
        server.serve("/img/a/r5.jpg", picture, "image/jpeg");
        pages(kBook, {simpleItem("R1", "1", "a/r1.jpg") + simpleItem("R2", "2", "a/r2.jpg") +
                      simpleItem("R3", "3", "../r3.jpg") + simpleItem("R4", "4", "a/r4.jpg") +
                      simpleItem("R5", "5", "a/r5.jpg") + item({{"id", "6"}, {"verify", "R6"}})});
        Net_ExamList::FunStart();
        // r5 comes after the missing r4, so its arrival shows that one failed picture does not
        // stop the rest.
        QTRY_VERIFY(Basic_Local::FunJuge("a/r5.jpg"));
        QVERIFY(TestEnv::settle());

        QStringList fetched;
        for (const auto &r : server.requests)
            if (r.path.startsWith(QLatin1String("/img/")))
                fetched << r.path;
        // Of six records three lead to a request. R2 is cached, the path of R3 leads out of
        // storage, and R6 has no path.
        QCOMPARE(fetched, (QStringList{"/img/a/r1.jpg", "/img/a/r4.jpg", "/img/a/r5.jpg"}));
        QVERIFY(firstCachedBeforeSecond);
        QVERIFY(Basic_Local::FunJuge("a/r1.jpg"));
        QVERIFY(!Basic_Local::FunJuge("a/r4.jpg"));
    }

    void unitNames_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::newRow("first book, first unit") << 2 << 11 << 4 << "第四单元";
        QTest::newRow("first book, later unit") << 2 << 11 << 5 << "第五单元";
        // Unit 6 is in the catalogue, but in the second book with subject 2 and edition 11. The
        // search stops at the first such book and gives an empty name.
        QTest::newRow("only the first matching book is searched") << 2 << 11 << 6 << "";
        QTest::newRow("other subject, same edition") << 3 << 11 << 5 << "Unit 5";
        QTest::newRow("no such book") << 2 << 12 << 5 << "";
        QTest::newRow("unit 0") << 2 << 11 << 0 << "";
    }
    void unitNames()
    {
        QFETCH(int, subject);
        QFETCH(int, edition);
        QFETCH(int, unit);
        QFETCH(QString, name);
        // A unit that is not found yields an empty string, so callers get a name they can show or
        // test for emptiness without a separate result.
        QCOMPARE(Ass_UnitName::FunAss(subject, edition, unit), name);
    }
};

QTEST_MAIN(TestListSync)
#include "tst_listsync.moc"
