// The session start's hot paths: building the main view with 20 subjects, merging a
// downloaded wrong-book list of 5,000 records into a local one of 5,000, and a cold start of
// the app to its first drawn frame.
#include "bench_registry.h"

#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"
#include "App_Morvel.h"
#include "Basic/Basic_Parents.h"
#include "Face/Face_Main.h"
#include "Local/Local_UserMessage.h"
#include "Net/Net_ExamList.h"
#include "Platform/Stage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QtTest>

namespace {
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

Data_Exam filed(int i, int subject)
{
    Data_Exam e;
    e.Id = 100000 + i;
    e.VCode = QString::number(20150703120000000LL + i);
    e.Subject = subject;
    e.Version = 12;
    e.UnitId = 31 + i % 8;
    e.PictureWidth = 640;
    e.PictureAddress = QStringLiteral("upload/2015/07/03/%1.jpg").arg(i);
    e.WrongReason = QStringLiteral("5-51,52");
    return e;
}
} // namespace

class BenchSession : public QObject {
    Q_OBJECT
    StandIn server;

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        TestEnv::freshStorage();
        TestEnv::useServer(server);
    }
    void cleanup() { GuiTest::stopApp(); }

    void buildMainViewWith20Subjects()
    {
        GuiTest::startStage(QSize(720, 1280));
        Var_Main::Subject_Id.clear();
        Var_Main::Subject_Name.clear();
        QList<Data_Exam> list;
        for (int s = 1; s <= 20; ++s) {
            Var_Main::Subject_Id.append(QString::number(s));
            Var_Main::Subject_Name.append(QStringLiteral("科目") + QString::number(s));
            for (int k = 0; k < 50; ++k)
                list.append(filed(s * 100 + k, s));
        }
        Var_Main::Subject_Num = 20;
        Var_Main::All_Exam_Data = list;
        Var_Main::All_Exam_Num = static_cast<int>(list.size());
        Var_Basic::Tips_StartFace_Num = 10;
        QBENCHMARK {
            auto *view = new Face_Main();
            const int slot = Basic_Parents::FunShow(view);
            view->FunShow();
            view->FunRemove();
            Basic_Parents::FunRemove(slot);
        }
    }

    void merge5000Into5000()
    {
        // Half of the downloaded records are new to the device, half replace local ones.
        QList<Data_Exam> local;
        for (int i = 0; i < 5000; ++i)
            local.append(filed(i, 2));
        QString items;
        for (int i = 2500; i < 7500; ++i)
            items += QStringLiteral("<item><id>%1</id><verify>%2</verify><course>2</course><bbid>12</bbid><dyid>%3</dyid>"
                                    "<path>upload/%1.jpg</path><rsnids>5-51</rsnids><lookcnt>1</lookcnt></item>")
                         .arg(100000 + i)
                         .arg(20150703120000000LL + i)
                         .arg(31 + i % 8);
        server.reply(QStringLiteral("user.CT_GTopics4Finished"),
                     standInReply(QStringLiteral("user.CT_GTopics4Finished"), items + QStringLiteral("<nextpage>0</nextpage>")));
        QBENCHMARK_ONCE {
            Var_Main::All_Exam_Data = local;
            Var_Main::All_Exam_Num = 5000;
            Var_Main::All_GetData_Over = 0;
            Var_Main::Analysis_GetData_Over = 0;
            Net_ExamList::FunStart();
            QVERIFY(QTest::qWaitFor([] { return Var_Main::All_GetData_Over == 1; }, 60000));
        }
        QCOMPARE(Var_Main::All_Exam_Num, 5000); // the 2,500 the server no longer has are pruned
    }

    void coldStartToFirstFrame()
    {
        Var_Basic::Reset(1, 13);
        Local_UserMessage::FunDefaults();
        Var_Basic::User_Local_Id = 57;
        Var_Basic::User_Local_LoginType = 1;
        Var_Basic::User_Local_LoginHasFirst = 0;
        Var_Basic::User_Local_GradeId = 2;
        Var_Basic::User_Local_GraceSemester = 1;
        Local_UserMessage::FunSave();
        QElapsedTimer t;
        QBENCHMARK_ONCE {
            t.start();
            GuiTest::startApp(QSize(720, 1280));
            PaintWatch watch;
            Stage::instance()->view()->viewport()->installEventFilter(&watch);
            QVERIFY(QTest::qWaitFor([&] { return watch.painted; }, 10000));
            Stage::instance()->view()->viewport()->removeEventFilter(&watch);
        }
        qInfo("cold start to the first drawn main screen: %lld ms", static_cast<long long>(t.elapsed()));
    }
};

BENCH_SUITE(BenchSession)
#include "bench_session.moc"
