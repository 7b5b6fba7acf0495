// The README's road through the visit: the app against the default script, signed in as
// the QQ pupil 58, who has no problems yet; the wrong-question book's "看看别人的", the
// visited pupil's "错题" of 数学, a problem card, "答案", "讲解": the player plays the voice
// clip, a real MP3, into the tests' sound server and is closed while it sounds; "讲解" again
// to the end, "结 束", the book's back button to the home view, "下一个", "退出" with
// "确 定", and the back key works on the wrong-question book again.
#include "AppStart.h"
#include "GuiTest.h"
#include "SoundProbe.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Face/Example/Face_E_Detail.h"
#include "Face/Example/Face_E_SeeExam.h"
#include "Face/Example/Face_E_WrongBook.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_WrongBook.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/SoundOut.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"
#include "Var/Var_Main.h"

#include <QtTest>

namespace {
// The view that draws the named clip, or null.
template <class View>
View *viewOf(const char *drawn)
{
    auto *clip = dynamic_cast<Clip *>(GuiTest::find(QLatin1String(drawn)));
    return clip ? qobject_cast<View *>(clip->parentObject()) : nullptr;
}

// Taps a button until what it opens shows: shelves and lists take taps again once at rest.
bool tapUntil(const QString &button, const QString &opens)
{
    return GuiTest::waitFor([&] {
        GuiTest::tap(button);
        return GuiTest::waitShown(opens, 300);
    });
}
} // namespace

class TestVisitRoad : public QObject {
    Q_OBJECT
    StandIn server;
    QByteArray mp3;

private slots:
    void initTestCase()
    {
        QVERIFY2(SoundProbe::serverRunning(), "run the suite through scripts/with-sound.sh");
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        QVERIFY(AppStart::serve(server));
        // The visited pupil's voice clip as the real server keeps it: an MP3, 1.5 s at 440 Hz.
        mp3 = SoundProbe::mp3(SoundProbe::tone(1.5, 440, 0.5));
        QVERIFY(!mp3.isEmpty());
        server.serve(QStringLiteral("/visit/sounds/voice/v801.mp3"), mp3, "audio/mpeg");
        TestEnv::storeSignIn(2); // QQ
        Var_Basic::User_Local_Id = 58;
        Var_Basic::User_Local_OpenId = QStringLiteral("standin-openid-58");
        Local_UserMessage::FunSave();
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_StartFace_Num = 10; // no first-use tip
        Local_SetInformation::FunSave();
    }
    void cleanup() { GuiTest::stopApp(); }

