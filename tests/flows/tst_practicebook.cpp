// The maths practice book on the screen stack over a plan, a catalogue and a wrong-book list
// set in memory, against the in-process stand-in: the plan fetch before the book (none when
// it is in, one when it is not, a failure that leaves the opener), the own-problem block's
// items, head and cards, the error-prone block and its hand-over, ticks across units with
// "全选" and the choice bar, tabs, the unit list fold, the first-use tip, turns that neither
// grow nor shrink parts, and the road into a practice session and back with the new marks.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_BookCards.h"
#include "Face/Practice/Face_P_MathBook.h"
#include "Face/Face_Practice.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Net/Net_UpExamSituation.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Show/Show_Main.h"
#include "Show/Show_Practice.h"
#include "Show/Show_PracticeMathBook.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QtTest>

namespace {
const QString kPlan = QStringLiteral("user.CT_G4Examples");
const QString kReport = QStringLiteral("user.CT_U4Process");

// Builds the parallel id and name lists of one book's units. Id 2 gives "2" and "第2单元". Unit_Num
// is a separate field, so it has to be set from the list's size by hand.
Data_Unit units(const QList<int> &ids)
{
    Data_Unit u;
    for (int id : ids) {
        u.Unit_Id.append(QString::number(id));
        u.Unit_Name.append(QStringLiteral("第") + QString::number(id) + QStringLiteral("单元"));
    }
    u.Unit_Num = int(ids.size());
    return u;
}

// One problem of subject 2, the subject setBook puts into the catalogue. Id and VCode are separate
// keys: the own problems are listed by id, while sessions and ticks are compared by code. An empty
// video is the default; the explained examples pass one.
Data_Exam record(int id, const QString &code, int unit, int pass = 0, const QString &video = {})
{
    Data_Exam e;
    e.Id = id;
    e.VCode = code;
    e.UnitId = unit;
    e.Subject = 2;
    e.DoPass = pass;
    e.ProblemText = QStringLiteral("题目 ") + code + QStringLiteral("：计算 25 × 4 = ？");
    e.AnswerFormula = QStringLiteral("0,s:25,-1,|0,f:3,-1,|0,s:4,-1,|0,f:5,-1,|0,s:100,-1,");
    e.AnswerVideo = video;
    return e;
}

// Seven own problems (ids 101..107, unit 1), all due today and open; unit 1 has the
// error-prone examples A (passed), B, C and addids 101, 102; units 1 and 2 have explained
// examples X1, X2 and Y1.
void setBook(int due = 7)
{
    // The counts and lists in Var_Main are separate statics, so a list changed here needs its
    // count changed with it. The lists named Recommend_Unit_* are parallel, one entry per plan
    // unit.
    Var_Main::Subject_Id = {QStringLiteral("2")};
    Var_Main::Subject_Name = {QStringLiteral("数学")};
    Var_Main::Subject_Version = {QStringLiteral("7")};
    Var_Main::Subject_Num = 1;
    Var_Main::Book_Subject = {QStringLiteral("2")};
    Var_Main::Book_Version = {QStringLiteral("7")};
    Var_Main::Book_UnitData = {units({1, 2, 3})};
    Var_Main::Book_Num = 1;
    // Cleared because the loop below appends; without this a second call in one case, as in
    // roadThroughASession, would double the problems.
    Var_Main::All_Exam_Data.clear();
    Var_Main::TodayWrong_Exam_Id.clear();
    Var_Main::TodayWrong_Exam_Pass.clear();
    for (int i = 0; i < 7; ++i) {
        // DoPass runs 5, 1, 2, 0, 1, 2, 0 over ids 101 to 107, so 101 alone has reached the three
        // passes that fill its marks.
        Var_Main::All_Exam_Data.append(
            record(101 + i, QStringLiteral("own") + QString::number(i), 1, i == 0 ? 5 : i % 3));
        // Only the first due problems enter the today lists, while all seven stay in the wrong
        // book. With due = 2 these are 101 and 102; a value above 7 adds nothing more.
        if (i < due) {
            Var_Main::TodayWrong_Exam_Id.append(QString::number(101 + i));
            Var_Main::TodayWrong_Exam_Pass.append(0);
        }
    }
    Var_Main::All_Exam_Num = 7;
    Var_Main::TodayWrong_Exam_Num = int(Var_Main::TodayWrong_Exam_Id.size());
    Var_Main::Recommend_Unit_Num = 2;
    Var_Main::Recommend_Unit_Id = {QStringLiteral("1"), QStringLiteral("2")};
    Var_Main::Recommend_Unit_Name = {QStringLiteral("计划一"), QStringLiteral("计划二")};
    // Ids are joined by commas and refer to All_Exam_Data. Plan unit 2 has an empty entry here and
    // no error-prone examples, so it has nothing to show outside the explanation tab.
    Var_Main::Recommend_Unit_UserExamId = {QStringLiteral("101,102"), QString()};
    Var_Main::Recommend_Unit_ExamData = {{record(901, "A", 1, 1), record(902, "B", 1), record(903, "C", 1)}, {}};
    Var_Main::Recommend_Unit_ExamNum = {3, 0};
    const QString video = QStringLiteral("sanswer:0,3|over:2000#sound:#width:640");
    Var_Main::Recommend_Unit_ExplainData = {{record(911, "X1", 1, 0, video), record(912, "X2", 1, 0, video)},
                                            {record(921, "Y1", 2, 0, video)}};
    Var_Main::Recommend_Unit_ExplainNum = {2, 1};
    // The sum of the entries above, 2 + 1.
    Var_Main::Recommend_Unit_ExplainAllNum = 3;
    Var_Main::PracticeBook_Subject = 2;
    Var_Main::Recommend_ShowType = 0;
    Var_Main::RecommendBook_NowUnit = 0;
}

QString text(Face_P_MathBook *b, const QString &path)
{
    TextField *f = b->sprite_RecommendBook->field(path);
    return f ? f->text() : QStringLiteral("<none>");
}

void endSlides()
{
    // Moves the fixed clock on by 300 ms per tick until no tween runs. The limit of 40 ticks, 12
    // seconds of stage time, keeps an endless tween from hanging the test. The clock stays moved
    // afterwards.
    for (int i = 0; i < 40 && Platform::Tween::runningCount() > 0; ++i) {
        Platform::Clock::setFixed(Platform::Clock::now().addMSecs(300));
        Platform::Stage::instance()->tickNow();
    }
}

bool tapIn(Clip *root, const QString &path)
{
    // Running slides are finished first, so the centre is taken where the part comes to rest.
    // Slides started by the tap itself are left running; a caller that needs their end state calls
    // endSlides or waits.
    endSlides();
    Clip *c = root ? root->part(path) : nullptr;
    // A missing or hidden part gives false rather than a tap on whatever lies at that place, so
    // the caller's QVERIFY reports it.
    if (!c || !c->isVisible())
        return false;
    return GuiTest::tapAt(c->sceneBoundingRect().center());
}

template <class T>
T *newest()
{
    // Qt keeps children in the order they were added, so the last direct child of the application
    // is the latest controller of type T. Null when there is none.
    const auto all = QCoreApplication::instance()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
    return all.isEmpty() ? nullptr : all.last();
}
} // namespace

