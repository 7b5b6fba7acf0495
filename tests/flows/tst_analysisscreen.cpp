// The analysis screen on its own on the screen stack: its layout in both directions, the
// subject step (subjects, editions with and without volumes, the units fetch, units and the
// custom unit), the reason step (groups, reasons, custom reasons), the re-cut, the dialogs
// and the keyboard lift, against the in-process stand-in.
#include "FilingHost.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include "Ass/Ass_Catalogue.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Tips.h"
#include "Face/Analysis/Face_A_Analysis1.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Face/Picture/Face_P_Handle.h"
#include "Local/Local_BookData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpExam.h"
#include "Platform/Clock.h"
#include "Platform/InputField.h"
#include "Platform/SoftKeyboard.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
const QString kPbb = QStringLiteral("user.CT_UpdPbb");
const QString kGDy = QStringLiteral("user.CT_GDy");
const QString kAddDy = QStringLiteral("user.CT_AddDy");
const QString kRsn = QStringLiteral("user.CT_AddDyRsn");
// The default answer to the units fetch. Only unit 301 carries a reason group, and tapping unit
// button 1 therefore has to give id 302.
const QString kUnits = QStringLiteral(
    "<dy><id>301</id><name>Unit 1</name><reason><prtid>1</prtid><prtname>知识性错误</prtname><rsn><rsnid>11</rsnid>"
    "<rsnname>概念不清</rsnname></rsn></reason></dy><dy><id>302</id><name>Unit 2</name></dy>");

// Starts from a filled-in problem and replaces just the fields that steer the screen. A version or
// unit of 0 means nothing is chosen yet, and the reason text has the form group, dash, reason ids.
Data_Exam problem(int subject, int version, int unit, const QString &reason = QString())
{
    Data_Exam e = FilingHost::FunProblem(QStringLiteral("1001"), 501);
    e.Subject = subject;
    e.Version = version;
    e.UnitId = unit;
    e.WrongReason = reason;
    return e;
}

// Gives null without a view or its detail clip. The path is dotted and relative to sprite_Detail.
Clip *part(Face_A_Analysis1 *v, const QString &path)
{
    return v && v->sprite_Detail ? v->sprite_Detail->part(path) : nullptr;
}
// Answers false for a missing view or detail clip as well as for a hidden part.
bool visible(Face_A_Analysis1 *v, const QString &path)
{
    return v && v->sprite_Detail && v->sprite_Detail->partVisible(path);
}
} // namespace

class TestAnalysisScreen : public QObject {
    Q_OBJECT
    StandIn server;
    // A guarded pointer: it turns null when the view is destroyed, which is what cleanup tests
    // before removing it.
    QPointer<Face_A_Analysis1> view;
    // The place FunShow gave the view on the screen stack, needed again by FunRemove in cleanup.
    int slot = -1;
    // Names of the view's outgoing events in the order they were fired, so a comparison also
    // proves that no other listened event came.
    QStringList events;
    // The time the fixed clock stands at, in milliseconds; init sets it and endMoves moves it on.
    qint64 clockMs = 0;

    // type 0 files a single problem and type 1 a batch. For a single problem index and count give
    // its place, so 0 of 2 has a next problem and 1 of 2 is the last; for a batch count is the
    // number of problems.
    Face_A_Analysis1 *show(const Data_Exam &e, int type = 0, int index = 0, int count = 1)
    {
        view = new Face_A_Analysis1();
        slot = Basic_Parents::FunShow(view);
        // The listeners go on before the view's own FunShow, so an event fired while it builds is
        // logged too. ev is captured by value; it points to a string literal and stays valid after
        // the loop.
        for (const char *ev : {"FunExit", "FunNext", "FunOver", "FunNextExam"})
            view->listen(QString::fromLatin1(ev), [this, ev] { events << QString::fromLatin1(ev); });
        view->FunShow(type, e, index, count);
        return view;
    }
    // Ends every running move at once.
    void endMoves()
    {
        // The clock has to move before the tick, since the tick works out the moves from the
        // current time. With the frame timer off nothing else advances them.
        clockMs += 1000;
        Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(clockMs));
        Stage::instance()->tickNow();
    }
    // Lets a test name a button without knowing its panel: the subject panel is searched first,
    // then the reason panel, then the reason list mc_Wrong2 inside it. Null means none of them has
    // it.
    Clip *button(const QString &name) const
    {
        Clip *panel = part(view, QStringLiteral("mc_Show.mc_Subject"));
        Clip *reasons = part(view, QStringLiteral("mc_Show.mc_WrongReason"));
        Clip *b = panel ? panel->part(name) : nullptr;
        if (!b && reasons)
            b = reasons->part(name);
        if (!b && reasons)
            b = reasons->part(QStringLiteral("mc_Wrong2.") + name);
        return b;
    }
    void click(const QString &name)
    {
        Clip *b = button(name);
        QVERIFY2(b, qPrintable(name));
        PointerEvent e;
        e.target = b;
        b->firePointer(Pointer::Click, e);
    }
    // Looks through the screen stack for the first tips view. Entries are guarded pointers and may
    // be null, which the cast passes over; null as the result means no tips are up.
    Basic_Tips *tips() const
    {
        for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
            if (auto *t = qobject_cast<Basic_Tips *>(v.data()))
                return t;
        return nullptr;
    }

