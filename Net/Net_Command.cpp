/*
 * Carries a command from its request text to one of three ends: success, failure or neither. The
 * callbacks and the session are stored first, then the text is posted, and the reply is routed to
 * a virtual handler that finishes through FunEnd. A command with several requests stores its ends
 * once and posts again for each step. Pending request callbacks share ownership of the command, so
 * the caller need not keep it.
 */
#include "Net/Net_Command.h"

#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QTimer>

Net_Session Net_Session::FunNow()
{
    Net_Session s;
    s.int_User_Id = Var_Basic::User_Id;
    const QString book = Var_Main::Local_BookFile_Address;
    // Keeps the trailing slash: "a/b/Book.xml" gives "a/b/". Without a slash lastIndexOf is -1, so
    // the folder is empty.
    s.str_Folder = book.left(book.lastIndexOf(QLatin1Char('/')) + 1);
    s.str_User_Session = Var_Basic::User_Session;
    return s;
}

bool Net_Session::FunMatches(const Net_Session &now, Net_Scope scope) const
{
    if (scope == Net_Scope::None)
        return true;
    if (now.int_User_Id != int_User_Id)
        return false;
    // Pupil scope asks for the same user only; the remaining scope also breaks when the folder or
    // session string changes.
    return scope == Net_Scope::Pupil || (now.str_Folder == str_Folder && now.str_User_Session == str_User_Session);
}

std::shared_ptr<Net_Command> Net_Command::FunStart(const QString &text,
                                                   std::function<void(const QDomElement &reply)> onSuccess,
                                                   std::function<void()> onFailure, std::function<void()> onNeither)
{
    auto self = std::shared_ptr<Net_Command>(new Net_Command());
    self->str_UpData = text;
    // A shared pointer captured here would be stored in the command's own fun_Success, a cycle
    // that keeps it alive until an end runs.
    Net_Command *command = self.get(); // alive while it calls its own end
    self->FunSend(
        [command, ok = std::move(onSuccess)] {
            if (ok)
                ok(command->xml_Return);
        },
        std::move(onFailure), std::move(onNeither));
    return self;
}

void Net_Command::FunSend(std::function<void()> onSuccess, std::function<void()> onFailure,
                          std::function<void()> onNeither)
{
    FunSetEnds(std::move(onSuccess), std::move(onFailure), std::move(onNeither));
    FunSendNext();
}

void Net_Command::FunSetEnds(std::function<void()> onSuccess, std::function<void()> onFailure,
                             std::function<void()> onNeither)
{
    fun_Success = std::move(onSuccess);
    fun_Failure = std::move(onFailure);
    fun_Neither = std::move(onNeither);
    // Every reply is compared with this snapshot, including those of later requests in a chain.
    obj_Session = Net_Session::FunNow();
}

void Net_Command::FunSendNext()
{
    // The request layer's callbacks hold the command until the reply has been handled.
    auto self = shared_from_this();
    net = Basic_Net::FunSend(
        str_UpData, [self] { self->FunReply(End::Success); }, [self] { self->FunReply(End::Failure); },
        [self] { self->FunReply(End::Neither); }, fun_ReadReply);
}

void Net_Command::FunReply(End outcome)
{
    if (boo_Ended)
        return;
    xml_Return = net ? net->xml_Return : QDomElement();
    // Checked before the outcome, so even a successful reply goes to FunOnNeither once the session
    // no longer matches, and FunOnSuccess applies nothing.
    boo_Dropped = !obj_Session.FunMatches(Net_Session::FunNow(), obj_Scope);
    if (boo_Dropped) {
        FunOnNeither();
        return;
    }
    switch (outcome) {
    case End::Success:
        // An error while the reply is applied reaches the request layer, which reports it as
        // this command's failure (kind 2) unless the caller's end has begun.
        FunOnSuccess();
        break;
    case End::Failure: FunOnFailure(); break;
    case End::Neither: FunOnNeither(); break;
    }
}

void Net_Command::FunEnd(End end)
{
    if (boo_Ended)
        return;
    // Set before the callback runs, so an end or reply arriving from inside it returns at once.
    boo_Ended = true;
    // Let go of every callback first, so whatever they hold is freed with the command.
    std::function<void()> chosen = end == End::Success   ? std::move(fun_Success)
                                   : end == End::Failure ? std::move(fun_Failure)
                                                         : std::move(fun_Neither);
    // A moved-from std::function has an unspecified value, so the chosen one is cleared explicitly
    // as well.
    fun_Success = nullptr;
    fun_Failure = nullptr;
    fun_Neither = nullptr;
    try {
        if (chosen)
            chosen();
    } catch (...) {
        // the caller's own error ends nothing else
    }
}

void Net_Command::FunEndSuccess() { FunEnd(End::Success); }

void Net_Command::FunEndFailure() { FunEnd(End::Failure); }

void Net_Command::FunEndNeither() { FunEnd(End::Neither); }

void Net_Command::FunEndFailureLater()
{
    if (!QCoreApplication::instance())
        return;
    auto self = shared_from_this();
    // The zero timer lets the caller receive its pointer before the failure callback runs, and the
    // captured self keeps the command alive until then.
    QTimer::singleShot(0, QCoreApplication::instance(), [self] { self->FunEndFailure(); });
}
