#include "BenchBook.h"

#include "Basic/Basic_Value.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_BookData.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_TrackData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Local/Local_UserMessage.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

QString BenchBook::folder() { return Var_Basic::FunUserFolder(kUser, 2 * 2 + 1); }

Data_Exam BenchBook::record(int i)
{
    Data_Exam e;
    e.Id = 100000 + i;
    e.PictureWidth = 640;
    e.PictureAddress = QStringLiteral("upload/2015/07/03/%1.jpg").arg(i);
    e.HiddenAnswer = QStringLiteral("1,12.5,40,80.25,30|").repeated(12);
    e.Subject = 1 + i % 3;
    e.Version = 12;
    e.UnitId = 31 + i % 8;
    e.UnitName = QStringLiteral("第三单元 分数的加法和减法");
    e.Knowlege = QStringLiteral("异分母分数加减法");
    e.WrongReason = QStringLiteral("5-51,52");
    e.ExampleId = QStringLiteral("%1,%2").arg(900 + i % 50).arg(950 + i % 50);
    e.VCode = QString::number(20150703120000000LL + i);
    e.AnswerDraw = QStringLiteral("0,1,2;3,4,5|").repeated(20);
    e.AnswerPicture = QStringLiteral("upload/a/%1_0.jpg,upload/a/%1_1.jpg").arg(i);
    e.AnswerSound = QStringLiteral("upload/s/%1_0.mp3").arg(i);
    e.AnswerVideo = QStringLiteral("1:0:100,200|").repeated(30) + QStringLiteral("#sound:0,3000#width:640");
    e.AnswerFormula = QStringLiteral("3/4+1/8=<7/8>&").repeated(4);
    e.AnswerAnalysis = QStringLiteral("先通分，再相加。");
    e.ProblemText = QStringLiteral("计算：3/4 + 1/8 = ?");
    e.SeeNum = 3;
    e.DoNum = 2;
    e.WrongNum = 1;
    e.DoPass = 1;
    e.DayRightNum = 1;
    return e;
}

QList<Data_Exam> BenchBook::records(int count, int first)
{
    QList<Data_Exam> out;
    out.reserve(count);
    for (int i = first; i < first + count; ++i)
        out.append(record(i));
    return out;
}

QString BenchBook::wireItem(const Data_Exam &e)
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("item"))
        .Add(QStringLiteral("id"), e.Id)
        .AddNumber(QStringLiteral("width"), e.PictureWidth)
        .Add(QStringLiteral("path"), e.PictureAddress)
        .Add(QStringLiteral("imgdeal"), e.HiddenAnswer)
        .Add(QStringLiteral("course"), e.Subject)
        .Add(QStringLiteral("bbid"), e.Version)
        .Add(QStringLiteral("dyid"), e.UnitId)
        .Add(QStringLiteral("knowledge"), e.Knowlege)
        .Add(QStringLiteral("rsnids"), e.WrongReason)
        .Add(QStringLiteral("cids"), e.ExampleId)
        .Add(QStringLiteral("handwrite"), e.AnswerDraw)
        .Add(QStringLiteral("imgpath"), e.AnswerPicture)
        .Add(QStringLiteral("mp3path"), e.AnswerSound)
        .Add(QStringLiteral("verify"), e.VCode)
        .Add(QStringLiteral("lookcnt"), e.SeeNum)
        .Add(QStringLiteral("docnt"), e.DoNum)
        .Add(QStringLiteral("wrongcnt"), e.WrongNum)
        .Add(QStringLiteral("video"), e.AnswerVideo)
        .Add(QStringLiteral("formula"), e.AnswerFormula)
        .Add(QStringLiteral("dcrbtxt"), e.ProblemText)
        .Add(QStringLiteral("analysistxt"), e.AnswerAnalysis)
        .Add(QStringLiteral("rst3"), e.DoPass)
        .Add(QStringLiteral("createdt"), QStringLiteral("2015-07-03"))
        .Add(QStringLiteral("doview"), e.HasPractice)
        .Add(QStringLiteral("daytimes"), e.DayRightNum)
        .End(QStringLiteral("item"));
    return x.FunText();
}

