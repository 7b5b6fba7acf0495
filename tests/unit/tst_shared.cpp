// The shared pieces every screen uses: the sub-view slot with its back-key hand-over, the
// lifetime guard, the controller base, the layout helpers and the shared tables.
#include "GuiTest.h"
#include "TestEnv.h"

#include "Ass/Ass_Grade.h"
#include "Ass/Ass_SubjectColor.h"
#include "Basic/Basic_BackKey.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_Tips.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Face/Face_PlayVideo.h"
#include "Show/Show_Base.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QtTest>

namespace {
// A sub-view that takes the back key as every view does, and counts its removals.
class Sub : public Basic_View {
public:
    int removals = 0;
    void FunShow() { FunTakeBackKey(); }
    void FunRemove() override
    {
        FunMarkRemoved();
        ++removals;
    }
};

class Controller : public Show_Base {
public:
    explicit Controller(std::function<void()> removePrevious) : Show_Base(std::move(removePrevious))
    {
        FunRemovePrevious();
        FunShowView(new Sub())->FunShow();
        FunListen(Basic_Events::FunExit, [this] { ++exits; });
    }
    int exits = 0;
    Basic_View *view() const { return FunView(); }
};

// A scene item that counts the frames that drew it.
class PaintCounter : public QGraphicsRectItem {
public:
    PaintCounter() : QGraphicsRectItem(0, 0, 10, 10) {}
    int paints = 0;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *o, QWidget *w) override
    {
        ++paints;
        QGraphicsRectItem::paint(p, o, w);
    }
};

int backs = 0;
void backKey() { Var_Basic::Android_FaceBack ? Var_Basic::Android_FaceBack() : void(); }
} // namespace

