// The answer editor with what it hosts and what hosts it: drawings and answer pictures from
// the keyboard's panels with their indexes and the back key, the problem picture loading
// (busy overlay, failure, a turn meanwhile), the landscape layouts, and the browse and
// practice hosts through the test opener.
#include "EditorOpener.h"
#include "EditorTest.h"
#include "GuiTest.h"
#include "TestEnv.h"
#include "Basic/Basic_Events.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Answer/Face_A_Draw.h"
#include "Face/Answer/Face_A_GetPictureType.h"
#include "Face/Answer/Face_A_Keyboard.h"
#include "Face/Picture/Face_P_Cut.h"
#include "Platform/Clip.h"
#include "Platform/Picture.h"
#include "Platform/PictureSource.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"

#include <QtTest>

namespace {
void tapClip(Clip *c) { GuiTest::tapAt(c->sceneBoundingRect().center()); }

// A problem picture in storage, as a downloaded one is kept.
QString storedPicture(int w, int h)
{
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(QColor(0xE8E0D0));
    for (int y = 0; y < h; y += 40)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, qRgb(60, 60, 60));
    TestEnv::writeFile(QStringLiteral("upload/problem.jpg"), Platform::Picture::encodeJpeg(p));
    return QStringLiteral("upload/problem.jpg");
}
} // namespace

