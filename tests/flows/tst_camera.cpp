// The real camera road: Qt Multimedia's camera on a live source (scripts/with-camera.sh
// publishes a GStreamer test picture through PipeWire), from the main screen's button to the
// batch preview, and a cancel. The test source serves one camera session with pictures, so
// the shot comes first.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_Pat.h"
#include "Basic/Basic_Loading.h"
#include "Platform/Picture.h"
#include "Platform/PictureSource.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QElapsedTimer>
#include <QtTest>

// The first frame of a live camera can take long on a loaded machine: the source, PipeWire and
// the pipeline all start first.
constexpr int firstFrameMs = 30000;

class TestCamera : public QObject {
    Q_OBJECT
    StandIn server;
    QList<QImage> pictures;
    int giveUps = 0;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("CUOTIBEN_TEST_CAMERA"))
            QSKIP("no test camera: run under scripts/with-camera.sh");
        TestEnv::initApp();
        QVERIFY(server.start());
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

    void mainScreenCameraStartsABatch()
    {
        // The road from the main screen's button through the real camera screen.
        GuiTest::stopApp();
        QVERIFY(AppStart::serve(server));
        QVERIFY(AppStart::mainScreen());
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_PatBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("c_Camera.mc_ShootBtn"), firstFrameMs));
        QVERIFY(GuiTest::waitFor([] { return !GuiTest::shown(QStringLiteral("c_Camera.txt_Tips")); }, firstFrameMs));
        GuiTest::screenshot(QStringLiteral("camera-portrait"));
        QVERIFY(GuiTest::tap(QStringLiteral("c_Camera.mc_ShootBtn")));
        // A loaded machine can miss the camera's ready moment: the pupil would press again.
        QElapsedTimer since;
        since.start();
        const bool previewed = GuiTest::waitFor(
            [&since] {
                if (GuiTest::shown(QStringLiteral("c_Camera.mc_ShootBtn")) && since.elapsed() > 4000) {
                    GuiTest::tap(QStringLiteral("c_Camera.mc_ShootBtn"));
                    since.restart();
                }
                return GuiTest::shown(QStringLiteral("p_Preview"));
            },
            30000);
        QVERIFY2(previewed, qPrintable(GuiTest::texts().join(QLatin1Char('|'))));
        QVERIFY(!GuiTest::shown(QStringLiteral("c_Camera")));
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Picture::Pat_Num, 1);
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("Picture/Pat0.jpg")));
        // The shot at the camera's own size, with the test picture's bars: white at the left,
        // blue at the right.
        const QImage shot = Platform::Picture::decode(TestEnv::readFile(QStringLiteral("Picture/Pat0.jpg")));
        QCOMPARE(shot.size(), QSize(320, 240));
        QVERIFY(shot.pixelColor(5, 5).lightness() > 220);
        const QColor right = shot.pixelColor(314, 5);
        QVERIFY2(right.blue() > 180 && right.red() < 80 && right.green() < 80, qPrintable(right.name()));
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
