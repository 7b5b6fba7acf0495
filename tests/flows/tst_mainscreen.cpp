// The main screen reached from a stored sign-in: books, layouts, the first-use tip, the
// exit dialog.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "Face/Face_Main.h"
#include "Platform/TextField.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Stage.h"
#include "Basic/Basic_Parents.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

// Drives the main screen from a stored sign-in and checks which books stand on its shelf, where
// things lie in each layout, and when the first-use tip and the exit dialog show. Each test begins
// with emptied storage and a fresh sign-in; one that needs certain books or no tip writes those to
// storage first and starts the app afterwards, because the app picks them up at start. The results
// are then read back through the views. The Var_Main and Var_Basic globals are shared by the tests
// and the running app, so tests also steer the screen by setting them and calling RefreshFace.
class TestMainScreen : public QObject {
    Q_OBJECT
    StandIn server;

    // Writes the pupil's catalogue and lists into the user folder before the app starts.
    void storeCatalogue(const QList<int> &subjects, const QList<int> &unanalysed, const QList<int> &filed)
    {
        // The index is the subject id: two empty names fill 0 and 1, so 2 is 数学 and 8 is 历史. An id
        // from 9 up gets 科目 and its number.
        static const QStringList names = {"", "", "数学", "语文", "英语", "物理", "化学", "生物", "历史"};
        Local_BookData::FunEmpty();
        for (int id : subjects) {
            // The five lists run in parallel, one entry per subject, so each round appends to all
            // of them; Subject_Num must then match their length.
            Var_Main::Subject_Id.append(QString::number(id));
            Var_Main::Subject_Name.append(names.value(id, QStringLiteral("科目") + QString::number(id)));
            Var_Main::Subject_Version.append(QStringLiteral("0"));
            Var_Main::Subject_AllVersion.append(QString());
            Var_Main::Subject_AllVersion_PictureAddress.append(QString());
        }
        Var_Main::Subject_Num = static_cast<int>(subjects.size());
        // The files have to lie in the folder of the signed-in user, and the three addresses are
        // set before the save calls that write to them.
        const QString folder = Var_Basic::FunUserFolder(57, 5);
        Var_Main::Local_BookFile_Address = folder + QStringLiteral("Book.xml");
        Var_Main::Local_AnalysisListFile_Address = folder + QStringLiteral("AnalysisListData.xml");
        Var_Main::Local_AllListFile_Address = folder + QStringLiteral("AllListData");
        Local_BookData::FunSave();
        auto records = [](const QList<int> &subs) {
            QList<Data_Exam> out;
            for (int i = 0; i < subs.size(); ++i) {
                Data_Exam e;
                e.Subject = subs.at(i);
                // The index at the end keeps the codes apart within one list; both lists start
                // again at 0, so codes can repeat between them.
                e.VCode = QStringLiteral("20261226") + QString::number(i);
                out.append(e);
            }
            return out;
        };
        Var_Main::AnalysisList_Exam_Data = records(unanalysed);
        Var_Main::AnalysisList_Exam_Num = static_cast<int>(unanalysed.size());
        Local_AnalysisListData::FunSave();
        Var_Main::All_Exam_Data = records(filed);
        Var_Main::All_Exam_Num = static_cast<int>(filed.size());
        Local_AllListData::FunSave();
    }
    // Reads the names from mc_Book0 upwards and stops at the first number that is not shown, so a
    // gap would end the list early. An empty shelf gives an empty list.
    QStringList shelf()
    {
        QStringList out;
        for (int i = 0; GuiTest::shown(QStringLiteral("mc_Book") + QString::number(i)); ++i)
            out << GuiTest::field(QStringLiteral("mc_Book") + QString::number(i) + QStringLiteral(".txt_Name"))->text();
        return out;
    }
    void noTip()
    {
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        // 10 is the count at which the tip stays away. It is set after the defaults, which would
        // bring the tip back, and saved so that the next start finds it.
        Var_Basic::Tips_StartFace_Num = 10;
        Local_SetInformation::FunSave();
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        TestEnv::useServer(server);
        TestEnv::storeSignIn();
    }
    void cleanup() { GuiTest::stopApp(); }

