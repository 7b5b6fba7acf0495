// The visited-problem view: how a stored wrong reason is named against the visited pupil's
// books, the counter and the paging buttons, a code that names no record, the record copy
// replaced whole with the reason row hidden until drawn, the tap hint only in a landscape
// opening, the looks of "答案" and "讲解", the answer that stays revealed, the double tap,
// the clip wait with its time limit and late clips, the finish panel, and the back key in
// each state.
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"
#include "VisitTest.h"
#include "Ass/Ass_UnitName.h"
#include "Basic/Basic_BackKey.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_SubView.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Face/Example/Face_E_SeeExam.h"
#include "Face/Face_PlayVideo.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Platform/SoundOut.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Example.h"

#include <QtTest>

namespace {
const QDateTime kT0 = QDateTime(QDate(2026, 12, 28), QTime(10, 0));
constexpr auto kExplain = "over:100#sound:#width:640"; // an explanation without clips

QByteArray jpeg(int w, int h) { return StandInScript::picture(QStringLiteral("题"), QStringLiteral("#DDEEF2"), w, h); }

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

// A record with a reference answer (an analysis text: more than one reveal step) and an
// explanation, its voice clips as given.
Data_Exam answered(const QString &code, const QString &sounds = {},
                   const QString &video = QString::fromLatin1(kExplain))
{
    Data_Exam e = record(code, "12-7");
    e.AnswerAnalysis = QStringLiteral("先算括号里的，再算乘法。");
    e.AnswerVideo = video;
    e.AnswerSound = sounds;
    return e;
}
} // namespace

class TestVisitSeeExam : public QObject {
    Q_OBJECT
    StandIn server;
    Basic_SubView slot;
    int int_Closed = 0; // "FunExit" heard by the owner

