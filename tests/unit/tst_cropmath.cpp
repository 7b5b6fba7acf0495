// The capture flow's pure rules: the crop frame with its handles, turns and cut, the
// contrast formula, the subject chooser's bands, and the question code.
#include "TestEnv.h"

#include "Ass/Ass_Contrast.h"
#include "Ass/Ass_CutFrame.h"
#include "Ass/Ass_SubjectLayout.h"
#include "Ass/Ass_VCode.h"
#include "Basic/Basic_SavePicture.h"
#include "Platform/Clock.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// A frame over a picture area of 600 x 800 at (20, 80), as in a portrait crop view.
Ass_CutFrame frame(double w, double h)
{
    // The area and the source size must both be set before FunRefit, which fits one into the other
    // and places the start frame. The tests below rely on these numbers: the area runs from x 20
    // to 620 and from y 80 to 880.
    Ass_CutFrame f;
    f.FunSetArea(20, 80, 600, 800);
    f.FunSetSource(w, h);
    f.FunRefit();
    return f;
}

// One whole gesture with a single move. The point is in the same coordinates as the picture area,
// not an offset from where the part was, and it may lie off the picture.
void drag(Ass_CutFrame &f, Ass_CutFrame::Part part, QPointF to)
{
    f.FunDragStart(part);
    f.FunDragTo(to);
    f.FunDragEnd();
}
} // namespace

