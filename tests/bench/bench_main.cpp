// cuotiben-bench [Suite ...]: runs every registered benchmark suite (or the named ones, such
// as BenchLists) on a fresh storage folder, against the build's install folder, and prints
// each figure with its reference and their ratio.
#include "bench_registry.h"

#include "TestEnv.h"

#include <QApplication>
#include <QtTest>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (qEnvironmentVariableIsEmpty("CUOTIBEN_TEST_INSTALL"))
        qputenv("CUOTIBEN_TEST_INSTALL", CUOTIBEN_BENCH_INSTALL);
    QApplication app(argc, argv);
    TestEnv::initApp();
    QStringList wanted;
    for (int i = 1; i < argc; ++i)
        wanted.append(QString::fromLocal8Bit(argv[i]));
    char silent[] = "-silent";
    char *args[] = {argv[0], silent};
    int failed = 0;
    for (const auto &make : BenchRegistry::suites()) {
        const auto suite = make();
        const QString name = QString::fromLatin1(suite->metaObject()->className());
        if (!wanted.isEmpty() && !wanted.contains(name))
            continue;
        std::printf("--- %s\n", qPrintable(name));
        std::fflush(stdout);
        failed += QTest::qExec(suite.get(), 2, args);
    }
    return failed;
}
