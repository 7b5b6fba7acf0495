// cuotiben-bench: runs every registered benchmark suite on a fresh storage folder.
#include "bench_registry.h"

#include "TestEnv.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    TestEnv::initApp();
    int failed = 0;
    for (const auto &make : BenchRegistry::suites()) {
        const auto suite = make();
        failed += QTest::qExec(suite.get(), argc, argv);
    }
    return failed;
}
