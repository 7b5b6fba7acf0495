#include "Net/Net_AnalysisExam.h"

#include "Ass/Ass_ExamList.h"
#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Net/Net_OwnFiles.h"
#include "Net/Net_RawUpload.h"
#include "Platform/Codec.h"
#include "Platform/Wav.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"
#include "Var/Var_Net.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
QStringList entriesOf(const QString &list) { return list.isEmpty() ? QStringList() : list.split(QLatin1Char(',')); }

// The same filing: what the upload sends, for the same problem.
bool sameFiling(const Data_Exam &a, const Data_Exam &b)
{
    return a.VCode == b.VCode && a.Id == b.Id && a.Subject == b.Subject && a.Version == b.Version &&
           a.UnitId == b.UnitId && a.WrongReason == b.WrongReason && a.AnswerDraw == b.AnswerDraw &&
           a.AnswerPicture == b.AnswerPicture && a.AnswerSound == b.AnswerSound && a.AnswerVideo == b.AnswerVideo &&
           a.AnswerFormula == b.AnswerFormula;
}

// Every answer file name the queued filings of a code still list.
QSet<QString> queuedNames(const QString &code)
{
    QSet<QString> names;
    for (const Data_Exam &e : Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num))
        if (e.VCode == code) {
            for (const QString &p : entriesOf(e.AnswerPicture))
                names.insert(p);
            for (const QString &s : entriesOf(e.AnswerSound))
                names.insert(s);
        }
    return names;
}

// Copies a file this device wrote to its server path, unless a newer filing still needs it
// where it is or the path is not free for it; gives the path the record is to name then.
// A local file already gone (an earlier attempt moved it) leaves the server path.
QString copyToServer(const QString &local, const QString &server, bool picture, const QSet<QString> &stillListed,
                     const QSet<QString> &named, QStringList &copied)
{
    if (server.isEmpty() || local == server || !Basic_Local::FunJuge(local))
        return server;
    if (stillListed.contains(local))
        return server;
    const QByteArray bytes = picture ? Basic_Local::FunGetPictureData(local) : Basic_Local::FunGetSound(local);
    if (!Net_OwnFiles::FunPlace(server, bytes, picture, named))
        return local;
    copied << local;
    return server;
}
} // namespace

QString Net_AnalysisExam::FunOwnPicture(const QString &code, int i)
{
    return QStringLiteral("CacheSoundAnswer/") + code + QString::number(i) + QStringLiteral(".jpg");
}

QString Net_AnalysisExam::FunOwnSound(const QString &code, int i)
{
    return QStringLiteral("CacheSoundAnswer/") + code + QString::number(i) + QStringLiteral(".mp3");
}

QByteArray Net_AnalysisExam::FunVoiceBody(const QByteArray &clip)
{
    const QByteArray wav = Platform::Wav::mono16(Ass_VoiceClip::FunSamples16(clip), Ass_VoiceClip::kSampleRate);
    return wav.isEmpty() ? QByteArray() : Platform::Codec::zlibCompress(wav);
}

std::shared_ptr<Net_AnalysisExam> Net_AnalysisExam::FunStart(const QString &code, std::function<void()> onSuccess,
                                                             std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_AnalysisExam>(new Net_AnalysisExam());
    self->FunSetEnds(std::move(onSuccess), std::move(onFailure));
    self->str_VCode = code;
    self->str_User_Session = Var_Basic::User_Session;
    const int i = Ass_ExamList::FunIndex(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, code);
    // Not queued, no server id yet (its problem upload sends it later), or in flight.
    if (i < 0 || Var_Main::AnalysisUnUp_Exam_Data.at(i).Id == 0 || set_Uploading.contains(code)) {
        self->FunEndFailureLater();
        return self;
    }
    self->data_Sent = Var_Main::AnalysisUnUp_Exam_Data.at(i);
    self->data_Exam = self->data_Sent;
    self->arr_Exam_AnswerPicture = entriesOf(self->data_Exam.AnswerPicture);
    self->arr_Exam_AnswerSound = entriesOf(self->data_Exam.AnswerSound);
    set_Uploading.insert(code);
    self->boo_Uploading = true;
    // The first upload leaves from the event loop, so no callback runs inside FunStart.
    QTimer::singleShot(0, QCoreApplication::instance(), [self] { self->FunNextPicture(); });
    return self;
}

bool Net_AnalysisExam::FunOwn(const QString &entry, int i, bool picture) const
{
    if (!Basic_Value::FunIsDigits(str_VCode))
        return false;
    return entry == (picture ? FunOwnPicture(str_VCode, i) : FunOwnSound(str_VCode, i));
}

