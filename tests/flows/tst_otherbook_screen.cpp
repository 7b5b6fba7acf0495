// The practice book of a subject other than maths on the screen stack, over a catalogue and
// lists set in memory, against the in-process stand-in: the group list and the cards in
// portrait and landscape, the browse bar for 19, 20 and 21 problems, the random order, the
// capture origin, the four filing modes with the return to the same problem, and the road
// from the main screen's 语文 book through "顺序浏览" and a verdict back to the reordered book.
#include "Fixtures.h"
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_Pat.h"
#include "Basic/Basic_Parents.h"
#include "Data/Data_Answer.h"
#include "Face/Face_BookCards.h"
#include "Face/Face_BrowseExam.h"
#include "Face/Practice/Face_P_OtherBook.h"
#include "Net/Net_UpExamSituation.h"
#include "Platform/PictureSource.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Show/Show_Main.h"
#include "Show/Show_PracticeOtherBook.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Picture.h"

#include <QtTest>

namespace {
// Shared by the scripted answer and the count of requests in the road test, so both speak of the
// same command.
const QString kReport = QStringLiteral("user.CT_U4Process");

// The number in the code becomes the Id, so "F3" gets 3, and "F1" and "U1" share the Id 1:
// problems are told apart by VCode here. Subject 1 and edition 12 match setCatalogue(). A unit
// other than 101, 0 included, gets the name of the second one.
Data_Exam exam(const QString &code, int unit, int right, const QString &text = {}, const QString &picture = {})
{
    Data_Exam e;
    e.VCode = code;
    e.Id = code.mid(1).toInt();
    e.Subject = 1;
    e.Version = 12;
    e.UnitId = unit;
    e.UnitName = unit == 101 ? QStringLiteral("第一单元") : QStringLiteral("第二单元");
    e.DayRightNum = right;
    e.ProblemText = text;
    e.PictureAddress = picture;
    return e;
}

// 语文 (1) in edition 12: one book with the units 101 and 102.
void setCatalogue()
{
    // The lists run in parallel by index and the two counts must equal their lengths, so a second
    // subject or book needs an entry in each list and a higher count. PracticeBook_Subject picks
    // the subject whose book open() shows.
    Var_Main::Subject_Id = {QStringLiteral("1")};
    Var_Main::Subject_Name = {QStringLiteral("语文")};
    Var_Main::Subject_Version = {QStringLiteral("12")};
    Var_Main::Subject_Num = 1;
    Var_Main::Book_Subject = {QStringLiteral("1")};
    Var_Main::Book_Version = {QStringLiteral("12|1201")};
    Var_Main::Book_UnitData = {Fixtures::units({{"101", "第一单元", {}}, {"102", "第二单元", {}}})};
    Var_Main::Book_Num = 1;
    Var_Main::PracticeBook_Subject = 1;
}

// Each list has its size in a separate variable, so both are written together. A test that later
// removes an entry by hand has to lower the count too, as rebuildsAfterTheBrowseView() does.
void setLists(const QList<Data_Exam> &filed, const QList<Data_Exam> &open = {})
{
    Var_Main::All_Exam_Data = filed;
    Var_Main::All_Exam_Num = int(filed.size());
    Var_Main::AnalysisList_Exam_Data = open;
    Var_Main::AnalysisList_Exam_Num = int(open.size());
}

// n text problems of unit 101, "T0" the newest, all practised as often.
QList<Data_Exam> many(int n)
{
    // With equal counts the book keeps the order of the list, which lets pageBar() work out the
    // first card of a page: T0 on page 0, T20 on page 1.
    QList<Data_Exam> out;
    for (int i = 0; i < n; ++i)
        out.append(exam(QStringLiteral("T") + QString::number(i), 101, 0, QStringLiteral("题 ") + QString::number(i)));
    return out;
}

// The answer editor as the browse view uses it: a view that holds an attempt.
class TestEditor : public Basic_View, public Data_Answer {};

// The controllers are direct children of the application, and Qt keeps children in the order they
// were added, so the last match is the one made latest. It is needed where a route opens the book
// and hands no pointer back. Null when there is none.
template <class T>
T *newest()
{
    const auto all = QCoreApplication::instance()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly);
    return all.isEmpty() ? nullptr : all.last();
}

// Steps the clock until no tween runs. The limit of 40 rounds of 300 ms, 12 seconds of clock time,
// keeps a tween that starts again and again from hanging the test. If at least one round runs, the
// clock is left fixed, also in a test that had set it free.
void endSlides()
{
    for (int i = 0; i < 40 && Platform::Tween::runningCount() > 0; ++i) {
        Platform::Clock::setFixed(Platform::Clock::now().addMSecs(300));
        Platform::Stage::instance()->tickNow();
    }
}
} // namespace