// QtTest runs the private slots in order, with init and cleanup around each and once per data row.
// The state lives in statics, so a value a case needs must be set in init or in the case itself.
class TestPracticeBook : public QObject {
    Q_OBJECT
    StandIn server;
    // Becomes null by itself when the controller is deleted; the cases that wait for !controller
    // depend on that.
    QPointer<Show_PracticeMathBook> controller;

    Face_P_MathBook *open()
    {
        // Suits only cases where the plan is in, as init arranges: the book is asked for straight
        // after FunCreate, with no wait for a reply. Null when there is no controller, so callers
        // check the result or fail on the first tap.
        controller = Show_PracticeMathBook::FunCreate([] {});
        return controller ? controller->FunBook() : nullptr;
    }
    static bool tap(Face_P_MathBook *b, const QString &path) { return tapIn(b->sprite_RecommendBook, path); }
    static void turn(const QSize &pixels)
    {
        // The stage takes its new size first, then the screens are told to lay themselves out for
        // it.
        Platform::Stage::instance()->resizeStage(pixels);
        Basic_Parents::FunChangeScreen(pixels.width(), pixels.height());
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshCase(server);
        Platform::HttpClient::setTimeoutMs(5000);
        Net_UpExamSituation::FunDropHeld();
        Var_Net::Reset();
        // Set after Reset, so that the reset cannot undo it. planFetchedFirst puts it back to 0 to
        // force the fetch.
        Var_Net::Net_Recommend_Success = 2; // the plan is in
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("session-57");
        // 10 is the value that ticking the tip's box leaves behind. firstUseTip lowers it to 8 to
        // get the tip; the other cases run without that layer over the book.
        Var_Basic::Tips_PracticeFace_Num = 10;
        Var_Basic::Tips_HasShow_PracticeFace = 0;
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/own/");
        Var_Main::Address_ExpandPicture = server.origin() + QStringLiteral("/ctimg/");
        setBook();
        // A fixed time makes slides advance by the steps endSlides gives. Data and clock are in
        // place before the stage starts.
        Platform::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        GuiTest::startStage(QSize(720, 1280));
    }
    void cleanup()
    {
        // findChildren returns its own list, so a controller leaving the application's children
        // does not upset the loop.
        for (auto *c : QCoreApplication::instance()->findChildren<Show_Base *>(QString(), Qt::FindDirectChildrenOnly))
            c->FunRemove();
        // Pending work is waited for while the clock is still fixed and the stage still exists;
        // only then are both given up.
        QVERIFY(TestEnv::settle());
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
    }

