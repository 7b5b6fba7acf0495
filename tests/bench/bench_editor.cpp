// The answer editor: one key that rebuilds 40 rows holding 3 drawings and 2 pictures, and a
// pad stroke of 2,000 pointer moves drawn live.
#include "bench_registry.h"
#include "bench_report.h"

#include "EditorTest.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Answer/Face_A_Draw.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Platform/Clip.h"
#include "Platform/Stage.h"

#include <QGraphicsView>
#include <QtTest>

namespace {
// 35 formula rows, three drawing rows and two picture rows, with remarks and linked results.
QString fortyRows()
{
    // Each item reads row, kind:value, link, remark. Row 0 carries the numbers 12, 3 and 36; the
    // last of them has its own row number as the link, where the unlinked items have -1.
    QStringList items;
    int r = 0;
    for (; r < 35; ++r) {
        items << QStringLiteral("%1,s:%2,-1,单价").arg(r).arg(r + 12) << QStringLiteral("%1,f:3,-1,").arg(r)
              << QStringLiteral("%1,s:3,-1,").arg(r) << QStringLiteral("%1,f:5,-1,").arg(r)
              << QStringLiteral("%1,s:%2,%3,").arg(r).arg((r + 12) * 3).arg(r) << QStringLiteral("%1,u:元,-1,").arg(r);
    }
    // The row counter runs on through all three loops: formulas take rows 0 to 34, drawings 35 to
    // 37, pictures 38 and 39. The value after "d:" or "p:" counts from 0 again and must match a
    // stroke made by drawings() or a picture handed to the editor.
    for (int d = 0; d < 3; ++d, ++r)
        items << QStringLiteral("%1,d:%2,-1,").arg(r).arg(d);
    for (int p = 0; p < 2; ++p, ++r)
        items << QStringLiteral("%1,p:%2,-1,").arg(r).arg(p);
    return items.join(QLatin1Char('|'));
}

// One stroke for each of the three drawing rows, led by the drawing's index and parted by '#'. The
// points are a flat x,y list, 400 numbers for 200 points: x runs from 100 to 498, while y climbs
// from 300 to 417 and falls back every 40 points.
QString drawings()
{
    QStringList strokes;
    for (int d = 0; d < 3; ++d) {
        QStringList points;
        for (int i = 0; i < 200; ++i)
            points << QString::number(100 + i * 2) << QString::number(300 + (i % 40) * 3);
        strokes << QStringLiteral("%1|5|1|%2|3355443").arg(d).arg(points.join(QLatin1Char(',')));
    }
    return strokes.join(QLatin1Char('#'));
}
} // namespace

class BenchEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void cleanupTestCase() { GuiTest::stopApp(); }

    void keyRebuildsFortyRows()
    {
        GuiTest::startStage(QSize(720, 1280));
        QImage picture(1200, 900, QImage::Format_RGB32);
        picture.fill(QColor(0x4F8FD8));
        Face_A_AddAnswer *e = nullptr;
        // Timed once, because the editor opened here is the one that both measurements below work
        // on.
        const auto open = BenchReport::time(1, [&] {
            e = EditorTest::FunShow(EditorTest::FunExam(2, fortyRows(), drawings()), 0, 2, {picture, picture});
        });
        BenchReport::line(QStringLiteral("opening an answer of 40 rows (every clip made)"), open.median,
                          QStringLiteral("ms"), QStringLiteral("one display frame"), Stage::kFrameMs);
        // The 40 rows of the text give a row count of 41. The check makes sure the whole answer
        // was read; otherwise the timings below would belong to a smaller layout.
        QCOMPARE(e->int_Row_Num, 41);
        e->FunChooseBox(0, 0);
        int digit = 0;
        // Every run types the next digit, so no key repeats the one before it. The event pass is
        // inside the timed part, which charges clearing the old visuals to the key that caused it.
        const auto t = BenchReport::time(9, [&] {
            e->FunKeyboardNumber(QString::number(digit++ % 10));
            QCoreApplication::processEvents(); // the visuals of the last layout go
        });
        BenchReport::line(QStringLiteral("one key that rebuilds 40 rows (3 drawings, 2 pictures)"), t.median,
                          QStringLiteral("ms"), QStringLiteral("one display frame"), Stage::kFrameMs, 3);
        // What a change of a linked number costs: its rows are recalculated as well.
        e->FunChooseBox(1, 4);
        // Takes the rows out and builds them again with no key typed, so the difference from the
        // figure above is what the key costs beyond the layout.
        const auto relayout = BenchReport::time(9, [&] {
            e->FunRemoveRowBox();
            e->FunShowRowBox();
            QCoreApplication::processEvents();
        });
        BenchReport::line(QStringLiteral("  of it, the layout alone"), relayout.median, QStringLiteral("ms"),
                          QStringLiteral("one display frame"), Stage::kFrameMs, 3);
    }

    void padStrokeOf2000Moves()
    {
        GuiTest::startStage(QSize(720, 1280));
        auto *k = new Face_A_Keyboard();
        Basic_Parents::FunShow(k);
        k->FunShow(0, 2, 1, 0, 0);
        k->FunShowAnswerDraw();
        // Taken once the keyboard has been told to show its pad, and kept for the checks at the
        // end.
        Face_A_Draw *pad = k->sprite_AnswerDraw;
        Stage *s = Stage::instance();
        // The stage takes pointer positions in scene coordinates. Mapping them from the face lets
        // the stroke be written in the face's own units, whatever the scale.
        const auto scene = [](double x, double y) { return Basic_Parents::parents_Face->mapToScene(QPointF(x, y)); };
        double worst = 0;
        int moves = 0;
        const auto t = BenchReport::time(3, [&] {
            s->pointerDown(scene(50, 200));
            for (int i = 0; i < 2000; ++i) {
                QElapsedTimer one;
                one.start();
                // x sweeps from 50 to 549 and jumps back every 500 moves, while y sinks by a
                // quarter unit a move: move 500 is at (50, 325), the last at (549, 699.75).
                s->pointerMove(scene(50 + (i % 500), 200 + i / 4.0));
                // The screen shows each move at once.
                s->view()->viewport()->repaint();
                // Covers the move and its repaint together, and keeps the worst over all three
                // runs. The repaint is immediate; an update() would let Qt merge several moves
                // into one drawing.
                worst = std::max(worst, one.nsecsElapsed() / 1e6);
                ++moves;
            }
            s->pointerUp(scene(550, 700));
        });
        BenchReport::line(QStringLiteral("a pad stroke of 2,000 pointer moves, each shown at once"), t.median,
                          QStringLiteral("ms"), QStringLiteral("2,000 display frames"), 2000.0 * Stage::kFrameMs, 0.1);
        BenchReport::plain(
            QStringLiteral("  slowest single move with its repaint"), worst, QStringLiteral("ms"),
            QStringLiteral("goal <= 16 ms %1").arg(worst <= 16 ? QStringLiteral("met") : QStringLiteral("NOT MET")));
        // One stroke per timed run, so the number of runs above and this 3 must change together.
        QCOMPARE(pad->int_Draw_Num, 3);
        // The press and the 2,000 moves make 2,001 points of two numbers each. Move 0 counts
        // although it stays where the press was, and the release adds no point.
        QCOMPARE(pad->arr_Draw_Point.at(0).size(), 2 * 2001);
        Q_UNUSED(moves);
    }
};

BENCH_SUITE(BenchEditor)
#include "bench_editor.moc"
