#pragma once
// Deletes one problem on the server (user.CT_DelTopic). No callbacks: the creator never
// waits. The id is noted in the pupil's delete file (Local_DeleteData) until the server
// accepts the delete, so a delete that never got through is sent again at the next session
// start and no list download brings the problem back. On success the id leaves today's due
// list and the file. A failed request is sent again after a pause that doubles from
// int_Retry_Ms (up to a minute), at most int_Retry_Max more times, with the session text of
// the moment while the same pupil is signed in; after a logout or the sign-in of another
// pupil it ends (the file keeps the id). A reply with success -1 ends it at once. One
// command runs per id at a time.
#include "Net/Net_Command.h"

#include <QList>
#include <QStringList>
#include <memory>

class Net_DeleteExam : public Net_Command {
public:
    static std::shared_ptr<Net_DeleteExam> FunStart(int id);
    static bool FunRunning(int id);

    // The device part of a delete: the problems with these codes leave the wrong-book list
    // (filed) or the unanalysed list, and both upload queues, each file written; then their
    // problem pictures, and for filed ones their answer pictures and voice clips, are
    // deleted where they exist and no other record names them (picture and sound files
    // only), and only when every list was saved. Gives per code the server id of its
    // record, 0 when none was found or it has none yet.
    static QList<int> FunDeleteOnDevice(bool filed, const QStringList &codes);

    int int_DeleteExam_Id = 0;
    QString str_User_Session;
    QString str_File;    // the delete file the id was noted in
    int int_Try_Num = 0; // requests sent so far

    static inline int int_Retry_Ms = 5000; // the first pause; tests shorten it
    static inline int int_Retry_Max = 5;

private:
    Net_DeleteExam() = default;
    void FunBuildText();
    void FunOnSuccess() override;
    void FunOnFailure() override;
    void FunOnNeither() override;
    void FunEnd();
};
