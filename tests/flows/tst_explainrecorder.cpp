// The explanation recorder on the screen stack under a fixed clock, with a scripted
// microphone: the button column, which button acts in which state, the step text of every
// action, the answer button's reveal and scroll steps, the slider, voice segments of a
// minute, the orientation lock, exit, give up, record again, a screen change, a picture that
// loads or fails, and the message when there is no microphone.
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Basic/Basic_Loading.h"
#include "Basic/Basic_MicRecord.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_ProblemFace.h"
#include "Basic/Basic_Tips.h"
#include "Basic/Basic_Value.h"
#include "Face/Analysis/Face_A_ExplainExam.h"
#include "Face/Answer/Face_A_Answer.h"
#include "Platform/Clock.h"
#include "Platform/Picture.h"
#include "Platform/Microphone.h"
#include "Platform/ScreenCheck.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QtEndian>
#include <QtTest>
#include <optional>

using Platform::TestMicrophone;

namespace {
const QDateTime kT0(QDate(2024, 3, 1), QTime(9, 0));
void at(qint64 ms) { Platform::Clock::setFixed(kT0.addMSecs(ms)); }

const QString kTwoRows = QStringLiteral("0,s:1,-1,|1,s:2,-1,"); // reveal steps 0 to 3

QString rows(int n)
{
    QStringList r;
    for (int k = 0; k < n; ++k)
        r << QStringLiteral("%1,s:%1,-1,").arg(k);
    return r.join(QLatin1Char('|'));
}

Data_Exam exam(const QString &formula = kTwoRows, const QString &picture = {})
{
    Data_Exam e;
    e.VCode = QStringLiteral("20240301090000123");
    e.ProblemText = QStringLiteral("计算 12 + 30");
    e.AnswerFormula = formula;
    e.PictureAddress = picture;
    return e;
}

QImage picture()
{
    QImage i(400, 300, QImage::Format_RGB32);
    i.fill(QColor(200, 220, 240));
    return i;
}
} // namespace

class TestExplainRecorder : public QObject {
    Q_OBJECT
    StandIn server;
    QPointer<Face_A_ExplainExam> rec;
    int int_Slot = -1;
    QStringList events;
    std::optional<TestMicrophone::Install> mics;

    Face_A_ExplainExam *open(const Data_Exam &e = exam())
    {
        auto *r = new Face_A_ExplainExam();
        rec = r;
        int_Slot = Basic_Parents::FunShow(r);
        r->listen(QStringLiteral("FunNext"), [this] { events << QStringLiteral("next"); });
        r->listen(Basic_Events::FunExit, [this] { events << QStringLiteral("exit"); });
        r->FunShow(e, 0, {});
        return r;
    }
    void close()
    {
        if (rec) {
            rec->FunRemove();
            rec->deleteLater();
        }
        if (int_Slot >= 0)
            Basic_Parents::FunRemove(int_Slot);
        int_Slot = -1;
    }
    Clip *part(const QString &path) const { return rec->sprite_ExplainExam->part(path); }
    bool tap(const QString &path)
    {
        Clip *c = part(path);
        return c && c->isVisible() && GuiTest::tapAt(c->mapToScene(c->boundingRect().center()));
    }
    // The pen on the writing layer, in content coordinates.
    QPointF onLayer(QPointF p) const { return part(QStringLiteral("mc_Show.mc_HandWriting"))->mapToScene(p); }
    void down(QPointF p) { Stage::instance()->pointerDown(onLayer(p)); }
    void move(QPointF p) { Stage::instance()->pointerMove(onLayer(p)); }
    void up(QPointF p) { Stage::instance()->pointerUp(onLayer(p)); }
    QString script() const { return rec->str_Video; }
    static Basic_Tips *tips()
    {
        for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
            if (auto *t = qobject_cast<Basic_Tips *>(v.data()); t && !t->FunRemoved())
                return t;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        at(0);
        GuiTest::startStage(QSize(1138, 640));
        Stage::instance()->setFrameTimerRunning(false);
        Var_Main::Address_Picture = server.origin() + QStringLiteral("/pictures/");
        events.clear();
        mics.emplace();
    }
    void cleanup()
    {
        close();
        mics.reset();
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::resetDisplay();
    }

