#pragma once
// One upload attempt of a new problem from the problem upload queue: the picture goes up as
// a raw body ("ct_uploadimgpyp.php"), then user.CT_UplTopic4Undeal files it as unanalysed.
// On success the picture moves to the server path (where that path is free: see
// Net_OwnFiles) and every list that holds the problem takes the server id, the date and the
// path the picture is at; a waiting filing then has its analysis upload
// started; a problem that no list holds any more was deleted meanwhile and is deleted on the
// server too.
//
// Exactly one callback runs per attempt, once, and never before FunStart has returned. Only
// one attempt per question code runs at a time: another for a code in flight fails at once.
// A failed attempt leaves the queue and the files as they were; the next retry sends it again.
#include "Net/Net_Command.h"
#include "Data/Data_Exam.h"
#include "Local/Local_UpExamJournal.h"

#include <QByteArray>
#include <QMultiHash>
#include <QSet>
#include <functional>
#include <memory>

class Net_UpExam : public Net_Command {
public:
    static std::shared_ptr<Net_UpExam> FunStart(const QString &code, std::function<void()> onSuccess,
                                                std::function<void()> onFailure);

    QString str_VCode;
    QString str_User_Session;
    Data_Exam data_UnUpExam;
    int int_Picture_Id = 0;
    QString str_Picture_Address;
    int int_Exam_Id = 0;
    QString str_Create_Data;
    QByteArray bytearray_Picture;

    // The question codes whose attempt is in flight.
    static inline QSet<QString> set_Uploading;
    // Runs fn once no attempt for the code is in flight: at once, or when the running one ends.
    static void FunAfterUpload(const QString &code, std::function<void()> fn);

    // Applies what a crash left in the upload journal (Local_UpExamJournal): the session start
    // calls it once its lists are read, before anything is sent.
    static void FunFinishJournal();

private:
    Net_UpExam() = default;
    void FunUpPicture();
    void FunPictureReply(const QString &path, const QDomElement &reply);
    void FunSendExam();
    void FunOnSuccess() override;
    void FunOnFailure() override { FunReport(false); }
    // success -1 or a reply for a session that has been left: the caller still hears.
    void FunOnNeither() override { FunReport(false); }
    void FunFailLater();
    void FunReport(bool success);
    // Writes the picture under the server's path when that path is free for it; gives the path
    // the records are to name: the server's, or the local one where the picture stays.
    QString FunServerCopy() const;
    // The server's answer applied to the files: the picture moved to the journalled path (made
    // from the old file when it is not there yet), the queue cut, the lists given the id, date
    // and path. Whether a list held the problem and whether a filing waits for it.
    struct Applied {
        bool boo_Held = false;
        bool boo_Filed = false;
        // The list saves the answer asks for, in the order they are written.
        QList<std::function<void(std::function<void(std::exception_ptr)>)>> arr_SaveLater;
        QList<std::function<void()>> arr_Save;
    };
    // Takes the server's answer into the lists in memory and names their saves; the caller
    // makes them.
    static Applied FunApply(const Local_UpExamJournal::Entry &entry);
    void FunAfterSaves(const Local_UpExamJournal::Entry &entry, const Applied &applied);
    bool boo_Uploading = false;
    static inline QMultiHash<QString, std::function<void()>> map_AfterUpload;
};
