// The crop view on the stage: subject choice, the frame dragged by its handles, turns, the
// colour mode and the contrast knob, pieces with the piece list and the stitch, and the
// three ways out, in portrait and landscape.
#include "GuiTest.h"
#include "TestEnv.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Parents.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Face/Picture/Face_P_CutShow.h"
#include "Local/Local_SetInformation.h"
#include "Platform/PictureSource.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QPainter>
#include <QtTest>

using Platform::TestPictureSource;

namespace {
// Left half red, right half blue, a green band across the middle third.
QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
    p.fillRect(0, h / 3, w, h / 3, Qt::green);
    return img;
}

void catalogue(int subjects)
{
    static const QStringList names = {"语文", "数学", "英语", "物理", "化学", "生物", "历史", "地理", "政治", "科学"};
    Var_Main::Subject_Id.clear();
    Var_Main::Subject_Name.clear();
    for (int i = 0; i < subjects; ++i) {
        Var_Main::Subject_Id.append(QString::number(i + 1));
        Var_Main::Subject_Name.append(names.value(i));
    }
    Var_Main::Subject_Num = subjects;
}
} // namespace

class TestCropView : public QObject {
    Q_OBJECT
    TestPictureSource *source = nullptr;
    QPointer<Face_P_Cut> view;
    int slot = -1;
    QStringList events;

