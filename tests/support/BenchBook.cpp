/*
 * Builds a large wrong-book from nothing but record numbers, so each run and each form of it
 * agrees. record is the source: records and writeBook put its results into Var_Main and on disk,
 * wireItem and listReply turn them into reply text, and writePictures puts photos under its
 * picture paths. The functions that look at the list files find them through the path writeBook
 * sets, so writeBook or the app has to set it first. snapshot and filesWritten are used as a pair
 * around a save.
 */
#include "BenchBook.h"

#include "Fixtures.h"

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
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

// The 5 is made of the grade id 2 and semester 1 that writeBook stores, as 2 * 2 + 1; change them
// together or the app looks in another folder.
QString BenchBook::folder() { return Var_Basic::FunUserFolder(kUser, 2 * 2 + 1); }

// Everything that varies is worked out from i, so the same number always gives the same record.
// The remainder of i by 4 picks the group: 0 and 2 go to unit 101, 1 to unit 102, 3 to maths.
// Record 3 lands in unit 301, record 7 in 302 (7 % 8 is 7), record 5 in 102.
Data_Exam BenchBook::record(int i)
{
    Data_Exam e;
    e.Id = 100000 + i;
    e.PictureWidth = 640;
    e.PictureAddress = QStringLiteral("upload/2015/07/03/%1.jpg").arg(i);
    // The repeats here and below give the long fields the bulk of real answers; shortening them
    // changes what a benchmark of loading or saving measures.
    e.HiddenAnswer = QStringLiteral("1,12.5,40,80.25,30|").repeated(12);
    e.Version = kEdition;
    if (i % 4 == 3) {
        e.Subject = kMaths;
        e.UnitId = i % 8 == 3 ? 301 : 302;
        e.UnitName = e.UnitId == 301 ? QStringLiteral("第一单元 乘法") : QStringLiteral("第二单元 减法");
    } else {
        e.Subject = kChinese;
        e.UnitId = i % 4 == 1 ? kSecondUnit : kFirstUnit;
        e.UnitName = e.UnitId == kFirstUnit ? QStringLiteral("第一单元 识字") : QStringLiteral("第二单元 课文");
    }
    e.Knowlege = QStringLiteral("异分母分数加减法");
    e.WrongReason = QStringLiteral("5-51,52");
    // Record 7 gets "907,957"; the pairs start over after 50 records, so records share examples.
    e.ExampleId = QStringLiteral("%1,%2").arg(900 + i % 50).arg(950 + i % 50);
    e.VCode = QString::number(20150703120000000LL + i);
    e.AnswerDraw = QStringLiteral("0,1,2;3,4,5|").repeated(20);
    e.AnswerPicture = QStringLiteral("upload/a/%1_0.jpg,upload/a/%1_1.jpg").arg(i);
    e.AnswerSound = QStringLiteral("upload/s/%1_0.mp3").arg(i);
    e.AnswerVideo = QStringLiteral("1:0:100,200|").repeated(30) + QStringLiteral("#sound:0,3000#width:640");
    e.AnswerFormula = QStringLiteral("3/4+1/8=<7/8>&").repeated(4);
    e.AnswerAnalysis = QStringLiteral("先通分，再相加。");
    // 6, 22, 38 and so on are all even, so these records fall in unit 101, one in eight of that
    // unit.
    if (i % 16 == 6)
        e.ProblemText = QStringLiteral("计算：3/4 + 1/8 = ?");
    e.SeeNum = 3;
    e.DoNum = 2;
    e.WrongNum = 1;
    e.DoPass = 1;
    e.DayRightNum = 1;
    return e;
}

// Numbering starts at first, so records(3, 10) holds records 10, 11 and 12 and can follow
// records(10) without a duplicate id.
QList<Data_Exam> BenchBook::records(int count, int first)
{
    QList<Data_Exam> out;
    out.reserve(count);
    for (int i = first; i < first + count; ++i)
        out.append(record(i));
    return out;
}

// The unit name is not sent, only its id, and the creation date is the same for each item rather
// than taken from the record.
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

// An empty list still gives a complete successful reply, and nextpage is 0 however many items
// there are.
QString BenchBook::listReply(const QList<Data_Exam> &items)
{
    QString out = QStringLiteral("<user.CT_GTopics4Finished><success>1</success>");
    for (const Data_Exam &e : items)
        out += wireItem(e);
    return out + QStringLiteral("<nextpage>0</nextpage></user.CT_GTopics4Finished>");
}

void BenchBook::writeBook(int count)
{
    // The reset and the defaults come first so that the values below are laid over them; the other
    // way round they could be wiped before the save.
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

    // The paths have to be in place before the saves that follow, which write to the files named
    // here.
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
    // The three Book_ lists run in parallel, one entry per book, and Book_Num must match their
    // length. The unit ids and names repeat those record gives, so that each record finds its unit
    // in the catalogue.
    const auto book = [](const QList<Fixtures::Unit> &units) { return Fixtures::units(units); };
    Var_Main::Book_Subject = {QString::number(kChinese), QString::number(kMaths)};
    Var_Main::Book_Version = {QString::number(kEdition), QString::number(kEdition)};
    Var_Main::Book_UnitData = {book({{QString::number(kFirstUnit), QStringLiteral("第一单元 识字"), {}},
                                     {QString::number(kSecondUnit), QStringLiteral("第二单元 课文"), {}}}),
                               book({{QStringLiteral("301"), QStringLiteral("第一单元 乘法"), {}},
                                     {QStringLiteral("302"), QStringLiteral("第二单元 减法"), {}}})};
    Var_Main::Book_Num = 2;
    Local_BookData::FunSave();
    Var_Main::UserOperation_TrackData.clear();
    Local_TrackData::FunSave();

    // These three lists are saved empty on purpose: the folder then has their files, and no
    // entries from an earlier book remain in them.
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

// Counts up from file 0 and stops at the first number without a file, so the result is in numeric
// order, with file 10 after file 9, and is empty when file 0 does not exist.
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
        // A file that cannot be examined is left out, and filesWritten then knows nothing of it.
        if (::stat(f.toLocal8Bit().constData(), &st) == 0)
            out.insert(f, st.st_ino);
    }
    return out;
}

