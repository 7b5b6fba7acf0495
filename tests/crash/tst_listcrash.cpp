// Kills a child process at random moments while it saves the problem lists, and checks
// after each kill, as the next start would find them: every file parses, and the wrong-book
// list is one generation's list, whole, with no record lost or twice (finishing a save that
// the kill cut short, as the session start does). Bounded in kills and in time.
#include "CrashLists.h"

#include "Local/Local_AllListData.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_UnUpData.h"
#include "Platform/Storage.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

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
        int kills = 0, journals = 0, generations = 0, lastGeneration = 0;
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
            // The next start: the wrong-book list is one generation, whole and alone.
            Var_Main::All_Exam_Data.clear();
            Var_Main::All_Exam_Num = 0;
            if (Local_AllListData::FunExists())
                Local_AllListData::FunGet();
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
        qInfo("%d kills in %lld ms, %d of them inside a journalled save; %d highest generation seen", kills,
              static_cast<long long>(clock.elapsed()), journals, generations);
        QVERIFY(kills >= 50);
        QVERIFY2(journals >= 5, "the kills did not fall inside the saves often enough");
    }
};

QTEST_MAIN(TestListCrash)
#include "tst_listcrash.moc"
