// The wrong-question book on the screen stack, over lists set in memory: its groups, its
// layout in both orientations, the problem list with its order, pre-ticks and selections,
// the action bar, the cards' size bands and late pictures, the delete with its server
// commands and the delete file, the print panel and the print history, and the controller's
// routes.
#include "GuiTest.h"
#include "StandIn.h"
#include "Fixtures.h"
#include "TestEnv.h"

#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Face/Face_BookCards.h"
#include "Face/Face_BrowseExam.h"
#include "Face/Face_WrongBook.h"
#include "Face/Face_WrongBookPrint.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_DeleteData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_ExamList.h"
#include "Net/Net_AnalysisList.h"
#include "Net/Net_ListDownload.h"
#include "Net/Net_PrintExam.h"
#include "Net/Net_PrintList.h"
#include "Platform/Clip.h"
#include "Platform/Clipboard.h"
#include "Platform/Clock.h"
#include "Platform/Http.h"
#include "Platform/InputField.h"
#include "Platform/PictureSource.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Show/Show_Routes.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"
#include "Var/Var_Picture.h"

#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QtTest>

namespace {
// Builds one problem record. Its unit name defaults to "单元" plus the unit number, so unit 102
// reads "单元102" and a group row can be checked by name. An id of 0 stands for a problem without a
// server id: the delete sends no command for it and the print panel leaves it out.
Data_Exam exam(const QString &code, int id, int subject, int version, int unit, const QString &unitName = QString())
{
    Data_Exam e;
    e.VCode = code;
    e.Id = id;
    e.Subject = subject;
    e.Version = version;
    e.UnitId = unit;
    e.UnitName = unitName.isEmpty() ? QStringLiteral("单元") + QString::number(unit) : unitName;
    e.ProblemText = QStringLiteral("题目 ") + code; // a text: no picture to load
    return e;
}

// Replaces the three lists the book is built from. The lists and their counts are separate
// globals, so both are written here together; a list set without its count would leave the two
// disagreeing. `open` is the unanalysed list, and `latest` holds ids as texts, as the latest group
// compares them.
void setLists(const QList<Data_Exam> &filed, const QList<Data_Exam> &open = {}, const QStringList &latest = {})
{
    Var_Main::All_Exam_Data = filed;
    Var_Main::All_Exam_Num = int(filed.size());
    Var_Main::AnalysisList_Exam_Data = open;
    Var_Main::AnalysisList_Exam_Num = int(open.size());
    Var_Main::Recently_Exam_Id = latest;
    Var_Main::Recently_Exam_Num = int(latest.size());
}

// Subject 1 (语文) with edition choice 12, subject 2 (数学) with none; one book of subject 1
// in edition 12 with units 101, 102, 103 in that order.
void setCatalogue(const QString &choice = QStringLiteral("12"), const QString &bookEdition = QStringLiteral("12"))
{
    // The three subject lists are parallel: index 0 is subject 1 with its name and edition choice,
    // index 1 is subject 2. Their length has to agree with Subject_Num.
    Var_Main::Subject_Id = {QStringLiteral("1"), QStringLiteral("2")};
    Var_Main::Subject_Name = {QStringLiteral("语文"), QStringLiteral("数学")};
    Var_Main::Subject_Version = {choice, QStringLiteral("0")};
    Var_Main::Subject_Num = 2;
    QList<Fixtures::Unit> units;
    // The catalogue calls its units "目录101" and so on while the problems say "单元101". The
    // differing words let a test tell which of the two a group took its name from.
    for (int u : {101, 102, 103})
        units.append({QString::number(u), QStringLiteral("目录") + QString::number(u), {}});
    Var_Main::Book_Subject = {QStringLiteral("1")};
    Var_Main::Book_Version = {bookEdition};
    Var_Main::Book_UnitData = {Fixtures::units(units)};
    Var_Main::Book_Num = 1;
}

// Writes the group rows as "name:count" in their shown order, for example "单元102:2", so that
// names, counts and order are compared in one go. Both arrays need at least int_Unit_Num entries.
QStringList groupTexts(const Face_WrongBook *b)
{
    QStringList out;
    for (int k = 0; k < b->int_Unit_Num; ++k)
        out << b->arr_Unit_Name.at(k) + QLatin1Char(':') + QString::number(b->arr_Unit_ExamNum.at(k));
    return out;
}

// A plain one-coloured image of a given size, for places where the size matters and the content
// does not.
QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img;
}
} // namespace

// Each test sets the global lists, opens one book over them and then reads the book's public
// fields or taps its parts. The book reads Var_Main when it is built, so lists, kept group and
// screen have to be set before open().
class TestWrongBook : public QObject {
    Q_OBJECT
    StandIn server;
    // Goes to null by itself when the controller is deleted. The tests use that to tell whether
    // the book was left or replaced, and cleanup uses it to see whether there is still something
    // to remove.
    QPointer<Show_WrongBook> controller;
    Platform::TestClipboard *clipboard = nullptr;