    void road()
    {
        GuiTest::startApp(QSize(1136, 640));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QTRY_COMPARE_WITH_TIMEOUT(Var_Main::Analysis_GetData_Over, 1, 10000);
        QCOMPARE(Var_Basic::User_Id, 58);
        QCOMPARE(Var_Main::All_Exam_Num + Var_Main::AnalysisList_Exam_Num, 0);
        QVERIFY(tapUntil(QStringLiteral("mc_Book0.mc_WrongBtn"), QStringLiteral("mc_SeeOther.mc_SeeOtherBtn")));
        QPointer<Face_WrongBook> own = viewOf<Face_WrongBook>("face_WrongBook");
        QVERIFY(own);
        GuiTest::screenshot(QStringLiteral("visit-road-own-book"));

        QVERIFY(tapUntil(QStringLiteral("mc_SeeOther.mc_SeeOtherBtn"), QStringLiteral("example_Detail")));
        GuiTest::screenshot(QStringLiteral("visit-road-home"));
        QCOMPARE(GuiTest::field(QStringLiteral("mc_Book0.txt_Name"))->text(), QStringLiteral("数学"));
        QVERIFY(tapUntil(QStringLiteral("mc_Book0.mc_WrongBtn"), QStringLiteral("example_WrongBook")));
        auto *book = viewOf<Face_E_WrongBook>("example_WrongBook");
        QVERIFY(book);
        // The latest filed problems, the last card the one with an answer and an explanation.
        QVERIFY(GuiTest::tapAt(GuiTest::partIn(book->sprite_WrongBook, QStringLiteral("mc_Screening.mc_Unit0"))
                                   ->sceneBoundingRect()
                                   .center()));
        QTRY_COMPARE(book->arr_ShowExam_VCode.size(), 3);
        QCOMPARE(book->arr_ShowExam_VCode.last(), QStringLiteral("20261110080000801"));
        GuiTest::screenshot(QStringLiteral("visit-road-book"));
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        // The card takes a tap once its list is at rest. Once the pictures are in, the cards
        // are taller and the last one's middle lies under the choice bar: the tap goes to its
        // top.
        QVERIFY(GuiTest::waitFor([book] {
            Clip *card = GuiTest::partIn(book->sprite_WrongBook, QStringLiteral("mc_ExamList.mc_Exam2.mc_ExamBtn"));
            const QRectF r = card ? card->sceneBoundingRect() : QRectF();
            return card && GuiTest::tapAt(QPointF(r.center().x(), r.top() + 20)) &&
                   GuiTest::waitShown(QStringLiteral("example_SeeExam"), 300);
        }));
        auto *see = viewOf<Face_E_SeeExam>("example_SeeExam");
        QVERIFY(see);
        QTRY_COMPARE_WITH_TIMEOUT(see->int_HasShowProblem, 1, 10000);
        QCOMPARE(see->sprite_SeeExam->field(QStringLiteral("txt_NowNum"))->text(), QStringLiteral("3/3"));
        QCOMPARE(see->sprite_SeeExam->field(QStringLiteral("mc_Show.txt_WrongReason"))->text(),
                 QStringLiteral("计算错误-进位错误"));
        QVERIFY(!see->arr_Exam_AnswerPicture.value(0).isNull());
        QVERIFY(GuiTest::tap(QStringLiteral("example_SeeExam.mc_ShowAnswerBtn")));
        QCOMPARE(see->int_HasShow_Answer, 1);
        GuiTest::screenshot(QStringLiteral("visit-road-answer"));

        // "讲解": the voice clip comes from the visit's sound base as a loaded sound.
        QTRY_COMPARE_WITH_TIMEOUT(see->int_AnswerSound_NowLoader, 1, 10000);
        QCOMPARE(see->arr_AnswerSound.value(0), mp3);
        QCOMPARE(see->arr_AnswerSound_Type.value(0), 1);
        const QDateTime start = QDateTime::currentDateTime();
        Platform::Clock::setFixed(start);
        QVERIFY(GuiTest::tap(QStringLiteral("example_SeeExam.mc_ShowExplainBtn")));
        QTRY_VERIFY(see->sprite_Video);

        // The clip starts 200 ms in: the sound server carries it (how true it sounds is the
        // player's own suites' matter), and the pupil closes the player while it still sounds
        // (no Qt warning from the decoder either).
        {
            SoundProbe probe;
            QVERIFY(probe.start());
            QPointer<Face_PlayVideo> player = see->sprite_Video;
            Platform::Clock::setFixed(start.addMSecs(300));
            QTRY_VERIFY(player->soundChannel_Video);
            QTRY_VERIFY_WITH_TIMEOUT(probe.loudSeconds() >= 0.3, 10000);
            QVERIFY(!player->soundChannel_Video->ended());
            probe.stop();
            QVERIFY(GuiTest::tap(QStringLiteral("face_PlayVideo.btn_Exit")));
            QTRY_VERIFY(!player);
            QVERIFY(!see->sprite_Video);
            QVERIFY(GuiTest::shown(QStringLiteral("example_SeeExam.mc_ShowExplainBtn")));
            QVERIFY(TestEnv::settle());
        }

        // "讲解" again, to its end on a clock the test moves.
        Platform::Clock::setFixed(start.addSecs(10));
        QVERIFY(GuiTest::tap(QStringLiteral("example_SeeExam.mc_ShowExplainBtn")));
        QTRY_VERIFY(see->sprite_Video);
        Platform::Clock::setFixed(start.addSecs(14));
        QTRY_VERIFY(GuiTest::shown(QStringLiteral("example_SeeExam.mc_FinishChoose.mc_OverBtn")));
        Platform::Clock::setFixed(start.addSecs(15)); // the panel has risen
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::screenshot(QStringLiteral("visit-road-finish"));
        QVERIFY(GuiTest::tap(QStringLiteral("example_SeeExam.mc_FinishChoose.mc_OverBtn")));
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("example_SeeExam")));

        // Back home through the book's back button, the next pupil, and out.
        QVERIFY(GuiTest::shown(QStringLiteral("example_WrongBook")));
        QVERIFY(GuiTest::tap(QStringLiteral("example_WrongBook.btn_Exit")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail")));
        QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_NextBtn")));
        QTRY_COMPARE_WITH_TIMEOUT(Var_Example::Page_Now, 2, 10000);
        QVERIFY(GuiTest::waitShown(QStringLiteral("example_Detail")));
        QCOMPARE(GuiTest::field(QStringLiteral("example_Detail.txt_Grade"))->text(), QStringLiteral("八年级下"));
        GuiTest::screenshot(QStringLiteral("visit-road-next"));
        QVERIFY(GuiTest::tap(QStringLiteral("example_Detail.mc_ExitBtn")));
        QVERIFY(GuiTest::waitShown(QStringLiteral("t_Tips")));
        QVERIFY(GuiTest::tap(QStringLiteral("t_Tips.mc_Btn0"))); // 确 定
        QTRY_VERIFY(!GuiTest::shown(QStringLiteral("example_Detail")));

        // The pupil's own book again, with its back key: back to the main screen. Nothing of
        // the visit reached the pupil's own lists.
        QVERIFY(GuiTest::shown(QStringLiteral("mc_SeeOther.mc_SeeOtherBtn")));
        QCOMPARE(Var_Main::All_Exam_Num + Var_Main::AnalysisList_Exam_Num, 0);
        GuiTest::back();
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QTRY_VERIFY(!own);
    }
};

QTEST_MAIN(TestVisitRoad)
#include "tst_visitroad.moc"