    void firstSessionShowsOneMathsBook()
    {
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_Book0")));
        QVERIFY(!GuiTest::shown(QStringLiteral("mc_Book1")));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Book0.txt_Name"))->text(), QStringLiteral("数学"));
        QCOMPARE(GuiTest::field(QStringLiteral("f_Main.txt_Grade"))->text(), QStringLiteral("三年级上"));
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        GuiTest::screenshot(QStringLiteral("main-portrait-tip"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn")));
        QVERIFY(!GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 1);
        GuiTest::screenshot(QStringLiteral("main-portrait"));
    }

    void bookChoice_data()
    {
        QTest::addColumn<QList<int>>("subjects");
        QTest::addColumn<QList<int>>("unanalysed");
        QTest::addColumn<QList<int>>("filed");
        QTest::addColumn<QStringList>("books");
        // A subject gets a book when it is in the catalogue and has a problem in either list. If
        // that leaves none, maths alone is shown, even when the catalogue is empty.
        QTest::newRow("no problems") << QList<int>{2, 3} << QList<int>{} << QList<int>{} << QStringList{"数学"};
        QTest::newRow("empty catalogue") << QList<int>{} << QList<int>{3} << QList<int>{} << QStringList{"数学"};
        QTest::newRow("subject 3 unanalysed only")
            << QList<int>{2, 3, 4} << QList<int>{3} << QList<int>{} << QStringList{"语文"};
        // 5 counts through the filed list and 2 through the unanalysed one; 3 has no problem and
        // is left out. The books follow the catalogue, 5 before 2, not the ids.
        QTest::newRow("catalogue order") << QList<int>{5, 2, 3} << QList<int>{2} << QList<int>{5}
                                         << QStringList{"物理", "数学"};
        QTest::newRow("subject not in catalogue")
            << QList<int>{2} << QList<int>{9} << QList<int>{} << QStringList{"数学"};
    }
    void bookChoice()
    {
        QFETCH(QList<int>, subjects);
        QFETCH(QList<int>, unanalysed);
        QFETCH(QList<int>, filed);
        QFETCH(QStringList, books);
        storeCatalogue(subjects, unanalysed, filed);
        noTip();
        GuiTest::startApp(QSize(640, 1136));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QCOMPARE(shelf(), books);
    }

    void layoutNumbers_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QPointF>("camera");
        QTest::addColumn<QPointF>("gallery");
        QTest::addColumn<double>("scale");
        // In portrait both buttons stand side by side at y = ((676 - 290) / 2 + 400) / 2 + 30 =
        // 326.5.
        QTest::newRow("portrait") << QSize(640, 1136) << QPointF(190, ((676 - 290) / 2.0 + 400) / 2 + 30)
                                  << QPointF(430, ((676 - 290) / 2.0 + 400) / 2 + 30) << 1.0;
        QTest::newRow("wide landscape") << QSize(1136, 640) << QPointF(686, 350) << QPointF(916, 350) << 1.0;
        // The height counts as 640 units, so 1024 by 768 is 853.33 units wide and the buttons
        // stand at x = 710 * 853.33 / 960 = 631.11, one above the other. The shelf shrinks to 0.9
        // here.
        QTest::newRow("narrow landscape 4:3") << QSize(1024, 768) << QPointF(710 * (1024 * 640.0 / 768) / 960, 200)
                                              << QPointF(710 * (1024 * 640.0 / 768) / 960, 450) << 0.9;
    }
    void layoutNumbers()
    {
        QFETCH(QSize, pixels);
        QFETCH(QPointF, camera);
        QFETCH(QPointF, gallery);
        QFETCH(double, scale);
        noTip();
        GuiTest::startApp(pixels);
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        auto near = [](QPointF a, QPointF b) {
            return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
        };
        QVERIFY(near(GuiTest::clip(QStringLiteral("f_Main.mc_PatBtn"))->pos(), camera));
        QVERIFY(near(GuiTest::clip(QStringLiteral("f_Main.mc_PictureBtn"))->pos(), gallery));
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_ShowBook"))->scaleXValue(), scale);
        if (pixels.width() < pixels.height())
            QCOMPARE(GuiTest::clip(QStringLiteral("mc_ShowBook"))->pos(), QPointF(105, 460));
    }

    void tipShowsOnTenRunsAndTheTickEndsIt()
    {
        GuiTest::startApp(QSize(640, 1136));
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        Var_Main::RefreshFace(); // a rebuild in the same run: the tip was never closed, it shows again
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        // Tapping the shade closes the tip just as its button does, and the closing is what counts
        // the run.
        GuiTest::tap(QStringLiteral("mc_Tips.mc_Shade"));
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 1);
        Var_Main::RefreshFace(); // once a run
        QVERIFY(!GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        // The first run was counted above, so the loop adds runs 2 to 10. Each startApp counts as
        // a new run, and the eleventh start finds 10 and shows no tip.
        for (int run = 2; run <= 10; ++run) {
            GuiTest::startApp(QSize(640, 1136));
            QVERIFY(GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
            GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn"));
        }
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 10);
        GuiTest::startApp(QSize(640, 1136));
        QVERIFY(!GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));

        // Storing the defaults brings the tip back for the second half, which ends it with the
        // tick instead of ten runs.
        Local_SetInformation::FunDefaults();
        Local_SetInformation::FunSave();
        GuiTest::startApp(QSize(640, 1136));
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Tips.mc_Panel.mc_Tick"))->currentFrame(), 2); // off
        GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_Tick"));
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_Tips.mc_Panel.mc_Tick"))->currentFrame(), 1);
        GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn"));
        // Closing with the tick on goes straight to 10, the same value ten runs reach, and the
        // file check shows that it is stored for the next start.
        QCOMPARE(Var_Basic::Tips_StartFace_Num, 10);
        QVERIFY(TestEnv::readFile(QStringLiteral("App_SetData.xml")).contains("<tipsstart>10</tipsstart>"));
    }

