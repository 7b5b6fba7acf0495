#pragma once
// One attempt to send a queued filing (the analysis upload queue, by question code): each
// answer picture and each voice clip goes up as a raw upload ("ct_uploadimg4explain.php",
// "ct_uploadwma2mp3.php" as zlib-compressed 16-bit WAV), then user.CT_EOneUndealTopic carries
// the filing with the server paths. On success the practice plan learns the problem, the
// filing leaves the queue, the answer files move to their server paths and the wrong-book
// record takes the server paths; a server path that another file holds or names, or that
// cannot be written, leaves its file where it is and the record naming it there (see
// Net_OwnFiles). The local files go only once the saved record no longer names them.
//
// Only names this device wrote ("CacheSoundAnswer/" + code + position + ".jpg" / ".mp3")
// are read, uploaded and moved; every other entry (a server path of an earlier upload, an
// empty picture entry) is sent as it stands. A clip without samples is sent as an empty
// entry. A newer filing is never lost: one attempt per code runs at a time (another fails at
// once); success removes only the queue entry it sent, leaves files alone that a newer queued
// filing still lists, and the wrong-book record takes over only its answer picture and voice
// clip lists, and only while it holds the filing that was sent; when the attempt ends and a
// newer filing of the code waits, that one is sent.
//
// Exactly one callback runs per attempt, once, and never before FunStart has returned; a
// reply that asks for neither, or one for a session that has been left (which touches
// nothing), counts as a failure. A failed attempt leaves the device as it was.
#include "Net/Net_Command.h"
#include "Data/Data_Exam.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

class Net_AnalysisExam : public Net_Command {
public:
    static std::shared_ptr<Net_AnalysisExam> FunStart(const QString &code, std::function<void()> onSuccess,
                                                      std::function<void()> onFailure);

    // The answer files this device writes for a filing: entry i of its lists.
    static QString FunOwnPicture(const QString &code, int i);
    static QString FunOwnSound(const QString &code, int i);
    // The body of a voice clip upload: the clip's samples as one zlib-compressed WAV file.
    static QByteArray FunVoiceBody(const QByteArray &clip);
    // The filed problem joins its unit in the practice plan loaded this session.
    static void FunAddToPlan(const Data_Exam &exam);

    QString str_VCode;
    QString str_User_Session;
    Data_Exam data_Exam; // the filing as sent, with server paths once they are known
    Data_Exam data_Sent; // the queued filing as it was taken
    QStringList arr_Exam_AnswerPicture;
    QStringList arr_Exam_AnswerSound;
    QStringList arr_Picture_Address;
    QStringList arr_Sound_Address;
    int int_NowPicture_Loader = 0;
    int int_NowSound_Loader = 0;

    static inline QSet<QString> set_Uploading; // codes whose attempt is in flight

private:
    Net_AnalysisExam() = default;
    void FunNextPicture();
    void FunNextSound();
    void FunUploaded(const QString &path, bool picture);
    void FunSendExam();
    void FunOnSuccess() override;
    void FunOnFailure() override { FunReport(false); }
    void FunOnNeither() override { FunReport(false); }
    bool FunLeft(); // the session this attempt was made for has been left: it ends untouched
    void FunReport(bool success);
    bool FunOwn(const QString &entry, int i, bool picture) const;
    bool boo_Uploading = false;
};
