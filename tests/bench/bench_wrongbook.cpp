// The wrong-question book: one scroll frame of the problem list with 1,000 picture cards in
// place beside the same frame with 20, and opening a book of 5,000 problems with 1,000 in
// the shown unit group (controller to the first frame) beside a book of 100 with 20.
#include "BenchBook.h"
#include "bench_registry.h"
#include "bench_report.h"

#include "GuiTest.h"
#include "Fixtures.h"
#include "TestEnv.h"
#include "Basic/Basic_Move.h"
#include "Face/Face_WrongBook.h"
#include "Platform/Clip.h"
#include "Platform/Picture.h"
#include "Platform/Stage.h"
#include "Show/Show_WrongBook.h"
#include "Var/Var_Main.h"

#include <QPointer>
#include <QtTest>

namespace {
constexpr int kUnit = 31; // the unit group the book shows

// Subject 1 (语文) in edition 12 with units 31 to 38.
void setCatalogue()
{
    Var_Main::Subject_Id = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    Var_Main::Subject_Name = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语")};
    Var_Main::Subject_Version = {QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("0")};
    Var_Main::Subject_Num = 3;
    QList<Fixtures::Unit> units;
    for (int u = kUnit; u < kUnit + 8; ++u)
        units.append({QString::number(u), QStringLiteral("第%1单元").arg(u - kUnit + 1), {}});
    Var_Main::Book_Subject = {QStringLiteral("1")};
    Var_Main::Book_Version = {QStringLiteral("12")};
    Var_Main::Book_UnitData = {Fixtures::units(units)};
    Var_Main::Book_Num = 1;
}

// count problems of which inUnit are subject 1's in unit 31, each with a picture on the
// device (one shared file), the others spread over the other units and subjects; the newest
// 20 are the latest filed.
void setBook(int count, int inUnit)
{
    QList<Data_Exam> all = BenchBook::records(count);
    for (int i = 0; i < count; ++i) {
        Data_Exam &e = all[i];
        e.ProblemText.clear(); // a picture card
        e.PictureAddress = QStringLiteral("upload/bench/card.jpg");
        if (i < inUnit) {
            e.Subject = 1;
            e.UnitId = kUnit;
        } else {
            e.UnitId = kUnit + 1 + i % 7;
        }
    }
    Var_Main::All_Exam_Data = all;
    Var_Main::All_Exam_Num = count;
    Var_Main::AnalysisList_Exam_Data.clear();
    Var_Main::AnalysisList_Exam_Num = 0;
    Var_Main::Recently_Exam_Id.clear();
    for (int i = 0; i < 20 && i < count; ++i)
        Var_Main::Recently_Exam_Id.append(QString::number(all.at(i).Id));
    Var_Main::Recently_Exam_Num = static_cast<int>(Var_Main::Recently_Exam_Id.size());
    Var_Main::Recently_ShowNum = 20;
}

int unitGroup(const Face_WrongBook *b) { return static_cast<int>(b->arr_Unit_Id.indexOf(kUnit)); }
} // namespace

class BenchWrongBook : public QObject {
    Q_OBJECT
    QPointer<Show_WrongBook> controller;

    Face_WrongBook *open()
    {
        if (controller)
            controller->FunRemove();
        Var_Main::WrongBook_Subject = 1;
        controller = Show_WrongBook::FunCreate([] {});
        return controller ? controller->FunBook() : nullptr;
    }
    void close()
    {
        if (controller)
            controller->FunRemove();
        QVERIFY(TestEnv::settle());
    }
    // A book on its unit group with every card's picture in place.
    Face_WrongBook *openLoaded(int count, int inUnit)
    {
        setBook(count, inUnit);
        Var_Main::WrongBook_ShowType = 1;
        Var_Main::WrongBook_NowShowUnit = 0;
        Face_WrongBook *b = open();
        Var_Main::WrongBook_NowShowUnit = unitGroup(b);
        b = open();
        if (!QTest::qWaitFor([b] { return b->obj_Cards.FunLoading() == 0; }, 60000))
            return nullptr;
        TestEnv::settle();
        return b;
    }
    // One frame of a drag along the list: the pointer moves, the list follows, the screen is drawn.
    static double scrollFrame()
    {
        Stage *stage = Stage::instance();
        const QPointF from(360, 700);
        stage->pointerDown(from);
        double y = from.y();
        const auto t = BenchReport::time(15, [&] {
            y += (static_cast<int>(y) / 8 % 2 == 0) ? -8 : 8;
            stage->pointerMove(QPointF(from.x(), y));
            (void)stage->grab();
        });
        stage->pointerUp(QPointF(from.x(), y));
        return t.median;
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        GuiTest::startStage(QSize(720, 1280));
        Stage::instance()->setFrameTimerRunning(false);
        TestEnv::freshStorage();
        QImage photo(1600, 740, QImage::Format_RGB32);
        photo.fill(QColor(0xE8D8B0));
        TestEnv::writeFile(QStringLiteral("upload/bench/card.jpg"), Platform::Picture::encodeJpeg(photo));
        setCatalogue();
    }
    void cleanupTestCase()
    {
        close();
        GuiTest::stopApp();
    }

    void scrollFrameOfAThousandCards()
    {
        Face_WrongBook *few = openLoaded(60, 20);
        QVERIFY(few);
        QCOMPARE(few->int_ShowExam_Num, 20);
        const double twenty = scrollFrame();
        close();
        const double before = BenchReport::peakMiB();
        Face_WrongBook *many = openLoaded(1000, 1000);
        QVERIFY(many);
        QCOMPARE(many->int_ShowExam_Num, 1000);
        QCOMPARE(many->obj_Cards.FunDetail(999).kind, Face_BookCards::Kind::Picture);
        QVERIFY(many->obj_Cards.FunDetail(999).height > 0); // loaded, and let go far from the screen
        const double thousand = scrollFrame();

        BenchReport::line(QStringLiteral("scroll frame of the list, 1,000 picture cards"), thousand,
                          QStringLiteral("ms"), QStringLiteral("the same frame with 20 cards"), twenty, 2);
        BenchReport::plain(QStringLiteral("memory for 1,000 cards with their pictures"),
                           BenchReport::peakMiB() - before, QStringLiteral("MiB"),
                           QStringLiteral("peak growth; 1600 x 740 photos kept 660 wide"));
        close();
    }

    void openABookOfFiveThousand()
    {
        setBook(5000, 1000);
        Var_Main::WrongBook_ShowType = 1;
        Var_Main::WrongBook_NowShowUnit = unitGroup(open());
        close();
        Face_WrongBook *b = nullptr;
        const auto big = BenchReport::time(
            3,
            [&] {
                b = open();
                (void)Stage::instance()->grab();
            },
            [&] { close(); });
        QVERIFY(b);
        QCOMPARE(b->int_ShowExam_Num, 1000);
        close();
        setBook(100, 20);
        Var_Main::WrongBook_NowShowUnit = unitGroup(open());
        close();
        const auto small = BenchReport::time(
            3,
            [&] {
                b = open();
                (void)Stage::instance()->grab();
            },
            [&] { close(); });
        QCOMPARE(b->int_ShowExam_Num, 20);
        BenchReport::line(QStringLiteral("open a book of 5,000 (1,000 in the group), first frame"), big.median,
                          QStringLiteral("ms"), QStringLiteral("a book of 100 (20 in the group)"), small.median);
        close();
    }
};

BENCH_SUITE(BenchWrongBook)
#include "bench_wrongbook.moc"
