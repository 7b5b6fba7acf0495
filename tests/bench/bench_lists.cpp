// Writing and reading the wrong-book list of 5,000 records (100 files of 50).
#include "bench_registry.h"

#include "TestEnv.h"
#include "Local/Local_AllListData.h"
#include "Var/Var_Main.h"

#include <QtTest>

class BenchLists : public QObject {
    Q_OBJECT
    static constexpr int kRecords = 5000;

    static Data_Exam record(int i)
    {
        // Sizes as a filed problem with an answer and an explanation has them.
        Data_Exam e;
        e.Id = 100000 + i;
        e.PictureWidth = 640;
        e.PictureAddress = QStringLiteral("upload/2015/07/03/%1.jpg").arg(i);
        e.HiddenAnswer = QStringLiteral("1,12.5,40,80.25,30|").repeated(12);
        e.Subject = 2;
        e.Version = 12;
        e.UnitId = 31 + i % 8;
        e.UnitName = QStringLiteral("第三单元 分数的加法和减法");
        e.WrongReason = QStringLiteral("5-51,52");
        e.VCode = QString::number(20150703120000000LL + i);
        e.AnswerDraw = QStringLiteral("0,1,2;3,4,5|").repeated(20);
        e.AnswerPicture = QStringLiteral("upload/a/%1_0.jpg,upload/a/%1_1.jpg").arg(i);
        e.AnswerSound = QStringLiteral("upload/s/%1_0.mp3").arg(i);
        e.AnswerVideo = QStringLiteral("1:0:100,200|").repeated(30) + QStringLiteral("#sound:0,3000#width:640");
        e.AnswerFormula = QStringLiteral("3/4+1/8=<7/8>&").repeated(4);
        e.AnswerAnalysis = QStringLiteral("先通分，再相加。");
        e.SeeNum = 3;
        e.DoNum = 2;
        e.WrongNum = 1;
        return e;
    }

private slots:
    void init() { TestEnv::freshStorage(); }

    void write5000()
    {
        QList<Data_Exam> list;
        for (int i = 0; i < kRecords; ++i)
            list.append(record(i));
        Var_Main::All_Exam_Data = list;
        Var_Main::All_Exam_Num = kRecords;
        QBENCHMARK {
            Local_AllListData::FunSave();
        }
    }

    void read5000()
    {
        QList<Data_Exam> list;
        for (int i = 0; i < kRecords; ++i)
            list.append(record(i));
        Var_Main::All_Exam_Data = list;
        Var_Main::All_Exam_Num = kRecords;
        Local_AllListData::FunSave();
        QBENCHMARK {
            Local_AllListData::FunGet();
        }
        QCOMPARE(Var_Main::All_Exam_Num, kRecords);
    }
};

BENCH_SUITE(BenchLists)
#include "bench_lists.moc"
