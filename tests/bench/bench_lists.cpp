// The wrong-book list on disk: reading and writing a book of 5,000 realistic records, each
// beside the plain work on the same bytes (one QXmlStreamReader pass; raw writes with
// fdatasync and rename, side by side on the thread pool as the save writes its files), how
// many files a save of one changed record rewrites, and how the figures grow from 500 to
// 5,000 to 50,000 records.
#include "BenchBook.h"
#include "bench_registry.h"
#include "bench_report.h"

#include "TestEnv.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Platform/Storage.h"
#include "Var/Var_Main.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentMap>
#include <numeric>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The plain reference pass: every file read and walked once by the stream reader, every
// text touched.
qsizetype plainPass(const QStringList &files)
{
    qsizetype chars = 0;
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader r(f.readAll());
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::Characters)
                chars += r.text().size();
    }
    return chars;
}

void rawWrite(const QString &path, const QByteArray &bytes)
{
    const QByteArray tmp = (path + QStringLiteral(".raw")).toLocal8Bit();
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const ssize_t n = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    Q_UNUSED(n);
    ::fdatasync(fd);
    ::close(fd);
    ::rename(tmp.constData(), path.toLocal8Bit().constData());
}

void touchAll()
{
    for (Data_Exam &e : Var_Main::All_Exam_Data)
        ++e.SeeNum;
}
} // namespace

class BenchLists : public QObject {
    Q_OBJECT

    struct Figures {
        double read = 0, plain = 0, write = 0, raw = 0;
    };

    static Figures measure(int count, int runs)
    {
        TestEnv::freshStorage();
        BenchBook::writeBook(count);
        const QStringList files = BenchBook::listFiles();
        Figures f;
        f.read = BenchReport::time(runs, [] { Local_AllListData::FunGet(); }).median;
        f.plain = BenchReport::time(runs, [&] { plainPass(files); }).median;
        f.write = BenchReport::time(
                      runs, [] { Local_AllListData::FunSave(); }, touchAll)
                      .median;
        QList<QByteArray> bytes;
        for (const QString &p : files) {
            QFile file(p);
            file.open(QIODevice::ReadOnly);
            bytes.append(file.readAll());
        }
        // The save writes its changed files side by side on the thread pool: so does the
        // reference.
        QList<int> all(files.size());
        std::iota(all.begin(), all.end(), 0);
        f.raw = BenchReport::time(runs, [&] {
                    QtConcurrent::blockingMap(all, [&](int i) { rawWrite(files.at(i), bytes.at(i)); });
                }).median;
        return f;
    }

private slots:
    void readAndWrite5000()
    {
        const Figures f = measure(5000, 5);
        BenchReport::line(QStringLiteral("read the 5,000-record wrong-book list"), f.read, QStringLiteral("ms"),
                          QStringLiteral("one plain QXmlStreamReader pass"), f.plain, 1.5);
        BenchReport::line(QStringLiteral("write it (every record changed)"), f.write, QStringLiteral("ms"),
                          QStringLiteral("same bytes raw, side by side as the save"), f.raw, 1.2);
        QCOMPARE(Var_Main::All_Exam_Num, 5000);
    }

    void saveOneChanged()
    {
        TestEnv::freshStorage();
        BenchBook::writeBook(5000);
        Local_AllListData::FunGet();
        const auto before = BenchBook::snapshot();
        ++Var_Main::All_Exam_Data[2600].SeeNum;
        QElapsedTimer clock;
        clock.start();
        Local_AllListData::FunSave();
        const double ms = clock.nsecsElapsed() / 1e6;
        BenchReport::plain(QStringLiteral("save after one record of 5,000 changed: files written"),
                           BenchBook::filesWritten(before), QStringLiteral("files"), QStringLiteral("goal 1 of 100"));
        // What a flow that needs the file at once (an upload's answer) spends on its thread.
        BenchReport::plain(QStringLiteral("that save made at once, on the calling thread"), ms, QStringLiteral("ms"));
        // A sync that brings nothing new saves the same list again: no file's text is built.
        BenchReport::resetPeak();
        const double memory = BenchReport::peakMiB();
        const double same = BenchReport::time(1, [] { Local_AllListData::FunSave(); }).median;
        BenchReport::plain(
            QStringLiteral("save with nothing changed: peak memory growth"), BenchReport::peakMiB() - memory,
            QStringLiteral("MiB"),
            QStringLiteral("the list files are %1 MiB").arg(BenchBook::listBytes() / 1048576.0, 0, 'f', 1));
        BenchReport::plain(QStringLiteral("  its time"), same, QStringLiteral("ms"));
    }