    void backKeyOpensTheExitDialogOverTheTip()
    {
        GuiTest::startApp(QSize(640, 1136));
        // The tip is still open here; the back key opens the dialog over it and leaves it in
        // place, as the check after the cancel shows.
        GuiTest::back();
        QVERIFY(GuiTest::texts().contains(QStringLiteral("确定关闭软件吗？")));
        GuiTest::screenshot(QStringLiteral("main-exit-dialog"));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1"))); // 取 消
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("确定关闭软件吗？")));
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main.mc_Tips")));
        GuiTest::back();
        GuiTest::back(); // the back key closes the dialog too
        QVERIFY(!GuiTest::texts().contains(QStringLiteral("确定关闭软件吗？")));
        GuiTest::back();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0"))); // 确 定
        QVERIFY(Stage::instance()->quitRequested());
    }

    void shelfPlaceSurvivesTurnsAndReturns()
    {
        storeCatalogue({2, 3, 4, 5}, {2, 3, 4, 5}, {});
        noTip();
        GuiTest::startApp(QSize(640, 1136));
        Clip *books = GuiTest::clip(QStringLiteral("mc_ShowBook"));
        // One book takes 420 units in portrait and the first rests at 105, so the third lies at
        // 105 - 840 = -735.
        books->setX(105 - 2 * 420); // scrolled to the third book
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        // The turn may be carried out later, so the direction is awaited before anything is
        // measured.
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        // The place counts books from 0, not units, so it fits both layouts, whose books have
        // different spacing.
        QCOMPARE(Var_Main::Main_ShowPlace, 2.0);
        // Landscape moves the shelf along y, 320 a book. The rest position is 145 + 60 - 30 = 175,
        // so the third book gives 175 - 640 = -465.
        const double restY = (580 - 290) / 2.0 + 60 - 30;
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_ShowBook"))->y(), restY - 2 * 320);
        GuiTest::screenshot(QStringLiteral("main-landscape-third-book"));
        QVERIFY(Stage::instance()->simulateDeviceTurn(0));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 0);
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_ShowBook"))->x(), 105.0 - 2 * 420);

        // A returning screen names its subject: the shelf opens there, once.
        Var_Main::Main_ShowSubject = 5;
        Var_Main::RefreshFace();
        // Subject 5 is the fourth book, index 3, so x = 105 - 1260 = -1155. The request is cleared
        // once used, so a later rebuild does not jump there again.
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_ShowBook"))->x(), 105.0 - 3 * 420);
        QCOMPARE(Var_Main::Main_ShowSubject, 0);
        Var_Main::Main_ShowSubject = 9; // no book: the first one
        Var_Main::RefreshFace();
        QCOMPARE(GuiTest::clip(QStringLiteral("mc_ShowBook"))->x(), 105.0);
    }

    void bookButtonsRouteAndDragBlocksThem()
    {
        storeCatalogue({2, 3}, {2, 3}, {});
        noTip();
        int wrongBooks = 0, practice = 0;
        GuiTest::startApp(QSize(640, 1136));
        Show_Routes::WrongBook = [&](std::function<void()>) { ++wrongBooks; };
        Show_Routes::PracticeOtherBook = [&](std::function<void()>) { ++practice; };
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_WrongBtn")));
        QCOMPARE(wrongBooks, 1);
        QCOMPARE(Var_Main::WrongBook_Subject, 2);
        // The second book lies outside the shelf's window until the shelf is moved.
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book1.mc_PracticeBtn")));
        QCOMPARE(practice, 0);
        GuiTest::clip(QStringLiteral("mc_ShowBook"))->setX(105 - 420);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book1.mc_PracticeBtn")));
        QCOMPARE(practice, 1);
        QCOMPARE(Var_Main::PracticeBook_Subject, 3);
        GuiTest::clip(QStringLiteral("mc_ShowBook"))->setX(105);
        // A drag that starts on a button moves the shelf and presses nothing.
        const QPointF from = GuiTest::centre(QStringLiteral("mc_Book0.mc_WrongBtn"));
        // The drag travels 200 to the left, so the shelf must end below its rest position of 105
        // while the count stays at 1.
        GuiTest::drag(from, from - QPointF(200, 0), 8, 10);
        QCOMPARE(wrongBooks, 1);
        QVERIFY(GuiTest::clip(QStringLiteral("mc_ShowBook"))->x() < 105);
    }

    void layouts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("name");
        QTest::newRow("desktop") << QSize() << "main-desktop";
        QTest::newRow("narrow landscape") << QSize(1024, 768) << "main-narrow";
        QTest::newRow("tablet portrait") << QSize(768, 1024) << "main-tablet-portrait";
        QTest::newRow("phone portrait") << QSize(720, 1280) << "main-phone-portrait";
        QTest::newRow("wide landscape") << QSize(1280, 720) << "main-wide";
    }
    // On every screen the first-use tip covers the whole screen; under it the two picture
    // buttons and the shelf's window stand wholly on the screen, clear of one another.
    void layouts()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, name);
        Var_Main::Subject_Num = 0;
        GuiTest::startApp(screen);
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        // The whole screen in pixels, the same measure as the scene rectangles below, so the two
        // can be compared directly.
        const QRectF whole(QPointF(), QSizeF(Stage::instance()->screenPixels()));
        const auto rect = [](const char *path) {
            return GuiTest::clip(QString::fromLatin1(path))->sceneBoundingRect();
        };
        QVERIFY(rect("mc_Tips.mc_Shade").contains(whole));
        QVERIFY(whole.contains(rect("mc_Tips.mc_Panel")));
        GuiTest::screenshot(name + QStringLiteral("-tip"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Tips.mc_Shade")));
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("mc_Tips")));
        const QRectF camera = rect("f_Main.mc_PatBtn"), gallery = rect("f_Main.mc_PictureBtn"),
                     shelf = rect("f_Main.mc_ShelfWindow");
        for (const QRectF &r : {camera, gallery, shelf})
            QVERIFY2(whole.contains(r),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(!camera.intersects(gallery));
        QVERIFY(!camera.intersects(shelf) && !gallery.intersects(shelf));
        GuiTest::screenshot(name);
    }
};

QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
