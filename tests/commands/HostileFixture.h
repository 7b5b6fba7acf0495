#pragma once
// What the hostile-reply suites share: a signed-in pupil with a book, an unanalysed list and
// both upload queues, pictures of their own, storage one level down inside a folder that
// holds files of its own (so that an escaping path would land on them), a well-behaved
// script for every command of a session start, and the checks every case ends with:
// nothing outside storage touched, no overlay left up, the pupil still signed in with every
// record and every picture (a case's own records and files among them, each file where its
// record says it is), and a next start that is normal; the scripts the cases of
// tst_hostile_* are made of, and the suite that runs a table of cases (each suite's source
// includes "moc_HostileFixture.cpp").
#include "GuiTest.h"
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_SavePicture.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "BuildSettings.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_EquipmentId.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Local/Local_UserMessage.h"
#include "Net/Net_AnalysisExam.h"
#include "Net/Net_ListDownload.h"
#include "Platform/Http.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>
#include <cstring>

namespace Hostile {

inline const QString kSignIn = QStringLiteral("user.LGN_Guid");
inline const QString kInfo = QStringLiteral("user.LGN_GetUInfo");
inline const QString kCatalogue = QStringLiteral("user.CT_GHP");
inline const QString kIds = QStringLiteral("user.CT_GTids");
inline const QString kFeedback = QStringLiteral("user.FB_Get");
inline const QString kBook = QStringLiteral("user.CT_GTopics4Finished");
inline const QString kUnfiled = QStringLiteral("user.CT_GUTopics");
inline const QString kUpCmd = QStringLiteral("user.CT_UplTopic4Undeal");
inline const QString kUpScript = QStringLiteral("ct_uploadimgpyp.php");
inline const QString kFiling = QStringLiteral("user.CT_EOneUndealTopic"); // F1's analysis upload

struct Record {
    const char *code;
    int id;
    const char *path;
    const char *answerPicture;
};
// W1, W2 in the book; F1 filed and waiting for its analysis upload; U1 unanalysed; Q1 just
// captured, waiting for its upload.
inline const Record kBookRecords[] = {
    {"W1", 101, "pic/w1.jpg", "ans/w1a.jpg"}, {"W2", 102, "pic/w2.jpg", ""}, {"F1", 103, "pic/f1.jpg", ""}};
inline const Record kUnfiledRecord = {"U1", 104, "pic/u1.jpg", ""};
inline const Record kQueued = {"Q1", 0, "CachePicture/Q1.jpg", ""};

inline QByteArray pictureBytes(const char *path) { return QByteArray("picture of ") + path; }

inline Data_Exam exam(const Record &r)
{
    Data_Exam e;
    e.VCode = QString::fromLatin1(r.code);
    e.Id = r.id;
    e.PictureAddress = QString::fromLatin1(r.path);
    e.PictureWidth = 640;
    e.Subject = 1;
    e.Version = 12;
    e.AnswerPicture = QString::fromLatin1(r.answerPicture);
    return e;
}

inline QString item(const QString &code, int id, const QString &path, const QString &answerPicture = QString())
{
    return Basic_XmlText()
        .Begin(QStringLiteral("item"))
        .Add(QStringLiteral("id"), id)
        .Add(QStringLiteral("width"), 640)
        .Add(QStringLiteral("path"), path)
        .Add(QStringLiteral("course"), 1)
        .Add(QStringLiteral("bbid"), 12)
        .Add(QStringLiteral("verify"), code)
        .Add(QStringLiteral("imgpath"), answerPicture)
        .End(QStringLiteral("item"))
        .FunText();
}

inline QString item(const Record &r, const QString &path)
{
    return item(QString::fromLatin1(r.code), r.id, path, QString::fromLatin1(r.answerPicture));
}

// The wrong-book list as the server has it, with the items of the records a case added.
inline QString bookPage(const QString &firstPath = QString(), const QString &extra = QString())
{
    QString inner;
    for (const Record &r : kBookRecords)
        inner += item(r, inner.isEmpty() && !firstPath.isNull() ? firstPath : QString::fromLatin1(r.path));
    return standInReply(kBook, inner + extra + QStringLiteral("<nextpage>0</nextpage>"));
}

// The unanalysed list as the server has it: U1, and Q1 as it is once its upload went through.
inline QString unfiledPage(const QString &path = QString(), const QString &extra = QString())
{
    const Record uploaded = {"Q1", 105, "upload/q1.jpg", ""};
    return standInReply(kUnfiled,
                        item(kUnfiledRecord, path.isNull() ? QString::fromLatin1(kUnfiledRecord.path) : path) +
                            item(uploaded, QString::fromLatin1(uploaded.path)) + extra +
                            QStringLiteral("<nextpage>0</nextpage>"));
}

// The bytes of a voice clip of the pupil's, told apart by its path: a few samples within
// -1 to 1, as the recorder writes them (32-bit floats, big-endian).
inline QByteArray clipBytes(const QString &path)
{
    QByteArray out;
    for (const QChar c : path) {
        const float sample = static_cast<float>(c.unicode() % 200) / 256.0f;
        quint32 bits = 0;
        std::memcpy(&bits, &sample, sizeof bits);
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(static_cast<char>((bits >> shift) & 0xff));
    }
    return out;
}

class Fixture {
public:
    StandIn server;
    std::unique_ptr<QTemporaryDir> outer;
    QStringList outsideBefore;
    QByteArray deviceFile;
    int int_Timeout_Ms = 700;
    // What a case adds of the pupil's: files (path and bytes), the codes of its records, and
    // their items in the server's lists.
    QMap<QString, QByteArray> map_Own;
    QStringList arr_OwnCodes;
    QString str_BookItems, str_UnfiledItems;
    // What the pupil does once the first start has come to rest, before the checks.
    std::function<void(Fixture &)> fun_AfterStart;

