#include "Basic/Basic_Net.h"

#include "BuildSettings.h"
#include "Basic/Ass/Ass_B_Decryption.h"
#include "Basic/Ass/Ass_B_Encryption.h"
#include "Basic/Ass/Ass_B_NetRandom.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Unframe.h"
#include "Basic/Basic_Xml.h"
#include "Platform/Codec.h"
#include "Platform/Http.h"
#include "Var/Var_Basic.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

QString Basic_Net::FunFrameRequest(const QString &text)
{
    const QString scrambled = Ass_B_Encryption::FunReturnEncryption(text);
    const int offset = std::min<int>(BuildSettings::WireRequestFillerOffset, static_cast<int>(scrambled.size()));
    return scrambled.left(offset) + Ass_B_NetRandom::FunAssRandom(BuildSettings::WireRequestFillerLength) +
           scrambled.mid(offset);
}

QDomElement Basic_Net::FunReadReply(QByteArray body)
{
    return Basic_Xml::FunParse(QString::fromUtf8(FunUnframe(std::move(body))), true);
}

QByteArray Basic_Net::FunUnframe(QByteArray body)
{
    const qsizetype offset = BuildSettings::WireReplyCutOffset;
    const qsizetype length = BuildSettings::WireReplyCutLength;
    for (const char c : std::as_const(body))
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Not the server's ASCII: read as text, the filler counted in characters.
            const QString cut = Ass_B_Decryption::FunCutReply(QString::fromUtf8(body));
            return Ass_B_Decryption::FunReturnDecryption(cut).toUtf8();
        }
    if (body.size() < offset + length)
        throw Basic_Error(QStringLiteral("reply too short"));
    const auto turn = &Basic_Unframe::FunTurnBack;
    // Turned back where the bytes are, the filler closed up behind them, and decoded there too:
    // a reply of many megabytes is never held twice.
    const qsizetype n = body.size();
    char *p = body.data();
    for (qsizetype i = 0; i < offset; ++i)
        p[i] = turn(p[i]);
    for (qsizetype i = offset + length; i < n; ++i)
        p[i - length] = turn(p[i]);
    body.truncate(n - length);
    auto bytes = Platform::Codec::fromBase64(std::move(body));
    if (!bytes)
        throw Basic_Error(QStringLiteral("reply does not decode"));
    return std::move(*bytes);
}

int Basic_Net::FunSuccessOf(const QDomElement &reply, bool *present)
{
    const QDomElement s = Basic_Xml::FunChild(reply, QStringLiteral("success"));
    // An empty element is there, and reads as 0 like every empty number.
    *present = !s.isNull();
    return Basic_Xml::FunInt(reply, QStringLiteral("success"));
}

Basic_Net::Ptr Basic_Net::FunSend(const QString &text, std::function<void()> onSuccess, std::function<void()> onFailure,
                                  std::function<void()> onNeither, const Reader &reader)
{
    Ptr net(new Basic_Net());
    net->fun_Success = std::move(onSuccess);
    net->fun_Failure = std::move(onFailure);
    net->fun_Neither = std::move(onNeither);
    Platform::HttpPieces pieces;
    if (reader) {
        net->obj_Reader = reader();
        net->boo_Pieces = true;
        pieces = [net](const QByteArray &piece) { net->FunPiece(piece); };
    }
    Platform::HttpClient::postText(
        QUrl(Var_Basic::Net_Address), FunFrameRequest(text),
        [net](Platform::HttpReply &&reply) { net->FunOutcome(std::move(reply)); }, std::move(pieces));
    return net;
}

void Basic_Net::FunFail(int kind)
{
    if (boo_FailureCalled)
        return;
    boo_FailureCalled = true;
    Var_Basic::Net_Failure_Type = kind;
    if (fun_Failure)
        fun_Failure();
}

void Basic_Net::FunOutcome(Platform::HttpReply &&reply)
{
    if (!reply.ok) {
        FunJudge(QDomElement(), reply.tooLarge ? 2 : 3); // a body beyond the bound is unreadable
        return;
    }
    if (boo_Pieces) {
        QDomElement read;
        try {
            if (obj_Reader)
                read = obj_Reader->FunEnd();
        } catch (...) {
            read = QDomElement();
        }
        obj_Reader.reset();
        FunJudge(read, 2);
        return;
    }
    if (reply.body.size() < int_ReadOffThread) {
        FunJudge(FunTryRead(std::move(reply.body)), 2);
        return;
    }
    // A long reply (a list page of thousands of problems) is read on the thread pool, so the
    // screen goes on meanwhile; the outcome follows on the app thread.
    auto *watcher = new QFutureWatcher<QDomElement>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<QDomElement>::finished, watcher, [keep = shared_from_this(), watcher] {
        const QDomElement read = watcher->result();
        watcher->deleteLater();
        keep->FunJudge(read, 2);
    });
    // The body goes with the reading, which frees it as soon as it is unframed.
    watcher->setFuture(
        QtConcurrent::run([body = std::move(reply.body)]() mutable { return FunTryRead(std::move(body)); }));
}

void Basic_Net::FunPiece(QByteArrayView piece)
{
    if (!obj_Reader)
        return;
    try {
        obj_Reader->FunPiece(piece);
    } catch (...) {
        obj_Reader.reset(); // unreadable: the rest is not read
    }
}

QDomElement Basic_Net::FunTryRead(QByteArray body)
{
    try {
        return FunReadReply(std::move(body));
    } catch (...) {
        return QDomElement();
    }
}

void Basic_Net::FunJudge(const QDomElement &read, int failure)
{
    // Keep ourselves alive through the callbacks, then let go of them, which frees whatever
    // command object they hold.
    const Ptr keep = shared_from_this();
    try {
        if (read.isNull()) {
            FunFail(failure);
        } else {
            xml_Return = read;
            bool present = false;
            const int success = FunSuccessOf(xml_Return, &present);
            if (present && success == 1) {
                if (fun_Success)
                    fun_Success();
            } else if (present && success == 0) {
                Var_Basic::Net_Failure_Message = Basic_Xml::FunText(xml_Return, QStringLiteral("msg"));
                FunFail(1);
            } else if (present && success == -1) {
                Basic_Loading::FunRemove();
                try {
                    if (fun_Neither)
                        fun_Neither();
                } catch (...) {
                    // neither asks for a failure, whatever its callback raises
                }
            } else {
                FunFail(2); // a success the server never sends: the reply is not understood
            }
        }
    } catch (...) {
        try {
            FunFail(2);
        } catch (...) {
        }
    }
    fun_Success = nullptr;
    fun_Failure = nullptr;
    fun_Neither = nullptr;
    obj_Reader.reset();
}
