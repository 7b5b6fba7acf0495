#include "Net/Net_UpExam.h"

#include "Ass/Ass_ExamList.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_AssExam.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Local/Local_UpExamJournal.h"
#include "Net/Net_AnalysisUpStart.h"
#include "Net/Net_DeleteExam.h"
#include "Net/Net_OwnFiles.h"
#include "Net/Net_RawUpload.h"
#include "Net/Net_UpExamSituation.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// Gives the first record with the code the server's id, date and picture path; false when
// the list does not hold the code.
bool takeServerCopy(QList<Data_Exam> &list, int num, const QString &code, int id, const QString &date,
                    const QString &path)
{
    const int i = Ass_ExamList::FunIndex(list, num, code);
    if (i < 0)
        return false;
    list[i].Id = id;
    list[i].CreateDate = date;
    list[i].PictureAddress = path;
    return true;
}
} // namespace

std::shared_ptr<Net_UpExam> Net_UpExam::FunStart(const QString &code, std::function<void()> onSuccess,
                                                 std::function<void()> onFailure)
{
    auto self = std::shared_ptr<Net_UpExam>(new Net_UpExam());
    self->FunSetEnds(std::move(onSuccess), std::move(onFailure));
    self->str_VCode = code;
    self->str_User_Session = Var_Basic::User_Session;

    const int i = Ass_ExamList::FunIndex(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num, code);
    if (i < 0 || set_Uploading.contains(code)) {
        self->FunFailLater();
        return self;
    }
    self->data_UnUpExam = Data_AssExam::FunAss(Var_Main::UnUp_Exam_Data.at(i));
    if (self->data_UnUpExam.PictureAddress.isEmpty()) {
        // A problem without a picture is filed at once, as picture -1 of width 0.
        set_Uploading.insert(code);
        self->boo_Uploading = true;
        self->int_Picture_Id = -1;
        self->data_UnUpExam.PictureWidth = 0;
        self->data_UnUpExam.HiddenAnswer.clear();
        self->FunSendExam();
        return self;
    }
    try {
        self->bytearray_Picture = Basic_Local::FunGetPictureData(self->data_UnUpExam.PictureAddress);
    } catch (...) {
        self->FunFailLater(); // the picture is missing: nothing is sent
        return self;
    }
    set_Uploading.insert(code);
    self->boo_Uploading = true;
    self->FunUpPicture();
    return self;
}

void Net_UpExam::FunUpPicture()
{
    auto self = FunSelf<Net_UpExam>();
    Net_RawUpload::FunPost(
        QStringLiteral("ct_uploadimgpyp.php"),
        {{QStringLiteral("uid"), Net_RawUpload::FunUserId()}, {QStringLiteral("imgexistflag"), QStringLiteral("1")}},
        bytearray_Picture, QString(), QStringLiteral("imgpath"),
        [self](const QString &path, const QDomElement &reply) { self->FunPictureReply(path, reply); });
}

void Net_UpExam::FunPictureReply(const QString &path, const QDomElement &reply)
{
    // A reply that comes after the session was left (another pupil or grade) goes no further.
    if (path.isEmpty() || !obj_Session.FunMatches(Net_Session::FunNow(), obj_Scope)) {
        FunReport(false);
        return;
    }
    int_Picture_Id = Basic_Xml::FunInt(reply, QStringLiteral("imgid"));
    str_Picture_Address = path;
    FunSendExam();
}

void Net_UpExam::FunSendExam()
{
    const Data_Exam &e = data_UnUpExam;
    str_UpData = Basic_XmlText()
                     .Begin(QStringLiteral("user.CT_UplTopic4Undeal"))
                     .Add(QStringLiteral("uid"), str_User_Session)
                     .Begin(QStringLiteral("item"))
                     .Add(QStringLiteral("imgid"), int_Picture_Id)
                     .AddNumber(QStringLiteral("width"), e.PictureWidth)
                     .Add(QStringLiteral("imgdeal"), e.HiddenAnswer)
                     .Add(QStringLiteral("dcrbtxt"), e.ProblemText)
                     .Add(QStringLiteral("course"), e.Subject)
                     .Add(QStringLiteral("bb"), e.Version)
                     .Add(QStringLiteral("dyid"), e.UnitId)
                     .Add(QStringLiteral("verify"), e.VCode)
                     .End(QStringLiteral("item"))
                     .End(QStringLiteral("user.CT_UplTopic4Undeal"))
                     .FunText();
    FunSendNext();
}

