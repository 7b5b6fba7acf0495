#pragma once
// Reply side of the wire framing: the backward rotation, then Base64 decoding, read as UTF-8.
// The caller cuts the server's filler out first. A text that does not decode raises
// Basic_Error.
#include <QString>

class Ass_B_Decryption {
public:
    static QString FunReturnDecryption(const QString &text);
    static QString FunDecryption(const QString &text, int amount);
    // Removes the server's filler run from a reply body.
    static QString FunCutReply(const QString &body);
};
