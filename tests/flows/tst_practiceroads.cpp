// The practice roads through the app as its start-up wires it (no route set by the suite),
// against the default script and the pupil's filed maths problems 503 (unit 301, due today)
// and 504 (unit 302): the wrong book's "练 习" through a session back to the wrong book; the
// maths book's "练 习" of today or of a unit through a session back to the book with the new
// marks; the explanation tab's ticked example through the player, its replay and "结 束".
// Each road on a phone held upright and on its side.
#include "AppStart.h"
#include "GuiTest.h"
#include "StandIn.h"
#include "StandInScript.h"
#include "TestEnv.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Parents.h"
#include "Face/Analysis/Face_A_AddAnswer.h"
#include "Face/Face_BookCards.h"
#include "Face/Practice/Face_P_MathBook.h"
#include "Face/Face_PlayVideo.h"
#include "Face/Face_Practice.h"
#include "Face/Face_WrongBook.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Platform/Tween.h"
#include "Platform/SoundOut.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QFile>
#include <QtTest>

namespace {
const QString kReport = QStringLiteral("user.CT_U4Process");
const QString kMaths = QStringLiteral("数学");
const QString kCode503 = QStringLiteral("20261222190500503");

template <class T>
T *shownView()
{
    for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
        if (auto *view = qobject_cast<T *>(v.data()); view && !view->FunRemoved())
            return view;
    return nullptr;
}

// While the player's clock is held, slides end as it is moved on.
bool clockHeld = false;
void advance(int ms)
{
    Platform::Clock::setFixed(Platform::Clock::now().addMSecs(ms));
    clockHeld = true;
    Platform::Stage::instance()->tickNow();
}
void endSlides()
{
    if (!clockHeld) {
        QTRY_COMPARE(Platform::Tween::runningCount(), 0);
        return;
    }
    for (int i = 0; i < 40 && Platform::Tween::runningCount() > 0; ++i)
        advance(300);
}

// A part that is shown now, tapped at its middle once the slides have ended.
bool tapShown(Clip *root, const QString &path)
{
    endSlides();
    Clip *c = root ? root->part(path) : nullptr;
    if (!c || !c->isVisible())
        return false;
    return GuiTest::tapAt(c->sceneBoundingRect().center());
}

bool tapCardTick(const Face_BookCards &cards, int i)
{
    Clip *card = cards.FunCard(i);
    return card && GuiTest::tapAt(card->part(QStringLiteral("mc_ChooseBtn"))->sceneBoundingRect().center());
}

// The editor of the shown problem, up once its pictures are in; its "完成" is tapped.
bool finishAttempt(Face_Practice *p)
{
    if (!GuiTest::waitFor(
            [p] { return p->sprite_DoExam && p->sprite_DoExam->isVisible() && !Basic_Loading::FunIsShown(); }, 10000))
        return false;
    return GuiTest::tap(QStringLiteral("mc_Control.mc_FinishBtn")) &&
           GuiTest::waitFor([p] { return p->int_HasShow_UserAnswer == 1; });
}

QStringList finishPanel(Face_Practice *p)
{
    endSlides();
    QStringList out;
    for (const char *name :
         {"btn_Video", "btn_Again", "btn_Next", "btn_Master", "btn_UnMaster", "btn_Over", "btn_NextExam", "mc_Tips"})
        if (p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose.") + QLatin1String(name)))
            out << QLatin1String(name);
    return out;
}

QString tips(Face_P_MathBook *b)
{
    TextField *f = b->sprite_RecommendBook->field(QStringLiteral("mc_ExamList.mc_Wrong.txt_Tips"));
    return f ? f->text() : QString();
}

// The marks on the today block's item of a problem: how many of its three are lit.
int marks(Face_P_MathBook *b, const QString &code)
{
    const int i = int(b->arr_WrongExam_VCode.indexOf(code));
    Clip *item = b->arr_WrongExam_Movie.value(i);
    if (!item)
        return -1;
    int lit = 0;
    for (const char *m : {"mc_State0", "mc_State1", "mc_State2"})
        lit += item->part(QLatin1String(m))->currentFrame() == 2 ? 1 : 0;
    return lit;
}

const Data_Exam *record(const QString &code)
{
    for (const Data_Exam &e : Var_Main::All_Exam_Data)
        if (e.VCode == code)
            return &e;
    return nullptr;
}

QString tag(const QSize &screen) { return screen.width() < screen.height() ? "portrait" : "landscape"; }
} // namespace

class TestPracticeRoads : public QObject {
    Q_OBJECT
    StandIn server;

