// A visit opened from a plain opener view: the visited pupil's home view (its cards, colours
// and title, both layouts, the shelf kept across a turn and brought back to a book's card,
// the refusal tip, the leave dialog and the back key), paging on with "下一个", a failed page,
// and pages that come in after the screen that asked for them has gone.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "VisitTest.h"
#include "Ass/Ass_SubjectColor.h"
#include "Basic/Basic_Move.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Example/Face_E_Detail.h"
#include "Platform/Clip.h"
#include "Platform/Http.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

#include <QtTest>

namespace {
const QString kSession = QStringLiteral("standin-session-57");

Face_E_Detail *home()
{
    // Null once the view has gone: the tests ask that too.
    auto *drawn = dynamic_cast<Clip *>(GuiTest::find(QStringLiteral("example_Detail")));
    return drawn ? qobject_cast<Face_E_Detail *>(drawn->parentObject()) : nullptr;
}

QString item(int subject, const QString &code)
{
    return VisitTest::problem(QStringLiteral("item"), {{"course", QString::number(subject)}, {"verify", code}});
}
QString topic(int subject, const QString &code)
{
    return VisitTest::problem(QStringLiteral("topic"), {{"course", QString::number(subject)}, {"verify", code}});
}
QString subject(int id, const QString &name)
{
    return QStringLiteral("<pcs><csid>%1</csid><csname>%2</csname></pcs>").arg(id).arg(name);
}
// Four subjects with problems: 数学 2, 语文 1, 英语 3, 物理 4.
const QString kFour = subject(2, "数学") + subject(1, "语文") + subject(3, "英语") + subject(4, "物理") + item(2, "a") +
                      item(1, "b") + topic(3, "c") + item(4, "d");
} // namespace

class TestVisitHome : public QObject {
    Q_OBJECT
    StandIn server;
    QPointer<VisitOpener> opener;

