// The browse view: opened by the wrong-question book (enter type 0) and by a plain test owner
// (enter type 1, as the other-subjects practice book will): positions and buttons, the text
// tip and the tap hint, the wrong reason, the double tap, the finish panel in every
// situation, the attempt in a scripted answer editor with the verdict's report, the delete
// of the shown problem, the explanation with its clip wait and "重 听", the book's filing
// hooks, and what late or failed loads do.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "Fixtures.h"
#include "TestEnv.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_SubView.h"
#include "Basic/Basic_Tips.h"
#include "Data/Data_Answer.h"
#include "Face/Clip_ClickProblemTips.h"
#include "Face/Face_BrowseExam.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_WrongBook.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_SetInformation.h"
#include "Net/Net_DeleteExam.h"
#include "Platform/Clip.h"
#include "Platform/Clipboard.h"
#include "Platform/InputField.h"
#include "Face/Face_WrongBookPrint.h"
#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Platform/Timer.h"
#include "Platform/SoundOut.h"
#include "Show/Show_Routes.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
// All fixed times are offsets from this instant. init() sets the clock to it before each test, so
// a time given to tick() counts from the start of the test.
const QDateTime kT0 = QDateTime(QDate(2026, 12, 28), QTime(10, 0));

// Subject 1, version 12 and unit 101 match the book that init() sets up, so a wrong reason put on
// such an entry can be looked up. The problem text carries the code, which lets a test tell from
// the text which entry is on screen. There is no picture, answer or clip, so an entry made this
// way has nothing to load unless a test adds it.
Data_Exam exam(const QString &code, int id, int unit = 101)
{
    Data_Exam e;
    e.VCode = code;
    e.Id = id;
    e.Subject = 1;
    e.Version = 12;
    e.UnitId = unit;
    e.UnitName = QStringLiteral("单元");
    e.ProblemText = QStringLiteral("题目 ") + code;
    return e;
}

// The answer editor as the browse view uses it: a view that holds an attempt.
class TestEditor : public Basic_View, public Data_Answer {
public:
    // A copy of the record the browse view passed to the factory in init(), kept so a test can
    // check which problem the editor was opened for.
    Data_Exam obj_Record;
};

} // namespace

// The views work on the global Var_ state, so each test starts from what init() writes there and
// then changes single entries. Most checks read the view's own fields directly. Waiting checks
// (QTRY_) stand where a network reply or a deferred delete has to come through the event loop
// first; plain checks after a call also assert that the effect came at once.
class TestBrowseExam : public QObject {
    Q_OBJECT
    StandIn server;
    // A weak pointer, so it turns null when the controller is deleted. Tests use that to see that
    // the whole book has closed, and cleanup() to know whether there is still something to remove.
    QPointer<Show_WrongBook> controller;
    // Weak pointers in order of creation, because an editor goes away with the entry it belongs
    // to. last() is the editor of the entry shown now; earlier elements may already be null.
    QList<QPointer<TestEditor>> editors;

    // Builds the book on the first call and returns the same one while its controller lives.
    // WrongBook_Subject has to be set before the controller is created.
    Face_WrongBook *book()
    {
        // A call after the book has closed would build a new one, so a test that expects the book
        // itself to be gone checks the controller and does not call this.
        if (!controller) {
            Var_Main::WrongBook_Subject = 1;
            controller = Show_WrongBook::FunCreate([] {});
        }
        return controller ? controller->FunBook() : nullptr;
    }
    // Opens the browse view from the book over these codes (kinds 0) at start.
    Face_BrowseExam *browse(const QStringList &codes, int start = 0, const QList<int> &kinds = {})
    {
        Face_WrongBook *b = book();
        // With no kinds given, each code gets kind 0: {"A", "B"} is opened with {0, 0}. The two
        // lists run in parallel, so explicit kinds need one element per code.
        b->FunShowBrowseExam(kinds.isEmpty() ? QList<int>(codes.size(), 0) : kinds, start, codes);
        return b->sprite_BrowseExam;
    }
    static Clip *part(Face_BrowseExam *v, const char *path) { return v->sprite_BrowseExam->part(QLatin1String(path)); }
    static QString text(Face_BrowseExam *v, const char *path)
    {
        TextField *f = v->sprite_BrowseExam->field(QLatin1String(path));
        return f ? f->text() : QStringLiteral("<none>");
    }
    static bool shown(Face_BrowseExam *v, const char *path)
    {
        // The clip and its parents up to the view must be visible. A path that finds no clip
        // counts as not shown, so a negated check holds for it as well.
        Clip *c = part(v, path);
        return c && c->isVisible() && c->isVisibleTo(v);
    }
    // The finish panel's shown buttons with their x, left to right.
    static QStringList panel(Face_BrowseExam *v) { return GuiTest::panelButtons(part(v, "mc_FinishChoose")); }
    // The time is absolute from kT0 and does not add up: tick(300) followed by tick(1000) ends at
    // 1000 ms, not 1300. One call runs one frame, however large the jump.
    static void tick(int ms)
    {
        // The clock moves before the frame runs, so that frame already works with the new time.
        Platform::Clock::setFixed(kT0.addMSecs(ms));
        Stage::instance()->tickNow();
    }
    static bool tapPart(Face_BrowseExam *v, const char *path)
    {
        // Returns false for a hidden or unknown part without tapping, so wrapped in QVERIFY it
        // also checks that the button is there. The tap goes to the centre of the part on the
        // scene.
        Clip *c = part(v, path);
        return c && c->isVisible() && GuiTest::tapAt(c->sceneBoundingRect().center());
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        // Only the sounds' lengths, positions and ends count here: none goes to the sound server.
        Platform::TestSoundOut::install();
        QVERIFY(server.start());
    }
    // Qt Test runs this before each test function and again before each row of a data-driven one,
    // so rows do not see each other's changes.
    void init()
    {
        TestEnv::freshCase(server);
        Platform::HttpClient::setTimeoutMs(5000);
        Platform::Clock::setFixed(kT0);
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("session-57");
        // At 5 the text tip no longer appears, so it stays out of the way of the other tests.
        // Those about the tip set a lower count before they open the view.
        Var_Basic::Tips_SeeFace_Num = 5;
        Var_Main::WrongBook_ShowType = 1;
        Var_Main::WrongBook_NowShowUnit = 0;
        Var_Main::Recently_ShowNum = 20;
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        Var_Main::Address_Sound = server.origin() + QStringLiteral("/sounds/");
        // The subject lists are parallel and Subject_Num must match their length. The same goes
        // for the Book_ lists and the exam lists with their counts below.
        Var_Main::Subject_Id = {QStringLiteral("1")};
        Var_Main::Subject_Name = {QStringLiteral("语文")};
        Var_Main::Subject_Version = {QStringLiteral("12")};
        Var_Main::Subject_Num = 1;
        // Book 语文 12, unit 101 with reasons 5 (sub 7, 8) and 6.
        Var_Main::Book_Subject = {QStringLiteral("1")};
        Var_Main::Book_Version = {QStringLiteral("12")};
        // Unit 101 is the only unit here. Reason 5 has the sub-reasons 7 and 8, reason 6 has none;
        // wrongReason() builds its cases on exactly these.
        Var_Main::Book_UnitData = {Fixtures::units(
            {{"101", "第一单元", {{"5", "知识性错误", {{"7", "概念不清"}, {"8", "记忆错误"}}}, {"6", "粗心", {}}}}})};
        Var_Main::Book_Num = 1;
        // The filed problems, which the browse view reads for kind 0. The unanalysed list stays
        // empty here, and tests that open kind 1 fill it themselves.
        Var_Main::All_Exam_Data = {exam("A", 11), exam("B", 12), exam("C", 13)};
        Var_Main::All_Exam_Num = 3;
        Var_Main::AnalysisList_Exam_Data = {};
        Var_Main::AnalysisList_Exam_Num = 0;
        Var_Main::Recently_Exam_Id = {"11", "12", "13"};
        Var_Main::Recently_Exam_Num = 3;
        Var_Main::TodayWrong_Exam_Num = 0;
        editors.clear();
        // The view calls this factory for the editor of each entry it shows. The slot takes the
        // new editor, while the test keeps only a weak pointer. The lambda captures this, so
        // cleanup() clears the hook again.
        Face_BrowseExam::fun_CreateDoExam = [this](Basic_SubView &slot, const Data_Exam &record) {
            auto *e = slot.FunOpen(new TestEditor());
            e->obj_Record = record;
            editors.append(e);
            return e;
        };
        GuiTest::startStage(QSize(720, 1280));
        // Frames now come only from the test, through tick() or tickNow(), so animation steps can
        // be counted and do not depend on how fast the machine is.
        Stage::instance()->setFrameTimerRunning(false);
    }
    void cleanup()
    {
        // Qt Test calls cleanup() even after a failed check, so a book that a test left open is
        // taken down here, before the factory hook and the stage go.
        if (controller)
            controller->FunRemove();
        Face_BrowseExam::fun_CreateDoExam = nullptr;
        GuiTest::stopApp();
        // An empty value gives back the running clock, so the fixed time does not reach beyond the
        // test.
        Platform::Clock::setFixed(std::nullopt);
    }