void Net_UpExam::FunOnSuccess()
{
    // A file error in here reaches the request layer, which reports it as this command's
    // failure; whatever was applied before it stays.
    Local_UpExamJournal::Entry entry;
    entry.str_VCode = str_VCode;
    entry.int_Exam_Id = int_Exam_Id = Basic_Xml::FunInt(xml_Return, QStringLiteral("id"));
    entry.str_Create_Data = str_Create_Data = Basic_Xml::FunText(xml_Return, QStringLiteral("createdt"));
    entry.str_Old_Path = data_UnUpExam.PictureAddress;
    entry.str_Picture_Path = FunServerCopy();
    // The server has filed the problem: that answer is made durable before anything else, so
    // a crash from here on never leaves it queued to be uploaded again.
    Local_UpExamJournal::FunAdd(entry);
    const Applied applied = FunApply(entry);
    if (applied.arr_SaveLater.isEmpty()) {
        FunAfterSaves(entry, applied);
        return;
    }
    // With a large book the list files take longer than a frame to write: they are written by
    // the one ordered writer off the app thread, and the journal entry goes only once every
    // one of them is on disk. A refused write fails the command and leaves the entry, so the
    // next start finishes the job.
    auto self = FunSelf<Net_UpExam>();
    auto failed = std::make_shared<bool>(false);
    auto left = std::make_shared<qsizetype>(applied.arr_SaveLater.size());
    for (const auto &save : applied.arr_SaveLater)
        save([self, entry, applied, failed, left](const std::exception_ptr &error) {
            if (error)
                *failed = true;
            if (--*left > 0)
                return;
            if (*failed)
                self->FunReport(false);
            else
                self->FunAfterSaves(entry, applied);
        });
}

void Net_UpExam::FunAfterSaves(const Local_UpExamJournal::Entry &entry, const Applied &applied)
{
    if (FunEnded())
        return;
    try {
        if (applied.boo_Filed)
            // The filing that waited for the id puts the problem first among the recent ids.
            Local_BookData::FunAddRecent(entry.int_Exam_Id);
        Local_UpExamJournal::FunRemove(entry.str_VCode);
    } catch (...) {
        FunReport(false);
        return;
    }
    if (applied.boo_Filed)
        Net_AnalysisUpStart::FunStart(str_VCode);
    // Deleted while the upload ran: no list holds the problem, so the server copy goes too.
    if (!applied.boo_Held)
        Net_DeleteExam::FunStart(int_Exam_Id);
    else
        Net_UpExamSituation::FunIdKnown(str_VCode, int_Exam_Id); // practice reports waiting for the id
    FunReport(true);
}

QString Net_UpExam::FunServerCopy() const
{
    const QString &path = str_Picture_Address;
    const QString &old = data_UnUpExam.PictureAddress;
    if (path.isEmpty() || path == old)
        return path;
    // The stored copy is byte for byte what the server received, written even when the
    // problem was deleted meanwhile; but only where the path is free: one that another file
    // holds or names, or one that cannot be written, leaves the picture where it is, and the
    // records keep naming it there. A crash before the answer is journalled leaves at most a
    // stray copy.
    return Net_OwnFiles::FunPlace(path, bytearray_Picture, true) ? path : old;
}