// Tests that open the book directly fill the lists first, because the rows are counted at the
// opening and later changes in the lists don't reach them by themselves. init() leaves a portrait
// stage of 720 x 1280 and a fixed clock; a test for landscape turns the stage itself.
class TestOtherBookScreen : public QObject {
    Q_OBJECT
    StandIn server;
    // A QPointer, so it turns null when the controller is deleted. The tests read that as "the
    // book is gone".
    QPointer<Show_PracticeOtherBook> controller;

    // FunCreate may give no controller, and then the result is null. The empty callback stands for
    // the screen before, as there is nothing to take away.
    Face_P_OtherBook *open()
    {
        controller = Show_PracticeOtherBook::FunCreate([] {});
        return controller ? controller->FunBook() : nullptr;
    }
    static Clip *part(Face_P_OtherBook *b, const QString &path) { return b->sprite_OtherBook->part(path); }
    static QString text(Face_P_OtherBook *b, const QString &path)
    {
        TextField *f = b->sprite_OtherBook->field(path);
        return f ? f->text() : QStringLiteral("<none>");
    }
    // Asks for the whole chain of parents up to the scene, so a part inside a hidden panel doesn't
    // count as shown.
    static bool shown(Clip *c) { return c && c->isVisible() && c->isVisibleTo(nullptr); }
    // Slides are finished first, because the tap goes to the centre worked out at this moment and
    // a moving clip would be missed. A null or hidden clip gives false. The clip must also lie
    // within the screen, so a card far down has to be scrolled in beforehand.
    static bool tapClip(Clip *c)
    {
        endSlides();
        return shown(c) && GuiTest::tapAt(c->sceneBoundingRect().center());
    }
    static bool tap(Face_P_OtherBook *b, const QString &path) { return tapClip(part(b, path)); }
    // The rows as the pupil reads them: name, count when shown, "*" on the shown group.
    static QStringList rows(Face_P_OtherBook *b)
    {
        // The count's visibility is asked relative to its row, not to the scene: in portrait the
        // whole group list is hidden, yet the rows can still be read. Frame 2 marks the chosen
        // group, so a chosen unit with three problems reads "第一单元:3*".
        QStringList out;
        for (Clip *row : std::as_const(b->arr_Unit_Movie)) {
            QString s = row->field(QStringLiteral("txt_Name"))->text();
            if (row->item(QStringLiteral("txt_Num"))->isVisibleTo(row))
                s += QLatin1Char(':') + row->field(QStringLiteral("txt_Num"))->text();
            if (row->currentFrame() == 2)
                s += QLatin1Char('*');
            out << s;
        }
        return out;
    }
    // Reads the entries held by the card view, which are those of the page shown; arr_Exam holds
    // the order the pages are cut from.
    static QStringList cards(Face_P_OtherBook *b)
    {
        QStringList out;
        for (int i = 0; i < b->cards_Exam->FunNum(); ++i)
            out << b->cards_Exam->FunEntry(i).VCode;
        return out;
    }
    static QStringList codes(const QList<Ass_OtherBook::Problem> &list)
    {
        QStringList out;
        for (const auto &p : list)
            out << p.code;
        return out;
    }
    // The stage takes the new size first, then the views are told to lay themselves out for it.
    // Called before open(), it just sets the direction the book starts in.
    static void turn(const QSize &pixels)
    {
        Platform::Stage::instance()->resizeStage(pixels);
        Basic_Parents::FunChangeScreen(pixels.width(), pixels.height());
    }
    static void screenshot(const QString &name)
    {
        endSlides();
        GuiTest::screenshot(name);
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
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("session-57");
        Var_Basic::Tips_SeeFace_Num = 5;
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        Var_Main::Address_Sound = server.origin() + QStringLiteral("/sounds/");
        setCatalogue();
        // The browse view makes its answer editor through this hook. The small editor keeps these
        // tests on the book itself, and cleanup() takes the hook out again because it is static
        // and would outlast the test.
        Face_BrowseExam::fun_CreateDoExam = [](Basic_SubView &slot, const Data_Exam &) {
            return slot.FunOpen(new TestEditor());
        };
        Platform::Clock::setFixed(QDateTime(QDate(2026, 12, 28), QTime(10, 0)));
        GuiTest::startStage(QSize(720, 1280));
    }
    void cleanup()
    {
        // The controllers go first, so no view is left to start new requests while settle() waits.
        // The hook, the picture source and the clock are put back after that, when the views no
        // longer use them.
        for (auto *c : QCoreApplication::instance()->findChildren<Show_Base *>(QString(), Qt::FindDirectChildrenOnly))
            c->FunRemove();
        QVERIFY(TestEnv::settle());
        Face_BrowseExam::fun_CreateDoExam = nullptr;
        Platform::PictureSource::setForTests(nullptr);
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
    }

    // ------------------------------------------------------------ groups and cards

