#pragma once
// The request layer under every command (Net_Command is the one way commands use it): the
// request text goes out through the wire framing as one POST to the request script, and
// exactly one of three callbacks runs, once, later from the event loop:
//   success 1 -> onSuccess;
//   success 0 -> failure kind 1 with the server's msg;
//   success -1 -> only the busy overlay goes, then onNeither;
//   an unreadable reply, or a success that is missing or of another value -> failure kind 2;
//   no connection, an error status, or no bytes moving within the time limit -> failure kind 3.
// An error raised inside onSuccess is failure kind 2 as well. The kind is in
// Var_Basic::Net_Failure_Type; the parsed reply stays readable in xml_Return.
#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <functional>
#include <memory>

namespace Platform {
struct HttpReply;
}

class Basic_Net : public std::enable_shared_from_this<Basic_Net> {
public:
    using Ptr = std::shared_ptr<Basic_Net>;
    // Reads a reply body as it arrives, on the app thread, so that a long one (a list page of
    // thousands of problems) is never held whole: every piece in order, then the end, which
    // gives the element the callbacks judge. Either raises Basic_Error when the reply is
    // unreadable (the pieces after it are dropped). It may keep what else it reads for the
    // command.
    class PieceReader {
    public:
        virtual ~PieceReader() = default;
        virtual void FunPiece(QByteArrayView piece) = 0;
        virtual QDomElement FunEnd() = 0;
    };
    using Reader = std::function<std::unique_ptr<PieceReader>()>; // a new one for every send
    static Ptr FunSend(const QString &text, std::function<void()> onSuccess, std::function<void()> onFailure,
                       std::function<void()> onNeither = {}, const Reader &reader = {});

    QDomElement xml_Return;

    // The framing, shared with the raw uploads.
    static QString FunFrameRequest(const QString &text);
    static QDomElement FunReadReply(QByteArray body); // raises Basic_Error
    // The reply's XML as UTF-8: the filler cut out, the rotation turned back and the Base64
    // decoded, in one pass over the bytes and in their own buffer (a body still shared with
    // the caller is copied once first). Raises Basic_Error like FunReadReply.
    static QByteArray FunUnframe(QByteArray body);

    // What the reply's success element asks for; kept here so raw uploads judge alike.
    static int FunSuccessOf(const QDomElement &reply, bool *present);

    // A reply body at least this long is read off the app thread.
    static inline qsizetype int_ReadOffThread = qsizetype(256) * 1024;

private:
    Basic_Net() = default;
    void FunOutcome(Platform::HttpReply &&reply);
    void FunPiece(QByteArrayView piece);
    // A null element when unreadable.
    static QDomElement FunTryRead(QByteArray body);
    // Runs the callbacks for a reply as read; a null one fails with the given kind.
    void FunJudge(const QDomElement &read, int failure);
    void FunFail(int kind);

    std::function<void()> fun_Success;
    std::function<void()> fun_Failure;
    std::function<void()> fun_Neither;
    std::unique_ptr<PieceReader> obj_Reader; // dropped once it finds the reply unreadable
    bool boo_Pieces = false;                 // the body is read by a piece reader
    bool boo_FailureCalled = false;
};
