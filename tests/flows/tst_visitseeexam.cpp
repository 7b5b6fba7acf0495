// The visited-problem view: how a stored wrong reason is named against the visited pupil's
// books, the counter and the paging buttons, a code that names no record, the record copy
// replaced whole with the reason row hidden until drawn, and the tap hint only in a
// landscape opening.
#include "GuiTest.h"
#include "TestEnv.h"
#include "VisitTest.h"
#include "Ass/Ass_UnitName.h"
#include "Basic/Basic_SubView.h"
#include "Face/Example/Face_E_SeeExam.h"
#include "Platform/Clip.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

#include <QtTest>

namespace {
// A book of subject 2, edition 3, with unit 40 holding reason group 12 (reason 7) and group
// 13; a second book of the same subject and edition names group 12 again, differently.
void setBooks()
{
    const auto book = [](const QString &groupName) {
        Data_Unit u;
        u.Unit_Num = 1;
        u.Unit_Id = {"40"};
        u.Unit_Name = {"单元"};
        u.Unit_WrongReason_Num = {2};
        u.Unit_WrongReason_Id = {{"12", "13"}};
        u.Unit_WrongReason_Name = {{groupName, "十三组"}};
        u.Unit_WrongReason_SubNum = {{1, 0}};
        u.Unit_WrongReason_SubId = {{{"7"}, {}}};
        u.Unit_WrongReason_SubName = {{{"看错"}, {}}};
        return u;
    };
    Var_Example::Book_Subject = {"2", "2", "5"};
    Var_Example::Book_Version = {"3", "3|9", "3"};
    Var_Example::Book_UnitData = {book("粗心"), book("粗心大意"), book("别科")};
    Var_Example::Book_Num = 3;
}

Data_Exam record(const QString &code, const QString &reason = {}, int subject = 2)
{
    Data_Exam e;
    e.VCode = code;
    e.Subject = subject;
    e.Version = 3;
    e.UnitId = 40;
    e.WrongReason = reason;
    e.ProblemText = QStringLiteral("题目 ") + code;
    return e;
}
} // namespace

class TestVisitSeeExam : public QObject {
    Q_OBJECT
    Basic_SubView slot;

    Face_E_SeeExam *open(const QStringList &codes, int start, const QSize &screen = QSize(640, 1136))
    {
        GuiTest::startStage(screen);
        Stage::instance()->setFrameTimerRunning(false);
        auto *see = slot.FunOpen(new Face_E_SeeExam());
        see->FunShow(0, start, codes);
        return see;
    }
    static QString counter(Face_E_SeeExam *see) { return see->sprite_SeeExam->field(QStringLiteral("txt_NowNum"))->text(); }
    static bool shown(Face_E_SeeExam *see, const char *part)
    {
        const QGraphicsItem *item = see->sprite_SeeExam->item(QLatin1String(part));
        return item && item->isVisibleTo(see->sprite_SeeExam);
    }

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        VisitTest::reset();
        setBooks();
    }
    void cleanup()
    {
        slot.FunClose();
        GuiTest::resetDisplay();
    }

    // Every matching group of every book of the subject and edition names the reason, the
    // last one winning; a reason is added only when exactly one reason id is stored.
    void wrongReason_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("shown");
        QTest::newRow("group and reason") << "12-7" << 2 << "粗心大意-看错";
        QTest::newRow("two reasons") << "12-7,9" << 2 << "粗心大意";
        QTest::newRow("empty reason part") << "12-" << 2 << "粗心大意";
        QTest::newRow("group alone") << "12" << 2 << "粗心大意";
        QTest::newRow("group without that reason") << "13-7" << 2 << "十三组";
        QTest::newRow("no such group") << "99-7" << 2 << "";
        QTest::newRow("nothing stored") << "" << 2 << "";
        QTest::newRow("another subject's book") << "12-7" << 5 << "别科-看错";
        QTest::newRow("no book of the subject") << "12-7" << 4 << "";
    }
    void wrongReason()
    {
        QFETCH(QString, stored);
        QFETCH(int, subject);
        QFETCH(QString, shown);
        const Ass_BookList books{Var_Example::Book_Num, &Var_Example::Book_Subject, &Var_Example::Book_Version,
                                 &Var_Example::Book_UnitData};
        QCOMPARE(Face_E_SeeExam::FunWrongReasonText(record("a", stored, subject), books), shown);
    }

    // The counter and the paging buttons follow the position; each new problem replaces the
    // record copy whole, a code naming no record giving an empty copy, and hides the reason
    // row until it is drawn again.
    void paging()
    {
        Var_Example::All_Exam_Data = {record("a", "12-7"), record("b"), record("c", "13")};
        Var_Example::All_Exam_Num = 3;
        Face_E_SeeExam *see = open({"a", "gone", "c"}, 2);
        QCOMPARE(counter(see), QStringLiteral("3/3"));
        QVERIFY(shown(see, "mc_UpExamBtn"));
        QVERIFY(!shown(see, "mc_NextExamBtn"));
        QCOMPARE(see->str_Exam_WrongReasonText, QStringLiteral("十三组"));
        QTRY_VERIFY(shown(see, "mc_Show.txt_WrongReason"));
        see->UpExamBtn();
        QCOMPARE(counter(see), QStringLiteral("2/3"));
        QVERIFY(shown(see, "mc_UpExamBtn") && shown(see, "mc_NextExamBtn"));
        QVERIFY(see->obj_Exam.VCode.isEmpty());
        QVERIFY(see->obj_Exam.WrongReason.isEmpty());
        QVERIFY(!shown(see, "mc_Show.txt_WrongReason"));
        see->UpExamBtn();
        QCOMPARE(counter(see), QStringLiteral("1/3"));
        QVERIFY(!shown(see, "mc_UpExamBtn"));
        QCOMPARE(see->str_Exam_WrongReasonText, QStringLiteral("粗心大意-看错"));
        GuiTest::screenshot(QStringLiteral("visit-seeexam-portrait"));
        slot.FunClose();
        see = open({"b"}, 0);
        QCOMPARE(counter(see), QStringLiteral("1/1"));
        QVERIFY(!shown(see, "mc_UpExamBtn") && !shown(see, "mc_NextExamBtn"));
    }

    // The tap hint plays only when the view opens in landscape; a portrait opening never
    // shows it, also after a turn.
    void tapHint()
    {
        Var_Example::All_Exam_Data = {record("a", "12-7")};
        Var_Example::All_Exam_Num = 1;
        Var_Basic::SetScreen_Type = 2;
        Face_E_SeeExam *see = open({"a"}, 0, QSize(1136, 640));
        QVERIFY(shown(see, "mc_ClickProblemTips"));
        GuiTest::screenshot(QStringLiteral("visit-seeexam-landscape"));
        slot.FunClose();
        see = open({"a"}, 0, QSize(640, 1136));
        QVERIFY(!shown(see, "mc_ClickProblemTips"));
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QVERIFY(!shown(see, "mc_ClickProblemTips"));
    }
};

QTEST_MAIN(TestVisitSeeExam)
#include "tst_visitseeexam.moc"
