// The real camera road: Qt Multimedia's camera on a live source (scripts/with-camera.sh
// publishes a GStreamer test picture through PipeWire), its screen, a shot and a cancel.
#include "GuiTest.h"
#include "TestEnv.h"

#include "Ass/Ass_Pat.h"
#include "Basic/Basic_Loading.h"
#include "Platform/PictureSource.h"
#include "Var/Var_Basic.h"

#include <QtTest>

class TestCamera : public QObject {
    Q_OBJECT
    QList<QImage> pictures;
    int giveUps = 0;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("CUOTIBEN_TEST_CAMERA"))
            QSKIP("no test camera: run under scripts/with-camera.sh");
        TestEnv::initApp();
    }
    void init()
    {
        TestEnv::freshStorage();
        Platform::PictureSource::setForTests(nullptr); // the real sources
        pictures.clear();
        giveUps = 0;
        GuiTest::startStage(QSize(720, 1280));
    }
    void cleanup() { GuiTest::stopApp(); }

    void takesAShot()
    {
        QVERIFY2(Platform::PictureSource::current().hasCamera(), "the test camera is not listed");
        Ass_Pat::FunGetPicture([this](const QImage &img) { pictures.append(img); }, [this] { ++giveUps; });
        QVERIFY(GuiTest::waitShown(QStringLiteral("c_Camera.mc_ShootBtn")));
        // The live picture arrives, then the shutter takes one still.
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("c_Camera.txt_Tips")); }, 10000));
        GuiTest::screenshot(QStringLiteral("camera-portrait"));
        QVERIFY(GuiTest::tap(QStringLiteral("c_Camera.mc_ShootBtn")));
        QTRY_COMPARE_WITH_TIMEOUT(pictures.size(), 1, 10000);
        QVERIFY(!GuiTest::shown(QStringLiteral("c_Camera")));
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(giveUps, 0);
        const QImage shot = pictures.at(0);
        QCOMPARE(shot.size(), QSize(320, 240));
        // The test picture's bars: white at the left, blue at the right.
        QVERIFY(shot.pixelColor(5, 5).lightness() > 230);
        const QColor right = shot.pixelColor(314, 5);
        QVERIFY2(right.blue() > 200 && right.red() < 60 && right.green() < 60, qPrintable(right.name()));
    }

    void backKeyCancels()
    {
        Ass_Pat::FunGetPicture([this](const QImage &img) { pictures.append(img); }, [this] { ++giveUps; });
        QVERIFY(GuiTest::waitShown(QStringLiteral("c_Camera.mc_CancelBtn")));
        GuiTest::back();
        QTRY_COMPARE(giveUps, 1);
        QVERIFY(pictures.isEmpty());
        QVERIFY(!GuiTest::shown(QStringLiteral("c_Camera")));
    }
};

QTEST_MAIN(TestCamera)
#include "tst_camera.moc"