// Each rule is checked on plain numbers, without a window. The expected values are worked out by
// hand from the area in frame(), so a change to that area changes nearly every geometry table
// here.
class TestCropMath : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    // Runs before each data row too, not just once per function. questionCodeInUse depends on
    // that: its rows share one code, and each row starts by requiring that the code is free.
    void init() { TestEnv::freshStorage(); }

    // The picture is scaled by the smaller of 600 / width and 800 / height, then centred in the
    // area. The start frame is at most 200 high and centred on the picture.
    void fitAndStartFrame_data()
    {
        QTest::addColumn<QSizeF>("pixels");
        QTest::addColumn<QRectF>("shown");
        QTest::addColumn<QRectF>("start");
        // Small pictures are enlarged until they touch the area's sides, large ones reduced.
        QTest::newRow("small, enlarged") << QSizeF(300, 100) << QRectF(20, 380, 600, 200) << QRectF(20, 380, 600, 200);
        // Scale 600 / 1200 = 0.5 gives 600 x 600, with its top at 80 + (800 - 600) / 2 = 180. The
        // start frame then sits at 180 + (600 - 200) / 2 = 380.
        QTest::newRow("large, reduced") << QSizeF(1200, 1200) << QRectF(20, 180, 600, 600) << QRectF(20, 380, 600, 200);
        // Here the height decides: 800 / 4000 = 0.2 gives 200 x 800, with its left at 20 + (600 -
        // 200) / 2 = 220.
        QTest::newRow("tall, height bound")
            << QSizeF(1000, 4000) << QRectF(220, 80, 200, 800) << QRectF(220, 380, 200, 200);
        // Shown lower than 200: the start frame takes its whole height.
        QTest::newRow("low picture") << QSizeF(1200, 300) << QRectF(20, 405, 600, 150) << QRectF(20, 405, 600, 150);
    }
    void fitAndStartFrame()
    {
        QFETCH(QSizeF, pixels);
        QFETCH(QRectF, shown);
        QFETCH(QRectF, start);
        const Ass_CutFrame f = frame(pixels.width(), pixels.height());
        QCOMPARE(QRectF(f.num_Picture_X, f.num_Picture_Y, f.num_Picture_Width, f.num_Picture_Height), shown);
        QCOMPARE(QRectF(f.num_Cut_X, f.num_Cut_Y, f.num_Cut_Width, f.num_Cut_Height), start);
        QCOMPARE(f.num_Cut_MinX, shown.x());
        // The bound is for the frame's top edge, so the frame's own height comes off the picture's
        // bottom. For the 1200 x 1200 row that is 780 - 200 = 580.
        QCOMPARE(f.num_Cut_MaxY, shown.bottom() - start.height());
    }

    // FunCopyPlace is where the source's origin must go so that the picture, turned about that
    // origin, lands at zero or above on both axes. At 90 degrees, 1200 x 900 covers x from -900 to
    // 0, hence the shift of (900, 0).
    void turns()
    {
        Ass_CutFrame f = frame(1200, 900);
        QCOMPARE(f.FunCopyPlace(), QPointF(0, 0));
        const QList<QPointF> places = {{900, 0}, {1200, 900}, {0, 1200}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            f.FunTurnRight();
            // The angle stays within 0 to 270: the fourth turn gives 0, not 360, and the turn left
            // from 0 further down gives 270, not -90.
            QCOMPARE(f.int_Picture_Rotation, (90 * (i + 1)) % 360);
            QCOMPARE(f.FunCopyPlace(), places.at(i));
        }
        // Four turns to the right: the unturned picture with its start frame again.
        const Ass_CutFrame fresh = frame(1200, 900);
        QCOMPARE(f.num_Picture_Width, fresh.num_Picture_Width);
        QCOMPARE(f.num_Cut_Y, fresh.num_Cut_Y);
        f.FunTurnLeft();
        QCOMPARE(f.int_Picture_Rotation, 270);
        QCOMPARE(f.FunTurnedPixels(), QSizeF(900, 1200));
        QCOMPARE(f.num_Picture_Height, 800.0); // 900 x 1200 fitted into 600 x 800
    }

    void cut_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QRectF>("frameRect"); // relative to the shown picture
        QTest::addColumn<QRect>("pixels");
        // 1200 pixels shown 600 wide: k = 2.
        QTest::newRow("k = 2") << 0 << QRectF(0, 100, 600, 200) << QRect(0, 200, 1200, 400);
        // The shown picture is 600 x 450, so this row takes in its full extent and must return
        // every source pixel, with none lost at the right or bottom edge.
        QTest::newRow("whole picture") << 0 << QRectF(0, 0, 600, 450) << QRect(0, 0, 1200, 900);
        // Turned: the cut comes from the turned picture, k from the source width over the shown height.
        QTest::newRow("turned 90") << 90 << QRectF(0, 0, 600, 800) << QRect(0, 0, 900, 1200);
        QTest::newRow("turned 180") << 180 << QRectF(300, 0, 300, 450) << QRect(600, 0, 600, 900);
        // 900 x 1200 is shown 600 x 800, so k = 1200 / 800 = 1.5. The products 15.45, 1.05, 151.35
        // and 75.3 lose their fractions and become 15, 1, 151 and 75.
        QTest::newRow("turned 270, fractions dropped")
            << 270 << QRectF(10.3, 0.7, 100.9, 50.2) << QRect(15, 1, 151, 75);
    }
    void cut()
    {
        QFETCH(int, rotation);
        QFETCH(QRectF, frameRect);
        QFETCH(QRect, pixels);
        Ass_CutFrame f = frame(1200, 900);
        // Ends only for 0, 90, 180 or 270; a new row with another angle would loop for ever.
        while (f.int_Picture_Rotation != rotation)
            f.FunTurnRight();
        // Set after the turns, because a turn fits the picture anew and replaces the frame. The
        // row's rectangle is relative to the picture, so the picture's own place is added first.
        f.num_Cut_X = f.num_Picture_X + frameRect.x();
        f.num_Cut_Y = f.num_Picture_Y + frameRect.y();
        f.num_Cut_Width = frameRect.width();
        f.num_Cut_Height = frameRect.height();
        QCOMPARE(f.FunCutRect(), pixels);
    }

    void handles()
    {
        Ass_CutFrame f = frame(1200, 900); // shown 600 x 450 at (20, 255); frame 600 x 200 at (20, 380)
        Ass_CutFrame::Parts p = f.FunParts();
        // Corners count clockwise from the top left, so index 2 is the bottom right: 20 + 600 and
        // 380 + 200. Sides count clockwise from the top, so index 3 is the middle of the left
        // side.
        QCOMPARE(p.corner[2], QPointF(620, 580));
        QCOMPARE(p.side[3], QPointF(20, 480));
        QCOMPARE(p.cornerHit, QSizeF(100, 100));
        // The handle along the top and bottom gets the width left between the corner areas: 600
        // less half of 100 at each end is 500.
        QCOMPARE(p.sideHitAcross, QSizeF(500, 60));
        QCOMPARE(p.sideHitDown, QSizeF(100, 100));
        QCOMPARE(p.cornerMark, 27.0);
        // At the minimum height of 20 the corner marks are 13.5 units square; no side handle
        // is left across the frame, the corners cover its ends.
        f.num_Cut_Height = 20;
        p = f.FunParts();
        QCOMPARE(p.cornerMark, 13.5);
        QCOMPARE(p.sideHitAcross.height(), 0.0);
        QCOMPARE(p.cornerHit, QSizeF(100, 20));
    }

    // The smallest frame is 50 wide and 20 high. A dragged corner or side stops there or at the
    // picture's edge, while the opposite corner or side stays put.
    void dragRules_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("result");
        // Frame 600 x 200 at (20, 380) on a picture shown 600 x 450 at (20, 255).
        QTest::newRow("body moves, size kept")
            << int(Ass_CutFrame::Body) << QPointF(20, 300) << QRectF(20, 300, 600, 200);
        // The frame keeps its size, so its top can go no lower than 705 - 200 = 505, and its left
        // stays at 20 because it is as wide as the picture.
        QTest::newRow("body held on the picture")
            << int(Ass_CutFrame::Body) << QPointF(-50, 900) << QRectF(20, 505, 600, 200);
        // The opposite corner is at (620, 580), so corner 1 stops at 620 - 50 = 570 and 580 - 20 =
        // 560.
        QTest::newRow("corner 1 past the opposite stops 50 / 20 short")
            << int(Ass_CutFrame::Corner1) << QPointF(900, 900) << QRectF(570, 560, 50, 20);
        QTest::newRow("corner 3 off the picture stops at its edge")
            << int(Ass_CutFrame::Corner3) << QPointF(900, 900) << QRectF(20, 380, 600, 325);
        QTest::newRow("corner 2") << int(Ass_CutFrame::Corner2) << QPointF(400, 300) << QRectF(20, 300, 380, 280);
        QTest::newRow("corner 4") << int(Ass_CutFrame::Corner4) << QPointF(100, 600) << QRectF(100, 380, 520, 220);
        QTest::newRow("side 1 keeps its x") << int(Ass_CutFrame::Side1) << QPointF(0, 255) << QRectF(20, 255, 600, 325);
        // A side handle uses one coordinate of the point. Here x = 30 would leave a width of 10,
        // so the minimum of 50 holds, and y = 0 is ignored.
        QTest::newRow("side 2") << int(Ass_CutFrame::Side2) << QPointF(30, 0) << QRectF(20, 380, 50, 200);
        QTest::newRow("side 3") << int(Ass_CutFrame::Side3) << QPointF(0, 390) << QRectF(20, 380, 600, 20);
        QTest::newRow("side 4") << int(Ass_CutFrame::Side4) << QPointF(320, 0) << QRectF(320, 380, 300, 200);
    }
    void dragRules()
    {
        QFETCH(int, part);
        QFETCH(QPointF, to);
        QFETCH(QRectF, result);
        Ass_CutFrame f = frame(1200, 900);
        drag(f, Ass_CutFrame::Part(part), to);
        QCOMPARE(QRectF(f.num_Cut_X, f.num_Cut_Y, f.num_Cut_Width, f.num_Cut_Height), result);
        // The move bounds follow the new frame.
        QCOMPARE(f.num_Cut_MaxX, 620 - result.width());
    }

    void narrowPictureKeepsTheFrameOnIt()
    {
        // Shown 20 wide: narrower than the minimum frame; no drag leaves the picture.
        Ass_CutFrame f = frame(30, 1200);
        // 800 / 1200 of 30 is 20. The minimum width of 50 cannot hold here, so staying on the
        // picture has to win over it.
        QCOMPARE(f.num_Picture_Width, 20.0);
        // Walks the enum by value, from Body through the corners to Side4, so the parts must stay
        // consecutive for this to reach all of them.
        for (int part = Ass_CutFrame::Body; part <= Ass_CutFrame::Side4; ++part) {
            for (QPointF to : {QPointF(-500, -500), QPointF(2000, 2000)}) {
                // A fresh copy for each drag, so that one drag's result is not the next one's
                // start.
                Ass_CutFrame g = f;
                drag(g, Ass_CutFrame::Part(part), to);
                QVERIFY2(g.num_Cut_X >= g.num_Picture_X - 1e-9 &&
                             g.num_Cut_X + g.num_Cut_Width <= g.num_Picture_X + g.num_Picture_Width + 1e-9,
                         qPrintable(QString::number(part)));
                QVERIFY(g.num_Cut_Y >= g.num_Picture_Y - 1e-9 &&
                        g.num_Cut_Y + g.num_Cut_Height <= g.num_Picture_Y + g.num_Picture_Height + 1e-9);
            }
        }
    }

    // Both values run in a straight line over the slider's 0 to 1: the slope is 0.2 + 0.6 s and
    // the offset 77.47 - 83.82 s. At 0.5 that gives 0.5 and 35.56.
    void contrast_data()
    {
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("o");
        QTest::newRow("left end") << 0.0 << 0.2 << 77.47;
        QTest::newRow("first start") << 0.5 << 0.5 << 35.56;
        QTest::newRow("right end") << 1.0 << 0.8 << -6.35;
    }
    void contrast()
    {
        QFETCH(double, s);
        QFETCH(double, a);
        QFETCH(double, o);
        QVERIFY(qAbs(Ass_Contrast::FunSlope(s) - a) < 1e-9);
        QVERIFY(qAbs(Ass_Contrast::FunOffset(s) - o) < 1e-9);
        // The matrix is read as four rows of five. Equal factors and equal offsets across the
        // colour rows keep grey grey, and the 1 at index 18 leaves alpha as it is.
        const auto m = Ass_Contrast::FunMatrix(s).m;
        QCOMPARE(m[0], m[6]);
        QCOMPARE(m[4], m[14]);
        QCOMPARE(m[18], 1.0);
    }

    // A row of n buttons takes 85 n + 20 units: 530 for six, 360 for four. Portrait bands are
    // centred, (640 - 530) / 2 = 55; landscape bands end at the right edge. A secondRowX of -1
    // marks a single row.
    void subjectBands_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("width");
        QTest::addColumn<QSizeF>("band");
        QTest::addColumn<double>("chooserX");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<double>("secondRowX");
        QTest::addColumn<double>("scale");
        QTest::newRow("six, portrait: one row") << 6 << 0 << 640.0 << QSizeF(530, 80) << 55.0 << 6 << -1.0 << 1.0;
        // The shorter second row is centred under the first: three buttons start half a step,
        // 42.5, further in than the 20 of a full row.
        QTest::newRow("seven, portrait: 4 and 3") << 7 << 0 << 640.0 << QSizeF(360, 147.5) << 140.0 << 4 << 62.5 << 1.0;
        QTest::newRow("eight, portrait: 4 and 4") << 8 << 0 << 640.0 << QSizeF(360, 147.5) << 140.0 << 4 << 20.0 << 1.0;
        QTest::newRow("nine, landscape: fits")
            << 9 << 1 << 1137.8 << QSizeF(785, 80) << 1137.8 - 785 << 9 << -1.0 << 1.0;
        // Ten buttons need 870, but only 1137.8 - 350 = 787.8 is free, so the band is scaled down
        // to that width.
        QTest::newRow("ten, landscape: scaled")
            << 10 << 1 << 1137.8 << QSizeF(787.8, 80) << 350.0 << 10 << -1.0 << 787.8 / 870;
    }
    void subjectBands()
    {
        QFETCH(int, n);
        QFETCH(int, direction);
        QFETCH(double, width);
        QFETCH(QSizeF, band);
        QFETCH(double, chooserX);
        QFETCH(int, firstRow);
        QFETCH(double, secondRowX);
        QFETCH(double, scale);
        const auto r = Ass_SubjectLayout::FunLayout(n, direction, width);
        QCOMPARE(r.arr_Button.size(), n);
        QVERIFY(qAbs(r.size_Band.width() - band.width()) < 1e-9);
        QCOMPARE(r.size_Band.height(), band.height());
        QVERIFY(qAbs(r.point_Chooser.x() - chooserX) < 1e-9);
        QVERIFY(qAbs(r.num_Scale - scale) < 1e-12);
        int first = 0;
        // Counts the buttons level with the first one. With a single row this ends at n, where
        // reading the list would run past its end, so the second row is looked up only when one is
        // expected.
        while (first < n && r.arr_Button.at(first).y() == r.arr_Button.at(0).y())
            ++first;
        QCOMPARE(first, firstRow);
        if (secondRowX >= 0)
            QCOMPARE(r.arr_Button.at(first), QPointF(secondRowX, 70));
        QCOMPARE(r.point_Hint.x(), r.size_Band.width() / 2);
    }

    void subjectNameSize()
    {
        QCOMPARE(Ass_SubjectLayout::FunFontSize(40, 60), 18);
        // The name is fitted to 55 of the 60 units, and the result is cut to a whole number: 18 *
        // 55 / 110 = 9.
        QCOMPARE(Ass_SubjectLayout::FunFontSize(110, 60), int(18 * 55 / 110.0)); // drawn smaller, never cut
    }

    void questionCode()
    {
        // The parts are joined without leading zeros: 2015, 7, 24, 9, 5, 3, then the number 42.
        // The length therefore varies from code to code.
        QCOMPARE(Ass_VCode::FunAssFrom(QDateTime(QDate(2015, 7, 24), QTime(9, 5, 3)), 42),
                 QStringLiteral("201572495342"));
        // With the clock held still, the passing of time cannot be what makes the 200 codes
        // differ.
        Platform::Clock::setFixed(QDateTime(QDate(2026, 12, 26), QTime(23, 59, 59)));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString code = Ass_VCode::FunAss();
            QVERIFY(code.size() >= 10 && code.size() <= 18);
            QVERIFY(code.startsWith(QStringLiteral("2026122623")));
            for (const QChar c : code)
                QVERIFY(c.isDigit());
            // Each code is taken at once (a queued problem), so the next one must differ.
            QVERIFY(!seen.contains(code));
            seen.insert(code);
            Data_Exam e;
            e.VCode = code;
            Var_Main::UnUp_Exam_Data.append(e);
            // The count is a variable of its own beside the list and does not follow an append, so
            // both are updated together.
            Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
        }
        Platform::Clock::setFixed(std::nullopt);
    }

    void questionCodeInUse_data()
    {
        QTest::addColumn<int>("where");
        QTest::newRow("upload queue") << 0;
        QTest::newRow("unanalysed list") << 1;
        QTest::newRow("analysis queue") << 2;
        QTest::newRow("wrong book") << 3;
        QTest::newRow("picture file") << 4;
        QTest::newRow("picture still being written") << 5;
    }
    void questionCodeInUse()
    {
        QFETCH(int, where);
        const QString code = QStringLiteral("2026122623595942");
        Data_Exam e;
        e.VCode = code;
        auto put = [&](QList<Data_Exam> &list, int &num) {
            list.append(e);
            num = static_cast<int>(list.size());
        };
        // Shows the code is free beforehand; otherwise something left by an earlier row could make
        // the final check pass.
        QVERIFY(!Ass_VCode::FunInUse(code));
        switch (where) {
        case 0: put(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num); break;
        case 1: put(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num); break;
        case 2: put(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num); break;
        case 3: put(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num); break;
        // The content is no real picture: the file's presence under this name is enough to take
        // the code.
        case 4: TestEnv::writeFile(QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg"), "x"); break;
        default: {
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(Qt::red);
            // The code must count as taken as soon as the save is requested, whether or not the
            // file has reached the disk when FunInUse is asked.
            Basic_SavePicture::FunSaveNow(img, QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg"));
        }
        }
        QVERIFY(Ass_VCode::FunInUse(code));
        // Waits for the pending write, so that it cannot land in the storage of a later test. The
        // other rows have nothing to wait for.
        QTRY_COMPARE(Basic_SavePicture::FunSavingNow(), 0);
    }
};

// Supplies main() and runs the private slots. The include below it is needed because a Q_OBJECT
// class defined in a .cpp file has its generated code compiled in here.
QTEST_MAIN(TestCropMath)
#include "tst_cropmath.moc"
