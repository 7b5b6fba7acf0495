// The introduction pages: the strip follows the finger, settles by speed and position,
// snaps frame by frame, and ends on page 1 or with the back key.
#include "GuiTest.h"
#include "Basic/Basic_Events.h"
#include "TestEnv.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Face/Login/Face_L_Introduction.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
// Base of the fixed clock. Times in the tests are milliseconds after it.
const QDateTime kStart = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
// The clock moves only when a test calls this, so the speed of a gesture is exact and does not
// depend on how fast the test runs.
void at(qint64 ms) { Platform::Clock::setFixed(kStart.addMSecs(ms)); }
// The stage takes pointer positions in scene coordinates, while the tests think in the units of
// the face layer. The fixed y of 500 is enough because the gestures are horizontal.
QPointF scene(double x) { return Basic_Parents::parents_Face->mapToScene(QPointF(x, 500)); }
} // namespace

// Each test builds the pages with show(), then drives them by hand: at() sets the time, tickNow()
// runs one frame. Input goes either through the stage as a real pointer would, or straight into
// FunDown, FunMove and FunUp with x in face units.
class TestIntroduction : public QObject {
    Q_OBJECT
    QPointer<Face_L_Introduction> view;
    // Screen-stack slot that cleanup() must give back. It has a meaning only while view is set.
    int slot = -1;
    int exits = 0;