    QString storage() const { return outer->path() + QStringLiteral("/storage"); }

    void init()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }

    // A fresh pupil and a well-behaved script.
    void fresh()
    {
        outer = std::make_unique<QTemporaryDir>();
        QVERIFY(outer->isValid());
        for (const char *f : {"victim.jpg", "victim.txt", "UserLister.xml", "share/victim.jpg"}) {
            const QString path = outer->path() + QLatin1Char('/') + QLatin1String(f);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not the app's: ");
            file.write(f);
        }
        QDir().mkpath(storage());
        QVERIFY(QFile::link(outer->path(), storage() + QStringLiteral("/linked")));
        Platform::Storage::setRoots(storage(), qEnvironmentVariable("CUOTIBEN_TEST_INSTALL"));
        TestEnv::resetState();
        map_Own.clear();
        arr_OwnCodes.clear();
        str_BookItems.clear();
        str_UnfiledItems.clear();
        fun_AfterStart = nullptr;
        TestEnv::useServer(server);
        Platform::HttpClient::setTimeoutMs(int_Timeout_Ms);
        Basic_SavePicture::int_Slot_Ms = 20;
        Var_Basic::Login_NeedUpData = 0;
        TestEnv::storeSignIn(1, 0);
        Var_Basic::Equipment_Id = QStringLiteral("2026122912000012345678");
        Local_EquipmentId::FunSave();
        deviceFile = readStored(QStringLiteral("App_EquipmentId.xml"));

        for (const Record &r : kBookRecords)
            Var_Main::All_Exam_Data.append(exam(r));
        Var_Main::All_Exam_Num = 3;
        Var_Main::AnalysisList_Exam_Data = {exam(kUnfiledRecord), exam(kQueued)};
        Var_Main::AnalysisList_Exam_Num = 2;
        Var_Main::UnUp_Exam_Data = {exam(kQueued)};
        Var_Main::UnUp_Exam_Num = 1;
        Var_Main::AnalysisUnUp_Exam_Data = {exam(kBookRecords[2])};
        Var_Main::AnalysisUnUp_Exam_Num = 1;
        Local_AllListData::FunSave();
        Local_AnalysisListData::FunSave();
        Local_UnUpData::FunSave();
        Local_UnUpAnalysisData::FunSave();
        for (const QString &p : pictures())
            TestEnv::writeFile(p, pictureBytes(qPrintable(p)));
        outsideBefore = outsideFiles();

        goodScript();
    }

