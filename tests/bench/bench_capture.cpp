// The capture flow's hot paths on a 12 MP shot (4000 x 3000): the contrast filter redrawn at
// screen size for each knob move, the full-resolution cut of the crop frame, and how long
// the app thread is blocked while a batch of five shots is saved.
#include "bench_registry.h"
#include "bench_report.h"

#include "Ass/Ass_Contrast.h"
#include "Ass/Ass_CutFrame.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Picture.h"
#include "Platform/PictureClip.h"
#include "Platform/Stage.h"
#include "Show/Show_PicturePreview.h"
#include "TestEnv.h"
#include "Var/Var_Picture.h"

#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

namespace {
QImage shot()
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator gen(11);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(gen.bounded(32));
            line[x] = qRgb((200 + n) & 255, (190 + n) & 255, (180 + (x ^ y) % 40) & 255);
        }
    }
    return img;
}
} // namespace

class BenchCapture : public QObject {
    Q_OBJECT
    QImage image;

private slots:
    void initTestCase() { image = shot(); }

    void contrastPerFrame()
    {
        // A portrait phone's picture area (600 x 450 units at 1080 pixels across).
        PictureClip clip(image);
        clip.prepareShownCopy(QSize(1012, 759));
        double s = 0;
        const double ms = BenchReport::time(20, [&] {
                              s = s >= 1 ? 0 : s + 0.05;
                              clip.setColorMatrix(Ass_Contrast::FunMatrix(s));
                          }).median;
        BenchReport::line(QStringLiteral("contrast knob move: filter at screen size"), ms, QStringLiteral("ms"),
                          QStringLiteral("one display frame"), Platform::Stage::kFrameMs, 0.5);
        BenchReport::plain(QStringLiteral("  the copy it filters (%1 x %2)")
                               .arg(clip.shownCopySize().width())
                               .arg(clip.shownCopySize().height()),
                           0, QString());
    }

    void fullResolutionCut()
    {
        // The start frame of a turned shot: the full width, 200 units across the middle.
        Ass_CutFrame frame;
        frame.FunSetArea(20, 140, 600, 717);
        frame.FunSetSource(image.width(), image.height());
        frame.FunTurnRight();
        PictureClip clip(image);
        clip.setRotation(90);
        clip.setColorMatrix(Ass_Contrast::FunMatrix(0.5));
        QImage cut;
        const QRect rect = frame.FunCutRect();
        const double ms = BenchReport::time(5, [&] { cut = clip.renderRegionAtOwnResolution(rect); }).median;
        const double whole = BenchReport::time(3, [&] { (void)clip.renderAtOwnResolution(); }).median;
        BenchReport::line(
            QStringLiteral("cut of a turned 12 MP shot (%1 x %2), filtered").arg(cut.width()).arg(cut.height()), ms,
            QStringLiteral("ms"), QStringLiteral("drawing the whole turned shot"), whole);
    }

    void savingFiveShots()
    {
        TestEnv::freshStorage();
        Var_Picture::Reset();
        const double encode = BenchReport::time(3, [&] { (void)Platform::Picture::encodeJpeg(image); }).median;
        BenchReport::BlockWatch watch;
        QElapsedTimer all;
        all.start();
        for (int i = 0; i < 5; ++i)
            Show_PicturePreview::FunAddShot(image);
        // The app's own event loop runs meanwhile, as it does between the pupil's taps.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
            if (Basic_SavePicture::FunSavingNow() == 0)
                loop.quit();
        });
        poll.start(1);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(Basic_SavePicture::FunSavingNow(), 0);
        const double total = all.elapsed();
        BenchReport::line(QStringLiteral("five 12 MP shots saved: longest app-thread block"), watch.longestMs(),
                          QStringLiteral("ms"), QStringLiteral("one shot encoded on the app thread"), encode, 0.5);
        BenchReport::plain(QStringLiteral("  all five on disk after"), total, QStringLiteral("ms"));
    }
};

BENCH_SUITE(BenchCapture)
#include "bench_capture.moc"