    void filingSavesLeaveTheAppThreadFree()
    {
        // A filing at 5,000 problems saves the wrong book, the analysis upload queue and the
        // unanalysed list, while a save of the book asked just before still runs.
        TestEnv::freshStorage();
        BenchBook::writeBook(5000);
        Local_AllListData::FunGet();
        Var_Main::AnalysisUnUp_Exam_Data = Var_Main::All_Exam_Data;
        Var_Main::AnalysisUnUp_Exam_Num = Var_Main::All_Exam_Num;
        Var_Main::AnalysisList_Exam_Data = Var_Main::All_Exam_Data;
        Var_Main::AnalysisList_Exam_Num = Var_Main::All_Exam_Num;
        auto change = [] {
            touchAll();
            ++Var_Main::AnalysisUnUp_Exam_Data[0].SeeNum;
            ++Var_Main::AnalysisList_Exam_Data[0].SeeNum;
        };
        double atOnce = 0, later = 0;
        for (int run = 0; run < 3; ++run) {
            change();
            {
                BenchReport::BlockWatch watch;
                Local_AllListData::FunSave();
                change();
                Local_AllListData::FunSave();
                Local_UnUpAnalysisData::FunSave();
                Local_AnalysisListData::FunSave();
                atOnce = std::max(atOnce, watch.longestMs());
            }
            change();
            int ends = 0;
            BenchReport::BlockWatch watch;
            Local_AllListData::FunSaveLater([&](std::exception_ptr) { ++ends; });
            change();
            Local_AllListData::FunSaveLater([&](std::exception_ptr) { ++ends; });
            Local_UnUpAnalysisData::FunSaveLater([&](std::exception_ptr) { ++ends; });
            Local_AnalysisListData::FunSaveLater([&](std::exception_ptr) { ++ends; });
            QVERIFY(BenchReport::waitFor([&] { return ends == 4; }, 60000));
            later = std::max(later, watch.longestMs());
        }
        BenchReport::plain(QStringLiteral("longest app-thread block of a filing's saves at 5,000, made later"), later,
                           QStringLiteral("ms"), QStringLiteral("goal <= 16 ms"));
        BenchReport::plain(QStringLiteral("the same saves made at once"), atOnce, QStringLiteral("ms"));
    }

    void growth()
    {
        // Cost per record at 5,000 and 50,000 against 500: flat when the work grows linearly.
        const Figures small = measure(500, 5);
        const Figures mid = measure(5000, 3);
        const Figures big = measure(50000, 1);
        for (const auto &[name, figure] :
             {std::pair{QStringLiteral("read"), &Figures::read}, std::pair{QStringLiteral("write"), &Figures::write}}) {
            const double per500 = small.*figure / 500;
            BenchReport::line(QStringLiteral("list %1 per record at 5,000").arg(name), mid.*figure / 5000 * 1000,
                              QStringLiteral("us"), QStringLiteral("the same at 500"), per500 * 1000, 1.5);
            BenchReport::line(QStringLiteral("list %1 per record at 50,000").arg(name), big.*figure / 50000 * 1000,
                              QStringLiteral("us"), QStringLiteral("the same at 500"), per500 * 1000, 1.5);
        }
    }
};

BENCH_SUITE(BenchLists)
#include "bench_lists.moc"