void Net_AnalysisExam::FunNextPicture()
{
    while (int_NowPicture_Loader < arr_Exam_AnswerPicture.size()) {
        const int i = int_NowPicture_Loader;
        const QString entry = arr_Exam_AnswerPicture.at(i);
        if (!FunOwn(entry, i, true)) {
            arr_Picture_Address << entry; // empty, or already a server path
            ++int_NowPicture_Loader;
            continue;
        }
        QByteArray bytes;
        try {
            bytes = Basic_Local::FunGetPictureData(entry);
        } catch (...) {
            FunReport(false); // the listed file is missing: nothing more is posted
            return;
        }
        auto self = FunSelf<Net_AnalysisExam>();
        Net_RawUpload::FunPost(QStringLiteral("ct_uploadimg4explain.php"),
                               {{QStringLiteral("uid"), Net_RawUpload::FunUserId()},
                                {QStringLiteral("imgexistflag"), QStringLiteral("1")}},
                               bytes, QString(), QStringLiteral("imgpath"),
                               [self](const QString &path, const QDomElement &) { self->FunUploaded(path, true); });
        return;
    }
    FunNextSound();
}

void Net_AnalysisExam::FunNextSound()
{
    while (int_NowSound_Loader < arr_Exam_AnswerSound.size()) {
        const int i = int_NowSound_Loader;
        const QString entry = arr_Exam_AnswerSound.at(i);
        if (!FunOwn(entry, i, false)) {
            arr_Sound_Address << entry;
            ++int_NowSound_Loader;
            continue;
        }
        QByteArray clip;
        try {
            clip = Basic_Local::FunGetSound(entry);
        } catch (...) {
            FunReport(false);
            return;
        }
        if (Ass_VoiceClip::FunSampleCount(clip) == 0) {
            arr_Sound_Address << QString(); // nothing to hear: an empty entry keeps the positions
            ++int_NowSound_Loader;
            continue;
        }
        const QByteArray body = FunVoiceBody(clip);
        if (body.isEmpty()) {
            FunReport(false);
            return;
        }
        auto self = FunSelf<Net_AnalysisExam>();
        Net_RawUpload::FunPost(
            QStringLiteral("ct_uploadwma2mp3.php"),
            {{QStringLiteral("uid"), Net_RawUpload::FunUserId()}, {QStringLiteral("wma2mp3"), QStringLiteral("1")}},
            body, QStringLiteral("multipart/octet-stream"), QStringLiteral("mp3path"),
            [self](const QString &path, const QDomElement &) { self->FunUploaded(path, false); });
        return;
    }
    FunSendExam();
}

// One uploaded file's server path, kept at its position; then the next file. A reply without a
// path fails the whole filing.
void Net_AnalysisExam::FunUploaded(const QString &path, bool picture)
{
    if (FunLeft())
        return;
    if (path.isEmpty()) {
        FunReport(false);
        return;
    }
    if (picture) {
        arr_Picture_Address << path;
        ++int_NowPicture_Loader;
        FunNextPicture();
    } else {
        arr_Sound_Address << path;
        ++int_NowSound_Loader;
        FunNextSound();
    }
}

void Net_AnalysisExam::FunSendExam()
{
    data_Exam.AnswerPicture = arr_Picture_Address.join(QLatin1Char(','));
    data_Exam.AnswerSound = arr_Sound_Address.join(QLatin1Char(','));
    const Data_Exam &e = data_Exam;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.CT_EOneUndealTopic"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Add(QStringLiteral("id"), e.Id)
                     .Add(QStringLiteral("bb"), e.Version)
                     .Add(QStringLiteral("course"), e.Subject)
                     .Add(QStringLiteral("dyid"), e.UnitId)
                     .Add(QStringLiteral("handwrite"), e.AnswerDraw)
                     .Add(QStringLiteral("imgpath"), e.AnswerPicture)
                     .Add(QStringLiteral("mp3path"), e.AnswerSound)
                     .Add(QStringLiteral("rsnids"), e.WrongReason)
                     .Add(QStringLiteral("video"), e.AnswerVideo)
                     .Add(QStringLiteral("formula"), e.AnswerFormula)
                     .End(QStringLiteral("user.CT_EOneUndealTopic"))
                     .FunText();
    FunSendNext();
}

bool Net_AnalysisExam::FunLeft()
{
    if (obj_Session.FunMatches(Net_Session::FunNow(), obj_Scope))
        return false;
    boo_Dropped = true;
    FunReport(false);
    return true;
}