    void screens()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("portrait") << QSize(720, 1280);
        QTest::newRow("landscape") << QSize(1280, 720);
    }
    // The pupil's maths edition is 人教版 in the catalogue (as after the filing road), so the
    // book's units of the filed problems are listed.
    bool mathsEditionChosen()
    {
        QFile f(QStringLiteral(CUOTIBEN_SOURCE_DIR "/tools/script/accounts.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QString accounts = QString::fromUtf8(f.readAll());
        const QString unset = QStringLiteral("<csid>2</csid><csname>数学</csname><bb>0</bb>");
        if (!accounts.contains(unset))
            return false;
        accounts.replace(unset, QStringLiteral("<csid>2</csid><csname>数学</csname><bb>12</bb>"));
        return StandInScript::loadText(server, accounts, nullptr);
    }
    // The maths book from the shelf's "练习", once its plan is in.
    static Face_P_MathBook *openMathsBook(const QSize &screen)
    {
        if (!AppStart::shelf(screen))
            return nullptr;
        GuiTest::waitFor([] {
            AppStart::bookButton(kMaths, QStringLiteral("mc_PracticeBtn"));
            return GuiTest::waitFor([] { return shownView<Face_P_MathBook>(); }, 300);
        });
        Face_P_MathBook *b = shownView<Face_P_MathBook>();
        if (!b || !GuiTest::waitFor([b] { return b->sprite_RecommendBook && !Basic_Loading::FunIsShown(); }))
            return nullptr;
        return b;
    }
    // The unit list opened where it folds, then the unit's row, once the list is at rest.
    static void showUnit(Face_P_MathBook *b, int unit, const QString &screenshot)
    {
        endSlides();
        if (!b->sprite_RecommendBook->partVisible(QStringLiteral("mc_Screening")))
            QVERIFY(tapShown(b->sprite_RecommendBook, QStringLiteral("mc_ShowScreeningBtn")));
        endSlides();
        if (!screenshot.isEmpty())
            GuiTest::screenshot(screenshot);
        const int id = b->arr_Unit.value(unit).id;
        QVERIFY(GuiTest::waitFor([&] {
            GuiTest::tapAt(b->arr_Unit_Movie.at(unit)->sceneBoundingRect().center());
            return b->FunNowUnitId() == id;
        }));
        if (Var_Basic::Screen_Direction == 0)
            QVERIFY(tapShown(b->sprite_RecommendBook, QStringLiteral("mc_ShowScreeningBtn")));
        endSlides();
    }
    // The session that replaced the opener.
    static Face_Practice *session()
    {
        if (!GuiTest::waitFor([] { return shownView<Face_Practice>(); }))
            return nullptr;
        return shownView<Face_Practice>();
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
        QVERIFY(AppStart::serve(server));
        Var_Basic::Reset(1, 13);
        Local_SetInformation::FunDefaults();
        Var_Basic::Tips_StartFace_Num = 10;    // no first-use tip on the main screen
        Var_Basic::Tips_PracticeFace_Num = 10; // nor in the maths book
        Local_SetInformation::FunSave();
    }
    void cleanup()
    {
        Platform::Clock::setFixed(std::nullopt);
        clockHeld = false;
        GuiTest::stopApp();
    }

    // The shelf's "错题" of a subject, a ticked problem, "练 习": the session on that problem;
    // "完成", "掌握了": the report reaches the stand-in, its mark lands on the record and the
    // session goes back to the maths wrong book.
    void wrongBookRoad_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("panel"); // the finish panel's buttons
        const QStringList plain{"btn_Next", "btn_Master", "btn_UnMaster"};
        QTest::newRow("数学, portrait") << QSize(720, 1280) << kMaths << plain;
        QTest::newRow("数学, landscape") << QSize(1280, 720) << kMaths << plain;
        // 501 has a recorded explanation.
        QTest::newRow("语文, portrait") << QSize(720, 1280) << QStringLiteral("语文")
                                        << QStringList{"btn_Video", "btn_Next", "btn_Master", "btn_UnMaster"};
    }
    void wrongBookRoad()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, subject);
        QFETCH(QStringList, panel);
        QVERIFY(mathsEditionChosen());
        QVERIFY(AppStart::shelf(screen));
        QVERIFY(AppStart::wrongBook(subject));
        Face_WrongBook *book = shownView<Face_WrongBook>();
        QTRY_VERIFY(book->obj_Cards.FunCard(0));
        // "已分析" comes with its cards ticked, a unit with none.
        if (book->arr_Practice_ExamVCode.isEmpty())
            QVERIFY(tapCardTick(book->obj_Cards, 0));
        QCOMPARE(book->arr_Practice_ExamVCode.size(), 1);
        const QString code = book->arr_Practice_ExamVCode.at(0);
        QVERIFY(record(code));
        const int id = record(code)->Id;
        GuiTest::screenshot(QStringLiteral("practiceroads-wrongbook-") + tag(screen));
        QVERIFY(tapShown(book->sprite_WrongBook, QStringLiteral("mc_ChooseFinish.mc_PracticeBtn")));