    QStringList pictures() const
    {
        QStringList out;
        for (const Record &r : kBookRecords) {
            out << QString::fromLatin1(r.path);
            if (*r.answerPicture)
                out << QString::fromLatin1(r.answerPicture);
        }
        out << QString::fromLatin1(kUnfiledRecord.path) << QString::fromLatin1(kQueued.path);
        return out;
    }

    // A problem captured on the device and waiting for its upload, as Q1 is; the server
    // lists it once uploaded, by the id and path its upload answers.
    void addCaptured(const QString &code, int uploadedId, const QString &uploadedPath)
    {
        Data_Exam e;
        e.VCode = code;
        e.PictureAddress = QStringLiteral("CachePicture/") + code + QStringLiteral(".jpg");
        e.PictureWidth = 640;
        e.Subject = 1;
        Var_Main::AnalysisList_Exam_Data.append(e);
        Var_Main::AnalysisList_Exam_Num = static_cast<int>(Var_Main::AnalysisList_Exam_Data.size());
        Var_Main::UnUp_Exam_Data.append(e);
        Var_Main::UnUp_Exam_Num = static_cast<int>(Var_Main::UnUp_Exam_Data.size());
        Local_AnalysisListData::FunSave();
        Local_UnUpData::FunSave();
        addOwn(e.PictureAddress, pictureBytes(qPrintable(e.PictureAddress)), code);
        str_UnfiledItems += item(code, uploadedId, uploadedPath);
    }

    // A problem filed on the device with an answer picture and a voice clip of its own (a
    // code of digits, as the device makes them), waiting for its analysis upload; the server
    // knows the problem.
    void addFiling(const QString &code, int id)
    {
        Data_Exam e;
        e.VCode = code;
        e.Id = id;
        e.PictureAddress = QStringLiteral("pic/") + code + QStringLiteral(".jpg");
        e.PictureWidth = 640;
        e.Subject = 1;
        e.Version = 12;
        e.AnswerPicture = Net_AnalysisExam::FunOwnPicture(code, 0);
        e.AnswerSound = Net_AnalysisExam::FunOwnSound(code, 0);
        e.AnswerFormula = QStringLiteral("0,p:0,-1,");
        Var_Main::All_Exam_Data.append(e);
        Var_Main::All_Exam_Num = static_cast<int>(Var_Main::All_Exam_Data.size());
        Var_Main::AnalysisUnUp_Exam_Data.append(e);
        Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(Var_Main::AnalysisUnUp_Exam_Data.size());
        Local_AllListData::FunSave();
        Local_UnUpAnalysisData::FunSave();
        addOwn(e.PictureAddress, pictureBytes(qPrintable(e.PictureAddress)), code);
        addOwn(e.AnswerPicture, pictureBytes(qPrintable(e.AnswerPicture)), code);
        addOwn(e.AnswerSound, clipBytes(e.AnswerSound), code);
        str_BookItems += item(code, id, e.PictureAddress);
    }

    void addOwn(const QString &path, const QByteArray &bytes, const QString &code)
    {
        TestEnv::writeFile(path, bytes);
        map_Own.insert(path, bytes);
        if (!arr_OwnCodes.contains(code))
            arr_OwnCodes << code;
    }

    // The bytes of every file of the pupil's.
    QList<QByteArray> ownBytes() const
    {
        QList<QByteArray> out;
        for (const QString &p : pictures())
            out << pictureBytes(qPrintable(p));
        out << map_Own.values();
        return out;
    }

