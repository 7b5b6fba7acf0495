// What the start maps: the app's program needs no sound, camera or protected-store library;
// the protected store's module is loaded once the first frame is drawn, the media module at
// the first sound.
#include "GuiTest.h"
#include "TestEnv.h"
#include "Local/Local_UserMessage.h"
#include "Platform/SecretStore.h"
#include "Platform/SoundOut.h"
#include "Platform/Stage.h"

#include <QFile>
#include <QGraphicsView>
#include <QProcess>
#include <QtTest>

namespace {
// Looks the name up in the process's own memory map, so a library counts once it is mapped,
// whichever part of the program asked for it. A map that cannot be opened reads as not mapped.
bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Counts the paints of a widget.
class Paints : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        count += e->type() == QEvent::Paint ? 1 : 0;
        // The event is passed on, so the viewport still paints while it is being counted.
        return false;
    }
};
} // namespace

class TestLazyModules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void cleanup()
    {
        GuiTest::stopApp();
        Platform::SecretStore::useMemoryOnly(true);
    }

    void programNeedsNoMediaOrStoreLibrary()
    {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"),
                      {QStringLiteral("-d"), QCoreApplication::applicationDirPath() + QStringLiteral("/../cuotiben")});
        QVERIFY(readelf.waitForFinished(30000));
        const QByteArray needed = readelf.readAllStandardOutput();
        // Shows that readelf really listed the program; empty output would satisfy every absence
        // check below.
        QVERIFY(needed.contains("libQt6Widgets"));
        for (const char *library : {"libQt6Multimedia", "libqt6keychain", "libsndfile", "libgobject", "libpulse"})
            QVERIFY2(!needed.contains(library), library);
    }

    void storeModuleLoadsOnceTheFirstFrameIsDrawn()
    {
        QVERIFY(!mapped("libcuotiben_secrets"));
        GuiTest::startStage(QSize(568, 320));
        Paints paints;
        Platform::Stage::instance()->view()->viewport()->installEventFilter(&paints);
        Platform::SecretStore::useMemoryOnly(false);
        // -1 means the callback has not run and 0 that it ran before any paint, so the two checks
        // after the wait can tell these cases apart.
        int paintsWhenRead = -1;
        Platform::SecretStore::load({Local_UserMessage::FunPasswordKey()}, [&] { paintsWhenRead = paints.count; });
        // The request is still pending at this point; the module must stay unmapped until the wait
        // below lets the event loop paint the first frame.
        QVERIFY(Platform::SecretStore::loading());
        QVERIFY(!mapped("libcuotiben_secrets"));
        QTRY_VERIFY(paintsWhenRead >= 0);
        QVERIFY(paintsWhenRead > 0);
        QVERIFY(mapped("libcuotiben_secrets"));
    }

    void mediaModuleLoadsWithTheFirstSound()
    {
        QVERIFY(!mapped("libcuotiben_media"));
        (void)Platform::SoundChannel::outputAvailable();
        QVERIFY(mapped("libcuotiben_media"));
    }
};

QTEST_MAIN(TestLazyModules)
#include "tst_lazymodules.moc"