void Net_AnalysisExam::FunOnSuccess()
{
    // A file error in here reaches the request layer, which reports it as this command's
    // failure; whatever was applied before it stays.
    const QString &code = str_VCode;
    if (Basic_Xml::FunInt(xml_Return, QStringLiteral("flag")) == 1 || data_Exam.Subject == 2)
        FunAddToPlan(data_Exam);

    QList<Data_Exam> kept;
    bool removed = false;
    for (const Data_Exam &e :
         Ass_ExamList::FunHead(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num)) {
        if (e.VCode == code && sameFiling(e, data_Sent)) {
            removed = true;
            continue;
        }
        kept.append(e);
    }
    if (removed) {
        Var_Main::AnalysisUnUp_Exam_Data = kept;
        Var_Main::AnalysisUnUp_Exam_Num = static_cast<int>(kept.size());
    }
    Local_UnUpAnalysisData::FunSave();

    // The answer files are copied to their server paths, the record is switched to the copies
    // and saved, and only then do the local files go (those no record names): a crash on the
    // way leaves every file the saved list names. A path that is not free keeps its file local.
    const QSet<QString> stillListed = queuedNames(code);
    const QSet<QString> named = Net_OwnFiles::FunNamed(); // a copy made here is seen by its file
    QStringList copied;
    QStringList pictures = arr_Picture_Address, sounds = arr_Sound_Address;
    for (int i = 0; i < arr_Exam_AnswerPicture.size() && i < pictures.size(); ++i)
        if (FunOwn(arr_Exam_AnswerPicture.at(i), i, true))
            pictures[i] = copyToServer(arr_Exam_AnswerPicture.at(i), pictures.at(i), true, stillListed, named, copied);
    for (int i = 0; i < arr_Exam_AnswerSound.size() && i < sounds.size(); ++i)
        if (FunOwn(arr_Exam_AnswerSound.at(i), i, false))
            sounds[i] = copyToServer(arr_Exam_AnswerSound.at(i), sounds.at(i), false, stillListed, named, copied);

    // The wrong-book record takes the paths while it holds this filing; its practice counters
    // and everything else stay as they are on the device.
    const int w = Ass_ExamList::FunIndex(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code);
    if (w >= 0 && sameFiling(Var_Main::All_Exam_Data.at(w), data_Sent)) {
        Var_Main::All_Exam_Data[w].AnswerPicture = pictures.join(QLatin1Char(','));
        Var_Main::All_Exam_Data[w].AnswerSound = sounds.join(QLatin1Char(','));
        Local_AllListData::FunSaveLater([copied](const std::exception_ptr &error) {
            if (!error)
                Net_OwnFiles::FunDeleteUnnamedLater(copied, [](const std::exception_ptr &) {});
        });
    } else {
        Net_OwnFiles::FunDeleteUnnamedLater(copied, [](const std::exception_ptr &) {});
    }
    FunReport(true);
}

void Net_AnalysisExam::FunAddToPlan(const Data_Exam &exam)
{
    if (Var_Net::Net_Recommend_Success != 2)
        return;
    const QString id = QString::number(exam.Id);
    const int n = std::min<int>(Var_Main::Recommend_Unit_Num, static_cast<int>(Var_Main::Recommend_Unit_Id.size()));
    for (int u = 0; u < n; ++u) {
        if (Basic_Value::FunInt(Var_Main::Recommend_Unit_Id.at(u)) != exam.UnitId)
            continue;
        while (Var_Main::Recommend_Unit_UserExamId.size() <= u)
            Var_Main::Recommend_Unit_UserExamId.append(QString());
        QStringList ids = entriesOf(Var_Main::Recommend_Unit_UserExamId.at(u));
        if (!ids.contains(id))
            ids.append(id);
        Var_Main::Recommend_Unit_UserExamId[u] = ids.join(QLatin1Char(','));
        return;
    }
    // A unit the plan does not hold yet; the lists past the count are dropped first.
    Var_Main::Recommend_Unit_Id = Var_Main::Recommend_Unit_Id.mid(0, n) << QString::number(exam.UnitId);
    Var_Main::Recommend_Unit_Name = Var_Main::Recommend_Unit_Name.mid(0, n);
    while (Var_Main::Recommend_Unit_Name.size() < n)
        Var_Main::Recommend_Unit_Name.append(QString());
    Var_Main::Recommend_Unit_Name.append(exam.UnitName);
    auto fit = [n](auto &list, auto blank) {
        list = list.mid(0, n);
        while (list.size() <= n)
            list.append(blank);
    };
    fit(Var_Main::Recommend_Unit_UserExamId, QString());
    Var_Main::Recommend_Unit_UserExamId[n] = id;
    fit(Var_Main::Recommend_Unit_ExamNum, 0);
    fit(Var_Main::Recommend_Unit_ExamData, QList<Data_Exam>());
    fit(Var_Main::Recommend_Unit_ExplainNum, 0);
    fit(Var_Main::Recommend_Unit_ExplainData, QList<Data_Exam>());
    Var_Main::Recommend_Unit_Num = n + 1;
}

void Net_AnalysisExam::FunReport(bool success)
{
    if (FunEnded())
        return;
    if (boo_Uploading) {
        set_Uploading.remove(str_VCode);
        boo_Uploading = false;
    }
    // A newer filing of this code waited while this one was in flight: it goes now.
    if (!boo_Dropped && !data_Sent.VCode.isEmpty()) {
        const int i =
            Ass_ExamList::FunIndex(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, str_VCode);
        if (i >= 0 && !sameFiling(Var_Main::AnalysisUnUp_Exam_Data.at(i), data_Sent)) {
            const QString code = str_VCode;
            QTimer::singleShot(0, QCoreApplication::instance(), [code] { Net_AnalysisExam::FunStart(code, {}, {}); });
        }
    }
    if (success)
        FunEndSuccess();
    else
        FunEndFailure();
}