    // The column at the right edge and the pen panel beside it, in both orientations.
    void buttonColumn_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("landscape") << QSize(1138, 640);
        QTest::newRow("portrait") << QSize(640, 1138);
    }
    void buttonColumn()
    {
        QFETCH(QSize, screen);
        GuiTest::resetDisplay();
        GuiTest::startStage(screen);
        open();
        const double W = screen.width(), H = screen.height();
        const std::pair<const char *, double> column[] = {{"mc_FinishBtn", 400}, {"mc_GiveUpBtn", 320},
                                                          {"mc_StartBtn", 240},  {"mc_OverBtn", 240},
                                                          {"mc_ReplayBtn", 160}, {"mc_AnswerBtn", 80}};
        for (const auto &[name, above] : column) {
            QCOMPARE(part(QLatin1String(name))->pos(), QPointF(W - 80, H - above));
        }
        Clip *panel = part(QStringLiteral("mc_DrawControl"));
        QCOMPARE(panel->x() + panel->width(), W);
        QCOMPARE(rec->num_NowMask_Height, H - 60);
        // Ready: start shown, stop hidden; record again and finish unusable, give up usable;
        // no pen panel, take back unusable.
        QVERIFY(part(QStringLiteral("mc_StartBtn"))->isVisible());
        QVERIFY(!part(QStringLiteral("mc_OverBtn"))->isVisible());
        QCOMPARE(part(QStringLiteral("mc_ReplayBtn"))->currentFrame(), 2);
        QCOMPARE(part(QStringLiteral("mc_FinishBtn"))->currentFrame(), 2);
        QCOMPARE(part(QStringLiteral("mc_GiveUpBtn"))->currentFrame(), 1);
        QCOMPARE(part(QStringLiteral("mc_AnswerBtn"))->currentFrame(), 1);
        QVERIFY(!panel->isVisible());
        QCOMPARE(part(QStringLiteral("mc_DrawControl.mc_RevokeBtn"))->currentFrame(), 2);
        QCOMPARE(Var_Basic::Screen_DirectionLock, 0);
        GuiTest::screenshot(QStringLiteral("recorder-ready-") + QTest::currentDataTag());
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        down({200, 200});
        for (int i = 1; i <= 20; ++i)
            move({200.0 + 12 * i, 200.0 + 30 * std::sin(i / 3.0)});
        up({440, 200});
        GuiTest::screenshot(QStringLiteral("recorder-recording-") + QTest::currentDataTag());
    }

    // Which button acts in which state: the state after it and what it dispatched.
    void buttonsActInTheirStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("event");
        QTest::newRow("start when ready") << 0 << "mc_StartBtn" << 1 << "";
        QTest::newRow("finish when ready") << 0 << "mc_FinishBtn" << 0 << "";
        QTest::newRow("record again when ready") << 0 << "mc_ReplayBtn" << 0 << "";
        QTest::newRow("give up when ready") << 0 << "mc_GiveUpBtn" << 0 << "next";
        QTest::newRow("stop while recording") << 1 << "mc_OverBtn" << 2 << "";
        QTest::newRow("finish while recording") << 1 << "mc_FinishBtn" << 1 << "";
        QTest::newRow("record again while recording") << 1 << "mc_ReplayBtn" << 1 << "";
        QTest::newRow("give up while recording") << 1 << "mc_GiveUpBtn" << 1 << "";
        QTest::newRow("finish when stopped") << 2 << "mc_FinishBtn" << 2 << "next";
        QTest::newRow("record again when stopped") << 2 << "mc_ReplayBtn" << 1 << "";
        QTest::newRow("give up when stopped") << 2 << "mc_GiveUpBtn" << 0 << "next";
        QTest::newRow("exit when ready") << 0 << "btn_Exit" << 0 << "exit";
        QTest::newRow("exit while recording") << 1 << "btn_Exit" << 1 << "exit";
        QTest::newRow("exit when stopped") << 2 << "btn_Exit" << 2 << "exit";
    }
    void buttonsActInTheirStates()
    {
        QFETCH(int, state);
        QFETCH(QString, button);
        QFETCH(int, after);
        QFETCH(QString, event);
        open();
        if (state >= 1)
            QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        at(3000);
        if (state == 2)
            QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        at(5000);
        const QString before = script();
        // Hidden buttons are pressed as the pointer would, were they there.
        part(button)->setVisible(true);
        QVERIFY(tap(button));
        QCOMPARE(rec->int_HasStartVideo, after);
        QCOMPARE(events, event.isEmpty() ? QStringList() : QStringList{event});
        if (event.isEmpty() && after == state)
            QCOMPARE(script(), before); // a button that does not act writes nothing
        // Exit while recording stops the segment; nothing is handed over.
        if (button == QLatin1String("btn_Exit"))
            QCOMPARE(mics->running(), 0);
        if (after == 1) {
            QVERIFY(part(QStringLiteral("mc_DrawControl"))->isVisible());
            QCOMPARE(part(QStringLiteral("mc_OverBtn"))->currentFrame(), 1);
            QVERIFY(!part(QStringLiteral("mc_StartBtn"))->isVisible());
            for (const char *b : {"mc_ReplayBtn", "mc_FinishBtn", "mc_GiveUpBtn"})
                QCOMPARE(part(QLatin1String(b))->currentFrame(), 2);
        } else if (after == 2 && event.isEmpty()) {
            QVERIFY(!part(QStringLiteral("mc_DrawControl"))->isVisible());
            QCOMPARE(part(QStringLiteral("mc_OverBtn"))->currentFrame(), 2);
            for (const char *b : {"mc_ReplayBtn", "mc_FinishBtn", "mc_GiveUpBtn"})
                QCOMPARE(part(QLatin1String(b))->currentFrame(), 1);
        }
    }

    // Every action's step, at the script clock: 0 before the start, since the start while
    // recording, the stop time after the stop.
    void stepsOfEachAction()
    {
        open();
        const QString last = QString::number(rec->movie_Answer->int_AnswerStep_Num - 1);
        QCOMPARE(last, QStringLiteral("3"));
        QCOMPARE(script(), QStringLiteral("sanswer:0,3|"));
        at(400);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn"))); // from the whole answer back to nothing
        down({30, 30});                               // the pen writes nothing before the start
        up({30, 30});
        at(1000);
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        at(1500);
        down({100.7, 200.2});
        Clip *layer = part(QStringLiteral("mc_Show.mc_HandWriting"));
        QGraphicsItem *line = rec->arr_Draw_Movie.last();
        QCOMPARE(line->opacity(), 0.5);
        QVERIFY(rec->sprite_Point);
        QCOMPARE(rec->sprite_Point->opacity(), 0.8);
        at(1600);
        move({110.9, -5.5});
        QVERIFY(!rec->sprite_Point); // the dot goes at the first move
        at(1700);
        up({300, 300});
        QCOMPARE(rec->int_Draw_Num, 1);
        QCOMPARE(part(QStringLiteral("mc_DrawControl.mc_RevokeBtn"))->currentFrame(), 1);
        // Width 12 and the fourth colour, then a tap: a disc at 0.3 on screen.
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_PanBtn")));
        QVERIFY(part(QStringLiteral("mc_DrawControl.mc_PanChoose2"))->isVisible());
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_ColorBtn"))); // one picker closes the other
        QVERIFY(!part(QStringLiteral("mc_DrawControl.mc_PanChoose2"))->isVisible());
        QCOMPARE(part(QStringLiteral("mc_DrawControl.mc_ColorBtn"))->currentFrame(), 2);
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_ColorChoose3")));
        QVERIFY(!part(QStringLiteral("mc_DrawControl.mc_ColorChoose3"))->isVisible());
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_PanBtn")));
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_PanChoose2")));
        at(2000);
        down({50, 50});
        up({50, 50});
        QCOMPARE(rec->arr_Draw_Movie.size(), 2);
        QCOMPARE(rec->arr_Draw_Movie.last()->opacity(), 0.3);
        QCOMPARE(rec->arr_Draw_Movie.last()->boundingRect().width(), 12.0);
        at(2500);
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_RevokeBtn")));
        QCOMPARE(rec->int_Draw_Num, 1);
        at(2600);
        QVERIFY(tap(QStringLiteral("mc_DrawControl.btn_Clean")));
        QCOMPARE(rec->int_Draw_Num, 0);
        QVERIFY(!layer->childItems().contains(line));
        at(2700);
        QVERIFY(tap(QStringLiteral("mc_DrawControl.mc_RevokeBtn"))); // nothing to take back: no step
        QVERIFY(tap(QStringLiteral("mc_DrawControl.btn_Clean")));    // clear always writes
        at(3000);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        at(5000);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        at(9000);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        QVERIFY(tap(QStringLiteral("mc_FinishBtn")));
        QCOMPARE(events, QStringList{QStringLiteral("next")});
        QCOMPARE(script(), QStringLiteral("sanswer:0,3|sanswer:0,0|move:0,60|"
                                          "dstart:500,100,200,5,0.8,0x333333|don:600,110,-5|dover:700|"
                                          "dstart:1000,50,50,12,0.8,0xF8BCBC|dover:1000|"
                                          "revoke:1500|clean:1600|clean:1700|sanswer:2000,1|sanswer:4000,2|over:4000"));
        QCOMPARE(rec->int_SoundNum, 1);
        QCOMPARE(rec->arr_Sound_StartTime, QStringList{QStringLiteral("0")});
        QVERIFY(rec->FunSoundBytes(0).isEmpty()); // stopped before the first block
    }

    // A portrait screen 1138 high: the slider runs from 100 to 998; the answer button puts
    // the end of a step at the bottom edge, and after the last step back to the top.
    void sliderAndScrollingAnswer()
    {
        GuiTest::resetDisplay();
        GuiTest::startStage(QSize(640, 1138));
        open(exam(rows(25)));
        const int last = rec->movie_Answer->int_AnswerStep_Num - 1;
        QVERIFY(rec->num_NowShow_Height > rec->num_NowMask_Height);
        Clip *slider = part(QStringLiteral("mc_Slider"));
        Clip *content = part(QStringLiteral("mc_Show"));
        QVERIFY(slider->isVisible());
        QCOMPARE(part(QStringLiteral("mc_Show.mc_HandWriting.mc_Back"))->height(), rec->num_NowShow_Height);
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        at(1000);
        // Dragged past its end it stops at 998, the content at its end.
        const QPointF grab = slider->mapToScene(slider->boundingRect().center());
        Stage::instance()->pointerDown(grab);
        Stage::instance()->pointerMove(grab + QPointF(30, 449));
        QCOMPARE(slider->pos(), QPointF(8, 100 + 449));
        const double half = 60 - (rec->num_NowShow_Height - 1078) * 449 / 898;
        QCOMPARE(content->y(), half);
        Stage::instance()->pointerMove(grab + QPointF(0, 2000));
        Stage::instance()->pointerUp(grab + QPointF(0, 2000));
        QCOMPARE(slider->y(), 998.0);
        QCOMPARE(content->y(), 60 - (rec->num_NowShow_Height - 1078));
        QVERIFY(
            script().endsWith(QStringLiteral("move:1000,") + Basic_Value::FunText(content->y()) + QLatin1Char('|')));
        QVERIFY(script().contains(QStringLiteral("|move:1000,") + Basic_Value::FunText(half) + QLatin1Char('|')));
        // Back to nothing, then one step that fits, then steps that end below the screen.
        at(2000);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        QCOMPARE(content->y(), 60.0);
        QCOMPARE(slider->y(), 100.0);
        QVERIFY(!slider->isVisible());
        QVERIFY(script().endsWith(QStringLiteral("sanswer:2000,0|move:2000,60|")));
        int shown = 0;
        while (rec->num_NowShow_Height <= rec->num_NowMask_Height) {
            at(3000 + shown);
            QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
            ++shown;
        }
        QCOMPARE(rec->int_NowShowAnswer_Step, shown);
        QCOMPARE(slider->y(), 998.0);
        QCOMPARE(content->y(), 1138 - rec->num_NowShow_Height);
        QVERIFY(script().endsWith(QStringLiteral("sanswer:%1,%2|move:%1,%3|")
                                      .arg(3000 + shown - 1)
                                      .arg(shown)
                                      .arg(Basic_Value::FunText(content->y()))));
        QVERIFY(shown < last);
    }

    // A remark stands above its box, into the row before: with the answer hidden (step 0)
    // nothing of the first row's remark shows, and with the first row shown nothing of the
    // second row's; every step reads whole.
    void revealStepsShowNoSliver()
    {
        open(exam(QStringLiteral("0,s:12,-1,先算十位|0,f:1,-1,|0,s:30,-1,|1,s:42,-1,再算个位")));
        QTRY_VERIFY(rec->movie_Answer);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn"))); // from the whole answer back to nothing
        for (int step = 0; step < rec->movie_Answer->int_AnswerStep_Num; ++step) {
            QCOMPARE(rec->int_NowShowAnswer_Step, step);
            const QStringList cut = Platform::ScreenCheck::clippedTexts();
            QVERIFY2(cut.isEmpty(), qPrintable(QString::number(step) + QLatin1Char(' ') + cut.join(QLatin1Char('\n'))));
            if (step == 0 || step == 1)
                GuiTest::screenshot(QStringLiteral("recorder-answer-step-%1").arg(step));
            QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        }
    }

    // An answer with one reveal step: the button looks unusable and still writes its steps.
    void oneRevealStep()
    {
        open(exam(QString()));
        QCOMPARE(rec->movie_Answer->int_AnswerStep_Num, 1);
        QCOMPARE(part(QStringLiteral("mc_AnswerBtn"))->currentFrame(), 2);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        QCOMPARE(script(), QStringLiteral("sanswer:0,0|sanswer:0,0|move:0,60|sanswer:0,0|move:0,60|"));
    }

    // 150 s of deliveries: three segments, each begun at the report after a minute; the old
    // one keeps every block up to and with that report; the lamp shows each level.
    void segmentsOfAMinute()
    {
        open();
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        Clip *lamp = part(QStringLiteral("mc_DrawControl.mc_Recording"));
        QVERIFY(lamp->isVisible());
        for (qint64 t = 100; t <= 150000; t += 100) {
            at(t);
            mics->deliverToRunning(std::vector<float>(4410, t == 60200 ? -0.5f : 0.5f));
            if (t == 100)
                QCOMPARE(lamp->currentFrame(), 7); // level 50
        }
        QCOMPARE(rec->int_SoundNum, 3);
        QCOMPARE(rec->arr_Sound_StartTime, QStringList({"0", "60100", "120200"}));
        QCOMPARE(mics->running(), 1);
        const QList<int> blocks{601, 601, 298};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rec->FunSoundBytes(i).size(), qsizetype(blocks[i]) * 4410 * 4);
        // The second segment begins with the block after the report that began it.
        QCOMPARE(qFromBigEndian<float>(rec->FunSoundBytes(1).constData()), -0.5f);
        mics->deliverToRunning(std::vector<float>(4410, 0.0f));
        QCOMPARE(lamp->currentFrame(), 1);
        at(150500);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        QCOMPARE(mics->running(), 0);
        QVERIFY(!lamp->isVisible());
    }

    // The lock holds from the first start until the removal; giving up before a start hands
    // over nothing and never locked.
    void lockAndGiveUp()
    {
        open();
        QVERIFY(tap(QStringLiteral("mc_GiveUpBtn")));
        QCOMPARE(events, QStringList{QStringLiteral("next")});
        QCOMPARE(script(), QString());
        QCOMPARE(rec->int_SoundNum, 0);
        QVERIFY(rec->arr_Sound_StartTime.isEmpty());
        QCOMPARE(Var_Basic::Screen_DirectionLock, 0);
        close();
        open();
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        QCOMPARE(Var_Basic::Screen_DirectionLock, 1);
        at(2000);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        QVERIFY(tap(QStringLiteral("mc_FinishBtn")));
        QCOMPARE(Var_Basic::Screen_DirectionLock, 1);
        QCOMPARE(script(), QStringLiteral("sanswer:0,3|over:2000"));
        close();
        QCOMPARE(Var_Basic::Screen_DirectionLock, 0);
    }

    // Record again: the strokes go, the content is back at rest, the script begins with the
    // reveal step then shown, a new first segment starts at 0.
    void recordAgain()
    {
        open(exam(rows(25)));
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn"))); // to step 0
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn"))); // step 1
        while (!part(QStringLiteral("mc_Slider"))->isVisible())
            QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        const int step = rec->int_NowShowAnswer_Step;
        QVERIFY(step > 1);
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        at(500);
        mics->deliverToRunning({0.25f, 0.25f});
        down({10, 10});
        move({20, 20});
        up({20, 20});
        Clip *slider = part(QStringLiteral("mc_Slider"));
        QVERIFY(slider->isVisible());
        Stage::instance()->pointerDown(slider->mapToScene(slider->boundingRect().center()));
        Stage::instance()->pointerMove(slider->mapToScene(slider->boundingRect().center()) + QPointF(0, 100));
        Stage::instance()->pointerUp(slider->mapToScene(slider->boundingRect().center()));
        QVERIFY(part(QStringLiteral("mc_Show"))->y() < 60);
        at(800);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        TestMicrophone *old = mics->last();
        at(5000);
        QVERIFY(tap(QStringLiteral("mc_ReplayBtn")));
        QCOMPARE(rec->int_HasStartVideo, 1);
        QCOMPARE(rec->int_Draw_Num, 0);
        QVERIFY(rec->arr_Draw_Movie.isEmpty());
        QCOMPARE(part(QStringLiteral("mc_Show.mc_HandWriting"))->childItems().size(), 1); // its background
        QCOMPARE(part(QStringLiteral("mc_Show"))->y(), 60.0);
        QCOMPARE(slider->y(), 100.0);
        QCOMPARE(script(), QStringLiteral("sanswer:0,%1|").arg(step));
        QCOMPARE(rec->int_SoundNum, 1);
        QCOMPARE(rec->arr_Sound_StartTime, QStringList{QStringLiteral("0")});
        QVERIFY(mics->last() != old);
        QCOMPARE(mics->running(), 1);
        QVERIFY(rec->FunSoundBytes(0).isEmpty());
        QCOMPARE(Var_Basic::Screen_DirectionLock, 1);
    }

    // A turn before the start builds the content for the new width and writes the whole
    // answer at 0; a resize while recording does so at the clock, the strokes staying put.
    void screenChanges()
    {
        open();
        Basic_Parents::FunChangeScreen(640, 1138);
        QCOMPARE(rec->num_Answer_Width, 640.0 - 120);
        QCOMPARE(script(), QStringLiteral("sanswer:0,3|sanswer:0,3|"));
        QCOMPARE(part(QStringLiteral("mc_StartBtn"))->pos(), QPointF(560, 1138 - 240));
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        at(700);
        down({100, 100});
        move({140, 120});
        up({140, 120});
        QGraphicsItem *stroke = rec->arr_Draw_Movie.last();
        const QRectF where = stroke->sceneBoundingRect();
        at(900);
        Basic_Parents::FunChangeScreen(1138, 640);
        QCOMPARE(rec->num_Answer_Width, 1138.0 - 120);
        QVERIFY(script().endsWith(QStringLiteral("dover:700|sanswer:900,3|")));
        QCOMPARE(rec->int_NowShowAnswer_Step, 3);
        QCOMPARE(rec->arr_Draw_Movie.last(), stroke);
        QCOMPARE(stroke->sceneBoundingRect(), where);
    }

    // The picture comes through the media loader behind "加载图片..."; one that fails leaves
    // an empty content on which recording still works and the answer button does nothing.
    void problemPicture_data()
    {
        QTest::addColumn<bool>("served");
        QTest::newRow("loads") << true;
        QTest::newRow("fails") << false;
    }
    void problemPicture()
    {
        QFETCH(bool, served);
        server.clearScripts();
        if (served)
            server.serve(QStringLiteral("/pictures/p/1.jpg"), Platform::Picture::encodeJpeg(picture()), "image/jpeg");
        open(exam(kTwoRows, QStringLiteral("p/1.jpg")));
        QCOMPARE(Basic_Loading::FunText(), QStringLiteral("加载图片..."));
        QTRY_VERIFY(!Basic_Loading::FunIsShown());
        QCOMPARE(rec->int_HasShowProblem, served ? 1 : 0);
        QCOMPARE(rec->bitmap_Picture.isNull(), !served);
        if (served) {
            QVERIFY(rec->movie_Picture->FunPictureWidth() > 0);
            QCOMPARE(script(), QStringLiteral("sanswer:0,3|"));
            GuiTest::screenshot(QStringLiteral("recorder-picture"));
            return;
        }
        QVERIFY(!rec->movie_Answer);
        QVERIFY(tap(QStringLiteral("mc_AnswerBtn")));
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        at(100);
        down({300, 300});
        up({300, 300});
        QCOMPARE(script(), QStringLiteral("dstart:100,300,300,5,0.8,0x333333|dover:100|"));
    }

    // No microphone: the first start says so once, with "确 定"; strokes and steps are
    // recorded and the segment stays without samples.
    void noMicrophone()
    {
        mics->available = false;
        open();
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        QVERIFY(tips());
        QCOMPARE(tips()->str_Tips, Face_A_ExplainExam::kNoMicrophone);
        QCOMPARE(tips()->arr_BtnName, QStringList{QStringLiteral("确 定")});
        GuiTest::screenshot(QStringLiteral("recorder-no-microphone"));
        QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn0")));
        QVERIFY(!tips());
        at(300);
        down({40, 40});
        up({40, 40});
        QCOMPARE(script(), QStringLiteral("sanswer:0,3|dstart:300,40,40,5,0.8,0x333333|dover:300|"));
        at(600);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        QVERIFY(tap(QStringLiteral("mc_ReplayBtn"))); // no second message
        QVERIFY(!tips());
        at(900);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        QVERIFY(tap(QStringLiteral("mc_FinishBtn")));
        QCOMPARE(script(), QStringLiteral("sanswer:0,3|over:300"));
        QCOMPARE(rec->int_SoundNum, 1);
        QVERIFY(rec->FunSoundBytes(0).isEmpty());
    }
};

QTEST_MAIN(TestExplainRecorder)
#include "tst_explainrecorder.moc"
