// The run command's road across two starts of the app against the stand-in's state mode, a
// process of its own: a guest deletes a problem, files another with an answer and a spoken
// explanation and moves to the second term; the app ends and the stand-in is started again on
// its database. The second start signs in again and shows the problem in its unit with its
// answer and explanation, on the chosen term, in the new term's own folder (so every record
// of it came from the server); the deleted problem is not there.
#include "AppStart.h"
#include "EditorTest.h"
#include "GuiTest.h"
#include "StateProcess.h"
#include "TestEnv.h"

#include "Ass/Ass_ExamList.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Analysis/Face_A_ExplainExam.h"
#include "Face/Face_BrowseExam.h"
#include "Face/Face_WrongBook.h"
#include "Platform/Clip.h"
#include "Platform/Config.h"
#include "Platform/Microphone.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Platform/SoundOut.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {
const QString kDeleted = QStringLiteral("20261220093012345"); // 501, 语文
const QString kFiled = QStringLiteral("20261224101530888");   // 502, 英语, still to be filed

Face_WrongBook *book()
{
    auto *drawn = dynamic_cast<Clip *>(GuiTest::find(QStringLiteral("face_WrongBook")));
    return drawn ? qobject_cast<Face_WrongBook *>(drawn->parentObject()) : nullptr;
}

bool tapIn(Clip *view, const QString &path)
{
    Clip *c = view ? view->part(path) : nullptr;
    return c && c->isVisible() && GuiTest::tapAt(c->sceneBoundingRect().center());
}

const Data_Exam *inList(const QList<Data_Exam> &list, int num, const QString &code)
{
    const int i = Ass_ExamList::FunIndex(list, num, code);
    return i < 0 ? nullptr : &list.at(i);
}
} // namespace

