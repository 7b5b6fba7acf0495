// Kills a child process at random moments while it saves the problem lists, and checks
// after each kill, as the next start would find them: every file parses, the wrong-book
// list is one generation's list, whole, with no record lost or twice (finishing a save that
// the kill cut short, as the session start does), and the shelf's counts, where the start
// believes them, name the subjects of that list. Bounded in kills and in time. And lets a
// child that deletes problems die after each of its file changes in turn: every file a list
// names is still there, and a delete that ran to its end removed what nothing else names.
#include "CrashLists.h"

#include "Ass/Ass_ExamList.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_ShelfData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Platform/Storage.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
// A book of three filed problems, W1 and W2 sharing one picture, W1's filing still queued with
// its answer picture and voice clip; and two captured problems waiting for their upload.
struct Book {
    QList<Data_Exam> filed, unfiled, upQueue, filingQueue;
};

Data_Exam record(const QString &code, int id, const QString &picture, const QString &answer = QString(),
                 const QString &clip = QString())
{
    Data_Exam e;
    e.VCode = code;
    e.Id = id;
    e.PictureAddress = picture;
    e.PictureWidth = 640;
    e.AnswerPicture = answer;
    e.AnswerSound = clip;
    return e;
}

Book book()
{
    Book b;
    const Data_Exam w1 = record(QStringLiteral("W1"), 101, QStringLiteral("pic/shared.jpg"),
                                QStringLiteral("ans/w1a.jpg"), QStringLiteral("CacheSoundAnswer/W10.mp3"));
    b.filed = {w1, record(QStringLiteral("W2"), 102, QStringLiteral("pic/shared.jpg")),
               record(QStringLiteral("W3"), 103, QStringLiteral("pic/w3.jpg"))};
    b.filingQueue = {w1};
    b.unfiled = {record(QStringLiteral("U1"), 0, QStringLiteral("CachePicture/U1.jpg")),
                 record(QStringLiteral("U2"), 0, QStringLiteral("CachePicture/U2.jpg"))};
    b.upQueue = b.unfiled;
    return b;
}

void put(QList<Data_Exam> &list, int &num, const QList<Data_Exam> &records)
{
    list = records;
    num = static_cast<int>(records.size());
}

void readLists()
{
    put(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, {});
    if (Local_AllListData::FunExists())
        Local_AllListData::FunGet();
    Local_AnalysisListData::FunGet();
    Local_UnUpData::FunGet();
    Local_UnUpAnalysisData::FunGet();
}

QSet<QString> namedFiles()
{
    return Ass_ExamList::FunFiles(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num) +
           Ass_ExamList::FunFiles(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num) +
           Ass_ExamList::FunFiles(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num) +
           Ass_ExamList::FunFiles(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num);
}

bool anyHolds(const QStringList &codes)
{
    for (const QString &code : codes)
        for (const auto &[list, num] : {std::pair{&Var_Main::All_Exam_Data, Var_Main::All_Exam_Num},
                                        std::pair{&Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num},
                                        std::pair{&Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num},
                                        std::pair{&Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num}})
            if (Ass_ExamList::FunHas(*list, num, code))
                return true;
    return false;
}
} // namespace

class TestListCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLeavesAWholeList()
    {
        QTemporaryDir storage;
        Platform::Storage::setRoots(storage.path(), storage.path());
        const QString folder = QStringLiteral("Cache/57/Grade5/");
        CrashLists::usePaths(folder);
        const int maxKills = 150;
        QElapsedTimer clock;
        clock.start();
        int kills = 0, journals = 0, generations = 0, lastGeneration = 0, shelves = 0;
        QRandomGenerator random(20261229);
        while (kills < maxKills && clock.elapsed() < 40000) {
            QProcess child;
            child.start(QStringLiteral(CUOTIBEN_LISTWRITER), {storage.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(10000), "the writer did not start");
            // The kill moment is what is under test: a random point in the writer's saves.
            QThread::usleep(random.bounded(200, 30000));
            child.kill();
            QVERIFY(child.waitForFinished());
            ++kills;

            journals += QFileInfo::exists(Platform::Storage::inStorage(Local_AllListData::FunJournalFile())) ? 1 : 0;
            // Every list file parses as it stands.
            const QDir dir(Platform::Storage::inStorage(folder));
            for (const QString &f : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
                QFile file(dir.filePath(f));
                QVERIFY(file.open(QIODevice::ReadOnly));
                try {
                    Local_ListFile::FunParse(file.readAll(), Data_ExamXml::FunLocalSet({QStringLiteral("verify")}));
                } catch (...) {
                    QFAIL(qPrintable(f + QStringLiteral(" does not parse")));
                }
            }
            // The next start: the shelf from the counts, if it believes them, then the
            // wrong-book list, one generation, whole and alone.
            const auto shelf = Local_ShelfData::FunSubjects(Var_Main::Local_AllListFile_Address,
                                                            Var_Main::Local_AnalysisListFile_Address);
            Var_Main::All_Exam_Data.clear();
            Var_Main::All_Exam_Num = 0;
            if (Local_AllListData::FunExists())
                Local_AllListData::FunGet();
            if (shelf) {
                QSet<int> subjects;
                for (const Data_Exam &e : std::as_const(Var_Main::All_Exam_Data))
                    subjects.insert(e.Subject);
                QVERIFY2(*shelf == subjects,
                         qPrintable(QStringLiteral("kill %1: the shelf of another list").arg(kills)));
                ++shelves;
            }
            const int g = CrashLists::generationOf(Var_Main::All_Exam_Data);
            QVERIFY2(g >= 0, qPrintable(QStringLiteral("kill %1: %2 records of no single generation")
                                            .arg(kills)
                                            .arg(Var_Main::All_Exam_Num)));
            QVERIFY(!QFileInfo::exists(Platform::Storage::inStorage(Local_AllListData::FunJournalFile())));
            // Later saves carry later generations; after an empty list the writer counts from 1.
            QVERIFY2(Var_Main::All_Exam_Num == 0 || g >= lastGeneration, "an older list came back");
            lastGeneration = Var_Main::All_Exam_Num == 0 ? 0 : g;
            generations = std::max(generations, g);
            // The queue file is one atomic file: the first twenty records of one generation.
            if (QFileInfo::exists(Platform::Storage::inStorage(Var_Main::Local_UnUpFile_Address))) {
                Local_UnUpData::FunGet();
                const QList<Data_Exam> queue = Var_Main::UnUp_Exam_Data;
                if (!queue.isEmpty()) {
                    const QString code = queue.first().VCode;
                    const QList<Data_Exam> expected =
                        CrashLists::generation(code.mid(1, code.indexOf(QLatin1Char('-')) - 1).toInt()).mid(0, 20);
                    QCOMPARE(queue.size(), expected.size());
                    for (int i = 0; i < queue.size(); ++i)
                        QCOMPARE(queue.at(i).VCode, expected.at(i).VCode);
                }
            }
        }
        qInfo("%d kills in %lld ms, %d of them inside a journalled save, %d with the shelf's counts believed; %d "
              "highest generation seen",
              kills, static_cast<long long>(clock.elapsed()), journals, shelves, generations);
        QVERIFY(kills >= 50);
        QVERIFY2(journals >= 5, "the kills did not fall inside the saves often enough");
        QVERIFY2(shelves >= 5, "the shelf's counts were hardly ever believed");
    }

    void killedWhileDeletingKeepsEveryListedFile_data()
    {
        QTest::addColumn<bool>("filed");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("gone"); // the files a whole delete removes
        QTest::newRow("filed, one picture shared")
            << true << QStringList{QStringLiteral("W1")}
            << QStringList{QStringLiteral("ans/w1a.jpg"), QStringLiteral("CacheSoundAnswer/W10.mp3")};
        QTest::newRow("filed, both sharers")
            << true << QStringList{QStringLiteral("W2"), QStringLiteral("W1")}
            << QStringList{QStringLiteral("pic/shared.jpg"), QStringLiteral("ans/w1a.jpg"),
                           QStringLiteral("CacheSoundAnswer/W10.mp3")};
        QTest::newRow("captured") << false << QStringList{QStringLiteral("U1")}
                                  << QStringList{QStringLiteral("CachePicture/U1.jpg")};
    }
    void killedWhileDeletingKeepsEveryListedFile()
    {
        QFETCH(bool, filed);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, gone);
        QTemporaryDir top;
        CrashLists::usePaths(QStringLiteral("Cache/57/Grade5/"));
        for (int steps = 0;; ++steps) {
            QVERIFY2(steps < 40, "the delete never ends");
            const QString storage = top.filePath(QString::number(steps));
            QVERIFY(QDir().mkpath(storage));
            Platform::Storage::setRoots(storage, storage);
            const Book b = book();
            put(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, b.filed);
            put(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, b.unfiled);
            put(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, b.upQueue);
            put(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, b.filingQueue);
            Local_AllListData::FunSave();
            Local_AnalysisListData::FunSave();
            Local_UnUpData::FunSave();
            Local_UnUpAnalysisData::FunSave();
            const QSet<QString> files = namedFiles();
            for (const QString &f : files) {
                QFile file(Platform::Storage::inStorage(f));
                QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(f.toUtf8());
            }

            // The delete dies after this many file changes; the next start reads the lists.
            QProcess child;
            child.start(QStringLiteral(CUOTIBEN_DELETER),
                        QStringList{storage, QString::number(steps),
                                    filed ? QStringLiteral("filed") : QStringLiteral("unfiled")} +
                            codes);
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitCode(), 0);
            readLists();
            for (const QString &f : namedFiles())
                QVERIFY2(QFileInfo::exists(Platform::Storage::inStorage(f)),
                         qPrintable(QStringLiteral("step %1: %2 is listed and gone").arg(steps).arg(f)));
            const bool through = !anyHolds(codes) && std::none_of(gone.begin(), gone.end(), [](const QString &f) {
                return QFileInfo::exists(Platform::Storage::inStorage(f));
            });
            if (!through)
                continue;
            // The delete got through: what it dropped and nothing else names is gone, the rest stays.
            for (const QString &f : files)
                QCOMPARE(QFileInfo::exists(Platform::Storage::inStorage(f)), !gone.contains(f));
            break;
        }
    }
};

QTEST_MAIN(TestListCrash)
#include "tst_listcrash.moc"