    // Sets the subject first, since the book is built inside FunCreate. When it returns, groups,
    // cards and ticks are already in place and can be read without waiting; pictures and server
    // replies come later. Gives null when no controller was made.
    Face_WrongBook *open(int subject = 1)
    {
        Var_Main::WrongBook_Subject = subject;
        controller = Show_WrongBook::FunCreate([] {});
        return controller ? controller->FunBook() : nullptr;
    }
    // Starts the stage at a pixel size. init() has already done so in portrait, so a test that
    // wants another size calls this again before it opens its book.
    void screen(const QSize &pixels) { GuiTest::startStage(pixels); }
    // The device turns: its screen has the new size, then the app lays out again.
    static void turn(double w, double h)
    {
        Stage::instance()->resizeStage(QSize(qRound(w), qRound(h)));
        Basic_Parents::FunChangeScreen(w, h);
    }
    // Finds a clip by its dotted path below the book's own sprite, for example
    // "mc_ChooseFinish.mc_SeeBtn".
    static Clip *part(Face_WrongBook *b, const char *path) { return b->sprite_WrongBook->part(QLatin1String(path)); }
    // The problem list moved from its rest at `top` so that card i's top stands there.
    static void scrollTo(Face_WrongBook *b, double top, int i)
    {
        // Card tops are in the list's own units while the list's position is in its parent's, so
        // the distance is taken as the difference of two mapped points, which brings in the list's
        // zoom. A card at 7100 under a zoom of 0.5 would move the list up by 3550.
        Clip *list = part(b, "mc_ExamList");
        list->setPos(list->x(), top - (list->mapToParent(0, b->obj_Cards.FunTop(i)).y() - list->mapToParent(0, 0).y()));
    }
    static QString text(Face_WrongBook *b, const char *path)
    {
        TextField *f = b->sprite_WrongBook->field(QLatin1String(path));
        return f ? f->text() : QStringLiteral("<none>");
    }
    // Taps through the stage at the middle of the part, as a finger would, and so goes through the
    // buttons' own handling. A missing or hidden part gives false. True does not mean the button
    // acted: a disabled one is tapped successfully too.
    static bool tapPart(Face_WrongBook *b, const QString &path)
    {
        Clip *c = b->sprite_WrongBook->part(path);
        if (!c || !c->isVisible())
            return false;
        return GuiTest::tapAt(c->sceneBoundingRect().center());
    }
    // The book's question box, or null while none is up; the tests read null as "nothing was
    // asked".
    static Basic_Tips *tips(Face_WrongBook *b) { return b->slot_DeleteTips.FunView<Basic_Tips>(); }
    // The labels of the visible action buttons from left to right. Each is paired with its x and
    // the pairs are sorted, so the result follows the layout on screen and not the order of the
    // names below.
    static QStringList shownButtons(Face_WrongBook *b)
    {
        QList<QPair<double, QString>> shown;
        for (const char *name :
             {"mc_SeeBtn", "mc_PrintBtn", "mc_DeleteBtn", "mc_PracticeBtn", "mc_AnalysisBtn", "mc_AnalysisAllBtn"}) {
            // The joined QByteArray is a temporary that lives until the end of this statement,
            // long enough for part() to read its characters.
            Clip *c = part(b, (QByteArray("mc_ChooseFinish.") + name).constData());
            if (c && c->isVisible())
                shown.append({c->x(), c->field(QStringLiteral("txt_Name"))->text()});
        }
        std::sort(shown.begin(), shown.end());
        QStringList out;
        for (const auto &s : shown)
            out << s.second;
        return out;
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    // The book's state is in globals that outlive a test, so what a test may change is put back
    // here: kept group, number of latest problems listed, print files, user and lists. The stage
    // comes last, over lists that are empty again.
    void init()
    {
        TestEnv::freshCase(server);
        Platform::HttpClient::setTimeoutMs(5000);
        clipboard = Platform::TestClipboard::install();
        Var_Main::WrongBook_ShowType = 0;
        Var_Main::WrongBook_NowShowUnit = 0;
        Var_Main::WrongBook_Version = 0;
        // "More" raises this number by ten and the raised value stays in Var_Main, so without this
        // line a later test would start with more than twenty latest problems.
        Var_Main::Recently_ShowNum = 20;
        Var_Main::Print_File_Num = 0;
        // Net_Print_Success is a global that ends at 2 once the print history was fetched, and no
        // request is sent after that. The tests that count history requests need it back at its
        // start.
        Var_Net::Reset();
        // The user id shows up in the cache folder "Cache/57/" and in the print address, the
        // session text in the <uid> of the server commands. The tests compare both literally.
        Var_Basic::User_Id = 57;
        Var_Basic::User_Session = QStringLiteral("session-57");
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        setCatalogue();
        setLists({});
        screen(QSize(720, 1280));
    }
    // Removes a book that is still open while its stage exists, and only then stops the app and
    // takes out the test clipboard and picture source. Tests that led out of the book arrive here
    // with a null controller.
    void cleanup()
    {
        if (controller)
            controller->FunRemove();
        // Some tests leave the clock standing at a fixed time. Left so, the slides of later tests
        // would not move on.
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::stopApp();
        Platform::Clipboard::setForTests(nullptr);
        Platform::PictureSource::setForTests(nullptr);
    }

    // ------------------------------------------------------------ groups

    void groups_data()
    {
        // The kept type and unit are what an earlier visit left in Var_Main; showType and showUnit
        // are what the book makes of them. Type 0 is the unanalysed group, type 1 a row of the
        // group list, and the unit is the index of that row.
        QTest::addColumn<QList<Data_Exam>>("filed");
        QTest::addColumn<QList<Data_Exam>>("unanalysedList");
        QTest::addColumn<QStringList>("latest");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("bookEdition");
        QTest::addColumn<int>("keptType");
        QTest::addColumn<int>("keptUnit");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("showType");
        QTest::addColumn<int>("showUnit");
        QTest::addColumn<int>("unanalysed");
        // The first problem is of unit 102 and the second of unit 101, so a group list in order of
        // appearance would differ from one in book order.
        const Data_Exam a = exam("A", 11, 1, 12, 102), b = exam("B", 12, 1, 12, 101), c = exam("C", 13, 1, 12, 102);
        // The three that do not fit the ordinary unit groups: one of unit 0, one of edition 14
        // where the pupil has chosen 12, and one of another subject.
        const Data_Exam zero = exam("Z", 14, 1, 12, 0), other = exam("O", 15, 1, 14, 103),
                        maths = exam("M", 16, 2, 0, 201);
        const Data_Exam open1 = exam("U", 0, 1, 0, 0), openMaths = exam("V", 0, 2, 0, 0);
        // With nothing to show, the type goes to 1 and the unit to -1, an index that names no row.
        QTest::newRow("no problem") << QList<Data_Exam>{} << QList<Data_Exam>{} << QStringList{} << "12"
                                    << "12" << 0 << 0 << QStringList{} << 1 << -1 << 0;
        // There is no row for the kept type 1, so the book turns to the unanalysed group. The kept
        // index 3 stays as it was, and the count is 1 because the second open problem is of
        // subject 2.
        QTest::newRow("only unanalysed, kept a group")
            << QList<Data_Exam>{} << QList<Data_Exam>{open1, openMaths} << QStringList{} << "12"
            << "12" << 1 << 3 << QStringList{} << 0 << 3 << 1;
        QTest::newRow("unanalysed and filed, kept type 0")
            << QList<Data_Exam>{a} << QList<Data_Exam>{open1} << QStringList{} << "12"
            << "12" << 0 << 0 << QStringList{"单元102:1"} << 0 << 0 << 1;
        // The list runs 102, 101, 102 and the expected rows run 101, 102 as in the book. The kept
        // type 0 becomes 1, since there is no unanalysed problem to show.
        QTest::newRow("units in book order, named by their newest problem")
            << QList<Data_Exam>{a, b, c} << QList<Data_Exam>{} << QStringList{} << "12"
            << "12" << 0 << 0 << QStringList{"单元101:1", "单元102:2"} << 1 << 0 << 0;
        // The unit 0 problem is in the list twice and its row still counts 1.
        QTest::newRow("unit 0 newest: examples first, count 1")
            << QList<Data_Exam>{zero, a, zero} << QList<Data_Exam>{} << QStringList{} << "12"
            << "12" << 1 << 0 << QStringList{"例题:1", "单元102:1"} << 1 << 0 << 0;
        QTest::newRow("unit 0 not newest: no group")
            << QList<Data_Exam>{a, zero} << QList<Data_Exam>{} << QStringList{} << "12"
            << "12" << 1 << 0 << QStringList{"单元102:1"} << 1 << 0 << 0;
        // Ids 15, 16 and 11 are the latest, but 16 is of subject 2, so the latest row counts 2.
        // Problem 15 is of edition 14 and so makes no unit row of its own.
        QTest::newRow("other edition: only in the latest group")
            << QList<Data_Exam>{other, a, maths} << QList<Data_Exam>{} << QStringList{"15", "16", "11"} << "12"
            << "12" << 1 << 0 << QStringList{"已分析:2", "单元102:1"} << 1 << 0 << 0;
        // Three rows have indexes 0 to 2, so the kept 7 is brought down to 2, the last row.
        QTest::newRow("kept index past the end")
            << QList<Data_Exam>{a, b} << QList<Data_Exam>{} << QStringList{"11"} << "12"
            << "12" << 1 << 7 << QStringList{"已分析:1", "单元101:1", "单元102:1"} << 1 << 2 << 0;
        // The ids are compared by their number: "012" finds 12 and " 11" finds 11, while "99"
        // finds no problem and is not counted.
        QTest::newRow("latest ids are texts")
            << QList<Data_Exam>{a, b} << QList<Data_Exam>{} << QStringList{"012", " 11", "99"} << "12"
            << "12" << 1 << 0 << QStringList{"已分析:2", "单元101:1", "单元102:1"} << 1 << 0 << 0;
        // An edition choice may carry more than the number. "12|7-8" still finds the book kept as
        // "12|7", and the edition noted for the book is 12.
        QTest::newRow("editions with books") << QList<Data_Exam>{a} << QList<Data_Exam>{} << QStringList{} << "12|7-8"
                                             << "12|7" << 1 << 0 << QStringList{"单元102:1"} << 1 << 0 << 0;
    }
    void groups()
    {
        QFETCH(QList<Data_Exam>, filed);
        QFETCH(QList<Data_Exam>, unanalysedList);
        QFETCH(QStringList, latest);
        QFETCH(QString, choice);
        QFETCH(QString, bookEdition);
        QFETCH(int, keptType);
        QFETCH(int, keptUnit);
        // Replaces the catalogue from init(). It has to come before open(), because the order of
        // the unit rows is taken from it while the book is built.
        setCatalogue(choice, bookEdition);
        setLists(filed, unanalysedList, latest);
        Var_Main::WrongBook_ShowType = keptType;
        Var_Main::WrongBook_NowShowUnit = keptUnit;
        Face_WrongBook *b = open(1);
        QVERIFY(b);
        QTEST(groupTexts(b), "groups");
        QTEST(Var_Main::WrongBook_ShowType, "showType");
        QTEST(Var_Main::WrongBook_NowShowUnit, "showUnit");
        QTEST(b->int_AnalysisExam_Num, "unanalysed");
        // Holds for every row of the table, even with no problem at all: the edition comes from
        // the subject's choice in the catalogue, not from the problems.
        QCOMPARE(Var_Main::WrongBook_Version, 12);
        // The hint to take a picture and the action bar exclude each other. One unanalysed problem
        // is enough to bring the bar, even without any group row.
        const bool none = b->int_Unit_Num == 0 && b->int_AnalysisExam_Num == 0;
        QCOMPARE(part(b, "mc_PatTips")->isVisible(), none);
        QCOMPARE(part(b, "mc_ChooseFinish")->isVisible(), !none);
        // The group panel is closed in portrait, and isVisible() is false for anything inside a
        // hidden parent. isVisibleTo() asks for the button's own state within the panel.
        QCOMPARE(b->movie_AnalysisBtn->isVisibleTo(part(b, "mc_Screening")), b->int_AnalysisExam_Num > 0);
    }

    // Rows are 65 high and the title takes 40: 0, 65 and 130 for the first two rows and the title,
    // then 130 + 40 = 170, 235, and an end at 300. Row 0 of arr_Unit_Movie is the latest group;
    // the unanalysed row is a clip of its own.
    void rowsOfTheGroupList()
    {
        const Data_Exam a = exam("A", 11, 1, 12, 102), b = exam("B", 12, 1, 12, 101);
        setLists({a, b}, {exam("U", 0, 1, 0, 0)}, {"11"});
        Face_WrongBook *book = open();
        // 未分析 at 0, 已分析 at 65, the title at 130, the two units at 170 and 235.
        QCOMPARE(book->movie_AnalysisBtn->pos(), QPointF(0, 0));
        // Frame 2 is the look of the chosen row. The kept type is 0 and there is an unanalysed
        // problem, so that group is the one shown.
        QCOMPARE(book->movie_AnalysisBtn->currentFrame(), 2);
        QCOMPARE(text(book, "mc_ShowScreeningBtn.txt_NowShow"), QStringLiteral("（未分析）"));
        QCOMPARE(book->arr_Unit_Movie.at(0)->y(), 65.0);
        QCOMPARE(part(book, "mc_Screening.mc_Title")->y(), 130.0);
        QCOMPARE(book->arr_Unit_Movie.at(1)->y(), 170.0);
        QCOMPARE(book->arr_Unit_Movie.at(2)->y(), 235.0);
        QCOMPARE(book->num_ScreeningShow_Height, 300.0);
        // The latest group's row: its name, no count, no mark, no point.
        Clip *latest = book->arr_Unit_Movie.at(0);
        QCOMPARE(latest->field(QStringLiteral("txt_Name"))->text(), QStringLiteral("已分析"));
        QVERIFY(!latest->field(QStringLiteral("txt_Num"))->isVisible());
        QVERIFY(!latest->part(QStringLiteral("mc_Point"))->isVisible());
        QCOMPARE(text(book, "mc_ShowScreeningBtn.txt_Subject"), QStringLiteral("语文"));
        // Closed in portrait: parked above its place, under the top bar.
        QCOMPARE(book->int_HasShowScreening, 1);
        QCOMPARE(part(book, "mc_Screening")->y(), 120.0 - 300);
    }

    // The filed problem is of edition 14, so it is in the latest group and in no unit group. The
    // title heads the unit rows and goes away when there are none.
    void onlyLatestAndUnanalysedHaveNoTitle()
    {
        setLists({exam("O", 15, 1, 14, 103)}, {exam("U", 0, 1, 0, 0)}, {"15"});
        Face_WrongBook *b = open();
        QCOMPARE(groupTexts(b), QStringList{"已分析:1"});
        QVERIFY(!part(b, "mc_Screening.mc_Title")->isVisible());
    }

    void subjectMissingFromCatalogueWritesNoName()
    {
        setLists({exam("A", 11, 5, 0, 501)});
        Face_WrongBook *b = open(5);
        QCOMPARE(text(b, "txt_Subject"), QString());
        QCOMPARE(text(b, "mc_ShowScreeningBtn.txt_Subject"), QString());
        QCOMPARE(Var_Main::WrongBook_Version, 0);
    }

    // ------------------------------------------------------------ layout

    void layoutNumbers_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("portrait") << QSize(720, 1280);
        QTest::newRow("landscape") << QSize(1280, 720);
    }
    void layoutNumbers()
    {
        QFETCH(QSize, pixels);
        // The stage has to have its size before the book is opened; this test is about the first
        // layout, not about a turn.
        screen(pixels);
        setLists({exam("A", 11, 1, 12, 102)}, {}, {"11"});
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        // These are the app's own units, not the pixels given to the stage, so the expected
        // numbers are computed from them and hold for whatever width the app settled on.
        const double W = Var_Basic::Screen_ShowWidth, H = Var_Basic::Screen_ShowHeight;
        const bool portrait = Var_Basic::Screen_Direction == 0;
        // Portrait fits a drawn width of 786, landscape one of 1136 with the group column on the
        // left. At a width of 1136 the zoom is 1 and the list begins at 320; at 568 the zoom is
        // 0.5 and it begins at 160.
        const double zoom = portrait ? W / 786 : W / 1136;
        const double top = portrait ? 120 : 60, x = portrait ? 0 : 320 * zoom;
        QCOMPARE(b->num_Face_ZoomRate, zoom);
        QCOMPARE(part(b, "mc_ExamList")->pos(), QPointF(x, top));
        QCOMPARE(part(b, "mc_ExamList")->scaleXValue(), zoom);
        QCOMPARE(part(b, "mc_HistoryList")->pos(), QPointF(x, top));
        QCOMPARE(part(b, "mc_ExamListBack")->pos(), QPointF(x, top));
        // Widths and heights come out of scaled drawings, so they are compared with a small
        // tolerance instead of exactly.
        QVERIFY(qAbs(part(b, "mc_ExamListBack")->width() - 786 * zoom) < 0.01);
        QVERIFY(qAbs(part(b, "mc_ExamListBack")->height() - (H - top)) < 0.01);
        QCOMPARE(part(b, "mc_ChooseBtn")->x(), portrait ? 100 : 320 * zoom);
        QCOMPARE(part(b, "mc_Screening")->scaleXValue(), portrait ? 1.0 : zoom);
        QCOMPARE(part(b, "mc_Screening.mc_Back")->opacity(), portrait ? 0.2 : 0.0);
        // In landscape the groups have a column of their own, so the button that opens them is
        // hidden and the subject is written in the top bar instead.
        QCOMPARE(part(b, "mc_ShowScreeningBtn")->isVisible(), portrait);
        QCOMPARE(b->sprite_WrongBook->partVisible(QStringLiteral("txt_Subject")), !portrait);
        Clip *bar = part(b, "mc_ChooseFinish");
        // The action bar is placed by its middle, and 393 is half of the list's 786. It stands 90
        // zoomed units above the lower edge.
        QVERIFY(qAbs(bar->x() - (x + 393 * zoom)) < 0.01);
        QVERIFY(qAbs(bar->y() - (H - 90 * zoom)) < 0.01);
        // The card list ends above the action bar. The group list does so in portrait, where it
        // lies over the cards, but runs to the lower edge in landscape, where the bar is beside
        // it.
        QVERIFY(qAbs(b->num_ExamMask_Height - (H - top - 90 * zoom)) < 0.01);
        QVERIFY(qAbs(b->num_ScreeningMask_Height - (portrait ? H - top - 90 * zoom : H - top)) < 0.01);
        QCOMPARE(b->num_PrintMask_Height, H - top);
        // The message strip rests below the lower edge, out of sight, until there is something to
        // say.
        QVERIFY(qAbs(part(b, "mc_Tips")->y() - (H + 60 * zoom)) < 0.01);
        QCOMPARE(part(b, "mc_PatBtn")->x(), W - 140);
        QCOMPARE(part(b, "mc_PictureBtn")->x(), W - 70);
        QCOMPARE(text(b, "mc_PatBtn.txt_Name"), QStringLiteral("拍"));
        QCOMPARE(text(b, "mc_ChooseFinish.mc_AnalysisAllBtn.txt_Name"), QStringLiteral("批量归类"));
        GuiTest::screenshot(portrait ? QStringLiteral("wrongbook-portrait") : QStringLiteral("wrongbook-landscape"));
    }