        Face_Practice *p = session();
        QVERIFY(p);
        QCOMPARE(p->arr_Practice_ExamVCode, QStringList{code});
        QCOMPARE(p->int_Enter_Type, 0);
        GuiTest::screenshot(QStringLiteral("practiceroads-editor-") + tag(screen));
        QVERIFY(finishAttempt(p));
        QCOMPARE(finishPanel(p), panel);
        GuiTest::screenshot(QStringLiteral("practiceroads-report-") + tag(screen));
        QVERIFY(tapShown(p->sprite_Practice, QStringLiteral("mc_FinishChoose.btn_Master")));

        QTRY_VERIFY((book = shownView<Face_WrongBook>()));
        QVERIFY(!shownView<Face_Practice>());
        QCOMPARE(Var_Main::WrongBook_Subject, subject == kMaths ? 2 : 1);
        QTRY_COMPARE(server.commands(kReport).size(), 1);
        const QString sent = server.commands(kReport).at(0).text;
        QVERIFY2(sent.contains(QStringLiteral("<topicid>%1</topicid>").arg(id)), qPrintable(sent));
        QVERIFY2(sent.contains(QStringLiteral("<sys>0</sys><pass>1</pass>")), qPrintable(sent));
        QTRY_COMPARE(record(code)->DoPass, 1); // the default script's rst3
    }

    // The shelf's maths "练习" opens the maths book on the stand-in's plan; "练 习" of today
    // (503 due) or of unit 301 (503 filed there) → the session → "完成" → "掌握了" → the book
    // again, today done, the problem with the mark the reply gave.
    void mathsBookRoad_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("unit"); // the listed unit practised, 0 today
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("today, portrait") << QSize(720, 1280) << 0 << QStringLiteral("您今日还须练习 1 题。")
                                         << QStringLiteral("已完成今日的错题练习，您可以重复今日练习");
        QTest::newRow("today, landscape") << QSize(1280, 720) << 0 << QStringLiteral("您今日还须练习 1 题。")
                                          << QStringLiteral("已完成今日的错题练习，您可以重复今日练习");
        QTest::newRow("unit 301, portrait") << QSize(720, 1280) << 1 << QStringLiteral("本单元您登记了 1 题错题")
                                            << QStringLiteral("本单元您登记了 1 题错题，您已完成复习 1 题");
        QTest::newRow("unit 301, landscape") << QSize(1280, 720) << 1 << QStringLiteral("本单元您登记了 1 题错题")
                                             << QStringLiteral("本单元您登记了 1 题错题，您已完成复习 1 题");
    }
    void mathsBookRoad()
    {
        QFETCH(QSize, screen);
        QFETCH(int, unit);
        QFETCH(QString, before);
        QFETCH(QString, after);
        server.reply(kReport, standInReply(kReport, QStringLiteral("<rst3>3</rst3><daytimes>1</daytimes>")));
        if (unit)
            QVERIFY(mathsEditionChosen());
        Face_P_MathBook *b = openMathsBook(screen);
        QVERIFY(b);
        GuiTest::screenshot(QStringLiteral("practiceroads-mathbook-") + tag(screen));
        if (unit) {
            QCOMPARE(b->arr_Unit.value(unit).id, 301);
            showUnit(b, unit, QStringLiteral("practiceroads-mathbook-units-") + tag(screen));
        }
        QVERIFY2(tips(b).startsWith(before), qPrintable(tips(b)));
        QCOMPARE(b->arr_WrongExam_VCode, QStringList{kCode503});
        QCOMPARE(marks(b, kCode503), 0);
        QVERIFY(tapShown(b->sprite_RecommendBook, QStringLiteral("mc_ExamList.mc_Wrong.mc_StartBtn")));

        Face_Practice *p = session();
        QVERIFY(p);
        QCOMPARE(p->int_Enter_Type, 1);
        QCOMPARE(p->arr_Practice_ExamVCode, QStringList{kCode503});
        QVERIFY(finishAttempt(p));
        GuiTest::screenshot(QStringLiteral("practiceroads-mathreport-") + tag(screen));
        QVERIFY(tapShown(p->sprite_Practice, QStringLiteral("mc_FinishChoose.btn_Master")));

        QTRY_VERIFY((b = shownView<Face_P_MathBook>()) && b->sprite_RecommendBook);
        QVERIFY(!shownView<Face_Practice>());
        QTRY_COMPARE(server.commands(kReport).size(), 1);
        QTRY_COMPARE(record(kCode503)->DoPass, 3);
        // The book opens again on its first unit (today); the unit shows the new marks.
        QCOMPARE(b->FunNowUnitId(), Ass_MathBook::kTodayUnit);
        if (unit)
            showUnit(b, unit, {});
        QVERIFY2(tips(b).startsWith(after), qPrintable(tips(b)));
        if (unit)
            QCOMPARE(marks(b, kCode503), 3);
        GuiTest::screenshot(QStringLiteral("practiceroads-mathbook-after-") + tag(screen));
    }

    // The tab "讲解", the example of "第二单元 减法" ticked, "开始练习": the session starts with
    // its start panel; "完成", "看讲解": the player plays the plan's clip to its end; "再看一遍"
    // plays it again from the start; "结 束" goes back to the book on the tab "讲解".
    void explanationRoad_data() { screens(); }
    void explanationRoad()
    {
        QFETCH(QSize, screen);
        Face_P_MathBook *b = openMathsBook(screen);
        QVERIFY(b);
        QVERIFY(tapShown(b->sprite_RecommendBook, QStringLiteral("mc_ExplainBtn")));
        QCOMPARE(Var_Main::Recommend_ShowType, 1);
        QTRY_VERIFY(b->cards_Explain && b->cards_Explain->FunCard(0));
        QVERIFY(tapCardTick(*b->cards_Explain, 0));
        QCOMPARE(b->arr_ChooseExplain_VCode, QStringList{QStringLiteral("20261201000000961")});
        GuiTest::screenshot(QStringLiteral("practiceroads-explaintab-") + tag(screen));
        QVERIFY(tapShown(b->sprite_RecommendBook, QStringLiteral("mc_ChooseExplain.mc_StartBtn")));

        Face_Practice *p = session();
        QVERIFY(p);
        QCOMPARE(p->int_Enter_Type, 2);
        QCOMPARE(p->arr_Practice_ExamType, QList<int>{1});
        // The start panel: it takes a tap once it has slid in, and slides out.
        QVERIFY(p->sprite_Practice->partVisible(QStringLiteral("mc_StartChoose")));
        endSlides();
        QTRY_VERIFY(p->FunStartWaiting());
        GuiTest::screenshot(QStringLiteral("practiceroads-start-") + tag(screen));
        GuiTest::tapAt(QPointF(10, 300));
        endSlides();
        QVERIFY(!p->sprite_Practice->partVisible(QStringLiteral("mc_StartChoose")));
        QVERIFY(finishAttempt(p));
        QCOMPARE(finishPanel(p), (QStringList{"btn_Video", "btn_Over", "mc_Tips"}));
        QTRY_VERIFY(p->FunClipsReady());
        QVERIFY(!p->arr_AnswerSound.value(0).isEmpty());
        GuiTest::screenshot(QStringLiteral("practiceroads-explained-") + tag(screen));

        // The player's clock from here on.
        advance(0);
        QVERIFY(tapShown(p->sprite_Practice, QStringLiteral("mc_FinishChoose.btn_Video")));
        QTRY_VERIFY(p->sprite_Video);
        Face_PlayVideo *player = p->sprite_Video;
        QCOMPARE(player->int_NowSound_Play, 0);
        advance(1200);
        QCOMPARE(player->int_Play_Time, 1200);
        GuiTest::screenshot(QStringLiteral("practiceroads-player-") + tag(screen));
        advance(1400);
        QTRY_COMPARE(finishPanel(p), (QStringList{"btn_Again", "btn_Over"}));
        GuiTest::screenshot(QStringLiteral("practiceroads-playerend-") + tag(screen));

        QVERIFY(tapShown(p->sprite_Practice, QStringLiteral("mc_FinishChoose.btn_Again")));
        QCOMPARE(p->sprite_Video, player);
        QCOMPARE(player->int_NowSound_Play, 0);
        QVERIFY(player->int_Play_Time < 100);
        QVERIFY(!p->sprite_Practice->partVisible(QStringLiteral("mc_FinishChoose")));
        advance(2600);
        QTRY_COMPARE(finishPanel(p), (QStringList{"btn_Again", "btn_Over"}));
        QVERIFY(tapShown(p->sprite_Practice, QStringLiteral("mc_FinishChoose.btn_Over")));

        QTRY_VERIFY((b = shownView<Face_P_MathBook>()) && b->sprite_RecommendBook);
        QVERIFY(!shownView<Face_Practice>());
        QCOMPARE(Var_Main::Recommend_ShowType, 1);
        QVERIFY(server.commands(kReport).isEmpty()); // explained examples are not reported
        GuiTest::screenshot(QStringLiteral("practiceroads-explaintab-after-") + tag(screen));
    }
};

QTEST_MAIN(TestPracticeRoads)
#include "tst_practiceroads.moc"
