#pragma once
// What the QQ / Weibo web view needs besides the web view itself: the sign-in page of a
// kind and the code carried by the result page. A code is taken only from a location on
// the configured web server under the result path, so no other page can hand one over.
#include <QString>

class Net_L_OtherLogin {
public:
    // The sign-in page on the web server: kind 1 QQ, 2 Weibo ("" for another kind).
    static QString FunPageAddress(int kind);
    // The web server's address followed by the result path.
    static QString FunResultAddress();
    // True when the location is a result page; code is then the text after the first "="
    // of the location (the whole location when it holds none).
    static bool FunTakeCode(const QString &location, QString *code);
};