    // Turning scales the same clips again, so a zoom applied on top of the old one, or a size read
    // after scaling, would show up as sizes that differ after there and back.
    void rotationThereAndBackKeepsTheSizes()
    {
        QList<Data_Exam> filed;
        for (int i = 0; i < 8; ++i)
            filed << exam(QStringLiteral("C%1").arg(i), 100 + i, 1, 12, 101 + i % 3);
        setLists(filed, {}, {"100", "101"});
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        // Takes the sizes in a fixed order, so the index printed by a failing check tells which of
        // the six has changed.
        const auto sizes = [b] {
            return QList<double>{part(b, "mc_ExamList")->width(),     part(b, "mc_ExamList")->height(),
                                 part(b, "mc_ChooseFinish")->width(), b->num_ExamShow_Height,
                                 part(b, "mc_Screening")->height(),   part(b, "mc_SeeOther")->width()};
        };
        const QList<double> before = sizes();
        turn(1280, 720);
        QCOMPARE(b->int_Screen_Direction, 1);
        QVERIFY(part(b, "mc_Screening")->isVisible());
        // The panel opens by itself in landscape, directly below the top bar of 60.
        QCOMPARE(part(b, "mc_Screening")->y(), 60.0);
        turn(720, 1280);
        const QList<double> after = sizes();
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(qAbs(before[i] - after[i]) < 0.01, qPrintable(QString::number(i)));
        // Into portrait: closed, the button reads "显示单元列表", the first tap opens it.
        QCOMPARE(b->int_HasShowScreening, 1);
        QVERIFY(!part(b, "mc_Screening")->isVisible());
        QCOMPARE(text(b, "mc_ShowScreeningBtn.txt_Name"), QStringLiteral("显示单元列表"));
        // With the frame timer off, the slide moves on just when tickNow() is called. The second
        // tap therefore surely falls within the slide.
        Stage::instance()->setFrameTimerRunning(false);
        QVERIFY(tapPart(b, QStringLiteral("mc_ShowScreeningBtn")));
        QCOMPARE(b->int_HasShowScreening, 2);
        QVERIFY(tapPart(b, QStringLiteral("mc_ShowScreeningBtn"))); // ignored while it slides
        QCOMPARE(b->int_HasShowScreening, 2);
        // One second ahead is past the end of the slide, so a single tick finishes it. The clock
        // stays fixed from here until cleanup.
        Platform::Clock::setFixed(QDateTime::currentDateTime().addSecs(1));
        Stage::instance()->tickNow();
        QCOMPARE(b->int_HasShowScreening, 0);
        QCOMPARE(part(b, "mc_Screening")->y(), 120.0);
        QCOMPARE(text(b, "mc_ShowScreeningBtn.txt_Name"), QStringLiteral("隐藏单元列表"));
        GuiTest::screenshot(QStringLiteral("wrongbook-portrait-groups"));
    }

