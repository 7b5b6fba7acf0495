/*
 * Turns text into its rotated Base64 wire form and back, and supplies and removes filler
 * characters. For a reply, FunCutReply has to run before FunReturnDecryption, since filler left in
 * place would be decoded as data. Both directions share the rotation amount from BuildSettings. A
 * reply that is too short or does not decode throws Basic_Error.
 */
#include "Basic/Ass/Ass_B_Decryption.h"
#include "Basic/Ass/Ass_B_Encryption.h"
#include "Basic/Ass/Ass_B_NetRandom.h"

#include "BuildSettings.h"
#include "Basic/Basic_Error.h"
#include "Platform/Codec.h"

#include <QRandomGenerator>

QString Ass_B_Encryption::FunReturnEncryption(const QString &text)
{
    return FunEncryption(Platform::Codec::base64Text(text), BuildSettings::WireRotation);
}

QString Ass_B_Encryption::FunEncryption(const QString &text, int amount)
{
    QString out = text;
    for (QChar &ch : out) {
        const int c = ch.unicode();
        if (c < 33)
            ch = QChar(c + amount);
        else if (c <= 126)
            ch = QChar(c + amount > 126 ? c + amount - 94 : c + amount);
    }
    return out;
}

QString Ass_B_Decryption::FunDecryption(const QString &text, int amount)
{
    QString out = text;
    for (QChar &ch : out) {
        const int c = ch.unicode();
        if (c >= 33 && c <= 126)
            ch = QChar(c - amount < 33 ? c - amount + 94 : c - amount);
    }
    return out;
}

QString Ass_B_Decryption::FunReturnDecryption(const QString &text)
{
    const QString b64 = FunDecryption(text, BuildSettings::WireRotation);
    auto bytes = Platform::Codec::fromBase64(b64.toLatin1());
    if (!bytes)
        throw Basic_Error(QStringLiteral("reply does not decode"));
    return QString::fromUtf8(*bytes);
}

QString Ass_B_Decryption::FunCutReply(const QString &body)
{
    const int offset = BuildSettings::WireReplyCutOffset;
    const int length = BuildSettings::WireReplyCutLength;
    if (body.size() < offset + length)
        throw Basic_Error(QStringLiteral("reply too short"));
    // With offset 2 and length 3, "abXYZcd" becomes "abcd".
    return body.left(offset) + body.mid(offset + length);
}

QString Ass_B_NetRandom::FunAssRandom(int count)
{
    const QString alphabet = QString::fromLatin1(BuildSettings::WireFillerAlphabet);
    QString out;
    out.reserve(count);
    // bounded excludes its upper limit, so the index stays inside the alphabet.
    for (int i = 0; i < count; ++i)
        out += alphabet.at(QRandomGenerator::global()->bounded(static_cast<int>(alphabet.size())));
    return out;
}