    void groupListAndCards_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("portrait") << QSize(720, 1280);
        QTest::newRow("landscape") << QSize(1280, 720);
    }
    void groupListAndCards()
    {
        QFETCH(QSize, pixels);
        // A picture twice the card's width, a one-line text, a problem with nothing to show,
        // one of another edition (only in its unit's list), one unanalysed and one whose picture
        // is not there.
        server.serve(QStringLiteral("/pictures/p/wide.jpg"), Fixtures::jpeg(1320, 400), "image/jpeg");
        server.serve(QStringLiteral("/pictures/p/gone.jpg"),
                     [](const StandInRequest &) { return StandIn::Raw(QByteArray("no"), "text/plain", 404); });
        setLists({exam("F1", 101, 2, {}, QStringLiteral("p/wide.jpg")),
                  exam("F2", 102, 0, QStringLiteral("一行的题目")), exam("F3", 101, 1),
                  exam("F4", 101, 0, {}, QStringLiteral("p/gone.jpg")),
                  [] {
                      Data_Exam e = exam("F9", 101, 0, QStringLiteral("另一版本"));
                      e.Version = 13;
                      return e;
                  }()},
                 {exam("U1", 0, 5, QStringLiteral("未分析的题"))});
        turn(pixels);
        Face_P_OtherBook *b = open();
        QVERIFY(b);
        const bool portrait = pixels.width() < pixels.height();
        // The unit group counts the practice edition only but lists every problem of its unit.
        QCOMPARE(rows(b), (QStringList{"练一练*", "未分析:1", "第一单元:3", "第二单元:1"}));
        QCOMPARE(text(b, QStringLiteral("mc_ShowScreeningBtn.txt_NowShow")), QStringLiteral("（练一练）"));
        Clip *title = part(b, QStringLiteral("mc_Screening.mc_Title"));
        QVERIFY(title->isVisibleTo(part(b, QStringLiteral("mc_Screening"))));
        // Rows are 65 high. Two of them, "练一练" and "未分析", stand above the title, which puts it at
        // 130. The units begin below its 40, so the second unit, row 3, is at 130 + 40 + 65 = 235.
        QCOMPARE(title->y(), 2 * 65.0);
        QCOMPARE(b->arr_Unit_Movie.at(3)->y(), 2 * 65.0 + 40 + 65);
        // Least practised first; filed before unanalysed on equal counts.
        QCOMPARE(cards(b), (QStringList{"F2", "F4", "F3", "F1", "U1"}));
        // Index 3 is F1. Its picture comes through the event loop, so the kind has to be waited
        // for before the height means anything. The back is 10 higher than the picture's 150,
        // hence 160.
        QTRY_COMPARE(b->cards_Exam->FunDetail(3).kind, Face_BookCards::Kind::Picture);
        QCOMPARE(b->cards_Exam->FunBackHeight(3), 160.0); // 660 x 200, cut to 150
        QCOMPARE(b->cards_Exam->FunBackHeight(0), 85.0);  // one line of text
        QTRY_COMPARE(b->cards_Exam->FunDetail(2).kind, Face_BookCards::Kind::Empty);
        QCOMPARE(b->cards_Exam->FunBackHeight(2), 85.0);
        // Waiting for the request and then for everything to settle makes sure the 404 has been
        // dealt with. Without both, the kind would still be Unknown simply because no answer had
        // come, and the next check would prove nothing.
        QTRY_COMPARE(server.hits(QStringLiteral("/pictures/p/gone.jpg")), 1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(b->cards_Exam->FunDetail(1).kind, Face_BookCards::Kind::Unknown); // keeps loading
        QVERIFY(b->cards_Exam->FunCard(1)->part(QStringLiteral("mc_Loading"))->isVisibleTo(b->cards_Exam->FunCard(1)));
        // The practice mark: look count + 1, on the card's bottom edge.
        for (int i : {0, 3}) {
            Clip *mark = b->cards_Exam->FunCard(i)->part(QStringLiteral("mc_PassNum"));
            // F2 with count 0 shows frame 1 and F1 with count 2 shows frame 3. The mark follows
            // the height of its own card: 85 - 22 = 63 for the text, 160 - 22 = 138 for the
            // picture.
            QCOMPARE(mark->currentFrame(), b->arr_Exam.at(i).rightNum + 1);
            QCOMPARE(mark->y(), b->cards_Exam->FunBackHeight(i) - 22);
        }
        // U1 has the count 5, which would ask for frame 6; the mark stops at frame 4.
        QCOMPARE(b->cards_Exam->FunCard(4)->part(QStringLiteral("mc_PassNum"))->currentFrame(), 4); // 5: the last look
        // Fewer than 20: only the two browse buttons.
        Clip *bar = part(b, QStringLiteral("mc_Choose"));
        QVERIFY(shown(bar));
        QVERIFY(!bar->partVisible(QStringLiteral("mc_AllBtn")) && !bar->partVisible(QStringLiteral("txt_Tips")));
        QCOMPARE(bar->part(QStringLiteral("mc_RandomBtn"))->x(), -150.0);
        // Laid out by the direction.
        const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
        // The scale comes from the width alone. In portrait the list, 786 wide by design, fills
        // the screen. In landscape the design is 1136 wide and the list begins at 320: at a scale
        // of 1 it spans 320 to 1106, beside the groups.
        const double f = portrait ? W / 786 : W / 1136;
        Clip *list = part(b, QStringLiteral("mc_ExamList"));
        QCOMPARE(list->x(), portrait ? 0.0 : 320 * f);
        QCOMPARE(list->y(), portrait ? 120.0 : 60.0);
        QCOMPARE(list->scaleXValue(), f);
        QCOMPARE(bar->y() + 90 * f, H);
        QCOMPARE(bar->x(), list->x() + 786 * f / 2);
        QCOMPARE(shown(part(b, QStringLiteral("mc_Screening"))), !portrait);
        QCOMPARE(shown(part(b, QStringLiteral("mc_ShowScreeningBtn"))), portrait);
        screenshot(portrait ? QStringLiteral("otherbook-portrait") : QStringLiteral("otherbook-landscape"));
        if (portrait) {
            QVERIFY(tap(b, QStringLiteral("mc_ShowScreeningBtn")));
            endSlides();
            // Here 0 means that the group list is open and 1 that it is closed; the checks after
            // closing it and after the turn expect 1.
            QCOMPARE(b->int_HasShowScreening, 0);
            QCOMPARE(text(b, QStringLiteral("mc_ShowScreeningBtn.txt_Name")), QStringLiteral("隐藏单元列表"));
            screenshot(QStringLiteral("otherbook-portrait-groups"));
            // A tap on the list under the shade closes it.
            Clip *area = part(b, QStringLiteral("mc_ExamListBack"));
            QVERIFY(GuiTest::tapAt(area->sceneBoundingRect().bottomLeft() + QPointF(40, -250)));
            endSlides();
            QCOMPARE(b->int_HasShowScreening, 1);
            QVERIFY(!part(b, QStringLiteral("mc_Screening"))->isVisible());
            // Opened once more because the rows are tapped next, and tapClip() refuses a row
            // inside a hidden list. In landscape the list is on the screen already.
            QVERIFY(tap(b, QStringLiteral("mc_ShowScreeningBtn")));
            endSlides();
        }
        // A row chooses its group: the rows are drawn again, the counts are not made again.
        Var_Main::All_Exam_Data[1].UnitId = 101;
        QVERIFY(tapClip(b->arr_Unit_Movie.at(2)));
        // F2 has just been moved to unit 101 in the data. A new count would give 4 for that unit,
        // but the rows keep 3 and 1 from the opening. The cards are picked from the lists as they
        // are now: F2, F4 and F9 with count 0 in list order, then F3 with 1 and F1 with 2.
        QCOMPARE(rows(b), (QStringList{"练一练", "未分析:1", "第一单元:3*", "第二单元:1"}));
        QCOMPARE(cards(b), (QStringList{"F2", "F4", "F9", "F3", "F1"}));
        QCOMPARE(text(b, QStringLiteral("mc_ShowScreeningBtn.txt_NowShow")), QStringLiteral("（第一单元）"));
        // Turning keeps the group and the cards, the lists back at their tops.
        turn(QSize(pixels.height(), pixels.width()));
        QCOMPARE(b->int_Now_ShowUnit, 2);
        QCOMPARE(cards(b).size(), 5);
        QCOMPARE(b->int_HasShowScreening, 1);
        // "portrait" still tells the direction the test began in, so after the turn the expected
        // values are the other way round: a list that began at 120 now stands at 60, and the group
        // list is shown where it was hidden.
        QCOMPARE(part(b, QStringLiteral("mc_ExamList"))->y(), portrait ? 60.0 : 120.0);
        QCOMPARE(shown(part(b, QStringLiteral("mc_Screening"))), portrait);
    }

    void noProblemOfTheSubject()
    {
        // Unit and edition fit the book and just the subject differs, so it is the subject that
        // keeps the problem out. Not even the "练一练" row is drawn then.
        Data_Exam other = exam("M1", 101, 0, QStringLiteral("数学题"));
        other.Subject = 2;
        setLists({other});
        Face_P_OtherBook *b = open();
        QVERIFY(b->arr_Unit_Movie.isEmpty());
        QVERIFY(!part(b, QStringLiteral("mc_Choose"))->isVisible());
        QCOMPARE(b->cards_Exam->FunNum(), 0);
        // Called directly because the bar with their buttons is hidden and can't be tapped. With
        // no entries neither may open a browse view.
        b->OrderBtn();
        b->RandomBtn();
        QVERIFY(!b->sprite_BrowseExam);
    }

    // ------------------------------------------------------------ pages

    void pageBar_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("pageButtons");
        QTest::addColumn<QList<int>>("pages"); // cards on each page as "换一批" goes round
        QTest::newRow("19") << 19 << false << QList<int>{19};
        // Twenty is the smallest number that brings the page buttons, although one page holds them
        // all. "换一批" then goes from page 0 to page 0 and shows the same 20 again; with 21 it goes
        // to the single T20 and back.
        QTest::newRow("20") << 20 << true << QList<int>{20, 20};
        QTest::newRow("21") << 21 << true << QList<int>{20, 1, 20};
    }
    void pageBar()
    {
        QFETCH(int, n);
        QFETCH(bool, pageButtons);
        QFETCH(QList<int>, pages);
        setLists(many(n));
        Face_P_OtherBook *b = open();
        Clip *bar = part(b, QStringLiteral("mc_Choose"));
        QCOMPARE(bar->partVisible(QStringLiteral("mc_AllBtn")), pageButtons);
        QCOMPARE(bar->partVisible(QStringLiteral("mc_NextBtn")), pageButtons);
        QCOMPARE(bar->partVisible(QStringLiteral("txt_Tips")), pageButtons);
        QCOMPARE(bar->part(QStringLiteral("mc_OrderBtn"))->x(), pageButtons ? 200.0 : 50.0);
        QCOMPARE(cards(b).size(), pages.at(0));
        if (!pageButtons)
            return;
        QCOMPARE(text(b, QStringLiteral("mc_Choose.txt_Tips")), QStringLiteral("（最多显示20题）"));
        // Frame 2 marks the way of showing in use: pages at first, with "所 有" on frame 1. The two
        // swap when "所 有" is tapped.
        QCOMPARE(bar->part(QStringLiteral("mc_NextBtn"))->currentFrame(), 2);
        for (int k = 1; k < pages.size(); ++k) {
            QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_NextBtn")));
            QCOMPARE(cards(b).size(), pages.at(k));
            // Pages are counted from 0. With 21 problems the first tap gives page 1, beginning
            // with T20, and the second comes round to page 0 and T0.
            QCOMPARE(cards(b).first(), QStringLiteral("T") + QString::number(20 * b->int_NowShow_Page));
        }
        // "所 有" shows the whole group; "换一批" comes back to the page shown before.
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_NextBtn")));
        // The loop ends on page 0 and the tap above goes one further. With 21 problems this is
        // page 1, so a book that went back to its first page after "所 有" would be noticed; with 20
        // it is page 0 again.
        const int page = b->int_NowShow_Page;
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_AllBtn")));
        QCOMPARE(cards(b).size(), n);
        QCOMPARE(bar->part(QStringLiteral("mc_AllBtn"))->currentFrame(), 2);
        QCOMPARE(bar->part(QStringLiteral("mc_NextBtn"))->currentFrame(), 1);
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_NextBtn")));
        QCOMPARE(b->int_NowShow_Page, page);
        QCOMPARE(b->int_ShowExam_Type, 2);
        // A card browses the page shown from the tapped card (the last one, scrolled to).
        const QStringList shownPage = cards(b);
        Clip *list = part(b, QStringLiteral("mc_ExamList"));
        // Moves the list so that the end of the cards meets the lower edge of the visible area,
        // which begins at 120 in portrait. The last of 20 cards would otherwise lie below the
        // screen, out of reach of a tap.
        list->setY(120 + b->num_ExamMask_Height - b->num_ExamShow_Height);
        const int at = int(shownPage.size()) - 1;
        QVERIFY(tapClip(b->cards_Exam->FunCard(at)->part(QStringLiteral("mc_ExamBtn"))));
        QVERIFY(b->sprite_BrowseExam);
        QCOMPARE(b->arr_BrowseExam_VCode, shownPage);
        QCOMPARE(b->sprite_BrowseExam->int_NowShow_Exam, at);
    }

    // ------------------------------------------------------------ browse lists

    void browseLists()
    {
        // F2, F3 and U1 have count 0 and F1 has 1. U1 comes after the filed ones of its count but
        // before F1, so its type 1 stands in the middle of the list and a mix-up of types and
        // codes would show.
        setLists({exam("F1", 101, 1, QStringLiteral("一")), exam("F2", 101, 0, QStringLiteral("二")),
                  exam("F3", 102, 0, QStringLiteral("三"))},
                 {exam("U1", 0, 0, QStringLiteral("四"))});
        Face_P_OtherBook *b = open();
        QCOMPARE(codes(b->arr_Exam), (QStringList{"F2", "F3", "U1", "F1"}));
        QVERIFY(tapClip(b->cards_Exam->FunCard(2)->part(QStringLiteral("mc_ExamBtn"))));
        QVERIFY(b->sprite_BrowseExam);
        QCOMPARE(b->sprite_BrowseExam->int_Enter_Type, 1);
        QCOMPARE(b->sprite_BrowseExam->int_NowShow_Exam, 2);
        QCOMPARE(b->arr_BrowseExam_Type, (QList<int>{0, 0, 1, 0}));
        GuiTest::back();
        QTRY_VERIFY(!b->sprite_BrowseExam);
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_OrderBtn")));
        QCOMPARE(b->arr_BrowseExam_VCode, (QStringList{"F2", "F3", "U1", "F1"}));
        QCOMPARE(b->sprite_BrowseExam->int_NowShow_Exam, 0);
        b->FunRemoveBrowseExam();
        // Random: each entry once with its own type, from the start; the orders vary.
        QSet<QString> orders;
        // Four entries have 24 possible orders, so 40 draws that all come out alike are
        // practically ruled out for a real shuffle.
        for (int k = 0; k < 40; ++k) {
            QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_RandomBtn")));
            QVERIFY(b->sprite_BrowseExam);
            QCOMPARE(b->sprite_BrowseExam->int_NowShow_Exam, 0);
            QStringList got = b->arr_BrowseExam_VCode;
            // The type list must be shuffled together with the codes: wherever U1 lands, the 1 has
            // to be at the same index.
            for (int i = 0; i < got.size(); ++i)
                QCOMPARE(b->arr_BrowseExam_Type.at(i), got.at(i) == QLatin1String("U1") ? 1 : 0);
            // The order is noted before the sort, which makes each round's list the same so that
            // it can be compared for completeness.
            orders.insert(got.join(QLatin1Char(',')));
            got.sort();
            QCOMPARE(got, (QStringList{"F1", "F2", "F3", "U1"}));
            b->FunRemoveBrowseExam();
        }
        QVERIFY(orders.size() > 1);
        // One problem: the browse view opens on it.
        b->UnitBtn(3); // 第二单元
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_RandomBtn")));
        QCOMPARE(b->arr_BrowseExam_VCode, QStringList{"F3"});
    }

    // ------------------------------------------------------------ routes

    void captureOrigin_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("patType");
        QTest::newRow("camera") << "mc_PatBtn" << 1;
        QTest::newRow("gallery") << "mc_PictureBtn" << 2;
    }
    void captureOrigin()
    {
        QFETCH(QString, button);
        QFETCH(int, patType);
        setLists(many(3));
        Var_Main::PracticeBook_Subject = 1;
        auto *source = Platform::TestPictureSource::install();
        source->boo_Library = true;
        // The queued answer is a cancel, so the capture opens, gives no picture and ends. That is
        // the case in which the book must still be there with its cards.
        source->arr_Queued = {Platform::TestPictureSource::cancel()};
        Face_P_OtherBook *b = open();
        QVERIFY(tap(b, button));
        QTRY_COMPARE(source->arr_Opened.size(), 1);
        QCOMPARE(Var_Picture::Pat_Type, patType);
        // The origin 2 is what brings the pupil back to this book: the capture flow row of
        // routesInstalledAtStartUp() sets the same value before FunPictureBack.
        QCOMPARE(Var_Picture::Pat_EnterType, 2);
        QCOMPARE(Var_Picture::Pat_Subject, 1);
        QVERIFY(TestEnv::settle());
        // Given up: the book stays as it was.
        QVERIFY(controller && controller->FunBook() == b);
        QCOMPARE(cards(b).size(), 3);
    }

    // Every screen that returns to a practice book reaches this one for a subject other
    // than maths, taking itself away once.
    void routesInstalledAtStartUp_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("main screen") << 0;
        QTest::newRow("practice session") << 1;
        QTest::newRow("filing flow") << 2;
        QTest::newRow("capture flow") << 3;
    }
    void routesInstalledAtStartUp()
    {
        QFETCH(int, route);
        setLists(many(2));
        // The caller's screen must be taken away exactly once: 0 would leave it under the book, 2
        // would remove it twice.
        int removed = 0;
        const auto remove = [&removed] { ++removed; };
        switch (route) {
        case 0: Show_Routes::FunPracticeBook(remove); break;
        // The second callback is for a book that can't be opened. With two problems in the list it
        // must not run; QFAIL leaves just the lambda but still marks the test as failed.
        case 1: Show_Routes::FunPracticeBook(remove, [] { QFAIL("the book gave up"); }); break;
        case 2: Show_Routes::PracticeOtherBook(remove); break;
        default: Var_Picture::Pat_EnterType = 2; Show_Routes::FunPictureBack(remove);
        }
        auto *book = newest<Show_PracticeOtherBook>();
        QVERIFY(book && book->FunBook());
        QCOMPARE(removed, 1);
        QCOMPARE(cards(book->FunBook()).size(), 2);
    }

    void filingModes_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("bookStays");
        // All four problems have count 0, so the cards stand as F1, F2, U1, U2 and "start" is an
        // index into that order. The same event gives mode 0 for an unanalysed problem and mode 1
        // for a filed one.
        QTest::newRow("file an unanalysed one") << "FunAnalysis" << 2 << "U1" << 0 << false;
        QTest::newRow("re-file a filed one") << "FunAnalysis" << 1 << "F2" << 1 << false;
        QTest::newRow("record an explanation") << "FunShowExplain" << 1 << "F2" << 2 << true;
        QTest::newRow("add an answer") << "FunShowAddAnswer" << 1 << "F2" << 3 << true;
    }
    void filingModes()
    {
        QFETCH(QString, event);
        QFETCH(int, start);
        QFETCH(int, mode);
        QFETCH(bool, bookStays);
        setLists({exam("F1", 101, 0, QStringLiteral("一")), exam("F2", 101, 0, QStringLiteral("二"))},
                 {exam("U1", 0, 0, QStringLiteral("三")), exam("U2", 0, 0, QStringLiteral("四"))});
        int enterType = -1, type = -1;
        QStringList handed;
        std::function<void()> removeBook;
        // Takes the place of the filing flow and records what the book hands over. The callback
        // that removes the book is kept, not called, so the test can look at the state before and
        // after it runs.
        Show_Routes::Analysis = [&](int e, int t, int count, const QStringList &c, std::function<void()> r) {
            enterType = e;
            type = t;
            QCOMPARE(count, int(c.size()));
            handed = c;
            removeBook = std::move(r);
        };
        Face_P_OtherBook *b = open();
        QVERIFY(tapClip(b->cards_Exam->FunCard(start)->part(QStringLiteral("mc_ExamBtn"))));
        QVERIFY(b->sprite_BrowseExam);
        b->sprite_BrowseExam->dispatch(event);
        QCOMPARE(enterType, 1);
        QCOMPARE(type, 0);
        QCOMPARE(handed.size(), 1);
        QTEST(handed.first(), "code");
        QCOMPARE(Var_Main::Analysis_Type, mode);
        QVERIFY(!b->sprite_BrowseExam);
        removeBook();
        // Carries out waiting deleteLater() calls now. The QPointer turns null only when the
        // object is really destroyed, so without this the next line could still find a controller
        // that is on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(!controller.isNull(), bookStays);
        if (!bookStays) {
            // The filing flow's return: a new book, on its first group, page 0, pages of 20.
            Show_Routes::PracticeOtherBook([] {});
            auto *next = newest<Show_PracticeOtherBook>();
            QVERIFY(next && next->FunBook());
            QCOMPARE(next->FunBook()->int_Now_ShowUnit, 0);
            QCOMPARE(next->FunBook()->int_NowShow_Page, 0);
            QCOMPARE(next->FunBook()->int_ShowExam_Type, 2);
            return;
        }
        // The explanation or the answer is made: back on the same problem of the same list.
        Var_Main::Analysis_Over();
        QVERIFY(b->sprite_BrowseExam);
        QCOMPARE(b->sprite_BrowseExam->arr_Exam_VCode, (QStringList{"F1", "F2", "U1", "U2"}));
        QCOMPARE(b->sprite_BrowseExam->int_NowShow_Exam, start);
        // The first back closes the browse view, and the wait makes sure it is gone; otherwise the
        // second back could reach that view and not the book.
        GuiTest::back();
        QTRY_VERIFY(!b->sprite_BrowseExam);
        GuiTest::back(); // the book's own exit now
        QTRY_VERIFY(!controller);
        QTRY_VERIFY(newest<Show_Main>());
    }

    // A delete reported by the browse view counts the groups again; a close orders the
    // shown group again by the reports' counts, the rows keeping theirs.
    void rebuildsAfterTheBrowseView()
    {
        setLists({exam("F1", 101, 0, QStringLiteral("一")), exam("F2", 101, 1, QStringLiteral("二")),
                  exam("F3", 102, 1, QStringLiteral("三"))});
        Face_P_OtherBook *b = open();
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_OrderBtn")));
        // Plays what the reports and a delete would do to the data: F1 goes from 0 to 3 and F3
        // disappears. On closing, the cards become F2 (1), F1 (3), while the rows still show
        // "第二单元:1" until FunDeleteExam has them counted again.
        Var_Main::All_Exam_Data[0].DayRightNum = 3;
        Var_Main::All_Exam_Data.removeAt(2);
        Var_Main::All_Exam_Num = 2;
        b->sprite_BrowseExam->dispatch(Basic_Events::FunExit);
        QVERIFY(!b->sprite_BrowseExam);
        QCOMPARE(cards(b), (QStringList{"F2", "F1"}));
        QCOMPARE(rows(b), (QStringList{"练一练*", "第一单元:2", "第二单元:1"}));
        QVERIFY(tap(b, QStringLiteral("mc_Choose.mc_OrderBtn")));
        b->sprite_BrowseExam->dispatch(Basic_Events::FunDeleteExam);
        QVERIFY(b->sprite_BrowseExam); // stays open
        QCOMPARE(rows(b), (QStringList{"练一练*", "第一单元:2"}));
    }

    // ------------------------------------------------------------ the road

    void roadFromTheMainScreen()
    {
        // This road waits on real requests and animations, so the time must run by itself.
        Platform::Clock::setFixed(std::nullopt);
        QVERIFY(TestEnv::useDefaultScript(server));
        // Three 语文 problems of the pupil: 501 of the script and two text problems practised once.
        const QString item = QStringLiteral(
            "<item><id>%1</id><width>640</width><path>%2</path><course>1</course><bbid>12</bbid><dyid>101</dyid>"
            "<verify>%3</verify><dcrbtxt>%4</dcrbtxt><daytimes>%5</daytimes><createdt>2026-12-2%6</createdt></item>");
        // The fifth value is the practice count and the sixth completes the date, so "3" makes
        // 2026-12-23. Problem 501 is the last and oldest in the reply but has count 0, which puts
        // it first on the cards.
        server.reply(QStringLiteral("user.CT_GTopics4Finished"),
                     standInReply(QStringLiteral("user.CT_GTopics4Finished"),
                                  item.arg("503", "", "20261223080000001", "写出“春”的反义词。", "1", "3") +
                                      item.arg("504", "", "20261222080000001", "给“晴”组两个词。", "1", "2") +
                                      item.arg("501", "upload/p501.jpg", "20261220093012345", "", "0", "0") +
                                      QStringLiteral("<nextpage>0</nextpage>")));
        // The answer to a report carries the new count. With 2 the problem 501 passes the two that
        // have 1, so the order changes from 501, 503, 504 to 503, 504, 501.
        server.reply(kReport, standInReply(kReport, QStringLiteral("<rst3>1</rst3><daytimes>2</daytimes>")));
        QVERIFY(AppStart::shelf()); // the second start shows the subjects the lists brought
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Book0.txt_Name"))->text(), QStringLiteral("语文"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Book0.mc_PracticeBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("practice_OtherBook")));
        // The clip found by name is the drawn part; the book that owns it is its parent object.
        auto *b = qobject_cast<Face_P_OtherBook *>(GuiTest::clip(QStringLiteral("practice_OtherBook"))->parentObject());
        QVERIFY(b);
        QCOMPARE(rows(b), (QStringList{"练一练*", "第一单元 识字:3"}));
        const QStringList before = cards(b);
        QCOMPARE(before.size(), 3);
        QCOMPARE(before.first(), QStringLiteral("20261220093012345")); // never practised
        QTRY_COMPARE(b->cards_Exam->FunDetail(0).kind, Face_BookCards::Kind::Picture);
        screenshot(QStringLiteral("otherbook-road-book"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Choose.mc_OrderBtn")));
        QTRY_VERIFY(b->sprite_BrowseExam && b->sprite_BrowseExam->int_HasShowProblem == 1);
        Face_BrowseExam *v = b->sprite_BrowseExam;
        QCOMPARE(v->str_Exam_VCode, before.first());
        // The verdict bar slides in, and both the picture and the tap need it at rest.
        QTRY_VERIFY(!Platform::Tween::moving(v->sprite_BrowseExam->part(QStringLiteral("mc_FinishChoose"))));
        screenshot(QStringLiteral("otherbook-road-browse"));
        QVERIFY(tapClip(v->sprite_BrowseExam->part(QStringLiteral("mc_FinishChoose.mc_MasterBtn"))));
        QTRY_COMPARE(server.commands(kReport).size(), 1);
        QVERIFY(server.commands(kReport).at(0).text.contains(QLatin1String("<topicid>501</topicid>")));
        QTRY_VERIFY(std::any_of(Var_Main::All_Exam_Data.cbegin(), Var_Main::All_Exam_Data.cend(),
                                [](const Data_Exam &e) { return e.Id == 501 && e.DayRightNum == 2; }));
        GuiTest::back();
        QTRY_VERIFY(!b->sprite_BrowseExam);
        // Reordered by the new count; the row keeps its count.
        QCOMPARE(cards(b), (QStringList{before.at(1), before.at(2), before.at(0)}));
        QCOMPARE(rows(b), (QStringList{"练一练*", "第一单元 识字:3"}));
        screenshot(QStringLiteral("otherbook-road-reordered"));
        // Its back key goes to the main screen, scrolled to 语文.
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }
};

QTEST_MAIN(TestOtherBookScreen)
#include "tst_otherbook_screen.moc"
