#pragma once
// UserLister.xml: the stored sign-in. The account password lives in the protected store;
// the file's password element is written empty.
#include <QString>

class Local_UserMessage {
public:
    static void FunGet();
    static void FunSave();
    static void FunDefaults(); // the first-start values
    static QString FunPasswordKey() { return QStringLiteral("account-password"); }
};