// Goes through the files of the earlier snapshot only: one that has gone or has another inode
// counts as changed, while one added since is not counted.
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

namespace {
// A crop of an exercise page as a phone takes it: off-white paper lit unevenly, printed lines,
// a pupil's blue handwriting, and the sensor's noise (which is what makes a photo's JPEG big).
QImage exercisePhoto(int k)
{
    // Widths run from 900 to 1599 and heights from 160 to 1059: photo 0 is 900 x 160, photo 1 is
    // 1037 x 371.
    const int w = 900 + (k * 137) % 700;
    const int h = 160 + (k * 211) % 900;
    QImage img(w, h, QImage::Format_RGB32);
    // Seeding from k alone makes photo k come out with the same pixels in each run.
    QRandomGenerator random(quint32(k) * 7919u + 17u);
    {
        // The inner block ends the painter before the loop further down writes to the pixels
        // directly.
        QPainter p(&img);
        QLinearGradient light(0, 0, w, h);
        light.setColorAt(0, QColor(246, 243, 233));
        light.setColorAt(1, QColor(222 - k % 20, 218 - k % 20, 205 - k % 15));
        p.fillRect(img.rect(), light);
        // Print as strokes in character cells (no font needed, so a plain core application
        // can write the photos too).
        const int cell = std::max(18, h / 14);
        // The 18 pixel minimum keeps print legible in low pictures: at height 160, 160 / 14 would
        // give only 11.
        p.setPen(QPen(QColor(40, 40, 45), std::max(2, cell / 10)));
        for (int y = cell, n = 0; y + cell < h - 10; y += cell * 2, ++n) {
            // The remainder makes lines end raggedly: in photo 0 the first three hold 46, 39 and
            // 41 characters.
            const int chars = (w - 60) / cell - (n * 7) % 9;
            for (int c = 0; c < chars; ++c) {
                const QRect box(30 + c * cell, y, cell - 4, cell - 4);
                // Two to five random strokes inside the cell stand for one character.
                for (int s = 0, strokes = 2 + int(random.bounded(4u)); s < strokes; ++s)
                    p.drawLine(box.left() + int(random.bounded(quint32(box.width()))),
                               box.top() + int(random.bounded(quint32(box.height()))),
                               box.left() + int(random.bounded(quint32(box.width()))),
                               box.top() + int(random.bounded(quint32(box.height()))));
            }
        }
        // Six pen strokes, starting from 45% to 85% of the width, drawn over the print.
        p.setPen(QPen(QColor(30, 60, 170), 3 + k % 3, Qt::SolidLine, Qt::RoundCap));
        for (int s = 0; s < 6; ++s) {
            QPainterPath stroke(QPointF(w * (0.45 + 0.08 * s), h * 0.3));
            for (int t = 1; t < 8; ++t)
                stroke.lineTo(w * (0.45 + 0.08 * s) + random.bounded(30),
                              h * 0.3 + t * (h * 0.06) * random.generateDouble());
            p.drawPath(stroke);
        }
    }
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Shifts all three channels of a pixel by the same -6 to 6, so the noise changes
            // brightness and not hue; clamping stops a channel from wrapping past 0 or 255.
            const int n = int(random.bounded(13u)) - 6;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                          std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

// Created on first use and removed when the process ends, so photos are drawn once per process and
// shared by its tests.
QTemporaryDir &photoFolder()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

// Draws the photo only if its file is not there yet, which makes repeated calls cheap.
QString BenchBook::photoFile(int k)
{
    const QString file = photoFolder().filePath(QStringLiteral("photo%1.jpg").arg(k));
    if (!QFileInfo::exists(file))
        exercisePhoto(k).save(file, "JPG", 85);
    return file;
}

// Empty when the file cannot be opened.
QByteArray BenchBook::photo(int k)
{
    QFile in(photoFile(k));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void BenchBook::writePictures(int count, const std::function<QString(const QString &)> &stored)
{
    QString folder;
    for (int i = 0; i < count; ++i) {
        const QString path = record(i).PictureAddress;
        const QString to = Platform::Storage::inStorage(stored ? stored(path) : path);
        const QString at = QFileInfo(to).absolutePath();
        // Neighbouring records usually share a folder, so it is made only when it differs from the
        // last one.
        if (at != folder)
            QDir().mkpath(folder = at);
        // Neither link nor QFile::copy replaces an existing file, so an old picture has to go
        // first.
        QFile::remove(to);
        // A hard link: the app refuses a symbolic one that leads out of its storage.
        const QString from = photoFile(i % kPhotos);
        // Linking fails across file systems, for instance; a copy then does the same job at the
        // cost of disk space. Records 0 and 48 share photo 0.
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            QFile::copy(from, to);
    }
}