class TestEditorHost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    void cleanup()
    {
        Platform::PictureSource::setForTests(nullptr);
        GuiTest::stopApp();
    }

    // Two drawings while one editor is open carry the indexes N and N + 1, N being its
    // drawing slots when the keyboard was shown; its boxes carry the same two.
    void drawings()
    {
        GuiTest::startStage(QSize(720, 1280));
        Face_A_AddAnswer *e = EditorTest::FunShow(
            EditorTest::FunExam(2, QStringLiteral("0,s:1,-1,|1,d:1,-1,"), QStringLiteral("1|5|1|3,3,9,9|3355443")));
        QCOMPARE(e->int_AnswerDraw_Num, 2);
        int exits = 0;
        e->listen(Basic_Events::FunExit, [&] { ++exits; });
        Face_A_Keyboard *k = e->sprite_Keyboard;
        QVERIFY(k);
        for (int n = 0; n < 2; ++n) {
            tapClip(k->FunKey(QStringLiteral("mc_DrawBtn")));
            QVERIFY(k->sprite_AnswerDraw);
            // The editor's rows and controls make way for the pad; the problem stays.
            QVERIFY(!e->sprite_AddAnswer->partVisible(QStringLiteral("mc_Control")));
            QVERIFY(!e->sprite_AddAnswer->partVisible(QStringLiteral("mc_Show.mc_ShowBox")));
            QVERIFY(e->sprite_AddAnswer->partVisible(QStringLiteral("mc_Show.mc_ShowProblem")));
            EditorTest::FunStroke({QPointF(100, 300), QPointF(140 + 20 * n, 330)});
            if (n == 0) {
                // A rotation keeps the drawing on the pad.
                QVERIFY(EditorTest::FunTurn(true));
                QCOMPARE(k->sprite_AnswerDraw->int_Draw_Num, 1);
                QVERIFY(EditorTest::FunTurn(false));
            }
            tapClip(k->sprite_AnswerDraw->sprite_Drew->part(QStringLiteral("mc_FinishBtn")));
            QVERIFY(e->sprite_AddAnswer->partVisible(QStringLiteral("mc_Control")));
            // After the pad the back key reaches the editor's exit.
            GuiTest::back();
            QCOMPARE(exits, n + 1);
        }
        QCOMPARE(e->int_AnswerDraw_Num, 4);
        QCOMPARE(e->arr_AnswerDraw.at(2), QStringLiteral("2|5|1|100,300,140,330|3355443"));
        QCOMPARE(e->arr_AnswerDraw.at(3), QStringLiteral("3|5|1|100,300,160,330|3355443"));
        // Each new drawing gets a row of its own right below the current row.
        QCOMPARE(EditorTest::FunFilled(e), QStringLiteral("s:1 / d:2 / d:3 / d:1"));
        // A pad left without a drawing gives nothing and keeps the next index.
        tapClip(k->FunKey(QStringLiteral("mc_DrawBtn")));
        QCOMPARE(k->sprite_AnswerDraw->int_Now_Step, 4);
        GuiTest::back();
        QCOMPARE(exits, 2);
        QCOMPARE(e->int_AnswerDraw_Num, 4);
        GuiTest::back();
        QCOMPARE(exits, 3);
        GuiTest::screenshot(QStringLiteral("editor_drawings_portrait"));
    }

    // An answer picture: popup, crop view, a picture box in a row of its own; every close
    // gives the back key to the editor again.
    void answerPicture()
    {
        GuiTest::startStage(QSize(720, 1280));
        Platform::TestPictureSource *source = Platform::TestPictureSource::install();
        source->boo_Camera = true;
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2), 0, 1, {QImage()});
        int exits = 0;
        e->listen(Basic_Events::FunExit, [&] { ++exits; });
        EditorTest::FunKeys(e, {QStringLiteral("3")});
        Face_A_Keyboard *k = e->sprite_Keyboard;
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        GuiTest::back(); // the popup goes
        QCOMPARE(exits, 0);
        GuiTest::back();
        QCOMPARE(exits, 1);
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        tapClip(k->sprite_GetPictureType->sprite_GetPictureType->part(QStringLiteral("mc_Show.mc_PatBtn")));
        QImage shot(300, 200, QImage::Format_RGB32);
        shot.fill(Qt::darkGreen);
        source->answer(Platform::TestPictureSource::image(shot));
        QTRY_VERIFY(k->sprite_CutPicture);
        GuiTest::back(); // the crop view goes: nothing added
        QCOMPARE(e->int_AnswerPicture_Num, 1);
        QCOMPARE(exits, 1);
        tapClip(k->FunKey(QStringLiteral("mc_PictureBtn")));
        tapClip(k->sprite_GetPictureType->sprite_GetPictureType->part(QStringLiteral("mc_Show.mc_PatBtn")));
        source->answer(Platform::TestPictureSource::image(shot));
        QTRY_VERIFY(k->sprite_CutPicture);
        tapClip(k->sprite_CutPicture->sprite_Cut->part(QStringLiteral("mc_YesBtn")));
        QCOMPARE(e->int_AnswerPicture_Num, 2);
        QVERIFY(!e->arr_AnswerPicture.at(1).isNull());
        QCOMPARE(EditorTest::FunFilled(e), QStringLiteral("s:3 / p:1"));
        QCOMPARE(EditorTest::FunChosen(e), QStringLiteral("1,0 closed"));
        GuiTest::screenshot(QStringLiteral("editor_answer_picture"));
        GuiTest::back();
        QCOMPARE(exits, 2);
    }

    // The problem picture loads behind the busy overlay; the rows and keyboard come after.
    void problemPicture()
    {
        GuiTest::startStage(QSize(720, 1280));
        const QString path = storedPicture(900, 1200);
        Face_A_AddAnswer *e = EditorTest::FunShow(EditorTest::FunExam(2, QString(), QString(), path));
        QVERIFY(Basic_Loading::FunIsShown());
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载图片..."));
        QVERIFY(!e->sprite_Keyboard);
        // A turn while it loads: the problem is built at the size of the moment it arrives.
        QVERIFY(EditorTest::FunTurn(true));
        QTRY_VERIFY(e->sprite_Keyboard);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(e->int_HasShowProblem, 1);
        QCOMPARE(e->movie_Problem->num_ScreemWidth, Var_Basic::Screen_ShowWidth);
        // A tall picture in landscape: the rows stand right of it, the keyboard layout 2.
        QCOMPARE(e->int_Show_Type, 2);
        QCOMPARE(e->FunRowsX(), e->movie_Problem->FunPictureWidth());
        QCOMPARE(e->num_DetialMask_Height, 640.0 - 60 - 200);
        QCOMPARE(e->sprite_Keyboard->FunLayoutNum(), 2);
        EditorTest::FunKeys(e, {"1", "2", "x", "3", "="});
        GuiTest::screenshot(QStringLiteral("editor_landscape_side_by_side"));
        // After a turn the problem and rows are built again; the keyboard keeps its layout.
        QVERIFY(EditorTest::FunTurn(false));
        QCOMPARE(e->int_Show_Type, 1);
        QCOMPARE(e->FunRowsX(), 0.0);
        QCOMPARE(e->FunRowsY(), 10 + e->movie_Problem->num_Problem_Height);
        // In portrait the rows are seen above the keyboard, which spans the screen's width.
        QCOMPARE(e->num_DetialMask_Height,
                 Var_Basic::Screen_ShowHeight - 60 - Face_A_Keyboard::FunPortraitHeight(2, 0));
        QCOMPARE(Face_A_Keyboard::FunPortraitHeight(2, 0),
                 e->sprite_Keyboard->FunLayout()->part(QStringLiteral("mc_Back"))->height() *
                     e->sprite_Keyboard->num_Face_ZoomRate);
        // The current row is brought above the keyboard.
        double bottom = e->FunContent()->y() + e->FunRowsY();
        for (int r = 0; r <= e->int_Now_Row; ++r)
            bottom += e->arr_Row_Height.at(r);
        QVERIFY(bottom <= e->sprite_Keyboard->sprite_Keyboard->y() + 0.01);
        QCOMPARE(EditorTest::FunFilled(e), QStringLiteral("s:12 f:3 s:3 f:5 s:36"));
        GuiTest::screenshot(QStringLiteral("editor_portrait_problem"));
    }

    // A picture that cannot be loaded: the overlay goes; exit and finish still answer.
    void problemPictureFails()
    {
        GuiTest::startStage(QSize(1280, 720));
        Face_A_AddAnswer *e = EditorTest::FunShow(
            EditorTest::FunExam(2, QStringLiteral("0,s:5,-1,"), QString(), QStringLiteral("upload/missing.jpg")));
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(!e->sprite_Keyboard);
        QCOMPARE(e->int_HasShowProblem, 0);
        QStringList events;
        e->listen(Basic_Events::FunNext, [&] { events << QStringLiteral("FunNext"); });
        e->listen(Basic_Events::FunExit, [&] { events << QStringLiteral("FunExit"); });
        tapClip(e->sprite_AddAnswer->part(QStringLiteral("mc_Control.mc_FinishBtn")));
        tapClip(e->sprite_AddAnswer->part(QStringLiteral("btn_Exit")));
        QCOMPARE(events, (QStringList{"FunNext", "FunExit"}));
        QCOMPARE(e->arr_Row_BoxName.at(0), QStringList{"s:5"});
        e->AutomaticCalculationBtn(); // only the setting changes
        QCOMPARE(e->int_AutomaticCalculation, 0);
        QVERIFY(EditorTest::FunTurn(false));
        e->FunRemove();
        QVERIFY(!e->sprite_AddAnswer);
    }

    // Removed while its problem picture loads: the overlay goes with the editor, the late
    // picture builds nothing, and an overlay another screen put up meanwhile stays.
    void removedWhilePictureLoads_data()
    {
        QTest::addColumn<QString>("otherOverlay");
        QTest::newRow("its own overlay") << QString();
        QTest::newRow("another screen's overlay") << QStringLiteral("加载练习数据...");
    }
    void removedWhilePictureLoads()
    {
        QFETCH(QString, otherOverlay);
        GuiTest::startStage(QSize(720, 1280));
        QPointer<Face_A_AddAnswer> e =
            EditorTest::FunShow(EditorTest::FunExam(2, QString(), QString(), storedPicture(900, 1200)));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载图片..."));
        if (!otherOverlay.isEmpty())
            Basic_Loading::FunShow(otherOverlay);
        e->FunRemove();
        QCOMPARE(Basic_Loading::FunIsShown(), !otherOverlay.isEmpty());
        // Long enough for the stored picture to arrive: a fresh editor on it gets its keyboard.
        Basic_Loading::FunRemove();
        Face_A_AddAnswer *next =
            EditorTest::FunShow(EditorTest::FunExam(2, QString(), QString(), storedPicture(900, 1200)));
        QTRY_VERIFY(next->sprite_Keyboard);
        QVERIFY(!Basic_Loading::FunIsShown());
        QVERIFY(!e || (!e->sprite_Keyboard && e->int_HasShowProblem == 0));
    }

    // The browse view's way: the back key stays with it; finish hides the editor and the
    // attempt is read; shown again, the rows are as they were.
    void browseHost()
    {
        GuiTest::startStage(QSize(720, 1280));
        EditorOpener *host = EditorOpener::FunOpen(1, EditorTest::FunExam(2));
        Face_A_AddAnswer *e = host->editor;
        GuiTest::back();
        QCOMPARE(host->int_HostExits, 1);
        QVERIFY(!e->sprite_Keyboard->FunKey(QStringLiteral("mc_ExplainBtn"))->isVisible());
        EditorTest::FunKeys(e, {"3", "+", "4", "="});
        tapClip(e->sprite_AddAnswer->part(QStringLiteral("mc_Control.mc_FinishBtn")));
        QCOMPARE(host->arr_Events, QStringList{"FunNext"});
        QCOMPARE(host->str_Formula, QStringLiteral("0,s:3,-1,|0,f:1,-1,|0,s:4,-1,|0,f:5,-1,|0,s:7,-1,"));
        QCOMPARE(host->str_Draw, QString());
        QVERIFY(!e->isVisible());
        host->FunShowAgain();
        QCOMPARE(EditorTest::FunFilled(e), QStringLiteral("s:3 f:1 s:4 f:5 s:7"));
        // A drawing gives the back key to the editor; its exit reaches the host as an event.
        tapClip(e->sprite_Keyboard->FunKey(QStringLiteral("mc_DrawBtn")));
        EditorTest::FunStroke({QPointF(200, 400), QPointF(260, 420)});
        tapClip(e->sprite_Keyboard->sprite_AnswerDraw->sprite_Drew->part(QStringLiteral("mc_FinishBtn")));
        GuiTest::back();
        QCOMPARE(host->arr_Events, (QStringList{"FunNext", "FunExit"}));
        QCOMPARE(host->str_Draw, QStringLiteral("0|5|1|200,400,260,420|3355443"));
        QVERIFY(host->str_Formula.endsWith(QLatin1String("|1,d:0,-1,")));
    }

    // The practice view's way: the editor in its own clip, re-laid by the host.
    void practiceHost()
    {
        GuiTest::startStage(QSize(1280, 720));
        EditorOpener *host = EditorOpener::FunOpen(2, EditorTest::FunExam(3));
        Face_A_AddAnswer *e = host->editor;
        QCOMPARE(e->sprite_Keyboard->FunLayoutNum(), 3);
        QCOMPARE(e->sprite_Keyboard->FunKey(QStringLiteral("mc_DeleteBtn"))->y(), 55.0);
        EditorTest::FunKeys(e, {QStringLiteral("text")});
        QVERIFY(EditorTest::FunTurn(false));
        QCOMPARE(e->num_Show_Width, 640.0);
        QCOMPARE(e->sprite_Keyboard->FunLayoutNum(), 3);
        tapClip(e->sprite_AddAnswer->part(QStringLiteral("mc_EnterText.mc_YesBtn")));
        tapClip(e->sprite_AddAnswer->part(QStringLiteral("mc_Control.mc_FinishBtn")));
        QCOMPARE(host->arr_Events, QStringList{"FunNext"});
        QCOMPARE(host->str_Formula, QString()); // the empty text was taken away again
        GuiTest::screenshot(QStringLiteral("editor_practice_portrait"));
        host->FunRemove();
        QVERIFY(!e->sprite_AddAnswer);
    }
};

QTEST_MAIN(TestEditorHost)
#include "tst_editorhost.moc"