    void goodScript()
    {
        TestEnv::useDefaultScript(server);
        server.reply(
            kSignIn,
            standInReply(kSignIn,
                         QStringLiteral("<uid>57</uid><ssid>hs-57</ssid><firstlogin>0</firstlogin><syn>1</syn>")));
        server.reply(
            kInfo,
            standInReply(kInfo,
                         QStringLiteral("<nickname>小明</nickname><sex>2</sex><nianji>2</nianji><updown>1</updown>")));
        server.reply(kBook, bookPage(QString(), str_BookItems));
        server.reply(kUnfiled, unfiledPage(QString(), str_UnfiledItems));
        server.upload(kUpScript, [](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"),
                                QStringLiteral("<imgid>77</imgid><imgpath>upload/q1.jpg</imgpath>"));
        });
        server.reply(kUpCmd, standInReply(kUpCmd, QStringLiteral("<id>105</id><createdt>2026-12-29</createdt>")));
    }

    QByteArray readStored(const QString &relative) const
    {
        QFile f(storage() + QLatin1Char('/') + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The files beside storage, with their bytes.
    QStringList outsideFiles() const
    {
        QStringList out;
        QDirIterator it(outer->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(storage() + QLatin1Char('/')))
                continue;
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            out << path + QLatin1Char('=') + QString::fromLatin1(f.readAll().toHex());
        }
        out.sort();
        return out;
    }

    static bool quiet()
    {
        return Platform::HttpClient::inFlight() == 0 && !Basic_Loading::FunIsShown() &&
               Basic_Loader::FunWaitingDownloads() == 0 && Basic_SavePicture::int_HasStart_Save == 0 &&
               QThreadPool::globalInstance()->activeThreadCount() == 0;
    }

    // Waits until nothing is in flight and no overlay is up, and it stays so once what the
    // last ends set off from the event loop has run; false when that never comes within the
    // bound (a request or an overlay that outlives its end). A stalled request is in flight
    // until the short time limit that fresh() sets ends it.
    static bool settle(int boundMs = 15000)
    {
        const QDeadlineTimer bound(boundMs);
        // An end may post the next request, a retry at once or a save: a few rounds.
        for (int round = 0; round < 4; ++round) {
            if (!QTest::qWaitFor(quiet, static_cast<int>(std::max<qint64>(bound.remainingTime(), 0))))
                return false;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        return quiet();
    }

    // Every picture of the pupil is somewhere in storage, whatever moved it.
    QStringList missingPictures() const
    {
        QSet<QByteArray> present;
        QDirIterator it(storage(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.size() < 400 && f.open(QIODevice::ReadOnly))
                present.insert(f.readAll());
        }
        QStringList missing;
        for (const QString &p : pictures())
            if (!present.contains(pictureBytes(qPrintable(p))))
                missing << p;
        for (auto it = map_Own.cbegin(); it != map_Own.cend(); ++it)
            if (!present.contains(it.value()))
                missing << it.key();
        return missing;
    }

    // The files a case added that are not where their record says: each must be in the file
    // that one record of its own names, and no other record or cover may name that file.
    QStringList misplacedOwn() const
    {
        QHash<QString, QStringList> namedBy; // path -> codes of the records naming it
        for (const auto *list : {&Var_Main::All_Exam_Data, &Var_Main::AnalysisList_Exam_Data, &Var_Main::UnUp_Exam_Data,
                                 &Var_Main::AnalysisUnUp_Exam_Data})
            for (const Data_Exam &e : *list)
                for (const QString &p : QStringList{e.PictureAddress} + e.AnswerPicture.split(QLatin1Char(',')) +
                                            e.AnswerSound.split(QLatin1Char(',')))
                    if (!p.isEmpty() && !namedBy[p].contains(e.VCode))
                        namedBy[p] << e.VCode;
        for (const QString &covers : Var_Main::Subject_AllVersion_PictureAddress)
            for (const QString &p : covers.split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts))
                namedBy[p] << QStringLiteral("a cover");
        QStringList out;
        for (auto it = map_Own.cbegin(); it != map_Own.cend(); ++it) {
            bool placed = false;
            for (auto n = namedBy.cbegin(); n != namedBy.cend() && !placed; ++n)
                placed = n.value().size() == 1 && readStored(n.key()) == it.value();
            if (!placed)
                out << it.key();
        }
        return out;
    }

    QStringList missingRecords() const
    {
        QStringList missing;
        QList<Record> all(std::begin(kBookRecords), std::end(kBookRecords));
        all << kUnfiledRecord << kQueued;
        QStringList codes = arr_OwnCodes;
        for (const Record &r : all)
            codes << QString::fromLatin1(r.code);
        for (const QString &code : codes) {
            if (!Ass_ExamList::FunHas(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code) &&
                !Ass_ExamList::FunHas(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, code))
                missing << code;
        }
        return missing;
    }

    QStringList keptAside() const
    {
        QStringList out;
        QDirIterator it(storage(), {QStringLiteral("*.unreadable-*")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }

    // The checks that end every case: the session has come to rest, and then a next start
    // with a well-behaved server.
    void check()
    {
        QVERIFY2(settle(), Basic_Loading::FunIsShown() ? "the busy overlay stayed up" : "a request never ended");
        QCOMPARE(outsideFiles(), outsideBefore);
        QCOMPARE(readStored(QStringLiteral("App_EquipmentId.xml")), deviceFile);
        QCOMPARE(missingRecords(), QStringList());
        QCOMPARE(missingPictures(), QStringList());
        QCOMPARE(misplacedOwn(), QStringList());
        QVERIFY(keptAside().isEmpty());

        GuiTest::stopApp();
        Platform::HttpClient::setTimeoutMs(BuildSettings::RequestTimeoutMs);
        goodScript();
        Var_Net::Reset();
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        QVERIFY2(settle(), "the next start did not come to rest");
        QVERIFY(GuiTest::shown(QStringLiteral("f_Main")));
        QCOMPARE(Var_Basic::User_Local_LoginType, 1);
        QCOMPARE(Var_Basic::User_Local_Id, 57);
        QCOMPARE(missingRecords(), QStringList());
        QCOMPARE(missingPictures(), QStringList());
        QVERIFY(keptAside().isEmpty());
        QCOMPARE(outsideFiles(), outsideBefore);
    }

    // One case: the pupil, the case's bad answers, a session start, the checks.
    void run(const std::function<void(Fixture &)> &script)
    {
        fresh();
        script(*this);
        GuiTest::startApp(QSize(720, 1280));
        QVERIFY(GuiTest::waitShown(QStringLiteral("f_Main")));
        if (fun_AfterStart) {
            QVERIFY2(settle(), "the start did not come to rest");
            fun_AfterStart(*this);
            if (QTest::currentTestFailed())
                return;
        }
        check();
    }

    void cleanup()
    {
        server.onRequest = nullptr;
        GuiTest::stopApp();
        Platform::HttpClient::setTimeoutMs(BuildSettings::RequestTimeoutMs);
        Platform::HttpClient::setDeadlineMs(BuildSettings::RequestDeadlineMs);
        Platform::HttpClient::setMaxBytes(BuildSettings::ReplyMaxBytes, BuildSettings::MediaMaxBytes);
        Net_ListDownload::int_Max_Pages = BuildSettings::ListMaxPages;
        Basic_SavePicture::int_Slot_Ms = 1000;
    }
};

using Script = std::function<void(Fixture &)>;
struct Case {
    QByteArray name;
    Script script;
};

inline Script replyText(const QString &command, const QString &text)
{
    return [=](Fixture &f) { f.server.reply(command, text); };
}

inline QString catalogueWith(const QString &inner)
{
    return standInReply(kCatalogue, QStringLiteral("<nowdt>2026-12-29</nowdt>") + inner);
}

// The catalogue of the default script, its bases replaced by the given text.
inline QString catalogueBases(const QString &picture, const QString &logo,
                              const QString &covers = QStringLiteral("covers/yw-rj.jpg"))
{
    return catalogueWith(
        QStringLiteral("<ais>%1</ais><asis></asis><ams></ams><logo>%2</logo>"
                       "<bbi><id>12</id><bb>人教版</bb></bbi><pcs><csid>1</csid><csname>语文</csname>"
                       "<bb>12</bb><allbb>12</allbb><logoimg>%3</logoimg></pcs>")
            .arg(Basic_XmlText::FunEscape(picture), Basic_XmlText::FunEscape(logo), Basic_XmlText::FunEscape(covers)));
}

// A wrong-book page whose first record names this picture path.
inline Script bookPath(const QString &path)
{
    return [path](Fixture &f) {
        QString p = path;
        p.replace(QStringLiteral("<outer>"), f.outer->path());
        f.server.reply(kBook, bookPage(p));
        f.server.serve(QStringLiteral("/pictures/") + p, pictureBytes("evil"), "image/jpeg");
    };
}

inline Script unfiledPath(const QString &path)
{
    return [path](Fixture &f) {
        f.server.reply(kUnfiled, unfiledPage(path));
        f.server.serve(QStringLiteral("/pictures/") + path, pictureBytes("evil"), "image/jpeg");
    };
}

inline Script uploadPath(const QString &path)
{
    return [path](Fixture &f) {
        f.server.upload(kUpScript, [path](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"), QStringLiteral("<imgid>77</imgid><imgpath>") +
                                                              Basic_XmlText::FunEscape(path) +
                                                              QStringLiteral("</imgpath>"));
        });
    };
}

inline Script coverPath(const QString &path)
{
    return [path](Fixture &f) {
        f.server.reply(kCatalogue, catalogueBases(f.server.origin() + QStringLiteral("/pictures/"),
                                                  f.server.origin() + QLatin1Char('/'), path));
        f.server.serve(QLatin1Char('/') + path, pictureBytes("evil"), "image/jpeg");
    };
}

// A command whose reply is this raw body (and HTTP status).
inline Script rawBody(const QString &command, const QByteArray &body, int status = 200)
{
    return [=](Fixture &f) { f.server.replyRaw(command, body, status); };
}

inline Script stalled(const QString &command)
{
    return [=](Fixture &f) { f.server.stall(command); };
}

// A reply sent a byte at a time, each well inside the time limit of inactivity, so that only
// the deadline of a request (shortened here) can end it; the command, or a URL path.
inline Script trickled(const QString &commandOrPath)
{
    return [=](Fixture &f) {
        Platform::HttpClient::setDeadlineMs(2000);
        f.server.trickle(commandOrPath, f.int_Timeout_Ms / 2);
    };
}

inline QString nested(int depth)
{
    return QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
}

inline QByteArray utf16(const QString &text)
{
    return QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The success forms every kind of command is tried with: none, -1, an unknown number and a
// word.
inline QList<Case> successCases(const QList<QPair<QByteArray, std::function<void(Fixture &, const QString &)>>> &kinds)
{
    const QList<QPair<QByteArray, QString>> forms = {{"no success", QString()},
                                                     {"success -1", QStringLiteral("<success>-1</success>")},
                                                     {"success 2", QStringLiteral("<success>2</success>")},
                                                     {"success true", QStringLiteral("<success>true</success>")}};
    QList<Case> out;
    for (const auto &[kind, apply] : kinds)
        for (const auto &[form, element] : forms)
            out.append({kind + ": " + form, [apply, element](Fixture &f) { apply(f, element); }});
    return out;
}

// The reply text with its success element replaced by another form.
inline QString withSuccess(QString text, const QString &element)
{
    return text.replace(QStringLiteral("<success>1</success>"), element);
}

// A table of cases, each run on a fresh pupil and ended with the fixture's checks.
class Suite : public QObject {
    Q_OBJECT
public:
    explicit Suite(QList<Case> cases) : all(std::move(cases)) {}

private slots:
    void initTestCase() { fixture.init(); }
    void cleanup() { fixture.cleanup(); }

    void hostileReply_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name.constData()) << i;
    }
    void hostileReply()
    {
        QFETCH(int, index);
        fixture.run(all.at(index).script);
    }

private:
    Fixture fixture;
    QList<Case> all;
};

} // namespace Hostile