Net_UpExam::Applied Net_UpExam::FunApply(const Local_UpExamJournal::Entry &entry)
{
    const QString &code = entry.str_VCode;
    const QString &path = entry.str_Picture_Path;
    const QString &old = entry.str_Old_Path;
    const int id = entry.int_Exam_Id;

    // The server copy is there before the old file goes, so the picture is never lost (after a
    // crash it is made again from the old file).
    const bool moved = !path.isEmpty() && old != path;
    if (moved && !Basic_Local::FunJuge(path) && Basic_Local::FunJuge(old))
        Basic_Local::FunSavePicture(path, Basic_Local::FunGetPictureData(old));

    Applied applied;
    const QList<Data_Exam> queue = Ass_ExamList::FunHead(Var_Main::UnUp_Exam_Data, Var_Main::UnUp_Exam_Num);
    QList<Data_Exam> kept;
    for (const Data_Exam &e : queue)
        if (e.VCode != code)
            kept.append(e);
    applied.boo_Held = kept.size() != queue.size();
    if (applied.boo_Held) {
        Var_Main::UnUp_Exam_Data = kept;
        Var_Main::UnUp_Exam_Num = static_cast<int>(kept.size());
        applied.arr_Save.append(&Local_UnUpData::FunSave);
        applied.arr_SaveLater.append(&Local_UnUpData::FunSaveLater);
    }
    if (takeServerCopy(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, code, id,
                       entry.str_Create_Data, path)) {
        applied.boo_Held = true;
        applied.arr_Save.append(&Local_AnalysisListData::FunSave);
        applied.arr_SaveLater.append(&Local_AnalysisListData::FunSaveLater);
    }
    if (takeServerCopy(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, code, id, entry.str_Create_Data, path)) {
        applied.boo_Held = true;
        applied.arr_Save.append(&Local_AllListData::FunSave);
        applied.arr_SaveLater.append(&Local_AllListData::FunSaveLater);
    }
    if (takeServerCopy(Var_Main::AnalysisUnUp_Exam_Data, Var_Main::AnalysisUnUp_Exam_Num, code, id,
                       entry.str_Create_Data, path)) {
        applied.boo_Held = true;
        applied.boo_Filed = true;
        applied.arr_Save.append(&Local_UnUpAnalysisData::FunSave);
        applied.arr_SaveLater.append(&Local_UnUpAnalysisData::FunSaveLater);
    }
    // The records name the server copy now; the old file goes unless another record names it
    // (a crash before the lists are saved is mended from the journal).
    if (moved && Basic_Local::FunJuge(path))
        Net_OwnFiles::FunDeleteUnnamed({old});
    return applied;
}

void Net_UpExam::FunFinishJournal()
{
    for (const Local_UpExamJournal::Entry &entry : Local_UpExamJournal::FunGet()) {
        try {
            const Applied applied = FunApply(entry);
            for (const auto &save : applied.arr_Save)
                save();
            if (applied.boo_Filed)
                Local_BookData::FunAddRecent(entry.int_Exam_Id);
            Local_UpExamJournal::FunRemove(entry.str_VCode);
        } catch (...) {
            // storage refused: the entry stays, and is applied at the next start
        }
    }
}

void Net_UpExam::FunFailLater()
{
    auto self = FunSelf<Net_UpExam>();
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [self] { self->FunReport(false); });
}

void Net_UpExam::FunReport(bool success)
{
    if (FunEnded())
        return;
    if (boo_Uploading) {
        set_Uploading.remove(str_VCode);
        boo_Uploading = false;
    }
    if (success)
        FunEndSuccess();
    else
        FunEndFailure();
    // Who waited for this code's attempt to end goes on now, the lists as this attempt left them.
    while (!set_Uploading.contains(str_VCode)) {
        auto it = map_AfterUpload.find(str_VCode);
        if (it == map_AfterUpload.end())
            break;
        std::function<void()> fn = std::move(it.value());
        map_AfterUpload.erase(it);
        if (fn)
            fn();
    }
}

void Net_UpExam::FunAfterUpload(const QString &code, std::function<void()> fn)
{
    if (!set_Uploading.contains(code)) {
        if (fn)
            fn();
        return;
    }
    map_AfterUpload.emplace(code, std::move(fn));
}