    // The lists are empty from init(). The frame timer is stopped and the clock fixed before
    // open(), because the slide starts with the book and is measured from that moment.
    void seeOthersSlidesInForAPupilWithoutProblems()
    {
        Stage::instance()->setFrameTimerRunning(false);
        const QDateTime t0 = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        Platform::Clock::setFixed(t0);
        Face_WrongBook *b = open();
        Clip *panel = part(b, "mc_SeeOther");
        const double H = Var_Basic::Screen_ShowHeight, z = b->num_Face_ZoomRate;
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->y(), H);
        Platform::Clock::setFixed(t0.addMSecs(200));
        Stage::instance()->tickNow();
        // After 200 of 400 milliseconds the panel has come half of its 150 zoomed units, so 75.
        // The tolerance is wider here than at the end of the slide.
        QVERIFY(qAbs(panel->y() - (H - 75 * z)) < 0.5);
        Platform::Clock::setFixed(t0.addMSecs(400));
        Stage::instance()->tickNow();
        QVERIFY(qAbs(panel->y() - (H - 150 * z)) < 0.01);
        QCOMPARE(text(b, "mc_SeeOther.mc_SeeOtherBtn.txt_Name"), QStringLiteral("看看别人的"));
        GuiTest::screenshot(QStringLiteral("wrongbook-empty"));
        turn(1280, 720);
        // 640 is the height in landscape. The panel stands at its final place right after the
        // turn, with the new zoom and without sliding again, although the clock has not moved.
        QVERIFY(qAbs(panel->y() - (640 - 150 * b->num_Face_ZoomRate)) < 0.01);
        QCOMPARE(panel->part(QStringLiteral("mc_SeeOtherBtn"))->x(), 160.0);
        GuiTest::screenshot(QStringLiteral("wrongbook-empty-landscape"));
    }

    // ------------------------------------------------------------ lists and selections

    void unanalysedGroupTicksAllAndRefillsOnReturn()
    {
        // The problem between the two is of subject 2 and must not be listed here; the unanalysed
        // list is shared by all subjects.
        setLists({exam("F", 11, 1, 12, 101)}, {exam("U1", 0, 1, 0, 0), exam("X", 0, 2, 0, 0), exam("U2", 0, 1, 0, 0)});
        Face_WrongBook *b = open();
        QCOMPARE(b->arr_ShowExam_VCode, (QList<QString>{"U1", "U2"}));
        QCOMPARE(b->arr_Analysis_ExamVCode, (QList<QString>{"U1", "U2"}));
        QCOMPARE(shownButtons(b), (QStringList{"删 除", "浏 览", "批量归类", "分 析"}));
        QCOMPARE(part(b, "mc_ChooseFinish.mc_AnalysisBtn")->scaleXValue(), 0.8);
        QCOMPARE(text(b, "mc_ChooseFinish.txt_Tips"), QStringLiteral("已选 2 题"));
        // ChooseBtn takes the index of a card and turns its tick over. The first card was ticked
        // on opening, so this takes it off and leaves the second.
        b->ChooseBtn(0);
        QCOMPARE(b->arr_Analysis_ExamVCode, QList<QString>{"U2"});
        b->UnitBtn(0);
        QCOMPARE(Var_Main::WrongBook_ShowType, 1);
        // Coming back builds the group anew with everything ticked, so the tick taken off before
        // the visit to the other group is not remembered.
        b->UnAnalysisBtn();
        QCOMPARE(b->arr_Analysis_ExamVCode, (QList<QString>{"U1", "U2"}));
        QCOMPARE(b->arr_ShowExam_Choose, (QList<int>{1, 1}));
        GuiTest::screenshot(QStringLiteral("wrongbook-unanalysed"));
    }

    void disabledButtonsDoNothingButSelectAllActs()
    {
        setLists({}, {exam("U1", 0, 1, 0, 0), exam("U2", 0, 1, 0, 0)});
        int analysis = 0;
        // Stands in for the filing screen and counts how often it is asked for. The counter is a
        // local taken by reference, so the checks below read it directly.
        Show_Routes::Analysis = [&](int, int, int, const QStringList &, std::function<void()>) { ++analysis; };
        Face_WrongBook *b = open();
        // "全选" works in two ways: with a shown card unticked it ticks all of them, and with all
        // ticked it unticks them. Both cards are ticked on opening, so this call empties the
        // selection.
        b->ChooseAllBtn(); // all ticked: unticks the shown cards
        QVERIFY(b->arr_Analysis_ExamVCode.isEmpty());
        // Type 1 of the action bar is the state without a tick. Frame 3 is the disabled look of
        // its buttons, and tapping must not move them off that frame.
        QCOMPARE(b->int_ChooseBtnShowType, 1);
        QCOMPARE(part(b, "mc_ChooseFinish.mc_AnalysisBtn")->currentFrame(), 3);
        QCOMPARE(text(b, "mc_ChooseFinish.txt_Tips"), QStringLiteral("已选 0 题"));
        // The taps themselves succeed, since the buttons are visible. What matters is that no
        // filing screen and no question box follows.
        for (const char *name : {"mc_AnalysisBtn", "mc_AnalysisAllBtn", "mc_SeeBtn", "mc_DeleteBtn"})
            QVERIFY(tapPart(b, QStringLiteral("mc_ChooseFinish.") + QLatin1String(name)));
        QCOMPARE(analysis, 0);
        QVERIFY(!tips(b));
        QCOMPARE(part(b, "mc_ChooseFinish.mc_AnalysisBtn")->currentFrame(), 3);
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseFinish.mc_ChooseAll")));
        QCOMPARE(b->arr_Analysis_ExamVCode, (QList<QString>{"U1", "U2"}));
        QCOMPARE(part(b, "mc_ChooseFinish.mc_ChooseAll")->currentFrame(), 2);
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseFinish.mc_AnalysisAllBtn")));
        QCOMPARE(analysis, 1);
        // The bar's batch button sets the book's own type to 1, while the mode in Var_Main stays
        // 0, which is plain filing.
        QCOMPARE(b->int_Analysis_Type, 1);
        QCOMPARE(Var_Main::Analysis_Type, 0);
    }

    void latestGroupListsTwentyThenTenMore()
    {
        QList<Data_Exam> filed;
        QStringList latest;
        for (int i = 0; i < 40; ++i) {
            // Remainder 7 falls on 7, 15, 23, 31 and 39, so 35 of the 40 are of the shown subject.
            const int subject = i % 8 == 7 ? 2 : 1; // five of the latest are maths
            filed << exam(QStringLiteral("L%1").arg(i), 200 + i, subject, 12, 101);
            latest << QString::number(200 + i);
        }
        latest.insert(3, QStringLiteral("999")); // no record: skipped
        setLists(filed, {}, latest);
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        QCOMPARE(b->int_RecentlyExamNum, 35);
        // Twenty are listed out of 35 and all twenty are ticked.
        QCOMPARE(b->int_ShowExam_Num, 20);
        QCOMPARE(b->int_Practice_ExamNum, 20);
        QVERIFY(b->sprite_WrongBook->part(QStringLiteral("mc_ExamList.mc_MoreBtn"))->isVisible());
        // Problem "L12" is entry 12 of the filed list, so the code without its letter is the index
        // of its record.
        for (const QString &code : b->arr_ShowExam_VCode)
            QVERIFY(Var_Main::All_Exam_Data.at(code.mid(1).toInt()).Subject == 1);
        b->MoreBtnBtn();
        QCOMPARE(Var_Main::Recently_ShowNum, 30);
        QCOMPARE(b->int_ShowExam_Num, 30);
        QCOMPARE(b->int_Practice_ExamNum, 20); // the added cards are not ticked
        // Entries 20 to 29 were added by "more" and start unticked. That is also why "全选" goes
        // back to frame 1: not all shown cards are ticked any more.
        QCOMPARE(b->arr_ShowExam_Choose.mid(20), QList<int>(10, 0));
        QCOMPARE(part(b, "mc_ChooseFinish.mc_ChooseAll")->currentFrame(), 1);
        b->MoreBtnBtn();
        // Only five more are left, so the list stops at 35 even though the number asked for goes
        // up by ten, and the button for more disappears.
        QCOMPARE(b->int_ShowExam_Num, 35);
        QVERIFY(!b->sprite_WrongBook->part(QStringLiteral("mc_ExamList.mc_MoreBtn"))->isVisible());
        // A rebuild of the latest group ticks all listed again, up to the raised number.
        b->UnitBtn(1);
        b->UnitBtn(0);
        QCOMPARE(b->int_ShowExam_Num, 35);
        QCOMPARE(b->int_Practice_ExamNum, 35);
    }

    void unitGroupOrderAndPreTicks()
    {
        // Five problems of unit 101, newest first; 13 and 11 are among the latest ids.
        setLists({exam("E5", 15, 1, 12, 101), exam("E4", 14, 1, 12, 101), exam("E3", 13, 1, 12, 101),
                  exam("E2", 12, 1, 12, 101), exam("E1", 11, 1, 12, 101), exam("F", 21, 1, 12, 102)},
                 {}, {"13", "21", "11"});
        Var_Main::WrongBook_ShowType = 1;
        // Index 1 is unit 101, since the latest group takes index 0.
        Var_Main::WrongBook_NowShowUnit = 1; // 已分析, 单元101, 单元102
        Face_WrongBook *b = open();
        // The problems that are not among the latest come first, oldest first: 12, 14, 15. Then
        // follow the latest ones, 13 and 11, and these are the ones ticked.
        QCOMPARE(b->arr_ShowExam_VCode, (QList<QString>{"E2", "E4", "E5", "E3", "E1"}));
        QCOMPARE(b->arr_ShowExam_Choose, (QList<int>{0, 0, 0, 1, 1}));
        QCOMPARE(text(b, "mc_ChooseFinish.txt_Tips"), QStringLiteral("已选 2 题"));
        // The unit's entry is 1 as soon as one of its problems is ticked, and the mark on its row
        // follows it.
        QCOMPARE(b->arr_Unit_ExamChoose.at(1), 1);
        Clip *screening = part(b, "mc_Screening");
        QVERIFY(b->arr_Unit_Movie.at(1)->part(QStringLiteral("mc_Tips"))->isVisibleTo(screening));
        // Into another unit group with ticks held: nothing pre-ticked, the held ticks stay.
        b->UnitBtn(2);
        QCOMPARE(b->arr_ShowExam_VCode, QList<QString>{"F"});
        // F is among the latest ids and would be ticked in a fresh book. It is not, because the
        // two ticks from unit 101 are still held.
        QCOMPARE(b->arr_ShowExam_Choose, QList<int>{0});
        QCOMPARE(b->int_Practice_ExamNum, 2);
        b->ChooseBtn(0);
        QCOMPARE(text(b, "mc_ChooseFinish.txt_Tips"), QStringLiteral("已选 3 题"));
        QVERIFY(b->arr_Unit_Movie.at(1)->part(QStringLiteral("mc_Tips"))->isVisibleTo(screening));
        QVERIFY(b->arr_Unit_Movie.at(2)->part(QStringLiteral("mc_Tips"))->isVisibleTo(screening));
        // Unticking and ticking again moves a code to the end.
        b->UnitBtn(1);
        b->ChooseBtn(3); // E3 off
        b->ChooseBtn(3); // and on again
        // The selection keeps the order of ticking, not the order of the cards. The order matters
        // further on, where the codes are handed over as they stand here.
        QCOMPARE(b->arr_Practice_ExamVCode, (QList<QString>{"E1", "F", "E3"}));
        // "全选" with all ticked unticks only the shown cards.
        b->ChooseAllBtn();
        // The first call finds three of the five cards unticked and ticks them all, the second
        // unticks all five. F belongs to another unit and is not on the list, so its tick remains.
        b->ChooseAllBtn();
        QCOMPARE(b->arr_Practice_ExamVCode, QList<QString>{"F"});
        // Into the latest group: the ticks go.
        b->UnitBtn(0);
        // The ticks held before are gone and the latest group has ticked its own three, in the
        // order of the latest ids 13, 21, 11. No unit is marked in this group.
        QCOMPARE(b->arr_Practice_ExamVCode, (QList<QString>{"E3", "F", "E1"}));
        QCOMPARE(b->arr_Unit_ExamChoose, (QList<int>{0, 0, 0}));
    }

    void tabSwitchEmptiesSelectionsAndKeepsCards()
    {
        setLists({exam("A", 11, 1, 12, 101), exam("B", 12, 1, 12, 101)}, {}, {"11", "12"});
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        QCOMPARE(b->int_Practice_ExamNum, 2);
        // The practice and the print tab have a selection each. Changing the tab empties them and
        // unticks the cards, but the cards themselves stay listed.
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseBtn.mc_PrintBtn")));
        QCOMPARE(b->int_ListShow_Type, 1);
        QCOMPARE(b->int_Practice_ExamNum, 0);
        QCOMPARE(b->arr_ShowExam_Choose, (QList<int>{0, 0}));
        QCOMPARE(shownButtons(b), QStringList{"打 印"});
        QCOMPARE(b->int_ChooseBtnShowType, 1);
        QVERIFY(part(b, "mc_ChooseBtn.mc_HistoryBtn")->isVisible());
        QCOMPARE(part(b, "mc_ChooseBtn.mc_PrintBtn")->currentFrame(), 2);
        b->ChooseBtn(1);
        // On the print tab a tick goes to the print selection, so the practice selection stays
        // empty.
        QCOMPARE(b->arr_Print_ExamVCode, QList<QString>{"B"});
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseBtn.mc_WrongBtn")));
        QVERIFY(b->arr_Print_ExamVCode.isEmpty());
        QVERIFY(!part(b, "mc_ChooseBtn.mc_HistoryBtn")->isVisible());
        QCOMPARE(b->arr_ShowExam_Choose, (QList<int>{0, 0}));
    }

    // Tapping the body of a card is not the same as using the selection: both problems are ticked
    // here, yet only the tapped one is handed on.
    void cardBodyFilesAnUnanalysedProblemAlone()
    {
        setLists({}, {exam("U1", 0, 1, 0, 0), exam("U2", 0, 1, 0, 0)});
        QStringList handed;
        int mode = -1;
        Show_Routes::Analysis = [&](int enter, int type, int count, const QStringList &codes, std::function<void()>) {
            handed = codes;
            // Packs the three numbers into one for a single check. A result of 1 means entry 0,
            // type 0 and one problem.
            mode = enter * 100 + type * 10 + count;
        };
        Face_WrongBook *b = open();
        QVERIFY(tapPart(b, QStringLiteral("mc_ExamList.mc_Exam1.mc_ExamBtn")));
        QCOMPARE(handed, QStringList{"U2"});
        QCOMPARE(mode, 1);
        QCOMPARE(Var_Main::Analysis_Type, 0);
    }

    // ------------------------------------------------------------ cards

    void cardBands_data()
    {
        // The mask is the picture height kept between 75 and 150, and the back and the tap area
        // are the mask plus 10. So 40 gives 75 and 85, 120 gives 120 and 130, and 300 gives 150
        // and 160.
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("mask");
        QTest::addColumn<double>("tap");
        QTest::newRow("small") << 40.0 << 85.0 << 75.0 << 85.0;
        QTest::newRow("edge 75") << 75.0 << 85.0 << 75.0 << 85.0;
        QTest::newRow("middle") << 120.0 << 130.0 << 120.0 << 130.0;
        QTest::newRow("edge 150") << 150.0 << 160.0 << 150.0 << 160.0;
        QTest::newRow("tall") << 300.0 << 160.0 << 150.0 << 160.0;
    }
    void cardBands()
    {
        QFETCH(double, h);
        // FunBand depends on nothing but the height, so no book is opened for it.
        const Face_BookCards::Band band = Face_BookCards::FunBand(h);
        QTEST(band.back, "back");
        QTEST(band.mask, "mask");
        QTEST(band.tap, "tap");
    }

    void cardsShowTextOrPictureAndStack()
    {
        Data_Exam text = exam("T", 11, 1, 12, 101);
        Data_Exam both = exam("P", 12, 1, 12, 101);
        both.PictureAddress = QStringLiteral("upload/both.jpg"); // a text wins: nothing loads
        Data_Exam pic = exam("Q", 13, 1, 12, 101);
        pic.ProblemText.clear();
        pic.PictureAddress = QStringLiteral("upload/q.jpg");
        Data_Exam none = exam("N", 14, 1, 12, 101);
        none.ProblemText.clear();
        Data_Exam missing = exam("M", 15, 1, 12, 101);
        missing.ProblemText.clear();
        missing.PictureAddress = QStringLiteral("upload/missing.jpg");
        // Half the width of a card's picture area. It is shown at 660 x 200, so narrow pictures
        // are scaled up and their height grows with the width.
        const QByteArray jpeg = Fixtures::jpeg(330, 100, Qt::darkCyan);
        server.serve(QStringLiteral("/pictures/upload/q.jpg"), jpeg, "image/jpeg");
        setLists({text, both, pic, none, missing}, {}, {"11", "12", "13", "14", "15"});
        Var_Main::WrongBook_ShowType = 1;
        // In the latest group the cards stand in the order of the latest ids, so card i is entry i
        // of the list above.
        Face_WrongBook *b = open();
        const Face_BookCards &cards = b->obj_Cards;
        // A text is measured while the card is made and its kind is known at once. A picture's
        // kind is known after it has loaded, hence the waiting check below.
        QCOMPARE(cards.FunDetail(0).kind, Face_BookCards::Kind::Text);
        QCOMPARE(cards.FunDetail(1).kind, Face_BookCards::Kind::Text);
        QTRY_COMPARE(cards.FunDetail(2).kind, Face_BookCards::Kind::Picture);
        QCOMPARE(cards.FunDetail(2).picture.size(), QSize(660, 200)); // twice as wide, twice as high
        QCOMPARE(cards.FunDetail(3).kind, Face_BookCards::Kind::Empty);
        // "Unknown" is also the kind of a card whose picture is still on its way. The failed one
        // can be checked once no load is running.
        QTRY_COMPARE(cards.FunLoading(), 0);
        QCOMPARE(cards.FunDetail(4).kind, Face_BookCards::Kind::Unknown); // it failed: the spinner turns on
        QVERIFY(cards.FunCard(4)->part(QStringLiteral("mc_Loading"))->isVisible());
        QCOMPARE(server.hits(QStringLiteral("/pictures/upload/both.jpg")), 0);
        // One line of text: the smallest card; the picture 200 high: the largest band.
        QCOMPARE(cards.FunBackHeight(0), 85.0);
        QCOMPARE(cards.FunBackHeight(2), 160.0);
        // The picture is 200 high but the mask shows 150 of it, the upper limit of the size bands.
        QCOMPARE(cards.FunCard(2)->part(QStringLiteral("mc_Mask"))->height(), 150.0);
        QCOMPARE(cards.FunBackHeight(3), 85.0); // its drawn size
        // Stacked 35 apart from 20.
        QCOMPARE(cards.FunCard(0)->y(), 20.0);
        QCOMPARE(cards.FunCard(1)->y(), 20.0 + 85 + 35);
        // Cards 0 and 1 are 85 high and card 2 is 160, with 35 between the cards: 20 + 120 + 120 +
        // 195 = 455.
        QCOMPARE(cards.FunCard(3)->y(), 20.0 + 85 + 35 + 85 + 35 + 160 + 35);
        // The tick box keeps a fixed distance of 48 from the lower edge of the card, so on an 85
        // high card it stands at 37.
        QCOMPARE(cards.FunCard(0)->part(QStringLiteral("mc_ChooseBtn.mc_Hook"))->y(), 85.0 - 48);
        GuiTest::screenshot(QStringLiteral("wrongbook-cards"));
        turn(1280, 720); // the cards keep their stacking in the list's own units
        QCOMPARE(cards.FunCard(3)->y(), 20.0 + 85 + 35 + 85 + 35 + 160 + 35);
        GuiTest::screenshot(QStringLiteral("wrongbook-cards-landscape"));
        turn(720, 1280);
    }

    void onlyCardsNearTheScreenAreOnTheList()
    {
        QList<Data_Exam> many;
        // Text cards of one line are 85 high and 35 apart, so a card takes 120 and the last one
        // stands at 20 + 59 * 120 = 7100, far below the screen.
        for (int i = 0; i < 60; ++i)
            many.append(exam(QStringLiteral("E%1").arg(i), 100 + i, 1, 12, 101));
        setLists(many);
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        const Face_BookCards &cards = b->obj_Cards;
        QCOMPARE(cards.FunNum(), 60);
        QVERIFY(cards.FunCard(0) && cards.FunCard(0)->onStage());
        // FunCard gives null for a card that has no clip at the moment. Its entry, height and tick
        // exist all the same.
        QVERIFY(!cards.FunCard(59));
        const int clips = cards.FunClips(); // a few clips for the screen, not one a card
        QVERIFY2(clips < 25, qPrintable(QString::number(clips)));
        // Ticked while off the list, then the list moves down to its end: the card is back
        // with its tick, the first ones are off, and a tap on it acts on it.
        b->ChooseBtn(59);
        Clip *list = part(b, "mc_ExamList");
        const double top = list->y();
        scrollTo(b, top, 59);
        QVERIFY(cards.FunCard(59) && cards.FunCard(59)->onStage());
        QVERIFY(!cards.FunCard(0));
        // The number of clips is the same at both ends of the list: the clips of the first cards
        // are used again for the last ones.
        QCOMPARE(cards.FunClips(), clips);
        QCOMPARE(cards.FunCard(59)->part(QStringLiteral("mc_ChooseBtn.mc_Hook"))->currentFrame(), 2);
        QVERIFY(GuiTest::tapAt(cards.FunCard(59)->part(QStringLiteral("mc_ExamBtn"))->sceneBoundingRect().center()));
        // The browser is opened for the card that was tapped. Comparing codes rather than indexes
        // makes sure that the clip acted for its present card, not for the one it was made for.
        QTRY_VERIFY(b->sprite_BrowseExam);
        QCOMPARE(b->sprite_BrowseExam->arr_Exam_VCode.value(b->sprite_BrowseExam->int_NowShow_Exam),
                 b->arr_ShowExam_VCode.at(59));
        // And back up: every card is in its place again.
        b->FunRemoveBrowseExam();
        list->setPos(list->x(), top);
        QVERIFY(cards.FunCard(0) && cards.FunCard(0)->onStage());
        QCOMPARE(cards.FunCard(0)->y(), 20.0);
        QCOMPARE(cards.FunTop(59), 20.0 + 59 * (85 + 35));
    }

    // A card far off the screen lets its picture go and keeps its place; the picture is
    // back once the card comes near the screen again. Only cards near the screen load.
    void farCardsLetTheirPicturesGoAndGetThemBack()
    {
        QByteArray jpeg;
        {
            // The image is written to memory as a JPG, so that the server has real picture bytes
            // for the loader to decode.
            QBuffer buf(&jpeg);
            buf.open(QIODevice::WriteOnly);
            picture(330, 100).save(&buf, "JPG");
        }
        server.serve(QStringLiteral("/pictures/upload/far.jpg"), jpeg, "image/jpeg");
        QList<Data_Exam> many;
        QStringList codes;
        // All thirty share one address, so whether a card has its picture depends on its distance
        // from the screen and not on its own file.
        for (int i = 0; i < 30; ++i) {
            Data_Exam e = exam(QStringLiteral("F%1").arg(i), 100 + i, 1, 12, 101);
            e.ProblemText.clear();
            e.PictureAddress = QStringLiteral("upload/far.jpg");
            many.append(e);
        }
        setLists(many);
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        const Face_BookCards &cards = b->obj_Cards;
        QTRY_COMPARE(cards.FunDetail(3).kind, Face_BookCards::Kind::Picture);
        QTRY_COMPARE(cards.FunLoading(), 0);
        QCOMPARE(cards.FunDetail(29).kind, Face_BookCards::Kind::Unknown); // far: not loaded
        const double thirdY = cards.FunTop(3);
        // Three cards above, each at the upper band of 160 plus the gap of 35: 20 + 3 * 195 = 605.
        // The place is computed from heights, not from clips.
        QCOMPARE(thirdY, 20.0 + 3 * (160 + 35)); // placed by the heights of the cards above
        QCOMPARE(cards.FunDetail(0).picture.size(), QSize(660, 200));
        QVERIFY(cards.FunCard(0)->part(QStringLiteral("mc_Show.mc_Picture")));

        Clip *list = part(b, "mc_ExamList");
        const double top = list->y();
        scrollTo(b, top, 29);
        // The last card had not been loaded before, so its picture is waited for after the scroll.
        QTRY_COMPARE(cards.FunDetail(29).picture.size(), QSize(660, 200));
        QVERIFY(cards.FunCard(29)->part(QStringLiteral("mc_Show.mc_Picture")));
        for (int i : {0, 3}) {
            QVERIFY(cards.FunDetail(i).picture.isNull());
            // The height outlives the picture. If it went as well, the cards below would move up
            // while out of sight and the list would jump on the way back.
            QCOMPARE(cards.FunDetail(i).height, 200);
            QVERIFY(!cards.FunCard(i));
        }
        QCOMPARE(cards.FunTop(3), thirdY);

        list->setPos(list->x(), top);
        // The picture was let go, so it takes time to come back and is waited for. The place of
        // the card must be the same before and after.
        QTRY_COMPARE(cards.FunDetail(3).picture.size(), QSize(660, 200));
        QVERIFY(cards.FunCard(3)->part(QStringLiteral("mc_Show.mc_Picture")));
        QTRY_COMPARE(cards.FunLoading(), 0);
        QCOMPARE(cards.FunTop(3), thirdY);
        QCOMPARE(cards.FunCard(3)->y(), thirdY);
    }

    // Problems whose pictures each have a height of their own (R<i>: 660 x 80 + 3i), so a
    // picture on the wrong card shows. The unit group lists them oldest first: card 0 is the
    // last of them.
    QList<Data_Exam> picturedCards(int n)
    {
        // Each picture has its own height, 80 + 3i, served under its own path. The heights serve
        // as labels: whichever clip shows a picture, its height tells the problem it belongs to.
        QList<Data_Exam> many;
        for (int i = 0; i < n; ++i) {
            Data_Exam e = exam(QStringLiteral("R%1").arg(i), 100 + i, 1, 12, 101);
            e.ProblemText.clear();
            e.PictureAddress = QStringLiteral("upload/r%1.jpg").arg(i);
            // The pictures are 660 wide, the width at which cards show them, so they are not
            // scaled and the heights come through unchanged.
            server.serve(QStringLiteral("/pictures/") + e.PictureAddress, Fixtures::jpeg(660, 80 + 3 * i, Qt::darkCyan),
                         "image/jpeg");
            many.append(e);
        }
        return many;
    }
    // A book of n pictured cards on its unit group, card k's picture held on its way.
    Face_WrongBook *openHolding(int n, int k)
    {
        // The order counts: the pictures must be served and the one picture held before the book
        // opens, because opening starts the loads. Gives null when the held request does not come
        // in.
        setLists(picturedCards(n));
        // The unit group turns the list around, so card k shows problem n - 1 - k. With 40 cards,
        // card 0 is problem 39.
        server.hold(QStringLiteral("/pictures/upload/r%1.jpg").arg(n - 1 - k)); // oldest first
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        return GuiTest::waitFor([this] { return server.heldCount() == 1; }) ? b : nullptr;
    }
    // The problem whose picture a clip shows, as the picture's height tells; "" when none.
    static QString pictured(Clip *card)
    {
        // Turns the height back into the code: a picture 197 high gives (197 - 80) / 3 = 39, so
        // "R39". An undrawn card or an empty holder gives an empty text, which equals no code.
        Clip *holder = card ? card->part(QStringLiteral("mc_Show.mc_Picture")) : nullptr;
        const auto kids = holder ? holder->childItems() : QList<QGraphicsItem *>();
        auto *pixmap = kids.isEmpty() ? nullptr : dynamic_cast<QGraphicsPixmapItem *>(kids.first());
        return pixmap ? QStringLiteral("R%1").arg((pixmap->pixmap().height() - 80) / 3) : QString();
    }
    // Every drawn card shows its own picture, its own tick and its own name.
    static void drawnCardsAreTheirOwn(const Face_WrongBook *b, int &drawn)
    {
        // The number of drawn cards comes back through the reference, because QtTest's checks
        // leave a function with a plain return and so need one that returns nothing.
        drawn = 0;
        for (int i = 0; i < b->obj_Cards.FunNum(); ++i) {
            Clip *card = b->obj_Cards.FunCard(i);
            if (!card)
                continue;
            ++drawn;
            QCOMPARE(card->name(), QStringLiteral("mc_Exam%1").arg(i));
            // The clip is asked for anew on every try, since events run between the tries and
            // pictures may still be arriving.
            QTRY_COMPARE(pictured(b->obj_Cards.FunCard(i)), b->arr_ShowExam_VCode.at(i));
            QCOMPARE(card->part(QStringLiteral("mc_ChooseBtn.mc_Hook"))->currentFrame(),
                     b->arr_ShowExam_Choose.at(i) == 1 ? 2 : 1);
        }
    }

    // The few card clips are handed on from card to card as the list moves: wherever it goes
    // and back, each drawn card shows its own picture and tick, and a tap on it acts on it.
    void recycledCardsShowTheirOwnPictureAndTick()
    {
        setLists(picturedCards(80));
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        const Face_BookCards &cards = b->obj_Cards;
        // Ticks every third card, 0, 3, 6 and so on up to 78, so that neighbours differ and a clip
        // that kept the tick of its former card would be noticed.
        for (int i = 0; i < 80; i += 3)
            b->ChooseBtn(i); // ticked, near the screen or not
        int drawn = 0;
        drawnCardsAreTheirOwn(b, drawn);
        QVERIFY(drawn > 0 && drawn < 80);
        Clip *list = part(b, "mc_ExamList");
        // Never more clips than the smallest cards need for two screens.
        const double screens =
            2 * list->mapRectFromScene(QRectF(QPointF(), QSizeF(Stage::instance()->screenPixels()))).height();
        // The upper limit for the number of clips: two screens measured in the list's own units,
        // divided by the step of the smallest card, plus two for the cards cut at the ends. For
        // example, 2400 units at a step of 120 would allow 22.
        const int most = int(screens / (Face_BookCards::kDrawnBack + Face_BookCards::kGap)) + 2;
        const double top = list->y();
        // To the end, to the middle and back to the top. The stops lie far enough apart that the
        // clips have to change cards between them, and the last one brings card 1 back for the tap
        // below.
        for (int to : {79, 40, 0}) {
            list->setPos(list->x(), top - (list->mapToParent(0, cards.FunTop(to)).y() - list->mapToParent(0, 0).y()));
            QVERIFY(cards.FunCard(to));
            drawnCardsAreTheirOwn(b, drawn);
            QVERIFY2(cards.FunClips() <= most, qPrintable(QString::number(cards.FunClips())));
        }
        QTRY_COMPARE(cards.FunLoading(), 0);
        QVERIFY(GuiTest::tapAt(cards.FunCard(1)->part(QStringLiteral("mc_ExamBtn"))->sceneBoundingRect().center()));
        QTRY_VERIFY(b->sprite_BrowseExam);
        QCOMPARE(b->sprite_BrowseExam->arr_Exam_VCode.value(b->sprite_BrowseExam->int_NowShow_Exam),
                 b->arr_ShowExam_VCode.at(1));
    }

    // A picture that arrives after its card's clip went on to another card stays with its
    // card: the clip shows the other card's picture, the card its own when it is back.
    void aPictureArrivingForAHandedOnClipStaysWithItsCard()
    {
        // The picture of the first card is held on the server, so the card's clip can be taken
        // away while the load is still running.
        Face_WrongBook *b = openHolding(40, 0);
        QVERIFY(b);
        const Face_BookCards &cards = b->obj_Cards;
        // Kept as a plain pointer to recognise the clip again later, when it stands for another
        // card.
        Clip *first = cards.FunCard(0);
        Clip *list = part(b, "mc_ExamList");
        const double top = list->y();
        scrollTo(b, top, 39);
        QVERIFY(!cards.FunCard(0));
        int now = -1; // the card card 0's clip went on to
        for (int i = 0; i < cards.FunNum(); ++i)
            if (cards.FunCard(i) == first)
                now = i;
        // Makes sure that the clip was really handed on. Without this the checks below would say
        // nothing about a clip that has changed its card.
        QVERIFY(now > 0);
        QTRY_COMPARE(pictured(first), b->arr_ShowExam_VCode.at(now));
        // The reply arrives now, when the clip has long belonged to another card. The load must be
        // tied to the card and not to the clip it had.
        server.release(0);
        QTRY_COMPARE(cards.FunDetail(0).height, 80 + 3 * 39); // its height is known, its picture not kept
        QVERIFY(cards.FunDetail(0).picture.isNull());
        QTRY_COMPARE(cards.FunLoading(), 0);
        // The late picture is 197 high and would read "R39" here if it had been put on the clip.
        QCOMPARE(pictured(first), b->arr_ShowExam_VCode.at(now));
        list->setPos(list->x(), top);
        // The picture was not kept while the card was far away, so coming back loads it once more.
        QTRY_COMPARE(pictured(cards.FunCard(0)), QStringLiteral("R39"));
    }

    // The list follows a finger that keeps moving while the cards grow under it (a picture
    // arriving stacks the cards again and the list's height changes).
    void aDragGoesOnWhilePicturesArrive()
    {
        // Card 1 has its picture held, so its later arrival changes the height of a card near the
        // top and moves those below it.
        Face_WrongBook *b = openHolding(30, 1);
        QVERIFY(b);
        const Face_BookCards &cards = b->obj_Cards;
        QTRY_COMPARE(cards.FunLoading(), 1); // all but the held one in
        Clip *list = part(b, "mc_ExamList");
        const double height = cards.FunHeight();
        Stage *stage = Stage::instance();
        const QPointF from(300, 900);
        qint64 now = 1'000'000;
        // The clock is moved by hand in steps of 20 milliseconds, so the drag has the same speed
        // on every machine.
        Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(now));
        stage->pointerMove(from);
        stage->pointerDown(from);
        const double y0 = list->y();
        for (int step = 1; step <= 4; ++step) {
            Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(now += 20));
            // Each step goes 30 further up, so the first half of the drag covers 120 and the
            // second half another 120.
            stage->pointerMove(from - QPointF(0, 30 * step));
        }
        const double moved = list->y() - y0;
        // Makes sure that the drag has really taken hold, so that the comparison at the end is not
        // between two zeros.
        QVERIFY(moved < -50);
        // The finger is still down when the picture arrives. Stacking the cards again must neither
        // end the drag nor set a new starting point for it.
        server.release(0);
        QTRY_COMPARE(cards.FunLoading(), 0);
        QVERIFY(cards.FunHeight() != height); // the arrival stacked the cards again
        for (int step = 5; step <= 8; ++step) {
            Platform::Clock::setFixed(QDateTime::fromMSecsSinceEpoch(now += 20));
            stage->pointerMove(from - QPointF(0, 30 * step));
        }
        // Twice the finger's way has to give twice the list's way. A drag begun afresh, or a list
        // put back on arrival, would leave a difference.
        QCOMPARE(list->y() - y0, 2 * moved); // still under the finger
        stage->pointerUp(from - QPointF(0, 240));
    }

    void latePictureNeverReachesAnotherProblemsCard()
    {
        Data_Exam a = exam("A", 11, 1, 12, 101), bb = exam("B", 12, 1, 12, 102);
        a.ProblemText.clear();
        a.PictureAddress = QStringLiteral("upload/a.jpg");
        bb.ProblemText.clear();
        bb.PictureAddress = QStringLiteral("upload/b.jpg");
        const QByteArray jpeg = Fixtures::jpeg(660, 90, Qt::darkCyan);
        server.serve(QStringLiteral("/pictures/upload/a.jpg"), jpeg, "image/jpeg");
        server.serve(QStringLiteral("/pictures/upload/b.jpg"), jpeg, "image/jpeg");
        // Holds the first unit's picture on the server until the book shows the other unit.
        server.hold(QStringLiteral("/pictures/upload/a.jpg"));
        setLists({a, bb});
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *book = open();
        QCOMPARE(book->arr_ShowExam_VCode, QList<QString>{"A"});
        QTRY_COMPARE(server.heldCount(), 1);
        book->UnitBtn(1); // unit 102 while A's picture is under way
        QTRY_COMPARE(book->obj_Cards.FunDetail(0).kind, Face_BookCards::Kind::Picture);
        const QImage bPicture = book->obj_Cards.FunDetail(0).picture;
        server.release(0);
        QTRY_COMPARE(book->obj_Cards.FunLoading(), 0);
        // Waits until things are quiet, so that a late picture has had its chance to land on the
        // wrong card before the checks.
        QVERIFY(TestEnv::settle());
        QCOMPARE(book->arr_ShowExam_VCode, QList<QString>{"B"});
        QCOMPARE(book->obj_Cards.FunNum(), 1);
        QCOMPARE(book->obj_Cards.FunEntry(0).VCode, QStringLiteral("B"));
    }

    // ------------------------------------------------------------ delete

    void cancellingTheDeleteChangesNothing_data()
    {
        // The question can be left in two ways, by its cancel button and by the back key, and both
        // must have the same effect.
        QTest::addColumn<bool>("backKey");
        QTest::newRow("取 消") << false;
        QTest::newRow("back key") << true;
    }
    void cancellingTheDeleteChangesNothing()
    {
        QFETCH(bool, backKey);
        // Both problems have an id, so a delete carried out by mistake would send commands and be
        // seen in the server's list.
        setLists({}, {exam("U1", 5, 1, 0, 0), exam("U2", 6, 1, 0, 0)});
        Face_WrongBook *b = open();
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseFinish.mc_DeleteBtn")));
        QVERIFY(tips(b));
        QCOMPARE(tips(b)->str_Tips, QStringLiteral("确定删除所选题目？"));
        if (backKey)
            GuiTest::back();
        else
            tips(b)->int_Choose_Btn = 0, tips(b)->dispatch(QStringLiteral("FunBtn"));
        // The box must be gone in both cases, and with it its hold on the back key.
        QVERIFY(!tips(b));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 2);
        QCOMPARE(b->arr_Analysis_ExamVCode, (QList<QString>{"U1", "U2"}));
        QVERIFY(server.commands(QStringLiteral("user.CT_DelTopic")).isEmpty());
        // The back key belongs to the book again: it leaves for the main screen.
        GuiTest::back();
        QTRY_VERIFY(!controller);
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
    }

    void deletingThreeOfWhichOneHasNoId()
    {
        // The folder is made of the user id and the grade; the list files of this pupil are kept
        // in it.
        const QString folder = QStringLiteral("Cache/57/Grade5/");
        Data_Exam a = exam("A", 31, 1, 12, 101), bb = exam("B", 0, 1, 12, 101), c = exam("C", 33, 1, 12, 101);
        Data_Exam keep = exam("K", 34, 1, 12, 102);
        a.PictureAddress = QStringLiteral("CachePicture/A.jpg");
        // The names are separated by commas. One entry is empty and the last names a list file
        // instead of a picture; the delete has to pass over both.
        a.AnswerPicture = QStringLiteral("CacheSoundAnswer/A0.jpg,,") + folder + QStringLiteral("UnUpData.xml");
        // The second sound is not on the device. A missing file must not stop the rest of the
        // delete.
        a.AnswerSound = QStringLiteral("CacheSoundAnswer/A0.mp3,upload/mp3/never.mp3");
        c.PictureAddress = QStringLiteral("upload/c.jpg");
        for (const char *f :
             {"CachePicture/A.jpg", "CacheSoundAnswer/A0.jpg", "CacheSoundAnswer/A0.mp3", "upload/c.jpg"})
            TestEnv::writeFile(QLatin1String(f), "x");
        setLists({a, bb, c, keep}, {exam("U", 40, 1, 0, 0)}, {"31", "33", "34"});
        // Two more lists hold copies of the problems, those still to be sent. B has to leave the
        // first and C the second, while K stays.
        Var_Main::UnUp_Exam_Data = {bb};
        Var_Main::UnUp_Exam_Num = 1;
        Var_Main::AnalysisUnUp_Exam_Data = {c, keep};
        Var_Main::AnalysisUnUp_Exam_Num = 2;
        // Writes the list to its file, so the name given among A's pictures leads to a file that
        // exists and could be deleted.
        Local_UnUpData::FunSave();
        // The due list names 31 twice, and both have to go. The pass marks are parallel: taking
        // out entries 1 and 3 from {0, 1, 0, 0} leaves {0, 0} for 33 and 34.
        Var_Main::TodayWrong_Exam_Id = {"33", "31", "34", "31"};
        Var_Main::TodayWrong_Exam_Pass = {0, 1, 0, 0};
        Var_Main::TodayWrong_Exam_Num = 4;
        server.reply(QStringLiteral("user.CT_DelTopic"), standInReply(QStringLiteral("user.CT_DelTopic")));
        // With the replies held, what the delete does on the device can be told apart from what it
        // does after the server's answer.
        server.hold(QStringLiteral("user.CT_DelTopic"));
        Var_Main::WrongBook_ShowType = 1;
        Var_Main::WrongBook_NowShowUnit = 1; // 单元101: A, B, C; ticked: the latest two
        Face_WrongBook *book = open();
        // A and C are among the latest and ticked from the start. B is found by its code because
        // the cards stand in another order than the list, and it is ticked last.
        book->ChooseBtn(book->arr_ShowExam_VCode.indexOf(QStringLiteral("B")));
        QCOMPARE(book->arr_Practice_ExamVCode, (QList<QString>{"A", "C", "B"}));
        QVERIFY(tapPart(book, QStringLiteral("mc_ChooseFinish.mc_DeleteBtn")));
        // The box reads the chosen button from this field, so it has to be set before the event
        // goes out. 1 confirms and 0 cancels.
        tips(book)->int_Choose_Btn = 1;
        tips(book)->dispatch(QStringLiteral("FunBtn"));
        // The device part at once.
        QCOMPARE(Var_Main::All_Exam_Num, 1);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).VCode, QStringLiteral("K"));
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 1); // the unanalysed list is not touched
        QCOMPARE(Var_Main::UnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisUnUp_Exam_Num, 1);
        // The ids stay in the order of the selection, with 0 for B, which has none. The commands
        // below leave that one out.
        QCOMPARE(book->arr_DeleteExam_Id, (QList<int>{31, 33, 0}));
        for (const char *f :
             {"CachePicture/A.jpg", "CacheSoundAnswer/A0.jpg", "CacheSoundAnswer/A0.mp3", "upload/c.jpg"})
            QVERIFY2(!TestEnv::fileExists(QLatin1String(f)), f);
        QVERIFY(TestEnv::fileExists(folder + QStringLiteral("UnUpData.xml"))); // never a list file
        // Reads the stored list back over the one in memory; a count of 1 shows that the shortened
        // list was also saved.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 1);
        // Redrawn: every selection empty, then the pre-ticks of the rebuilt list.
        QCOMPARE(groupTexts(book), (QStringList{"已分析:1", "单元102:1"}));
        // The index is kept, and as unit 101 has no problem left, index 1 is now unit 102. Its one
        // problem is among the latest and so comes ticked.
        QCOMPARE(Var_Main::WrongBook_NowShowUnit, 1);
        QCOMPARE(book->arr_ShowExam_VCode, QList<QString>{"K"});
        QCOMPARE(book->arr_Practice_ExamVCode, QList<QString>{"K"});
        // Two commands, in selection order, each id noted until the server accepts it.
        QTRY_COMPARE(server.heldCount(), 2);
        const QList<StandInRequest> sent = server.commands(QStringLiteral("user.CT_DelTopic"));
        QCOMPARE(sent.at(0).text,
                 QStringLiteral("<user.CT_DelTopic><uid>session-57</uid><topicid>31</topicid></user.CT_DelTopic>"));
        QVERIFY(sent.at(1).text.contains(QLatin1String("<topicid>33</topicid>")));
        QCOMPARE(Local_DeleteData::FunRead(folder + QStringLiteral("DeleteData.xml")), (QList<int>{31, 33}));
        QCOMPARE(Var_Main::TodayWrong_Exam_Num, 4); // only a success changes the due list
        // Accepts the first command, the one for 31. Just that id may leave the due list and the
        // delete file; 33 has to wait for its own answer.
        server.release(0);
        QTRY_COMPARE(Var_Main::TodayWrong_Exam_Num, 2);
        QCOMPARE(Var_Main::TodayWrong_Exam_Id, (QList<QString>{"33", "34"}));
        QCOMPARE(Var_Main::TodayWrong_Exam_Pass, (QList<int>{0, 0}));
        QCOMPARE(Local_DeleteData::FunRead(folder + QStringLiteral("DeleteData.xml")), QList<int>{33});
        // The held replies keep their numbers after one has been released, so the second is still
        // number 1.
        server.release(1);
        QTRY_COMPARE(Var_Main::TodayWrong_Exam_Num, 1);
        QTRY_VERIFY(Local_DeleteData::FunRead(folder + QStringLiteral("DeleteData.xml")).isEmpty());
    }

    void refusedDeleteRetriesWithTheSessionOfNow()
    {
        // Short times so that the test need not wait for the real ones. Two retries after the
        // first try make three commands in all.
        Net_DeleteExam::int_Retry_Ms = 150;
        Net_DeleteExam::int_Retry_Max = 2;
        server.reply(QStringLiteral("user.CT_DelTopic"),
                     standInReply(QStringLiteral("user.CT_DelTopic"), QString(), 0));
        Net_DeleteExam::FunStart(501);
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 1);
        // Changed after the first command and before the last. The session is read anew for a
        // retry; one kept from the start would go on being refused.
        Var_Basic::User_Session = QStringLiteral("session-57-again"); // the same pupil, signed in again
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 3);
        // FunRunning stays true through the waits between the tries, so this marks the end of them
        // all.
        QTRY_VERIFY(!Net_DeleteExam::FunRunning(501));
        const QList<StandInRequest> sent = server.commands(QStringLiteral("user.CT_DelTopic"));
        QVERIFY(sent.at(0).text.contains(QLatin1String("<uid>session-57</uid>")));
        QVERIFY(sent.at(2).text.contains(QLatin1String("<uid>session-57-again</uid>")));
        // Its tries used up: the id waits in the file for the next session.
        QCOMPARE(Local_DeleteData::FunIds(), QSet<int>{501});

        // Another pupil signs in before the retry: it ends, the file keeps the id.
        server.requests.clear();
        // Longer than before, so that there is time to change the user between the first try and
        // the retry.
        Net_DeleteExam::int_Retry_Ms = 400;
        Net_DeleteExam::FunStart(502);
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 1);
        // A delete belongs to the pupil who asked for it. The retry notices the other id and ends
        // without sending anything for the new one.
        Var_Basic::User_Id = 58;
        QTRY_VERIFY(!Net_DeleteExam::FunRunning(502));
        QVERIFY(TestEnv::settle());
        QCOMPARE(server.commands(QStringLiteral("user.CT_DelTopic")).size(), 1);
        QCOMPARE(Local_DeleteData::FunIds(), (QSet<int>{501, 502}));
        // The two numbers are static and would stay short for the tests that follow.
        Net_DeleteExam::int_Retry_Ms = 5000;
        Net_DeleteExam::int_Retry_Max = 5;
    }

    void aDeletedProblemStaysDeleted()
    {
        // 501 and 502 wait for their delete; the server still lists 501 (filed) and 502
        // (unanalysed) but no longer 503.
        Var_Main::Delete_Exam_Id = {501, 502, 503};
        // Stores the three ids, so that they wait in the file as after an earlier session.
        Local_DeleteData::FunSave();
        // Marks both lists as not fetched yet. The fetches below set the marks to 1 at their end,
        // which is what the test waits for.
        Var_Main::All_GetData_Over = 0;
        Var_Main::Analysis_GetData_Over = 0;
        // A small record as the server lists it. The id decides whether it is taken in, the other
        // values just make it a complete problem.
        const auto item = [](int id, const char *code) {
            return QStringLiteral(
                       "<item><id>%1</id><verify>%2</verify><course>1</course><bbid>12</bbid><dyid>101</dyid></item>")
                .arg(id)
                .arg(QLatin1String(code));
        };
        server.reply(QStringLiteral("user.CT_GTopics4Finished"),
                     standInReply(QStringLiteral("user.CT_GTopics4Finished"),
                                  item(501, "C501") + item(504, "C504") + QStringLiteral("<nextpage>0</nextpage>")));
        server.reply(QStringLiteral("user.CT_GUTopics"),
                     standInReply(QStringLiteral("user.CT_GUTopics"),
                                  item(502, "C502") + QStringLiteral("<nextpage>0</nextpage>")));
        server.reply(QStringLiteral("user.CT_DelTopic"), standInReply(QStringLiteral("user.CT_DelTopic")));
        server.hold(QStringLiteral("user.CT_DelTopic"));
        // Both lists are needed to judge an id: 503 can be given up because neither of them names
        // it, while 501 is in one and 502 in the other.
        Net_ExamList::FunStart();
        Net_AnalysisList::FunStart();
        QTRY_VERIFY(Var_Main::All_GetData_Over == 1 && Var_Main::Analysis_GetData_Over == 1);
        // No merge brought them back; 503 left the file; 501 and 502 are sent again.
        QCOMPARE(Var_Main::All_Exam_Num, 1);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).Id, 504);
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 0);
        QCOMPARE(Var_Main::Delete_Exam_Id, (QList<int>{501, 502}));
        // Fetching the lists is enough to send the waiting deletes again, one command for each of
        // the two ids.
        QTRY_COMPARE(server.heldCount(), 2);
        server.release(0);
        server.release(1);
        QTRY_VERIFY(Local_DeleteData::FunRead(QStringLiteral("Cache/57/Grade5/DeleteData.xml")).isEmpty());
    }

    // ------------------------------------------------------------ print and history

    void printAddressByteForByte_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QByteArray>("comments");
        // These characters have a meaning of their own in an address: "&" would begin a new
        // argument, "#" would end the query and "+" is commonly read back as a blank. Each must be
        // written as its percent code.
        QTest::newRow("marks") << QStringLiteral("a&b=c#d+e%f") << QByteArray("a%26b%3Dc%23d%2Be%25f");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QByteArray("%20%20%20");
        QTest::newRow("chinese") << QStringLiteral("期中 复习")
                                 << QByteArray("%E6%9C%9F%E4%B8%AD%20%E5%A4%8D%E4%B9%A0");
    }
    void printAddressByteForByte()
    {
        QFETCH(QString, remark);
        QFETCH(QByteArray, comments);
        const QUrl url = Net_PrintExam::FunAddress({31, 7}, 0, remark);
        // Compared as encoded bytes, because a QUrl compared as a text may show some characters
        // decoded. The comma between the ids stays as it is.
        QCOMPARE(url.toEncoded(),
                 server.origin().toUtf8() +
                     "/zpkra_v2/api4vek_v13/toctdoc.php?uid=57&topicids=31,7&tbl=0&comments=" + comments);
        // What the server reads back is the remark, in comments alone.
        server.serve(QStringLiteral("/zpkra_v2/api4vek_v13/toctdoc.php"), [](const StandInRequest &) {
            return StandIn::Raw(
                StandIn::FrameReply(QStringLiteral("<r><success>1</success><id>1</id><dt>d</dt><uri>u</uri></r>")),
                "text/html");
        });
        // Both outcomes end the wait, as the test looks at the request and not at what became of
        // it.
        bool done = false;
        Net_PrintExam::FunStart(
            {31, 7}, 0, remark, [&] { done = true; }, [&] { done = true; });
        QTRY_VERIFY(done);
        const StandInRequest r = server.requests.last();
        // The other direction: what a server decodes from the query has to be the typed remark
        // again, blanks included.
        QCOMPARE(r.query.queryItemValue(QStringLiteral("comments"), QUrl::FullyDecoded), remark);
        QCOMPARE(r.query.queryItemValue(QStringLiteral("topicids"), QUrl::FullyDecoded), QStringLiteral("31,7"));
        // Exactly uid, topicids, tbl and comments. An "&" left open in the remark would make a
        // fifth.
        QCOMPARE(r.query.queryItems().size(), 4);
    }

    void printPanelMakesADocumentAndCopiesItsAddress()
    {
        // Five ticked, in this order; B has no id anywhere, U's id comes from the unanalysed list.
        setLists({exam("A", 11, 1, 12, 101), exam("B", 0, 1, 12, 101), exam("C", 13, 1, 12, 101),
                  exam("D", 0, 1, 12, 101), exam("E", 15, 1, 12, 101)},
                 {exam("D", 44, 1, 0, 0)}, {"11", "13", "15"});
        Var_Main::WrongBook_ShowType = 1;
        Var_Main::WrongBook_NowShowUnit = 1;
        const QString uri = QStringLiteral("http://print.example/doc/77.pdf");
        // The handler below takes this text by reference, so giving it a new value later changes
        // the answer to the next request.
        QString reply = QStringLiteral("<r><success>1</success><id>77</id><dt>2026-12-28 10:20:31</dt><uri>") + uri +
                        QStringLiteral("</uri></r>");
        server.serve(QStringLiteral("/zpkra_v2/api4vek_v13/toctdoc.php"), [&reply](const StandInRequest &) {
            return StandIn::Raw(StandIn::FrameReply(reply), "text/html");
        });
        Face_WrongBook *b = open();
        // Going to the print tab empties the ticks the book opened with, so the selection is in
        // the order of the loop below.
        b->PrintBtn();
        for (const char *code : {"E", "B", "A", "D", "C"})
            b->ChooseBtn(b->arr_ShowExam_VCode.indexOf(QLatin1String(code)));
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseFinish.mc_PrintBtn")));
        // In the order of ticking: E is 15, B has no id and is left out, A is 11, D has 0 in the
        // filed list and takes 44 from the unanalysed one, C is 13.
        QCOMPARE(b->arr_FinishPrint_Id, (QList<int>{15, 11, 44, 13}));
        Face_WrongBookPrint *panel = b->sprite_Print;
        // The panel takes the place of the card list and the action bar, which both go while it is
        // open.
        QVERIFY(panel->isVisible());
        QVERIFY(!part(b, "mc_ExamList")->isVisible());
        QVERIFY(!part(b, "mc_ChooseFinish")->isVisible());
        TextField *tips = panel->sprite_Print->field(QStringLiteral("mc_Print.txt_Tips"));
        InputField *input = inputField(panel->sprite_Print, QStringLiteral("mc_Print.txt_Name"));
        QVERIFY(GuiTest::tapAt(
            panel->sprite_Print->part(QStringLiteral("mc_Print.mc_PrintBtn"))->sceneBoundingRect().center()));
        // Without a remark the panel asks for one and sends nothing.
        QCOMPARE(tips->text(), QStringLiteral("请填写备注"));
        QCOMPARE(server.hits(QStringLiteral("/zpkra_v2/api4vek_v13/toctdoc.php")), 0);
        GuiTest::screenshot(QStringLiteral("wrongbook-print-form"));
        // A turn keeps the form and what it says.
        turn(1280, 720);
        QVERIFY(panel->sprite_Print->part(QStringLiteral("mc_Print"))->isVisible());
        QCOMPARE(tips->text(), QStringLiteral("请填写备注"));
        GuiTest::screenshot(QStringLiteral("wrongbook-print-form-landscape"));
        turn(720, 1280);
        // A failure keeps the form and the remark.
        reply = QStringLiteral("<r><success>0</success><msg>no</msg></r>");
        input->setText(QStringLiteral("第三单元"));
        panel->FinishPrintBtn();
        // The waiting cover is up as soon as the request goes out, and it has to go on failure
        // just as on success.
        QVERIFY(Basic_Loading::FunIsShown());
        QTRY_COMPARE(tips->text(), QStringLiteral("生成打印文件失败"));
        QVERIFY(!Basic_Loading::FunIsShown());
        // The remark is still there, so the pupil can try again without typing it anew. Nothing
        // may have been copied by the failed try.
        QCOMPARE(input->text(), QStringLiteral("第三单元"));
        QVERIFY(clipboard->str_Text.isEmpty());
        reply = QStringLiteral("<r><success>1</success><id>77</id><dt>2026-12-28 10:20:31</dt><uri>") + uri +
                QStringLiteral("</uri></r>");
        panel->FinishPrintBtn();
        // On success the panel changes from the form to its second page, with the address written
        // out and already on the clipboard.
        QTRY_VERIFY(panel->sprite_Print->part(QStringLiteral("mc_PrintFinish"))->isVisible());
        QCOMPARE(clipboard->str_Text, uri);
        QCOMPARE(panel->sprite_Print->field(QStringLiteral("mc_PrintFinish.txt_Address"))->text(), uri);
        QCOMPARE(panel->str_CreateFile_Remarks, QStringLiteral("第三单元"));
        QCOMPARE(server.requests.last().query.queryItemValue(QStringLiteral("topicids")),
                 QStringLiteral("15,11,44,13"));
        // The ticks went, the action bar is hidden; not fetched yet: nothing put in the history.
        QVERIFY(b->arr_Print_ExamVCode.isEmpty());
        QVERIFY(!part(b, "mc_ChooseFinish")->isVisible());
        // The history was not asked for in this session. Adding the document now would start a
        // list that lacks the older ones.
        QCOMPARE(Var_Main::Print_File_Num, 0);
        GuiTest::screenshot(QStringLiteral("wrongbook-print-done"));
        turn(1280, 720);
        QVERIFY(panel->sprite_Print->part(QStringLiteral("mc_PrintFinish"))->isVisible());
        QCOMPARE(panel->sprite_Print->field(QStringLiteral("mc_PrintFinish.txt_Address"))->text(), uri);
        GuiTest::screenshot(QStringLiteral("wrongbook-print-done-landscape"));
        turn(720, 1280);
        // Opened again: the form with an empty remark.
        b->ChooseBtn(0);
        // The panel needs at least one ticked problem with an id to open, hence the tick just
        // before.
        b->PrintExamBtn();
        QVERIFY(panel->sprite_Print->part(QStringLiteral("mc_Print"))->isVisible());
        QVERIFY(!panel->sprite_Print->part(QStringLiteral("mc_PrintFinish"))->isVisible());
        QCOMPARE(input->text(), QString());
        // No ticked problem with an id: the panel does not open.
        b->FunExitPrint();
        b->ChooseAllBtn();
        // Calling "全选" twice leaves no shown card ticked: the first call ticks all, the second
        // takes them all off.
        b->ChooseAllBtn();
        b->ChooseBtn(b->arr_ShowExam_VCode.indexOf(QStringLiteral("B")));
        b->PrintExamBtn();
        // B is ticked but has no id in any list, so nothing is left to print.
        QVERIFY(!panel->isVisible());
    }

    void historyIsFetchedOncePerSession()
    {
        // One problem among the latest, so the book has a group row to tap while the history is
        // shown.
        setLists({exam("A", 11, 1, 12, 101)}, {}, {"11"});
        Var_Main::WrongBook_ShowType = 1;
        server.reply(
            QStringLiteral("user.CT_GetPrintDoc"),
            standInReply(QStringLiteral("user.CT_GetPrintDoc"),
                         QStringLiteral(
                             "<item><id>9</id><dt>2026-12-28 10:20:31</dt><uri>http://p/9</uri><comments>期中 "
                             "&lt;b&gt;</comments></item>"
                             "<item><id>8</id><dt>2026-12-20</dt><uri>http://p/8</uri><comments>x</comments></item>")));
        Face_WrongBook *b = open();
        b->PrintBtn();
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseBtn.mc_HistoryBtn")));
        // The first opening has to wait for the server; the list is shown when the reply is in.
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载打印列表..."));
        QTRY_COMPARE(b->int_HasShow_HistoryList, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(server.commands(QStringLiteral("user.CT_GetPrintDoc")).at(0).text,
                 QStringLiteral("<user.CT_GetPrintDoc><uid>session-57</uid></user.CT_GetPrintDoc>"));
        QCOMPARE(b->arr_HistoryList_Movie.size(), 2);
        Clip *first = b->arr_HistoryList_Movie.at(0);
        // The rows begin at 20 and are 120 apart.
        QCOMPARE(first->pos(), QPointF(43, 20));
        QCOMPARE(b->arr_HistoryList_Movie.at(1)->pos(), QPointF(43, 140));
        // The date and the time are split at the blank and stand on two lines. A date without a
        // time still gets its line break, with nothing after it.
        QCOMPARE(first->field(QStringLiteral("txt_Date"))->text(), QStringLiteral("2026-12-28\n10:20:31"));
        QCOMPARE(b->arr_HistoryList_Movie.at(1)->field(QStringLiteral("txt_Date"))->text(),
                 QStringLiteral("2026-12-20\n"));
        // The reply carries the marks in escaped form. They are decoded once and then shown as
        // they are, not taken for formatting.
        QCOMPARE(first->field(QStringLiteral("txt_Remarks"))->text(), QStringLiteral("期中 <b>")); // plain text
        QVERIFY(part(b, "mc_HistoryList")->isVisible());
        QVERIFY(!part(b, "mc_ExamList")->isVisible());
        QCOMPARE(part(b, "mc_ChooseBtn.mc_HistoryBtn")->currentFrame(), 2);
        GuiTest::screenshot(QStringLiteral("wrongbook-history"));
        // A turn keeps the rows, one under the other.
        turn(1280, 720);
        QVERIFY(part(b, "mc_HistoryList")->isVisible());
        QCOMPARE(b->arr_HistoryList_Movie.size(), 2);
        QCOMPARE(b->arr_HistoryList_Movie.at(1)->pos(), QPointF(43, 140));
        GuiTest::screenshot(QStringLiteral("wrongbook-history-landscape"));
        turn(720, 1280);
        // A tap copies the address and marks the row.
        QVERIFY(GuiTest::tapAt(b->arr_HistoryList_Movie.at(1)->sceneBoundingRect().center()));
        QCOMPARE(clipboard->str_Text, QStringLiteral("http://p/8"));
        // Frame 2 marks the row copied last. A tap on another row moves the mark, so at most one
        // row has it.
        QCOMPARE(b->arr_HistoryList_Movie.at(1)->currentFrame(), 2);
        QCOMPARE(first->currentFrame(), 1);
        // Past frame 1 the message strip is playing, which tells the pupil that the address was
        // copied.
        QVERIFY(part(b, "mc_Tips")->currentFrame() >= 2);
        QVERIFY(GuiTest::tapAt(first->sceneBoundingRect().center()));
        QCOMPARE(clipboard->str_Text, QStringLiteral("http://p/9"));
        QCOMPARE(b->arr_HistoryList_Movie.at(1)->currentFrame(), 1);
        // A tap on the shown group's row under the history: back to its cards, as the tab does.
        b->UnitBtn(0);
        QVERIFY(part(b, "mc_ExamList")->isVisible());
        QVERIFY(part(b, "mc_ChooseFinish")->isVisible());
        // A later book of the same session: no request.
        controller->FunRemove();
        b = open();
        b->PrintBtn();
        b->HistoryBtn();
        QTRY_COMPARE(b->int_HasShow_HistoryList, 1);
        QCOMPARE(server.commands(QStringLiteral("user.CT_GetPrintDoc")).size(), 1);
        // A document made now goes first, with the remark that was typed.
        b->HistoryBtn();
        // Fills in what the panel notes after making a document, so that taking it into the
        // history can be tested without another request.
        b->sprite_Print->int_CreateFile_Id = 10;
        b->sprite_Print->str_CreateFile_Date = QStringLiteral("2026-12-29 08:00:00");
        b->sprite_Print->str_CreateFile_Address = QStringLiteral("http://p/10");
        b->sprite_Print->str_CreateFile_Remarks = QStringLiteral("新的");
        b->FunCreatePrintFile();
        // Two fetched and one added, now that the list has been fetched. The new one takes the
        // first row.
        QCOMPARE(Var_Main::Print_File_Num, 3);
        QCOMPARE(b->arr_HistoryList_Movie.size(), 3);
        QCOMPARE(b->arr_HistoryList_Movie.at(0)->field(QStringLiteral("txt_Remarks"))->text(), QStringLiteral("新的"));
    }

    void historyWaitsEnd_data()
    {
        // A refusal can come with 0 or with -1, and both have to end the wait.
        QTest::addColumn<int>("success");
        QTest::newRow("refused") << 0;
        QTest::newRow("success -1") << -1;
    }
    void historyWaitsEnd()
    {
        QFETCH(int, success);
        server.reply(QStringLiteral("user.CT_GetPrintDoc"),
                     standInReply(QStringLiteral("user.CT_GetPrintDoc"), QString(), success));
        Face_WrongBook *b = open();
        b->PrintBtn();
        b->HistoryBtn();
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_GetPrintDoc")).size(), 1);
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        // 0 stands for "not fetched", and it is this value that lets the next opening ask again.
        // Left at 1, the request would count as still running.
        QCOMPARE(Var_Net::Net_Print_Success, 0);
        QCOMPARE(b->int_HasShow_HistoryList, 0);
        // The next "历史" asks again.
        server.reply(QStringLiteral("user.CT_GetPrintDoc"), standInReply(QStringLiteral("user.CT_GetPrintDoc")));
        b->HistoryBtn();
        QTRY_COMPARE(b->int_HasShow_HistoryList, 1);
        QCOMPARE(server.commands(QStringLiteral("user.CT_GetPrintDoc")).size(), 2);
        // An empty history is a success as well. Its height is the upper margin of 20 alone, since
        // no row adds to it.
        QCOMPARE(b->num_PrintShow_Height, 20 * b->num_Face_ZoomRate);
    }

    // Two callers ask while one request can be running. The second waits for the first one's
    // result instead of sending its own, and sends when that one fails.
    void aWaitingHistoryFetchSendsWhenTheRunningOneFails()
    {
        server.reply(QStringLiteral("user.CT_GetPrintDoc"),
                     standInReply(QStringLiteral("user.CT_GetPrintDoc"), QString(), 0));
        server.hold(QStringLiteral("user.CT_GetPrintDoc"));
        int first = 0, second = 0;
        Net_PrintList::FunStart([] {}, [&] { ++first; });
        // 1 means that a fetch is on its way, and this is what makes the next caller wait.
        QCOMPARE(Var_Net::Net_Print_Success, 1);
        Net_PrintList::FunStart([&] { ++second; }, [] {});
        // One request for two callers.
        QTRY_COMPARE(server.heldCount(), 1);
        server.reply(QStringLiteral("user.CT_GetPrintDoc"), standInReply(QStringLiteral("user.CT_GetPrintDoc")));
        server.hold(QStringLiteral("user.CT_GetPrintDoc"));
        // The held reply is the refusal scripted when it came in.
        server.release(0);
        QTRY_COMPARE(first, 1);
        // The waiting caller has now sent a request of its own; its answer is the success scripted
        // in the meantime.
        QTRY_COMPARE(server.heldCount(), 2);
        server.release(1);
        QTRY_COMPARE(second, 1);
        QCOMPARE(Var_Net::Net_Print_Success, 2);
    }

    // ------------------------------------------------------------ the controller's routes

    void backKeyLeavesForTheMainScreenOnTheSubject()
    {
        setLists({exam("A", 11, 1, 12, 101)});
        int routed = 0;
        // Counts requests for another book. Leaving with the back key must lead to the main
        // screen, not round to a new book.
        Show_Routes::WrongBook = [&](std::function<void()>) { ++routed; };
        open();
        GuiTest::back();
        // The controller does not go within the key press itself, so its end is waited for.
        QTRY_VERIFY(!controller);
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
        QVERIFY(!GuiTest::shown(QStringLiteral("face_WrongBook")));
        QCOMPARE(routed, 0);
    }

    void captureFromTheBook_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("patType");
        QTest::newRow("camera") << QStringLiteral("mc_PatBtn") << 1;
        QTest::newRow("gallery") << QStringLiteral("mc_PictureBtn") << 2;
    }
    void captureFromTheBook()
    {
        QFETCH(QString, button);
        QFETCH(int, patType);
        // The test source opens in place of the camera and the gallery. With nothing queued it
        // gives no picture, which counts as a cancelled capture.
        auto *source = Platform::TestPictureSource::install();
        setLists({exam("A", 11, 1, 12, 101), exam("B", 12, 1, 12, 102)}, {}, {"11"});
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open(1);
        // The latest group came with A ticked, and this takes the tick off. A book built anew
        // would have it again, so the empty selection further down shows that it is still the same
        // book.
        b->ChooseBtn(0);
        QVERIFY(tapPart(b, button));
        // The button decides the type, 1 for the camera and 2 for the gallery. The subject goes
        // along so that the way back leads to the right book.
        QCOMPARE(Var_Picture::Pat_Type, patType);
        QCOMPARE(Var_Picture::Pat_EnterType, 1);
        QCOMPARE(Var_Picture::Pat_Subject, 1);
        QTRY_COMPARE(source->arr_Opened.size(), 1);
        QVERIFY(GuiTest::settle());
        // Cancelled: the book stays as it was, ticks included.
        QVERIFY(controller);
        QVERIFY(GuiTest::shown(QStringLiteral("face_WrongBook")));
        QVERIFY(b->arr_Practice_ExamVCode.isEmpty());
        // A picture: the batch preview replaces the book.
        source->arr_Queued = {Platform::TestPictureSource::image(picture(800, 600))};
        QVERIFY(tapPart(b, button));
        QVERIFY(GuiTest::waitShown(QStringLiteral("p_Preview")));
        // A picture closes the book, where the cancelled capture before left it alone.
        QTRY_VERIFY(!controller);
        // A capture given up comes back to a new book of the same subject.
        GuiTest::back();
        // Giving up the preview asks first; button 1 of the box confirms it.
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook")));
        QCOMPARE(Var_Main::WrongBook_Subject, 1);
        QVERIFY(!GuiTest::shown(QStringLiteral("p_Preview")));
    }

    void filingModesReplaceOrKeepTheBook_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("file") << 0 << true;
        QTest::newRow("re-file") << 1 << true;
        QTest::newRow("explanation") << 2 << false;
        QTest::newRow("answer") << 3 << false;
    }
    void filingModesReplaceOrKeepTheBook()
    {
        QFETCH(int, mode);
        QFETCH(bool, replaced);
        // All three are ticked on opening, and taking off the middle one leaves a selection that
        // is not simply the whole list.
        setLists({}, {exam("U1", 0, 1, 0, 0), exam("U2", 0, 1, 0, 0), exam("U3", 0, 1, 0, 0)});
        QStringList handed;
        std::function<void()> remove;
        // Keeps what the filing screen would get: the codes and the function it calls once it is
        // up, to have the book removed.
        Show_Routes::Analysis = [&](int enter, int, int count, const QStringList &codes, std::function<void()> r) {
            QCOMPARE(enter, 0);
            QCOMPARE(count, int(codes.size()));
            handed = codes;
            remove = r;
        };
        Face_WrongBook *b = open();
        b->ChooseBtn(1);
        // Set after opening, because the mode is read when the event goes out and decides what the
        // handed function will do.
        Var_Main::Analysis_Type = mode;
        b->dispatch(QStringLiteral("FunShowAnalysis"));
        QCOMPARE(handed, (QStringList{"U1", "U3"}));
        b->arr_Analysis_ExamVCode.append(QStringLiteral("later")); // a copy was handed
        QCOMPARE(handed.size(), 2);
        remove();
        QVERIFY(GuiTest::settle());
        // Modes 0 and 1 take the book's place and remove it. Modes 2 and 3 are opened over it, and
        // the same function leaves the book open.
        QCOMPARE(controller.isNull(), replaced);
    }

    void practiceAndVisitRoutesGetCopies()
    {
        setLists({exam("A", 11, 1, 12, 101), exam("B", 12, 1, 12, 101), exam("C", 13, 1, 12, 101)}, {},
                 {"11", "12", "13"});
        Var_Main::WrongBook_ShowType = 1;
        Face_WrongBook *b = open();
        int entry = -1;
        QStringList codes;
        QList<int> types;
        std::function<void()> removeBook;
        // Takes the place of the practice screen and keeps what it is given; the count has to
        // match the codes.
        Show_Routes::Practice = [&](int e, int count, const QStringList &c, const QList<int> &t,
                                    std::function<void()> r) {
            entry = e;
            QCOMPARE(count, int(c.size()));
            codes = c;
            types = t;
            removeBook = r;
        };
        // Takes off the tick of B, the second of the three that came ticked.
        b->ChooseBtn(1);
        QVERIFY(tapPart(b, QStringLiteral("mc_ChooseFinish.mc_PracticeBtn")));
        QCOMPARE(entry, 0);
        QCOMPARE(codes, (QStringList{"A", "C"}));
        // One type for each code, 0 for the pupil's own problems here.
        QCOMPARE(types, (QList<int>{0, 0}));
        int mode = -1;
        std::function<void()> back;
        // The examples get two functions and the view that opened them: one called when they are
        // up, one for the back key leading further out.
        Show_Routes::Example = [&](int m, std::function<void()> r, std::function<void()> bk, Basic_View *opener) {
            mode = m;
            QCOMPARE(opener, static_cast<Basic_View *>(b));
            r(); // empty: the book stays
            back = bk;
        };
        // A page left over from an earlier visit. The book has to set it back to 0, so that the
        // visit starts on the first page.
        Var_Example::Page_Now = 4;
        b->dispatch(QStringLiteral("FunShowExample"));
        QCOMPARE(mode, 0);
        QCOMPARE(Var_Example::Page_Now, 0);
        QVERIFY(controller);
        back(); // the visit closed and the back key led out of the book
        QTRY_VERIFY(!controller);
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
    }
};

QTEST_MAIN(TestWrongBook)
#include "tst_wrongbook.moc"
