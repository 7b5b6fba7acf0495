// The README's road through named parts: the app against the default script, the English
// book's "错题", the card of its unanalysed problem; the pupil chooses an edition in volumes, a
// volume, a unit of the fetched units and a reason, and finishes; the book shows again and the
// filing reaches the stand-in.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_ExamList.h"
#include "Face/Analysis/Face_A_Analysis1.h"
#include "Local/Local_SetInformation.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtTest>

class TestFilingRoad : public QObject {
    Q_OBJECT
    StandIn server;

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
        QVERIFY(TestEnv::useDefaultScript(server));
        TestEnv::storeSignIn();
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_StartFace_Num = 10; // no first-use tip
        Local_SetInformation::FunSave();
    }
    void cleanup() { GuiTest::stopApp(); }

    void fileTheUnanalysedProblem()
    {
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        // The session start brings the two problems of the script.
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::Analysis_GetData_Over, 1, 10000);
        QTRY_VERIFY(Ass_ExamList::FunHas(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num,
                                         QStringLiteral("20261224101530888")));
        // The next start shows a book for each subject the pupil has problems in.
        GuiTest::stopApp();
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::Analysis_GetData_Over, 1, 10000);
        QTRY_VERIFY(GuiTest::shown(QStringLiteral("mc_Book1.mc_WrongBtn")));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Book1.txt_Name"))->text(), QStringLiteral("英语"));
        // The shelf scrolls sideways to the English book.
        GuiTest::drag(QPointF(600, 1150), QPointF(100, 1150));
        QTRY_VERIFY(GuiTest::centre(QStringLiteral("mc_Book1.mc_WrongBtn")).x() < 700);
        // Its buttons take taps again once the shelf has come to rest.
        QVERIFY(GuiTest::waitFor([] {
            GuiTest::tap(QStringLiteral("mc_Book1.mc_WrongBtn"));
            return GuiTest::waitShown(QStringLiteral("mc_Exam0.mc_ExamBtn"), 300);
        }));
        GuiTest::screenshot(QStringLiteral("road-book"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_VersionBtn1")));
        GuiTest::screenshot(QStringLiteral("road-editions"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_VersionBtn1"))); // 外研版, in volumes
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_SeccendVersionBtn1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_SeccendVersionBtn1"))); // 三年级起点
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Yes")));
        // The edition is saved and the book's units are fetched.
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_UnitBtn0"), 10000));
        QCOMPARE(server.commands(QStringLiteral("user.CT_GDy")).size(), 1);
        QVERIFY(server.commands(QStringLiteral("user.CT_UpdPbb")).at(0).text.contains(QStringLiteral("<bb>15|30</bb>")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_UnitBtn0")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_Next")));
        GuiTest::screenshot(QStringLiteral("road-units"));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_WrongReasonBtn1")));
        QTRY_COMPARE(Platform::Tween::runningCount(), 0); // the groups fly in
        QVERIFY(GuiTest::tap(QStringLiteral("mc_WrongReasonBtn1")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_SubBtn0"), 3000));
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_SubBtn0")));
        GuiTest::screenshot(QStringLiteral("road-reasons"));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Over")));
        // Back in the book; the filing reaches the server.
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("btn_Over")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_ExamList")));
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_EOneUndealTopic")).size(), 1);
        const QString sent = server.commands(QStringLiteral("user.CT_EOneUndealTopic")).at(0).text;
        QVERIFY(sent.contains(QStringLiteral("<id>502</id><bb>15</bb><course>3</course><dyid>301</dyid>")));
        QVERIFY2(sent.contains(QStringLiteral("<rsnids>2-21</rsnids>")), qPrintable(sent));
        QTRY_COMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
        QCOMPARE(Var_Main::AnalysisList_Exam_Num, 0);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).VCode, QStringLiteral("20261224101530888"));
    }
};

QTEST_MAIN(TestFilingRoad)
#include "tst_filingroad.moc"
