// The capture flow's hot paths on a 12 MP shot (4000 x 3000): the contrast filter redrawn at
// screen size for each knob move, the full-resolution cut of the crop frame and how long
// "确定" holds the app thread now that it is made on the thread pool, the memory a chosen
// photo takes, and how long the app thread is blocked while a batch of five shots is saved.
#include "bench_registry.h"
#include "bench_report.h"

#include "Ass/Ass_Contrast.h"
#include "Ass/Ass_CutFrame.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Picture.h"
#include "Platform/PictureClip.h"
#include "Platform/Stage.h"
#include "Show/Show_PicturePreview.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Face/Picture/Face_P_Cut.h"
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

    void confirmLeavesTheCutToThePool()
    {
        // "确定" in the crop view on a turned, filtered shot, as the capture flow asks it.
        GuiTest::startStage(QSize(720, 1280));
        Var_Picture::Reset();
        Var_Picture::Pat_Subject = 2;
        Var_Picture::Pat_ShowColor = 0;
        double press = 0, there = 0, atOnce = 0;
        for (int run = 0; run < 3; ++run) {
            auto *view = new Face_P_Cut();
            const int slot = Basic_Parents::FunShow(view);
            view->FunShow(image);
            view->TurnRightBtn();
            (void)GuiTest::grab(); // drawn, as the pupil sees it
            view->boo_CutLater = true;
            QElapsedTimer t;
            t.start();
            view->FunYesBtn();
            press = std::max(press, t.nsecsElapsed() / 1e6);
            const Platform::PendingPicture cut = view->obj_Cut;
            (void)cut.picture(); // waits for it
            there = std::max(there, t.nsecsElapsed() / 1e6);
            view->boo_CutLater = false;
            t.restart();
            view->FunYesBtn();
            atOnce = std::max(atOnce, t.nsecsElapsed() / 1e6);
            QCOMPARE(cut.picture(), view->bitmap_CutPicture);
            view->FunRemove();
            Basic_Parents::FunRemove(slot);
        }
        GuiTest::stopApp();
        BenchReport::line(QStringLiteral("\"确定\" on a turned 12 MP shot: app thread held (worst of 3)"), press,
                          QStringLiteral("ms"), QStringLiteral("the same cut made at once"), atOnce);
        BenchReport::plain(QStringLiteral("  the whole cut there after"), there, QStringLiteral("ms"),
                           QStringLiteral("goal: the app thread held <= 16 ms %1")
                               .arg(press <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
    }

    void chosenPhotoIsHeldOnce()
    {
        // A 12 MP photo chosen from a file: its bytes decoded into the picture the flow takes.
        const QByteArray file = Platform::Picture::encodeJpeg(image);
        QImage picked;
        BenchReport::resetPeak();
        const double before = BenchReport::peakMiB();
        Platform::Picture::opaqueCopyLater(QImage(), file, [&](const QImage &p) { picked = p; });
        QVERIFY(BenchReport::waitFor([&] { return !picked.isNull(); }, 30000));
        const double growth = BenchReport::peakMiB() - before;
        const double one = picked.sizeInBytes() / 1048576.0;
        BenchReport::line(QStringLiteral("choose a 12 MP photo: peak memory growth"), growth, QStringLiteral("MiB"),
                          QStringLiteral("one whole picture"), one, 1.2);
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
