// The desktop camera's frames against the live test camera (scripts/with-camera.sh publishes a
// GStreamer test picture through PipeWire): a frame the app still holds stays whole after the
// camera's stream is taken down, as it is when the source renegotiates while the app thread
// is busy.
#include "TestEnv.h"
#include "Platform/Desktop/CameraFrames.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

// The device list and the first frame of a live camera can take long on a loaded machine: the
// source, PipeWire and the pipeline all start first.
constexpr int liveCameraMs = 30000;

class TestCameraFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("CUOTIBEN_TEST_CAMERA"))
            QSKIP("no test camera: run under scripts/with-camera.sh");
        Platform::keepCameraFramesOwned();
        QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::videoInputs().isEmpty(), liveCameraMs);
    }
    void init() { TestEnv::watchWarnings(); }

    void heldFrameOutlivesTheStream()
    {
        QVideoFrame held;
        {
            QCamera camera(QMediaDevices::videoInputs().first());
            QMediaCaptureSession session;
            QVideoSink sink;
            session.setCamera(&camera);
            session.setVideoSink(&sink);
            connect(&sink, &QVideoSink::videoFrameChanged, this, [&held](const QVideoFrame &f) {
                if (!held.isValid() && f.isValid())
                    held = f;
            });
            camera.start();
            QTRY_VERIFY_WITH_TIMEOUT(held.isValid(), liveCameraMs);
            camera.stop();
        }
        // The stream, its buffers and the pipeline are gone; the frame is read only now.
        const QImage picture = held.toImage();
        QCOMPARE(picture.size(), QSize(320, 240));
        QVERIFY(picture.pixelColor(5, 5).lightness() > 220);
        const QColor right = picture.pixelColor(314, 5);
        QVERIFY2(right.blue() > 180 && right.red() < 80 && right.green() < 80, qPrintable(right.name()));
    }
};

QTEST_MAIN(TestCameraFrames)
#include "tst_cameraframes.moc"
