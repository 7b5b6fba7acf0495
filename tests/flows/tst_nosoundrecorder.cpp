// The explanation recorder on a machine without any sound device (the suite runs with a
// sound server address that answers nothing): the real microphone counts as none, the first
// start says so, and the script clock starts only when the pupil has closed the message.
#include "GuiTest.h"
#include "TestEnv.h"

#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Tips.h"
#include "Face/Analysis/Face_A_ExplainExam.h"
#include "Platform/Clip.h"
#include "Platform/Clock.h"
#include "Platform/Microphone.h"
#include "Platform/Stage.h"

#include <QPointer>
#include <QtTest>

namespace {
const QDateTime kT0(QDate(2024, 3, 1), QTime(9, 0));
void at(qint64 ms) { Platform::Clock::setFixed(kT0.addMSecs(ms)); }

Basic_Tips *tips()
{
    for (const QPointer<Clip> &v : Basic_Parents::face_ShowSprite)
        if (auto *t = qobject_cast<Basic_Tips *>(v.data()); t && !t->FunRemoved())
            return t;
    return nullptr;
}
} // namespace

class TestNoSoundRecorder : public QObject {
    Q_OBJECT
    QPointer<Face_A_ExplainExam> rec;
    int int_Slot = -1;

    Clip *part(const QString &path) const { return rec->sprite_ExplainExam->part(path); }
    bool tap(const QString &path)
    {
        Clip *c = part(path);
        return c && c->isVisible() && GuiTest::tapAt(c->mapToScene(c->boundingRect().center()));
    }
    QPointF onLayer(QPointF p) const { return part(QStringLiteral("mc_Show.mc_HandWriting"))->mapToScene(p); }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(!Platform::Microphone::deviceAvailable());
    }
    void init()
    {
        TestEnv::freshStorage();
        at(0);
        GuiTest::startStage(QSize(1138, 640));
        Stage::instance()->setFrameTimerRunning(false);
    }
    void cleanup()
    {
        if (rec) {
            rec->FunRemove();
            rec->deleteLater();
        }
        if (int_Slot >= 0)
            Basic_Parents::FunRemove(int_Slot);
        int_Slot = -1;
        Platform::Clock::setFixed(std::nullopt);
        GuiTest::resetDisplay();
    }

    // The pupil takes five seconds to close the message ("确 定" or the back key): the
    // recording begins then, so a stroke 300 ms later stands at 300 and the silent segment
    // starts at 0.
    void theClockStartsWhenTheMessageCloses_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("确 定") << false;
        QTest::newRow("back key") << true;
    }
    void theClockStartsWhenTheMessageCloses()
    {
        QFETCH(bool, back);
        Data_Exam e;
        e.VCode = QStringLiteral("20240301090000123");
        e.ProblemText = QStringLiteral("计算 12 + 30");
        rec = new Face_A_ExplainExam();
        int_Slot = Basic_Parents::FunShow(rec);
        rec->FunShow(e, 0, {});
        QVERIFY(tap(QStringLiteral("mc_StartBtn")));
        QVERIFY(tips());
        QCOMPARE(tips()->str_Tips, Face_A_ExplainExam::kNoMicrophone);
        at(5000);
        QCOMPARE(rec->FunAssNowTime(), 0);
        if (back)
            GuiTest::back();
        else
            QVERIFY(GuiTest::tap(QStringLiteral("mc_Btn0")));
        QVERIFY(!tips());
        at(5300);
        Stage::instance()->pointerDown(onLayer({40, 40}));
        Stage::instance()->pointerUp(onLayer({40, 40}));
        at(5900);
        QVERIFY(tap(QStringLiteral("mc_OverBtn")));
        QVERIFY(tap(QStringLiteral("mc_FinishBtn")));
        QCOMPARE(rec->str_Video, QStringLiteral("sanswer:0,0|dstart:300,40,40,5,0.8,0x333333|dover:300|over:900"));
        QCOMPARE(rec->arr_Sound_StartTime, QStringList{QStringLiteral("0")});
        QVERIFY(rec->FunSoundBytes(0).isEmpty());
    }
};

QTEST_MAIN(TestNoSoundRecorder)
#include "tst_nosoundrecorder.moc"
