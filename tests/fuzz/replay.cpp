// Replays every seed and every regression case of the fuzz harnesses through them, in the
// normal build: a reader that once crashed, hung or read a file back differently stays
// mended. The cases live in tests/fuzz/seeds/<harness>/ and tests/fuzz/regressions/<harness>/.
#include "FuzzSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

class TestFuzzCases : public QObject {
    Q_OBJECT

    static void addCases(const QString &harness)
    {
        for (const char *kind : {"seeds", "regressions"}) {
            const QString dir =
                QStringLiteral(CUOTIBEN_FUZZ_CASES "/") + QLatin1String(kind) + QLatin1Char('/') + harness;
            QDirIterator it(dir, QDir::Files);
            QStringList files;
            while (it.hasNext())
                files.append(it.next());
            files.sort();
            for (const QString &f : files)
                QTest::newRow(qPrintable(QLatin1String(kind) + QLatin1Char('/') + QFileInfo(f).fileName())) << f;
        }
    }

    static void replay(int (*harness)(const uint8_t *, size_t))
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(harness(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size())), 0);
        // A case that once hung the reader must now end quickly (a generous bound for slow machines).
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed()) + QStringLiteral(" ms")));
    }

private slots:
    void reply_data()
    {
        QTest::addColumn<QString>("file");
        addCases(QStringLiteral("reply"));
    }
    void reply() { replay(fuzzReply); }

    void files_data()
    {
        QTest::addColumn<QString>("file");
        addCases(QStringLiteral("files"));
    }
    void files() { replay(fuzzFiles); }
};

QTEST_MAIN(TestFuzzCases)
#include "replay.moc"