    Face_P_Cut *open(const QImage &picture, const QSize &screen = QSize(720, 1280))
    {
        GuiTest::startStage(screen);
        view = new Face_P_Cut();
        slot = Basic_Parents::FunShow(view);
        view->FunShow(picture);
        for (const QString &e :
             {Basic_Events::FunFinish, Basic_Events::FunExit, Basic_Events::FunUpPicture, Basic_Events::FunNextPicture})
            view->listen(e, [this, e] { events << e; });
        return view;
    }
    QRectF frameRect() const
    {
        const auto &f = view->obj_Frame;
        return QRectF(f.num_Cut_X, f.num_Cut_Y, f.num_Cut_Width, f.num_Cut_Height);
    }
    Face_P_CutShow *cutShow() const { return view->slot_CutShow.FunView<Face_P_CutShow>(); }
    // Design units to the stage's pixels.
    static QPointF onStage(QPointF design) { return design / Basic_Parents::num_ZoomRate; }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        source = TestPictureSource::install();
        events.clear();
        catalogue(3);
        Var_Picture::Reset();
        Var_Picture::Pat_Type = 1;
        Var_Basic::SetPicture_DuiBi = 0.5;
    }
    void cleanup()
    {
        GuiTest::stopApp();
        Platform::PictureSource::setForTests(nullptr);
    }

    void confirmWantsASubject()
    {
        open(photo(1200, 900));
        GuiTest::screenshot(QStringLiteral("crop-portrait"));
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")));
        QVERIFY(events.isEmpty()); // the hint plays; nothing else
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_ChooseSubject.mc_Tips"))->currentFrame() > 1, true);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChooseSubject.mc_Subject1")));
        QCOMPARE(Var_Picture::Pat_Subject, 2);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Subject1"))->opacity(), 1.0);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Subject0"))->opacity(), 0.3);
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")));
        QCOMPARE(events, QStringList{Basic_Events::FunFinish});
        // The start frame: the full width, 200 units across the middle; k = 1200 / 600.
        QCOMPARE(view->bitmap_CutPicture.size(), QSize(1200, 400));
        const QColor c = view->bitmap_CutPicture.pixelColor(10, 200);
        QCOMPARE(c.red(), c.blue()); // black and white by default: grey in its pixels
    }

    // A host that takes the cut later gets at once a small picture of the framed part, and
    // then the very cut "确定" makes at once, whatever the turn and the filter.
    void cutMadeLaterIsTheCutMadeAtOnce_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("colour");
        QTest::newRow("grey") << 0 << false;
        QTest::newRow("colour") << 0 << true;
        QTest::newRow("turned right, colour") << 1 << true;
        QTest::newRow("turned round, grey") << 2 << false;
        QTest::newRow("turned left, colour") << 3 << true;
    }
    void cutMadeLaterIsTheCutMadeAtOnce()
    {
        QFETCH(int, turns);
        QFETCH(bool, colour);
        Var_Picture::Pat_Subject = 2;
        Var_Picture::Pat_ShowColor = colour ? 1 : 0;
        const QImage picture = photo(3000, 2000);
        QImage atOnce;
        for (const bool later : {false, true}) {
            events.clear();
            open(picture);
            (void)GuiTest::grab(); // drawn once, as the pupil sees it before "确定"
            for (int i = 0; i < turns; ++i)
                view->TurnRightBtn();
            view->boo_CutLater = later;
            view->FunYesBtn();
            QCOMPARE(events, QStringList{Basic_Events::FunFinish});
            const Platform::PendingPicture cut = view->obj_Cut;
            if (!later) {
                atOnce = view->bitmap_CutPicture;
                QVERIFY(cut.ready());
                QCOMPARE(cut.picture(), atOnce);
                GuiTest::stopApp();
                continue;
            }
            QVERIFY(cut.whole);
            QCOMPARE(cut.size, atOnce.size());
            // The stand-in: the same part, at about the size it is drawn, in the same look.
            QVERIFY2(cut.shown.width() < atOnce.width() / 2, qPrintable(QString::number(cut.shown.width())));
            QVERIFY(qAbs(double(cut.shown.width()) / cut.shown.height() - double(atOnce.width()) / atOnce.height()) <
                    0.05);
            for (const QPointF at :
                 {QPointF(1 / 6., 1 / 5.), QPointF(1 / 6., 4 / 5.), QPointF(1 / 2., 1 / 2.), QPointF(5 / 6., 4 / 5.)}) {
                const QColor small = cut.shown.pixelColor(int(cut.shown.width() * at.x()),
                                                          int(cut.shown.height() * at.y())),
                             whole = atOnce.pixelColor(int(atOnce.width() * at.x()), int(atOnce.height() * at.y()));
                QVERIFY2(qAbs(small.red() - whole.red()) + qAbs(small.green() - whole.green()) +
                                 qAbs(small.blue() - whole.blue()) <
                             40,
                         qPrintable(small.name() + whole.name()));
            }
            QCOMPARE(cut.picture(), atOnce);
        }
    }

    void presetSubjectGoesThrough()
    {
        Var_Picture::Pat_Subject = 3; // started from the 英语 book
        open(photo(800, 600));
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Subject2"))->opacity(), 1.0);
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")));
        QCOMPARE(events, QStringList{Basic_Events::FunFinish});
    }

    void colourCutStaysInColour()
    {
        Var_Picture::Pat_Subject = 2;
        open(photo(1200, 900));
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_Color")));
        QCOMPARE(Var_Picture::Pat_ShowColor, 1);
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Cut.mc_Contrast")));
        for (int i = 0; i < 5; ++i)
            Stage::instance()->tickNow();
        QCOMPARE(GuiTest::clip(QStringLiteral("p_Cut.mc_Color"))->currentFrame(), 1);
        view->TurnRightBtn();
        QCOMPARE(view->obj_Frame.int_Picture_Rotation, 90);
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")));
        const QImage cut = view->bitmap_CutPicture;
        // Turned right, the band across the middle meets both halves: red above, blue below,
        // and the cut keeps its colour.
        QCOMPARE(cut.width(), 900);
        QCOMPARE(cut.pixelColor(10, 2), QColor(Qt::red));
        QCOMPARE(cut.pixelColor(10, cut.height() - 2), QColor(Qt::blue));
        // The colour mode holds in the next crop view.
        GuiTest::stopApp();
        open(photo(400, 300));
        QCOMPARE(GuiTest::clip(QStringLiteral("p_Cut.mc_Color"))->currentFrame(), 1);
        Var_Picture::Pat_ShowColor = 0;
    }

    void frameFollowsItsHandles()
    {
        open(photo(1200, 900));
        const QRectF start = frameRect(); // 680 x 200 in a 680 wide area
        // The bottom-right corner pulled far down and right stops at the picture's edge.
        const QPointF corner = start.bottomRight();
        GuiTest::drag(onStage(corner - QPointF(10, 10)), onStage(corner + QPointF(500, 900)), 5, 1);
        const auto &f = view->obj_Frame;
        QCOMPARE(frameRect().right(), f.num_Picture_X + f.num_Picture_Width);
        QCOMPARE(frameRect().bottom(), f.num_Picture_Y + f.num_Picture_Height);
        // The body moves the frame whole, held on the picture.
        const QRectF before = frameRect();
        GuiTest::drag(onStage(before.center()), onStage(before.center() + QPointF(0, -2000)), 5, 1);
        QCOMPARE(frameRect().size(), before.size());
        QCOMPARE(frameRect().top(), f.num_Picture_Y);
        // A turn puts the frame back to its start.
        view->TurnLeftBtn();
        QCOMPARE(frameRect().width(), f.num_Picture_Width);
    }

    void knobSavesWhileDragged()
    {
        open(photo(600, 400));
        Local_SetInformation::FunDefaults();
        Var_Basic::SetPicture_DuiBi = 0.5;
        Clip *slider = GuiTest::clip(QStringLiteral("mc_Contrast.mc_Slider"));
        QCOMPARE(slider->x(), 100.0);
        // A tap without a move changes and saves nothing.
        GuiTest::tapAt(slider->sceneBoundingRect().center());
        QCOMPARE(Var_Basic::SetPicture_DuiBi, 0.5);
        QVERIFY(!TestEnv::fileExists(Var_Basic::Local_SetInformation_Address));
        const QPointF at = slider->sceneBoundingRect().center();
        GuiTest::drag(at, at + QPointF(2000, 0), 4, 1);
        QCOMPARE(slider->x(), 200.0);
        QCOMPARE(Var_Basic::SetPicture_DuiBi, 1.0);
        QVERIFY(TestEnv::readFile(Var_Basic::Local_SetInformation_Address).contains("<duibi>1</duibi>"));
    }

    void exits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<bool>("asks");
        QTest::newRow("capture flow asks") << 0 << true << true;
        QTest::newRow("re-cut leaves at once") << 1 << false << false;
        QTest::newRow("answer keyboard leaves at once") << 0 << false << false;
    }
    void exits()
    {
        QFETCH(int, type);
        QFETCH(bool, chooser);
        QFETCH(bool, asks);
        open(photo(400, 300));
        view->int_ShowFace_Type = type;
        view->FunShowChooser(chooser);
        GuiTest::back();
        if (!asks) {
            QCOMPARE(events, QStringList{Basic_Events::FunExit});
            return;
        }
        QVERIFY(GuiTest::texts().contains(QStringLiteral("确定放弃所拍的照片并退出吗？")));
        GuiTest::back(); // the dialog's own back key only closes it
        QVERIFY(events.isEmpty());
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("确定放弃所拍的照片并退出吗？")));
        GuiTest::back();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0"))); // "继续处理"
        QVERIFY(events.isEmpty());
        GuiTest::back();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1"))); // "确 定"
        QCOMPARE(events, QStringList{Basic_Events::FunExit});
    }

    void hiddenChooserGivesTheTallerArea()
    {
        open(photo(400, 300));
        const double withChooser = view->obj_Frame.num_Cut_MaxHeight;
        view->FunShowChooser(false);
        view->FunChangeScreen();
        QCOMPARE(view->obj_Frame.num_Cut_EmptyHeight, 80.0);
        QCOMPARE(view->obj_Frame.num_Cut_MaxHeight, withChooser + 60);
    }

    // Over a batch, "上一张" and "下一张" stand in the top bar right of the title: inside the bar
    // with room to spare, clear of the title.
    void shotButtonsInTheTopBar_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("phone upright") << QSize(540, 960);
        QTest::newRow("phone across") << QSize(960, 540);
    }
    void shotButtonsInTheTopBar()
    {
        QFETCH(QSize, screen);
        open(photo(800, 600), screen);
        const QRectF bar = GuiTest::partIn(view->sprite_Cut, QStringLiteral("mc_TopBack"))->sceneBoundingRect();
        TextField *title = GuiTest::fieldIn(view->sprite_Cut, QStringLiteral("mc_Title.txt_Name"));
        const QRectF ink = title->mapRectToScene(title->inkRect());
        for (const char *name : {"mc_UpPicture", "mc_NextPicture"}) {
            Clip *pill = GuiTest::partIn(view->sprite_Cut, QLatin1String(name));
            pill->setVisible(true); // as the crop controller shows them over a batch
            const QRectF r = pill->sceneBoundingRect();
            QVERIFY2(bar.adjusted(0, 2, 0, -2).contains(r), name);
            QVERIFY2(!r.intersects(ink.adjusted(-4, 0, 4, 0)), name);
        }
        QVERIFY(GuiTest::checkScreen());
    }

    void piecesAndStitch()
    {
        Var_Picture::Pat_Subject = 2;
        open(photo(800, 600));
        // "拼图" cuts the piece, then a given-up pick changes nothing more.
        source->arr_Queued = {TestPictureSource::cancel()};
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_ContinueBtn")));
        QVERIFY(TestEnv::settle());
        QCOMPARE(view->int_Picture_Num, 1);
        QCOMPARE(view->arr_Picture_Cut.at(0).size(), QSize(800, 266));
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Cut.mc_Jigsaw_Tips")));
        // A second piece from a narrower picture.
        source->arr_Queued = {TestPictureSource::image(photo(400, 300))};
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_ContinueBtn")));
        QTRY_COMPARE(view->int_Picture_Num, 2);
        QCOMPARE(view->int_Picture_Now, 1);
        QVERIFY(GuiTest::shown(QStringLiteral("p_Cut.mc_Jigsaw_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Jigsaw_Tips.txt_Num"))->text(), QStringLiteral("2"));
        GuiTest::screenshot(QStringLiteral("crop-two-pieces"));
        // "确定" with two pieces opens the piece list.
        QVERIFY(GuiTest::tap(QStringLiteral("p_Cut.mc_YesBtn")));
        QVERIFY(cutShow());
        QVERIFY(GuiTest::shown(QStringLiteral("p_CutShow")));
        GuiTest::screenshot(QStringLiteral("pieces-portrait"));
        cutShow()->FunUse();
        QVERIFY(!view->slot_CutShow.FunIsOpen());
        QCOMPARE(events, QStringList{Basic_Events::FunFinish});
        const QImage stitched = view->bitmap_CutPicture;
        const QImage a = view->arr_Picture_Cut.at(0), b = view->arr_Picture_Cut.at(1);
        QCOMPARE(stitched.width(), 800);
        QCOMPARE(stitched.height(), a.height() + int(b.height() * 800.0 / b.width()));
    }

    void deletingTheShownPiece()
    {
        Var_Picture::Pat_Subject = 2;
        open(photo(800, 600));
        source->arr_Queued = {TestPictureSource::image(photo(400, 300))};
        view->FunContinueBtn();
        QTRY_COMPARE(view->int_Picture_Num, 2);
        view->FunBadge();
        QVERIFY(cutShow());
        cutShow()->FunDelete(1); // the shown piece
        QCOMPARE(cutShow()->int_Picture_Now, -1);
        GuiTest::back(); // the list's exit
        QVERIFY(!view->slot_CutShow.FunIsOpen());
        QCOMPARE(view->int_Picture_Num, 1);
        QCOMPARE(view->int_Picture_Now, 0); // the last piece left is shown
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Cut.mc_Jigsaw_Tips")));
        // The back key is the crop view's again: it asks before leaving.
        GuiTest::back();
        QVERIFY(GuiTest::texts().contains(QStringLiteral("确定放弃所拍的照片并退出吗？")));
        GuiTest::back();
        QVERIFY(events.isEmpty());
        // Delete of the only piece deletes nothing and takes its picture again.
        view->FunBadge();
        source->arr_Queued = {TestPictureSource::image(photo(300, 300))};
        cutShow()->FunDelete(0);
        QTRY_COMPARE(view->arr_Picture_Detail.value(0).size(), QSize(300, 300));
        QCOMPARE(view->int_Picture_Num, 1);
        view->FunYesBtn();
        QCOMPARE(view->bitmap_CutPicture.width(), 300);
    }

    void landscape()
    {
        catalogue(10);
        open(photo(1200, 900), QSize(1280, 720));
        QCOMPARE(view->obj_Frame.num_Cut_EmptyWidth, 130.0);
        QCOMPARE(view->obj_Frame.num_Cut_EmptyHeight, 160.0);
        GuiTest::screenshot(QStringLiteral("crop-landscape"));
        // A rotation keeps the turn and the pieces, and puts the frame back to its start.
        view->TurnRightBtn();
        Var_Basic::SetScreen_Type = 2; // the pupil lets the screen turn
        QVERIFY(Stage::instance()->simulateDeviceTurn(0));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 0);
        QCOMPARE(view->obj_Frame.int_Picture_Rotation, 90);
        QCOMPARE(view->obj_Frame.num_Cut_Width, view->obj_Frame.num_Picture_Width);
        GuiTest::screenshot(QStringLiteral("crop-portrait-ten-subjects"));
    }
};

QTEST_MAIN(TestCropView)
#include "tst_cropview.moc"
