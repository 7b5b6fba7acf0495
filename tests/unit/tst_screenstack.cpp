// The screen stack, the message dialog, the busy overlay and drag-to-scroll.
#include "GuiTest.h"
#include "Basic/Basic_Events.h"
#include "TestEnv.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Move.h"
#include "Basic/Basic_ScrollWindow.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Tips.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {
// A view that counts its re-layouts; one may fail.
class CountingView : public Basic_View {
public:
    int layouts = 0;
    bool fail = false;
    void FunChangeScreen() override
    {
        ++layouts;
        if (fail)
            throw std::runtime_error("cannot lay out");
    }
};

// A tappable square in design units.
Clip *square(Clip *parent, const QString &name, QRectF r, QColor c = Qt::red)
{
    auto *clip = new Clip();
    clip->setName(name);
    clip->addRect(QRectF(0, 0, r.width(), r.height()), c);
    clip->setPos(r.topLeft());
    parent->addChild(clip);
    return clip;
}

QPointF sceneOf(QPointF design) { return Basic_Parents::parents_Face->mapToScene(design); }
} // namespace

class TestScreenStack : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    void cleanup()
    {
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
    }

    void slotsAndDrawingOrder()
    {
        GuiTest::startStage(QSize(600, 900));
        QList<Clip *> v;
        for (int i = 0; i < 3; ++i)
            v << new Clip();
        QCOMPARE(Basic_Parents::FunShow(v[0]), 0);
        QCOMPARE(Basic_Parents::FunShow(v[1]), 1);
        QCOMPARE(Basic_Parents::FunShow(v[2]), 2);
        Basic_Parents::FunRemove(1);
        auto *d = new Clip();
        QCOMPARE(Basic_Parents::FunShow(d), 1); // the freed slot
        QVERIFY(d->zValue() > v[2]->zValue());  // drawn above slot 2's view
        Basic_Parents::FunRemove(0);
        Basic_Parents::FunRemove(1);
        auto *e = new Clip();
        QCOMPARE(Basic_Parents::FunShow(e), 1); // the highest free slot
        QCOMPARE(Basic_Parents::face_ShowNum, 3);
        // Freeing a slot twice takes down whatever holds it now.
        Basic_Parents::FunRemove(1);
        QVERIFY(!Basic_Parents::FunSlotView(1));
        Basic_Parents::FunRemove(7); // never handed out: nothing happens
        Basic_Parents::FunRemove(1); // empty: nothing happens
    }

    void designUnitsAndTurn_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("rootScale");
        QTest::newRow("portrait 600x900") << QSize(600, 900) << 640.0 << 960.0 << 0 << 0.9375;
        QTest::newRow("landscape 900x600") << QSize(900, 600) << 960.0 << 640.0 << 1 << 0.9375;
        QTest::newRow("desktop") << QSize() << 1136.0 << 640.0 << 1 << 0.5;
    }
    void designUnitsAndTurn()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, direction);
        QFETCH(double, rootScale);
        GuiTest::startStage(pixels);
        QCOMPARE(Var_Basic::Screen_ShowWidth, width);
        QCOMPARE(Var_Basic::Screen_ShowHeight, height);
        QCOMPARE(Var_Basic::Screen_Direction, direction);
        QCOMPARE(Basic_Parents::parents_Face->scaleXValue(), rootScale);
        QCOMPARE(GuiTest::shown(QStringLiteral("mc_TurnBtn")), pixels.isEmpty());

        auto *good = new CountingView();
        auto *bad = new CountingView();
        bad->fail = true;
        auto *after = new CountingView();
        Basic_Parents::FunShow(bad);
        Basic_Parents::FunShow(good);
        Basic_Parents::FunShow(new Clip()); // a view without a re-layout
        Basic_Parents::FunShow(after);
        Basic_Parents::FunChangeScreen(Var_Basic::Screen_Height, Var_Basic::Screen_Width);
        QCOMPARE(Var_Basic::Screen_ShowWidth, height);
        QCOMPARE(Var_Basic::Screen_ShowHeight, width);
        QCOMPARE(Var_Basic::Screen_Direction, 1 - direction);
        QCOMPARE(Basic_Parents::parents_Face->scaleXValue(), rootScale);
        QCOMPARE(bad->layouts, 1);
        QCOMPARE(good->layouts, 1);
        QCOMPARE(after->layouts, 1); // the failing view did not stop the walk
    }

    // The desktop window's turn button stands on a strip of the window below the app's
    // screen, where it lies over no screen's control, upright and across.
    void desktopTurnButtonSwapsTheWindow()
    {
        GuiTest::startStage();
        const auto outsideTheScreen = [] {
            const QRectF screen(QPointF(), QSizeF(Stage::instance()->screenPixels()));
            const QRectF turn = GuiTest::clip(QStringLiteral("mc_TurnBtn"))->sceneBoundingRect();
            return !screen.intersects(turn) && Stage::instance()->scene()->sceneRect().contains(turn);
        };
        QCOMPARE(Stage::instance()->screenPixels(), QSize(568, 320));
        QVERIFY(outsideTheScreen());
        QVERIFY(GuiTest::tap(QStringLiteral("mc_TurnBtn")));
        QCOMPARE(Var_Basic::Screen_ShowWidth, 640.0);
        QCOMPARE(Var_Basic::Screen_ShowHeight, 1136.0);
        QCOMPARE(Stage::instance()->screenPixels(), QSize(320, 568));
        QVERIFY(outsideTheScreen());
        GuiTest::screenshot(QStringLiteral("desktop-turn-button-upright"));
    }

    void dialogLayout_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("boxW");
        QTest::addColumn<double>("boxH");
        QTest::addColumn<double>("btnX");
        QTest::addColumn<double>("btnY");
        QTest::addColumn<double>("fieldW");
        QTest::newRow("portrait") << QSize(720, 1280) << 520.0 << 420.0 << 115.0 << 135.0 << 460.0;
        QTest::newRow("landscape") << QSize(1280, 720) << 580.0 << 360.0 << 125.0 << 105.0 << 520.0;
    }
    void dialogLayout()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, boxW);
        QFETCH(double, boxH);
        QFETCH(double, btnX);
        QFETCH(double, btnY);
        QFETCH(double, fieldW);
        GuiTest::startStage(pixels);
        auto *tips = new Basic_Tips();
        Basic_Parents::FunShow(tips);
        tips->FunShow(QStringLiteral("确定关闭软件吗？"), {QStringLiteral("确 定"), QStringLiteral("取 消")});
        Clip *t = tips->sprite_Tips;
        QCOMPARE(t->pos(), QPointF(Var_Basic::Screen_ShowWidth / 2, Var_Basic::Screen_ShowHeight / 2));
        QCOMPARE(GuiTest::partIn(t, QStringLiteral("mc_Box"))->width(), boxW);
        QCOMPARE(GuiTest::partIn(t, QStringLiteral("mc_Box"))->height(), boxH);
        QCOMPARE(GuiTest::partIn(t, QStringLiteral("mc_Btn0"))->pos(), QPointF(-btnX, btnY));
        QCOMPARE(GuiTest::partIn(t, QStringLiteral("mc_Btn1"))->pos(), QPointF(btnX, btnY));
        QCOMPARE(GuiTest::fieldIn(t, QStringLiteral("txt_Tips"))->fieldWidth(), fieldW);
        QCOMPARE(GuiTest::fieldIn(t, QStringLiteral("txt_Tips"))->align(), Qt::AlignHCenter); // a short text is centred
        GuiTest::screenshot(QStringLiteral("dialog-") + QTest::currentDataTag());

        // Turned while shown: the other direction's numbers.
        Basic_Parents::FunChangeScreen(Var_Basic::Screen_Height, Var_Basic::Screen_Width);
        const bool nowPortrait = Var_Basic::Screen_Direction == 0;
        QCOMPARE(GuiTest::partIn(t, QStringLiteral("mc_Box"))->width(), nowPortrait ? 520.0 : 580.0);
        QCOMPARE(GuiTest::partIn(t, QStringLiteral("mc_Btn1"))->pos(),
                 QPointF(nowPortrait ? 115 : 125, nowPortrait ? 135 : 105));

        // The back key belongs to the dialog; the owner hears "FunExit".
        int exits = 0;
        tips->listen(Basic_Events::FunExit, [&] { ++exits; });
        GuiTest::back();
        QCOMPARE(exits, 1);
        int chosen = -1;
        tips->listen(Basic_Events::FunBtn, [&] { chosen = tips->int_Choose_Btn; });
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QCOMPARE(chosen, 1);
    }

    void dialogTextAndLabels()
    {
        GuiTest::startStage(QSize(720, 1280));
        auto *tips = new Basic_Tips();
        Basic_Parents::FunShow(tips);
        const QString longText = QString(60, QChar(0x9898)); // far wider than the field
        const double fieldW = 176;                           // the label field of the drawn button
        // A label twice as wide as its field at size 26 is shown at size 13.
        QString label;
        while (Basic_Text::FunAssTextWidth(label, 26) < 2 * fieldW)
            label += QChar(0x9898);
        const double w = Basic_Text::FunAssTextWidth(label, 26);
        tips->FunShow(longText, {label});
        QCOMPARE(GuiTest::fieldIn(tips->sprite_Tips, QStringLiteral("txt_Tips"))->align(), Qt::AlignLeft);
        QVERIFY(GuiTest::fieldIn(tips->sprite_Tips, QStringLiteral("txt_Tips"))->wordWrap());
        QCOMPARE(tips->FunLabelSize(0), double(int(26 * fieldW / w)));
        QVERIFY(!GuiTest::partIn(tips->sprite_Tips, QStringLiteral("mc_Btn1"))->isVisible()); // one label, one button
        QCOMPARE(GuiTest::partIn(tips->sprite_Tips, QStringLiteral("mc_Btn0"))->x(), 0.0);
        const TextField *l = tips->sprite_Tips->field(QStringLiteral("mc_Btn0.txt_Name"));
        QCOMPARE(l->y(), -l->fieldHeight() / 2); // centred on the button
    }

    void busyOverlayShownTwiceRemovedOnceBlocksTaps()
    {
        GuiTest::startStage(QSize(720, 1280));
        auto *view = new Clip();
        int taps = 0;
        Clip *target = square(view, QStringLiteral("target"), QRectF(100, 100, 200, 200));
        target->onClick([&] { ++taps; });
        Basic_Parents::FunShow(view);
        Basic_Loading::FunRemove(); // hidden: nothing happens
        QVERIFY(!Basic_Loading::FunIsShown());
        Basic_Loading::FunShow(QStringLiteral("加载中..."));
        auto *later = new Clip();
        Basic_Parents::FunShow(later);
        Basic_Loading::FunShow(QStringLiteral("数据同步中..."));
        QCOMPARE(GuiTest::field(QStringLiteral("l_Loading.mc_Center.txt_Tips"))->text(),
                 QStringLiteral("数据同步中..."));
        QVERIFY(Basic_Loading::loading_Face->parentItem()->zValue() > later->zValue()); // lifted on top
        GuiTest::screenshot(QStringLiteral("busy-overlay"));
        GuiTest::tapAt(sceneOf(QPointF(200, 200)));
        QCOMPARE(taps, 0);
        Basic_Loading::FunRemove();
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(!GuiTest::shown(QStringLiteral("l_Loading")));
        GuiTest::tapAt(sceneOf(QPointF(200, 200)));
        QCOMPARE(taps, 1);
    }

    void dragRubberBandSpringBackAndTaps()
    {
        GuiTest::startStage(QSize(640, 1136)); // one design unit a pixel
        Stage::instance()->setFrameTimerRunning(false);
        auto *view = new Clip();
        Basic_Parents::FunShow(view);
        auto *content = new Clip();
        content->setName(QStringLiteral("content"));
        view->addChild(content);
        int taps = 0;
        Clip *item = square(content, QStringLiteral("item"), QRectF(0, 0, 300, 300), Qt::blue);
        item->onClick([&] { ++taps; });
        content->setPos(100, 0);
        Basic_Move::Options o;
        o.type = 1;
        o.movie = content;
        o.parentmovie = view;
        o.startx = 100;
        o.range = -400; // from -300 to 100
        Basic_Move move(o);
        move.FunShowMove();
        Stage *s = Stage::instance();
        qint64 now = 1000000;
        auto at = [&](qint64 ms) { Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(now = ms)); };

        // A tap that moves no more than 5 units reaches the item.
        at(1000000);
        s->pointerDown(QPointF(150, 100));
        at(1000100);
        s->pointerMove(QPointF(153, 100));
        s->pointerUp(QPointF(153, 100));
        QCOMPARE(taps, 1);
        for (int i = 0; i < 50 && move.FunIsBusy(); ++i)
            s->tickNow();

        // 100 units past the upper end moves the content 50 past it; no tap on release.
        QCOMPARE(content->x(), 100.0);
        at(1001000);
        s->pointerDown(QPointF(150, 100));
        s->pointerMove(QPointF(250, 100));
        QCOMPARE(content->x(), 150.0);
        // Released in the same millisecond as the older sample: no speed, no division by zero.
        s->pointerUp(QPointF(250, 100));
        QCOMPARE(taps, 1);
        QCOMPARE(move.num_Speed(), 0.0);
        // Spring back by max(30, overshoot / 4) a frame, ending exactly at the end.
        s->tickNow();
        QCOMPARE(content->x(), 120.0);
        s->tickNow();
        QCOMPARE(content->x(), 100.0);
        QVERIFY(!content->childrenTakePointer()); // taps come back after the wait
        QTRY_VERIFY_WITH_TIMEOUT(content->childrenTakePointer(), 2000);

        // A slow release glides one frame by speed / 18 and stops.
        at(1002000);
        s->pointerDown(QPointF(150, 100));
        at(1002060);
        s->pointerMove(QPointF(147, 100));
        at(1002120);
        s->pointerMove(QPointF(146, 100)); // samples: 97 at 60 ms, 96 at 120 ms
        at(1002170);
        s->pointerUp(QPointF(146, 100));
        const double v = move.num_Speed();
        QVERIFY(v < 0 && v > -60);
        const double before = content->x();
        s->tickNow();
        QCOMPARE(content->x(), before + v / 18);
        QVERIFY(!move.FunIsDragging());
    }

    // A list whose content grows or shrinks keeps its drag: the finger goes on moving it, the
    // new range bounds it; a range of 0 takes no new drag, and one again takes drags.
    void aNewRangeKeepsTheDragUnderWay()
    {
        GuiTest::startStage(QSize(640, 1136)); // one design unit a pixel
        Stage::instance()->setFrameTimerRunning(false);
        auto *view = new Clip();
        Basic_Parents::FunShow(view);
        auto *content = new Clip();
        view->addChild(content);
        square(content, QStringLiteral("item"), QRectF(0, 0, 300, 2000));
        Basic_ScrollWindow scroll;
        scroll.FunShowList(content, view, QPointF(0, 0), 1000, 2000);
        Basic_Move *kept = scroll.FunMove();
        Stage *s = Stage::instance();
        Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(1000000));
        s->pointerDown(QPointF(100, 800));
        s->pointerMove(QPointF(100, 600));
        QCOMPARE(content->y(), -200.0);
        // The content grew: the same drag, a longer range.
        scroll.FunKeepList(content, view, QPointF(0, 0), 1000, 3000);
        QCOMPARE(scroll.FunMove(), kept);
        QCOMPARE(kept->FunRange(), -2000.0);
        QVERIFY(kept->FunIsDragging());
        s->pointerMove(QPointF(100, -900)); // 1,700 up: within the longer range
        QCOMPARE(content->y(), -1700.0);
        s->pointerUp(QPointF(100, -900));
        for (int i = 0; i < 200 && kept->FunIsBusy(); ++i)
            s->tickNow();

        // Now it fits: no drag; then longer again: drags again.
        content->setY(0);
        scroll.FunKeepList(content, view, QPointF(0, 0), 1000, 900);
        QCOMPARE(scroll.FunMove(), kept);
        s->pointerDown(QPointF(100, 800));
        s->pointerMove(QPointF(100, 600));
        s->pointerUp(QPointF(100, 600));
        QCOMPARE(content->y(), 0.0);
        scroll.FunKeepList(content, view, QPointF(0, 0), 1000, 2000);
        s->pointerDown(QPointF(100, 800));
        s->pointerMove(QPointF(100, 600));
        QCOMPARE(content->y(), -200.0);
        s->pointerUp(QPointF(100, 600));
        // Another rest is another drag.
        scroll.FunKeepList(content, view, QPointF(0, 60), 1000, 2000);
        QVERIFY(scroll.FunMove() && !scroll.FunIsDragging());
        Platform::Clock::setFixed(std::nullopt);
    }

    void noRangeNeverMoves()
    {
        GuiTest::startStage(QSize(640, 1136));
        auto *view = new Clip();
        Basic_Parents::FunShow(view);
        auto *content = new Clip();
        view->addChild(content);
        int taps = 0;
        square(content, QStringLiteral("item"), QRectF(0, 0, 300, 300))->onClick([&] { ++taps; });
        Basic_Move::Options o;
        o.movie = content;
        o.range = 0;
        Basic_Move move(o);
        move.FunShowMove();
        GuiTest::drag(QPointF(50, 50), QPointF(250, 50), 5, 5);
        QCOMPARE(content->x(), 0.0);
        QCOMPARE(taps, 1); // down and up on the item: its items always take taps
    }
};

QTEST_MAIN(TestScreenStack)
#include "tst_screenstack.moc"