    void show(const QSize &screen = QSize(640, 1136))
    {
        GuiTest::startStage(screen);
        // With the frame timer off, a snap advances only on tickNow(), which lets the tests check
        // single steps.
        Stage::instance()->setFrameTimerRunning(false);
        at(0);
        view = new Face_L_Introduction();
        slot = Basic_Parents::FunShow(view);
        view->FunShow();
        // Listening starts after FunShow(), so exits counts only what ends the pages once they are
        // up.
        view->listen(Basic_Events::FunExit, [this] { ++exits; });
    }
    double stripX() const { return view->sprite_Introduction->x(); }
    // Frames until the snap ends (at most 100).
    int settle()
    {
        int frames = 0;
        // int_ReturnLocation is 1 while a snap runs. With no snap the loop ends at once and
        // returns 0; the limit of 100 keeps a snap that does not end from hanging the test.
        while (view->int_ReturnLocation == 1 && frames < 100) {
            Stage::instance()->tickNow();
            ++frames;
        }
        return frames;
    }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        exits = 0;
    }
    void cleanup()
    {
        // The pointer is null if the test never reached show() or the view is already deleted;
        // there is then no slot to free.
        if (view) {
            view->FunRemove();
            Basic_Parents::FunRemove(slot);
        }
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
    }

    // One gesture on page 0: press at 500, moves as (ms, finger x), release at the last.
    void gestures_data()
    {
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<bool>("ends");
        // 40 even moves, 100 ms apart. For slow(150) that is 350 units in 4 seconds, 87.5 a
        // second, so the position alone decides where the strip settles.
        const auto slow = [](double to) {
            QList<QPointF> m;
            // Under 100 units a second at every sample.
            for (int i = 1; i <= 40; ++i)
                m << QPointF(i * 100, 500 + (to - 500) * i / 40.0);
            return m;
        };
        QTest::newRow("tap") << QList<QPointF>{{80, 500}} << false;
        QTest::newRow("slow past half") << slow(150) << true;      // strip at -350
        QTest::newRow("slow short of half") << slow(200) << false; // strip at -300
        // The last two samples share one x, so the speed between them is 0. The flick must still
        // count, which means the speed cannot come from the last pair alone.
        QTest::newRow("flick left 60") << QList<QPointF>{{20, 470}, {30, 440}, {40, 440}} << true;
        // Same timing as the row above but 40 units instead of 60, which is too little to turn the
        // page.
        QTest::newRow("flick left 40") << QList<QPointF>{{20, 480}, {30, 460}, {40, 460}} << false;
        QTest::newRow("pull right slowly") << slow(800) << false;
        QTest::newRow("flick right") << QList<QPointF>{{20, 600}, {30, 700}, {40, 700}} << false;
    }
    void gestures()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(bool, ends);
        show();
        Stage *s = Stage::instance();
        s->pointerDown(scene(500));
        for (const QPointF &m : moves) {
            at(static_cast<qint64>(m.x()));
            s->pointerMove(scene(m.y()));
        }
        s->pointerUp(scene(moves.last().y()));
        settle();
        QCOMPARE(exits, ends ? 1 : 0);
        // The default screen is 640 units wide, so page 1 has the strip at -640.
        QCOMPARE(stripX(), ends ? -640.0 : 0.0);
        QCOMPARE(view->int_Now_Page, ends ? 1 : 0);
    }

    void snapSteps()
    {
        show();
        // 350 units over 5 seconds is slow, so the snap to page 1 comes from the strip being past
        // half, at -350.
        view->FunDown(500);
        at(5000);
        view->FunMove(150);
        at(6000);
        view->FunUp(150);
        QCOMPARE(view->int_ReturnMove_Direction, 2);
        // At least 40 units a frame, a third of the way when that is more.
        Stage::instance()->tickNow();
        // 290 units remain and a third of them, about 96.7, is more than 40, so the strip lands
        // near -446.7.
        QVERIFY(qAbs(stripX() - (-350 - 290.0 / 3)) < 1e-9);
        // The strip goes on to about -511.1, -554.1, -594.1 and -634.1. From -554.1 on, a third of
        // the rest is under 40, so the step is 40.
        while (stripX() > -600)
            Stage::instance()->tickNow();
        const double before = stripX();
        Stage::instance()->tickNow();
        // From -634.1 a full step would reach -674.1; the maximum stops it at the page edge.
        QVERIFY(qAbs(stripX() - std::max(-640.0, before - 40)) < 1e-9);
        QCOMPARE(settle() >= 0, true);
        QCOMPARE(stripX(), -640.0);
        QCOMPARE(exits, 1);
    }

    // A press during a snap stops it; the page keeps the snap's target, so a flick left
    // ends the introduction, while a flick right far enough brings page 0 back.
    void pressWhileSnapping_data()
    {
        QTest::addColumn<double>("flickTo");
        QTest::addColumn<bool>("ends");
        // The press is at 400, so 300 is a flick of 100 to the left and 500 one of 100 to the
        // right.
        QTest::newRow("flick left") << 300.0 << true;
        QTest::newRow("flick right") << 500.0 << false;
    }
    void pressWhileSnapping()
    {
        QFETCH(double, flickTo);
        QFETCH(bool, ends);
        show();
        view->FunDown(500);
        at(5000);
        view->FunMove(150);
        at(6000);
        view->FunUp(150);
        Stage::instance()->tickNow();
        const double stopped = stripX();
        at(7000);
        view->FunDown(400);
        // This frame would move the strip on if the press had not stopped the snap.
        Stage::instance()->tickNow();
        QCOMPARE(stripX(), stopped);
        QCOMPARE(view->int_Now_Page, 1);
        at(7020);
        view->FunMove(flickTo);
        at(7030);
        view->FunUp(flickTo);
        settle();
        QCOMPARE(exits, ends ? 1 : 0);
        QCOMPARE(stripX(), ends ? -640.0 : 0.0);
    }

    void backKeyEndsAnyTime()
    {
        show();
        view->FunDown(500);
        view->FunMove(300);
        GuiTest::back();
        QCOMPARE(exits, 1);
        // Nothing of the pages runs after the end.
        view->FunMove(100);
        Stage::instance()->tickNow();
        // The strip stays where the drag from 500 to 300 left it. A drag still alive would have
        // taken it to -400.
        QCOMPARE(stripX(), -200.0);
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("hinted");
        QTest::newRow("tall portrait") << QSize(720, 1280) << true;
        QTest::newRow("short portrait") << QSize(640, 800) << false; // no room below the boxes
        QTest::newRow("landscape") << QSize(1136, 640) << true;
        QTest::newRow("landscape 4:3") << QSize(1024, 768) << true;
    }
    void layout()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, hinted);
        show(screen);
        GuiTest::screenshot(QStringLiteral("intro-") +
                            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
        const bool portrait = Var_Basic::Screen_Direction == 0;
        // This local hides the method show() for the rest of the function, so the pages must be up
        // before it.
        Clip *show = view->sprite_Introduction->part(QStringLiteral("mc_Show"));
        // In portrait the height beyond 850 is shared out among the gaps. With h at 1000, k is 15:
        // the part starts at y 170 and the boxes stand 60 apart. With h at 800, k is -5 and they
        // close up to 40.
        const double k = (h - 850) / 10;
        QCOMPARE(show->pos(), portrait ? QPointF(w / 2 - 60, 140 + 2 * k) : QPointF(w / 2, 40));
        double bottom = 0;
        for (int i = 0; i < 3; ++i) {
            Clip *box = show->part(QStringLiteral("mc_Text") + QString::number(i + 1));
            TextField *t = box->field(QStringLiteral("txt_Name"));
            QCOMPARE(t->text(), Face_L_Introduction::FunTexts().at(i));
            QCOMPARE(t->fieldWidth(), portrait ? 520.0 : 680.0);
            QCOMPARE(t->fieldHeight(), Basic_Text::FunAssTextHeight(t->text(), 26, t->fieldWidth(), 3) + 3);
            QVERIFY(qAbs(GuiTest::partIn(box, QStringLiteral("mc_Back"))->height() - (t->fieldHeight() + 24)) < 1e-6);
            // In landscape the middle box is set 160 units further right than the other two.
            const double x = portrait ? -220 : (i == 1 ? -280 : -440);
            const double y = i == 0 ? (portrait ? 160 + 2 * k : 155) : bottom + (portrait ? 45 + k : 45);
            QCOMPARE(box->pos(), QPointF(x, y));
            // The box ends 24 units below its text height, so a longer text pushes down each box
            // after it.
            bottom = y + t->fieldHeight() + 24;
        }
        // The swipe hint shows whole, also held sideways (beside the last box).
        QCOMPARE(GuiTest::shown(QStringLiteral("l_Introduction.mc_Hint")), hinted);
        QVERIFY(GuiTest::checkScreen());
        QCOMPARE(GuiTest::partIn(view->sprite_Introduction, QStringLiteral("mc_Back1"))->x(), w);
        QCOMPARE(GuiTest::partIn(view->sprite_Introduction, QStringLiteral("mc_Back2"))->x(), -w);
        // Turning re-lays the boxes for the new direction.
        Basic_Parents::FunChangeScreen(Var_Basic::Screen_Height, Var_Basic::Screen_Width);
        // The expected place is read from Var_Basic again because w still holds the width from
        // before the turn.
        QCOMPARE(show->x(), Var_Basic::Screen_Direction == 0 ? Var_Basic::Screen_ShowWidth / 2 - 60
                                                             : Var_Basic::Screen_ShowWidth / 2);
    }
};

QTEST_MAIN(TestIntroduction)
#include "tst_introduction.moc"