    void answer(const QString &inner, int nextbln = 1, int grade = 3, int semester = 1)
    {
        server.reply(VisitTest::kCommand, VisitTest::reply(server.origin(), inner, nextbln, grade, semester));
    }
    // The stage at that screen, the opener on it, and the visit's first page.
    bool openVisit(const QSize &screen = QSize(640, 1136))
    {
        GuiTest::startStage(screen);
        Stage::instance()->setFrameTimerRunning(false);
        Var_Basic::User_Session = kSession;
        Var_Basic::SetScreen_Type = 2; // either orientation
        opener = VisitOpener::FunCreate();
        opener->FunOpenVisit();
        return GuiTest::waitShown(QStringLiteral("example_Detail"));
    }
    QStringList cardNames() const
    {
        QStringList out;
        for (Clip *c : home()->obj_Shelf.arr_Book_BtnMovie)
            out << c->field(QStringLiteral("txt_Name"))->text();
        return out;
    }
    Clip *shelf() const { return home()->sprite_Detail->part(QStringLiteral("mc_BookMask.mc_ShowBook")); }
    bool turn(int direction)
    {
        return Stage::instance()->simulateDeviceTurn(direction) &&
               GuiTest::waitFor([direction] { return Var_Basic::Screen_Direction == direction; });
    }
    int requests() const { return static_cast<int>(server.commands(VisitTest::kCommand).size()); }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshCase(server);
        VisitTest::reset();
        Platform::HttpClient::setTimeoutMs(5000);
        answer(kFour);
    }
    void cleanup()
    {
        for (int i = 0; i < server.heldCount(); ++i)
            server.release(i);
        QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
        GuiTest::resetDisplay();
        opener = nullptr;
    }

    // One card for each subject with a problem in either list, in the reply's order; none
    // for an unanalysed problem without subject; one "数学" card of subject 2 when no subject
    // has a problem. The title is the grade and term, none outside the 24 titles.
    void cards_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("semester");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("subjects");
        QTest::addColumn<QString>("title");
        QTest::newRow("four subjects") << kFour << 3 << 1 << QStringList{"数学", "语文", "英语", "物理"}
                                       << QList<int>{2, 1, 3, 4} << "四年级上";
        QTest::newRow("only unanalysed, and subject 0")
            << subject(1, "语文") + subject(3, "英语") + topic(3, "c") + topic(0, "z") << 11 << 2 << QStringList{"英语"}
            << QList<int>{3} << "高三下";
        QTest::newRow("no problem") << subject(1, "语文") + topic(0, "z") << 0 << 1 << QStringList{"数学"}
                                    << QList<int>{2} << "一年级上";
        QTest::newRow("no subjects, grade outside")
            << item(5, "x") << 12 << 1 << QStringList{"数学"} << QList<int>{2} << "";
        QTest::newRow("term outside") << kFour << 3 << 3 << QStringList{"数学", "语文", "英语", "物理"}
                                      << QList<int>{2, 1, 3, 4} << "五年级上";
    }
    void cards()
    {
        QFETCH(QString, inner);
        QFETCH(int, grade);
        QFETCH(int, semester);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, subjects);
        QFETCH(QString, title);
        answer(inner, 1, grade, semester);
        QVERIFY(openVisit());
        QCOMPARE(cardNames(), names);
        QCOMPARE(home()->obj_Shelf.arr_Book_Subject, subjects);
        QCOMPARE(home()->sprite_Detail->field(QStringLiteral("txt_Grade"))->text(), title);
        for (int i = 0; i < subjects.size(); ++i) {
            Clip *card = home()->obj_Shelf.arr_Book_BtnMovie.at(i);
            QCOMPARE(card->field(QStringLiteral("txt_Name"))->color(), Ass_SubjectColor::FunColor(subjects.at(i)));
        }
    }

    // "错题" opens that subject's book; with a single card the shelf cannot be dragged.
    void wrongButtonNamesTheSubject()
    {
        answer(subject(1, "语文"));
        QVERIFY(openVisit());
        int books = 0;
        home()->listen(Basic_Events::FunShowWrongBook, [&] { ++books; });
        const QPointF from = GuiTest::centre(QStringLiteral("mc_Book0.mc_Back"));
        GuiTest::drag(from, from - QPointF(200, 0), 8, 10);
        QCOMPARE(shelf()->x(), 105.0);
        QTRY_VERIFY(!home()->obj_Shelf.move_Book.FunMove()->FunIsBusy()); // taps come back after a drag
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_WrongBtn")));
        QCOMPARE(books, 1);
        QCOMPARE(Var_Example::WrongBook_Subject, 2);
    }

    // The layout numbers of the main screen's shelf, and the side tabs at the edges.
    void layouts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPointF>("shelfAt");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("camera");
        QTest::addColumn<QPointF>("gallery");
        const double h = 1136;
        const double y = ((h - 460 - 290) / 2 + 400) / 2 + 30;
        QTest::newRow("portrait") << QSize(640, 1136) << QPointF(105, 460) << 1.0 << QPointF(190, y) << QPointF(430, y);
        const double z = 1136.0 / 1136;
        QTest::newRow("landscape, wide") << QSize(1136, 640) << QPointF(120 * z, (580 - 290 * z) / 2 + 60 - 30 * z) << z
                                         << QPointF(686 * z, 350) << QPointF(916 * z, 350);
        const double r = 853.33333333333337 / 960; // 1280 x 960 pixels: 853.3 units wide
        QTest::newRow("landscape, narrow")
            << QSize(1280, 960) << QPointF(100 * r, (580 - 290 * 0.9) / 2 + 60 - 30 * 0.9) << 0.9
            << QPointF(710 * r, 200) << QPointF(710 * r, 450);
    }
    void layouts()
    {
        QFETCH(QSize, screen);
        QFETCH(QPointF, shelfAt);
        QFETCH(double, scale);
        QFETCH(QPointF, camera);
        QFETCH(QPointF, gallery);
        QVERIFY(openVisit(screen));
        auto near = [](QPointF a, QPointF b) {
            return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
        };
        QVERIFY2(near(shelf()->pos(), shelfAt),
                 qPrintable(QStringLiteral("%1,%2").arg(shelf()->x()).arg(shelf()->y())));
        QCOMPARE(shelf()->scaleXValue(), scale);
        QVERIFY(near(home()->sprite_Detail->part(QStringLiteral("mc_PatBtn"))->pos(), camera));
        QVERIFY(near(home()->sprite_Detail->part(QStringLiteral("mc_PictureBtn"))->pos(), gallery));
        const double w = Var_Basic::Screen_ShowWidth, hh = Var_Basic::Screen_ShowHeight;
        QVERIFY(near(home()->sprite_Detail->part(QStringLiteral("mc_ExitBtn"))->pos(), QPointF(0, 60 + (hh - 60) / 2)));
        QVERIFY(near(home()->sprite_Detail->part(QStringLiteral("mc_NextBtn"))->pos(), QPointF(w, 60 + (hh - 60) / 2)));
        QCOMPARE(home()->sprite_Detail->field(QStringLiteral("mc_ExitBtn.txt_Name"))->text(), QStringLiteral("退出"));
        QCOMPARE(home()->sprite_Detail->field(QStringLiteral("mc_NextBtn.txt_Name"))->text(), QStringLiteral("下一个"));
        GuiTest::screenshot(
            QStringLiteral("visit-home-") +
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-")));
    }

    // A turn keeps the shelf at the same place counted in cards, half way included.
    void shelfKeptAcrossTurns()
    {
        QVERIFY(openVisit(QSize(640, 1136)));
        shelf()->setX(105 - 1.5 * 420);
        QVERIFY(turn(1));
        QCOMPARE(Var_Example::DetailFace_ShowPlace, 1.5);
        const Face_Shelf &s = home()->obj_Shelf;
        QCOMPARE(shelf()->y(), s.num_BookStart_Y - 1.5 * 320 * s.num_Face_ZoomRate);
        QVERIFY(turn(0));
        QCOMPARE(shelf()->x(), 105 - 1.5 * 420);
    }

    // Back from a book: that subject's card at the start place, in landscape only when the
    // shelf had been left away from its start; a subject without card gives the first.
    void returnToTheBooksCard_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("leftAt");
        QTest::addColumn<int>("subject");
        QTest::addColumn<double>("place"); // in cards
        QTest::newRow("portrait, third card") << QSize(640, 1136) << 0.0 << 3 << 2.0;
        QTest::newRow("portrait, no such card") << QSize(640, 1136) << 1.0 << 9 << 0.0;
        QTest::newRow("landscape, left at the start") << QSize(1136, 640) << 0.0 << 1 << 0.0;
        QTest::newRow("landscape, left away") << QSize(1136, 640) << 2.5 << 1 << 1.0;
    }
    void returnToTheBooksCard()
    {
        QFETCH(QSize, screen);
        QFETCH(double, leftAt);
        QFETCH(int, subject);
        QFETCH(double, place);
        QVERIFY(openVisit(screen));
        Var_Example::DetailFace_ShowPlace = leftAt;
        Var_Example::DetailFace_ShowSubject = subject;
        QPointer<Face_E_Detail> before = home();
        // As the book controller does on its way back; the old view is only hidden here.
        Show_Routes::Example(
            1, [before] { before->setVisible(false); }, Var_Example::AndroidFaceBack, nullptr);
        QVERIFY(home() && home() != before);
        QCOMPARE(requests(), 1); // no request
        const Face_Shelf &s = home()->obj_Shelf;
        if (screen.width() < screen.height())
            QCOMPARE(shelf()->x(), 105 - place * 420);
        else
            QCOMPARE(shelf()->y(), s.num_BookStart_Y - place * 320 * s.num_Face_ZoomRate);
        QCOMPARE(Var_Example::DetailFace_ShowSubject, 0);
    }

    // The other buttons answer with the tip where they were pressed, 20 units lower; the
    // next press anywhere takes it away; nothing leaves the view or changes.
    void refusalTip()
    {
        QVERIFY(openVisit());
        int events = 0;
        for (const QString &e : {Basic_Events::FunExit, Basic_Events::FunShowNext, Basic_Events::FunShowWrongBook})
            home()->listen(e, [&] { ++events; });
        Clip *tip = home()->sprite_Detail->part(QStringLiteral("mc_Tips"));
        QVERIFY(!tip->isVisible());
        const QPointF camera = home()->sprite_Detail->part(QStringLiteral("mc_PatBtn"))->pos();
        QVERIFY(GuiTest::tapAt(home()->sprite_Detail->mapToScene(camera)));
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->pos(), camera + QPointF(0, 20));
        QCOMPARE(tip->field(QStringLiteral("txt_Name"))->text(), QStringLiteral("参观别人家只能看错题本哦"));
        GuiTest::screenshot(QStringLiteral("visit-home-tip"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_PracticeBtn")));
        QVERIFY(tip->isVisible());
        QVERIFY(tip->pos() != camera + QPointF(0, 20));
        QVERIFY(GuiTest::tap(QStringLiteral("txt_Grade")));
        QVERIFY(!tip->isVisible());
        QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_SetBtn")));
        QVERIFY(tip->isVisible());
        QCOMPARE(events, 0);
        QVERIFY(home() && !home()->FunRemoved());
    }

    // "退出" and the back key ask first; the back key on the dialog closes it and a second
    // opens it again; "确 定" ends the visit and the opener has the back key again.
    void leaveDialog()
    {
        QVERIFY(openVisit());
        QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_ExitBtn")));
        QVERIFY(home()->FunExitTipsShown());
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), QStringLiteral("确定退出浏览吗？"));
        GuiTest::screenshot(QStringLiteral("visit-home-leave"));
        GuiTest::back();
        QVERIFY(!home()->FunExitTipsShown());
        GuiTest::back();
        QVERIFY(home()->FunExitTipsShown());
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1"))); // 取 消
        QVERIFY(!home()->FunExitTipsShown());
        GuiTest::back();
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0"))); // 确 定
        QTRY_VERIFY(!home());
        QCOMPARE(opener->int_Exit, 0);
        GuiTest::back();
        QCOMPARE(opener->int_Exit, 1);
        QVERIFY(GuiTest::shown(QStringLiteral("test_Opener")));
    }

    // "下一个" only while another pupil follows; it pages on behind the overlay, the next
    // request asking for the next page; the last pupil has none. A failed page leaves the
    // current pupil on screen, usable, and asks the same page again.
    void nextPupil()
    {
        QVERIFY(openVisit());
        QVERIFY(GuiTest::shown(QStringLiteral("example_Detail.mc_NextBtn")));
        QPointer<Face_E_Detail> first = home();
        server.reply(VisitTest::kCommand, standInReply(VisitTest::kCommand, QStringLiteral("<msg>no</msg>"), 0));
        QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_NextBtn")));
        QTRY_COMPARE(requests(), 2);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(home(), first.data());
        QCOMPARE(Var_Example::Page_Now, 1);
        answer(subject(1, "语文") + item(1, "y"), 0, 2, 2);
        QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_NextBtn")));
        QVERIFY(Basic_Loading::FunIsShown());
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载其他同学书本数据中..."));
        QTRY_VERIFY(home() && home() != first.data());
        QTRY_VERIFY(!first);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(server.commands(VisitTest::kCommand).at(2).text, VisitTest::request(kSession, 1));
        QCOMPARE(Var_Example::Page_Now, 2);
        QVERIFY(!GuiTest::shown(QStringLiteral("example_Detail.mc_NextBtn")));
        QCOMPARE(home()->sprite_Detail->field(QStringLiteral("txt_Grade"))->text(), QStringLiteral("三年级下"));
        GuiTest::back(); // the new home view has the back key
        QVERIFY(home()->FunExitTipsShown());
    }

    // A page that comes in after the screen that asked has gone is dropped whole: the opener
    // left under the overlay, or the home view closed through its dialog.
    void latePageDropped_data()
    {
        QTest::addColumn<bool>("first");
        QTest::newRow("the opener left") << true;
        QTest::newRow("the home view closed") << false;
    }
    void latePageDropped()
    {
        QFETCH(bool, first);
        if (first) {
            GuiTest::startStage(QSize(640, 1136));
            Stage::instance()->setFrameTimerRunning(false);
            Var_Basic::User_Session = kSession;
            opener = VisitOpener::FunCreate();
            opener->boo_Leaves = true;
            server.hold(VisitTest::kCommand);
            opener->FunOpenVisit();
            QTRY_COMPARE(server.heldCount(), 1);
            GuiTest::back(); // the opener goes under the overlay
            QVERIFY(opener->FunRemoved());
        } else {
            QVERIFY(openVisit());
            server.hold(VisitTest::kCommand);
            QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_NextBtn")));
            QTRY_COMPARE(server.heldCount(), 1);
            GuiTest::back(); // the leave dialog over the overlay
            QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
            QTRY_VERIFY(!home());
        }
        const int page = Var_Example::Page_Now;
        const int stackSize = Basic_Parents::face_ShowNum;
        server.release(0);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(GuiTest::settle());
        QVERIFY(!home());
        QCOMPARE(Var_Example::Page_Now, page);
        QVERIFY(Basic_Parents::face_ShowNum <= stackSize);
        GuiTest::back(); // the back key never points at a visit view
        QVERIFY(!home());
        if (!first)
            QCOMPARE(opener->int_Exit, 1); // the opener's again
    }
};

QTEST_MAIN(TestVisitHome)
#include "tst_visithome.moc"