private slots:
    // Runs once before all tests. If the server does not start, QVERIFY fails here and Qt Test
    // runs none of the test functions.
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
        TestEnv::useServer(server);
    }
    void init()
    {
        TestEnv::freshStorage();
        GuiTest::startStage(QSize(720, 1280));
        // Without frames a move stays at its start until endMoves, which is what lets reasons()
        // check a button at its starting point and again at its goal.
        Stage::instance()->setFrameTimerRunning(false);
        clockMs = QDateTime(QDate(2026, 12, 26), QTime(9, 0)).toMSecsSinceEpoch();
        Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(clockMs));
        // The server outlives each test, so old scripts and requests must go; otherwise counts
        // such as one units fetch would include those of earlier tests.
        server.clearScripts();
        server.requests.clear();
        events.clear();
        Var_Basic::User_Id = 57;
        // The session text, not the numeric user id, is what the compared commands carry in their
        // uid element.
        Var_Basic::User_Session = QStringLiteral("s1");
        Var_Main::Address_LogoPicture = server.origin() + QStringLiteral("/");
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        // The tests build on this catalogue: subject 1 is set to edition 12, whose book is
        // present, while subjects 2 and 3 have edition 0, so those two open on the edition choice.
        FilingHost::FunCatalogue();
        // Default answers for saving the editions and fetching units. A test that needs another
        // answer scripts the same command again before it triggers the request.
        server.reply(kPbb, standInReply(kPbb));
        server.reply(kGDy, standInReply(kGDy, kUnits));
        // The label drawn on each cover is five characters from position 8, just past the folder:
        // the first path gives sx-rj, the second is cut to sx-bs.
        for (const char *c : {"/covers/sx-rj.jpg", "/covers/sx-bsd.jpg", "/covers/yy-wy1.jpg", "/covers/yy-wy3.jpg"})
            server.serve(QString::fromLatin1(c),
                         StandInScript::picture(QString::fromLatin1(c).mid(8, 5), "#77B7D9", 200, 260), "image/jpeg");
    }
    // Qt Test runs this after a failed test too, so it must cope with a test that stopped halfway,
    // with the keyboard up or no view shown.
    void cleanup()
    {
        Platform::SoftKeyboard::reset();
        Platform::Clock::setFixed(std::nullopt);
        if (view) {
            // The view closes itself first, then its place on the stack is given up.
            view->FunRemove();
            Basic_Parents::FunRemove(slot);
        }
        GuiTest::resetDisplay();
    }

    void layoutInBothDirections_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("portrait") << QSize(720, 1280);
        QTest::newRow("landscape") << QSize(1280, 720);
    }
    void layoutInBothDirections()
    {
        QFETCH(QSize, screen);
        // init has already started a portrait stage; this replaces it with the size of the row,
        // and the frame timer has to be stopped again afterwards.
        GuiTest::startStage(screen);
        Stage::instance()->setFrameTimerRunning(false);
        // Widths and heights in the screen's layout units, not pixels. They are read after the
        // stage has started, and the expected positions count from the right and bottom edges.
        const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
        FilingHost::FunUnanalysed({FilingHost::FunProblem(QStringLiteral("1001"), 501, true)});
        // A copy of the list entry, so the edition and unit set next reach the view without
        // changing the list.
        Data_Exam e = Var_Main::AnalysisList_Exam_Data.at(0);
        e.Version = 12;
        e.UnitId = 101;
        show(e, 0, 0, 2);
        // The picture comes in later, so the value is polled. It becomes 1 when loading is over,
        // even if no picture was found, as withoutAPictureItIsFiledWithItsText shows.
        QTRY_COMPARE(view->int_HasShowProblem, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        // Subject step: the filing's subject at (20, 20), its unit chosen, next step at W - 90.
        QCOMPARE(button(QStringLiteral("mc_SubjectBtn0"))->pos(), QPointF(20, 20));
        QVERIFY(!button(QStringLiteral("mc_SubjectBtn1"))->isVisible());
        // Frame 2 is the chosen look of a button and frame 1 the plain one, here and in the other
        // tests.
        QCOMPARE(button(QStringLiteral("mc_UnitBtn0"))->currentFrame(), 2);
        QCOMPARE(part(view, "btn_Next")->pos(), QPointF(W - 90, H - 45));
        QCOMPARE(view->num_Mask_Height, H - 140);
        QCOMPARE(part(view, "mc_HandlePictureBtn")->x(), W - 137);
        GuiTest::screenshot(QStringLiteral("analysis-units-") + QTest::currentDataTag());
        // Reason step of the first of two: add answer, next problem, finish, previous step.
        view->NextBtn();
        QCOMPARE(view->int_Now_Step, 2);
        // The buttons stand 120 apart, counted from the right edge, and a missing one lets the
        // rest close up: btn_Over is at W - 330 here, at W - 210 without btn_NextExam, and at W -
        // 90 in a batch.
        QCOMPARE(part(view, "btn_AddAnswer")->x(), W - 90);
        QCOMPARE(part(view, "btn_NextExam")->x(), W - 210);
        QCOMPARE(part(view, "btn_Over")->x(), W - 330);
        QCOMPARE(part(view, "btn_Up")->x(), W - 450);
        QVERIFY(!visible(view, "btn_Next"));
        endMoves();
        GuiTest::screenshot(QStringLiteral("analysis-groups-") + QTest::currentDataTag());
        // A turn rebuilds the step in place, without the arrival moves.
        view->FunChangeScreen();
        // No move may be running, so the position check below holds without endMoves.
        QCOMPARE(Platform::Tween::runningCount(), 0);
        QCOMPARE(view->int_Now_Step, 2);
        QCOMPARE(button(QStringLiteral("mc_WrongReasonBtn0"))->pos(), view->arr_WrongReason_Show.at(0));
    }

    // Index 1 of 2 is the last problem. For a single problem the finish button fires FunOver at
    // once, whereas a batch shows tips first.
    void theLastProblemHasNoNextButton()
    {
        show(problem(1, 12, 101), 0, 1, 2);
        view->NextBtn();
        QVERIFY(!visible(view, "btn_NextExam"));
        QCOMPARE(part(view, "btn_Over")->x(), Var_Basic::Screen_ShowWidth - 210);
        view->OverBtn();
        QCOMPARE(events, QStringList({"FunOver"}));
    }

    // A batch files five problems with one choice, so whatever belongs to a single problem is
    // gone: the picture, the re-cut button, the answer button and the next problem.
    void aBatch()
    {
        show(problem(1, 12, 101), 1, 0, 5);
        QVERIFY(!view->movie_Picture->isVisible());
        QCOMPARE(view->sprite_Detail->field(QStringLiteral("mc_Show.mc_ShowProblem.txt_Tips"))->text(),
                 QStringLiteral("您已经选择了 5 题进行批量归类"));
        QVERIFY(!visible(view, "mc_HandlePictureBtn"));
        QCOMPARE(view->num_FaceShow_Y, 100.0);
        view->NextBtn();
        QVERIFY(!visible(view, "btn_AddAnswer"));
        QVERIFY(!visible(view, "btn_NextExam"));
        QCOMPARE(part(view, "btn_Over")->x(), Var_Basic::Screen_ShowWidth - 90);
        endMoves();
        GuiTest::screenshot(QStringLiteral("analysis-batch"));
        // Finish opens the batch-done tips; closing them (here by the back key) finishes.
        view->OverBtn();
        QVERIFY(tips());
        QCOMPARE(tips()->str_Tips, QStringLiteral("批量归类处理完成。\n在浏览中可以选择“编辑”进行修改或添加答案。"));
        // FunOver must wait until the tips are closed, so nothing may be logged yet.
        QVERIFY(events.isEmpty());
        GuiTest::back();
        QCOMPARE(events, QStringList({"FunOver"}));
        // The event comes within the key press, but the tips leave the stack only after the event
        // loop has run, hence the polling.
        QTRY_VERIFY(!tips());
    }

    // Subject 2 has no edition yet. One tap leads all the way through: the edition is stored, sent
    // to the server, and then the units are fetched and shown.
    void editionsWithCovers()
    {
        show(problem(2, 0, 0));
        QVERIFY(view->boo_JugeShow_Version);
        QCOMPARE(view->arr_Version_Id, QStringList({"12", "13"}));
        // Covers stand 170 apart in a row, from 130 to 300.
        QCOMPARE(button(QStringLiteral("mc_VersionBtn0"))->pos(), QPointF(130, 20));
        QCOMPARE(button(QStringLiteral("mc_VersionBtn1"))->pos(), QPointF(300, 20));
        QVERIFY(view->sprite_Detail->field(QStringLiteral("mc_Show.mc_Subject.txt_Name"))
                    ->text()
                    .startsWith("如有误请发Email："));
        QTRY_VERIFY(!view->arr_Version_Picture.at(1).isNull()); // covers come in
        GuiTest::screenshot(QStringLiteral("analysis-editions"));
        // A tap stores the choice at once and sends it; the book is missing, so its units come.
        server.hold(kPbb);
        // Button 1 is edition 13. The server is holding its answer, so the checks that follow
        // prove that the choice is stored without waiting for the reply.
        view->VersionBtn(1);
        QCOMPARE(Var_Main::Subject_Version.at(1), QStringLiteral("13"));
        QCOMPARE(view->int_Exam_Version, 13);
        // Reads the lists back from local storage; the same value afterwards shows that the choice
        // was written to disk and not just kept in memory.
        Local_BookData::FunGet();
        QCOMPARE(Var_Main::Subject_Version.at(1), QStringLiteral("13"));
        // The request must have reached the server before release(0) has anything to let go.
        QTRY_COMPARE(server.heldCount(), 1);
        // The command carries the editions of all three subjects, not just the changed one; 0
        // stands for a subject without an edition.
        QCOMPARE(server.commands(kPbb).at(0).text,
                 QStringLiteral(
                     "<user.CT_UpdPbb><uid>s1</uid><pcs><csid>1</csid><bb>12</bb></pcs><pcs><csid>2</csid><bb>13</bb>"
                     "</pcs><pcs><csid>3</csid><bb>0</bb></pcs></user.CT_UpdPbb>"));
        // Sending a plain edition shows no loading cover, unlike confirming an edition with
        // volumes in editionsInVolumes.
        QVERIFY(!Basic_Loading::FunIsShown());
        server.release(0);
        QTRY_COMPARE(server.commands(kGDy).size(), 1);
        QCOMPARE(server.commands(kGDy).at(0).text,
                 QStringLiteral("<user.CT_GDy><uid>s1</uid><course>2</course><bb>13</bb></user.CT_GDy>"));
        QTRY_VERIFY(view->boo_JugeShow_Unit);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(view->arr_Unit_Name, QStringList({"Unit 1", "Unit 2"}));
        QVERIFY(!visible(view, "btn_Next")); // no unit of the new book chosen yet
        view->UnitBtn(1);
        QCOMPARE(view->int_Exam_UnitId, 302);
        QCOMPARE(view->str_Exam_UnitName, QStringLiteral("Unit 2"));
        QVERIFY(visible(view, "btn_Next"));
    }

    // An edition with volumes takes two steps: taps only mark the edition and its volumes, and the
    // yes button stores and sends them. The marked text is the edition, a bar, then the volume ids
    // joined by dashes.
    void editionsInVolumes()
    {
        show(problem(3, 0, 0));
        QVERIFY(view->int_HasShowSeccendVersion == 1);
        QCOMPARE(button(QStringLiteral("mc_VersionBtn1"))->pos(), QPointF(300, 20));
        QVERIFY(!visible(view, "btn_Yes"));
        view->VersionBtn(1); // 外研版, only marked
        QCOMPARE(view->str_NowChooseVersion, QStringLiteral("15"));
        // Still the old value: marking must not touch the stored edition.
        QCOMPARE(Var_Main::Subject_Version.at(2), QStringLiteral("0"));
        QCOMPARE(view->arr_SeccendVersion_Id, QStringList({"31", "30"}));                    // edition table order
        QCOMPARE(button(QStringLiteral("mc_SeccendVersionBtn0"))->pos(), QPointF(130, 100)); // under a row of 80
        QVERIFY(visible(view, "btn_Yes"));
        QVERIFY(server.commands(kPbb).isEmpty());
        // Confirm without a volume: the save-app tips; "去选择" goes on choosing.
        view->VersionYesBtn();
        QVERIFY(tips());
        QCOMPARE(tips()->str_Tips, QStringLiteral("您可以选择相应的课本"));
        // Stands for pressing the first button of the tips. The index has to be set before the
        // event is sent, since the event itself carries no choice.
        tips()->int_Choose_Btn = 0;
        tips()->dispatch(QStringLiteral("FunBtn"));
        QTRY_VERIFY(!tips());
        // Volumes in tap order; a second tap takes one out.
        view->SeccendVersionBtn(1);
        // Button 0 is volume 31 and button 1 is volume 30. Tapping 1 and then 0 gives 30-31, so
        // the text follows the taps and not the buttons; tapping 1 again takes out 30 and leaves
        // 15|31.
        view->SeccendVersionBtn(0);
        QCOMPARE(view->str_NowChooseVersion, QStringLiteral("15|30-31"));
        QCOMPARE(button(QStringLiteral("mc_SeccendVersionBtn0"))->currentFrame(), 2);
        view->SeccendVersionBtn(1);
        QCOMPARE(view->str_NowChooseVersion, QStringLiteral("15|31"));
        QTRY_VERIFY(!view->arr_SeccendVersion_Picture.at(0).isNull());
        GuiTest::screenshot(QStringLiteral("analysis-volumes"));
        server.hold(kPbb);
        view->VersionYesBtn();
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("设置书本版本..."));
        // The stored text keeps the volumes, while the problem itself takes just the edition
        // number 15.
        QCOMPARE(Var_Main::Subject_Version.at(2), QStringLiteral("15|31"));
        QCOMPARE(view->int_Exam_Version, 15);
        QTRY_COMPARE(server.heldCount(), 1);
        server.release(0);
        QTRY_COMPARE(server.commands(kGDy).size(), 1);
        QTRY_VERIFY(view->boo_JugeShow_Unit);
        QCOMPARE(view->int_Unit_Num, 2);
    }

    // Skipping in the tips stores the edition without a bar or volumes. The units loading text is
    // up within the same call, and the edition is still sent.
    void skippingTheVolumes()
    {
        show(problem(3, 0, 0));
        view->VersionBtn(1);
        view->VersionYesBtn();
        tips()->int_Choose_Btn = 1; // "跳 过"
        tips()->dispatch(QStringLiteral("FunBtn"));
        QCOMPARE(Var_Main::Subject_Version.at(2), QStringLiteral("15"));
        QCOMPARE(view->int_Exam_Version, 15);
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("获取单元数据..."));
        QTRY_COMPARE(server.commands(kPbb).size(), 1);
        QTRY_VERIFY(view->boo_JugeShow_Unit);
    }

    // A tap on the problem's own subject opens and closes the list of the others. Choosing another
    // subject closes the list and takes over the edition stored for it, here 0, so the edition
    // choice appears.
    void subjects()
    {
        show(problem(1, 12, 101));
        view->SubjectBtn(0); // its own: the others are listed
        QCOMPARE(view->int_ShowOtherSubject, 1);
        QCOMPARE(button(QStringLiteral("mc_SubjectBtn2"))->pos(), QPointF(29, 190));
        QVERIFY(button(QStringLiteral("mc_SubjectBtn2"))->isVisible());
        QCOMPARE(button(QStringLiteral("mc_SubjectBtn2"))->scaleXValue(), 0.8);
        view->SubjectBtn(0);
        QCOMPARE(view->int_ShowOtherSubject, 0);
        view->SubjectBtn(0);
        view->SubjectBtn(1); // another subject: its edition choice, the unit kept until one is chosen
        QCOMPARE(view->int_Exam_Subject, 2);
        QCOMPARE(view->int_Exam_Version, 0);
        QCOMPARE(view->str_NowChooseVersion, QStringLiteral("0"));
        QCOMPARE(view->int_Exam_UnitId, 101);
        QCOMPARE(view->int_ShowOtherSubject, 0);
        QVERIFY(view->boo_JugeShow_Version);
    }

    // An unknown subject id must be treated like no subject at all, so both rows expect the same
    // screen.
    void withoutASubjectEverySubjectIsListed_data()
    {
        QTest::addColumn<int>("subject");
        QTest::newRow("subject 0") << 0;
        QTest::newRow("a subject the catalogue lacks") << 9;
    }
    void withoutASubjectEverySubjectIsListed()
    {
        QFETCH(int, subject);
        show(problem(subject, 0, 0));
        for (int i = 0; i < 3; ++i) {
            Clip *b = button(QStringLiteral("mc_SubjectBtn%1").arg(i));
            QVERIFY(b->isVisible());
            // Full-size buttons in one column 80 apart: y is 20, 100 and 180.
            QCOMPARE(b->pos(), QPointF(20, 20 + 80 * i));
            QCOMPARE(b->currentFrame(), 1);
        }
        QVERIFY(!view->boo_JugeShow_Version);
        QVERIFY(!view->boo_JugeShow_Unit);
        // Subject 1 already has edition 12 and its book, so the tap skips the edition choice and
        // goes straight to the units.
        view->SubjectBtn(0);
        QCOMPARE(view->int_Exam_Subject, 1);
        QCOMPARE(view->int_Exam_Version, 12);
        QVERIFY(view->boo_JugeShow_Unit);
    }

    void aBookWithoutUnits()
    {
        Var_Main::Subject_Version[1] = QStringLiteral("13");
        // The Book_ lists run in parallel: one book is one entry in each at the same index, and
        // Book_Num must agree. This adds a second book, subject 2 in edition 13, with an empty
        // unit list.
        Var_Main::Book_Subject << QStringLiteral("2");
        Var_Main::Book_Version << QStringLiteral("13");
        Var_Main::Book_UnitData << Data_Unit();
        Var_Main::Book_Num = 2;
        show(problem(2, 0, 0));
        QCOMPARE(view->int_Exam_Version, 13);
        // With no unit to pick, the name field stands open at once in place of the button that
        // would open it.
        QVERIFY(visible(view, "mc_Show.mc_Subject.mc_UnitCustom"));
        QVERIFY(!visible(view, "mc_Show.mc_Subject.mc_AddCustomBtn"));
        InputField *field =
            inputField(view->sprite_Detail, QStringLiteral("mc_Show.mc_Subject.mc_UnitCustom.txt_Name"));
        QTRY_VERIFY(field->hasInputFocus()); // the soft keyboard is asked for
        QVERIFY(!visible(view, "btn_Next"));
        field->typeText(QStringLiteral("我的单元"));
        QVERIFY(visible(view, "btn_Next"));
        const Clip *block = part(view, "mc_Show.mc_Subject.mc_UnitCustom");
        QCOMPARE(part(view, "btn_Next")->x(), Var_Basic::Screen_ShowWidth - 80);
        // btn_Next lies outside the subject panel, so the offsets of the panel and the block are
        // added up to get its height on the screen.
        QCOMPARE(part(view, "btn_Next")->y(), 60 + part(view, "mc_Show.mc_Subject")->y() + block->y() + 120);
        // The keyboard lift only ever moves the views up, and puts them back.
        const double pxPerUnit = Var_Basic::Screen_Height / Var_Basic::Screen_ShowHeight;
        Platform::SoftKeyboard::simulate(QRect(0, 1280 - 600, 720, 600));
        QVERIFY(Basic_Parents::parents_Face->y() <= 0);
        const double fieldTop = 60 + part(view, "mc_Show.mc_Subject")->y() + block->y() + field->y();
        // Both values are pixels, turned from layout units by pxPerUnit. The views rise by what is
        // missing: at one pixel per unit need is 750, so a room of 500 moves them to -250, while a
        // room of 800 leaves them at 0.
        const double need = 600 + 150 * pxPerUnit, room = (Var_Basic::Screen_ShowHeight - fieldTop - 80) * pxPerUnit;
        QCOMPARE(Basic_Parents::parents_Face->y(), need > room ? room - need : 0.0);
        Platform::SoftKeyboard::simulate(QRect());
        QCOMPARE(Basic_Parents::parents_Face->y(), 0.0);
        GuiTest::screenshot(QStringLiteral("analysis-custom-unit"));
        // Typing an empty text empties the field, and with it goes the next button.
        field->typeText(QString());
        QVERIFY(!visible(view, "btn_Next"));
        // Next adds the unit; the book's first unit leads straight on to the reasons.
        field->typeText(QStringLiteral("我的单元"));
        // The new unit comes back with id 777 and one group that has no reasons, which the custom
        // reason further down needs. It has to be scripted before NextBtn sends the command.
        server.reply(
            kAddDy,
            standInReply(kAddDy,
                         QStringLiteral("<dyid>777</dyid><reason><prtid>3</prtid><prtname>其他</prtname></reason>")));
        view->NextBtn();
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("添加单元..."));
        QTRY_COMPARE(view->int_Now_Step, 2);
        QCOMPARE(
            server.commands(kAddDy).at(0).text,
            QStringLiteral(
                "<user.CT_AddDy><uid>s1</uid><course>2</course><bb>13</bb><dyname>我的单元</dyname></user.CT_AddDy>"));
        // The id is the server's, the name is the one typed.
        QCOMPARE(view->int_Exam_UnitId, 777);
        QCOMPARE(view->str_Exam_UnitName, QStringLiteral("我的单元"));
        QCOMPARE(view->int_WrongReason_Num, 1);
        // A custom reason in the group that has none: the inline field.
        endMoves();
        // The group is chosen before it has any reason, which gives the text 3- with nothing after
        // the dash. When the server's id arrives it is added and marked, making 3-8801.
        view->WrongReasonBtn(0);
        endMoves();
        QCOMPARE(view->str_Exam_WrongReason, QStringLiteral("3-"));
        QVERIFY(visible(view, "mc_Show.mc_WrongReason.mc_Wrong2.mc_Add"));
        QVERIFY(!visible(view, "mc_Show.mc_WrongReason.mc_Wrong2.mc_AddCustomBtn"));
        server.reply(kRsn, standInReply(kRsn, QStringLiteral("<rsnids>8801</rsnids>")));
        inputField(view->sprite_Detail, QStringLiteral("mc_Show.mc_WrongReason.mc_Wrong2.mc_Add.txt_Name"))
            ->typeText("抄错");
        view->AddYesBtn();
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("添加自定义错误原因..."));
        QTRY_COMPARE(view->str_Exam_WrongReason, QStringLiteral("3-8801"));
        QCOMPARE(view->int_Show_SubNum, 1);
        // Now that the group has a reason to list, the button for adding another takes the place
        // of the inline field.
        QVERIFY(visible(view, "mc_Show.mc_WrongReason.mc_Wrong2.mc_AddCustomBtn"));
        QVERIFY(!Basic_Loading::FunIsShown());
    }

    // A typed name equal to a unit of the book chooses that unit, here 102, and sends nothing, so
    // no duplicate is made on the server.
    void aCustomUnitNamedLikeOneOfTheBook()
    {
        show(problem(1, 12, 0));
        view->FunAddCustomUnit(QStringLiteral("第二单元 课文"));
        QCOMPARE(view->int_Exam_UnitId, 102);
        QVERIFY(server.commands(kAddDy).isEmpty());
        // A unit the book does not list is not chosen.
        view->FunRemoveChooseSubject();
        // The panel is taken down before the id is changed, because the chosen unit is looked up
        // among the book's units when the panel is built.
        view->int_Exam_UnitId = 999;
        view->FunShowChooseSubject();
        QVERIFY(!visible(view, "btn_Next"));
    }

    // Status 0 counts as a failed fetch: the loading cover goes and tips appear. The first back
    // key must then close only the tips, and the next one must reach the screen.
    void theUnitsFetchFails()
    {
        server.reply(kGDy, standInReply(kGDy, QStringLiteral("<msg>no</msg>"), 0));
        show(problem(2, 0, 0));
        view->VersionBtn(1);
        QTRY_VERIFY(tips());
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(tips()->str_Tips, QStringLiteral("网络不稳定，获取单元数据失败，请稍候再试。"));
        GuiTest::back(); // closes the tips
        QTRY_VERIFY(!tips());
        QVERIFY(events.isEmpty());
        GuiTest::back(); // the screen's own exit again
        QCOMPARE(events, QStringList({"FunExit"}));
    }

    // Status -1 is taken quietly: no tips, and the edition choice stays although the body holds
    // valid units.
    void aUnitsReplyOfMinusOneLeavesThePanel()
    {
        server.reply(kGDy, standInReply(kGDy, kUnits, -1));
        show(problem(2, 0, 0));
        view->VersionBtn(0);
        QTRY_COMPARE(server.commands(kGDy).size(), 1);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        // Nothing is expected to appear, and that cannot be polled for, so pending work is let run
        // out before the checks.
        QVERIFY(GuiTest::settle());
        QVERIFY(!tips());
        QVERIFY(view->boo_JugeShow_Version);
    }

    // Walks through one group: choose it, mark and unmark reasons, add custom ones, then drop the
    // group. The text is the group id, a dash, and the reason ids joined by commas.
    void reasons()
    {
        show(problem(1, 12, 101));
        view->NextBtn();
        QCOMPARE(view->int_WrongReason_Num, 2);
        // The two groups fly in to one row.
        QCOMPARE(button(QStringLiteral("mc_WrongReasonBtn0"))->pos(), QPointF(-140, -145));
        endMoves();
        QCOMPARE(button(QStringLiteral("mc_WrongReasonBtn0"))->pos(), view->arr_WrongReason_Show.at(0));
        view->WrongReasonBtn(1);
        // The text changes with the tap itself, before the buttons have finished moving.
        QCOMPARE(view->str_Exam_WrongReason, QStringLiteral("2-"));
        endMoves();
        QCOMPARE(view->int_Show_SubNum, 2);
        QVERIFY(visible(view, "mc_Show.mc_WrongReason.mc_Wrong1"));
        endMoves();
        GuiTest::screenshot(QStringLiteral("analysis-reasons"));
        // Reason 22 is tapped before 21, yet the text reads 21,22: reasons keep the order of the
        // list, unlike the volumes, which keep the order of the taps.
        view->WrongReasonSubBtn(1);
        view->WrongReasonSubBtn(0);
        QCOMPARE(view->str_Exam_WrongReason, QStringLiteral("2-21,22"));
        view->WrongReasonSubBtn(0);
        QCOMPARE(view->str_Exam_WrongReason, QStringLiteral("2-22"));
        QCOMPARE(button(QStringLiteral("mc_SubBtn1"))->currentFrame(), 2);
        // A custom name like one of the group's marks that reason and sends nothing.
        view->FunAddCustomWrongReasonSub(QStringLiteral("粗心大意"));
        // The typed name belongs to reason 21, so that one is marked again.
        QCOMPARE(view->str_Exam_WrongReason, QStringLiteral("2-21,22"));
        QVERIFY(server.commands(kRsn).isEmpty());
        // The custom-name dialog: yes with nothing typed does nothing.
        view->AddCustomWrongReasonSub();
        QVERIFY(visible(view, "mc_AddCustom"));
        view->AddCustomYesBtn();
        QVERIFY(visible(view, "mc_AddCustom"));
        server.reply(kRsn, standInReply(kRsn, QStringLiteral("<rsnids>8802</rsnids>")));
        inputField(view->sprite_Detail, QStringLiteral("mc_AddCustom.txt_Name"))
            ->typeText(QStringLiteral("抄错 & 漏写"));
        view->AddCustomYesBtn();
        // The dialog closes straight away; the reason joins the text only when the server has
        // given its id.
        QVERIFY(!visible(view, "mc_AddCustom"));
        QTRY_COMPARE(view->str_Exam_WrongReason, QStringLiteral("2-21,22,8802"));
        // The command names the unit and the group the reason belongs to, and the ampersand in the
        // name must be escaped to keep the XML valid.
        QCOMPARE(server.commands(kRsn).at(0).text,
                 QStringLiteral(
                     "<user.CT_AddDyRsn><uid>s1</uid><dyid>101</dyid><parent>2</parent><reason>抄错 &amp; 漏写</reason>"
                     "</user.CT_AddDyRsn>"));
        QCOMPARE(view->int_Show_SubNum, 3);
        // Reloads the books from local storage to prove the new reason was saved. The indexes
        // below pick the first book, its first unit and that unit's second group.
        Local_BookData::FunGet();
        QCOMPARE(Var_Main::Book_UnitData.at(0).Unit_WrongReason_SubId.at(0).at(1),
                 QList<QString>({"21", "22", "8802"}));
        // The group title un-chooses the group.
        view->WrongBtn();
        QCOMPARE(view->str_Exam_WrongReason, QString());
        // Two ticks, so that moves started when the first ones end are finished as well.
        endMoves();
        endMoves();
        QVERIFY(!visible(view, "mc_Show.mc_WrongReason.mc_Wrong1"));
        QCOMPARE(button(QStringLiteral("mc_WrongReasonBtn1"))->pos(), view->arr_WrongReason_Show.at(1));
        // Back to the subject step and on again: the choices stay.
        view->UpBtn();
        QCOMPARE(view->int_Now_Step, 1);
        QCOMPARE(view->int_Exam_UnitId, 101);
    }

    // The text holds two groups, 1 with reason 12 and 2 with reason 21. The later one opens, at
    // index 1, with its first reason marked.
    void aStoredTextOpensItsGroup()
    {
        show(problem(1, 12, 101, QStringLiteral("1-12|2-21")));
        view->NextBtn();
        QCOMPARE(view->int_NowChoose_WrongReason, 1);
        QCOMPARE(button(QStringLiteral("mc_SubBtn0"))->currentFrame(), 2);
        QCOMPARE(button(QStringLiteral("mc_SubBtn1"))->currentFrame(), 1);
        QCOMPARE(view->str_Exam_WrongReason, QStringLiteral("1-12|2-21")); // untouched until a tap
    }

    // An id of 0 marks a problem still waiting for its upload, 501 one the server already has. A
    // re-cut must be sent on its own only in the second case.
    void reCutAndReCover_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::newRow("still queued for its upload") << true;
        QTest::newRow("already uploaded") << false;
    }
    void reCutAndReCover()
    {
        QFETCH(bool, queued);
        server.upload(QStringLiteral("ct_uploadimgpypedit.php"),
                      [](const StandInRequest &) { return standInReply("upload"); });
        Data_Exam e = FilingHost::FunProblem(QStringLiteral("1001"), queued ? 0 : 501, true);
        FilingHost::FunUnanalysed({e});
        // Kept so that the end of the test can prove the stored picture was really rewritten.
        const QByteArray before = TestEnv::readFile(e.PictureAddress);
        show(e);
        QTRY_COMPARE(view->int_HasShowProblem, 1);
        view->HandlePictureBtn();
        // The problem counts as not shown for as long as the re-cut is open, and goes back to 1
        // when it is finished.
        QCOMPARE(view->int_HasShowProblem, 0);
        Face_P_Cut *cut = view->slot_CutPicture.FunView<Face_P_Cut>();
        QVERIFY(cut);
        QCOMPARE(cut->int_ShowFace_Type, 1);
        // The crop view opens on the problem's own picture, so no picture chooser may be up.
        QVERIFY(!cut->FunChooserShown());
        cut->FunYesBtn();
        QTRY_VERIFY(view->slot_HandlePicture.FunView<Face_P_Handle>());
        QVERIFY(!view->slot_CutPicture.FunIsOpen());
        // The back key leaves the cover view for the crop view.
        GuiTest::back();
        QTRY_VERIFY(view->slot_CutPicture.FunView<Face_P_Cut>());
        view->slot_CutPicture.FunView<Face_P_Cut>()->FunYesBtn();
        QTRY_VERIFY(view->slot_HandlePicture.FunView<Face_P_Handle>());
        Face_P_Handle *handle = view->slot_HandlePicture.FunView<Face_P_Handle>();
        // A cover box is needed for the hidden-answer text to be non-empty; the event after it
        // stands for the finish button.
        handle->FunAddBox();
        handle->dispatch(QStringLiteral("FunFinish"));
        QTRY_COMPARE(view->int_HasShowProblem, 1);
        QVERIFY(!view->str_Exam_HiddenAnswer.isEmpty());
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).HiddenAnswer, view->str_Exam_HiddenAnswer);
        QTRY_VERIFY(TestEnv::readFile(e.PictureAddress) != before);
        if (queued) {
            // A queued problem is also in the list of unsent ones, and that entry must get the new
            // covers, in memory and after a reload, since the later upload works from it.
            QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).HiddenAnswer, view->str_Exam_HiddenAnswer);
            Local_UnUpData::FunGet();
            QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).HiddenAnswer, view->str_Exam_HiddenAnswer);
            QVERIFY(GuiTest::settle());
            // Zero hits is checked only after things have settled, so a late request would still
            // be counted.
            QCOMPARE(server.hits(server.scriptFolder() + QStringLiteral("/ct_uploadimgpypedit.php")), 0);
        } else {
            QTRY_COMPARE(server.hits(server.scriptFolder() + QStringLiteral("/ct_uploadimgpypedit.php")), 1);
        }
        // After the re-cut the back key belongs to the screen again.
        GuiTest::back();
        QCOMPARE(events, QStringList({"FunExit"}));
    }

    // The upload changes the address of the picture while the user is re-cutting it. The finished
    // cut must therefore wait for the upload and then go to the new address.
    void aReCutWaitsForTheProblemUploadOnItsWay()
    {
        server.upload(QStringLiteral("ct_uploadimgpypedit.php"),
                      [](const StandInRequest &) { return standInReply("upload"); });
        server.upload(QStringLiteral("ct_uploadimgpyp.php"), [](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<imgid>8</imgid><imgpath>upload/p777.jpg</imgpath>"));
        });
        const QString topic = QStringLiteral("user.CT_UplTopic4Undeal");
        server.reply(topic, standInReply(topic, QStringLiteral("<id>777</id><createdt>2026-12-26</createdt>")));
        // With the filing command held, the upload is caught in the middle for as long as the test
        // needs.
        server.hold(topic);
        Data_Exam e = FilingHost::FunProblem(QStringLiteral("1001"), 0, true);
        FilingHost::FunUnanalysed({e});
        show(e);
        QTRY_COMPARE(view->int_HasShowProblem, 1);
        Net_UpExam::FunStart(e.VCode, {}, {});
        QTRY_COMPARE(server.heldCount(), 1); // the problem upload is on its way
        view->HandlePictureBtn();
        view->slot_CutPicture.FunView<Face_P_Cut>()->FunYesBtn();
        QTRY_VERIFY(view->slot_HandlePicture.FunView<Face_P_Handle>());
        Face_P_Handle *handle = view->slot_HandlePicture.FunView<Face_P_Handle>();
        handle->FunAddBox();
        handle->dispatch(QStringLiteral("FunFinish"));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("上传图片中...."));
        // Taken while the cut is still waiting, to show later that the finished upload did not
        // overwrite the new covers in the list.
        const QString hidden = view->str_Exam_HiddenAnswer;
        server.release(0);
        // The upload moved the picture; the new cut goes where the lists point now.
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).PictureAddress, QStringLiteral("upload/p777.jpg"));
        QCOMPARE(Var_Main::AnalysisList_Exam_Data.at(0).HiddenAnswer, hidden);
        QCOMPARE(view->str_Exam_PictureAddress, QStringLiteral("upload/p777.jpg"));
        QTRY_COMPARE(server.hits(server.scriptFolder() + QStringLiteral("/ct_uploadimgpypedit.php")), 1);
        // The cut is sent for the moved picture, not for the address the view was opened with.
        QCOMPARE(server.requests.last().decodedQuery.value(QStringLiteral("imgpath")),
                 QStringLiteral("upload/p777.jpg"));
        // The local file under the old address is gone, so the waiting cut did not write it again.
        QVERIFY(!TestEnv::fileExists(e.PictureAddress));
    }

    // A missing picture must not block filing: loading ends, the bitmap stays null, and the re-cut
    // button does nothing, leaving the problem shown.
    void withoutAPictureItIsFiledWithItsText()
    {
        Data_Exam e = FilingHost::FunProblem(QStringLiteral("1001"), 501);
        e.PictureAddress = QStringLiteral("upload/missing.jpg"); // neither stored nor served
        show(e);
        QTRY_COMPARE(view->int_HasShowProblem, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(view->bitmap_Picture.isNull());
        view->HandlePictureBtn();
        QVERIFY(!view->slot_CutPicture.FunIsOpen()); // nothing to cut
        QCOMPARE(view->int_HasShowProblem, 1);
    }
};

// Supplies the main function that runs the private slots. The class with Q_OBJECT sits in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(TestAnalysisScreen)
#include "tst_analysisscreen.moc"