class TestShared : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        GuiTest::startStage(QSize(720, 1280));
        backs = 0;
        Var_Basic::Android_FaceBack = [] { ++backs; };
    }
    void cleanup() { GuiTest::stopApp(); }

    // Open, listen, close from inside the view's own event: the listeners go, the view is
    // removed and off the stack, the slot is free and the back key is the owner's again.
    void subViewSlot()
    {
        Basic_SubView slot;
        auto *sub = slot.FunOpen(new Sub());
        sub->FunShow();
        QPointer<Sub> watch(sub);
        const int at = slot.FunSlot();
        QCOMPARE(Basic_Parents::FunSlotView(at), sub);
        int exits = 0;
        slot.FunListen(Basic_Events::FunExit, [&] {
            ++exits;
            slot.FunClose();
        });
        backKey(); // the sub-view has the back key: its FunExit closes the slot
        QCOMPARE(exits, 1);
        QCOMPARE(sub->removals, 1);
        QVERIFY(!slot.FunIsOpen());
        QCOMPARE(slot.FunSlot(), -1);
        QVERIFY(!Basic_Parents::FunSlotView(at));
        QVERIFY(!sub->onStage());
        sub->dispatch(Basic_Events::FunExit); // nobody listens any more
        QCOMPARE(exits, 1);
        backKey();
        QCOMPARE(backs, 1);          // the owner's handler came back
        QTRY_VERIFY(watch.isNull()); // deleted later
        slot.FunClose();             // closing an empty slot does nothing
        QCOMPARE(backs, 1);
    }

    void messageDialogInASlot()
    {
        Basic_SubView slot;
        QList<int> chosen;
        Basic_Tips *tips =
            slot.FunOpenTips(QStringLiteral("确定吗？"), {QStringLiteral("确 定"), QStringLiteral("取 消")},
                             [&](int i) { chosen << i; });
        tips->int_Choose_Btn = 1;
        tips->dispatch(Basic_Events::FunBtn);
        QCOMPARE(chosen, QList<int>{1});
        QVERIFY(slot.FunIsOpen()); // a button leaves closing to its handler
        backKey();                 // without an own handler the back key closes it
        QVERIFY(!slot.FunIsOpen());
        backKey();
        QCOMPARE(backs, 1);
    }

    // A slot that goes closes what it holds; a hand-over gives the key back once.
    void slotAndHandOverEndWithTheirOwner()
    {
        QPointer<Sub> watch;
        {
            Basic_SubView slot;
            watch = slot.FunOpen(new Sub());
            watch->FunShow();
        }
        QCOMPARE(watch->removals, 1);
        backKey();
        QCOMPARE(backs, 1);
        {
            Basic_BackKey hand;
            hand.FunTake([] { backs += 10; });
            backKey();
            QCOMPARE(backs, 11);
            hand.FunGiveBack();
            hand.FunGiveBack(); // once only
        }
        backKey();
        QCOMPARE(backs, 12);
    }

    // A guarded callback does nothing once its view is removed or gone; a watch says so.
    void guardEndsWithTheView()
    {
        auto *view = new Sub();
        int calls = 0;
        const auto guarded = Basic_Guard::FunWhile(view, [&](int n) { calls += n; });
        const auto viewAlive = Basic_Guard::FunWatch(view);
        guarded(1);
        QVERIFY(viewAlive());
        view->FunRemove();
        guarded(10);
        QCOMPARE(calls, 1);
        QVERIFY(!viewAlive()); // removed, not yet deleted
        auto *plain = new QObject();
        const auto onObject = Basic_Guard::FunWhile(plain, [&] { ++calls; });
        const auto plainAlive = Basic_Guard::FunWatch(plain);
        onObject();
        QVERIFY(plainAlive());
        delete plain;
        onObject();
        QCOMPARE(calls, 2);
        QVERIFY(!plainAlive());
        delete view;
        guarded(100);
        QCOMPARE(calls, 2);
        QVERIFY(!viewAlive());
    }

    // The pieces a view builds and takes away itself (the problem view, the answer viewer, the
    // player) end their guarded callbacks at their removal, as a view does, not at their deletion.
    void guardSeesRemovedPieces()
    {
        auto *problem = new Basic_ProblemFace();
        auto *answer = new Face_A_Answer();
        auto *player = new Face_PlayVideo();
        int calls = 0;
        const QList<std::function<void()>> guarded = {Basic_Guard::FunWhile(problem, [&] { ++calls; }),
                                                      Basic_Guard::FunWhile(answer, [&] { ++calls; }),
                                                      Basic_Guard::FunWhile(player, [&] { ++calls; })};
        for (const auto &g : guarded)
            g();
        QCOMPARE(calls, 3);
        problem->FunRemove();
        answer->FunRemove();
        player->FunRemove();
        for (const auto &g : guarded)
            g();
        QCOMPARE(calls, 3);
        delete problem;
        delete answer;
        delete player;
    }

    // The controller base: the previous screen goes once, its view's events reach it until
    // the screen is removed, and its remove callback is harmless afterwards.
    void controllerBase()
    {
        int previous = 0;
        auto *c = new Controller([&] { ++previous; });
        QCOMPARE(previous, 1);
        QPointer<Basic_View> view = c->view();
        QVERIFY(view && view->onStage());
        backKey(); // the screen's view took the back key
        QCOMPARE(c->exits, 1);
        const auto remove = c->FunRemoveCallback();
        remove();
        QVERIFY(!view->onStage());
        view->dispatch(Basic_Events::FunExit);
        QCOMPARE(c->exits, 1);
        QPointer<Controller> watch(c);
        QTRY_VERIFY(watch.isNull());
        remove(); // the screen has gone: nothing happens
        QCOMPARE(previous, 1);
    }

    void gridAndFlow()
    {
        QCOMPARE(Basic_Layout::FunGridPlace(0, 3, QPointF(160, 0), 135, 55), QPointF(160, 0));
        QCOMPARE(Basic_Layout::FunGridPlace(4, 3, QPointF(160, 0), 135, 55), QPointF(295, 55));
        QList<Clip *> items;
        for (int i = 0; i < 7; ++i)
            items << new Clip();
        // 110 apart from x 50 in a 400 wide pane: three fit a row (50, 160, 270; 380 + 110 > 400).
        QCOMPARE(Basic_Layout::FunFlow(items, 50, 70, 400, 110, 95), 3);
        QCOMPARE(items.at(2)->pos(), QPointF(270, 70));
        QCOMPARE(items.at(3)->pos(), QPointF(50, 165));
        QCOMPARE(items.at(6)->pos(), QPointF(50, 260));
        QCOMPARE(Basic_Layout::FunFlow({}, 50, 70, 400, 110, 95), 0);
        qDeleteAll(items);
    }

    // The settings pane area and the screen cover, in both directions.
    void settingsPaneAndCover_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("portrait 720x1280") << QSize(720, 1280) << QPointF(0, 284) << 1.0 << QSizeF(640, 1137.78 - 284);
        // 1280 x 720 in design units: 1137.78 x 640, scale 1137.78 / 1136.
        const double scale = (1280 * 640.0 / 720) / 1136;
        QTest::newRow("landscape 1280x720")
            << QSize(1280, 720) << QPointF(320 * scale, 60) << scale << QSizeF(786, 580 / scale);
    }
    void settingsPaneAndCover()
    {
        QFETCH(QSize, screen);
        QFETCH(QPointF, pos);
        QFETCH(double, scale);
        QFETCH(QSizeF, size);
        GuiTest::startStage(screen);
        auto *pane = new Clip();
        const Basic_Layout::Pane p = Basic_Layout::FunPlaceSettingsPane(pane);
        QCOMPARE(pane->pos(), pos);
        QCOMPARE(pane->scaleXValue(), scale);
        QCOMPARE(p.width, size.width());
        QVERIFY(qAbs(p.height - size.height()) < 0.01);
        auto *back = new Clip();
        back->addRect(QRectF(0, 0, 100, 100), Qt::black);
        Basic_Layout::FunCoverScreen(back, QPointF(-10, -20));
        QCOMPARE(back->pos(), QPointF(-10, -20));
        QCOMPARE(back->width(), Var_Basic::Screen_ShowWidth);
        QCOMPARE(back->height(), Var_Basic::Screen_ShowHeight);
        delete pane;
        delete back;
    }

    void gradeTitles()
    {
        QCOMPARE(Ass_Grade::FunLabel(0), QStringLiteral("一年级"));
        QCOMPARE(Ass_Grade::FunLabel(11), QStringLiteral("高三"));
        QCOMPARE(Ass_Grade::FunLabel(12), QString());
        QCOMPARE(Ass_Grade::FunTitle(2, 1), QStringLiteral("三年级上"));
        QCOMPARE(Ass_Grade::FunTitle(9, 2), QStringLiteral("高一下"));
        QCOMPARE(Ass_Grade::FunTitle(9, 0), QStringLiteral("高一下"));
        QCOMPARE(Ass_Grade::FunTitle(-1, 1), QString());
        QCOMPARE(Ass_Grade::FunTitleOfIndex(1), QStringLiteral("一年级上"));
        QCOMPARE(Ass_Grade::FunTitleOfIndex(6), QStringLiteral("三年级下"));
        QCOMPARE(Ass_Grade::FunTitleOfIndex(24), QStringLiteral("高三下"));
        QCOMPARE(Ass_Grade::FunTitleOfIndex(0), QString());
        QCOMPARE(Ass_Grade::FunTitleOfIndex(25), QString());
    }

    // Work put after the next frame runs once that frame is drawn, not in the same pass; a
    // window that draws nothing does not keep it waiting.
    void afterNextFrame()
    {
        Platform::Stage *stage = Platform::Stage::instance();
        auto *probe = new PaintCounter();
        stage->scene()->addItem(probe);
        QTRY_VERIFY(probe->paints > 0);
        const int before = probe->paints;
        int drawnAtRun = -1;
        stage->afterNextFrame([&] { drawnAtRun = probe->paints; });
        probe->update();
        QCOMPARE(drawnAtRun, -1);
        QTRY_VERIFY(drawnAtRun > before);

        stage->view()->hide();
        bool ran = false;
        stage->afterNextFrame([&] { ran = true; });
        QTRY_VERIFY(ran);
    }

    void subjectColours()
    {
        QCOMPARE(Ass_SubjectColor::FunEntry(1), 1);
        QCOMPARE(Ass_SubjectColor::FunEntry(7), 1);
        QCOMPARE(Ass_SubjectColor::FunEntry(0), 6);
        QCOMPARE(Ass_SubjectColor::FunEntry(-5), 1);
        QCOMPARE(Ass_SubjectColor::FunColor(2), QColor(0xCB, 0xC4, 0x96));
        QCOMPARE(Ass_SubjectColor::FunBackColor(6), QColor(0xEC, 0xEC, 0xFF));
        QCOMPARE(Ass_SubjectColor::FunColor(12), Ass_SubjectColor::FunColor(6));
    }
};

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
