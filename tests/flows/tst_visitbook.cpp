// A visited pupil's book: its groups (merged by unit id or name, in book order, the latest
// group with its repeated ids), the shown group carried over and corrected, the order and
// pre-ticks of a unit group, ticks and the choose bar with its 100 ms wait, ticks across unit
// groups, "更 多", both layouts, the visited-problem view opened on a card or on the ticks,
// and leaving: back home, "下一个" and the leave dialog.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "VisitTest.h"
#include "Basic/Basic_Loading.h"
#include "Face/Example/Face_E_Detail.h"
#include "Face/Example/Face_E_SeeExam.h"
#include "Face/Example/Face_E_WrongBook.h"
#include "Platform/Clip.h"
#include "Platform/Http.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Show/Show_ExampleWrongBook.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

#include <QDomElement>
#include <QtTest>

namespace {
const QString kSession = QStringLiteral("standin-session-57");

Data_Exam exam(int id, const QString &code, int subject, int unitId = 0, const QString &unitName = {})
{
    Data_Exam e;
    e.Id = id;
    e.VCode = code;
    e.Subject = subject;
    e.UnitId = unitId;
    e.UnitName = unitName;
    e.ProblemText = QStringLiteral("题 ") + code; // a text card: no picture to load
    return e;
}

// A book of the subject with its units as (id, name).
void addBook(int subject, const QString &edition, const QList<QPair<int, QString>> &units)
{
    Data_Unit u;
    for (const auto &[id, name] : units)
        u.FunInsert(u.Unit_Num, QString::number(id), name, QDomElement());
    Var_Example::Book_Subject.append(QString::number(subject));
    Var_Example::Book_Version.append(edition);
    Var_Example::Book_UnitData.append(u);
    Var_Example::Book_Num = static_cast<int>(Var_Example::Book_Subject.size());
}

void setProblems(const QList<Data_Exam> &analysed, const QList<Data_Exam> &unanalysed = {},
                 const QStringList &latest = {})
{
    Var_Example::All_Exam_Data = analysed;
    Var_Example::All_Exam_Num = static_cast<int>(analysed.size());
    Var_Example::AnalysisList_Exam_Data = unanalysed;
    Var_Example::AnalysisList_Exam_Num = static_cast<int>(unanalysed.size());
    Var_Example::Recently_Exam_Id = latest;
    Var_Example::Recently_Exam_Num = static_cast<int>(latest.size());
}

QStringList codes(const Face_E_WrongBook *b) { return QStringList(b->arr_ShowExam_VCode); }
QStringList ticked(const Face_E_WrongBook *b)
{
    QStringList out;
    for (int i = 0; i < b->int_ShowExam_Num; ++i)
        if (b->arr_ShowExam_Choose.at(i) == 1)
            out << b->arr_ShowExam_VCode.at(i);
    return out;
}
// A row's mark as drawn, also while the portrait panel is closed.
bool mark(Clip *row) { return row && row->part(QStringLiteral("mc_Tips"))->isVisibleTo(row); }

// Merge by name across two editions (units 11 and 12 share a name), unit 13, and problem
// 9 of another subject in unit 11.
void mergeByName()
{
    addBook(2, "1", {{11, "同名"}, {13, "十三"}});
    addBook(2, "2", {{12, "同名"}});
    setProblems({exam(1, "P1", 2, 11, "同名"), exam(2, "P2", 2, 12, "同名"), exam(3, "P3", 2, 13, "十三"),
                 exam(9, "O9", 5, 11, "别科")});
}
} // namespace

class TestVisitBook : public QObject {
    Q_OBJECT
    StandIn server;
    QPointer<Show_ExampleWrongBook> controller;

    Face_E_WrongBook *book() const { return controller ? controller->FunBook() : nullptr; }
    // The book of subject 2 on a stage of that size, opened as from a home view.
    Face_E_WrongBook *open(const QSize &screen = QSize(640, 1136))
    {
        GuiTest::startStage(screen);
        Stage::instance()->setFrameTimerRunning(false);
        Var_Basic::SetScreen_Type = 2;
        Var_Example::WrongBook_Subject = 2;
        Var_Example::Subject_Id = {2};
        Var_Example::Subject_Name = {QStringLiteral("数学")};
        Var_Example::Subject_Num = 1;
        controller = Show_ExampleWrongBook::FunCreate([] {});
        return book();
    }
    // Ends running slides at once.
    static void settle()
    {
        for (int i = 0; i < 200 && Platform::Tween::runningCount() > 0; ++i) {
            QTest::qWait(5);
            Stage::instance()->tickNow();
        }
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
        VisitTest::reset();
        Var_Example::WrongBook_ShowType = 0;
        Var_Example::WrongBook_NowUnit = 0;
        Platform::HttpClient::setTimeoutMs(5000);
    }
    void cleanup()
    {
        if (controller)
            controller->FunRemove();
        QTRY_COMPARE(Platform::HttpClient::inFlight(), 0);
        GuiTest::resetDisplay();
    }

