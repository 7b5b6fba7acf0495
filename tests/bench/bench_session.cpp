// The session start's hot paths with a book of 5,000 realistic records on disk: opening the
// session to the main screen, building the main view, and the start-up sync of the
// wrong-book list (5,000 downloaded into 5,000 local), each with the longest time the app
// thread was kept from its events, the files written, and the plain work it is held against.
#include "BenchBook.h"
#include "bench_registry.h"
#include "bench_report.h"

#include "BuildSettings.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Main.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Net/Net_AnalysisList.h"
#include "Net/Net_ExamList.h"
#include "Net/Net_ListDownload.h"
#include "Net/Net_ListMerge.h"
#include "Show/Show_Start.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// The least the reply needs: the filler cut out, every byte turned back, Base64 decoded.
QByteArray plainUnframe(const QByteArray &framed)
{
    QByteArray b = framed.left(BuildSettings::WireReplyCutOffset) +
                   framed.mid(BuildSettings::WireReplyCutOffset + BuildSettings::WireReplyCutLength);
    for (char &c : b) {
        const int u = static_cast<unsigned char>(c);
        if (u >= 33 && u <= 126)
            c = static_cast<char>(u - BuildSettings::WireRotation < 33 ? u - BuildSettings::WireRotation + 94
                                                                       : u - BuildSettings::WireRotation);
    }
    return QByteArray::fromBase64(b);
}
} // namespace

class BenchSession : public QObject {
    Q_OBJECT
    StandIn server;

    // The session of pupil 57 as a stored sign-in opens it, with the background fetch
    // already done, so that only the local work is measured.
    static void openSession()
    {
        Var_Basic::User_Id = BenchBook::kUser;
        Var_Basic::User_Grade_Id = 2;
        Var_Basic::User_Grace_Semester = 1;
        Var_Basic::Login_StartShowType = 0;
        Var_Net::Net_Detail_Success = 2;
        Show_Start::FunCreate([] {});
    }

    // The lists taken in and the shelf shown (its books come before the lists now).
    static bool loaded(int count)
    {
        return !Show_Start::FunLoading() && GuiTest::shown(QStringLiteral("mc_Book0")) &&
               Var_Main::All_Exam_Num == count;
    }

