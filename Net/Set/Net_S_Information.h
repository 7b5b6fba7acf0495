#pragma once
// The grade change: user.UINFO_UpdUinfo with the new grade and term (the caller sets them
// in the session user first). A refusal, a reply that asks for neither outcome and no reply
// within the time limit are failures. The reply holds the new grade's catalogue body, which is
// read into new lists and swapped in whole before the caller's success runs; then the
// missing edition covers are downloaded. The new catalogue is written to the Book.xml of
// the grade it belongs to, never over another grade's, and later catalogue writes of this
// session follow it there until the session reopens for the new grade.
#include "Net/Net_Command.h"

#include <QList>
#include <functional>
#include <memory>

class Net_S_Information : public Net_Command {
public:
    static std::shared_ptr<Net_S_Information> FunStart(std::function<void()> onSuccess,
                                                       std::function<void()> onFailure);

    // The per-user, per-grade folder: "Cache/" + user id + "/Grade" + grade index + "/".

    // Takes the catalogue body over and writes it to the Book.xml of that grade folder.
    // An error leaves Var_Main as it was.
    static void FunAssData(const QDomElement &reply, const QString &folder);

    // Grade changes still on their way; whoever decides by the grade (leaving the settings)
    // waits for them. done runs at once when none is, else right after the last one ended
    // (its caller's callback has run by then).
    static int FunInFlight() { return int_InFlight; }
    static void FunWhenDone(std::function<void()> done);

    QString str_Folder; // the grade folder the request was sent for

private:
    Net_S_Information() = default;
    void FunOnSuccess() override;
    void FunOnNeither() override;
    static void FunEnded();
    static inline int int_InFlight = 0;
    static inline QList<std::function<void()>> arr_Waiting;
};
