#pragma once
// A command sent through the request layer with a third end besides success and failure:
// a reply that asks for neither (success -1, another value or none) ends the request
// silently there, and commands that must always come to an end (an upload whose caller
// waits, a download that holds the full-sync overlay) learn of it through onNeither, which
// runs later from the event loop, at most once, and only when neither callback ran.
//
// FunSendWithin ends in exactly one of its two callbacks: a reply that asks for neither, and
// no answer within the time limit, are failures (the wait counts as a connection error); a
// reply after the limit is dropped.
#include "BuildSettings.h"
#include "Basic/Basic_Net.h"

#include <functional>

class Net_Request {
public:
    static Basic_Net::Ptr FunSend(const QString &text, std::function<void()> onSuccess,
                                  std::function<void()> onFailure, std::function<void()> onNeither);
    static Basic_Net::Ptr FunSendWithin(const QString &text, std::function<void()> onSuccess,
                                        std::function<void()> onFailure);

    // The time limit of FunSendWithin in ms (a build setting; tests shorten it).
    static inline int int_Wait_Ms = BuildSettings::ReplyTimeLimitMs;
};