    // Syncs the book on disk with a downloaded list and prints its figures. With again, the
    // same list was synced once before (the next start when the server has nothing new).
    void sync(const QString &what, const QList<Data_Exam> &downloaded, int expectedAfter, bool again = false)
    {
        const QByteArray framed = StandIn::FrameReply(BenchBook::listReply(downloaded));
        server.replyRaw(QStringLiteral("user.CT_GTopics4Finished"), framed);
        Var_Main::Address_Picture.clear(); // no picture downloads after the merge
        const auto run = [] {
            Var_Main::All_GetData_Over = 0;
            Var_Main::Analysis_GetData_Over = 0;
            const auto download = Net_ExamList::FunStart();
            // Ends when the download does, so a refused reply fails at once instead of waiting
            // (its reading, merge and save run on the thread pool between the app's steps).
            return BenchReport::waitFor([&] { return Var_Main::All_GetData_Over == 1 || download->FunEnded(); },
                                        120000) &&
                   Var_Main::All_GetData_Over == 1;
        };
        Local_AllListData::FunGet();
        if (again)
            QVERIFY(run());
        const QList<Data_Exam> local = Var_Main::All_Exam_Data;
        const auto before = BenchBook::snapshot();
        double ms = 0, block = 0;
        BenchReport::resetPeak();
        const double memory = BenchReport::peakMiB();
        {
            BenchReport::BlockWatch watch;
            QElapsedTimer t;
            t.start();
            QVERIFY(run());
            ms = t.nsecsElapsed() / 1e6;
            block = watch.longestMs();
        }
        const double growth = BenchReport::peakMiB() - memory;
        QCOMPARE(Var_Main::All_Exam_Num, expectedAfter);
        // The reference: the same records joined by question code in a plain hash.
        const double join = BenchReport::time(5, [&] {
                                QHash<QString, qsizetype> at;
                                at.reserve(local.size());
                                for (qsizetype i = 0; i < local.size(); ++i)
                                    at.insert(local.at(i).VCode, i);
                                QList<Data_Exam> merged = local;
                                for (const Data_Exam &e : downloaded) {
                                    const auto it = at.constFind(e.VCode);
                                    if (it == at.constEnd())
                                        merged.prepend(e);
                                    else
                                        merged[*it] = e;
                                }
                            }).median;
        // The merge step alone (the last page's, so with its prune) on the same records.
        Net_BookMerge job;
        const double merge = BenchReport::time(
                                 5, [&] { job.FunRun(); },
                                 [&] {
                                     job = Net_BookMerge();
                                     job.list = local;
                                     job.int_Num = static_cast<int>(local.size());
                                     job.items = downloaded;
                                     job.boo_Prune = true;
                                 })
                                 .median;
        QCOMPARE(job.merged.size(), expectedAfter);
        BenchReport::line(QStringLiteral("sync %1: reply to done").arg(what), ms, QStringLiteral("ms"),
                          QStringLiteral("plain hash join of the same records"), join);
        BenchReport::line(QStringLiteral("sync %1: the merge step alone").arg(what), merge, QStringLiteral("ms"),
                          QStringLiteral("plain hash join of the same records"), join, 2);
        BenchReport::plain(
            QStringLiteral("sync %1: longest app-thread block").arg(what), block, QStringLiteral("ms"),
            QStringLiteral("goal <= 16 ms %1").arg(block <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
        BenchReport::plain(QStringLiteral("sync %1: list files written").arg(what), BenchBook::filesWritten(before),
                           QStringLiteral("files"));
        // The reply's bytes arrive once whatever the reading; what the reading adds is the rest.
        BenchReport::line(QStringLiteral("sync %1: peak memory growth").arg(what), growth, QStringLiteral("MiB"),
                          QStringLiteral("the framed reply's size"), framed.size() / 1048576.0);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        TestEnv::freshStorage();
        TestEnv::useServer(server);
        Var_Basic::User_Session = QStringLiteral("s57");
    }
    void cleanup() { GuiTest::stopApp(); }

    void openSession5000()
    {
        BenchBook::writeBook(5000);
        GuiTest::startStage(QSize(568, 320));
        double ms = 0, block = 0;
        {
            BenchReport::BlockWatch watch;
            QElapsedTimer t;
            t.start();
            openSession();
            QVERIFY(BenchReport::waitFor([] { return loaded(5000); }, 60000));
            ms = t.nsecsElapsed() / 1e6;
            block = watch.longestMs();
        }
        BenchReport::plain(QStringLiteral("open a session of 5,000 problems: lists in, shelf shown"), ms,
                           QStringLiteral("ms"));
        BenchReport::plain(
            QStringLiteral("open a session of 5,000 problems: longest block"), block, QStringLiteral("ms"),
            QStringLiteral("goal <= 16 ms %1").arg(block <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
    }

    void buildMainView()
    {
        BenchBook::writeBook(5000);
        GuiTest::startStage(QSize(568, 320));
        Var_Basic::Tips_StartFace_Num = 10;
        const double ms = BenchReport::time(5, [] {
                              auto *view = new Face_Main();
                              const int slot = Basic_Parents::FunShow(view);
                              view->FunShow();
                              QVERIFY(GuiTest::shown(QStringLiteral("mc_Book0")));
                              view->FunRemove();
                              Basic_Parents::FunRemove(slot);
                          }).median;
        BenchReport::plain(QStringLiteral("build the main view, 3 subjects of 5,000 problems"), ms,
                           QStringLiteral("ms"),
                           QStringLiteral("goal <= 16 ms (one frame) %1")
                               .arg(ms <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
    }

    void sync5000Into5000()
    {
        // Half of the downloaded records are new to the device, half are known ones with a
        // new count; the 2,500 the server no longer has are pruned.
        BenchBook::writeBook(5000);
        QList<Data_Exam> downloaded = BenchBook::records(5000, 2500);
        for (Data_Exam &e : downloaded)
            ++e.SeeNum;
        sync(QStringLiteral("5,000 into 5,000, half new"), downloaded, 5000);
    }

    void syncNothingChanged()
    {
        BenchBook::writeBook(5000);
        sync(QStringLiteral("5,000 into 5,000, nothing changed"), BenchBook::records(5000), 5000, true);
    }

    void syncUnanalysed5000Into5000()
    {
        // The unanalysed list: half of the downloaded records new, half known; the 2,500 the
        // server no longer has are pruned. Its merge runs on the thread pool; its save is the
        // list's own.
        BenchBook::writeBook(0);
        Var_Main::AnalysisList_Exam_Data = BenchBook::records(5000);
        Var_Main::AnalysisList_Exam_Num = 5000;
        Local_AnalysisListData::FunSave();
        Local_AnalysisListData::FunGet();
        const QByteArray framed = StandIn::FrameReply(BenchBook::listReply(BenchBook::records(5000, 2500)));
        server.replyRaw(QStringLiteral("user.CT_GUTopics"), framed);
        Var_Main::Address_Picture.clear();
        Var_Main::All_GetData_Over = 0;
        Var_Main::Analysis_GetData_Over = 0;
        double ms = 0, block = 0;
        {
            BenchReport::BlockWatch watch;
            QElapsedTimer t;
            t.start();
            const auto download = Net_AnalysisList::FunStart();
            QVERIFY(BenchReport::waitFor([&] { return Var_Main::Analysis_GetData_Over == 1 || download->FunEnded(); },
                                         120000));
            QCOMPARE(Var_Main::Analysis_GetData_Over, 1);
            ms = t.nsecsElapsed() / 1e6;
            block = watch.longestMs();
        }
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 5000);
        BenchReport::plain(QStringLiteral("sync the unanalysed list, 5,000 into 5,000, half new: reply to done"), ms,
                           QStringLiteral("ms"));
        BenchReport::plain(
            QStringLiteral("sync the unanalysed list, 5,000 into 5,000, half new: longest app-thread block"), block,
            QStringLiteral("ms"),
            QStringLiteral("goal <= 16 ms %1").arg(block <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
    }

    void readReply5000()
    {
        // One reply page of 5,000 records read into records as the sync reads it, against the
        // plain work on the same bytes: the unframing and one stream pass.
        const QByteArray framed = StandIn::FrameReply(BenchBook::listReply(BenchBook::records(5000)));
        const double read = BenchReport::time(3, [&] {
                                Net_ListDownload::Page page;
                                Net_ListDownload::FunReadPage(framed, Net_ExamList::FunItemSet(), page);
                                QCOMPARE(page.items.size(), 5000);
                            }).median;
        const double plain = BenchReport::time(3, [&] {
                                 QXmlStreamReader r(plainUnframe(framed));
                                 while (!r.atEnd())
                                     r.readNext();
                             }).median;
        BenchReport::line(
            QStringLiteral("read a reply of 5,000 records into records (%1 MB)").arg(framed.size() / 1e6, 0, 'f', 1),
            read, QStringLiteral("ms"), QStringLiteral("unframe and one stream pass"), plain);
    }
};

BENCH_SUITE(BenchSession)
#include "bench_session.moc"
