#pragma once
// A raw upload to a script beside the request script: the body as it is, the query values
// in Base64 (the user by the numeric id the server asks for; the server must not take it as
// proof of who sends), the reply unscrambled like a command's. done(path) gets the server
// path the reply names under pathElement; "" stands for every failure: a connection error,
// an unreadable reply, a success other than 1, or a path that is no picture or sound path
// inside storage. done runs once, later, from the event loop.
#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class Net_RawUpload {
public:
    using Query = QList<QPair<QString, QString>>; // values before Base64
    static void FunPost(const QString &script, const Query &query, const QByteArray &body, const QString &contentType,
                        const QString &pathElement,
                        std::function<void(const QString &path, const QDomElement &reply)> done);
    // The script's address, without its query.
    static QString FunAddress(const QString &script);
    // The uid value every raw upload carries.
    static QString FunUserId();
};