    // The group list: merged by id or name in list order, then one copy per matching unit of
    // the subject's books (all editions), the latest group in front counting repeated ids.
    void groups_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("merge by name") << 0 << QList<int>{11, 13, 11} << QStringList{"同名", "十三", "同名"}
                                       << QList<int>{2, 1, 2};
        QTest::newRow("empty names merge, kept by id") << 1 << QList<int>{21} << QStringList{""} << QList<int>{2};
        QTest::newRow("unit in no book, yet latest") << 2 << QList<int>{-1} << QStringList{"最新录入"} << QList<int>{1};
        QTest::newRow("latest ids 5, 9, 5 and another subject's")
            << 3 << QList<int>{-1, 31} << QStringList{"最新录入", "三一"} << QList<int>{3, 2};
    }
    void groups()
    {
        QFETCH(int, shape);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, counts);
        switch (shape) {
        case 0: mergeByName(); break;
        case 1:
            addBook(2, "1", {{30, "其他"}, {21, "二一"}});
            setProblems({exam(4, "P4", 2, 21), exam(5, "P5", 2, 22)});
            break;
        case 2:
            addBook(2, "1", {{40, "四十"}});
            setProblems({exam(6, "P6", 2, 41, "四一")}, {}, {"6"});
            break;
        case 3:
            addBook(2, "1", {{31, "三一"}});
            setProblems({exam(5, "A5", 2, 31, "三一"), exam(9, "A9", 2, 31, "三一"), exam(7, "X7", 3, 31, "三一")}, {},
                        {"5", "9", "7", "5", "404"});
            break;
        }
        Face_E_WrongBook *b = open();
        QCOMPARE(b->arr_Unit_Id, ids);
        QCOMPARE(QStringList(b->arr_Unit_Name), names);
        QCOMPARE(b->arr_Unit_ExamNum, counts);
        if (shape == 3) {
            QCOMPARE(codes(b), (QStringList{"A5", "A9", "A5"})); // the latest group is shown
            QCOMPARE(ticked(b), (QStringList{"A5", "A9", "A5"}));
        }
        if (shape == 0) {
            // Both rows of unit 11 list P1 alone, but P1 and the other subject's problem.
            b->UnitBtn(2);
            QCOMPARE(codes(b), (QStringList{"O9", "P1"}));
            QCOMPARE(Var_Example::WrongBook_NowUnit, 2);
        }
    }

    // The shown group starts from the last book's, corrected against this book's groups.
    void shownGroupCorrected_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("units"); // unit groups of the book (no latest group)
        QTest::addColumn<bool>("unanalysed");
        QTest::addColumn<int>("wantType");
        QTest::addColumn<int>("wantUnit");
        QTest::newRow("first book, unanalysed") << 0 << 0 << 2 << true << 0 << 0;
        QTest::newRow("first book, none unanalysed") << 0 << 0 << 2 << false << 1 << 0;
        QTest::newRow("third of two") << 1 << 2 << 2 << true << 1 << 1;
        QTest::newRow("third of five") << 1 << 2 << 5 << true << 1 << 2;
        QTest::newRow("unit, only unanalysed") << 1 << 1 << 0 << true << 0 << 1;
        QTest::newRow("empty book") << 0 << 3 << 0 << false << 1 << -1;
    }
    void shownGroupCorrected()
    {
        QFETCH(int, type);
        QFETCH(int, unit);
        QFETCH(int, units);
        QFETCH(bool, unanalysed);
        QFETCH(int, wantType);
        QFETCH(int, wantUnit);
        QList<QPair<int, QString>> bookUnits;
        QList<Data_Exam> analysed;
        for (int u = 0; u < units; ++u) {
            bookUnits.append({50 + u, QStringLiteral("单元") + QString::number(u)});
            analysed.append(
                exam(100 + u, QStringLiteral("U%1").arg(u), 2, 50 + u, QStringLiteral("单元") + QString::number(u)));
        }
        addBook(2, "1", bookUnits);
        QList<Data_Exam> open_;
        if (unanalysed)
            open_ = {exam(0, "T1", 2), exam(0, "T0", 0), exam(0, "T3", 3)};
        setProblems(analysed, open_);
        Var_Example::WrongBook_ShowType = type;
        Var_Example::WrongBook_NowUnit = unit;
        Face_E_WrongBook *b = open();
        QCOMPARE(Var_Example::WrongBook_ShowType, wantType);
        QCOMPARE(Var_Example::WrongBook_NowUnit, wantUnit);
        if (wantType == 0) {
            // Subject 0 belongs to every book; all start ticked.
            QCOMPARE(codes(b), (QStringList{"T1", "T0"}));
            QCOMPARE(ticked(b), codes(b));
        }
        if (units == 0 && !unanalysed) {
            QCOMPARE(b->int_ShowExam_Num, 0);
            QVERIFY(!b->movie_UnAnalysisBtn->isVisible());
            QVERIFY(!b->sprite_WrongBook->part(QStringLiteral("mc_Screening.mc_Title"))->isVisible());
            QVERIFY(!b->FunChooseBarShown());
            QVERIFY(!b->sprite_WrongBook->part(QStringLiteral("mc_ExamList.mc_MoreBtn"))->isVisible());
        }
    }

    // A unit group lists the problems outside the latest ids newest first, then the latest
    // ones in their order; only those start ticked, and only with an empty group selection.
    void unitOrderAndTicksAcrossGroups()
    {
        addBook(2, "1", {{61, "甲"}, {62, "乙"}});
        setProblems({exam(1, "A", 2, 61, "甲"), exam(2, "B", 2, 61, "甲"), exam(3, "C", 2, 61, "甲"),
                     exam(4, "D", 2, 61, "甲"), exam(5, "E", 2, 62, "乙"), exam(6, "F", 2, 62, "乙")},
                    {}, {"4", "2"});
        Var_Example::WrongBook_ShowType = 1;
        Var_Example::WrongBook_NowUnit = 1; // 甲: after the latest group
        Face_E_WrongBook *b = open();
        QCOMPARE(b->arr_Unit_Id, (QList<int>{-1, 61, 62}));
        QCOMPARE(codes(b), (QStringList{"C", "A", "D", "B"}));
        QCOMPARE(ticked(b), (QStringList{"D", "B"}));
        b->ChooseBtn(0); // C
        // To group 乙: the ticks of 甲 stay, with its mark; "全选" twice leaves them.
        b->UnitBtn(2);
        QCOMPARE(codes(b), (QStringList{"F", "E"}));
        QCOMPARE(ticked(b), QStringList{});
        QVERIFY(mark(b->arr_Unit_Movie.at(1)));
        b->ChooseAllBtn();
        QCOMPARE(b->arr_PracticeExam_VCode, (QList<QString>{"D", "B", "C", "F", "E"}));
        QVERIFY(mark(b->arr_Unit_Movie.at(2)));
        QCOMPARE(b->sprite_WrongBook->field(QStringLiteral("mc_ChooseFinish.txt_Tips"))->text(),
                 QStringLiteral("已选 5 题"));
        b->ChooseAllBtn();
        QCOMPARE(b->arr_PracticeExam_VCode, (QList<QString>{"D", "B", "C"}));
        QVERIFY(!mark(b->arr_Unit_Movie.at(2)));
        // "浏 览" opens the visited problems in tick order from the first.
        b->SeeExamBtn();
        auto *see = qobject_cast<Face_E_SeeExam *>(b->FunSeeExam());
        QVERIFY(see);
        QCOMPARE(see->arr_Exam_VCode, (QStringList{"D", "B", "C"}));
        QCOMPARE(see->int_Exam_Now, 0);
        GuiTest::back(); // closes the visited problem; the book has the back key again
        QVERIFY(!b->FunSeeExam());
        QCOMPARE(b->arr_PracticeExam_VCode, (QList<QString>{"D", "B", "C"}));
        // To the latest group: every tick and mark goes; its problems start ticked.
        b->UnitBtn(0);
        QCOMPARE(codes(b), (QStringList{"D", "B"}));
        QCOMPARE(b->arr_PracticeExam_VCode, (QList<QString>{"D", "B"}));
        QVERIFY(!mark(b->arr_Unit_Movie.at(1)));
    }

    // The unanalysed group opens all ticked and the bar comes 100 ms later; a tick taken
    // back within the wait leaves it out; "浏 览" while it slides out opens nothing; a card
    // opens the visited problem there, over all the group's cards.
    void chooseBar()
    {
        addBook(2, "1", {});
        setProblems({}, {exam(0, "T1", 2), exam(0, "T2", 2)});
        Face_E_WrongBook *b = open();
        QCOMPARE(ticked(b), (QStringList{"T1", "T2"}));
        QVERIFY(b->timer_ChooseFinish.active());
        QCOMPARE(b->timer_ChooseFinish.interval(), 100);
        QVERIFY(!b->FunChooseBarShown());
        b->timer_ChooseFinish.fire();
        QVERIFY(b->FunChooseBarShown());
        settle();
        QCOMPARE(b->sprite_WrongBook->part(QStringLiteral("mc_ChooseFinish"))->y(), 1136 - 90 * b->num_Face_ZoomRate);
        QCOMPARE(b->sprite_WrongBook->field(QStringLiteral("mc_ChooseFinish.txt_Tips"))->text(),
                 QStringLiteral("已选 2 题"));
        QCOMPARE(b->sprite_WrongBook->part(QStringLiteral("mc_ChooseFinish.mc_ChooseAll"))->currentFrame(), 2);
        QCOMPARE(b->int_UnAnalysis_ChooseNum, 2);
        // Both unticked: the bar slides out; "浏 览" meanwhile opens nothing.
        b->ChooseBtn(0);
        b->ChooseBtn(1);
        QVERIFY(Platform::Tween::moving(b->sprite_WrongBook->part(QStringLiteral("mc_ChooseFinish"))));
        b->SeeExamBtn();
        QVERIFY(!b->FunSeeExam());
        settle();
        QVERIFY(!b->FunChooseBarShown());
        // Ticked and unticked within the wait: still out.
        b->ChooseBtn(0);
        QVERIFY(b->timer_ChooseFinish.active());
        b->ChooseBtn(0);
        b->timer_ChooseFinish.fire();
        QVERIFY(!b->FunChooseBarShown());
        b->ExamBtn(1);
        auto *see = qobject_cast<Face_E_SeeExam *>(b->FunSeeExam());
        QVERIFY(see);
        QCOMPARE(see->int_FaceShow_Type, 1);
        QCOMPARE(see->arr_Exam_VCode, (QStringList{"T1", "T2"}));
        QCOMPARE(see->int_Exam_Now, 1);
        GuiTest::screenshot(QStringLiteral("visit-seeexam-text"));
    }

    // "更 多" appends the next ten of the subject's latest problems, unticked, skipping other
    // subjects; it hides once all are shown; the count holds across a group change.
    void moreButton()
    {
        addBook(2, "1", {{70, "七十"}});
        QList<Data_Exam> analysed;
        QStringList latest;
        for (int i = 1; i <= 25; ++i) {
            analysed.append(exam(i, QStringLiteral("L%1").arg(i), 2, 70, "七十"));
            latest << QString::number(i);
            if (i == 3) {
                analysed.append(exam(90, "X90", 3, 70, "七十"));
                latest << "90";
            }
        }
        setProblems(analysed, {}, latest);
        Var_Example::WrongBook_ShowType = 1;
        Var_Example::WrongBook_NowUnit = 0;
        Face_E_WrongBook *b = open();
        Clip *more = b->sprite_WrongBook->part(QStringLiteral("mc_ExamList.mc_MoreBtn"));
        QCOMPARE(b->int_ShowExam_Num, 20);
        QVERIFY(more->isVisible());
        QCOMPARE(b->int_PracticeExam_Num, 20);
        b->MoreBtnBtn(); // below the screen
        QCOMPARE(b->int_ShowExam_Num, 25);
        QVERIFY(!codes(b).contains("X90"));
        QCOMPARE(codes(b).mid(20), (QStringList{"L21", "L22", "L23", "L24", "L25"}));
        QCOMPARE(ticked(b).size(), 20);
        QCOMPARE(b->sprite_WrongBook->part(QStringLiteral("mc_ChooseFinish.mc_ChooseAll"))->currentFrame(), 1);
        QVERIFY(!more->isVisible());
        b->UnitBtn(1);
        b->UnitBtn(0);
        QCOMPARE(b->int_ShowExam_Num, 25);
    }

    // Portrait: the panel opens closed under the toggle "显示单元列表" and slides open and
    // shut; a press on the list closes it. Landscape: the panel stands at the left, scaled,
    // the toggle hidden and the subject in the top bar. A turn keeps ticks and group.
    void layouts()
    {
        mergeByName();
        setProblems(Var_Example::All_Exam_Data, {exam(0, "T1", 2)});
        Face_E_WrongBook *b = open();
        settle();
        Clip *panel = b->sprite_WrongBook->part(QStringLiteral("mc_Screening"));
        Clip *toggle = b->sprite_WrongBook->part(QStringLiteral("mc_ShowScreeningBtn"));
        QCOMPARE(b->int_HasShowScreening, 1);
        QVERIFY(!panel->isVisible());
        QCOMPARE(toggle->field(QStringLiteral("txt_Name"))->text(), QStringLiteral("显示单元列表"));
        QCOMPARE(toggle->field(QStringLiteral("txt_Subject"))->text(), QStringLiteral("数学"));
        QCOMPARE(toggle->field(QStringLiteral("txt_NowShow"))->text(), QStringLiteral("（未分析）"));
        QCOMPARE(b->num_Face_ZoomRate, (640.0 - 60) / 786); // clear of "退出" at the left
        b->ShowScreeningBtn();
        b->ShowScreeningBtn(); // nothing while it slides
        settle();
        QCOMPARE(b->int_HasShowScreening, 0);
        QCOMPARE(panel->y(), 120.0);
        QCOMPARE(toggle->field(QStringLiteral("txt_Name"))->text(), QStringLiteral("隐藏单元列表"));
        GuiTest::screenshot(QStringLiteral("visit-book-portrait"));
        b->RemoveScreeningBtn();
        settle();
        QCOMPARE(b->int_HasShowScreening, 1);
        QVERIFY(!panel->isVisible());
        // Rows: "未分析", the title, then the three unit rows, 65 apart.
        QCOMPARE(b->movie_UnAnalysisBtn->y(), 0.0);
        QCOMPARE(b->arr_Unit_Movie.at(0)->y(), 105.0);
        QCOMPARE(b->arr_Unit_Movie.at(2)->y(), 235.0);
        QCOMPARE(b->num_ScreeningShow_Height, 300.0);

        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        settle();
        QVERIFY(panel->isVisible());
        QVERIFY(!toggle->isVisible());
        QVERIFY(b->sprite_WrongBook->field(QStringLiteral("txt_Subject"))->isVisible());
        QCOMPARE(b->sprite_WrongBook->field(QStringLiteral("txt_Subject"))->text(), QStringLiteral("数学"));
        QCOMPARE(b->num_Face_ZoomRate, (Var_Basic::Screen_ShowWidth - 60) / 1136);
        QCOMPARE(panel->scaleXValue(), b->num_Face_ZoomRate);
        QCOMPARE(panel->x(), 60.0);
        QCOMPARE(b->sprite_WrongBook->part(QStringLiteral("mc_ExamList"))->x(), 60 + 320 * b->num_Face_ZoomRate);
        QCOMPARE(ticked(b), (QStringList{"T1"}));
        GuiTest::screenshot(QStringLiteral("visit-book-landscape"));
    }

    // The controller: the back key goes home without a request, to this subject's card;
    // "下一个" asks for the next page and shows that pupil; "退出" asks first, its back key
    // acts as "取 消", "确 定" gives the back key to the opener.
    // "下一个" stands at the right edge half way down, where a card's tick box stands in a long
    // list: the list leaves the tab's strip free, so that a tap on a tick never fetches the
    // next pupil, upright and across.
    void nextTabLeavesTheTicksFree_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("upright") << QSize(720, 1280);
        QTest::newRow("across") << QSize(1280, 720);
    }
    void nextTabLeavesTheTicksFree()
    {
        QFETCH(QSize, screen);
        addBook(2, "1", {{11, "第一单元"}});
        QList<Data_Exam> many;
        for (int i = 0; i < 8; ++i)
            many << exam(20 + i, QStringLiteral("M%1").arg(i), 2, 11, QStringLiteral("第一单元"));
        setProblems(many, {},
                    {QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"),
                     QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27")});
        Var_Example::Page_HasNext = 1;
        Face_E_WrongBook *b = open(screen);
        settle();
        Clip *next = b->sprite_WrongBook->part(QStringLiteral("mc_NextBtn"));
        QVERIFY(next && next->isVisible());
        const QRectF tab = next->sceneBoundingRect();
        int ticks = 0;
        for (int i = 0; i < b->obj_Cards.FunNum(); ++i) {
            Clip *tick =
                b->obj_Cards.FunCard(i) ? b->obj_Cards.FunCard(i)->part(QStringLiteral("mc_ChooseBtn")) : nullptr;
            if (!tick || !tick->isVisible())
                continue;
            ++ticks;
            QVERIFY2(!tab.intersects(tick->sceneBoundingRect()), qPrintable(QString::number(i)));
        }
        QVERIFY(ticks > 0);
        QVERIFY(GuiTest::checkScreen());
        GuiTest::screenshot(QStringLiteral("visit-book-next-tab-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // "退出" stands at the left edge half way down, where held sideways the group rows stand:
    // the rows leave its strip free, so that no unit's name lies under the tab.
    void exitTabLeavesTheGroupNamesFree()
    {
        QList<QPair<int, QString>> units;
        QList<Data_Exam> problems;
        for (int u = 0; u < 8; ++u) {
            const QString name = QStringLiteral("第%1单元 两位数乘两位数的笔算乘法").arg(u + 1);
            units.append({40 + u, name});
            problems << exam(40 + u, QStringLiteral("U%1").arg(u), 2, 40 + u, name);
        }
        addBook(2, "1", units);
        setProblems(problems);
        Face_E_WrongBook *b = open(QSize(1280, 720));
        settle();
        Clip *exit = b->sprite_WrongBook->part(QStringLiteral("mc_ExitBtn"));
        QVERIFY(exit && exit->isVisible());
        const QRectF tab = exit->sceneBoundingRect();
        int under = 0;
        for (Clip *row : b->arr_Unit_Movie) {
            TextField *name = row ? row->field(QStringLiteral("txt_Name")) : nullptr;
            QVERIFY(name);
            const QRectF at = name->sceneBoundingRect();
            under += at.top() < tab.bottom() && at.bottom() > tab.top();
            QVERIFY2(!tab.intersects(at), qPrintable(name->text()));
        }
        QVERIFY(under > 0); // some rows stand at the tab's height
        QVERIFY(GuiTest::checkScreen());
    }

    void leaving()
    {
        server.reply(
            VisitTest::kCommand,
            VisitTest::reply(server.origin(),
                             QStringLiteral("<pcs><csid>2</csid><csname>数学</csname></pcs>") +
                                 VisitTest::problem(QStringLiteral("item"), {{"course", "2"}, {"verify", "v1"}}),
                             1));
        GuiTest::startStage(QSize(640, 1136));
        Stage::instance()->setFrameTimerRunning(false);
        Var_Basic::User_Session = kSession;
        QPointer<VisitOpener> opener = VisitOpener::FunCreate();
        opener->FunOpenVisit();
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_WrongBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_WrongBook")));
        QVERIFY(!GuiTest::shown(QStringLiteral("example_Detail")));
        QVERIFY(GuiTest::shown(QStringLiteral("mc_NextBtn")));
        // Back home, no request; then into the book again.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail")));
        QVERIFY(!GuiTest::shown(QStringLiteral("example_WrongBook")));
        QCOMPARE(server.commands(VisitTest::kCommand).size(), 1);
        QCOMPARE(Var_Example::DetailFace_ShowSubject, 0); // used by the home view
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_WrongBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_WrongBook")));
        // "下一个" from the book: page 1, the next pupil's home view, the book gone.
        QVERIFY(GuiTest::tap(QStringLiteral("example_WrongBook.mc_NextBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail")));
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("example_WrongBook")));
        QCOMPARE(server.commands(VisitTest::kCommand).size(), 2);
        QVERIFY(server.commands(VisitTest::kCommand).last().text.contains("<next>1</next>"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_WrongBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_WrongBook")));
        // The leave dialog: "确 定" first, "取 消" second; its back key only closes it.
        QVERIFY(GuiTest::tap(QStringLiteral("example_WrongBook.mc_ExitBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QCOMPARE(GuiTest::field(QStringLiteral("t_Tips.txt_Tips"))->text(), QStringLiteral("确定退出浏览吗？"));
        GuiTest::back();
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::shown(QStringLiteral("example_WrongBook")));
        QVERIFY(GuiTest::tap(QStringLiteral("example_WrongBook.mc_ExitBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0")));
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("example_WrongBook")));
        QVERIFY(!GuiTest::shown(QStringLiteral("example_Detail")));
        GuiTest::back();
        QCOMPARE(opener->int_Exit, 1); // the opener's back key again
    }
};

QTEST_MAIN(TestVisitBook)
#include "tst_visitbook.moc"