QString BenchBook::listReply(const QList<Data_Exam> &items)
{
    QString out = QStringLiteral("<user.CT_GTopics4Finished><success>1</success>");
    for (const Data_Exam &e : items)
        out += wireItem(e);
    return out + QStringLiteral("<nextpage>0</nextpage></user.CT_GTopics4Finished>");
}

void BenchBook::writeBook(int count)
{
    Var_Basic::Reset(1, 13);
    Local_UserMessage::FunDefaults();
    Var_Basic::User_Local_Id = kUser;
    Var_Basic::User_Local_Name = QStringLiteral("xiaoming");
    Var_Basic::User_Local_GradeId = 2;
    Var_Basic::User_Local_GraceSemester = 1;
    Var_Basic::User_Local_LoginType = 1;
    Var_Basic::User_Local_LoginHasFirst = 0;
    Var_Basic::App_Introduction = 1;
    Local_UserMessage::FunSave();

    const QString f = folder();
    Var_Main::Local_BookFile_Address = f + QStringLiteral("Book.xml");
    Var_Main::Local_TrackFile_Address = f + QStringLiteral("Track.xml");
    Var_Main::Local_AllListFile_Address = f + QStringLiteral("AllListData");
    Var_Main::Local_UnUpFile_Address = f + QStringLiteral("UnUpData.xml");
    Var_Main::Local_AnalysisListFile_Address = f + QStringLiteral("AnalysisListData.xml");
    Var_Main::Local_UnUpAnalysisFile_Address = f + QStringLiteral("UnUpAnalysisData.xml");

    Local_BookData::FunEmpty();
    Var_Main::Subject_Id = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    Var_Main::Subject_Name = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语")};
    Var_Main::Subject_Version = {QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("0")};
    Var_Main::Subject_AllVersion = {QStringLiteral("12,14"), QStringLiteral("12,13"), QStringLiteral("12,15")};
    Var_Main::Subject_AllVersion_PictureAddress = {QString(), QString(), QString()};
    Var_Main::Subject_Num = 3;
    Local_BookData::FunSave();
    Var_Main::UserOperation_TrackData.clear();
    Local_TrackData::FunSave();

    Var_Main::UnUp_Exam_Data.clear();
    Var_Main::UnUp_Exam_Num = 0;
    Local_UnUpData::FunSave();
    Var_Main::AnalysisList_Exam_Data.clear();
    Var_Main::AnalysisList_Exam_Num = 0;
    Local_AnalysisListData::FunSave();
    Var_Main::AnalysisUnUp_Exam_Data.clear();
    Var_Main::AnalysisUnUp_Exam_Num = 0;
    Local_UnUpAnalysisData::FunSave();

    Var_Main::All_Exam_Data = records(count);
    Var_Main::All_Exam_Num = count;
    Local_AllListData::FunSave();
}

QStringList BenchBook::listFiles()
{
    QStringList out;
    for (int n = 0;; ++n) {
        const QString f = Platform::Storage::inStorage(Var_Main::Local_AllListFile_Address + QString::number(n) +
                                                       QStringLiteral(".xml"));
        if (!QFileInfo(f).isFile())
            break;
        out.append(f);
    }
    return out;
}

qint64 BenchBook::listBytes()
{
    qint64 total = 0;
    for (const QString &f : listFiles())
        total += QFileInfo(f).size();
    return total;
}

BenchBook::Snapshot BenchBook::snapshot()
{
    Snapshot out;
    for (const QString &f : listFiles()) {
        struct stat st {};
        if (::stat(f.toLocal8Bit().constData(), &st) == 0)
            out.insert(f, st.st_ino);
    }
    return out;
}

int BenchBook::filesWritten(const Snapshot &before)
{
    int changed = 0;
    for (auto it = before.begin(); it != before.end(); ++it) {
        struct stat st {};
        if (::stat(it.key().toLocal8Bit().constData(), &st) != 0 || st.st_ino != it.value())
            ++changed;
    }
    return changed;
}