    // ------------------------------------------------------------ the plan first

    // Fetched in this session: no request, the book at once on unit 0.
    void planInOpensAtOnce()
    {
        // A leftover choice from an earlier visit; opening the book has to bring it back to 0.
        Var_Main::RecommendBook_NowUnit = 2;
        int removed = 0;
        controller = Show_PracticeMathBook::FunCreate([&removed] { ++removed; });
        QVERIFY(controller && controller->FunBook());
        // Compared without waiting: the opener's callback has to run inside FunCreate when no
        // fetch is needed.
        QCOMPARE(removed, 1);
        QCOMPARE(Var_Main::RecommendBook_NowUnit, 0);
        QVERIFY(server.commands(kPlan).isEmpty());
        QVERIFY(!Basic_Loading::FunIsShown());
    }

    // Not fetched: "加载练习数据..." until the reply; a refusal takes only the overlay away and
    // tells the opener, which stays.
    void planFetchedFirst_data()
    {
        // The value serves twice: as the success flag of the reply and as the expected count of
        // calls to the first callback. The second callback is expected 1 - success times, so
        // exactly one of the two runs.
        QTest::addColumn<int>("success");
        QTest::newRow("fetched") << 1;
        QTest::newRow("refused") << 0;
    }
    void planFetchedFirst()
    {
        QFETCH(int, success);
        Var_Net::Net_Recommend_Success = 0;
        server.reply(
            kPlan,
            standInReply(kPlan, QStringLiteral("<ctimg>%1/ctimg/</ctimg><ctmp3>%1/ctmp3/</ctmp3>").arg(server.origin()),
                         success));
        // The reply is kept back so that the overlay and the untouched opener can be checked while
        // the request is open. It has to be set before FunCreate sends the request.
        server.hold(kPlan);
        int removed = 0, failed = 0;
        controller = Show_PracticeMathBook::FunCreate([&removed] { ++removed; }, [&failed] { ++failed; });
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载练习数据..."));
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(removed, 0);
        server.release(0);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(removed, success);
        QCOMPARE(failed, 1 - success);
        // After a refusal the controller removes itself, possibly a little later than the overlay,
        // hence the wait.
        if (success)
            QVERIFY(controller && controller->FunBook());
        else
            QTRY_VERIFY(!controller);
    }

