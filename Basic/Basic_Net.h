#pragma once
// One server command: the request text goes out through the wire framing as one POST to
// the request script; the reply's success decides the outcome:
//   1 -> onSuccess; 0 -> failure kind 1 with the server's msg, onFailure;
//  -1 -> only the busy overlay goes; anything else -> nothing.
// An unreadable reply or an error raised inside a callback is failure kind 2, a failed load
// kind 3. onFailure runs at most once. The parsed reply stays readable in xml_Return.
#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <functional>
#include <memory>

namespace Platform { struct HttpReply; }

class Basic_Net : public std::enable_shared_from_this<Basic_Net> {
public:
    using Ptr = std::shared_ptr<Basic_Net>;
    static Ptr FunSend(const QString &text, std::function<void()> onSuccess, std::function<void()> onFailure);

    QDomElement xml_Return;

    // Sends for a command object that keeps the reply in its own xml_Return before either
    // callback runs, and lives until the reply has been handled.
    template <class Command>
    static Ptr FunSendFor(const std::shared_ptr<Command> &self, std::function<void()> onSuccess,
                          std::function<void()> onFailure)
    {
        return FunSend(
            self->str_UpData,
            [self, ok = std::move(onSuccess)] {
                self->xml_Return = self->net->xml_Return;
                if (ok)
                    ok();
            },
            [self, fail = std::move(onFailure)] {
                self->xml_Return = self->net->xml_Return;
                if (fail)
                    fail();
            });
    }

    // The framing, shared with the raw uploads.
    static QString FunFrameRequest(const QString &text);
    static QDomElement FunReadReply(const QByteArray &body); // raises Basic_Error

    // What the reply's success element asks for; kept here so raw uploads judge alike.
    static int FunSuccessOf(const QDomElement &reply, bool *present);

private:
    Basic_Net() = default;
    void FunOutcome(const Platform::HttpReply &reply);
    void FunFail(int kind);

    std::function<void()> fun_Success;
    std::function<void()> fun_Failure;
    bool boo_FailureCalled = false;
};
