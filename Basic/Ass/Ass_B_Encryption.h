#pragma once
// Request side of the wire framing: Base64 of the UTF-8 bytes, then every character
// rotated forward inside printable ASCII (33 to 126).
#include <QString>

class Ass_B_Encryption {
public:
    static QString FunReturnEncryption(const QString &text);
    static QString FunEncryption(const QString &text, int amount);
};
