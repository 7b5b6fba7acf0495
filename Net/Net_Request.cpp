#include "Net/Net_Request.h"

#include "Var/Var_Basic.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

namespace {
// Shared by the two callbacks of one request. The request layer lets go of its callbacks
// once the reply has been handled (or when the request object itself goes), so the token's
// end tells that the request is over; if neither callback ran by then, nobody was told.
struct Token {
    std::function<void()> fun_Neither;
    bool boo_Answered = false;
    ~Token()
    {
        if (boo_Answered || !fun_Neither || !QCoreApplication::instance())
            return;
        QTimer::singleShot(0, QCoreApplication::instance(), [f = std::move(fun_Neither)] { f(); });
    }
};
} // namespace

Basic_Net::Ptr Net_Request::FunSend(const QString &text, std::function<void()> onSuccess,
                                    std::function<void()> onFailure, std::function<void()> onNeither)
{
    auto token = std::make_shared<Token>();
    token->fun_Neither = std::move(onNeither);
    return Basic_Net::FunSend(
        text,
        [token, onSuccess = std::move(onSuccess)] {
            token->boo_Answered = true;
            if (onSuccess)
                onSuccess();
        },
        [token, onFailure = std::move(onFailure)] {
            token->boo_Answered = true;
            if (onFailure)
                onFailure();
        });
}

Basic_Net::Ptr Net_Request::FunSendWithin(const QString &text, std::function<void()> onSuccess,
                                          std::function<void()> onFailure)
{
    auto ended = std::make_shared<bool>(false);
    auto fail = std::make_shared<std::function<void()>>(std::move(onFailure));
    const auto failOnce = [ended, fail] {
        if (*ended)
            return;
        *ended = true;
        if (*fail)
            (*fail)();
        *fail = nullptr; // lets go of whatever the caller's callback holds
    };
    QTimer::singleShot(int_Wait_Ms, QCoreApplication::instance(), [ended, failOnce] {
        if (*ended)
            return;
        Var_Basic::Net_Failure_Type = 3;
        failOnce();
    });
    return FunSend(
        text,
        [ended, fail, onSuccess = std::move(onSuccess)] {
            if (*ended)
                return;
            *ended = true;
            *fail = nullptr;
            if (onSuccess)
                onSuccess();
        },
        failOnce, failOnce);
}
