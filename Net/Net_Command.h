#pragma once
// The one base of every server command. A command builds its request text in str_UpData,
// calls FunSend once with its caller's callbacks, and ends in exactly one of three ends,
// once, always later than FunSend:
//   success  the reply's success is 1, after the command's own FunOnSuccess has read it;
//   failure  success 0 (kind 1, the server's msg), an unreadable reply or one whose success is
//            missing or unknown (kind 2), no connection or no answer within the time limit
//            (kind 3, REQUEST_TIMEOUT_MS), or an error raised while the reply is applied (kind
//            2); the kind is in Var_Basic::Net_Failure_Type;
//   neither  success -1 (the busy overlay goes), or a reply for a session that has been left
//            (boo_Dropped), which touches nothing.
// The reply is kept in xml_Return (also on a refusal). The command carries the session it was
// sent for (obj_Session: user id, grade folder, session text), taken when FunSend is called,
// and obj_Scope says what a reply must still match to count: all three (the default), the
// pupil alone (the user id: what is the pupil's whatever the grade or a new session text), or
// nothing (sign-in commands, which make the session). Set it before the reply comes, so also
// right after FunStart. The command keeps
// itself alive until its end has run, then lets go of the caller's callbacks; callers hold
// the returned pointer only to read it. A caller's callback that throws ends nothing else.
//
// A command with more to do overrides the hooks: FunOnSuccess reads the reply (and may throw),
// FunOnFailure / FunOnNeither may send again (FunSendNext: a retry, the next page, the next
// step) instead of ending; each hook ends the command with FunEndSuccess / FunEndFailure /
// FunEndNeither when it is done. The first end wins; later ones do nothing.
#include "Basic/Basic_Net.h"

#include <QDomElement>
#include <QString>
#include <functional>
#include <memory>

// What a reply must still match to count.
enum class Net_Scope { None, Pupil, Grade };

// The session a request belongs to.
struct Net_Session {
    int int_User_Id = 0;
    QString str_Folder; // the open session's grade folder ("Cache/57/Grade5/"), "" before one opens
    QString str_User_Session;

    static Net_Session FunNow();
    bool FunMatches(const Net_Session &now, Net_Scope scope) const;
};

class Net_Command : public std::enable_shared_from_this<Net_Command> {
public:
    virtual ~Net_Command() = default;

    // A command whose reply only its caller reads (reply is xml_Return).
    static std::shared_ptr<Net_Command> FunStart(const QString &text,
                                                 std::function<void(const QDomElement &reply)> onSuccess,
                                                 std::function<void()> onFailure = {},
                                                 std::function<void()> onNeither = {});

    QString str_UpData;
    QDomElement xml_Return;
    Net_Session obj_Session;
    Net_Scope obj_Scope = Net_Scope::Grade;
    bool boo_Dropped = false; // the last reply belonged to a session that has been left
    bool FunEnded() const { return boo_Ended; }

protected:
    Net_Command() = default;

    // Sends str_UpData for the session as it is now; exactly one of these ends runs later.
    void FunSend(std::function<void()> onSuccess, std::function<void()> onFailure = {},
                 std::function<void()> onNeither = {});
    // The same without sending yet, for a command with work of its own before its request
    // (FunSendNext sends it) or that may end without one.
    void FunSetEnds(std::function<void()> onSuccess, std::function<void()> onFailure = {},
                    std::function<void()> onNeither = {});
    // Sends str_UpData again for the same ends and session (a retry, the next page or step).
    void FunSendNext();
    // Reads this command's reply bodies instead of the plain parse (see Basic_Net::Reader).
    Basic_Net::Reader fun_ReadReply;

    virtual void FunOnSuccess() { FunEndSuccess(); }
    virtual void FunOnFailure() { FunEndFailure(); }
    virtual void FunOnNeither() { FunEndNeither(); }

    void FunEndSuccess();
    void FunEndFailure();
    void FunEndNeither();
    // Ends later from the event loop (an attempt refused before anything was sent).
    void FunEndFailureLater();

    template <class Command>
    std::shared_ptr<Command> FunSelf()
    {
        return std::static_pointer_cast<Command>(shared_from_this());
    }

private:
    enum class End { Success, Failure, Neither };
    void FunReply(End outcome);
    void FunEnd(End end);
    std::function<void()> fun_Success;
    std::function<void()> fun_Failure;
    std::function<void()> fun_Neither;
    bool boo_Ended = false;
    Basic_Net::Ptr net;
};
