// The cover view, its boxes and its smear layer: the marks and the texts they give, undo
// order, the double-tap zoom, a turn of the screen, and the finish prompt.
#include "GuiTest.h"
#include "TestEnv.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Face/Picture/Face_P_Handle.h"
#include "Face/Picture/Face_P_HandleBox.h"
#include "Face/Picture/Face_P_HandleDraw.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Picture.h"

#include <QtTest>

namespace {
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0x33, 0x66, 0x99));
    return img;
}
} // namespace

class TestCoverView : public QObject {
    Q_OBJECT
    QPointer<Face_P_Handle> view;
    QStringList events;

    // An upright 640 x 1136 screen: the picture area is 600 x 756 at (20, 80).
    Face_P_Handle *open(const QImage &pic = picture(800, 600), const QSize &screen = QSize(640, 1136))
    {
        GuiTest::startStage(screen);
        view = new Face_P_Handle();
        Basic_Parents::FunShow(view);
        view->FunShow(pic);
        for (const QString &e : {Basic_Events::FunExit, Basic_Events::FunFinish, Basic_Events::FunAgain,
                                 Basic_Events::FunShowNext, Basic_Events::FunHandleNext})
            view->listen(e, [this, e] { events << e; });
        return view;
    }
    QString text()
    {
        view->FunAssExamData();
        return view->str_Now_HiddenAnswer;
    }
    static QPointF onStage(QPointF design) { return design / Basic_Parents::num_ZoomRate; }
    void doubleTap(QPointF design)
    {
        GuiTest::tapAt(onStage(design));
        GuiTest::tapAt(onStage(design));
    }
    // A stroke painted through the pointer, in the picture holder's units.
    void paint(const QList<QPointF> &points)
    {
        const QPointF origin(view->num_Picture_X, view->num_Picture_Y);
        Stage *s = Stage::instance();
        s->pointerMove(onStage(origin + points.first()));
        s->pointerDown(onStage(origin + points.first()));
        for (const QPointF &p : points.mid(1))
            s->pointerMove(onStage(origin + p));
        s->pointerUp(onStage(origin + points.last()));
    }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        events.clear();
        Var_Picture::Reset();
        Var_Picture::Pat_Type = 1;
        Var_Picture::Pat_Num = 1;
        Var_Picture::Pat_Address = {Var_Picture::FunShotPath(0)};
        Var_Picture::Pat_HasHandle = {0};
        Face_P_Handle::int_DoubleTap_Ms = 400;
    }
    void cleanup() { GuiTest::stopApp(); }

    void fitAndFirstBox()
    {
        open();
        QCOMPARE(QRectF(view->num_Picture_MinX, view->num_Picture_MinY, view->num_Picture_MaxWidth,
                        view->num_Picture_MaxHeight),
                 QRectF(20, 80, 600, 756));
        QCOMPARE(QRectF(view->num_Picture_X, view->num_Picture_Y, view->num_Picture_Width, view->num_Picture_Height),
                 QRectF(20, 233, 600, 450));
        QCOMPARE(text(), QString());
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Btn.mc_RevokeBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_CoverBox")));
        QCOMPARE(text(), QStringLiteral("#600*250*200*100*50"));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Btn.mc_RevokeBtn")));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Tips.txt_Name"))->text(),
                 QStringLiteral("双击可放大点击区域的图片"));
        GuiTest::screenshot(QStringLiteral("cover-portrait"));
    }

    void doubleTapZoomsAboutThePoint()
    {
        open();
        doubleTap(QPointF(320, 458));
        QCOMPARE(view->int_ShowPicture_Type, 1);
        QCOMPARE(QPointF(view->num_Picture_X, view->num_Picture_Y), QPointF(-280, 8));
        QCOMPARE(view->num_Picture_Width, 1200.0);
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Tips.txt_Name"))->text(), QStringLiteral("双击还原图片"));
        view->FunAddBox();
        QCOMPARE(text(), QStringLiteral("#1200*550*425*100*50"));
        doubleTap(QPointF(100, 500));
        QCOMPARE(view->int_ShowPicture_Type, 0);
        QCOMPARE(text(), QStringLiteral("#600*275*212.5*50*25")); // the box keeps its place on the picture
    }

    void slowTapsDoNotZoom()
    {
        Face_P_Handle::int_DoubleTap_Ms = 30;
        open();
        GuiTest::tapAt(onStage(QPointF(320, 458)));
        QCOMPARE(view->int_Click_Num, 1);
        QTRY_COMPARE(view->int_Click_Num, 0); // the wait ran out
        GuiTest::tapAt(onStage(QPointF(320, 458)));
        QCOMPARE(view->int_ShowPicture_Type, 0);
    }

    void undoTakesTheNewestMarkFirst()
    {
        open();
        view->FunAddBox();
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_ApplyBtn")));
        QCOMPARE(view->int_HiddenType, 2);
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Btn.mc_ApplySize")));
        paint({{50, 50}, {60, 55}, {70, 61}});
        QCOMPARE(view->sprite_Draw->int_Gestures_Num, 1);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_CoverBtn"))); // back to boxes, and a box
        QCOMPARE(view->int_CoverBox_Num, 2);
        QCOMPARE(text(), QStringLiteral("12.5*600*60,55,70,61#600*250*200*100*50|600*250*200*100*50"));
        QCOMPARE(view->arr_Hidden_Type, (QList<int>{1, 2, 1}));
        view->RevokeBtn();
        QCOMPARE(view->int_CoverBox_Num, 1);
        QCOMPARE(view->sprite_Draw->int_Gestures_Num, 1);
        view->RevokeBtn();
        QCOMPARE(view->sprite_Draw->int_Gestures_Num, 0);
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Btn.mc_RevokeBtn")));
        view->RevokeBtn();
        QCOMPARE(view->int_CoverBox_Num, 0);
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Btn.mc_RevokeBtn")));
        QCOMPARE(text(), QString());
        // "遮 盖" three times with the box tool on adds three boxes.
        for (int i = 0; i < 3; ++i)
            view->CoverBtn();
        QCOMPARE(view->int_CoverBox_Num, 3);
    }

    void penSizes()
    {
        open();
        view->ApplyBtn();
        view->FunChooseSize(2);
        paint({{50, 50}, {60, 50}});
        view->FunChooseSize(0);
        paint({{100, 100}, {110, 100}});
        QCOMPARE(text(), QStringLiteral("20*600*60,50|5*600*110,100"));
    }

    void turnWhileZoomedFitsAgain()
    {
        open();
        view->FunAddBox();
        view->ApplyBtn();
        paint({{100, 100}, {150, 120}, {200, 140}});
        doubleTap(QPointF(320, 458));
        QCOMPARE(view->num_Picture_Width, 1200.0);
        Var_Basic::SetScreen_Type = 2; // the pupil lets the screen turn
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QCOMPARE(view->int_ShowPicture_Type, 0);
        // Turned: area (20, 80, W - 250, 500); a 4:3 picture fits 500 high.
        QCOMPARE(view->num_Picture_Height, 500.0);
        QCOMPARE(view->num_Picture_Width, 666.0);
        const double f = 666.0 / 600;
        QCOMPARE(view->arr_CoverBox_Movie.at(0)->num_Box_Width, 100 * f);
        QCOMPARE(view->sprite_Draw->num_Show_Width, 666.0);
        GuiTest::screenshot(QStringLiteral("cover-landscape"));
        // The stroke keeps its own reference width; the box takes the new shown width.
        QVERIFY2(text().startsWith(QStringLiteral("12.5*600*150,120,200,140#666*")), qPrintable(text()));
    }

    void finish_data()
    {
        QTest::addColumn<int>("shots");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("camera batch, nothing waits") << 1 << 1 << "再拍一张" << false;
        QTest::newRow("library batch, nothing waits") << 1 << 2 << "再取一张" << false;
        QTest::newRow("a shot waits") << 3 << 1 << "处理下一张" << true;
    }
    void finish()
    {
        QFETCH(int, shots);
        QFETCH(int, type);
        QFETCH(QString, label);
        QFETCH(bool, prompt);
        Var_Picture::Pat_Type = type;
        Var_Picture::Pat_Num = shots;
        Var_Picture::Pat_NowShow = 0;
        Var_Picture::Pat_HasHandle = QList<int>(shots, 0);
        open();
        QCOMPARE(view->int_NextHandle_Num, shots > 1 ? 1 : -1);
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Btn.mc_ContinueBtn.txt_Name"))->text(), label);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_ContinueBtn")));
        QCOMPARE(events.takeLast(), shots > 1 ? Basic_Events::FunHandleNext : Basic_Events::FunShowNext);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn.mc_OverBtn")));
        if (!prompt) {
            QCOMPARE(events, QStringList{Basic_Events::FunFinish});
            return;
        }
        QVERIFY(
            GuiTest::texts().contains(QStringLiteral("未处理图片将直接进入未分析题目中，可在分析中继续处理图片。")));
        GuiTest::back();
        QVERIFY(events.isEmpty());
        view->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0"))); // "取 消"
        QVERIFY(events.isEmpty());
        view->OverBtn();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1"))); // "确 定"
        QCOMPARE(events, QStringList{Basic_Events::FunFinish});
        GuiTest::back(); // the back key is the view's own again
        QCOMPARE(events.last(), Basic_Events::FunExit);
    }

    void filingHidesTheContinueButtons()
    {
        Var_Picture::Pat_Num = 3;
        Var_Picture::Pat_HasHandle = {0, 0, 0};
        open();
        view->FunHideContinue();
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Btn.mc_OverBtn"))->x(), 320.0);
        view->OverBtn();
        QCOMPARE(events, QStringList{Basic_Events::FunFinish}); // no prompt without the continue button
    }

    void smearLayerRules()
    {
        GuiTest::startStage(QSize(640, 1136));
        Face_P_HandleDraw layer;
        int kept = 0;
        layer.listen(Basic_Events::FunAddGestures, [&] { ++kept; });
        layer.FunShow(1, 20, 1120, 800);
        // A tap leaves nothing.
        layer.FunPress({100, 100});
        layer.FunRelease();
        QCOMPARE(layer.int_Gestures_Num, 0);
        QCOMPARE(kept, 0);
        // A first move within half a pen width of the edge drops the stroke.
        layer.FunPress({100, 100});
        layer.FunMoveTo({9.5, 100});
        QCOMPARE(layer.int_Gestures_Num, 0);
        layer.FunMoveTo({200, 100}); // nothing more until the next press
        layer.FunRelease();
        QCOMPARE(layer.int_Gestures_Num, 0);
        // Points are cut towards zero; the edge ends a stroke and keeps what it had.
        layer.FunPress({100, 100});
        layer.FunMoveTo({110.7, 120.2});
        layer.FunMoveTo({1115, 120});
        QCOMPARE(layer.int_Gestures_Num, 1);
        QCOMPARE(kept, 1);
        QCOMPARE(layer.arr_Gestures_All.at(0), (QList<double>{110, 120}));
        QCOMPARE(layer.arr_Gestures_MaxWidth.at(0), 1120.0);
        // Redrawn at half the width: half the coordinates and half the thickness.
        layer.FunPress({100, 100});
        layer.FunMoveTo({200, 200});
        layer.FunMoveTo({400, 300});
        layer.FunRelease();
        layer.FunRefreshGestures(560, 400);
        QCOMPARE(layer.int_Gestures_Num, 2);
        QCOMPARE(layer.arr_Gestures_Sprite.at(1)->boundingRect().width() < 200, true);
        // After an undo the next kept stroke takes the undone stroke's index.
        layer.FunRevokeGestures();
        QCOMPARE(layer.int_Gestures_Num, 1);
        layer.FunPress({100, 100});
        layer.FunMoveTo({150, 150});
        layer.FunRelease();
        QCOMPARE(layer.int_Gestures_Num, 2);
        QCOMPARE(layer.arr_Gestures_All.at(1), (QList<double>{150, 150}));
        QCOMPARE(layer.arr_Gestures_MaxWidth.at(1), 560.0);
        layer.FunRemove();
    }

    void boxRules()
    {
        Face_P_HandleBox box;
        box.FunShow(0, 0);
        box.FunAssBoxSize(250, 200, 100, 50, 0, 0, 600, 450, 600);
        QCOMPARE(box.num_Box_MaxX, 500.0);
        QCOMPARE(box.num_Box_MaxY, 400.0);
        // The bottom-right handle past the opposite corner stops 20 units short of it.
        box.FunDragStart(3);
        box.FunDragTo({0, 0});
        box.FunDragEnd();
        QCOMPARE(QSizeF(box.num_Box_Width, box.num_Box_Height), QSizeF(20, 20));
        // Off the picture it stops at the picture's edge.
        box.FunDragStart(3);
        box.FunDragTo({5000, 5000});
        box.FunDragEnd();
        QCOMPARE(QRectF(box.num_Box_X, box.num_Box_Y, box.num_Box_Width, box.num_Box_Height),
                 QRectF(250, 200, 350, 250));
        // The top-left one keeps the bottom-right corner where it is.
        box.FunDragStart(1);
        box.FunDragTo({-40, 100});
        box.FunDragEnd();
        QCOMPARE(QRectF(box.num_Box_X, box.num_Box_Y, box.num_Box_Width, box.num_Box_Height), QRectF(0, 100, 600, 350));
        // Moving holds the whole box on the picture.
        box.FunDragStart(0);
        box.FunDragTo({300, 300});
        box.FunDragEnd();
        QCOMPARE(QPointF(box.num_Box_X, box.num_Box_Y), QPointF(0, 100));
        // Rescaled from 560 to 1120: position and size double, the smallest size stays.
        Face_P_HandleBox other;
        other.FunShow(0, 1);
        other.FunAssBoxSize(10, 20, 100, 50, 0, 0, 560, 400, 560);
        other.FunChangePictureWidth(1120);
        QCOMPARE(QRectF(other.num_Box_X, other.num_Box_Y, other.num_Box_Width, other.num_Box_Height),
                 QRectF(20, 40, 200, 100));
        QCOMPARE(other.num_Box_MinWidth, 20.0);
        box.FunRemove();
        other.FunRemove();
    }
};

QTEST_MAIN(TestCoverView)
#include "tst_coverview.moc"