    // Opens the view as the visited book does: its "FunExit" closes the slot.
    Face_E_SeeExam *open(const QStringList &codes, int start, const QSize &screen = QSize(640, 1136), int kind = 0)
    {
        GuiTest::startStage(screen);
        Stage::instance()->setFrameTimerRunning(false);
        auto *see = slot.FunOpen(new Face_E_SeeExam());
        see->FunShow(kind, start, codes);
        slot.FunListen(QStringLiteral("FunExit"), [this] {
            ++int_Closed;
            slot.FunClose();
        });
        return see;
    }
    static Clip *part(Face_E_SeeExam *see, const char *path) { return see->sprite_SeeExam->part(QLatin1String(path)); }
    static int frame(Face_E_SeeExam *see, const char *path) { return part(see, path)->currentFrame(); }
    static inline qint64 num_Clock = 0;
    // The fixed clock moves on by ms, then a frame.
    static void advance(int ms)
    {
        num_Clock += ms;
        Platform::Clock::setFixed(kT0.addMSecs(num_Clock));
        Stage::instance()->tickNow();
    }
    static QStringList panel(Face_E_SeeExam *see) { return GuiTest::panelButtons(part(see, "mc_FinishChoose")); }
    // Plays the shown explanation (kExplain) to its end, the finish panel sliding up.
    static void playToTheEnd(Face_E_SeeExam *see)
    {
        advance(500);
        QTRY_VERIFY(part(see, "mc_FinishChoose")->isVisible());
        advance(500); // the 0.25 s slide has run
        QVERIFY(!Platform::Tween::moving(part(see, "mc_FinishChoose")));
    }
    static QString counter(Face_E_SeeExam *see)
    {
        return see->sprite_SeeExam->field(QStringLiteral("txt_NowNum"))->text();
    }
    static bool shown(Face_E_SeeExam *see, const char *part)
    {
        const QGraphicsItem *item = see->sprite_SeeExam->item(QLatin1String(part));
        return item && item->isVisibleTo(see->sprite_SeeExam);
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        // Only the sounds' lengths, positions and ends count here: none goes to the sound server.
        Platform::TestSoundOut::install();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        TestEnv::useServer(server);
        server.clearScripts();
        VisitTest::reset();
        setBooks();
        Var_Example::Address_Picture = server.origin() + QStringLiteral("/visit/pictures/");
        Var_Example::Address_Sound = server.origin() + QStringLiteral("/visit/sounds/");
        num_Clock = 0;
        Platform::Clock::setFixed(kT0);
        int_Closed = 0;
    }
    void cleanup()
    {
        slot.FunClose();
        QVERIFY(!Basic_Loading::FunIsShown());
        Face_E_SeeExam::int_ClipWait_Ms = 30000;
        Platform::Clock::setFixed(std::nullopt);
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

    // The reason row and the answer under the problem (stacked) or right of its picture (side
    // by side, a tall picture in landscape); the answer moves down past the reason's text.
    void reasonRowInBothArrangements_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("arrangement");
        QTest::newRow("stacked") << QSize(640, 1136) << QSize(800, 300) << 1;
        QTest::newRow("side by side") << QSize(1136, 640) << QSize(300, 900) << 2;
    }
    void reasonRowInBothArrangements()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        QFETCH(int, arrangement);
        server.serve(QStringLiteral("/visit/pictures/p/r.jpg"), jpeg(picture.width(), picture.height()), "image/jpeg");
        Data_Exam e = answered("a");
        e.PictureAddress = QStringLiteral("p/r.jpg");
        Var_Example::All_Exam_Data = {e};
        Var_Example::All_Exam_Num = 1;
        Var_Basic::SetScreen_Type = arrangement == 2 ? 2 : 1;
        Face_E_SeeExam *see = open({"a"}, 0, screen);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        see->ShowAnswerBtn();
        QCOMPARE(see->int_Show_Type, arrangement);
        const Basic_ProblemFace *problem = see->movie_Problem;
        const double W = Var_Basic::Screen_ShowWidth;
        const double left = arrangement == 1 ? 20 : problem->FunPictureWidth() + 20;
        const double top = arrangement == 1 ? problem->num_Problem_Height : problem->num_ProblemText_Height;
        Clip *label = part(see, "mc_Show.mc_WrongReason");
        TextField *reason = see->sprite_SeeExam->field(QStringLiteral("mc_Show.txt_WrongReason"));
        QVERIFY(label->isVisible() && reason->isVisible());
        QCOMPARE(label->pos(), QPointF(left, top + 10));
        QCOMPARE(reason->pos(), QPointF(left + 120, top + 20));
        QCOMPARE(reason->fieldWidth(), W - (left - 20) - 160);
        QCOMPARE(part(see, "mc_Show.mc_RightAnswer")->pos(), QPointF(left, top + reason->fieldHeight() + 35 + 10));
        QCOMPARE(see->movie_Answer->pos(), QPointF(left, top + reason->fieldHeight() + 35 + 40));
        GuiTest::screenshot(QStringLiteral("visit-seeexam-reason-") + QString::number(arrangement));
    }

    // A problem whose picture cannot be loaded is not drawn: the counter and the paging
    // buttons show its place, and nothing acts on the previous problem's answer or picture.
    void failedPictureOffersNothing()
    {
        Data_Exam b = answered("b");
        b.PictureAddress = QStringLiteral("p/missing.jpg");
        Var_Example::All_Exam_Data = {answered("a"), b, answered("c")};
        Var_Example::All_Exam_Num = 3;
        Face_E_SeeExam *see = open({"a", "b", "c"}, 0);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        see->NextExamBtn();
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(see->sprite_SeeExam->field(QStringLiteral("txt_NowNum"))->text(), QStringLiteral("2/3"));
        QCOMPARE(see->int_HasShowProblem, 0);
        QVERIFY(!see->movie_Problem && !see->movie_Answer);
        QCOMPARE(frame(see, "mc_ShowAnswerBtn"), 2);
        QCOMPARE(frame(see, "mc_ShowExplainBtn"), 2);
        QVERIFY(!part(see, "mc_Show.mc_WrongReason")->isVisible());
        see->ShowAnswerBtn();
        see->ShowExplainBtn();
        see->ProblemBtn();
        QCOMPARE(see->int_HasShow_Answer, 0);
        QCOMPARE(see->int_HasShowVideo, 0);
        see->NextExamBtn();
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QCOMPARE(frame(see, "mc_ShowAnswerBtn"), 1);
    }

    // "答案" acts only when there is an answer to reveal, "讲解" only with a script before its
    // first "#"; an unanalysed problem offers neither. A tap on an inactive one does nothing.
    void buttonLooks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("video");
        QTest::addColumn<int>("answerFrame");
        QTest::addColumn<int>("explainFrame");
        QTest::newRow("answer and explanation") << 0 << "解析"
                                                << "" << kExplain << 1 << 1;
        QTest::newRow("formula alone") << 0 << ""
                                       << "0,s:12,-1,|0,f:1,-1,|0,s:3,-1,"
                                       << "" << 1 << 2;
        QTest::newRow("filed without explanation") << 0 << "解析"
                                                   << ""
                                                   << "#sound:#width:" << 1 << 2;
        QTest::newRow("no answer") << 0 << ""
                                   << "" << kExplain << 2 << 1;
        QTest::newRow("unanalysed") << 1 << ""
                                    << ""
                                    << "" << 2 << 2;
    }
    void buttonLooks()
    {
        QFETCH(int, kind);
        QFETCH(QString, analysis);
        QFETCH(QString, formula);
        QFETCH(QString, video);
        QFETCH(int, answerFrame);
        QFETCH(int, explainFrame);
        Data_Exam e = record("a");
        e.AnswerAnalysis = analysis;
        e.AnswerFormula = formula;
        e.AnswerVideo = video;
        (kind == 1 ? Var_Example::AnalysisList_Exam_Data : Var_Example::All_Exam_Data) = {e};
        (kind == 1 ? Var_Example::AnalysisList_Exam_Num : Var_Example::All_Exam_Num) = 1;
        Face_E_SeeExam *see = open({"a"}, 0, QSize(640, 1136), kind);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QCOMPARE(frame(see, "mc_ShowAnswerBtn"), answerFrame);
        QCOMPARE(frame(see, "mc_ShowExplainBtn"), explainFrame);
        QCOMPARE(see->sprite_SeeExam->field(QStringLiteral("mc_ShowAnswerBtn.txt_Name"))->text(),
                 QStringLiteral("答案"));
        QVERIFY(GuiTest::tapAt(part(see, "mc_ShowAnswerBtn")->sceneBoundingRect().center()));
        QCOMPARE(see->int_HasShow_Answer, answerFrame == 1 ? 1 : 0);
        if (explainFrame == 2) {
            QVERIFY(GuiTest::tapAt(part(see, "mc_ShowExplainBtn")->sceneBoundingRect().center()));
            QCOMPARE(see->int_HasShowVideo, 0);
            QCOMPARE(see->int_HasShowProblem, 1);
        }
    }

    // One reveal holds for the rest of the view's life: every later drawing (the next
    // problem, a double tap, a turn, the player closing) shows its answer with the label, the
    // content reaching the answer's foot, and "答案" inactive.
    void answerStaysRevealed()
    {
        Var_Example::All_Exam_Data = {answered("a"), answered("b"), record("c")};
        Var_Example::All_Exam_Num = 3;
        Var_Basic::SetScreen_Type = 2;
        Face_E_SeeExam *see = open({"a", "b", "c"}, 0);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QVERIFY(!see->movie_Answer->isVisible());
        QVERIFY(!part(see, "mc_Show.mc_RightAnswer")->isVisible());
        const auto revealed = [see] {
            return see->movie_Answer && see->movie_Answer->isVisible() &&
                   part(see, "mc_Show.mc_RightAnswer")->isVisible() && frame(see, "mc_ShowAnswerBtn") == 2 &&
                   qFuzzyCompare(see->num_Show_Height,
                                 see->movie_Answer->y() + see->movie_Answer->num_Answer_ShowHeight);
        };
        const double before = see->num_Show_Height;
        see->ShowAnswerBtn();
        QVERIFY(revealed());
        QVERIFY(see->num_Show_Height > before);
        see->ShowAnswerBtn(); // nothing more to reveal
        QVERIFY(revealed());
        see->NextExamBtn();
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QVERIFY(revealed());
        see->ProblemBtn();
        see->ProblemBtn();
        QCOMPARE(see->int_ProblemShowType, 1);
        QVERIFY(revealed());
        QVERIFY(Stage::instance()->simulateDeviceTurn(1));
        QTRY_COMPARE(Var_Basic::Screen_Direction, 1);
        QTRY_VERIFY(revealed());
        GuiTest::screenshot(QStringLiteral("visit-seeexam-answer-landscape"));
        see->ShowExplainBtn();
        QCOMPARE(see->int_HasShowVideo, 1);
        see->sprite_Video->FunExit();
        QCOMPARE(see->int_HasShowVideo, 0);
        QVERIFY(revealed());
        see->NextExamBtn(); // a problem with no answer of its own
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QCOMPARE(frame(see, "mc_ShowAnswerBtn"), 2);
    }

    // Two taps within the double-tap window flip the layout; a tap after the window has run
    // out starts a new count. In landscape the full-width layout draws the picture wider; in
    // portrait both layouts draw the same.
    void doubleTap_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("wider");
        QTest::newRow("landscape") << QSize(1136, 640) << true;
        QTest::newRow("portrait") << QSize(640, 1136) << false;
    }
    void doubleTap()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, wider);
        server.serve(QStringLiteral("/visit/pictures/p/a.jpg"), jpeg(800, 300), "image/jpeg");
        Data_Exam e = record("a");
        e.PictureAddress = QStringLiteral("p/a.jpg");
        Var_Example::All_Exam_Data = {e};
        Var_Example::All_Exam_Num = 1;
        Var_Basic::SetScreen_Type = screen.width() > screen.height() ? 2 : 1;
        Face_E_SeeExam *see = open({"a"}, 0, screen);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        const double fitted = see->movie_Problem->FunPictureWidth();
        QVERIFY(GuiTest::tapAt(see->movie_Problem->sceneBoundingRect().center()));
        see->timer_ClickWaiting.fire(); // the window runs out
        QVERIFY(GuiTest::tapAt(see->movie_Problem->sceneBoundingRect().center()));
        QCOMPARE(see->int_ProblemShowType, 0);
        QVERIFY(GuiTest::tapAt(see->movie_Problem->sceneBoundingRect().center()));
        QCOMPARE(see->int_ProblemShowType, 1);
        QCOMPARE(see->int_ProblemClick_Num, 0);
        QCOMPARE(see->movie_Problem->FunPictureWidth() > fitted, wider);
        if (!wider)
            QCOMPARE(see->movie_Problem->FunPictureWidth(), fitted);
        see->ProblemBtn();
        see->ProblemBtn();
        QCOMPARE(see->int_ProblemShowType, 0);
        QCOMPARE(see->movie_Problem->FunPictureWidth(), fitted);
    }

    // "讲解" while clips still load shows "加载资源中..." until the last one is in or has failed;
    // an empty entry goes to the player as missing. The loaded clips stay: a second "讲解"
    // on the same problem opens at once.
    void clipWait()
    {
        server.serve(QStringLiteral("/visit/sounds/s/1.mp3"), QByteArray("ID3-one"), "audio/mpeg");
        server.serve(QStringLiteral("/visit/sounds/s/3.mp3"), QByteArray(), "audio/mpeg"); // fails: empty
        server.hold(QStringLiteral("/visit/sounds/s/1.mp3"));
        Var_Example::All_Exam_Data = {answered("a", "s/1.mp3,,s/3.mp3")};
        Var_Example::All_Exam_Num = 1;
        Face_E_SeeExam *see = open({"a"}, 0);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QTRY_COMPARE(server.heldCount(), 1);
        QCOMPARE(see->int_AnswerSound_Num, 3);
        see->ShowExplainBtn();
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载资源中..."));
        Stage::instance()->tickNow();
        QCOMPARE(see->int_HasShowVideo, 0);
        server.release(0);
        QTRY_COMPARE(see->int_AnswerSound_NowLoader, 3);
        Stage::instance()->tickNow();
        QCOMPARE(see->int_HasShowVideo, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(see->int_HasShowProblem, 0);
        QCOMPARE(see->sprite_Video->arr_AnswerSound, (QList<QByteArray>{"ID3-one", {}, {}}));
        QCOMPARE(see->sprite_Video->arr_AnswerSound_Type, (QList<int>{1, 1, 1}));
        see->sprite_Video->FunExit();
        QCOMPARE(see->int_HasShowProblem, 1);
        const int hits = server.hits(QStringLiteral("/visit/sounds/s/1.mp3"));
        see->ShowExplainBtn();
        QCOMPARE(see->int_HasShowVideo, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(server.hits(QStringLiteral("/visit/sounds/s/1.mp3")), hits);
    }

    // A clip that never comes: the wait ends at its time limit and the player opens with the
    // clip missing; when it comes after all it is dropped. A clip of a problem paged away
    // counts nothing for the new one, whose wait ends with its own clips.
    void clipWaitLimitAndLateClips()
    {
        server.serve(QStringLiteral("/visit/sounds/s/slow.mp3"), QByteArray("ID3-slow"), "audio/mpeg");
        server.serve(QStringLiteral("/visit/sounds/s/b.mp3"), QByteArray("ID3-b"), "audio/mpeg");
        server.hold(QStringLiteral("/visit/sounds/s/slow.mp3"));
        Var_Example::All_Exam_Data = {answered("a", "s/slow.mp3"), answered("b", "s/b.mp3")};
        Var_Example::All_Exam_Num = 2;
        Face_E_SeeExam *see = open({"a", "b"}, 0);
        QTRY_COMPARE(server.heldCount(), 1);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        see->ShowExplainBtn();
        QVERIFY(Basic_Loading::FunIsShown());
        QCOMPARE(see->timer_ClipWait.interval(), 30000);
        see->timer_ClipWait.fire();
        QCOMPARE(see->int_HasShowVideo, 1);
        QVERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(see->sprite_Video->arr_AnswerSound, (QList<QByteArray>{{}}));
        server.release(0);
        QVERIFY(TestEnv::settle());
        QCOMPARE(see->arr_AnswerSound, (QList<QByteArray>{{}}));
        // Again, paging on before the slow clip is in.
        see->sprite_Video->FunExit();
        see->NextExamBtn();
        see->UpExamBtn(); // a again: its clip loads anew
        QTRY_COMPARE(server.heldCount(), 2);
        see->NextExamBtn();
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        see->ShowExplainBtn();
        QTRY_VERIFY((Stage::instance()->tickNow(), see->int_HasShowVideo == 1));
        QCOMPARE(see->sprite_Video->arr_AnswerSound, (QList<QByteArray>{"ID3-b"}));
        server.release(1);
        QVERIFY(TestEnv::settle());
        QCOMPARE(see->arr_AnswerSound, (QList<QByteArray>{"ID3-b"}));
        QCOMPARE(see->int_AnswerSound_NowLoader, 1);
    }

    // At the explanation's end the panel slides up with "重 听" and "下一题", or "结 束" on the
    // last problem; "下一题" shows the next problem, "结 束" closes the view; "重 听" hides the
    // panel and replays from the start.
    void finishPanel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("not the last") << 0 << QStringList{"重 听@-165", "下一题@15"};
        QTest::newRow("the last") << 1 << QStringList{"重 听@-165", "结 束@15"};
    }
    void finishPanel()
    {
        QFETCH(int, start);
        QFETCH(QStringList, buttons);
        Var_Example::All_Exam_Data = {answered("a"), answered("b")};
        Var_Example::All_Exam_Num = 2;
        Face_E_SeeExam *see = open({"a", "b"}, start);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        see->ShowExplainBtn();
        QVERIFY(see->sprite_Video);
        QVERIFY(!part(see, "mc_FinishChoose")->isVisible());
        playToTheEnd(see);
        QCOMPARE(panel(see), buttons);
        Clip *finish = part(see, "mc_FinishChoose");
        // Risen to the screen's foot (its outline may reach a unit further).
        QVERIFY(qAbs(finish->sceneBoundingRect().bottom() - Var_Basic::Screen_ShowHeight) <= 2);
        const QRectF back = finish->part(QStringLiteral("mc_Back"))->sceneBoundingRect(); // the screen's width
        QVERIFY2(qAbs(back.left()) <= 2 && qAbs(back.right() - Var_Basic::Screen_ShowWidth) <= 2,
                 qPrintable(QString::number(back.left())));
        Clip *tap = see->sprite_Video->sprite_Video->part(QStringLiteral("mc_ShowControlBtn"));
        QVERIFY(!tap->isVisible());
        GuiTest::screenshot(QStringLiteral("visit-seeexam-finish-") + QString::number(start));
        QVERIFY(GuiTest::tapAt(finish->part(QStringLiteral("mc_AgainBtn"))->sceneBoundingRect().center()));
        QVERIFY(!finish->isVisible());
        QCOMPARE(see->sprite_Video->int_Play_Time, 0);
        QVERIFY(tap->isVisible());
        playToTheEnd(see);
        QVERIFY(GuiTest::tapAt(
            finish->part(QLatin1String(start == 0 ? "mc_NextBtn" : "mc_OverBtn"))->sceneBoundingRect().center()));
        if (start == 1) {
            QCOMPARE(int_Closed, 1);
            return;
        }
        QCOMPARE(int_Closed, 0);
        QCOMPARE(see->int_HasShowVideo, 0);
        QCOMPARE(see->int_Exam_Now, 1);
        QTRY_COMPARE(see->int_HasShowProblem, 1);
        QVERIFY(!finish->isVisible());
        GuiTest::back();
        QCOMPARE(int_Closed, 1);
    }

    // The back key in each state: with the problem (or its pictures still loading) and in the
    // clip wait it closes the view; with the player, also under the finish panel, it closes
    // the player, the problem is drawn again, and the next back key closes the view.
    void backKey_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("closes");
        QTest::newRow("picture loading") << "loading" << true;
        QTest::newRow("problem shown") << "shown" << true;
        QTest::newRow("clip wait") << "wait" << true;
        QTest::newRow("player") << "player" << false;
        QTest::newRow("finish panel") << "finish" << false;
    }
    void backKey()
    {
        QFETCH(QString, state);
        QFETCH(bool, closes);
        server.serve(QStringLiteral("/visit/pictures/p/a.jpg"), jpeg(400, 300), "image/jpeg");
        server.serve(QStringLiteral("/visit/sounds/s/a.mp3"), QByteArray("ID3-a"), "audio/mpeg");
        if (state == "loading")
            server.hold(QStringLiteral("/visit/pictures/p/a.jpg"));
        if (state == "wait")
            server.hold(QStringLiteral("/visit/sounds/s/a.mp3"));
        Data_Exam e = answered("a", state == "wait" ? QStringLiteral("s/a.mp3") : QString());
        e.PictureAddress = QStringLiteral("p/a.jpg");
        Var_Example::All_Exam_Data = {e};
        Var_Example::All_Exam_Num = 1;
        QPointer<Face_E_SeeExam> see = open({"a"}, 0);
        if (state == "loading") {
            QTRY_COMPARE(server.heldCount(), 1);
            QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载图片..."));
        } else {
            QTRY_COMPARE(see->int_HasShowProblem, 1);
        }
        if (state == "wait") {
            QTRY_COMPARE(server.heldCount(), 1);
            see->ShowExplainBtn();
            QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载资源中..."));
        }
        if (state == "player" || state == "finish")
            see->ShowExplainBtn();
        if (state == "finish")
            playToTheEnd(see);
        GuiTest::back();
        if (closes) {
            QCOMPARE(int_Closed, 1);
            QVERIFY(!Basic_Loading::FunIsShown());
            if (server.heldCount() > 0) { // what comes late only leaves
                server.release(0);
                QVERIFY(TestEnv::settle());
            }
            QTRY_VERIFY(!see);
            QCOMPARE(Basic_Loading::FunIsShown(), false);
            return;
        }
        QCOMPARE(int_Closed, 0);
        QCOMPARE(see->int_HasShowVideo, 0);
        QCOMPARE(see->int_HasShowProblem, 1);
        QVERIFY(!part(see, "mc_FinishChoose")->isVisible());
        GuiTest::back();
        QCOMPARE(int_Closed, 1);
    }
};

QTEST_MAIN(TestVisitSeeExam)
#include "tst_visitseeexam.moc"
