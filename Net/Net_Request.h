#pragma once
// A command sent through the request layer with a third end besides success and failure:
// a reply that asks for neither (success -1, another value or none) ends the request
// silently there, and commands that must always come to an end (an upload whose caller
// waits, a download that holds the full-sync overlay) learn of it through onNeither, which
// runs later from the event loop, at most once, and only when neither callback ran.
#include "Basic/Basic_Net.h"

#include <functional>

class Net_Request {
public:
    static Basic_Net::Ptr FunSend(const QString &text, std::function<void()> onSuccess,
                                  std::function<void()> onFailure, std::function<void()> onNeither);
};