    // ------------------------------------------------------------ the own-problem block

    // Seven due problems: three rows of items, three marks from DoPass 3 on, head height
    // 80 + 3 × 62 + 10 + 60; "详情" shows the cards and pushes the error-prone block down,
    // "隐藏" brings it back.
    void todayBlock()
    {
        Face_P_MathBook *b = open();
        QVERIFY(b);
        QCOMPARE(text(b, QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips")), QStringLiteral("您今日还须练习 7 题。"));
        QCOMPARE(b->arr_WrongExam_Movie.size(), 7);
        // Items stand three to a row, 232 apart across and 62 down, from (28, 80). Item 4 is row
        // 1, column 1: 28 + 232 = 260 and 80 + 62 = 142. Item 6 opens row 2 at 80 + 2 × 62 = 204.
        QCOMPARE(b->arr_WrongExam_Movie.at(4)->pos(), QPointF(260, 142));
        QCOMPARE(b->arr_WrongExam_Movie.at(6)->pos(), QPointF(28, 204));
        Clip *first = b->arr_WrongExam_Movie.at(0);
        for (const char *m : {"mc_State0", "mc_State1", "mc_State2"})
            QCOMPARE(first->part(QLatin1String(m))->currentFrame(), 2);
        // The second problem has DoPass 1, so its second mark is still on frame 1, the unfilled
        // one.
        QCOMPARE(b->arr_WrongExam_Movie.at(1)->part(QStringLiteral("mc_State1"))->currentFrame(), 1);
        QCOMPARE(b->num_WrongShow_Height, 80.0 + 3 * 62 + 10 + 60);
        Clip *recommend = b->sprite_RecommendBook->part(QStringLiteral("mc_ExamList.mc_Recommend"));
        const double before = recommend->y();
        // The head is 336 high, so the next block starts at 18 + 336 + 18 = 372, with a gap of 18
        // above and below the head.
        QCOMPARE(before, 18 + b->num_WrongShow_Height + 18);
        QVERIFY(tap(b, QStringLiteral("mc_ExamList.mc_Wrong.mc_DetailsBtn")));
        // Seven cards push the block down by more than 7 × 85 = 595. The move is a slide, so the
        // value is waited for.
        QTRY_VERIFY(recommend->y() > before + 7 * 85);
        QVERIFY(b->cards_Wrong->FunCard(6)->isVisible());
        GuiTest::screenshot(QStringLiteral("mathbook-details"));
        QVERIFY(tap(b, QStringLiteral("mc_ExamList.mc_Wrong.mc_HiddenBtn")));
        // Compared right after the tap with no slide ended in between, so hiding has to take
        // effect at once.
        QCOMPARE(recommend->y(), before);
        QVERIFY(!b->cards_Wrong->FunCard(6)->isVisible());
    }

    // A book unit lists the problems of its addids; the error-prone block lists B, C, A with
    // A's passed mark; its "练 习" practises B and C; Var_Main::Expand_Exam_Data holds B, C, A.
    void unitAndRecommend()
    {
        Face_P_MathBook *b = open();
        QCOMPARE(b->arr_Unit.size(), 2); // today, unit 1 (the only one with work)
        // The argument is an index into arr_Unit, not a unit id. On this tab entry 0 is today, so
        // 1 means unit 1; on the explanation tab there is no today entry and 1 means the second
        // plan unit.
        b->UnitBtn(1);
        // The two are 101 and 102 from the addids. Their DoPass values are 5 and 1, so one counts
        // as done.
        QCOMPARE(text(b, QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips")),
                 QStringLiteral("本单元您登记了 2 题错题，您已完成复习 1 题"));
        // Open examples come first in plan order and passed ones go to the end, so A moves behind
        // B and C.
        QCOMPARE(b->arr_RecommendExam_VCode, (QStringList{"B", "C", "A"}));
        QCOMPARE(text(b, QStringLiteral("mc_ExamList.mc_Recommend.txt_Tips")), QStringLiteral("共 3 题。"));
        QVERIFY(!b->cards_Recommend->FunCard(0)->part(QStringLiteral("mc_Num"))->isVisible());
        QVERIFY(b->cards_Recommend->FunCard(2)->part(QStringLiteral("mc_Num"))->isVisible());
        QStringList expand;
        for (const Data_Exam &e : Var_Main::Expand_Exam_Data)
            expand << e.VCode;
        QCOMPARE(expand, (QStringList{"B", "C", "A"}));
        QVERIFY(tap(b, QStringLiteral("mc_ExamList.mc_Recommend.mc_StartBtn")));
        Show_Practice *session = newest<Show_Practice>();
        QVERIFY(session);
        QCOMPARE(session->int_Enter_Type, 1);
        // A is passed and left out of the session although the block lists it. The type list runs
        // parallel to the codes, one entry each.
        QCOMPARE(session->arr_Practice_ExamVCode, (QStringList{"B", "C"}));
        QCOMPARE(session->arr_Practice_ExamType, (QList<int>{1, 1}));
    }

    // ------------------------------------------------------------ the explanation tab

    // Tick X1 in unit 1, show unit 2: unit 1 keeps its mark, the bar counts 1; "全选" in unit 2
    // appends Y1, again removes only Y1; a card tap opens that example alone.
    void ticksAcrossUnits()
    {
        Face_P_MathBook *b = open();
        QVERIFY(tap(b, QStringLiteral("mc_ExplainBtn")));
        QCOMPARE(Var_Main::Recommend_ShowType, 1);
        // Both plan units have explained examples, so both appear, under the plan's names and not
        // the catalogue's.
        QCOMPARE(b->arr_Unit.size(), 2);
        QCOMPARE(b->arr_Unit.at(0).name, QStringLiteral("计划一"));
        QVERIFY(!b->sprite_RecommendBook->partVisible(QStringLiteral("mc_ChooseExplain")));
        b->ExplainChooseBtn(0);
        endSlides();
        QVERIFY(b->sprite_RecommendBook->partVisible(QStringLiteral("mc_ChooseExplain")));
        QCOMPARE(text(b, QStringLiteral("mc_ChooseExplain.txt_Tips")), QStringLiteral("已选 1 题"));
        // X2 as well makes unit 1 fully ticked, which puts "全选" on frame 2. The next call on the
        // same index unticks X2 and leaves X1.
        b->ExplainChooseBtn(1);
        QCOMPARE(b->sprite_RecommendBook->part(QStringLiteral("mc_ChooseExplain.mc_ChooseAll"))->currentFrame(), 2);
        b->ExplainChooseBtn(1);
        b->UnitBtn(1);
        // One count of ticks per entry of arr_Unit, kept while another unit is shown.
        QCOMPARE(b->arr_Unit_ExamChoose, (QList<int>{1, 0}));
        // Asks for visibility relative to the unit's own clip. The column starts folded in
        // portrait, so plain isVisible would be false whatever the mark's state.
        QVERIFY(b->arr_Unit_Movie.at(0)->part(QStringLiteral("mc_Tips"))->isVisibleTo(b->arr_Unit_Movie.at(0)));
        QVERIFY(!b->arr_Unit_Movie.at(1)->part(QStringLiteral("mc_Tips"))->isVisibleTo(b->arr_Unit_Movie.at(1)));
        QVERIFY(tap(b, QStringLiteral("mc_ChooseExplain.mc_ChooseAll")));
        // "全选" acts on the shown unit alone: Y1 is added behind the tick from unit 1, and the
        // second tap takes out Y1 but keeps X1.
        QCOMPARE(b->arr_ChooseExplain_VCode, (QStringList{"X1", "Y1"}));
        QVERIFY(tap(b, QStringLiteral("mc_ChooseExplain.mc_ChooseAll")));
        QCOMPARE(b->arr_ChooseExplain_VCode, (QStringList{"X1"}));
        GuiTest::screenshot(QStringLiteral("mathbook-explain-portrait"));
        QStringList expand;
        for (const Data_Exam &e : Var_Main::Expand_Exam_Data)
            expand << e.VCode;
        // On this tab the hand-over list spans the examples of both units, whatever is ticked or
        // shown.
        QCOMPARE(expand, (QStringList{"X1", "X2", "Y1"}));
        // Index 0 belongs to the shown unit 2, so this is Y1. X1 is still ticked but does not join
        // the session.
        b->ExplainExamBtn(0);
        Show_Practice *session = newest<Show_Practice>();
        QVERIFY(session);
        QCOMPARE(session->int_Enter_Type, 2);
        QCOMPARE(session->arr_Practice_ExamVCode, (QStringList{"Y1"}));
        QCOMPARE(session->arr_Practice_ExamType, (QList<int>{1}));
    }

    // ------------------------------------------------------------ tabs, fold, tip, turns

    void foldAndTabs()
    {
        Face_P_MathBook *b = open();
        endSlides();
        // The field is 1 while the list is folded, 2 while it slides and 0 when it is open.
        QCOMPARE(b->int_HasShowScreening, 1);
        QVERIFY(!b->sprite_RecommendBook->partVisible(QStringLiteral("mc_Screening")));
        QCOMPARE(text(b, QStringLiteral("mc_ShowScreeningBtn.txt_NowShow")), QStringLiteral("（今日错题练习）"));
        QVERIFY(tap(b, QStringLiteral("mc_ShowScreeningBtn")));
        QCOMPARE(b->int_HasShowScreening, 2);
        // tap finishes slides before it taps, not after, so the one just started is still under
        // way and the second call must be ignored.
        b->ShowScreeningBtn(); // during the slide: nothing
        QCOMPARE(b->int_HasShowScreening, 2);
        endSlides();
        QCOMPARE(b->int_HasShowScreening, 0);
        QCOMPARE(text(b, QStringLiteral("mc_ShowScreeningBtn.txt_Name")), QStringLiteral("隐藏单元列表"));
        GuiTest::screenshot(QStringLiteral("mathbook-portrait-units"));
        b->UnitBtn(1); // a unit does not fold the list
        QCOMPARE(b->int_HasShowScreening, 0);
        b->RemoveScreeningBtn();
        endSlides();
        QCOMPARE(b->int_HasShowScreening, 1);
        QVERIFY(tap(b, QStringLiteral("mc_ExplainBtn")));
        // Changing tabs drops the unit chosen above and starts again at index 0, which on the
        // wrong-book tab is today's entry.
        QCOMPARE(Var_Main::RecommendBook_NowUnit, 0);
        QVERIFY(tap(b, QStringLiteral("mc_WrongBtn")));
        QCOMPARE(Var_Main::Recommend_ShowType, 0);
        QCOMPARE(b->FunNowUnitId(), Ass_MathBook::kTodayUnit);
    }

    // Closed without the box: the counter grows by 1; with the box: 10. Shown once a run.
    void firstUseTip()
    {
        Var_Basic::Tips_PracticeFace_Num = 8;
        Face_P_MathBook *b = open();
        QVERIFY(b->sprite_RecommendBook->partVisible(QStringLiteral("mc_Tips")));
        GuiTest::screenshot(QStringLiteral("mathbook-tip"));
        QVERIFY(tap(b, QStringLiteral("mc_Tips.mc_Show.mc_YesBtn")));
        QCOMPARE(Var_Basic::Tips_PracticeFace_Num, 9);
        QVERIFY(!b->sprite_RecommendBook->partVisible(QStringLiteral("mc_Tips")));
        // The counter is 9 here, still low enough for the tip; it stays away because it was
        // already shown in this run. Clearing the flag below stands for a new run.
        controller->FunRemove();
        b = open();
        QVERIFY(!b->sprite_RecommendBook->partVisible(QStringLiteral("mc_Tips")));
        Var_Basic::Tips_HasShow_PracticeFace = 0;
        controller->FunRemove();
        b = open();
        // Each tap toggles the box, so three taps leave it ticked: on, off, on.
        QVERIFY(tap(b, QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn")));
        QVERIFY(tap(b, QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn")));
        QVERIFY(tap(b, QStringLiteral("mc_Tips.mc_Show.mc_NoTipsBtn")));
        QCOMPARE(b->int_HasShowTips, 1);
        b->ExitTipsBtn();
        QCOMPARE(Var_Basic::Tips_PracticeFace_Num, 10);
    }

    // Portrait, landscape, portrait: the same sizes again; in landscape the unit column at the
    // left at the scale factor.
    void turns()
    {
        Face_P_MathBook *b = open();
        b->UnitBtn(1);
        QVERIFY(tap(b, QStringLiteral("mc_ExamList.mc_Wrong.mc_DetailsBtn")));
        endSlides();
        Clip *list = b->sprite_RecommendBook->part(QStringLiteral("mc_ExamList"));
        Clip *back = b->sprite_RecommendBook->part(QStringLiteral("mc_ExamListBack"));
        // Taken after endSlides, so these are sizes at rest; the same is done before the final
        // comparison.
        const double portraitHeight = b->num_ExamShow_Height;
        const double portraitBack = back->width();
        QCOMPARE(list->scaleXValue(), 640.0 / 786);
        turn(QSize(1280, 720));
        const double f = Var_Basic::Screen_ShowWidth / 1136;
        QCOMPARE(list->scaleXValue(), f);
        // The unit column takes the first 320 design units, so the list begins at 320 times the
        // same factor.
        QCOMPARE(list->x(), 320 * f);
        QCOMPARE(b->sprite_RecommendBook->part(QStringLiteral("mc_Screening"))->scaleXValue(), f);
        QVERIFY(b->sprite_RecommendBook->partVisible(QStringLiteral("mc_Screening")));
        QVERIFY(!b->sprite_RecommendBook->partVisible(QStringLiteral("mc_ShowScreeningBtn")));
        // Dividing by the portrait scale gives design units, and f scales them for landscape: 640
        // in portrait is 786 units, hence 786 × f. The tolerance covers rounding in that detour.
        QVERIFY(qAbs(b->num_ExamShow_Height - portraitHeight / (640.0 / 786) * f) < 1e-6);
        GuiTest::screenshot(QStringLiteral("mathbook-landscape"));
        // Several turns in a row, because a size computed from the last scaled one would drift a
        // little each time. The comparisons below are strict enough to show it.
        turn(QSize(720, 1280));
        turn(QSize(1280, 720));
        turn(QSize(720, 1280));
        endSlides();
        QCOMPARE(back->width(), portraitBack);
        QCOMPARE(b->num_ExamShow_Height, portraitHeight);
        QCOMPARE(list->scaleXValue(), 640.0 / 786);
        GuiTest::screenshot(QStringLiteral("mathbook-portrait"));
    }

    // Landscape on a 4:3 screen, where the unit column is drawn at 0.75: a long column
    // dragged far up comes to rest with its last unit at the screen's bottom, not below it.
    void landscapeUnitColumnReachesItsEnd()
    {
        const QString video = QStringLiteral("sanswer:0,3|over:2000#sound:#width:640");
        const int n = 20;
        Var_Main::Recommend_Unit_Num = n;
        Var_Main::Recommend_Unit_Id.clear();
        Var_Main::Recommend_Unit_Name.clear();
        // Each per-unit list is brought to n entries, since they are read by the same index. One
        // example per unit puts all twenty on the explanation tab.
        Var_Main::Recommend_Unit_UserExamId = QStringList(n, QString());
        Var_Main::Recommend_Unit_ExamData = QList<QList<Data_Exam>>(n);
        Var_Main::Recommend_Unit_ExamNum = QList<int>(n, 0);
        Var_Main::Recommend_Unit_ExplainData.clear();
        Var_Main::Recommend_Unit_ExplainNum = QList<int>(n, 1);
        Var_Main::Recommend_Unit_ExplainAllNum = n;
        for (int u = 1; u <= n; ++u) {
            Var_Main::Recommend_Unit_Id.append(QString::number(u));
            Var_Main::Recommend_Unit_Name.append(QStringLiteral("计划") + QString::number(u));
            Var_Main::Recommend_Unit_ExplainData.append({record(900 + u, QStringLiteral("E%1").arg(u), u, 0, video)});
        }
        // Turned before the book opens, so the column is laid out in landscape from the start.
        turn(QSize(1024, 768));
        Face_P_MathBook *b = open();
        QVERIFY(tap(b, QStringLiteral("mc_ExplainBtn")));
        QCOMPARE(b->arr_Unit.size(), n);
        const double f = b->num_Face_ZoomRate;
        QVERIFY(qAbs(f - 0.75) < 0.01);
        const double H = Var_Basic::Screen_ShowHeight;
        QVERIFY(60 + b->num_ScreeningRows_Height * f > H); // longer than the screen
        Clip *column = b->sprite_RecommendBook->part(QStringLiteral("mc_Screening"));
        // The drag starts on the third unit and goes 3000 up, past the end of the column.
        const QPointF from = b->arr_Unit_Movie.at(2)->sceneBoundingRect().center();
        GuiTest::drag(from, from - QPointF(0, 3000));
        // num_ScreeningRows_Height is in design units and has to be scaled by f before it is added
        // to the column's y; unscaled it would put the bottom too low.
        const auto bottom = [&] { return column->y() + b->num_ScreeningRows_Height * f; };
        QTRY_VERIFY2(qAbs(bottom() - H) < 0.5, qPrintable(QStringLiteral("bottom %1, screen %2").arg(bottom()).arg(H)));
        GuiTest::screenshot(QStringLiteral("mathbook-landscape-units-end"));
    }

    // ------------------------------------------------------------ the road

    // "练 习" of the today unit → the session → "完成" → mastered on the last problem → back
    // to the book, whose today unit now counts one problem fewer.
    void roadThroughASession()
    {
        // Replaces the seven due problems from init with 101 and 102, before the book reads them.
        // The loop below therefore runs twice, once per problem.
        setBook(2);
        server.reply(kReport, standInReply(kReport, QStringLiteral("<rst3>1</rst3><daytimes>1</daytimes>")));
        Face_P_MathBook *b = open();
        QCOMPARE(text(b, QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips")), QStringLiteral("您今日还须练习 2 题。"));
        QVERIFY(tap(b, QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn")));
        QTRY_VERIFY(!controller);
        Show_Practice *session = newest<Show_Practice>();
        QVERIFY(session);
        Face_Practice *p = session->FunPractice();
        for (int k = 0; k < 2; ++k) {
            // The next problem can be tapped only once it is shown and the loading overlay is
            // gone.
            QTRY_VERIFY(p->sprite_DoExam && p->sprite_DoExam->isVisible() && !Basic_Loading::FunIsShown());
            QVERIFY(GuiTest::tap(QStringLiteral("mc_Control.mc_FinishBtn")));
            QVERIFY(tapIn(p->sprite_Practice, QStringLiteral("mc_FinishChoose.btn_Master")));
        }
        // The assignment is repeated on each poll, so controller ends up on the new book; the one
        // opened above is gone.
        QTRY_VERIFY((controller = newest<Show_PracticeMathBook>()) && controller->FunBook());
        b = controller->FunBook();
        // One report per problem. They may arrive after the book is back, so their number is
        // waited for.
        QTRY_COMPARE(server.commands(kReport).size(), 2);
        QCOMPARE(text(b, QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips")),
                 QStringLiteral("已完成今日的错题练习，您可以重复今日练习"));
        // With nothing left to do the same button starts today's practice over inside the book:
        // the hint loses its second half and both problems remain listed.
        QVERIFY(tap(b, QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn"))); // 今日重练
        QCOMPARE(text(b, QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips")), QStringLiteral("已完成今日的错题练习"));
        QCOMPARE(b->arr_WrongExam_VCode.size(), 2);
    }
};

// Q_OBJECT stands in a .cpp here, so the moc output has to be included at the end, under a name
// that matches this source file.
QTEST_MAIN(TestPracticeBook)
#include "tst_practicebook.moc"