    // ------------------------------------------------------------ opening and moving

    void opensOnTheTappedCardAndMoves()
    {
        Face_WrongBook *b = book();
        QCOMPARE(b->arr_ShowExam_VCode, (QList<QString>{"A", "B", "C"}));
        // Card 1 is the second card, so the view must open on B as 2/3. The tap goes through the
        // real card button, while most other tests open the view by calling browse().
        QVERIFY(
            GuiTest::tapAt(b->obj_Cards.FunCard(1)->part(QStringLiteral("mc_ExamBtn"))->sceneBoundingRect().center()));
        Face_BrowseExam *v = b->sprite_BrowseExam;
        QVERIFY(v);
        QCOMPARE(v->arr_Exam_VCode, (QStringList{"A", "B", "C"}));
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("2/3"));
        QVERIFY(shown(v, "mc_UpExamBtn") && shown(v, "mc_NextExamBtn"));
        QCOMPARE(text(v, "mc_EditBtn.txt_Name"), QStringLiteral("编辑"));
        // The button sits at 640 - 400 = 240 for a filed entry. An unanalysed one, which reads
        // "分析", has it at 640 - 100 = 540.
        QCOMPARE(part(v, "mc_EditBtn")->x(), 640.0 - 400);
        QVERIFY(shown(v, "mc_ShowDoExamBtn") && shown(v, "mc_ShowAnswerBtn") && shown(v, "mc_ShowExplainBtn"));
        QCOMPARE(text(v, "mc_ShowAnswerBtn.txt_Name"), QStringLiteral("添答案"));
        QCOMPARE(text(v, "mc_ShowExplainBtn.txt_Name"), QStringLiteral("添讲解"));
        // Without a picture to wait for, the problem is laid out within the opening call, so no
        // waiting check is needed.
        QCOMPARE(v->int_HasShowProblem, 1);
        QVERIFY(!Basic_Loading::FunIsShown()); // nothing to load
        QCOMPARE(editors.size(), 1);
        QCOMPARE(editors.at(0)->obj_Record.ProblemText, QStringLiteral("题目 B"));
        QVERIFY(editors.at(0)->obj_Record.AnswerFormula.isEmpty());
        // The editor is created together with the entry but stays hidden until "mc_ShowDoExamBtn"
        // is tapped.
        QVERIFY(!editors.at(0)->isVisible());
        GuiTest::screenshot(QStringLiteral("browse-portrait"));
        QVERIFY(tapPart(v, "mc_NextExamBtn"));
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("3/3"));
        QVERIFY(!shown(v, "mc_NextExamBtn"));
        // The old editor may be deleted at once or a little later through the event loop, so
        // either a null pointer or one that has left the stage is accepted.
        QVERIFY(editors.at(0).isNull() || !editors.at(0)->onStage()); // the old editor went with its entry
        // "编辑" opens and closes its two buttons.
        QVERIFY(tapPart(v, "mc_EditBtn"));
        QVERIFY(shown(v, "mc_DeleteBtn") && shown(v, "mc_AnalysisBtn"));
        QCOMPARE(part(v, "mc_EditBtn")->currentFrame(), 2);
        QCOMPARE(text(v, "mc_AnalysisBtn.txt_Name"), QStringLiteral("重新分析"));
        QVERIFY(tapPart(v, "mc_EditBtn"));
        QVERIFY(!shown(v, "mc_DeleteBtn"));
        // The back key closes it; the next one leaves the book.
        GuiTest::back();
        // The back key closes one layer at a time: first the browse view, with the controller
        // still alive, then the book.
        QTRY_VERIFY(!b->sprite_BrowseExam);
        QVERIFY(controller);
        GuiTest::back();
        QTRY_VERIFY(!controller);
    }

    // Kind 1 makes the view read the entry from AnalysisList_Exam_Data. U is in that list only, so
    // reading the wrong list would not find it.
    void aListOfOneAndUnanalysedEntries()
    {
        Var_Main::AnalysisList_Exam_Data = {exam("U", 0, 0)};
        Var_Main::AnalysisList_Exam_Num = 1;
        Face_BrowseExam *v = browse({"U"}, 0, {1});
        QVERIFY(!shown(v, "mc_UpExamBtn") && !shown(v, "mc_NextExamBtn"));
        QCOMPARE(text(v, "mc_EditBtn.txt_Name"), QStringLiteral("分析"));
        QCOMPARE(part(v, "mc_EditBtn")->x(), 640.0 - 100);
        QVERIFY(!shown(v, "mc_ShowAnswerBtn") && !shown(v, "mc_ShowDoExamBtn") && !shown(v, "mc_ShowExplainBtn"));
    }

    void codeMissingFromItsListLeavesTheBrowseList()
    {
        // The start position counts in the list as given. GONE at position 1 is dropped and the
        // position stays, so it now points to C, shown as 2/2.
        Face_BrowseExam *v = browse({"A", "GONE", "C"}, 1);
        QCOMPARE(v->arr_Exam_VCode, (QStringList{"A", "C"}));
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("2/2"));
        QCOMPARE(v->str_Exam_ProblemText, QStringLiteral("题目 C"));
    }

    // ------------------------------------------------------------ tips

    void textTipCountsItsOpenings()
    {
        // 4 is the last count at which the tip still appears. This opening shows it and raises the
        // count to 5, which is also written to the settings file; the next opening finds 5, shows
        // no tip and counts no further.
        Var_Basic::Tips_SeeFace_Num = 4;
        Face_BrowseExam *v = browse({"A"});
        QVERIFY(shown(v, "mc_TextTips"));
        QCOMPARE(Var_Basic::Tips_SeeFace_Num, 5);
        QVERIFY(TestEnv::readFile(QStringLiteral("App_SetData.xml")).contains("<seetype>5</seetype>"));
        // The tip stands directly under the problem, so its place depends on the height of the
        // laid-out text.
        QCOMPARE(part(v, "mc_TextTips")->y(), 100 + v->movie_Problem->num_Problem_Height);
        GuiTest::screenshot(QStringLiteral("browse-tip"));
        GuiTest::tapAt(QPointF(300, 600));
        QVERIFY(!shown(v, "mc_TextTips"));
        book()->FunRemoveBrowseExam();
        v = browse({"A"});
        QVERIFY(!shown(v, "mc_TextTips"));
        QCOMPARE(Var_Basic::Tips_SeeFace_Num, 5);
    }

    // Held sideways in a practice opening under a tall problem, the text tip and the verdict
    // show together: the tip reads whole above the finish panel, and a press on the tip
    // hides it without giving a verdict.
    void textTipStaysClearOfTheVerdict()
    {
        Var_Basic::Tips_SeeFace_Num = 0;
        // Twelve lines make the problem tall, which pushes a tip placed under it down towards the
        // finish panel. This has to be set before the view opens.
        Var_Main::All_Exam_Data[0].ProblemText =
            QStringList(12, QStringLiteral("一道很长的题目")).join(QLatin1Char('\n'));
        GuiTest::startStage(QSize(1280, 720));
        // The stage has been started anew in landscape, so its frame timer is stopped again.
        Stage::instance()->setFrameTimerRunning(false);
        // The owner is opened first and the browse view over it in a second slot. They are closed
        // in the reverse order at the end.
        auto *owner = new Basic_View();
        Basic_SubView ownerSlot(Basic_SubView::Back::Keep);
        ownerSlot.FunOpen(owner);
        Basic_SubView slot;
        auto *v = slot.FunOpen(new Face_BrowseExam());
        // The listener only counts and leaves the slot open, so the view can still be examined if
        // an exit does come.
        int exits = 0;
        slot.FunListen(QStringLiteral("FunExit"), [&] { ++exits; });
        v->FunShow(1, {0}, 0, {"A"});
        tick(1000); // the panel has risen
        QVERIFY(shown(v, "mc_TextTips"));
        // In landscape the shown height is 640 and the panel is not scaled, so its top is at 640 -
        // 100 = 540 and the tip must end at or above that.
        const double panelTop = Var_Basic::Screen_ShowHeight - 100;
        Clip *tips = part(v, "mc_TextTips");
        QVERIFY2(tips->y() + tips->height() <= panelTop, qPrintable(QString::number(tips->y())));
        QVERIFY(GuiTest::checkScreen());
        GuiTest::screenshot(QStringLiteral("browse-tip-verdict-landscape"));
        QVERIFY(GuiTest::tapAt(tips->sceneBoundingRect().center()));
        QVERIFY(!shown(v, "mc_TextTips"));
        // Lets requests that are under way finish first; without it, the check that no verdict was
        // sent could pass too early.
        QVERIFY(GuiTest::settle());
        QCOMPARE(exits, 0);
        QVERIFY(server.commands(QStringLiteral("user.CT_U4Process")).isEmpty());
        slot.FunClose();
        ownerSlot.FunClose();
    }

    void tapHintPlaysOnceOnlyInALandscapeOpening()
    {
        // An opening in portrait gives no hint. It is closed before the stage is started again in
        // landscape, because the hint depends on how the screen is held when the view opens.
        Face_BrowseExam *v = browse({"A"});
        QVERIFY(!v->movie_ClickProblemTips->isVisible()); // portrait
        book()->FunRemoveBrowseExam();
        GuiTest::startStage(QSize(1280, 720));
        Stage::instance()->setFrameTimerRunning(false);
        v = browse({"A"});
        Clip_ClickProblemTips *hint = v->movie_ClickProblemTips;
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->pos(), QPointF(Var_Basic::Screen_ShowWidth / 2, 320));
        // The clip starts on frame 1, so twenty steps bring it to frame 21, still visible.
        // Fourteen more take it past its end, where it hides and goes back to frame 1.
        for (int i = 0; i < 20; ++i)
            Stage::instance()->tickNow();
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->currentFrame(), 21);
        GuiTest::screenshot(QStringLiteral("browse-landscape-hint"));
        for (int i = 0; i < 14; ++i)
            Stage::instance()->tickNow();
        QVERIFY(!hint->isVisible());
        QCOMPARE(hint->currentFrame(), 1);
        // A turn to portrait and back within the same opening must not start the hint again.
        Basic_Parents::FunChangeScreen(720, 1280);
        Basic_Parents::FunChangeScreen(1280, 720);
        QVERIFY(!hint->isVisible());
    }

    // ------------------------------------------------------------ the problem

    void wrongReason_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << "" << 101 << "";
        QTest::newRow("reason alone") << "5" << 101 << "知识性错误";
        // A trailing dash with no sub-reason is dropped, so "6-" gives only the reason's name. One
        // sub-reason is joined on with a dash, but a list such as "7,8" leaves just the main
        // reason.
        QTest::newRow("reason and dash") << "6-" << 101 << "粗心";
        QTest::newRow("one sub-reason") << "5-7" << 101 << "知识性错误-概念不清";
        QTest::newRow("a list of sub-reasons") << "5-7,8" << 101 << "知识性错误";
        QTest::newRow("unknown reason") << "9" << 101 << "";
        // Unit 999 is not in Book_UnitData, so even the known reason 5 finds no name and the text
        // is empty.
        QTest::newRow("unit not in the book") << "5" << 999 << "";
    }
    void wrongReason()
    {
        QFETCH(QString, reason);
        QFETCH(int, unit);
        // The function is static and needs only the record and the book globals from init(), so no
        // view is opened here.
        Data_Exam e = exam("A", 11, unit);
        e.WrongReason = reason;
        QTEST(Face_BrowseExam::FunWrongReasonText(e), "shown");
    }

    void reasonAndAnswerLaidOutUnderTheProblem()
    {
        Var_Main::All_Exam_Data[0].WrongReason = QStringLiteral("5-7");
        Var_Main::All_Exam_Data[0].AnswerFormula = QStringLiteral("0,s:12,-1,|0,f:1,-1,|0,s:3,-1,");
        Face_BrowseExam *v = browse({"A", "B"});
        // Everything in the lower part is placed from the height of the problem. The reason label
        // starts 10 below it and its text 20 below; the answer follows from the measured height of
        // the reason text, so a longer reason moves it down.
        const double ph = v->movie_Problem->num_Problem_Height;
        QCOMPARE(part(v, "mc_Show.mc_WrongReason")->pos(), QPointF(20, ph + 10));
        QCOMPARE(v->sprite_BrowseExam->item(QStringLiteral("mc_Show.txt_WrongReason"))->pos(), QPointF(140, ph + 20));
        QCOMPARE(text(v, "mc_Show.txt_WrongReason"), QStringLiteral("知识性错误-概念不清"));
        const double reasonH = v->sprite_BrowseExam->field(QStringLiteral("mc_Show.txt_WrongReason"))->fieldHeight();
        QCOMPARE(v->movie_Answer->pos(), QPointF(20, ph + 40 + reasonH + 35));
        QCOMPARE(text(v, "mc_ShowAnswerBtn.txt_Name"), QStringLiteral("答案"));
        QVERIFY(!v->movie_Answer->isVisible());
        QVERIFY(tapPart(v, "mc_ShowAnswerBtn"));
        QVERIFY(v->movie_Answer->isVisible());
        // The scrollable height now ends at the bottom of the answer, so showing the answer must
        // also extend it.
        QCOMPARE(v->num_Show_Height, v->movie_Answer->y() + v->movie_Answer->num_Answer_ShowHeight);
        GuiTest::screenshot(QStringLiteral("browse-answer"));
        // The next problem opens with its answer shown too; an empty answer asks for one.
        int addAnswer = 0;
        v->listen(QStringLiteral("FunShowAddAnswer"), [&] { ++addAnswer; });
        QVERIFY(tapPart(v, "mc_NextExamBtn"));
        // The choice to show answers carries over to the next entry, although B has none and its
        // button reads "添答案". Pressing the button there only raises FunShowAddAnswer and leaves
        // the flag as it was.
        QCOMPARE(v->int_HasShow_Answer, 1);
        QCOMPARE(text(v, "mc_ShowAnswerBtn.txt_Name"), QStringLiteral("添答案"));
        v->ShowAnswerBtn();
        QCOMPARE(addAnswer, 1);
        QCOMPARE(v->int_HasShow_Answer, 1);
    }

    void doubleTapSwitchesTheLayoutInLandscape()
    {
        GuiTest::startStage(QSize(1280, 720));
        Stage::instance()->setFrameTimerRunning(false);
        // With the text cleared the picture alone decides the layout. At 300 by 900 it is much
        // taller than wide, which gives show type 2 on a landscape screen.
        Var_Main::All_Exam_Data[0].ProblemText.clear();
        Var_Main::All_Exam_Data[0].PictureAddress = QStringLiteral("upload/tall.jpg");
        server.serve(QStringLiteral("/pictures/upload/tall.jpg"), Fixtures::jpeg(300, 900, Qt::darkYellow),
                     "image/jpeg");
        Face_BrowseExam *v = browse({"A"});
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载图片..."));
        QTRY_COMPARE(v->int_HasShowProblem, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(v->int_Show_Type, 2); // a tall picture on a turned screen: side by side
        GuiTest::screenshot(QStringLiteral("browse-landscape-side"));
        // The first tap only starts the wait. Firing the timer by hand ends it, so the next tap
        // counts as a first tap again, and only the one after it, still within the wait, switches
        // the layout.
        v->ProblemBtn();
        QVERIFY(v->timer_ClickWaiting->active());
        v->timer_ClickWaiting->fire(); // 100 ms passed: no double tap
        v->ProblemBtn();
        QCOMPARE(v->int_ProblemShowType, 0);
        v->ProblemBtn(); // within the wait
        QCOMPARE(v->int_ProblemShowType, 1);
        QCOMPARE(v->int_Show_Type, 1); // full width, stacked
        QCOMPARE(v->movie_Problem->int_Direction, 0);
        // The tap count is back at 0 after a switch, so a third quick tap starts a new pair and
        // does not switch back.
        QCOMPARE(v->int_ProblemClick_Num, 0);
        GuiTest::screenshot(QStringLiteral("browse-landscape-fullwidth"));
        // A new entry starts in the fit layout again.
        v->FunRemoveNowAllExam();
        v->FunShowNowExam();
        QTRY_COMPARE(v->int_HasShowProblem, 1);
        QCOMPARE(v->int_ProblemShowType, 0);
    }

    // ------------------------------------------------------------ attempt and verdict

    void attemptVerdictAndReport()
    {
        // The reply carries 3 although the verdict sent is 1, so the later check on DoPass shows
        // that the stored value comes from the server and not from the button.
        server.reply(
            QStringLiteral("user.CT_U4Process"),
            standInReply(QStringLiteral("user.CT_U4Process"), QStringLiteral("<daytimes>2</daytimes><rst3>3</rst3>")));
        Face_BrowseExam *v = browse({"A", "B"});
        // Before an attempt: no verdict.
        QVERIFY(!part(v, "mc_FinishChoose")->isVisible());
        QVERIFY(tapPart(v, "mc_ShowDoExamBtn"));
        TestEditor *ed = editors.last();
        QVERIFY(ed->isVisible());
        // While the editor is open the back key belongs to it, so the browse view stays open and
        // the attempt can be resumed with the same editor.
        GuiTest::back(); // hides the editor
        QVERIFY(!ed->isVisible());
        QVERIFY(tapPart(v, "mc_ShowDoExamBtn"));
        ed->FunAddRow();
        // The box count must equal the length of the three lists of the row. Each box is written
        // as a leading 0, its name, quote and remark, joined by commas, and boxes are joined by
        // "|": s:1 with quote -1 and no remark becomes "0,s:1,-1,".
        ed->arr_Row_BoxNum[0] = 3;
        ed->arr_Row_BoxName[0] = QStringList{"s:1", "f:1", "s:2"};
        ed->arr_Row_BoxQuote[0] = QStringList{"-1", "-1", "-1"};
        ed->arr_Row_BoxRemarks[0] = QStringList{"", "", ""};
        ed->FunAddRow(); // an empty row writes nothing
        // The first of the two drawings is empty and leaves no trace in the result; answerdraw
        // holds only the second.
        ed->int_AnswerDraw_Num = 2;
        ed->arr_AnswerDraw = QStringList{"", "0|5|1|1,1,2,2|0"};
        // The editor announces that the attempt is done. The view then hides it, reads rows and
        // drawings out of it and lays the attempt out above the right answer.
        ed->dispatch(QStringLiteral("FunNext"));
        QVERIFY(!ed->isVisible());
        QCOMPARE(v->int_HasShow_UserAnswer, 1);
        QCOMPARE(v->obj_Answer_Data.answerformula, QStringLiteral("0,s:1,-1,|0,f:1,-1,|0,s:2,-1,"));
        QCOMPARE(v->obj_Answer_Data.answerdraw, QStringLiteral("0|5|1|1,1,2,2|0"));
        QVERIFY(shown(v, "mc_Show.mc_UserAnswer") && shown(v, "mc_Show.mc_RightAnswer"));
        QCOMPARE(v->movie_Answer->y(), v->movie_UserAnswer->y() + v->movie_UserAnswer->num_Answer_ShowHeight + 40);
        QCOMPARE(text(v, "mc_ShowAnswerBtn.txt_Name"), QStringLiteral("答案"));
        // Each item is a label and its x within the panel. Buttons stand 180 apart around the
        // middle, which for n of them starts at 15 - 90 * n: three start at -255, two at -165 and
        // four at -345.
        QCOMPARE(panel(v), (QStringList{"跳 过@-255", "未掌握@-75", "掌 握@105"}));
        tick(300);
        // In portrait the panel is scaled by 640 / 840, about 0.76, so its height of 100 takes up
        // about 76 at the bottom edge. After 300 ms it has arrived there.
        QCOMPARE(part(v, "mc_FinishChoose")->y(), Var_Basic::Screen_ShowHeight - 100 * 640.0 / 840);
        QCOMPARE(part(v, "mc_FinishChoose")->scaleXValue(), 640.0 / 840);
        GuiTest::screenshot(QStringLiteral("browse-verdict"));
        // A turn keeps the panel at the bottom edge.
        Basic_Parents::FunChangeScreen(1280, 720);
        QCOMPARE(part(v, "mc_FinishChoose")->y(), 640.0 - 100);
        // 640 - 60 - 100 + 20 = 500: the visible area for the problem gives way to the panel, so
        // this value has to be worked out again on each turn while the panel is up.
        QCOMPARE(v->num_Mask_Height, 640.0 - 60 - 100 + 20);
        Stage::instance()->resizeStage(QSize(1280, 720));
        GuiTest::screenshot(QStringLiteral("browse-verdict-landscape"));
        Stage::instance()->resizeStage(QSize(720, 1280));
        Basic_Parents::FunChangeScreen(720, 1280);
        // "掌 握" on entry 1 of 2: reported with the attempt, the next entry at once.
        v->MasterBtn();
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("2/2"));
        // The view has already moved on to B when the request arrives. The topic id in it must
        // still be 11, that of A, together with A's attempt.
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_U4Process")).size(), 1);
        const QString sent = server.commands(QStringLiteral("user.CT_U4Process")).at(0).text;
        QVERIFY(sent.contains(QLatin1String("<topicid>11</topicid>")));
        QVERIFY(sent.contains(QLatin1String("<pass>1</pass>")));
        QVERIFY(sent.contains(QLatin1String("<formula>0,s:1,-1,|0,f:1,-1,|0,s:2,-1,</formula>")));
        QVERIFY(sent.contains(QLatin1String("<handwrite>0|5|1|1,1,2,2|0</handwrite>")));
        QTRY_COMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 3);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoNum, 1);
        // Reads the lists back from the device, which shows that the new result was saved and not
        // only changed in memory.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(0).DoPass, 3);
        // On the last entry the verdict leaves at once.
        QVERIFY(tapPart(v, "mc_ShowDoExamBtn"));
        // Finishing an editor with no rows still counts as an attempt and brings up the verdict.
        editors.last()->dispatch(QStringLiteral("FunNext"));
        v->UnMasterBtn();
        QTRY_VERIFY(!book()->sprite_BrowseExam);
        // The view may be gone before this second request reaches the server, so the report must
        // not depend on the view staying alive.
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_U4Process")).size(), 2);
        QVERIFY(
            server.commands(QStringLiteral("user.CT_U4Process")).at(1).text.contains(QLatin1String("<pass>0</pass>")));
    }

    // Both rows expect the same course: a refused report must let the user out just as an accepted
    // one does.
    void practiceOwnerWaitsForTheLastReport_data()
    {
        QTest::addColumn<int>("success");
        QTest::newRow("reported") << 1;
        QTest::newRow("refused") << 0;
    }
    void practiceOwnerWaitsForTheLastReport()
    {
        QFETCH(int, success);
        server.reply(QStringLiteral("user.CT_U4Process"),
                     standInReply(QStringLiteral("user.CT_U4Process"), QString(), success));
        // The reply is held back so that the state between sending and answering can be checked.
        // The hold has to be in place before the verdict is given.
        server.hold(QStringLiteral("user.CT_U4Process"));
        // A plain owner view with the browse view over it, as the practice book lays it.
        auto *owner = new Basic_View();
        Basic_SubView ownerSlot(Basic_SubView::Back::Keep);
        ownerSlot.FunOpen(owner);
        Basic_SubView slot;
        auto *v = slot.FunOpen(new Face_BrowseExam());
        int exits = 0;
        // As a real owner would, this closes the slot from inside the event, so the view must bear
        // being closed while it is still raising FunExit.
        slot.FunListen(QStringLiteral("FunExit"), [&] {
            ++exits;
            slot.FunClose();
        });
        v->FunShow(1, {0, 0}, 0, {"A", "B"});
        QVERIFY(!shown(v, "mc_UpExamBtn") && !shown(v, "mc_NextExamBtn"));
        QVERIFY(!shown(v, "mc_EditBtn"));
        // The verdict rises as soon as the problem is laid out.
        QCOMPARE(panel(v), (QStringList{"跳 过@-255", "未掌握@-75", "掌 握@105"}));
        v->NextBtn(); // "跳 过": on without a report
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("2/2"));
        QVERIFY(server.commands(QStringLiteral("user.CT_U4Process")).isEmpty());
        v->MasterBtn();
        // With a type 1 owner the last verdict puts up the overlay and FunExit waits for the
        // reply. The book's own browse view, type 0, leaves without waiting.
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("上传数据中"));
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(exits, 0);
        const QString sent = server.commands(QStringLiteral("user.CT_U4Process")).at(0).text;
        // No attempt was made before this verdict, so the formula goes out empty.
        QVERIFY(sent.contains(QLatin1String("<formula></formula>")));
        server.release(0);
        QTRY_COMPARE(exits, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        ownerSlot.FunClose();
    }

    // ------------------------------------------------------------ delete

    void deletingInsideTheView()
    {
        server.reply(QStringLiteral("user.CT_DelTopic"), standInReply(QStringLiteral("user.CT_DelTopic")));
        Face_WrongBook *b = book();
        Var_Main::All_Exam_Data[2].PictureAddress = QStringLiteral("CachePicture/C.jpg");
        // The picture lies on the device already, so it can be shown without the server, and the
        // delete has a real file to remove.
        TestEnv::writeFile(QStringLiteral("CachePicture/C.jpg"), Fixtures::jpeg(100, 50, Qt::darkYellow));
        Face_BrowseExam *v = browse({"A", "B", "C"}, 2);
        QTRY_COMPARE(v->int_HasShowProblem, 1);
        int deleted = 0;
        v->listen(QStringLiteral("FunDeleteExam"), [&] { ++deleted; });
        v->EditBtn();
        QVERIFY(tapPart(v, "mc_DeleteBtn"));
        Basic_Tips *tips = v->slot_DeleteTips.FunView<Basic_Tips>();
        QCOMPARE(tips->str_Tips, QStringLiteral("确定删除本题？"));
        GuiTest::screenshot(QStringLiteral("browse-delete"));
        Stage::instance()->resizeStage(QSize(1280, 720));
        Basic_Parents::FunChangeScreen(1280, 720);
        GuiTest::screenshot(QStringLiteral("browse-delete-landscape"));
        Stage::instance()->resizeStage(QSize(720, 1280));
        Basic_Parents::FunChangeScreen(720, 1280);
        GuiTest::back(); // nothing deleted
        QCOMPARE(Var_Main::All_Exam_Num, 3);
        v->FunShowDeleteTips();
        // The chosen button is stored before the event is raised, because the handler of FunBtn
        // reads it from the tips view. 1 goes through with the delete.
        v->slot_DeleteTips.FunView<Basic_Tips>()->int_Choose_Btn = 1;
        v->slot_DeleteTips.FunView<Basic_Tips>()->dispatch(QStringLiteral("FunBtn"));
        // Entry 3 of 3 gone: entry 2 shows as 2/2; the book rebuilt underneath.
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("2/2"));
        QCOMPARE(v->str_Exam_ProblemText, QStringLiteral("题目 B"));
        QCOMPARE(deleted, 1);
        QCOMPARE(Var_Main::All_Exam_Num, 2);
        QVERIFY(!TestEnv::fileExists(QStringLiteral("CachePicture/C.jpg")));
        // The book under the view must drop C from both its shown list and its ticks, or a later
        // print or delete would still count it.
        QCOMPARE(b->arr_ShowExam_VCode, (QList<QString>{"A", "B"}));
        QCOMPARE(b->arr_Practice_ExamVCode, (QList<QString>{"A", "B"}));
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 1);
        QVERIFY(server.commands(QStringLiteral("user.CT_DelTopic"))
                    .at(0)
                    .text.contains(QLatin1String("<topicid>13</topicid>")));
        // The only entry: "FunDeleteExam" first, then "FunExit"; the server delete goes on.
        book()->FunRemoveBrowseExam();
        v = browse({"A"});
        QStringList order;
        v->listen(QStringLiteral("FunDeleteExam"), [&] { order << "delete"; });
        v->listen(QStringLiteral("FunExit"), [&] { order << "exit"; });
        v->FunAssDeleteExamData();
        // Both events come within the call. The owner hears of the delete while the view is still
        // open and can rebuild its list before the view closes.
        QCOMPARE(order, (QStringList{"delete", "exit"}));
        QTRY_VERIFY(!b->sprite_BrowseExam);
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 2);
        // A problem without a server id is deleted on the device only.
        Var_Main::All_Exam_Data[0].Id = 0;
        v = browse({"B"});
        // Waits until earlier requests are done, so the count after the delete tells only about
        // this delete.
        QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
        v->FunAssDeleteExamData();
        QCOMPARE(Platform::HttpClient::inFlight(), 0); // a request would have gone out at once
        QCOMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 2);
        QCOMPARE(Var_Main::All_Exam_Num, 0);
    }

    // ------------------------------------------------------------ explanation

    void clipWaitEndsEvenWhenEveryClipFails()
    {
        // The script ends at 1000 ms, which is why the clock goes to 1500 further down. The sound
        // list names two clips: the first will have an empty body and the second is not served.
        Var_Main::All_Exam_Data[0].AnswerVideo = QStringLiteral("sanswer:0,3|over:1000#sound:0,500#width:640");
        Var_Main::All_Exam_Data[0].AnswerSound = QStringLiteral("upload/mp3/v1.mp3,upload/mp3/v2.mp3");
        server.serve(QStringLiteral("/sounds/upload/mp3/v1.mp3"), QByteArray(), "audio/mpeg");
        // Holding the first clip keeps the loading unfinished, so the tap on the explanation falls
        // into the wait.
        server.hold(QStringLiteral("/sounds/upload/mp3/v1.mp3"));
        Face_BrowseExam *v = browse({"A", "B"});
        QCOMPARE(text(v, "mc_ShowExplainBtn.txt_Name"), QStringLiteral("讲解"));
        QVERIFY(part(v, "mc_ShowExplainBtn.mc_Sound")->isVisible());
        QCOMPARE(v->int_AnswerSound_Num, 2);
        QTRY_COMPARE(server.heldCount(), 1);
        QVERIFY(tapPart(v, "mc_ShowExplainBtn"));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载资源中..."));
        // A frame passes and the player is still closed: while clips are outstanding the view
        // keeps checking and does not open it.
        Stage::instance()->tickNow();
        QCOMPARE(v->int_HasShowVideo, 0);
        server.release(0); // an empty body: failed, and the second is no file at all
        // The counter goes up for failed clips as well. Once it reaches the number of clips, 2 of
        // 2, the wait ends on the next frame; were failures not counted, the overlay would stay
        // up.
        QTRY_COMPARE(v->int_AnswerSound_NowLoader, 2);
        Stage::instance()->tickNow();
        QCOMPARE(v->int_HasShowVideo, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(v->int_HasShowProblem, 0);
        QCOMPARE(v->sprite_Video->arr_AnswerSound_Type, (QList<int>{1, 1}));
        // The end before any attempt: "重 听" and "下一题".
        tick(1500);
        Stage::instance()->tickNow();
        // No attempt was made, so no verdict is offered, and as A is entry 1 of 2 the second
        // button leads on to the next problem.
        QTRY_COMPARE(panel(v), (QStringList{"重 听@-165", "下一题@15"}));
        QVERIFY(!v->sprite_Video->sprite_Video->part(QStringLiteral("mc_ShowControlBtn"))->isVisible());
        v->AgainBtn();
        QVERIFY(!part(v, "mc_FinishChoose")->isVisible());
        // Playing again goes back to time 0, hides the panel and brings back the control button
        // that was hidden at the end.
        QCOMPARE(v->sprite_Video->int_Play_Time, 0);
        QVERIFY(v->sprite_Video->sprite_Video->part(QStringLiteral("mc_ShowControlBtn"))->isVisible());
        // Leaving the player shows the problem again; the back key then leaves the view.
        GuiTest::back();
        QCOMPARE(v->int_HasShowVideo, 0);
        QCOMPARE(v->int_HasShowProblem, 1);
        GuiTest::back();
        QTRY_VERIFY(!book()->sprite_BrowseExam);
    }

    void explanationEndOffersTheVerdictAfterAnAttempt()
    {
        Var_Main::All_Exam_Data[0].AnswerVideo = QStringLiteral("sanswer:0,3|over:500#sound:#width:640");
        Face_BrowseExam *v = browse({"A"});
        QVERIFY(tapPart(v, "mc_ShowDoExamBtn"));
        // The attempt is finished before the explanation starts. That is what turns the end panel
        // from two buttons into four.
        editors.last()->dispatch(QStringLiteral("FunNext"));
        v->ShowExplainBtn(); // no clip: at once
        QCOMPARE(v->int_HasShowVideo, 1);
        tick(1000);
        Stage::instance()->tickNow();
        QTRY_COMPARE(panel(v), (QStringList{"重 听@-345", "跳 过@-165", "未掌握@15", "掌 握@195"}));
        // Closing the player with the verdict flag up raises the verdict buttons again.
        v->sprite_Video->FunExit();
        QCOMPARE(panel(v), (QStringList{"跳 过@-255", "未掌握@-75", "掌 握@105"}));
        QCOMPARE(v->int_HasShow_UserAnswer, 1); // the attempt is laid out again
    }

    void explanationEndOnTheLastEntryOffersTheEnd()
    {
        Var_Main::All_Exam_Data[0].AnswerVideo = QStringLiteral("over:100#sound:#width:640");
        Face_BrowseExam *v = browse({"A"});
        v->ShowExplainBtn();
        tick(500);
        Stage::instance()->tickNow();
        QTRY_COMPARE(panel(v), (QStringList{"重 听@-165", "结 束@15"}));
        // On the only entry this button ends the view. No verdict was given, so nothing is
        // reported.
        v->NextBtn();
        QTRY_VERIFY(!book()->sprite_BrowseExam);
        QVERIFY(server.commands(QStringLiteral("user.CT_U4Process")).isEmpty());
    }

    // ------------------------------------------------------------ failed and late loads

    void aPictureThatFailsStillLaysTheProblemOut()
    {
        // This address is not served, so the load fails. The verdict of a type 1 owner rises only
        // after the problem is laid out, so a failed picture must not stop the layout.
        Var_Main::All_Exam_Data[0].PictureAddress = QStringLiteral("upload/missing.jpg");
        auto *owner = new Basic_View();
        Basic_SubView ownerSlot(Basic_SubView::Back::Keep);
        ownerSlot.FunOpen(owner);
        Basic_SubView slot;
        auto *v = slot.FunOpen(new Face_BrowseExam());
        v->FunShow(1, {0}, 0, {"A"});
        QTRY_COMPARE(v->int_HasShowProblem, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(v->bitmap_Exam_Picture.isNull());
        QCOMPARE(panel(v), (QStringList{"跳 过@-255", "未掌握@-75", "掌 握@105"}));
        slot.FunClose();
        ownerSlot.FunClose();
    }

    void lateLoadsOfAnEntryNoLongerShownAreDropped()
    {
        Var_Main::All_Exam_Data[0].PictureAddress = QStringLiteral("upload/slow.jpg"); // its card shows its text
        Var_Main::All_Exam_Data[0].AnswerVideo = QStringLiteral("over:100#sound:0#width:640");
        Var_Main::All_Exam_Data[0].AnswerSound = QStringLiteral("upload/mp3/slow.mp3");
        server.serve(QStringLiteral("/pictures/upload/slow.jpg"), Fixtures::jpeg(640, 300, Qt::darkYellow),
                     "image/jpeg");
        server.serve(QStringLiteral("/sounds/upload/mp3/slow.mp3"), QByteArray("ID3-not-really"), "audio/mpeg");
        server.hold(QStringLiteral("/sounds/upload/mp3/slow.mp3"));
        server.hold(QStringLiteral("/pictures/upload/slow.jpg"));
        Face_BrowseExam *v = browse({"A", "B"});
        // The picture and the clip of A are both held. Their order is not fixed, so both are
        // released below whichever came first.
        QTRY_COMPARE(server.heldCount(), 2);
        QVERIFY(Basic_Loading::FunIsShown());
        v->NextExamBtn(); // on while A's picture and clip are under way
        QVERIFY(!Basic_Loading::FunIsShown());
        // The clip count now belongs to B, which has none. The replies for A that arrive later
        // must not raise the loader count or set a picture.
        QCOMPARE(v->int_AnswerSound_Num, 0);
        server.release(0);
        server.release(1);
        // Gives the late replies time to arrive, so the checks below look at the state after them.
        QVERIFY(TestEnv::settle());
        QCOMPARE(v->int_AnswerSound_NowLoader, 0);
        QCOMPARE(v->int_AnswerSound_Num, 0);
        QVERIFY(v->bitmap_Exam_Picture.isNull());
        QCOMPARE(v->str_Exam_ProblemText, QStringLiteral("题目 B"));
        // And after the view has gone: nothing is touched, the overlay goes.
        book()->FunRemoveBrowseExam();
        server.hold(QStringLiteral("/pictures/upload/slow.jpg"));
        v = browse({"A"});
        // The count also includes requests that were already released, so the new one makes three
        // and has index 2.
        QTRY_COMPARE(server.heldCount(), 3);
        book()->FunRemoveBrowseExam();
        // The overlay must go as soon as the view is removed; the reply that would otherwise end
        // it is still held.
        QVERIFY(!Basic_Loading::FunIsShown());
        server.release(2);
        QVERIFY(TestEnv::settle());
        QVERIFY(!Basic_Loading::FunIsShown());
    }

    // ------------------------------------------------------------ the book's filing hooks

    void filingFromTheBrowseView_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bookStays");
        // From V2 in a list of three unanalysed problems, the shown one and those after it are
        // handed on, but not V1. For filed problems it is just the shown one, even though C
        // follows B.
        QTest::newRow("file an unanalysed one and the rest")
            << "FunAnalysis" << 1 << QStringList{"V2", "V3"} << 0 << false;
        QTest::newRow("re-file a filed one") << "FunAnalysis" << 0 << QStringList{"B"} << 1 << false;
        QTest::newRow("record an explanation") << "FunShowExplain" << 0 << QStringList{"B"} << 2 << true;
        QTest::newRow("add an answer") << "FunShowAddAnswer" << 0 << QStringList{"B"} << 3 << true;
    }
    void filingFromTheBrowseView()
    {
        QFETCH(QString, event);
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(bool, bookStays);
        Var_Main::AnalysisList_Exam_Data = {exam("V1", 0, 0), exam("V2", 0, 0), exam("V3", 0, 0)};
        Var_Main::AnalysisList_Exam_Num = 3;
        QStringList handed;
        std::function<void()> removeBook;
        // Stands in for the filing flow: it notes the codes and keeps the callback that removes
        // the book. Both are locals captured by reference, so the hook is only good for calls made
        // during this test.
        Show_Routes::Analysis = [&](int, int type, int, const QStringList &codes, std::function<void()> r) {
            QCOMPARE(type, 0);
            handed = codes;
            removeBook = r;
        };
        Face_WrongBook *b = book();
        Face_BrowseExam *v = kind == 1 ? browse({"V1", "V2", "V3"}, 1, {1, 1, 1}) : browse({"A", "B", "C"}, 1);
        v->dispatch(event);
        QTEST(handed, "codes");
        QCOMPARE(Var_Main::Analysis_Type, mode);
        QVERIFY(!b->sprite_BrowseExam);
        removeBook();
        // deleteLater() takes effect only when its event is delivered. Sending those events now
        // turns the controller pointer null if the book was removed, and the next check relies on
        // that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!controller.isNull(), bookStays);
        if (!bookStays)
            return;
        // The filing flow ends: back at the same problem over the unchanged book.
        const QList<QString> ticks = b->arr_Practice_ExamVCode;
        // Ends the flow by hand. The book must open a new browse view with the same list and
        // position and leave the user's ticks alone.
        Var_Main::Analysis_Over();
        QVERIFY(b->sprite_BrowseExam);
        QCOMPARE(b->sprite_BrowseExam->arr_Exam_VCode, (QStringList{"A", "B", "C"}));
        QCOMPARE(text(b->sprite_BrowseExam, "txt_NowNum"), QStringLiteral("2/3"));
        QCOMPARE(b->arr_Practice_ExamVCode, ticks);
    }

    void returnAfterADeleteReopensTheListAsItWas()
    {
        server.reply(QStringLiteral("user.CT_DelTopic"), standInReply(QStringLiteral("user.CT_DelTopic")));
        Show_Routes::Analysis = [](int, int, int, const QStringList &, std::function<void()>) {};
        Face_WrongBook *b = book();
        Face_BrowseExam *v = browse({"A", "B", "C"}, 0);
        // The list to restore is the one at the time of leaving, B and C, and not the three codes
        // it was opened with. After moving on, C is the problem to come back to.
        v->FunAssDeleteExamData(); // A goes; B shows at 1/2
        QCOMPARE(text(v, "txt_NowNum"), QStringLiteral("1/2"));
        v->NextExamBtn();
        v->dispatch(QStringLiteral("FunShowExplain"));
        Var_Main::Analysis_Over();
        QCOMPARE(b->sprite_BrowseExam->arr_Exam_VCode, (QStringList{"B", "C"}));
        QCOMPARE(b->sprite_BrowseExam->str_Exam_ProblemText, QStringLiteral("题目 C"));
    }

    // ------------------------------------------------------------ the road

    // The README's road against the default script: 语文's book, 501 with its answer and
    // explanation, a print with a remark, and a delete.
    void roadThroughTheStandIn()
    {
        // This test runs in real time with the default script, so animations, loads and playback
        // take their course and the checks wait for them.
        Platform::Clock::setFixed(std::nullopt);
        // With the hook empty the real answer editor comes up, found further down as
        // "a_AddAnswer".
        Face_BrowseExam::fun_CreateDoExam = nullptr;
        // Takes the place of the system clipboard, so the copied address can be read here and the
        // user's own clipboard stays as it is. It is taken out again at the end.
        auto *clipboard = Platform::TestClipboard::install();
        QVERIFY(AppStart::serve(server));
        QVERIFY(StandInScript::loadLists(server, {"501", "502"})); // the lists this counts on
        QVERIFY(AppStart::shelf());
        QCOMPARE(AppStart::book(QStringLiteral("语文")), QStringLiteral("mc_Book0"));
        QVERIFY(AppStart::wrongBook(QStringLiteral("语文")));
        auto *b = qobject_cast<Face_WrongBook *>(GuiTest::clip(QStringLiteral("face_WrongBook"))->parentObject());
        QVERIFY(b);
        QCOMPARE(b->arr_ShowExam_VCode, QList<QString>{"20261220093012345"});
        QTRY_COMPARE(b->obj_Cards.FunDetail(0).kind, Face_BookCards::Kind::Picture);
        GuiTest::screenshot(QStringLiteral("road-book"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        // Waits for the view and its laid-out problem together, since the picture has to load
        // first. The left side guards the pointer while the view is not there yet.
        QTRY_VERIFY(b->sprite_BrowseExam && b->sprite_BrowseExam->int_HasShowProblem == 1);
        Face_BrowseExam *v = b->sprite_BrowseExam;
        QVERIFY(!v->bitmap_Exam_Picture.isNull());
        QCOMPARE(v->arr_Exam_AnswerPicture.size(), 1);
        QVERIFY(!v->arr_Exam_AnswerPicture.at(0).isNull());
        QCOMPARE(text(v, "mc_Show.txt_WrongReason"), QStringLiteral("非知识性错误-粗心大意"));
        QVERIFY(tapPart(v, "mc_ShowAnswerBtn"));
        QVERIFY(v->movie_Answer->isVisible());
        GuiTest::screenshot(QStringLiteral("road-browse-answer"));
        // Tried in the answer editor and reported "掌 握".
        QVERIFY(tapPart(v, "mc_ShowDoExamBtn"));
        QVERIFY(GuiTest::waitShown(QStringLiteral("a_AddAnswer")));
        GuiTest::screenshot(QStringLiteral("road-editor"));
        QVERIFY(GuiTest::tap(QStringLiteral("a_AddAnswer.mc_Control.mc_FinishBtn")));
        QVERIFY(!GuiTest::shown(QStringLiteral("a_AddAnswer")));
        QCOMPARE(panel(v), (QStringList{"跳 过@-255", "未掌握@-75", "掌 握@105"}));
        QTRY_VERIFY(!Platform::Tween::moving(part(v, "mc_FinishChoose"))); // the panel has risen
        QVERIFY(tapPart(v, "mc_FinishChoose.mc_MasterBtn"));
        QTRY_VERIFY(!b->sprite_BrowseExam); // the only entry: the view leaves
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_U4Process")).size(), 1);
        QVERIFY(server.commands(QStringLiteral("user.CT_U4Process"))
                    .at(0)
                    .text.contains(QLatin1String("<topicid>501</topicid>")));
        // The verdict closed the view, so the old pointer is dead. The problem is opened a second
        // time and v is set again before it is used.
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QTRY_VERIFY(b->sprite_BrowseExam && b->sprite_BrowseExam->int_HasShowProblem == 1);
        v = b->sprite_BrowseExam;
        // The clip is loaded before the tap, so the explanation starts with its sound and not in
        // the loading wait.
        QTRY_COMPARE(v->int_AnswerSound_NowLoader, 1);
        QVERIFY(!v->arr_AnswerSound.at(0).isEmpty());
        QVERIFY(tapPart(v, "mc_ShowExplainBtn"));
        QTRY_COMPARE(v->int_HasShowVideo, 1);
        QTRY_VERIFY(v->sprite_Video && v->sprite_Video->int_HasStart_Play == 1);
        GuiTest::screenshot(QStringLiteral("road-player"));
        GuiTest::back();
        QCOMPARE(v->int_HasShowProblem, 1);
        GuiTest::back();
        QTRY_VERIFY(!b->sprite_BrowseExam);
        // Print it with a remark: the address on the clipboard, then first under "历史".
        b->PrintBtn();
        b->HistoryBtn();
        // The history already holds one item before printing. It is read first so that the later
        // count of 2 shows the new print was added.
        QTRY_COMPARE(b->arr_HistoryList_Movie.size(), 1);
        b->PrintBtn();
        b->ChooseBtn(0);
        b->PrintExamBtn();
        // The space and the "&" in the remark would break the address if they were not encoded;
        // the decoded query value must match the typed text exactly.
        inputField(b->sprite_Print->sprite_Print, QStringLiteral("mc_Print.txt_Name"))
            ->setText(QStringLiteral("期末 复习&整理"));
        b->sprite_Print->FinishPrintBtn();
        QTRY_VERIFY(clipboard->str_Text.endsWith(QLatin1String(".pdf")));
        // Taken right after the address reached the clipboard, while the print call is still the
        // last request the server has seen.
        const StandInRequest get = server.requests.last();
        QCOMPARE(get.path, QStringLiteral("/zpkra_v2/api4vek_v13/toctdoc.php"));
        QCOMPARE(get.query.queryItemValue(QStringLiteral("comments"), QUrl::FullyDecoded),
                 QStringLiteral("期末 复习&整理"));
        QCOMPARE(get.query.queryItemValue(QStringLiteral("topicids")), QStringLiteral("501"));
        b->sprite_Print->PrintFinishYesBtn();
        QTRY_COMPARE(b->arr_HistoryList_Movie.size(), 2);
        QCOMPARE(b->arr_HistoryList_Movie.at(0)->field(QStringLiteral("txt_Address"))->text(), clipboard->str_Text);
        GuiTest::screenshot(QStringLiteral("road-history"));
        // Delete it.
        b->WrongBtn();
        b->ChooseAllBtn();
        b->FunAssDeleteExamData();
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 1);
        QCOMPARE(Var_Main::All_Exam_Num, 0);
        // The pending ids are emptied once the server has taken the delete, so an empty list means
        // nothing is left to send again.
        QTRY_VERIFY(Var_Main::Delete_Exam_Id.isEmpty());
        // The app is stopped before the test clipboard is taken out, so none of its views is still
        // there to use it. The stopApp() in cleanup() then runs a second time.
        GuiTest::stopApp();
        Platform::Clipboard::setForTests(nullptr);
    }
};

// Supplies main() with the application object and runs the slots in the order they are declared.
// The moc file has to be included below because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestBrowseExam)
#include "tst_browseexam.moc"