class TestStandInRoad : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<StateProcess> server;

    void pointAtServer()
    {
        Platform::Config::setServerOrigin(server->origin());
        Platform::Config::setWebOrigin(server->origin());
    }

    // The guest's first start: "随便逛逛" and the profile form (三年级上).
    void register_()
    {
        QVERIFY(GuiTest::startAtChoice(AppStart::kPhone));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_StrollBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("l_RegisterOver")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Grade1.mc_Grade2")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Semester1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_FinishBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY(GuiTest::waitFor(AppStart::listsIn, 10000));
        if (GuiTest::shown(QStringLiteral("f_Main.mc_Tips")))
            GuiTest::tap(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn"));
        QCOMPARE(Var_Basic::User_Id, 57);
        // The shelf shows the books of the lists that came once the main screen is built again.
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        GuiTest::screenshot(QStringLiteral("standinroad-first-main"));
    }

    // 语文's book: its filed problem comes ticked; "删 除", "确 定", back to the main screen.
    void deleteTheChineseProblem()
    {
        QVERIFY(AppStart::wrongBook(QStringLiteral("语文")));
        Face_WrongBook *b = book();
        QVERIFY(b);
        QTRY_COMPARE(b->arr_Practice_ExamVCode, QList<QString>{kDeleted});
        QVERIFY(tapIn(b->sprite_WrongBook, QStringLiteral("mc_ChooseFinish.mc_DeleteBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn1")));
        QVERIFY(!inList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, kDeleted));
        // The server has it deleted once the command is through.
        QTRY_VERIFY_WITH_TIMEOUT(Var_Main::Delete_Exam_Id.isEmpty(), 10000);
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }

    // 英语's book: its unfiled problem, 外研版 in the volume 三年级起点, the first unit, a reason,
    // an answer typed as text, and an explanation recorded with a voice, a stroke and a step.
    void fileTheEnglishProblem(Platform::TestMicrophone::Install &mics)
    {
        QVERIFY(AppStart::wrongBook(QStringLiteral("英语")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_VersionBtn1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_VersionBtn1")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_SeccendVersionBtn1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_SeccendVersionBtn1")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Yes")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_UnitBtn0"), 10000));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_UnitBtn0")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Next")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_WrongReasonBtn1")));
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_WrongReasonBtn1")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_SubBtn0"), 3000));
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QVERIFY(GuiTest::tap(QStringLiteral("mc_SubBtn0")));
        QVERIFY(GuiTest::tap(QStringLiteral("btn_AddAnswer")));
        QTRY_VERIFY(GuiTest::view<Face_A_AddAnswer>() && GuiTest::view<Face_A_AddAnswer>()->sprite_Keyboard);
        Face_A_AddAnswer *editor = GuiTest::view<Face_A_AddAnswer>();
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QVERIFY(EditorTest::FunTypeText(editor, QStringLiteral("fill in is")));
        EditorTest::FunKeys(editor, {"explain"});
        QTRY_VERIFY(GuiTest::view<Face_A_ExplainExam>());
        Face_A_ExplainExam *rec = GuiTest::view<Face_A_ExplainExam>();
        QTRY_VERIFY(rec->movie_Answer);
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_StartBtn")));
        QTRY_COMPARE(mics.running(), 1);
        std::vector<float> voice(22050);
        for (size_t i = 0; i < voice.size(); ++i)
            voice[i] = 0.4f * static_cast<float>(std::sin(2 * M_PI * 440 * double(i) / 44100));
        mics.deliverToRunning(voice);
        Clip *layer = rec->sprite_ExplainExam->part(QStringLiteral("mc_Show.mc_HandWriting"));
        Stage::instance()->pointerDown(layer->mapToScene(QPointF(100, 300)));
        Stage::instance()->pointerMove(layer->mapToScene(QPointF(160, 320)));
        Stage::instance()->pointerUp(layer->mapToScene(QPointF(160, 320)));
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_AnswerBtn")));
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_OverBtn")));
        QVERIFY(tapIn(rec->sprite_ExplainExam, QStringLiteral("mc_FinishBtn")));
        // Back in the book; the filing goes up with its clip.
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_WrongBook")));
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::AnalysisUnUp_Exam_Num, 0, 15000);
        const Data_Exam *filed = inList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, kFiled);
        QVERIFY(filed);
        QVERIFY2(filed->AnswerSound.startsWith(QLatin1String("upload/")), qPrintable(filed->AnswerSound));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
    }

    // "设置", "更换书本", the second term, "下一步"; the back key opens the new term's session.
    void moveToTheSecondTerm()
    {
        QVERIFY(GuiTest::tap(QStringLiteral("f_Main.mc_SetBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("face_Set")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChooseBtn.mc_ChangeVersionBtn")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_ChangeGrade.mc_Semester.mc_Semester2")));
        QVERIFY(GuiTest::tap(QStringLiteral("set_Version.mc_NextStepBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("set_Version_Book0"), 10000));
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QTRY_COMPARE(GuiTest::field(QStringLiteral("f_Main.txt_Grade"))->text(), QStringLiteral("三年级下"));
        QVERIFY(GuiTest::waitFor(AppStart::listsIn, 10000));
        // The pupil goes on a while: the new term's lists are on the disk.
        QTRY_VERIFY(TestEnv::fileExists(Var_Basic::FunUserFolder(57, 6) + QStringLiteral("AllListData0.xml")));
        QVERIFY(TestEnv::settle());
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        // Only the sounds' lengths, positions and ends count here: none goes to the sound server.
        Platform::TestSoundOut::install();
        QVERIFY(dir.isValid());
    }
    void init()
    {
        TestEnv::freshStorage();
        server = std::make_unique<StateProcess>(dir.filePath(QStringLiteral("standin.db")));
        QVERIFY(server->start());
        pointAtServer();
    }
    void cleanup()
    {
        GuiTest::stopApp();
        server.reset();
    }

    void whatTheFirstStartDidLastsIntoTheSecond()
    {
        Platform::TestMicrophone::Install mics;
        register_();
        if (QTest::currentTestFailed())
            return;
        deleteTheChineseProblem();
        if (QTest::currentTestFailed())
            return;
        fileTheEnglishProblem(mics);
        if (QTest::currentTestFailed())
            return;
        moveToTheSecondTerm();
        if (QTest::currentTestFailed())
            return;
        const QString firstFolder = Var_Basic::FunUserFolder(57, 5);

        // The app ends; the stand-in starts again on its database (on another port).
        GuiTest::stopApp();
        QVERIFY(server->start());
        pointAtServer();
        TestEnv::newProcess();
        QVERIFY(AppStart::restart());
        // The new term's folder, filled from the server alone; the server kept the term.
        QCOMPARE(Var_Main::Local_BookFile_Address, Var_Basic::FunUserFolder(57, 6) + QStringLiteral("Book.xml"));
        QVERIFY(Var_Main::Local_BookFile_Address != firstFolder + QStringLiteral("Book.xml"));
        QCOMPARE(GuiTest::field(QStringLiteral("f_Main.txt_Grade"))->text(), QStringLiteral("三年级下"));
        QCOMPARE(Var_Basic::User_Local_GradeId, 2);
        QCOMPARE(Var_Basic::User_Local_GraceSemester, 2);
        GuiTest::screenshot(QStringLiteral("standinroad-second-main"));

        const Data_Exam *filed = inList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, kFiled);
        QVERIFY(filed);
        QCOMPARE(filed->Version, 15);
        QCOMPARE(filed->UnitName, QStringLiteral("Unit 1 Hello!"));
        QVERIFY2(filed->AnswerFormula.contains(QStringLiteral("fill in is")), qPrintable(filed->AnswerFormula));
        QVERIFY2(filed->AnswerVideo.contains(QStringLiteral("dstart:")), qPrintable(filed->AnswerVideo));
        QVERIFY(filed->AnswerSound.startsWith(QLatin1String("upload/")));
        QVERIFY(!inList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, kFiled));
        QVERIFY(!inList(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, kDeleted));
        QVERIFY(!inList(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, kDeleted));

        // In 英语's book, under its unit of the chosen edition, with its answer and explanation.
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QVERIFY(AppStart::wrongBook(QStringLiteral("英语")));
        Face_WrongBook *b = book();
        QVERIFY(b);
        QTRY_VERIFY(b->arr_Unit_Name.mid(0, b->int_Unit_Num).contains(QStringLiteral("Unit 1 Hello!")));
        const int unit = static_cast<int>(b->arr_Unit_Name.indexOf(QStringLiteral("Unit 1 Hello!")));
        QCOMPARE(b->arr_Unit_ExamNum.at(unit), 1);
        b->ShowScreeningBtn();
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        GuiTest::screenshot(QStringLiteral("standinroad-second-units"));
        b->UnitBtn(unit);
        b->RemoveScreeningBtn();
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        QCOMPARE(b->arr_ShowExam_VCode, QList<QString>{kFiled});
        QTRY_COMPARE(b->obj_Cards.FunDetail(0).kind, Face_BookCards::Kind::Picture);
        GuiTest::screenshot(QStringLiteral("standinroad-second-book"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Exam0.mc_ExamBtn")));
        QTRY_VERIFY(b->sprite_BrowseExam && b->sprite_BrowseExam->int_HasShowProblem == 1);
        Face_BrowseExam *v = b->sprite_BrowseExam;
        GuiTest::screenshot(QStringLiteral("standinroad-second-browse"));
        QVERIFY(tapIn(v->sprite_BrowseExam, QStringLiteral("mc_ShowAnswerBtn")));
        GuiTest::screenshot(QStringLiteral("standinroad-second-answer"));
        QVERIFY(tapIn(v->sprite_BrowseExam, QStringLiteral("mc_ShowExplainBtn")));
        QTRY_COMPARE(v->int_HasShowVideo, 1);
        GuiTest::screenshot(QStringLiteral("standinroad-second-explanation"));
    }
};

QTEST_MAIN(TestStandInRoad)
#include "tst_standinroad.moc"
