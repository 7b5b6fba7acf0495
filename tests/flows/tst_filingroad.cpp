// The README's road through named parts: the app against the default script, the English
// book's "错题", the card of its unanalysed problem; the pupil chooses an edition in volumes, a
// volume, a unit of the fetched units and a reason, and finishes; the book shows again and the
// filing reaches the stand-in. Then a maths problem on the same road through the answer step.
#include "AppStart.h"
#include "EditorTest.h"
#include "FilingHost.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Parents.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Analysis/Face_A_Analysis1.h"
#include "Face/Answer/Face_A_Draw.h"
#include "Face/Answer/Face_A_GetPictureType.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Platform/Clip.h"
#include "Platform/InputField.h"
#include "Platform/Picture.h"
#include "Platform/PictureSource.h"
#include "Platform/Timer.h"
#include "Local/Local_SetInformation.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QPainter>
#include <QtTest>

namespace {
// The app starts; the session start brings the two problems of the script; between, then
// the next start, which shows a book for each subject the pupil has problems in.
void startTwice(const std::function<void()> &between)
{
    QVERIFY(AppStart::mainScreen());
    QTRY_VERIFY(Ass_ExamList::FunHas(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num,
                                     QStringLiteral("20261224101530888")));
    GuiTest::stopApp();
    if (between)
        between();
    QVERIFY(AppStart::restart());
}

// The shelf scrolls sideways to a book, whose "错题" opens its first problem's filing.
void openFirstProblem(const QString &book, const QString &subject)
{
    QTRY_VERIFY(GuiTest::shown(book + QStringLiteral(".mc_WrongBtn")));
    QCOMPARE(AppStart::book(subject), book);
    QVERIFY(AppStart::wrongBook(subject));
    QVERIFY(GuiTest::waitShown(QStringLiteral("mc_Exam0.mc_ExamBtn")));
    GuiTest::screenshot(QStringLiteral("road-book"));
    QVERIFY(GuiTest::tap(QStringLiteral("mc_Exam0.mc_ExamBtn")));
    QVERIFY(GuiTest::waitShown(QStringLiteral("mc_VersionBtn1")));
    GuiTest::screenshot(QStringLiteral("road-editions"));
}

// After the edition: the first unit of the fetched ones, the next step, the first reason of
// the second group.
void chooseUnitAndReason()
{
    QVERIFY(GuiTest::waitShown(QStringLiteral("mc_UnitBtn0"), 10000));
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
}

Face_A_AddAnswer *editor()
{
    for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
        if (auto *e = qobject_cast<Face_A_AddAnswer *>(v.data()); e && !e->FunRemoved())
            return e;
    return nullptr;
}

void tapClip(Clip *c) { GuiTest::tapAt(c->sceneBoundingRect().center()); }

// A tap on a number box opens its popup, armed a moment later; the next tap runs a button.
void operation(Face_A_AddAnswer *e, int row, int box, const QString &button)
{
    GuiTest::tapAt(EditorTest::FunBoxCentre(e, row, box));
    Clip *popup = e->sprite_AddAnswer->part(QStringLiteral("mc_Operation"));
    QVERIFY(popup && popup->isVisible());
    e->timer_Operation->fire();
    tapClip(popup->part(button));
}
} // namespace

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
        QVERIFY(AppStart::serve(server));
        QVERIFY(StandInScript::loadLists(server, {"501", "502"})); // the lists this counts on
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_StartFace_Num = 10; // no first-use tip
        Local_SetInformation::FunSave();
    }
    void cleanup() { GuiTest::stopApp(); }

    void fileTheUnanalysedProblem()
    {
        startTwice({});
        openFirstProblem(QStringLiteral("mc_Book1"), QStringLiteral("英语"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_VersionBtn1"))); // 外研版, in volumes
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_SeccendVersionBtn1")));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_SeccendVersionBtn1"))); // 三年级起点
        QVERIFY(GuiTest::tap(QStringLiteral("btn_Yes")));
        // The edition is saved and the book's units are fetched.
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_UnitBtn0"), 10000));
        QCOMPARE(server.commands(QStringLiteral("user.CT_GDy")).size(), 1);
        QVERIFY(
            server.commands(QStringLiteral("user.CT_UpdPbb")).at(0).text.contains(QStringLiteral("<bb>15|30</bb>")));
        chooseUnitAndReason();
        if (QTest::currentTestFailed())
            return;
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

    // The answer step on the same road: "添加答案" opens the answer editor over the problem;
    // the pupil types a sum with its result, quotes the result into a second sum, remarks
    // it, draws, adds a cropped photo and finishes. The record holds the two answer texts
    // and the picture file, and the filing goes up with them.
    void answerTheProblem()
    {
        Platform::TestPictureSource *camera = Platform::TestPictureSource::install();
        // A maths problem captured on this device and uploaded, not yet filed.
        startTwice([] {
            Data_Exam maths;
            maths.Id = 601;
            maths.VCode = QStringLiteral("20261228090000111");
            maths.Subject = 2;
            maths.PictureWidth = 640;
            maths.PictureAddress = QStringLiteral("upload/p601.jpg");
            QImage problem(640, 300, QImage::Format_RGB32);
            problem.fill(QColor(0xE7F1F8));
            QPainter(&problem).fillRect(40, 120, 560, 6, QColor(0x2C3E50));
            TestEnv::writeFile(maths.PictureAddress, Platform::Picture::encodeJpeg(problem));
            QList<Data_Exam> unanalysed = Var_Main::AnalysisList_Exam_Data.mid(0, Var_Main::AnalysisList_Exam_Num);
            unanalysed.prepend(maths);
            FilingHost::FunUnanalysed(unanalysed);
        });
        if (QTest::currentTestFailed())
            return;
        openFirstProblem(QStringLiteral("mc_Book1"), QStringLiteral("数学"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_VersionBtn0"))); // 人教版, saved at once
        chooseUnitAndReason();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(GuiTest::tap(QStringLiteral("btn_AddAnswer")));
        QTRY_VERIFY(editor() && editor()->sprite_Keyboard);
        Face_A_AddAnswer *e = editor();
        QCOMPARE(e->int_HasShowProblem, 1);
        EditorTest::FunKeys(e, {"1", "2", "x", "3", "="});
        QCOMPARE(EditorTest::FunFilled(e), QStringLiteral("s:12 f:3 s:3 f:5 s:36"));
        // The result's popup: its quote goes into the next row, linked, and is typed on.
        operation(e, 0, 4, QStringLiteral("btn_Quote"));
        EditorTest::FunKeys(e, {"x", "2", "="});
        QCOMPARE(EditorTest::FunFilled(e), QStringLiteral("s:12 f:3 s:3 f:5 s:36[0] / s:36[0] f:3 s:2 f:5 s:72"));
        // A remark over the result; a tap on a row ends its typing.
        operation(e, 0, 4, QStringLiteral("btn_Remarks"));
        InputField *remark = inputField(e->arr_Row_BoxRemarksMovie.at(0).at(4), QStringLiteral("txt_Name"));
        QVERIFY(remark);
        remark->typeText(QStringLiteral("单价:元"));
        GuiTest::tapAt(EditorTest::FunRowEnd(e, 1));
        QCOMPARE(e->int_Now_Remarks, -1);
        // A drawing on the pad, then a photo cropped.
        EditorTest::FunKeys(e, {"draw"});
        QVERIFY(e->sprite_Keyboard->sprite_AnswerDraw);
        EditorTest::FunStroke({QPointF(120, 300), QPointF(180, 340), QPointF(240, 320)});
        tapClip(e->sprite_Keyboard->sprite_AnswerDraw->sprite_Drew->part(QStringLiteral("mc_FinishBtn")));
        EditorTest::FunKeys(e, {"picture"});
        QVERIFY(e->sprite_Keyboard->sprite_GetPictureType);
        tapClip(e->sprite_Keyboard->sprite_GetPictureType->sprite_GetPictureType->part(
            QStringLiteral("mc_Show.mc_PatBtn")));
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(QColor(0x3A7D44));
        camera->answer(Platform::TestPictureSource::image(photo));
        QTRY_VERIFY(e->sprite_Keyboard->sprite_CutPicture);
        tapClip(e->sprite_Keyboard->sprite_CutPicture->sprite_Cut->part(QStringLiteral("mc_YesBtn")));
        QCOMPARE(e->int_AnswerPicture_Num, 1);
        const QString formula = QStringLiteral("0,s:12,-1,|0,f:3,-1,|0,s:3,-1,|0,f:5,-1,|0,s:36,0,单价：元|"
                                               "1,s:36,0,单价：元|1,f:3,-1,|1,s:2,-1,|1,f:5,-1,|1,s:72,-1,|"
                                               "2,d:0,-1,|3,p:0,-1,");
        GuiTest::screenshot(QStringLiteral("road-answer-portrait"));
        QVERIFY(EditorTest::FunTurn(true));
        GuiTest::screenshot(QStringLiteral("road-answer-landscape"));
        QVERIFY(EditorTest::FunTurn(false));
        QVERIFY(GuiTest::tapAt(
            e->sprite_AddAnswer->part(QStringLiteral("mc_Control.mc_FinishBtn"))->sceneBoundingRect().center()));

        // Filed with the answer: the two texts in the record, the picture in storage.
        QVERIFY(GuiTest::waitShown(QStringLiteral("mc_ExamList")));
        const Data_Exam filed = Var_Main::All_Exam_Data.at(0);
        QCOMPARE(filed.VCode, QStringLiteral("20261228090000111"));
        QCOMPARE(filed.AnswerFormula, formula);
        QCOMPARE(filed.AnswerDraw, QStringLiteral("0|5|1|120,300,180,340,240,320|3355443"));
        QVERIFY(!filed.AnswerPicture.isEmpty());
        QVERIFY(TestEnv::fileExists(filed.AnswerPicture));
        // The picture goes up first, then the filing with both texts and its server path.
        QTRY_COMPARE(server.commands(QStringLiteral("user.CT_EOneUndealTopic")).size(), 1);
        const QString sent = server.commands(QStringLiteral("user.CT_EOneUndealTopic")).at(0).text;
        QVERIFY2(sent.contains(QStringLiteral("<handwrite>0|5|1|120,300,180,340,240,320|3355443</handwrite>")),
                 qPrintable(sent));
        QVERIFY2(sent.contains(QStringLiteral("<formula>") + formula + QStringLiteral("</formula>")), qPrintable(sent));
        QVERIFY2(sent.contains(QRegularExpression(QStringLiteral("<imgpath>upload/answer/a\\d+\\.jpg</imgpath>"))),
                 qPrintable(sent));
        QTRY_COMPARE(Var_Main::AnalysisUnUp_Exam_Num, 0);
    }
};

QTEST_MAIN(TestFilingRoad)
#include "tst_filingroad.moc"
